#ifndef VICTABLE_H
#define VICTABLE_H

// The CTA-861 video formats (VIC 1-127, 193-219) as data: the decoder's names
// and the timings of vic.h come from this one table.
namespace victable {

struct entry
{
    int vic;
    const char *name; // as the report shows it, e.g. "1920x1080(p) 59.94/60Hz 16:9"
    int clock; // kHz, at the format's first rate
    bool interlaced;
    short hactive, hfront, hsync, hback;
    short vactive, vfront, vsync, vback; // vertical porches per field
    bool hpositive, vpositive;
};

// The format of `vic`, nullptr for a reserved code.
const entry *find(int vic);
const entry *begin();
const entry *end();

} // namespace victable

#endif
