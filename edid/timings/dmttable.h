#ifndef DMTTABLE_H
#define DMTTABLE_H

// The VESA DMT list as data; dmt.h finds a timing in it.
namespace dmttable {

struct entry
{
    int id;
    int clock; // kHz
    bool interlaced;
    short hactive, hfront, hsync, hback;
    short vactive, vfront, vsync, vback; // vertical porches per field
    bool hpositive, vpositive;
    bool reduced; // a reduced-blanking entry (CVT RB)
};

const entry *begin();
const entry *end();

} // namespace dmttable

#endif
