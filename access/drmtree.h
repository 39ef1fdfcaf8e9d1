// The DRM class folder in sysfs: its connectors (cardN-NAME), their status,
// their DDC bus as sysfs links it and the kernel's cached copy of their EDID.
#ifndef LUMBRA_DRMTREE_H
#define LUMBRA_DRMTREE_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lumbra {

struct drmconnector
{
    std::string folder; // e.g. card0-HDMI-A-1
    unsigned long card = 0;
    std::string name;   // e.g. HDMI-A-1
};

class drmtree
{
public:
    enum class edidstatus { ok, missing, unreadable };

    // root: the DRM class folder; devices: the folder below which sysfs keeps every device.
    drmtree(std::string root, std::string devices);

    bool listable() const;
    // Connectors whose status reads "connected", by card number, then name.
    std::vector<drmconnector> connected() const;
    // Whether the connector's status reads "connected" now.
    bool isconnected(const drmconnector &connector) const;
    // The bus number N of the connector's own DDC bus: its "ddc" link when it
    // leads to an adapter folder i2c-N below the device folder, else (no link
    // at all) the single i2c-N folder inside the connector's folder; -1 when
    // sysfs names none or anything about it is unclear.
    long ddcbus(const drmconnector &connector) const;
    // The device numbers that sysfs gives for the i2c-dev node of the
    // connector's DDC bus, looked up afresh; false when that bus is no longer
    // number `bus` or sysfs gives no numbers (i2c-dev not bound to it).
    bool ddcnode(const drmconnector &connector, long bus, dev_t &node) const;
    // The connector's "edid" file: up to limit bytes into data.
    edidstatus edidfile(const drmconnector &connector, std::vector<uint8_t> &data, std::size_t limit = 256) const;

private:
    // ddcbus, and the adapter's folder in sysfs.
    long adapter(const drmconnector &connector, std::filesystem::path &folder) const;
    bool insidedevices(const std::filesystem::path &target) const;

    std::string root;
    std::string devices;
};

// Natural order of connector names, so that HDMI-A-2 comes before HDMI-A-10.
bool naturalless(const std::string &left, const std::string &right);

// N of a name "i2c-N" as the kernel writes it (no leading zeros), or -1.
long i2cbusnumber(const std::string &name);

} // namespace lumbra

#endif
