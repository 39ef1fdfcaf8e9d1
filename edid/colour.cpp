#include "edid.h"

namespace {
constexpr int redgreenlowbits = 25; // bits 7-6 red x, 5-4 red y, 3-2 green x, 1-0 green y
constexpr int bluewhitelowbits = 26; // bits 7-6 blue x, 5-4 blue y, 3-2 white x, 1-0 white y
constexpr int highbits = 27; // bytes 27-34: the high 8 bits in the order red x ... white y
constexpr int coordinatecount = 1024;

// The 1024 possible coordinate texts, made once: every EDID needs eight of them.
const QString *coordinatetexts()
{
    static const struct table
    {
        QString texts[coordinatecount];
        table()
        {
            for (int n = 0; n < coordinatecount; ++n)
                texts[n] = QString::number(n / double(coordinatecount), 'f', 3);
        }
    } coordinates;
    return coordinates.texts;
}
}

void edid::decodecolour()
{
    // Each coordinate is a 10-bit binary fraction: the value divided by 1024.
    const QString *texts = coordinatetexts();
    int values[8];
    for (int k = 0; k < 8; ++k) {
        const int lowbyte = k < 4 ? redgreenlowbits : bluewhitelowbits;
        values[k] = raw[highbits + k] * 4 + bitfield(lowbyte, (k % 4) * 2, 2);
    }

    lines.append(tr(" Color Characteristics (xy-Coordinates)"));
    lines.append(tr("  Red\t%1 / %2\t25,10").arg(texts[values[0]], texts[values[1]]));
    lines.append(tr("  Green\t%1 / %2\t25,10").arg(texts[values[2]], texts[values[3]]));
    lines.append(tr("  Blue\t%1 / %2\t25,10").arg(texts[values[4]], texts[values[5]]));
    lines.append(tr("  White\t%1 / %2\t25,10").arg(texts[values[6]], texts[values[7]]));
}
