#ifndef CVT_H
#define CVT_H

#include "videotiming.h"

#include <optional>

// VESA Coordinated Video Timings: normal blanking (CVT 1.2) and reduced
// blanking versions 1 to 3 (CVT 2.x).
enum class cvtblanking { normal, reduced1, reduced2, reduced3 };

struct cvtrequest
{
    int width = 0;
    int height = 0; // lines of the frame, also when interlaced
    double rate = 0; // frames per second, fields per second when interlaced
    bool interlaced = false; // normal blanking and reduced blanking v1 only
    cvtblanking blanking = cvtblanking::normal;
    bool videooptimised = false; // v2: the rate times 1000/1001 (59.94 instead of 60 Hz)
    int hblank = 80; // v3: horizontal blanking, 80 to 200 pixels in steps of 8
    double vblanktime = 460; // v3: least vertical blanking in microseconds, 460 or more
    bool earlyvsync = false; // v3: the vertical sync in the middle of the blanking
};

// The timing the formula gives; nothing for a request it does not cover (no
// size or rate, a rate too high for the blanking, interlace with v2 or v3, an
// option out of its range).
std::optional<videotiming> cvt(const cvtrequest &request);

// Both formulas take the vertical sync width from the aspect ratio.
int cvtvsyncwidth(int width, int height);

// The largest size and rate the formulas are asked for: beyond them no
// descriptor or modeline holds the result anyway.
constexpr int cvtlargest = 16384;
constexpr double cvthighestrate = 1000;

std::optional<videotiming> cvtnormal(const cvtrequest &request);
std::optional<videotiming> cvtreduced(const cvtrequest &request);

#endif
