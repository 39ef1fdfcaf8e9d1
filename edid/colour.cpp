#include "edid.h"

namespace {
constexpr int redgreenlowbits = 25; // bits 7-6 red x, 5-4 red y, 3-2 green x, 1-0 green y
constexpr int bluewhitelowbits = 26; // bits 7-6 blue x, 5-4 blue y, 3-2 white x, 1-0 white y
constexpr int highbits = 27; // bytes 27-34: the high 8 bits in the order red x ... white y
}

void edid::decodecolour()
{
    // Each coordinate is a 10-bit binary fraction: the value divided by 1024.
    QString coordinates[8];
    for (int k = 0; k < 8; ++k) {
        const int lowbyte = k < 4 ? redgreenlowbits : bluewhitelowbits;
        const int value = raw[highbits + k] * 4 + bitfield(lowbyte, (k % 4) * 2, 2);
        coordinates[k] = QString::number(value / 1024.0, 'f', 3);
    }

    lines.append(tr(" Color Characteristics (xy-Coordinates)"));
    lines.append(tr("  Red\t%1 / %2\t25,10").arg(coordinates[0], coordinates[1]));
    lines.append(tr("  Green\t%1 / %2\t25,10").arg(coordinates[2], coordinates[3]));
    lines.append(tr("  Blue\t%1 / %2\t25,10").arg(coordinates[4], coordinates[5]));
    lines.append(tr("  White\t%1 / %2\t25,10").arg(coordinates[6], coordinates[7]));
}
