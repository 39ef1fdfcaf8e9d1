#ifndef DMT_H
#define DMT_H

#include "videotiming.h"

#include <optional>

// A timing of the VESA DMT list.
struct dmtmatch
{
    int id = 0;
    videotiming timing;
};

// The entry with this DMT ID (0x01-0x58), nothing for an unassigned ID.
std::optional<videotiming> dmt(int id);

// The entry of this size whose rate lies within 1 Hz of `rate`: the normal
// blanking one before a reduced-blanking one, then the closest rate.
std::optional<dmtmatch> dmt(int width, int height, double rate, bool interlaced);

#endif
