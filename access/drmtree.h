// The DRM class folder in sysfs: its connectors (cardN-NAME), their status,
// their DDC bus as sysfs links it and the kernel's cached copy of their EDID.
#ifndef LUMBRA_DRMTREE_H
#define LUMBRA_DRMTREE_H

#include <cstdint>
#include <string>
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

    explicit drmtree(std::string root);

    bool listable() const;
    // Connectors whose status reads "connected", by card number, then name.
    std::vector<drmconnector> connected() const;
    // The bus number N of the connector's own DDC bus: its "ddc" link, else
    // the single i2c-N entry inside its folder; -1 when sysfs names none.
    long ddcbus(const drmconnector &connector) const;
    // The connector's "edid" file: up to 256 bytes into data.
    edidstatus edidfile(const drmconnector &connector, std::vector<uint8_t> &data) const;

private:
    std::string root;
};

// Natural order of connector names, so that HDMI-A-2 comes before HDMI-A-10.
bool naturalless(const std::string &left, const std::string &right);

// N of a name "i2c-N", or -1.
long i2cbusnumber(const std::string &name);

} // namespace lumbra

#endif
