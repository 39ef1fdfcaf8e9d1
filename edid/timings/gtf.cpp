/*
 * Works out a display timing from a size and a rate by the GTF formula, on the primary blanking
 * curve or on one given by the request. gtf() estimates the line period, takes whole lines of
 * vertical blanking from it, corrects the period to meet the rate, and only then gets the
 * horizontal blanking and the pixel clock. The limits on size and rate are those of cvt.h.
 */
#include "gtf.h"
#include "cvt.h"

#include <cmath>

namespace {

constexpr double cellgranularity = 8;
constexpr double minimumvsyncbackporch = 550; // microseconds
constexpr int minimumporch = 1; // vertical front porch, lines
constexpr int vsyncwidth = 3;
constexpr double hsyncpercent = 8;

} // namespace

std::optional<videotiming> gtf(const gtfrequest &request)
{
    if (request.width < 8 || request.height < 2 || request.width > cvtlargest || request.height > cvtlargest
        || !(request.rate > 0 && request.rate <= cvthighestrate))
        return std::nullopt;
    // The primary curve always has its own parameters.
    const double c = request.secondary ? request.c : 40;
    const double m = request.secondary ? request.m : 600;
    const double k = request.secondary ? request.k : 128;
    const double j = request.secondary ? request.j : 20;
    // The primary curve gives (40 - 20) * 128 / 256 + 20 = 30 here and 300 for mprime.
    const double cprime = (c - j) * k / 256.0 + j;
    const double mprime = k / 256.0 * m;

    // GTF rounds where CVT cuts.
    const double activepixels = std::round(request.width / cellgranularity) * cellgranularity;
    const int fieldlines = request.interlaced ? int(std::round(request.height / 2.0)) : request.height;
    const double interlace = request.interlaced ? 0.5 : 0;
    const double fieldrate = request.rate;

    const double hperiodestimate = ((1.0 / fieldrate) - minimumvsyncbackporch / 1000000.0)
                                   / (fieldlines + minimumporch + interlace) * 1000000.0;
    if (!(hperiodestimate > 0))
        return std::nullopt;
    const double vsyncbackporch = std::round(minimumvsyncbackporch / hperiodestimate);
    const double totallines = fieldlines + vsyncbackporch + interlace + minimumporch;
    const double fieldrateestimate = 1.0 / hperiodestimate / totallines * 1000000.0;
    // Rounding to whole lines has shifted the rate; this scales the period back. At 1024x768 and
    // 60 Hz, 20.958 becomes 20.964 microseconds, so that 795 lines last 1/60 second.
    const double hperiod = hperiodestimate / (fieldrate / fieldrateestimate);
    const double dutycycle = cprime - mprime * hperiod / 1000.0;
    // The curve parameters are not checked before this; outside the range the division below could
    // give a negative blanking or divide by zero.
    if (!(dutycycle > 0 && dutycycle < 100))
        return std::nullopt;
    const double hblank = std::round(activepixels * dutycycle / (100.0 - dutycycle) / (2 * cellgranularity))
                          * 2 * cellgranularity;
    const double totalpixels = activepixels + hblank;
    const double pixelfrequency = totalpixels / hperiod; // MHz
    const double hsync = std::round(hsyncpercent / 100.0 * totalpixels / cellgranularity) * cellgranularity;
    // The sync has to fit: otherwise the vertical back porch or the horizontal front porch would
    // come out negative.
    if (vsyncbackporch < vsyncwidth || hsync > hblank / 2)
        return std::nullopt;

    videotiming t;
    t.pixelclock = std::llround(pixelfrequency * 1000000.0);
    t.hactive = int(activepixels);
    t.hsync = int(hsync);
    t.hback = int(hblank / 2);
    t.hfront = int(hblank) - t.hback - t.hsync;
    t.vactive = request.interlaced ? 2 * fieldlines : fieldlines;
    t.vfront = minimumporch;
    t.vsync = vsyncwidth;
    t.vback = int(vsyncbackporch) - vsyncwidth;
    // The secondary curve is told apart by its polarities.
    t.hpositive = request.secondary;
    t.vpositive = !request.secondary;
    t.interlaced = request.interlaced;
    return t;
}
