// Real displays: DRM connectors from sysfs, EDID over each connector's own
// DDC bus through i2c-dev (or the kernel's cached copy until something was
// written), writes only to the EDID memory at 0x50 on that same bus.
#ifndef LUMBRA_DRMBACKEND_H
#define LUMBRA_DRMBACKEND_H

#include "backend.h"
#include "drmtree.h"
#include "enumcursor.h"
#include "environment.h"

#include <vector>

namespace lumbra {

class drmbackend : public backend
{
public:
    // Null transport or loader in the environment: the real ones.
    explicit drmbackend(const accessenvironment &settings);

    lumbra_result init() override;
    lumbra_result enumfirst(lumbra_handle &handle) override;
    lumbra_result enumnext(lumbra_handle &handle) override;
    lumbra_result read(lumbra_handle handle, uint8_t *buffer) override;
    lumbra_result readbus(lumbra_handle handle, uint8_t *buffer) override;
    lumbra_result readblocks(lumbra_handle handle, uint32_t blocks, uint8_t *buffer) override;
    lumbra_result write(lumbra_handle handle, const uint8_t *buffer, uint32_t length) override;
    lumbra_result connectorname(lumbra_handle handle, std::string &name) override;
    lumbra_result systemedid(lumbra_handle handle, std::size_t limit, std::vector<uint8_t> &data) override;
    lumbra_result installdriver(uint32_t mode, uint32_t start) override;
    lumbra_result uninstalldriver() override;

private:
    std::string busdevice(long bus) const;
    // Accepts only the node whose numbers sysfs gives for the connector's bus.
    nodecheck nodeof(const drmconnector &connector, long bus) const;
    // The 256 bytes of the EDID memory on the bus; buffer is filled only on success.
    i2cstatus busread(const drmconnector &connector, long bus, uint8_t *buffer) const;

    drmtree tree;
    std::string devdir;
    std::shared_ptr<i2ctransport> transport;
    std::shared_ptr<moduleloader> modules;
    std::vector<drmconnector> snapshot;
    // Per snapshot entry: a write went to its bus, so the kernel's cached
    // edid file may no longer be what the EEPROM holds.
    std::vector<bool> written;
    enumcursor cursor;
};

} // namespace lumbra

#endif
