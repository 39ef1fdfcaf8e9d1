// A 24C02-type EDID EEPROM: 256 bytes in 8-byte pages. A page write that runs
// past the end of its page wraps around to the start of the same page, as the
// part's address counter only counts within the page.
#ifndef LUMBRA_EEPROM_H
#define LUMBRA_EEPROM_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumbra {

class eeprom
{
public:
    static constexpr std::size_t size = 256;
    static constexpr std::size_t pagesize = 8;

    eeprom() { bytes.fill(0); }

    // Takes up to 256 bytes; the rest stays 0 (a shorter image is padded).
    void load(const uint8_t *data, std::size_t length);
    // buffer[0] is the start offset, the rest the data (length - 1 bytes).
    void write(const uint8_t *buffer, std::size_t length);
    const std::array<uint8_t, size> &data() const { return bytes; }

private:
    std::array<uint8_t, size> bytes;
};

} // namespace lumbra

#endif
