#include "edid.h"
#include "numbertext.h"

// Further standard timings (display descriptor tag 0xFA): six two-byte
// entries from byte 5, numbered on from the base block's standard timings.
void edid::decodeadditionalstandard(int o)
{
    line(QT_TR_NOOP("    Additional Standard Timings"));
    for (int k = 0; k < 6; ++k) {
        const int first = o + 5 + 2 * k;
        const unsigned char b1 = raw[first];
        const unsigned char b2 = raw[first + 1];
        const int number = ++stdtimingcount; // empty entries take a number too
        if (b1 == 0x01 && b2 == 0x01)
            continue;

        const int h = (b1 + 31) * 8;
        int v = 0;
        switch (b2 >> 6) { // bits 7-6: aspect ratio
        case 0: v = h * 5 / 8; break;
        case 1: v = h * 3 / 4; break;
        case 2: v = h * 4 / 5; break;
        default: v = h * 9 / 16; break;
        }
        const int refresh = (b2 & 0x3F) + 60;
        shorttext mode;
        mode.number(h).text(" x ").number(v);
        // The first entry's range takes in the descriptor header as well.
        if (k == 0)
            line(QT_TR_NOOP("     Standard Timing %1\t%2 (%3)\t%4,7"), decimal(number), mode, unitnumber(refresh, "Hz"),
                 decimal(o));
        else
            line(QT_TR_NOOP("     Standard Timing %1\t%2 (%3)\t%4,2"), decimal(number), mode, unitnumber(refresh, "Hz"),
                 decimal(first));
    }
}
