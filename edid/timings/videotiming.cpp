/*
 * Derives line and refresh rates from the pixel clock and the totals, and compares timings field
 * by field.
 */
#include "videotiming.h"

double videotiming::linerate() const
{
    const int total = htotal();
    return total > 0 ? double(pixelclock) / total : 0.0;
}

double videotiming::refreshrate() const
{
    const int lines = vtotal();
    // A frame holds two fields when interlaced: 33750 lines per second over 1125 lines give 60,
    // not 30.
    return lines > 0 ? linerate() * (interlaced ? 2 : 1) / lines : 0.0;
}

bool videotiming::operator==(const videotiming &other) const
{
    // The clock is compared exactly, so a timing rounded to 10 kHz may differ from its source.
    return pixelclock == other.pixelclock && hactive == other.hactive && hfront == other.hfront
           && hsync == other.hsync && hback == other.hback && vactive == other.vactive && vfront == other.vfront
           && vsync == other.vsync && vback == other.vback && hpositive == other.hpositive
           && vpositive == other.vpositive && interlaced == other.interlaced;
}
