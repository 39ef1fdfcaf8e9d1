#include "edid.h"
#include "numbertext.h"

namespace {
constexpr int firstslot = 38; // bytes 38-53: eight slots of two bytes
constexpr int slotcount = 8;

// Vertical size from the horizontal one for the aspect code in bits 7-6 of a slot's second byte.
int verticalsize(int horizontal, int aspect)
{
    switch (aspect) {
    case 0:
        return horizontal * 5 / 8; // 16:10
    case 1:
        return horizontal * 3 / 4; // 4:3
    case 2:
        return horizontal * 4 / 5; // 5:4
    default:
        return horizontal * 9 / 16; // 16:9
    }
}
}

void edid::decodestandard()
{
    static const QStringList aspects = {QStringLiteral("16:10"), QStringLiteral("4:3"), QStringLiteral("5:4"),
                                        QStringLiteral("16:9")};
    aspecttexts = aspects;
    stdtimingcount = 0;

    for (int k = 0; k < slotcount; ++k) {
        const int offset = firstslot + 2 * k;
        const int first = raw[offset];
        // 00 and 01 in the first byte mark an unused slot, whatever the second byte holds.
        if (first == 0 || first == 1)
            continue;
        if (stdtimingcount == 0)
            line(QT_TR_NOOP(" Standard Timings"));
        const int horizontal = (first + 31) * 8;
        const int vertical = verticalsize(horizontal, bitfield(offset + 1, 0, 2));
        const int refresh = bitfield(offset + 1, 2, 6) + 60;
        // "%1 x %2" and "%1Hz" are fixed texts: built in place instead of through two more templates.
        shorttext size;
        size.number(horizontal).text(" x ").number(vertical);
        line(QT_TR_NOOP("  Standard Timing %1\t%2 (%3)\t%4,2"), decimal(stdtimingcount + 1), size,
             unitnumber(refresh, "Hz"), decimal(offset));
        ++stdtimingcount;
    }
}
