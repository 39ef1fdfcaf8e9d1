#include "cvt.h"

#include <cmath>

namespace {

constexpr double minimumvblank = 460; // microseconds
constexpr int hsyncwidth = 32;
constexpr int v1vfrontporch = 3;
constexpr int v1minimumvbackporch = 7;
constexpr int v2vfrontporch = 1; // the least; v2 and v3 put the rest of the blanking here
constexpr int v2vsync = 8;
constexpr int v2vbackporch = 6;
constexpr int v2hfrontporch = 8;

} // namespace

std::optional<videotiming> cvtreduced(const cvtrequest &request)
{
    const cvtblanking version = request.blanking;
    const bool v1 = version == cvtblanking::reduced1;
    const bool v3 = version == cvtblanking::reduced3;
    // Versions 2 and 3 are progressive only.
    if (request.interlaced && !v1)
        return std::nullopt;
    if (v3 && (request.hblank < 80 || request.hblank > 200 || request.hblank % 8 != 0
               || !(request.vblanktime >= minimumvblank && request.vblanktime < 1000000.0 / request.rate)))
        return std::nullopt;

    // Version 2 counts single pixels, the others character cells of 8.
    const int cell = version == cvtblanking::reduced2 ? 1 : 8;
    const int activepixels = request.width / cell * cell;
    const int fieldlines = request.interlaced ? request.height / 2 : request.height;
    const double interlace = request.interlaced ? 0.5 : 0;
    const double fieldrate = request.rate;
    const double vblanktime = v3 ? request.vblanktime : minimumvblank;
    const int hblank = v1 ? 160 : v3 ? request.hblank : 80;
    const int vsync = v1 ? cvtvsyncwidth(request.width, request.height) : v2vsync;

    const double hperiodestimate = ((1000000.0 / fieldrate) - vblanktime) / fieldlines;
    if (!(hperiodestimate > 0))
        return std::nullopt;
    const int vbilines = int(std::floor(vblanktime / hperiodestimate)) + 1;
    const int leastvbi = v1 ? v1vfrontporch + vsync + v1minimumvbackporch : v2vfrontporch + vsync + v2vbackporch;
    const int vblank = vbilines < leastvbi ? leastvbi : vbilines;
    const double totallines = vblank + fieldlines + interlace;
    const int totalpixels = activepixels + hblank;

    const double multiplier = version == cvtblanking::reduced2 && request.videooptimised ? 1000.0 / 1001.0 : 1;
    const double frequency = fieldrate * totallines * totalpixels * multiplier; // Hz
    // v1 steps by 0.25 MHz and rounds down; v2 by 1 kHz, down; v3 by 1 kHz, up,
    // so that the rate is never below the one asked for.
    const double step = v1 ? 0.25 : 0.001; // MHz
    const double steps = v3 ? std::ceil((frequency / 1000000.0) / step) : std::floor((frequency / 1000000.0) / step);

    videotiming t;
    t.pixelclock = qint64(steps) * (v1 ? 250000 : 1000);
    t.hactive = activepixels;
    t.hsync = hsyncwidth;
    t.hfront = v1 ? hblank / 2 - hsyncwidth : v2hfrontporch;
    t.hback = hblank - t.hfront - t.hsync;
    t.vactive = request.interlaced ? 2 * fieldlines : fieldlines;
    t.vsync = vsync;
    if (v1)
        t.vback = vblank - v1vfrontporch - vsync;
    else if (v3 && request.earlyvsync)
        t.vback = vbilines / 2; // the sync moves up to the middle of the blanking
    else
        t.vback = v2vbackporch;
    t.vfront = vblank - vsync - t.vback;
    t.hpositive = true;
    t.vpositive = false;
    t.interlaced = request.interlaced;
    return t;
}
