#ifndef VIC_H
#define VIC_H

#include "videotiming.h"

#include <QString>

#include <optional>

// The timings of the CTA-861 video formats.
struct vicmatch
{
    int vic = 0;
    videotiming timing;
};

// The timing of a VIC (1-127, 193-219) at the clock the standard lists it
// with; nothing for a reserved code.
std::optional<videotiming> vic(int code);

// The lowest VIC of this size at this rate (within 0.01 Hz of a rate its name
// shows or of its real rate): a "59.94/60Hz" format at either of its rates,
// the clock scaled by 1000/1001 for the other one. The width may also be the
// one the name shows for pixel-repeated formats (720 for 1440x480i).
std::optional<vicmatch> vic(int width, int height, double rate, bool interlaced);

// The name the report shows for a VIC, e.g. "1920x1080(p) 59.94/60Hz 16:9";
// nullptr for a reserved code.
const QString *vicname(int code);

#endif
