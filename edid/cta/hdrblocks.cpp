/*
 * Writes the report lines for the colorimetry block and the two HDR metadata blocks. Each method
 * issues its title before testing for content, so a block without payload still gets one. The
 * payload begins at b.start + 2, behind the header and the extended tag byte, and b.has guards the
 * payload reads, because a block may end after an early field. The first two methods hand the
 * bytes they don't decode to bytelines.
 */
#include "ctadecoder.h"

#include <cmath>

namespace {

const char *const colorimetries[10] = {
    "xvYCC601", "xvYCC709", "sYCC601", "opYCC601", "opRGB", "BT2020cYCC", "BT2020YCC", "BT2020RGB", "ICtCp", "DCI-P3",
};

const char *const eotfs[4] = {
    "Traditional gamma - SDR luminance range",
    "Traditional gamma - HDR luminance range",
    "SMPTE ST2084",
    "Hybrid Log-Gamma",
};

// "115 (603.666 cd/m²)": the code value and the luminance it stands for.
shorttext luminancetext(int code, double luminance)
{
    shorttext out;
    out.number(code).text(" (").text(threedecimals(luminance).view()).text(QStringView(u" cd/m²)"));
    return out;
}

} // namespace

void ctadecoder::colorimetry(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Colorimetry Data Block"));
    const int q = b.start + 2;
    if (!text || !b.has(q))
        return;
    // The table order is the bit order: bit 0 is xvYCC601, bit 7 is BT2020RGB. The last two names
    // belong to the top bits of the next byte.
    for (int i = 0; i < 8; ++i)
        line(QT_TRANSLATE_NOOP("edid", "   %1\t%2\t%3,1"), QLatin1StringView(colorimetries[i]), supported(raw[q] & (1 << i)),
             decimal(q));
    if (!b.has(q + 1))
        return;
    line(QT_TRANSLATE_NOOP("edid", "   %1\t%2\t%3,1"), QLatin1StringView(colorimetries[8]), supported(raw[q + 1] & 0x40),
         decimal(q + 1));
    line(QT_TRANSLATE_NOOP("edid", "   %1\t%2\t%3,1"), QLatin1StringView(colorimetries[9]), supported(raw[q + 1] & 0x80),
         decimal(q + 1));
    // The profiles are the low four bits, taken as the last hex digit of the byte's text.
    line(QT_TRANSLATE_NOOP("edid", "   Gamut Metadata Profiles\t%1\t%2,1"), d.hexlist[q + 1].right(1), decimal(q + 1));
    bytelines(b, q + 2);
}

void ctadecoder::hdrstatic(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  HDR Static Metadata Data Block"));
    const int q = b.start + 2;
    if (!text || !b.has(q))
        return;
    for (int i = 0; i < 4; ++i)
        line(QT_TRANSLATE_NOOP("edid", "   %1\t%2\t%3,1"), QLatin1StringView(eotfs[i]), supported(raw[q] & (1 << i)), decimal(q));
    if (b.has(q + 1))
        line(QT_TRANSLATE_NOOP("edid", "   Static Metadata Type 1\t%1\t%2,1"), supported(raw[q + 1] & 0x01), decimal(q + 1));
    // Luminance as CTA-861-H computes it: 50 * 2^(CV/32) cd/m² for the two
    // maxima; the minimum scales the maximum luminance by (CV/255)^2 / 100.
    double maximum = 0.0;
    if (b.has(q + 2)) {
        // Dividing by 32.0 keeps the fraction of the exponent. Code 96 gives 50 * 2^3 = 400 cd/m².
        // The result is kept because the minimum below is relative to it.
        maximum = 50.0 * std::pow(2.0, raw[q + 2] / 32.0);
        line(QT_TRANSLATE_NOOP("edid", "   Desired Content Maximum Luminance\t%1\t%2,1"), luminancetext(raw[q + 2], maximum),
             decimal(q + 2));
    }
    if (b.has(q + 3))
        line(QT_TRANSLATE_NOOP("edid", "   Desired Content Maximum Frame-Average Luminance\t%1\t%2,1"),
             luminancetext(raw[q + 3], 50.0 * std::pow(2.0, raw[q + 3] / 32.0)), decimal(q + 3));
    if (b.has(q + 4)) {
        // With a maximum of 400 cd/m², code 51 gives a ratio of 0.2 and a minimum of 400 * 0.04 /
        // 100 = 0.16 cd/m².
        const double ratio = raw[q + 4] / 255.0;
        line(QT_TRANSLATE_NOOP("edid", "   Desired Content Minimum Luminance\t%1\t%2,1"),
             luminancetext(raw[q + 4], maximum * ratio * ratio / 100.0), decimal(q + 4));
    }
    bytelines(b, q + 5);
}

void ctadecoder::hdrdynamic(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  HDR Dynamic Metadata Data Block"));
    if (!text)
        return;
    // Descriptors: a length byte, the type (2 bytes), then length - 2 bytes.
    for (int q = b.start + 2; q < b.end;) {
        const int length = raw[q];
        if (b.has(q + 2)) {
            line(QT_TRANSLATE_NOOP("edid", "   HDR Dynamic Metadata Type\t%1\t%2"), decimal(raw[q + 1] | raw[q + 2] << 8),
                 rangetext(q + 1, 2));
        }
        if (b.has(q + 3))
            line(QT_TRANSLATE_NOOP("edid", "    Version\t%1\t%2,1"), decimal(raw[q + 3] & 0x0F), decimal(q + 3));
        // The length byte doesn't count itself, hence the 1: a length of 3 moves on 4 bytes. It
        // also keeps the loop advancing when the length is 0.
        q += 1 + length;
    }
}
