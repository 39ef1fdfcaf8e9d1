// What the helper accepts as an EDID: one or two whole 128-byte blocks, the
// header, byte 126 announcing exactly the blocks given, every checksum valid.
#ifndef OVERRIDE_EDIDCHECK_H
#define OVERRIDE_EDIDCHECK_H

#include <cstdint>
#include <string>
#include <vector>

namespace velquinoverride {

constexpr std::size_t edidblock = 128;
constexpr std::size_t edidmaximum = 2 * edidblock;

// True when bytes is such an EDID; otherwise why says what is wrong.
bool edidacceptable(const std::vector<uint8_t> &bytes, std::string &why);

} // namespace velquinoverride

#endif
