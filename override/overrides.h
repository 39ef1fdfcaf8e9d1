// The three things the helper does for one connector:
//  immediate  the EDID into debugfs' edid_override, until the next reboot;
//  permanent  a firmware file, the run-time parameter drm.edid_firmware, and
//             the boot setting (a GRUB drop-in, or the argument to add by
//             hand) with an initramfs-tools hook that carries the file;
//  reset      undoes whichever is in place and leaves no file of its own.
// Every step is printed; nothing is written before every check has passed.
#ifndef OVERRIDE_OVERRIDES_H
#define OVERRIDE_OVERRIDES_H

#include "commands.h"
#include "safefiles.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velquinoverride {

enum class overridemode { immediate, permanent, reset };

struct overridesystem
{
    rootfolder files;
    commandrunner &commands;
    std::ostream &out; // the steps
    std::ostream &err; // refusals and failures
};

// The fixed places, relative to the root.
namespace places {
constexpr const char *drmclass = "sys/class/drm";
constexpr const char *debugdri = "sys/kernel/debug/dri";
constexpr const char *firmwareparameter = "sys/module/drm/parameters/edid_firmware";
constexpr const char *firmwarefolder = "usr/lib/firmware/edid";
constexpr const char *grubfolder = "etc/default/grub.d";
constexpr const char *grubdropin = "velquin-edid.cfg";
constexpr const char *hookfolder = "etc/initramfs-tools/hooks";
constexpr const char *hook = "velquin-edid";
constexpr const char *sbin = "usr/sbin";
} // namespace places

// 0 done, 1 refused or failed (the reason on err).
int runoverride(overridemode mode, const std::string &connectorname, const std::vector<uint8_t> &edid,
                overridesystem &system);

// The kernel argument for the firmware files present (velquin-<connector>.bin
// in the firmware folder), "drm.edid_firmware=NAME:edid/FILE,..."; empty when
// there are none.
std::string bootargument(const rootfolder &files);

} // namespace velquinoverride

#endif
