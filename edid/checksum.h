#ifndef CHECKSUM_H
#define CHECKSUM_H

// The checksum byte of one EDID block: block 1 gives the value for byte 127
// (over bytes 0 to 126), block 2 the value for byte 255 (over bytes 128 to
// 254); any other block number gives 0. With that byte the 8-bit sum of the
// whole 128-byte block is 0. `data` holds the 256 EDID bytes.
unsigned char checksum(int block, const unsigned char *data);

// Whether the 8-bit sum of the 128 bytes of block 1 or 2 is 0.
bool checksumvalid(int block, const unsigned char *data);

#endif
