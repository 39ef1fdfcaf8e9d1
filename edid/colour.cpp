#include "edid.h"
#include "numbertext.h"

namespace {
constexpr int redgreenlowbits = 25; // bits 7-6 red x, 5-4 red y, 3-2 green x, 1-0 green y
constexpr int bluewhitelowbits = 26; // bits 7-6 blue x, 5-4 blue y, 3-2 white x, 1-0 white y
constexpr int highbits = 27; // bytes 27-34: the high 8 bits in the order red x ... white y
constexpr int coordinatecount = 1024;

// A coordinate as its text with three decimals: the value divided by 1024.
shorttext coordinate(int value)
{
    shorttext text;
    text.fixed(value / double(coordinatecount), 3);
    return text;
}
}

void edid::decodecolour()
{
    // Each coordinate is a 10-bit binary fraction.
    int values[8];
    for (int k = 0; k < 8; ++k) {
        const int lowbyte = k < 4 ? redgreenlowbits : bluewhitelowbits;
        values[k] = raw[highbits + k] * 4 + bitfield(lowbyte, (k % 4) * 2, 2);
    }

    line(QT_TR_NOOP(" Color Characteristics (xy-Coordinates)"));
    line(QT_TR_NOOP("  Red\t%1 / %2\t25,10"), coordinate(values[0]), coordinate(values[1]));
    line(QT_TR_NOOP("  Green\t%1 / %2\t25,10"), coordinate(values[2]), coordinate(values[3]));
    line(QT_TR_NOOP("  Blue\t%1 / %2\t25,10"), coordinate(values[4]), coordinate(values[5]));
    line(QT_TR_NOOP("  White\t%1 / %2\t25,10"), coordinate(values[6]), coordinate(values[7]));
}
