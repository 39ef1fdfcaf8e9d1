/*
 * Prints the display parameters block in its two layouts: parameters for tag 0x01 and parameters2
 * for tag 0x21. Both check once that the fixed part is complete, print its fields at fixed offsets
 * and hand the remaining bytes to bytes; an incomplete block is shown as bytes only. The helpers
 * in front turn codes into text, with luminance used by the 2.x layout alone and hundredths by
 * both.
 */
#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

#include <cmath>

namespace {

// Feature support flags of 1.x, from bit 7 down to bit 0.
const char *const features[8] = {
    "Audio support on video interface", "Separate audio inputs provided", "Audio input override",
    "Power management (DPM)", "Fixed timing", "Fixed pixel format", "Support ACP, ISRC1, or ISRC2 packets",
    "De-interlacing",
};

// Indexed by a 3-bit code, so all eight entries have to be present and in code order.
const char *const scanorientations[8] = {
    "Left to Right, Top to Bottom", "Right to Left, Top to Bottom", "Top to Bottom, Right to Left",
    "Bottom to Top, Right to Left", "Right to Left, Bottom to Top", "Left to Right, Bottom to Top",
    "Bottom to Top, Left to Right", "Top to Bottom, Left to Right",
};

// Bits per colour of the native colour depth code of 2.x; 6 and 7 are reserved.
const char *const colourdepths[8] = {"6 bpc", "8 bpc", "10 bpc", "12 bpc", "14 bpc", "16 bpc", "reserved", "reserved"};
const char *const technologies[8] = {"Not Specified", "Active Matrix LCD", "Organic LED", "reserved",
                                     "reserved", "reserved", "reserved", "reserved"};

// A luminance as an IEEE 754 half-precision value in cd/m².
shorttext luminance(unsigned value)
{
    // The sign bit never belongs to a valid luminance: exactly 0x8000 means that none is given,
    // and the other values with that bit are reserved.
    if (value & 0x8000)
        return shorttext().text(QLatin1StringView(value == 0x8000 ? "not specified" : "reserved"));
    // Bits 14-10 hold the exponent with a bias of 15, bits 9-0 the fraction behind an implied 1.
    // 0x5640 has the exponent 21 - 15 = 6 and the fraction 576 / 1024, so it is 1.5625 * 64 = 100
    // cd/m².
    const int exponent = int((value >> 10) & 0x1F) - 15;
    const double magnitude = std::ldexp(1.0 + (value & 0x3FF) / 1024.0, exponent);
    shorttext out;
    out.text(printfdecimals(magnitude, 3).view()).text(" cd/m\u00b2");
    return out;
}

// A ratio or gamma held as (value + 100) / 100; 0xFF: none given.
shorttext hundredths(unsigned char value)
{
    if (value == 0xFF)
        return shorttext().text(QLatin1StringView("not specified"));
    // A stored 120 is 2.20. The 0xFF test has to come first, or "not specified" would show as
    // 3.55.
    return printfdecimals((value + 100) / 100.0, 2);
}

} // namespace

void displayiddecoder::parameters(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Display Parameters Data Block"));
    const int p = b.payload;
    // One check covers the unguarded reads up to p + 11 below. A shorter payload is shown as bytes
    // as a whole rather than field by field.
    if (!b.holds(p, 12)) {
        bytes(p, b.end);
        return;
    }
    // Sizes are held in tenths of a millimetre, low byte first: 5976 shows as 597.6 mm.
    line(QT_TRANSLATE_NOOP("edid", "   Image Size\t%1 mm x %2 mm\t%3"), printfdecimals(little16(p) / 10.0, 1),
         printfdecimals(little16(p + 2) / 10.0, 1), rangetext(p, 4));
    line(QT_TRANSLATE_NOOP("edid", "   Native Pixel Format\t%1 x %2\t%3"), decimal(int(little16(p + 4))),
         decimal(int(little16(p + 6))), rangetext(p + 4, 4));
    line(QT_TRANSLATE_NOOP("edid", "   Feature Support\t%1\t%2"), settexts(raw[p + 8], features, 8), rangetext(p + 8, 1));
    line(QT_TRANSLATE_NOOP("edid", "   Gamma\t%1\t%2"), hundredths(raw[p + 9]), rangetext(p + 9, 1));
    line(QT_TRANSLATE_NOOP("edid", "   Aspect Ratio\t%1\t%2"), printfdecimals((raw[p + 10] + 100) / 100.0, 2), rangetext(p + 10, 1));
    // Both nibbles hold the depth less one. 0x97 means 7 + 1 = 8 bits native and 9 + 1 = 10 bits
    // overall.
    line(QT_TRANSLATE_NOOP("edid", "   Dynamic Bits per Color (Native / Overall)\t%1 / %2\t%3"), decimal((raw[p + 11] & 0x0F) + 1),
         decimal((raw[p + 11] >> 4) + 1), rangetext(p + 11, 1));
    bytes(p + 12, b.end);
}

void displayiddecoder::parameters2(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Display Parameters Data Block"));
    const int p = b.payload;
    // The fixed part of this layout ends with the gamma at p + 28, so 29 bytes must be there
    // before the first read.
    if (!b.holds(p, 29)) {
        bytes(p, b.end);
        return;
    }
    // Bit 7 of the revision byte: the image size in millimetres instead of tenths.
    const double unit = (b.revision & 0x80) ? 1.0 : 10.0;
    // A stored 600 is 60.0 mm in tenths and 600.0 mm when bit 7 of the revision byte is set.
    line(QT_TRANSLATE_NOOP("edid", "   Image Size\t%1 mm x %2 mm\t%3"), printfdecimals(little16(p) / unit, 1),
         printfdecimals(little16(p + 2) / unit, 1), rangetext(p, 4));
    line(QT_TRANSLATE_NOOP("edid", "   Native Pixel Format\t%1 x %2\t%3"), decimal(int(little16(p + 4))),
         decimal(int(little16(p + 6))), rangetext(p + 4, 4));
    // Four lines share this byte: bits 2-0 scan orientation, bits 4-3 luminance information, bit 6
    // colour information, bit 7 speaker. They therefore show the same byte range.
    const unsigned char flags = raw[p + 8];
    const shorttext flagrange = rangetext(p + 8, 1);
    line(QT_TRANSLATE_NOOP("edid", "   Scan Orientation\t%1\t%2"), QLatin1StringView(scanorientations[flags & 0x07]), flagrange);
    static const char *const luminances[4] = {"Minimum guaranteed value", "Guidance for the Source device", "reserved",
                                              "reserved"};
    line(QT_TRANSLATE_NOOP("edid", "   Luminance Information\t%1\t%2"), QLatin1StringView(luminances[(flags >> 3) & 0x03]),
         flagrange);
    line(QT_TRANSLATE_NOOP("edid", "   Color Information\t%1\t%2"), QLatin1StringView(flags & 0x40 ? "CIE 1976" : "CIE 1931"),
         flagrange);
    // The bit is inverted: when set, it says that there is no integrated speaker.
    line(QT_TRANSLATE_NOOP("edid", "   Integrated Audio Speaker\t%1\t%2"), d.supporttext(!(flags & 0x80)), flagrange);
    // Three primaries and the white point, 12 bits per coordinate.
    static const char *const points[4] = {QT_TRANSLATE_NOOP("edid", "   Primary 1 (x, y)\t%1, %2\t%3"),
                                          QT_TRANSLATE_NOOP("edid", "   Primary 2 (x, y)\t%1, %2\t%3"),
                                          QT_TRANSLATE_NOOP("edid", "   Primary 3 (x, y)\t%1, %2\t%3"),
                                          QT_TRANSLATE_NOOP("edid", "   White Point (x, y)\t%1, %2\t%3")};
    // Two 12-bit coordinates are packed into three bytes, with the middle one split: its low
    // nibble is the top of x, its high nibble the bottom of y. The bytes 0x00, 0x04, 0x80 give x =
    // 1024 / 4096 = 0.25 and y = 2048 / 4096 = 0.5. The four points fill p + 9 to p + 20, right up
    // to the first luminance.
    for (int i = 0; i < 4; ++i) {
        const int q = p + 9 + 3 * i;
        const unsigned x = raw[q] | unsigned(raw[q + 1] & 0x0F) << 8;
        const unsigned y = unsigned(raw[q + 1]) >> 4 | unsigned(raw[q + 2]) << 4;
        line(points[i], threedecimals(x / 4096.0), threedecimals(y / 4096.0), rangetext(q, 3));
    }
    line(QT_TRANSLATE_NOOP("edid", "   Maximum Luminance (Full Coverage)\t%1\t%2"), luminance(little16(p + 21)),
         rangetext(p + 21, 2));
    line(QT_TRANSLATE_NOOP("edid", "   Maximum Luminance (10% Coverage)\t%1\t%2"), luminance(little16(p + 23)),
         rangetext(p + 23, 2));
    line(QT_TRANSLATE_NOOP("edid", "   Minimum Luminance\t%1\t%2"), luminance(little16(p + 25)), rangetext(p + 25, 2));
    // Byte 27 is shared: bits 2-0 are the colour depth, bits 6-4 the technology. 0x12 reads as "10
    // bpc" and "Active Matrix LCD".
    line(QT_TRANSLATE_NOOP("edid", "   Native Color Depth\t%1\t%2"), QLatin1StringView(colourdepths[raw[p + 27] & 0x07]),
         rangetext(p + 27, 1));
    line(QT_TRANSLATE_NOOP("edid", "   Display Device Technology\t%1\t%2"),
         QLatin1StringView(technologies[(raw[p + 27] >> 4) & 0x07]), rangetext(p + 27, 1));
    line(QT_TRANSLATE_NOOP("edid", "   Gamma\t%1\t%2"), hundredths(raw[p + 28]), rangetext(p + 28, 1));
    bytes(p + 29, b.end);
}
