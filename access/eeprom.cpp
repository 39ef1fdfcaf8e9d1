/*
 * Loading replaces the whole 256-byte image, while a write changes bytes within one page only.
 */
#include "eeprom.h"

#include <cstring>

namespace lumbra {

void eeprom::load(const uint8_t *data, std::size_t length)
{
    bytes.fill(0);
    if (length > size)
        length = size;
    // With length 0, data may be null.
    if (length > 0)
        std::memcpy(bytes.data(), data, length);
}

void eeprom::write(const uint8_t *buffer, std::size_t length)
{
    if (length < 2)
        return;
    const std::size_t start = buffer[0];
    const std::size_t page = start & ~(pagesize - 1);
    // Offset 14 with three data bytes fills 14, 15, then 8.
    for (std::size_t i = 1; i < length; ++i)
        bytes[page | ((start + i - 1) & (pagesize - 1))] = buffer[i];
}

} // namespace lumbra
