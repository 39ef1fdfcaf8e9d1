#ifndef GTF_H
#define GTF_H

#include "videotiming.h"

#include <optional>

// VESA Generalized Timing Formula 1.1 from the frame (field) rate.
struct gtfrequest
{
    int width = 0;
    int height = 0; // lines of the frame, also when interlaced
    double rate = 0; // frames per second, fields per second when interlaced
    bool interlaced = false;
    // The secondary curve (as a display's range limits give it) with its
    // blanking duty cycle parameters; the primary curve is C 40, M 600, K 128, J 20.
    bool secondary = false;
    double c = 40;
    double m = 600;
    double k = 128;
    double j = 20;
};

// Nothing for a request without size or rate, a rate too high for the sync
// time, or curve parameters that leave no blanking.
std::optional<videotiming> gtf(const gtfrequest &request);

#endif
