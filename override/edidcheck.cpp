#include "edidcheck.h"

namespace velquinoverride {

bool edidacceptable(const std::vector<uint8_t> &bytes, std::string &why)
{
    if (bytes.empty() || bytes.size() % edidblock != 0 || bytes.size() > edidmaximum) {
        why = "an EDID of " + std::to_string(bytes.size()) + " bytes; 128 or 256 are taken";
        return false;
    }
    static const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (std::size_t i = 0; i < sizeof header; ++i) {
        if (bytes[i] != header[i]) {
            why = "no EDID header (00 FF FF FF FF FF FF 00) at byte 0";
            return false;
        }
    }
    const std::size_t blocks = bytes.size() / edidblock;
    if (bytes[126] != blocks - 1) {
        why = "byte 126 announces " + std::to_string(bytes[126]) + " extension blocks, " +
              std::to_string(blocks - 1) + " given";
        return false;
    }
    for (std::size_t block = 0; block < blocks; ++block) {
        unsigned sum = 0;
        for (std::size_t i = block * edidblock; i < (block + 1) * edidblock; ++i)
            sum += bytes[i];
        if (sum % 256 != 0) {
            why = "wrong checksum in block " + std::to_string(block) + " (byte " +
                  std::to_string((block + 1) * edidblock - 1) + ")";
            return false;
        }
    }
    return true;
}

} // namespace velquinoverride
