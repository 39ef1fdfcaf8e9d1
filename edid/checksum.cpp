/*
 * Computes and verifies the checksum byte of one of the two 128-byte blocks by summing bytes
 * modulo 256.
 */
#include "checksum.h"

namespace {

constexpr int blocksize = 128;

// The 8-bit sum of `count` bytes from `start` on.
unsigned char bytesum(const unsigned char *data, int start, int count)
{
    unsigned int sum = 0;
    for (int i = start; i < start + count; ++i)
        sum += data[i];
    return static_cast<unsigned char>(sum);
}

} // namespace

unsigned char checksum(int block, const unsigned char *data)
{
    if (block != 1 && block != 2)
        return 0;
    const int start = (block - 1) * blocksize;
    // A sum of 0 gives 256, which the cast turns into 0; a sum of 0xF0 gives 0x10.
    return static_cast<unsigned char>(256 - bytesum(data, start, blocksize - 1));
}

bool checksumvalid(int block, const unsigned char *data)
{
    if (block != 1 && block != 2)
        return false;
    return bytesum(data, (block - 1) * blocksize, blocksize) == 0;
}
