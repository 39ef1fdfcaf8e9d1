/*
 * Prints the interface features of a display, first from bytes at fixed offsets and then from a
 * counted list of combination bytes. Each offset is tested against the end of the payload before
 * it is read, so a short block prints the fields it has. Bit masks become lists of names through
 * bitnames, while packed nibbles index the sixteen-entry tables directly.
 */
#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

namespace {

// Bits per colour by bit number (bit 0 first) for RGB and YCbCr 4:4:4, and
// for YCbCr 4:2:2 and 4:2:0; nullptr: reserved.
const char *const bpc444[8] = {"6", "8", "10", "12", "14", "16", nullptr, nullptr};
// Starts at 8 where bpc444 starts at 6, so the same mask reads differently: 0x03 is "6, 8" there
// and "8, 10" here.
const char *const bpc4xx[8] = {"8", "10", "12", "14", "16", nullptr, nullptr, nullptr};
// Colour space and EOTF combinations of the first combination byte, bit 0 first.
const char *const combinations[8] = {"sRGB", "BT.601", "BT.709/BT.1886", "Adobe RGB", "DCI-P3", "BT.2020",
                                     "BT.2020/SMPTE ST 2084", nullptr};
// Sixteen entries here and in eotfs, so that any nibble is a valid index without a check.
const char *const colourspaces[16] = {"Undefined", "sRGB", "BT.601", "BT.709", "Adobe RGB", "DCI-P3", "BT.2020", "Custom",
                                      "reserved", "reserved", "reserved", "reserved", "reserved", "reserved",
                                      "reserved", "reserved"};
const char *const eotfs[16] = {"Undefined", "sRGB", "BT.601", "BT.1886", "Adobe RGB", "DCI-P3", "BT.2020",
                               "Gamma function", "SMPTE ST 2084", "Hybrid Log", "Custom", "reserved", "reserved",
                               "reserved", "reserved", "reserved"};

// The names of the set bits from bit 0 up, joined by ", " ("reserved" for a
// bit without a name); empty when none is set.
shorttext bitnames(unsigned char value, const char *const *names)
{
    shorttext out;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        if (!(value & (1 << i)))
            continue;
        if (!first)
            out.text(", ");
        // For 0x82 with the combinations table this gives "BT.601, reserved": bit 1 has a name,
        // bit 7 has none.
        out.text(names[i] ? names[i] : "reserved");
        first = false;
    }
    // first is still true only if no bit was set; the line then reads "none" instead of ending up
    // without a value.
    if (first)
        out.text(QLatin1StringView("none"));
    return out;
}

} // namespace

void displayiddecoder::interfacefeatures(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Display Interface Features Data Block"));
    const int p = b.payload;
    static const char *const depths[4] = {QT_TRANSLATE_NOOP("edid", "   Bits per Color, RGB\t%1\t%2"),
                                          QT_TRANSLATE_NOOP("edid", "   Bits per Color, YCbCr 4:4:4\t%1\t%2"),
                                          QT_TRANSLATE_NOOP("edid", "   Bits per Color, YCbCr 4:2:2\t%1\t%2"),
                                          QT_TRANSLATE_NOOP("edid", "   Bits per Color, YCbCr 4:2:0\t%1\t%2")};
    // The first two bytes, RGB and YCbCr 4:4:4, use the table that starts at 6 bits; the two
    // subsampled formats use the other one.
    for (int i = 0; i < 4 && b.has(p + i); ++i)
        line(depths[i], bitnames(raw[p + i], i < 2 ? bpc444 : bpc4xx), rangetext(p + i, 1));
    // A stored 8 stands for 8 * 74.25 = 594 MHz.
    if (b.has(p + 4)) {
        // In steps of 74.25 MHz; 0: YCbCr 4:2:0 at every rate.
        if (raw[p + 4] == 0)
            line(QT_TRANSLATE_NOOP("edid", "   Minimum Pixel Rate for YCbCr 4:2:0\t%1\t%2"),
                 word(QT_TRANSLATE_NOOP("edid", "any")), rangetext(p + 4, 1));
        else
            line(QT_TRANSLATE_NOOP("edid", "   Minimum Pixel Rate for YCbCr 4:2:0\t%1 MHz\t%2"),
                 printfdecimals(74.25 * raw[p + 4], 2), rangetext(p + 4, 1));
    }
    if (b.has(p + 5)) {
        static const char *const rates[3] = {"32 kHz", "44.1 kHz", "48 kHz"};
        shorttext audio;
        for (int i = 0; i < 3; ++i) {
            // The rates are held from bit 7 downwards, unlike the masks that bitnames reads from
            // bit 0 up, hence the shifted 0x80. 0xA0 gives "32 kHz, 48 kHz". The separator depends
            // on whether a rate has been added already.
            if (raw[p + 5] & (0x80 >> i))
                audio.text(audio.view().isEmpty() ? "" : ", ").text(rates[i]);
        }
        line(QT_TRANSLATE_NOOP("edid", "   Audio Sampling Rates\t%1\t%2"), audio, rangetext(p + 5, 1));
    }
    if (b.has(p + 6))
        line(QT_TRANSLATE_NOOP("edid", "   Color Space and EOTF Combinations\t%1\t%2"), bitnames(raw[p + 6], combinations),
             rangetext(p + 6, 1));
    if (b.has(p + 7))
        line(QT_TRANSLATE_NOOP("edid", "   Color Space and EOTF Combinations 2\t%1\t%2"), d.hexlist[p + 7],
             rangetext(p + 7, 1));
    if (!b.has(p + 8))
        return;
    // The count comes from the data and may claim more than the payload holds, so the loop below
    // also stops at the end of the block.
    const int count = raw[p + 8];
    line(QT_TRANSLATE_NOOP("edid", "   Additional Combinations\t%1\t%2"), decimal(count), rangetext(p + 8, 1));
    int q = p + 9;
    for (int k = 1; k <= count && b.has(q); ++k, ++q) {
        shorttext value;
        // The high nibble is the colour space, the low one the EOTF: 0x68 shows as "BT.2020 /
        // SMPTE ST 2084".
        value.text(colourspaces[raw[q] >> 4]).text(" / ").text(eotfs[raw[q] & 0x0F]);
        line(QT_TRANSLATE_NOOP("edid", "    Combination %1\t%2\t%3"), decimal(k), value, rangetext(q, 1));
    }
    // Shows what follows the counted combinations; q then stands at the first byte not yet
    // printed.
    bytes(q, b.end);
}
