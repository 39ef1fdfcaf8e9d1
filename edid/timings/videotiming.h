#ifndef VIDEOTIMING_H
#define VIDEOTIMING_H

#include <QtGlobal>

// One video timing as numbers: what the timing formulas and tables give, what
// a detailed timing descriptor and a modeline hold. Horizontal values are
// pixels; `vactive` is the lines of the whole frame, the vertical porches and
// the sync are lines of one field (an interlaced frame has two fields of
// vactive/2 lines with half a line more blanking each).
struct videotiming
{
    qint64 pixelclock = 0; // Hz
    int hactive = 0;
    int hfront = 0;
    int hsync = 0;
    int hback = 0;
    int vactive = 0;
    int vfront = 0;
    int vsync = 0;
    int vback = 0;
    bool hpositive = false;
    bool vpositive = false;
    bool interlaced = false;

    int hblank() const { return hfront + hsync + hback; }
    int htotal() const { return hactive + hblank(); }
    // Lines of one field's blanking (without the half line of an interlaced field).
    int vblank() const { return vfront + vsync + vback; }
    // Lines of the frame: an interlaced frame has twice the field blanking and one line more.
    int vtotal() const { return interlaced ? vactive + 2 * vblank() + 1 : vactive + vblank(); }
    // Line rate in Hz; 0 without a total.
    double linerate() const;
    // Fields per second (frames per second when progressive); 0 without a total.
    double refreshrate() const;

    bool operator==(const videotiming &other) const;
    bool operator!=(const videotiming &other) const { return !(*this == other); }
};

#endif
