#ifndef TIMINGDESCRIPTOR_H
#define TIMINGDESCRIPTOR_H

#include "videotiming.h"

#include <QString>

#include <optional>

// A timing as an 18-byte detailed timing descriptor (digital separate sync,
// no borders, no stereo) and back.
namespace timingdescriptor {

constexpr int size = 18;
constexpr qint64 largestclock = 655350000; // Hz: 65535 steps of 10 kHz

// Writes `t` into `out` with the image size in mm; the pixel clock is rounded
// to the descriptor's 10 kHz. False, with the reason in `why` (translated,
// context "timingdescriptor"), for a timing a descriptor cannot hold; `out`
// is then left as it was.
bool encode(const videotiming &t, unsigned char out[size], QString *why = nullptr, int hsizemm = 0, int vsizemm = 0);

// The timing of a descriptor; nothing for a display descriptor (clock 0).
// Sync that is not digital separate gives negative polarities but for the
// horizontal bit of digital composite sync.
std::optional<videotiming> decode(const unsigned char in[size]);

} // namespace timingdescriptor

#endif
