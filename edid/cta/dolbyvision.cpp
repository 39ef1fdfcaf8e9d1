/*
 * Writes the display capabilities of a Dolby Vision block as text lines, by one of three layouts
 * that the version in the first payload byte selects; a higher version is listed as plain bytes.
 * The helpers ahead of the method turn PQ codes, luminances and coordinates into text, all
 * fractions going through `eightdecimals`. Versions 0 and 1 return at the end of their branch, so
 * the code after them is version 2 alone. `x` is a bare pointer into the payload, so each read
 * past its first byte needs a `has` test on the highest index used.
 */
#include "ctadecoder.h"

#include <cmath>

// The payload of a Dolby Vision vendor-specific video block, behind its OUI.
// Its first byte holds the version (bits 7-5); versions 0, 1 and 2 lay out
// the display's capabilities differently: v0 in 12-bit primaries and PQ
// codes, v1 in 8-bit (15-byte block) or packed "unique" primaries (12-byte
// block), v2 in packed primaries and coarse PQ steps. The figures read as
// edid-decode prints them: eight decimals, maximum luminance cut to whole
// cd/m².

namespace {

// The ST 2084 (PQ) electro-optical transfer function: a code value 0-4095 as
// cd/m².
double pqnits(int code)
{
    const double m1 = 2610.0 / 16384.0;
    const double m2 = 2523.0 / 4096.0 * 128.0;
    const double c1 = 3424.0 / 4096.0;
    const double c2 = 2413.0 / 4096.0 * 32.0;
    const double c3 = 2392.0 / 4096.0 * 32.0;
    const double e = std::pow(code / 4095.0, 1.0 / m2);
    // The fmax keeps the base of the power from going negative for dark codes: code 0 gives
    // exactly 0. At code 4095 `e` is 1, numerator and denominator are equal, and the result is
    // 10000 cd/m².
    return 10000.0 * std::pow(std::fmax(e - c1, 0.0) / (c2 - c3 * e), 1.0 / m1);
}

shorttext eightdecimals(double value)
{
    return printfdecimals(value, 8);
}

// "0.67065430, 0.31445312"
shorttext xy(double x, double y)
{
    shorttext out;
    out.text(eightdecimals(x).view()).text(", ").text(eightdecimals(y).view());
    return out;
}

// "182 (0.04606028 cd/m²)": a minimum as PQ code and luminance.
shorttext pqminimum(int code)
{
    shorttext out;
    out.number(code).text(" (").text(eightdecimals(pqnits(code)).view()).text(QStringView(u" cd/m²)"));
    return out;
}

// "2583 (326 cd/m²)": a maximum, its luminance cut to whole cd/m².
shorttext pqmaximum(int code)
{
    shorttext out;
    out.number(code).text(" (").number(int(pqnits(code))).text(QStringView(u" cd/m²)"));
    return out;
}

shorttext candela(double value)
{
    shorttext out;
    out.text(eightdecimals(value).view()).text(QStringView(u" cd/m²"));
    return out;
}

shorttext wholecandela(int value)
{
    shorttext out;
    out.number(value).text(QStringView(u" cd/m²"));
    return out;
}

shorttext dmversion(int major)
{
    shorttext out;
    out.number(major).text(".x");
    return out;
}

} // namespace

void ctadecoder::dolbyvision(const block &b)
{
    // Five bytes come first: the header, the extended tag and the three bytes of the OUI.
    const int p = b.start + 5; // the payload's first byte: version and flags
    if (!text || !b.has(p))
        return;
    const unsigned char *x = raw + p;
    const auto has = [&b, p](int i) { return b.has(p + i); };
    const auto range = [p](int i, int count) { return rangetext(p + i, count); };
    const int version = x[0] >> 5;
    line(QT_TRANSLATE_NOOP("edid", "   Version\t%1\t%2"), decimal(version), range(0, 1));
    if (version > 2) {
        bytelines(b, p + 1);
        return;
    }
    line(QT_TRANSLATE_NOOP("edid", "   YUV422 12 bit\t%1\t%2"), supported(x[0] & 0x01), range(0, 1));

    if (version == 0) {
        line(QT_TRANSLATE_NOOP("edid", "   2160p60\t%1\t%2"), supported(x[0] & 0x02), range(0, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Global Dimming\t%1\t%2"), supported(x[0] & 0x04), range(0, 1));
        if (has(16)) {
            shorttext dm;
            dm.number(x[16] >> 4).text(".").number(x[16] & 0x0F);
            line(QT_TRANSLATE_NOOP("edid", "   DM Version\t%1\t%2"), dm, range(16, 1));
        }
        // Byte 13 holds the low nibbles of both limits, the minimum's in its upper half. Bytes
        // 0x67, 0x0B and 0xA1 give a minimum of 0x0B6 = 182 and a maximum of 0xA17 = 2583.
        if (has(14))
            line(QT_TRANSLATE_NOOP("edid", "   Target Minimum PQ\t%1\t%2"), pqminimum(x[14] << 4 | x[13] >> 4), range(13, 2));
        if (has(15))
            line(QT_TRANSLATE_NOOP("edid", "   Target Maximum PQ\t%1\t%2"), pqmaximum(x[15] << 4 | (x[13] & 0x0F)), range(13, 3));
        // Four 12-bit points: the low nibbles share the first byte of each.
        static const char *const points[4] = {
            QT_TRANSLATE_NOOP("edid", "   Red (x, y)\t%1\t%2"),
            QT_TRANSLATE_NOOP("edid", "   Green (x, y)\t%1\t%2"),
            QT_TRANSLATE_NOOP("edid", "   Blue (x, y)\t%1\t%2"),
            QT_TRANSLATE_NOOP("edid", "   White (x, y)\t%1\t%2"),
        };
        // The points start at bytes 1, 4, 7 and 10. Bytes 0xB8 0xAB 0x50 make x 0xABB = 2747 and y
        // 0x508 = 1288, which over 4096 print "0.67065430, 0.31445312". A point without its third
        // byte ends the loop.
        for (int i = 0, q = 1; i < 4 && has(q + 2); ++i, q += 3)
            line(points[i], xy((x[q] >> 4 | x[q + 1] << 4) / 4096.0, ((x[q] & 0x0F) | x[q + 2] << 4) / 4096.0), range(q, 3));
        return;
    }

    if (version == 1) {
        line(QT_TRANSLATE_NOOP("edid", "   2160p60\t%1\t%2"), supported(x[0] & 0x02), range(0, 1));
        // Three bits count from version 2: 0 prints "2.x" and 2 prints "4.x".
        line(QT_TRANSLATE_NOOP("edid", "   DM Version\t%1\t%2"), dmversion(((x[0] >> 2) & 0x07) + 2), range(0, 1));
        if (has(1)) {
            line(QT_TRANSLATE_NOOP("edid", "   Global Dimming\t%1\t%2"), supported(x[1] & 0x01), range(1, 1));
            // Seven bits in steps of 50 from 100: 18 means 1000 cd/m², and 127 is the top at 6450.
            line(QT_TRANSLATE_NOOP("edid", "   Target Maximum Luminance\t%1\t%2"), wholecandela(100 + (x[1] >> 1) * 50),
                 range(1, 1));
        }
        if (has(2)) {
            // Squaring the fraction makes the steps finest near black: 1 gives 0.00006200 cd/m²,
            // while 127 gives 1.
            const double root = (x[2] >> 1) / 127.0;
            line(QT_TRANSLATE_NOOP("edid", "   Target Minimum Luminance\t%1\t%2"), candela(root * root), range(2, 1));
            line(QT_TRANSLATE_NOOP("edid", "   Colorimetry\t%1\t%2"),
                 QLatin1StringView(x[2] & 0x01 ? "P3-D65" : "ITU-R BT.709"), range(2, 1));
        }
        if (has(3))
            line(QT_TRANSLATE_NOOP("edid", "   Low Latency\t%1\t%2"), supported(x[3] & 0x01), range(3, 1));
        // The choice goes by the header's L, not by the bytes present, so a 15-byte block that is
        // cut short is not read in the packed layout.
        if (b.length == 14) {
            // The 15-byte block: three points in 8 bits each.
            if (has(5))
                line(QT_TRANSLATE_NOOP("edid", "   Red (x, y)\t%1\t%2"), xy(x[4] / 256.0, x[5] / 256.0), range(4, 2));
            if (has(7))
                line(QT_TRANSLATE_NOOP("edid", "   Green (x, y)\t%1\t%2"), xy(x[6] / 256.0, x[7] / 256.0), range(6, 2));
            if (has(9))
                line(QT_TRANSLATE_NOOP("edid", "   Blue (x, y)\t%1\t%2"), xy(x[8] / 256.0, x[9] / 256.0), range(8, 2));
        } else if (has(6)) {
            // The 12-byte block: each point as a step within its own range,
            // the bits spread over bytes 3-6.
            line(QT_TRANSLATE_NOOP("edid", "   Red (x, y)\t%1\t%2"),
                 xy(0.625 + (0.74609375 - 0.625) / 31.0 * (x[6] >> 3),
                    0.25 + (0.37109375 - 0.25) / 31.0 * ((x[6] & 0x07) << 2 | (x[4] & 0x01) | (x[5] & 0x01) << 1)),
                 range(4, 3));
            // Green takes the upper seven bits of bytes 4 and 5. Their lowest bits belong to red's
            // y above, as its bits 0 and 1 under the three from byte 6. Every slope in this layout
            // works out to 1/256 per step.
            line(QT_TRANSLATE_NOOP("edid", "   Green (x, y)\t%1\t%2"),
                 xy(0.49609375 / 127.0 * (x[4] >> 1), 0.5 + (0.99609375 - 0.5) / 127.0 * (x[5] >> 1)), range(4, 2));
            // Blue uses bits 7-5 and 4-2 of byte 3, whose bit 0 is the low latency flag.
            line(QT_TRANSLATE_NOOP("edid", "   Blue (x, y)\t%1\t%2"),
                 xy(0.125 + (0.15234375 - 0.125) / 7.0 * (x[3] >> 5), 0.03125 + (0.05859375 - 0.03125) / 7.0 * ((x[3] >> 2) & 0x07)),
                 range(3, 1));
        }
        return;
    }

    // version 2
    line(QT_TRANSLATE_NOOP("edid", "   Backlight Control\t%1\t%2"), supported(x[0] & 0x02), range(0, 1));
    line(QT_TRANSLATE_NOOP("edid", "   DM Version\t%1\t%2"), dmversion(((x[0] >> 2) & 0x07) + 2), range(0, 1));
    if (has(1)) {
        line(QT_TRANSLATE_NOOP("edid", "   Global Dimming\t%1\t%2"), supported(x[1] & 0x04), range(1, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Backlight Minimum Luminance\t%1\t%2"), wholecandela(25 + (x[1] & 0x03) * 25),
             range(1, 1));
        // Five bits in steps of 20 codes, so the minimum lies between 0 and 620. The lower three
        // bits of the byte are the dimming flag and the backlight level.
        line(QT_TRANSLATE_NOOP("edid", "   Target Minimum PQ\t%1\t%2"), pqminimum(20 * (x[1] >> 3)), range(1, 1));
    }
    if (has(2)) {
        static const char *const interfaces[4] = {
            "Low-Latency", "Low-Latency + Low-Latency-HDMI", "Standard + Low-Latency",
            "Standard + Low-Latency + Low-Latency-HDMI",
        };
        line(QT_TRANSLATE_NOOP("edid", "   Interface\t%1\t%2"), QLatin1StringView(interfaces[x[2] & 0x03]), range(2, 1));
        // Five bits again, from 2055 in steps of 65: 8 gives 2575, and 31 gives 4070, still within
        // the 12-bit PQ range.
        line(QT_TRANSLATE_NOOP("edid", "   Target Maximum PQ\t%1\t%2"), pqmaximum(2055 + 65 * (x[2] >> 3)), range(2, 1));
    }
    if (has(4)) {
        static const char *const depths[4] = {nullptr, "10 bit", "12 bit", nullptr};
        // The flag in byte 3 is the upper bit: 1 is 10 bit, 2 is 12 bit. 0 and 3 are answered
        // before the table is read, so its null entries are never used.
        const int depth = (x[3] & 0x01) << 1 | (x[4] & 0x01);
        line(QT_TRANSLATE_NOOP("edid", "   YUV444 10/12 bit\t%1\t%2"),
             depth == 0 ? supported(false) : depth == 3 ? reserved() : QString::fromLatin1(depths[depth]), range(3, 2));
        line(QT_TRANSLATE_NOOP("edid", "   Green (x, y)\t%1\t%2"), xy((x[3] >> 1) / 256.0, 0.5 + (x[4] >> 1) / 256.0), range(3, 2));
    }
    if (has(6)) {
        // Red and blue share both bytes, red in the upper five bits and blue in the lower three.
        // Byte 5 as 0xF2 gives red x 0.625 + 30/256 = 0.7421875 and blue x 0.125 + 2/256 =
        // 0.1328125.
        line(QT_TRANSLATE_NOOP("edid", "   Red (x, y)\t%1\t%2"), xy(0.625 + (x[5] >> 3) / 256.0, 0.25 + (x[6] >> 3) / 256.0),
             range(5, 2));
        line(QT_TRANSLATE_NOOP("edid", "   Blue (x, y)\t%1\t%2"),
             xy(0.125 + (x[5] & 0x07) / 256.0, 0.03125 + (x[6] & 0x07) / 256.0), range(5, 2));
    }
}
