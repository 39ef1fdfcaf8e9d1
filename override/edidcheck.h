// What the helper accepts as an EDID: whole 128-byte blocks, at most 256, the
// header, exactly the blocks the EDID declares (byte 126, or the HDMI Forum
// EEODB block of a CTA block 1), every checksum valid. The kernel's firmware
// loader takes a file only when its size is the declared blocks' size.
#ifndef OVERRIDE_EDIDCHECK_H
#define OVERRIDE_EDIDCHECK_H

#include <cstdint>
#include <string>
#include <vector>

namespace velquinoverride {

constexpr std::size_t edidblock = 128;
constexpr std::size_t edidmaximum = 256 * edidblock;

// The blocks bytes declares: 1 + byte 126, or 1 + the EEODB count where
// block 1 holds one that counts more. bytes holds at least 128 bytes.
std::size_t declaredblocks(const std::vector<uint8_t> &bytes);

// True when bytes is such an EDID; otherwise why says what is wrong.
bool edidacceptable(const std::vector<uint8_t> &bytes, std::string &why);

} // namespace velquinoverride

#endif
