/*
 * Works out a display timing from a size and a rate by the CVT formula with normal blanking, and
 * hands requests for reduced blanking to cvtreduced(). cvt() is the entry that checks the ranges.
 * cvtnormal() first estimates the line period, takes the vertical and then the horizontal blanking
 * from it, and ends with the pixel clock. No state is kept between calls.
 */
#include "cvt.h"

#include <cmath>

namespace {

constexpr double cellgranularity = 8;
constexpr double minimumvsyncbackporch = 550; // microseconds of vertical sync and back porch
constexpr int minimumvporch = 3; // vertical front porch
constexpr int minimumvbackporch = 7;
// The blanking duty cycle line C' - M' * period, with the default C, M, K, J.
constexpr double cprime = 30;
constexpr double mprime = 300;
constexpr double hsyncpercent = 8;
constexpr double clockstep = 0.25; // MHz

} // namespace

int cvtvsyncwidth(int width, int height)
{
    // The CVT aspect ratios, each compared as the formula's integer arithmetic does.
    if (height * 4 / 3 == width)
        return 4;
    if (height * 16 / 9 == width)
        return 5;
    if (height * 16 / 10 == width)
        return 6;
    // The division cuts, so without the test for a multiple of 4, 1312x1050 would pass as 5:4
    // (1050 * 5 / 4 is 1312).
    if (height % 4 == 0 && height * 5 / 4 == width)
        return 7;
    if (height * 15 / 9 == width)
        return 7;
    return 10;
}

std::optional<videotiming> cvt(const cvtrequest &request)
{
    // The rate test is a negated condition so that NaN fails too; cvtnormal() divides by the rate
    // without a check of its own.
    if (request.width < 8 || request.height < 2 || request.width > cvtlargest || request.height > cvtlargest
        || !(request.rate > 0 && request.rate <= cvthighestrate))
        return std::nullopt;
    if (request.blanking == cvtblanking::normal)
        return cvtnormal(request);
    return cvtreduced(request);
}

std::optional<videotiming> cvtnormal(const cvtrequest &request)
{
    const double activepixels = std::floor(request.width / cellgranularity) * cellgranularity;
    const int fieldlines = request.interlaced ? request.height / 2 : request.height;
    const double interlace = request.interlaced ? 0.5 : 0;
    const double fieldrate = request.rate;
    const int vsync = cvtvsyncwidth(request.width, request.height);

    // An estimate of the line period from the least sync and back porch time.
    const double hperiodestimate = ((1.0 / fieldrate) - minimumvsyncbackporch / 1000000.0)
                                   / (fieldlines + minimumvporch + interlace) * 1000000.0;
    if (!(hperiodestimate > 0))
        return std::nullopt;
    double vsyncbackporch = std::floor(minimumvsyncbackporch / hperiodestimate) + 1;
    if (vsyncbackporch < vsync + minimumvbackporch)
        vsyncbackporch = vsync + minimumvbackporch;

    // At 640x480 and 60 Hz the period is about 33.37 microseconds, which gives 19.99 percent and
    // is raised to 20: 160 pixels of blanking.
    double dutycycle = cprime - mprime * hperiodestimate / 1000.0;
    if (dutycycle < 20)
        dutycycle = 20;
    // Cut to a multiple of 16, so that each half is whole cells: one half is the back porch, the
    // other holds front porch and sync.
    const double hblank = std::floor(activepixels * dutycycle / (100.0 - dutycycle) / (2 * cellgranularity))
                          * 2 * cellgranularity;
    const double totalpixels = activepixels + hblank;
    const double hsync = std::floor(hsyncpercent / 100.0 * totalpixels / cellgranularity) * cellgranularity;
    const double steps = std::floor((totalpixels / hperiodestimate) / clockstep);

    videotiming t;
    t.pixelclock = qint64(steps) * 250000;
    t.hactive = int(activepixels);
    t.hsync = int(hsync);
    t.hback = int(hblank / 2);
    t.hfront = int(hblank) - t.hback - t.hsync;
    t.vactive = request.interlaced ? 2 * fieldlines : fieldlines;
    t.vfront = minimumvporch;
    t.vsync = vsync;
    t.vback = int(vsyncbackporch) - vsync;
    t.hpositive = false;
    t.vpositive = true;
    t.interlaced = request.interlaced;
    return t;
}
