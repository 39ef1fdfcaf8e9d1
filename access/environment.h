// Where the real backend looks for displays and how it reaches them: the one
// place that holds the DRM class folder, the device folder, the I2C transport
// and the module loader. Tests point these at a fake tree, a fake bus and a
// fake loader before InitLumbra; the library itself never changes them.
#ifndef LUMBRA_ENVIRONMENT_H
#define LUMBRA_ENVIRONMENT_H

#include "i2ctransport.h"
#include "moduleloader.h"

#include <memory>
#include <string>

namespace lumbra {

struct accessenvironment
{
    std::string sysfsroot = "/sys/class/drm";
    // Every device sysfs knows lives below this folder; a DDC link that
    // leads anywhere else names no adapter of ours.
    std::string sysfsdevices = "/sys/devices";
    std::string devdir = "/dev";
    std::shared_ptr<i2ctransport> transport;  // null: the I2C_RDWR ioctl
    std::shared_ptr<moduleloader> modules;    // null: libkmod
};

// The settings the next backend is built from (at InitLumbra, or at the first
// call when InitLumbra has not run).
accessenvironment &environment();

// The environment variable that selects simulated displays.
constexpr const char *simulationvariable = "LUMBRA_SIMULATION";

} // namespace lumbra

#endif
