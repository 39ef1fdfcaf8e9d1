/*
 * Shows adaptive sync descriptors as text, one group of lines for each, stepping by a size taken
 * from the revision byte. What a descriptor holds beyond its six known bytes, and a remainder too
 * short for a whole one, is printed as bytes.
 */
#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

void displayiddecoder::adaptivesync(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Adaptive Sync Data Block"));
    // Bits 6-4 of the revision byte: bytes of each descriptor beyond six.
    const int size = 6 + ((b.revision >> 4) & 0x07);
    int q = b.payload;
    // size is at least 6, so holds also covers the fixed reads up to q + 5.
    for (int k = 1; b.holds(q, size); ++k, q += size) {
        line(QT_TRANSLATE_NOOP("edid", "   Descriptor %1\t%2\t%3"), decimal(k),
             word(raw[q] & 0x01 ? QT_TRANSLATE_NOOP("edid", "native panel range")
                                : QT_TRANSLATE_NOOP("edid", "reduced refresh range")),
             rangetext(q, size));
        line(QT_TRANSLATE_NOOP("edid", "    Flags\t%1\t%2"), d.hexlist[q], rangetext(q, 1));
        line(QT_TRANSLATE_NOOP("edid", "    Maximum Duration Increase\t%1 ms\t%2"), printfdecimals(raw[q + 1] / 4.0, 2),
             rangetext(q + 1, 1));
        line(QT_TRANSLATE_NOOP("edid", "    Minimum Refresh Rate\t%1 Hz\t%2"), decimal(raw[q + 2]), rangetext(q + 2, 1));
        // A 10-bit value stored less one: 0x8F followed by 0x00 is 143 and shows as 144 Hz.
        line(QT_TRANSLATE_NOOP("edid", "    Maximum Refresh Rate\t%1 Hz\t%2"),
             decimal(1 + (raw[q + 3] | (raw[q + 4] & 0x03) << 8)), rangetext(q + 3, 2));
        line(QT_TRANSLATE_NOOP("edid", "    Maximum Duration Decrease\t%1 ms\t%2"), printfdecimals(raw[q + 5] / 4.0, 2),
             rangetext(q + 5, 1));
        bytes(q + 6, q + size);
    }
    bytes(q, b.end);
}
