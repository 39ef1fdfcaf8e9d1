/*
 * Decides whether a byte vector is a complete EDID and, if not, says why in words. The checks
 * build on each other: the size comes first, because the header comparison and declaredblocks()
 * read fixed positions, and the checksums are added up only once the block count agrees.
 */
#include "edidcheck.h"

namespace velquinoverride {

std::size_t declaredblocks(const std::vector<uint8_t> &bytes)
{
    std::size_t blocks = 1 + std::size_t(bytes[126]);
    // The EEODB as a sink must place it: the first data block (bytes 4-6) of
    // a CTA block 1 of revision 3 or later, extended tag 0x78.
    if (bytes[126] != 0 && bytes.size() >= 2 * edidblock) {
        // The size check above makes block 1 readable. A first byte of 0xE2 at cta[4] splits into
        // tag 7 and length 2, just enough to cover cta[5] and cta[6]. With byte 126 at 1 and
        // cta[6] at 3, the result is 4 blocks instead of 2; a smaller count leaves it alone.
        const uint8_t *cta = bytes.data() + edidblock;
        if (cta[0] == 0x02 && cta[1] >= 3 && cta[2] >= 7 && cta[2] < edidblock && (cta[4] >> 5) == 7
            && (cta[4] & 0x1F) >= 2 && cta[5] == 0x78 && std::size_t(cta[6]) + 1 > blocks)
            blocks = std::size_t(cta[6]) + 1;
    }
    return blocks;
}

bool edidacceptable(const std::vector<uint8_t> &bytes, std::string &why)
{
    if (bytes.empty() || bytes.size() % edidblock != 0 || bytes.size() > edidmaximum) {
        why = "an EDID of " + std::to_string(bytes.size()) + " bytes; whole 128-byte blocks, at most 256, are taken";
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
    const std::size_t declared = declaredblocks(bytes);
    if (declared != blocks) {
        // Both numbers leave out block 0, so the message speaks of extensions only.
        why = "the EDID announces " + std::to_string(declared - 1) + " extension blocks, " +
              std::to_string(blocks - 1) + " given";
        return false;
    }
    for (std::size_t block = 0; block < blocks; ++block) {
        unsigned sum = 0;
        for (std::size_t i = block * edidblock; i < (block + 1) * edidblock; ++i)
            sum += bytes[i];
        // The last byte of a block brings its sum to a multiple of 256. A failure in block 1 is
        // reported at byte 255.
        if (sum % 256 != 0) {
            why = "wrong checksum in block " + std::to_string(block) + " (byte " +
                  std::to_string((block + 1) * edidblock - 1) + ")";
            return false;
        }
    }
    return true;
}

} // namespace velquinoverride
