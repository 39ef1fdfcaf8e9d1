#ifndef AUDIOFORMATS_H
#define AUDIOFORMATS_H

#include "editresult.h"

#include <QList>

#include <array>

// The audio a CTA-861 extension offers: the short audio descriptors of its
// audio data blocks, and the speaker allocation.
namespace audioformats {

// A short audio descriptor: format and channels, sample rates, and the
// format's third byte (bit depths of LPCM, maximum bit rate, or its own).
using descriptor = std::array<unsigned char, 3>;

constexpr int lpcm = 1; // audio format code of linear PCM

// Two-channel LPCM at 32, 44.1 and 48 kHz with the given bit depths
// (bit 0: 16, bit 1: 20, bit 2: 24 bits).
descriptor stereopcm(int depths);

// Speaker allocation bits (byte 1 of the block's payload, bit 0 first):
// FL/FR is bit 0.
constexpr int frontleftright = 0x01;

QList<descriptor> read(QByteArrayView bytes, int extension);

// Offers exactly these descriptors: they go into the first audio data block
// (ten to a block, further blocks behind it; a new block goes behind the
// video data blocks); none takes the audio data blocks out.
editresult set(QByteArrayView bytes, int extension, const QList<descriptor> &descriptors);

// The speaker allocation (three payload bytes, bits 0-23), into the existing
// block or a new one behind the audio data blocks; 0 takes the block out.
editresult setspeakers(QByteArrayView bytes, int extension, int speakers);

// The speaker allocation bits, -1 without the block.
int speakers(QByteArrayView bytes, int extension);

} // namespace audioformats

#endif
