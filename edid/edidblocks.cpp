/*
 * Compares EDIDs and copies them with their block checksums put right, in two forms. The
 * pointer-only functions take their length from declaredlength() and assume 256 readable bytes;
 * the sized ones ask edidlength and cope with short input.
 */
#include "edidblocks.h"

#include "checksum.h"
#include "edidlength.h"

#include <algorithm>

namespace {

constexpr int blocksize = 128;
constexpr int extensionflag = 126; // byte 126: number of extension blocks

} // namespace

int declaredlength(const unsigned char *data)
{
    return data[extensionflag] != 0 ? 2 * blocksize : blocksize;
}

bool sameedid(const unsigned char *left, const unsigned char *right)
{
    const int length = declaredlength(left);
    return length == declaredlength(right) && std::equal(left, left + length, right);
}

int correctedblocks(const unsigned char *data, unsigned char *out)
{
    const int length = declaredlength(data);
    // Clearing comes before the copy, so out must not overlap data: an in-place call would wipe
    // the input.
    std::fill(out, out + 2 * blocksize, static_cast<unsigned char>(0));
    std::copy(data, data + length, out);
    if (!checksumvalid(1, out))
        out[blocksize - 1] = checksum(1, out);
    if (length == 2 * blocksize && !checksumvalid(2, out))
        out[2 * blocksize - 1] = checksum(2, out);
    return length;
}

bool sameedid(const unsigned char *left, qsizetype leftsize, const unsigned char *right, qsizetype rightsize)
{
    const int blocks = edidlength::declaredblocks(left, leftsize);
    const qsizetype length = qsizetype(blocks) * blocksize;
    // The size tests must precede std::equal, which would otherwise read past a buffer shorter
    // than its declared blocks.
    return blocks == edidlength::declaredblocks(right, rightsize) && leftsize >= length && rightsize >= length
           && std::equal(left, left + length, right);
}

QByteArray correctedblocks(const unsigned char *data, qsizetype size)
{
    const qsizetype length = qsizetype(edidlength::declaredblocks(data, size)) * blocksize;
    QByteArray out(length, '\0');
    std::copy(data, data + qMin(size, length), out.begin());
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    for (qsizetype block = 0; block < length; block += blocksize) {
        unsigned char sum = 0;
        for (qsizetype i = block; i < block + blocksize - 1; ++i)
            sum = static_cast<unsigned char>(sum + bytes[i]);
        // Written even when already right, since the result is then the same. A sum of 0x30 gives
        // 0xD0; a sum of 0 gives 0x100, which the cast turns into 0.
        bytes[block + blocksize - 1] = static_cast<unsigned char>(0x100 - sum);
    }
    return out;
}
