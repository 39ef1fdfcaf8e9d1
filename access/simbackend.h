// Simulated displays: every *.bin file of a folder is one display's EDID
// EEPROM, in file-name order, with the faults its lumbra-sim.ini sets.
#ifndef LUMBRA_SIMBACKEND_H
#define LUMBRA_SIMBACKEND_H

#include "backend.h"
#include "eeprom.h"
#include "enumcursor.h"
#include "simconfig.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumbra {

class simbackend : public backend
{
public:
    static constexpr const char *configname = "lumbra-sim.ini";
    static constexpr const char *driverlogname = "lumbra-driver.log";

    explicit simbackend(std::string folder);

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
    struct display
    {
        std::string name;
        eeprom memory;
        // The image's bytes after the 256th: the further segments of an
        // E-DDC memory, which the bus reads but no page write reaches.
        std::vector<uint8_t> further;
        bool readable = false;
    };

    display *find(lumbra_handle handle);
    const simfaults &faultsof(const display &shown) const;
    // Applies one page write to the display's image file.
    bool persist(const display &shown, const uint8_t *buffer, uint32_t length) const;
    bool logdriver(const std::string &line) const;

    std::string folder;
    simconfig config;
    // Images outlive enumerations so that writes stay visible after a new
    // EnumGetFirst, for the life of the process.
    std::map<std::string, display> displays;
    std::vector<display *> snapshot;
    std::set<std::string> refused; // images named on stderr once, not at every refresh
    enumcursor cursor;
};

} // namespace lumbra

#endif
