/*
 * Turns the panel description in the block into text lines, in the order of its bytes. Each group
 * of fields is guarded by a `has` test on the highest byte it reads, which covers the lower ones
 * too. Codes are looked up in the tables ahead of the method: a field that can hold more values
 * than its table has entries goes through a bounds check that answers "reserved", while a two-bit
 * field with a table of four is used as an index directly. Nothing is kept as a record here, so
 * without text output the method has no work to do.
 */
#include "ctadecoder.h"

// The VESA Display Device Data Block (extended tag 2): 30 bytes behind the
// extended tag that describe the panel itself, its interface, geometry, audio
// delay, frame rates, colour depth and up to three more primaries. Offsets
// below count from the block's header byte, as the block's own table does.

namespace {

// Indexed by the high nibble of byte 2. A null entry reads as "reserved", except entry 0: type 0
// is analog and takes its name from `analoginterfaces` instead.
const char *const interfaces[16] = {
    nullptr, "LVDS", "RSDS", "DVI-D", "DVI-I analog", "DVI-I digital", "HDMI-A", "HDMI-B",
    "MDDI", "DisplayPort", "IEEE-1394", "M1 analog", "M1 digital", nullptr, nullptr, nullptr,
};

// Interfaces whose low nibble counts lanes or channels; the analog ones
// (and HDMI, whose type already says how many links) have no count.
bool haschannels(int type)
{
    // The numbers are indices into `interfaces`: LVDS, RSDS, DVI-D, DVI-I digital, MDDI,
    // DisplayPort and M1 digital. A change to the order of that table must be followed here.
    return type == 1 || type == 2 || type == 3 || type == 5 || type == 8 || type == 9 || type == 12;
}

const char *const analoginterfaces[3] = {"15HD/VGA", "VESA NAVI-V (15HD)", "VESA NAVI-D"};

const char *const protections[4] = {
    QT_TRANSLATE_NOOP("edid", "none"), "HDCP", "DTCP", "DPCP",
};

const char *const orientations[4] = {
    QT_TRANSLATE_NOOP("edid", "Landscape"),
    QT_TRANSLATE_NOOP("edid", "Portrait"),
    QT_TRANSLATE_NOOP("edid", "Not Fixed"),
    QT_TRANSLATE_NOOP("edid", "undefined"),
};

const char *const rotations[4] = {
    QT_TRANSLATE_NOOP("edid", "none"),
    QT_TRANSLATE_NOOP("edid", "90 degrees clockwise"),
    QT_TRANSLATE_NOOP("edid", "90 degrees counterclockwise"),
    QT_TRANSLATE_NOOP("edid", "90 degrees in either direction"),
};

const char *const zeropixels[4] = {
    QT_TRANSLATE_NOOP("edid", "Upper Left"),
    QT_TRANSLATE_NOOP("edid", "Upper Right"),
    QT_TRANSLATE_NOOP("edid", "Lower Left"),
    QT_TRANSLATE_NOOP("edid", "Lower Right"),
};

// Three texts for a two-bit field: code 3 has no entry, so the lookup has to go through `pick`.
const char *const scandirections[3] = {
    QT_TRANSLATE_NOOP("edid", "not defined"),
    QT_TRANSLATE_NOOP("edid", "fast scan on the major (long) axis"),
    QT_TRANSLATE_NOOP("edid", "fast scan on the minor (short) axis"),
};

// Indexed by a whole byte, so the count given to `pick` must match the 13 entries here.
const char *const subpixels[13] = {
    QT_TRANSLATE_NOOP("edid", "not defined"),
    QT_TRANSLATE_NOOP("edid", "RGB vertical stripes"),
    QT_TRANSLATE_NOOP("edid", "RGB horizontal stripes"),
    QT_TRANSLATE_NOOP("edid", "vertical stripes in primary order"),
    QT_TRANSLATE_NOOP("edid", "horizontal stripes in primary order"),
    QT_TRANSLATE_NOOP("edid", "quad sub-pixels, red at top left"),
    QT_TRANSLATE_NOOP("edid", "quad sub-pixels, red at bottom left"),
    QT_TRANSLATE_NOOP("edid", "delta (triad) RGB sub-pixels"),
    QT_TRANSLATE_NOOP("edid", "mosaic"),
    QT_TRANSLATE_NOOP("edid", "quad sub-pixels, RGB + 1 additional colour"),
    QT_TRANSLATE_NOOP("edid", "five sub-pixels, RGB + 2 additional colours"),
    QT_TRANSLATE_NOOP("edid", "six sub-pixels, RGB + 3 additional colours"),
    QT_TRANSLATE_NOOP("edid", "PenTile matrix"),
};

const char *const ditherings[4] = {
    QT_TRANSLATE_NOOP("edid", "none"),
    QT_TRANSLATE_NOOP("edid", "spatial"),
    QT_TRANSLATE_NOOP("edid", "temporal"),
    QT_TRANSLATE_NOOP("edid", "spatial and temporal"),
};

const char *const conversions[4] = {
    QT_TRANSLATE_NOOP("edid", "none"),
    QT_TRANSLATE_NOOP("edid", "single buffering"),
    QT_TRANSLATE_NOOP("edid", "double buffering"),
    QT_TRANSLATE_NOOP("edid", "advanced frame rate conversion"),
};

// n / 100 with two decimals, exactly: "1.26", "0.07".
shorttext hundredths(int n)
{
    shorttext out;
    // The extra zero keeps a remainder below 10 at two digits: 107 gives 1, ".0" and 7, so "1.07".
    // `n` must not be negative, as the remainder would then carry a sign of its own.
    out.number(n / 100).text(n % 100 < 10 ? ".0" : ".").number(n % 100);
    return out;
}

// A 10-bit chromaticity coordinate n / 1024 with four decimals, cut rather
// than rounded as edid-decode prints it: 1 gives "0.0009", 508 "0.4960".
shorttext chromaticity(int n)
{
    // The integer division does the cutting: 508 * 10000 / 1024 is 4960.9 and becomes 4960. The
    // product stays far inside an int for any 10-bit value.
    const int tenthousandths = n * 10000 / 1024;
    char digits[5];
    // Filled from the last digit backwards so that leading zeros survive: 9 becomes "0009", where
    // a plain number would lose them.
    for (int i = 3, v = tenthousandths % 10000; i >= 0; --i, v /= 10)
        digits[i] = char('0' + v % 10);
    digits[4] = 0;
    shorttext out;
    out.number(tenthousandths / 10000).text(".").text(digits);
    return out;
}

} // namespace

void ctadecoder::displaydevice(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  VESA Display Device Data Block"));
    // `title` tests `text` by itself, and all that follows only formats lines, so that work is
    // skipped when no lines are wanted.
    if (!text)
        return;
    const int s = b.start;
    // Turns an offset within the block, as used in the block's table, into one within `raw`, which
    // is what the ranges of the lines refer to.
    const auto range = [s](int offset, int count) { return rangetext(s + offset, count); };
    // The index comes straight from the display's data; any value at or past `count` gives
    // "reserved" instead of a read beyond the table.
    const auto pick = [this](const char *const *texts, int count, int index) -> QString {
        return index < count ? word(texts[index]) : reserved();
    };

    if (b.has(s + 2)) {
        const int type = raw[s + 2] >> 4;
        const int low = raw[s + 2] & 0x0F;
        shorttext name;
        // The low nibble has two meanings: for type 0 it selects the analog connector, with 3 to
        // 15 reserved; for the types in `haschannels` it is the number of lanes or channels.
        if (type == 0)
            name.text("Analog (").text(low < 3 ? analoginterfaces[low] : "reserved").text(")");
        else
            name.text(interfaces[type] ? interfaces[type] : "reserved");
        line(QT_TRANSLATE_NOOP("edid", "   Interface Type\t%1\t%2"), name, range(2, 1));
        if (haschannels(type))
            line(QT_TRANSLATE_NOOP("edid", "   Lanes or Channels\t%1\t%2"), decimal(low), range(2, 1));
    }
    if (b.has(s + 3)) {
        shorttext version;
        version.number(raw[s + 3] >> 4).text(".").number(raw[s + 3] & 0x0F);
        line(QT_TRANSLATE_NOOP("edid", "   Interface Standard Version\t%1\t%2"), version, range(3, 1));
    }
    // The whole byte is the index, without a mask, so 4 to 255 all read as "reserved".
    if (b.has(s + 4))
        line(QT_TRANSLATE_NOOP("edid", "   Content Protection Support\t%1\t%2"), pick(protections, 4, raw[s + 4]),
             range(4, 1));
    // Byte 5 is shared: its upper six bits are the minimum clock, its lower two the top bits of
    // the 10-bit maximum. With bytes 0x66 and 0x2C the minimum is 25 MHz and the maximum 2 * 256 +
    // 44 = 556 MHz.
    if (b.has(s + 5))
        line(QT_TRANSLATE_NOOP("edid", "   Minimum Clock Frequency\t%1\t%2"), unitnumber(raw[s + 5] >> 2, " MHz"), range(5, 1));
    if (b.has(s + 6))
        line(QT_TRANSLATE_NOOP("edid", "   Maximum Clock Frequency\t%1\t%2"),
             unitnumber((raw[s + 5] & 0x03) << 8 | raw[s + 6], " MHz"), range(5, 2));
    // Width and height are 16-bit values with the low byte first: 0x80 0x07 is 1920. Testing byte
    // 10 makes the line appear only when both are complete.
    if (b.has(s + 10)) {
        shorttext format;
        format.number(raw[s + 7] | raw[s + 8] << 8).text(" x ").number(raw[s + 9] | raw[s + 10] << 8);
        line(QT_TRANSLATE_NOOP("edid", "   Device Native Pixel Format\t%1\t%2"), format, range(7, 4));
    }
    // The byte holds the hundredths above 1.00: 78 becomes 178 and prints "1.78". The range is
    // thus 1.00 to 3.55.
    if (b.has(s + 11))
        line(QT_TRANSLATE_NOOP("edid", "   Aspect Ratio\t%1\t%2"), hundredths(raw[s + 11] + 100), range(11, 1));
    // Four two-bit fields from the top down. The first three have full tables of four and need no
    // bounds check; only the scan direction does.
    if (b.has(s + 12)) {
        const unsigned char v = raw[s + 12];
        line(QT_TRANSLATE_NOOP("edid", "   Default Orientation\t%1\t%2"), word(orientations[v >> 6]), range(12, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Rotation Capability\t%1\t%2"), word(rotations[(v >> 4) & 3]), range(12, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Zero Pixel Location\t%1\t%2"), word(zeropixels[(v >> 2) & 3]), range(12, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Scan Direction\t%1\t%2"), pick(scandirections, 3, v & 3), range(12, 1));
    }
    if (b.has(s + 13))
        line(QT_TRANSLATE_NOOP("edid", "   Subpixel Information\t%1\t%2"), pick(subpixels, 13, raw[s + 13]), range(13, 1));
    // The pitch is stored in hundredths of a millimetre: 27 prints "0.27 mm", and 255 is the
    // largest at "2.55 mm".
    if (b.has(s + 14))
        line(QT_TRANSLATE_NOOP("edid", "   Horizontal Pixel Pitch\t%1\t%2"),
             shorttext(hundredths(raw[s + 14])).text(" mm"), range(14, 1));
    if (b.has(s + 15))
        line(QT_TRANSLATE_NOOP("edid", "   Vertical Pixel Pitch\t%1\t%2"), shorttext(hundredths(raw[s + 15])).text(" mm"),
             range(15, 1));
    if (b.has(s + 16)) {
        const unsigned char v = raw[s + 16];
        line(QT_TRANSLATE_NOOP("edid", "   Dithering\t%1\t%2"), word(ditherings[v >> 6]), range(16, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Direct Drive\t%1\t%2"), supported(v & 0x20), range(16, 1));
        // This flag is inverted against its neighbours: a set bit advises against overdrive.
        line(QT_TRANSLATE_NOOP("edid", "   Overdrive\t%1\t%2"),
             word(v & 0x10 ? QT_TRANSLATE_NOOP("edid", "not recommended") : QT_TRANSLATE_NOOP("edid", "recommended")),
             range(16, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Deinterlacing\t%1\t%2"), supported(v & 0x08), range(16, 1));
    }
    if (b.has(s + 17)) {
        const unsigned char v = raw[s + 17];
        line(QT_TRANSLATE_NOOP("edid", "   Audio Support\t%1\t%2"), supported(v & 0x80), range(17, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Separate Audio Inputs\t%1\t%2"), supported(v & 0x40), range(17, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Audio Input Override\t%1\t%2"), supported(v & 0x20), range(17, 1));
    }
    if (b.has(s + 18)) {
        // 2 ms steps; bit 7 set for a delay, clear for an advance; 0: not given.
        const unsigned char v = raw[s + 18];
        shorttext delay;
        // Only a byte of 0 counts as not given; 0x80 is a delay of 0 ms. 0x85 reads "10 ms" and
        // 0x05, an advance, "-10 ms".
        if (v == 0)
            delay.text(word(QT_TRANSLATE_NOOP("edid", "not indicated")));
        else
            delay.number(v & 0x80 ? 2 * (v & 0x7F) : -2 * (v & 0x7F)).text(" ms");
        line(QT_TRANSLATE_NOOP("edid", "   Audio Delay\t%1\t%2"), delay, range(18, 1));
    }
    if (b.has(s + 19)) {
        const unsigned char v = raw[s + 19];
        line(QT_TRANSLATE_NOOP("edid", "   Frame Rate Conversion\t%1\t%2"), word(conversions[v >> 6]), range(19, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Frame Rate Range\t%1\t%2"), shorttext().text("+/- ").number(v & 0x3F).text(" fps"),
             range(19, 1));
    }
    if (b.has(s + 20))
        line(QT_TRANSLATE_NOOP("edid", "   Nominal Frame Rate\t%1\t%2"), unitnumber(raw[s + 20], " fps"), range(20, 1));
    if (b.has(s + 21)) {
        // Both depths are stored less one, so the nibbles 0 to 15 mean 1 to 16 bits: 0x79 is 8
        // bits at the interface and 10 in the display.
        line(QT_TRANSLATE_NOOP("edid", "   Colour Bit Depth at the Interface\t%1\t%2"), decimal((raw[s + 21] >> 4) + 1),
             range(21, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Colour Bit Depth of the Display\t%1\t%2"), decimal((raw[s + 21] & 0x0F) + 1),
             range(21, 1));
    }
    if (b.has(s + 23)) {
        // Primaries 4 to 6: x and y in 10 bits, the high 8 in bytes 24-29, the
        // low 2 in the nibbles of bytes 22 (4, 5) and 23 (6).
        const int count = raw[s + 23] & 0x03;
        line(QT_TRANSLATE_NOOP("edid", "   Additional Primaries\t%1\t%2"), decimal(count), range(23, 1));
        // The test is on the y byte of each pair, so a primary whose second byte is cut off is
        // left out whole. The two-bit count keeps `i` at 2 or less, which the choice of nibble
        // below relies on.
        for (int i = 0; i < count && b.has(s + 25 + 2 * i); ++i) {
            const int nibble = i == 0 ? raw[s + 22] >> 4 : i == 1 ? raw[s + 22] & 0x0F : raw[s + 23] >> 4;
            shorttext xy;
            // The upper two bits of the nibble complete x, the lower two y. Bytes 160 and 80 with
            // nibble 1001 give 642 and 321, printed "0.6269, 0.3134".
            xy.text(chromaticity(raw[s + 24 + 2 * i] << 2 | nibble >> 2).view())
                .text(", ")
                .text(chromaticity(raw[s + 25 + 2 * i] << 2 | (nibble & 3)).view());
            line(QT_TRANSLATE_NOOP("edid", "    Primary %1\t%2\t%3"), decimal(4 + i), xy, range(24 + 2 * i, 2));
        }
    }
    if (b.has(s + 30)) {
        // Bit 7 chooses the direction of the transition and the other seven bits are the time, 0
        // to 127 ms.
        const unsigned char v = raw[s + 30];
        line(QT_TRANSLATE_NOOP("edid", "   Response Time\t%1\t%2"),
             shorttext()
                 .text(word(v & 0x80 ? QT_TRANSLATE_NOOP("edid", "white to black") : QT_TRANSLATE_NOOP("edid", "black to white")))
                 .text(" ")
                 .number(v & 0x7F)
                 .text(" ms"),
             range(30, 1));
    }
    // Offset 31 is the last byte a block can have, since L is a five-bit number. Each nibble is a
    // percentage from 0 to 15.
    if (b.has(s + 31)) {
        line(QT_TRANSLATE_NOOP("edid", "   Horizontal Overscan\t%1\t%2"), unitnumber(raw[s + 31] >> 4, " %"), range(31, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Vertical Overscan\t%1\t%2"), unitnumber(raw[s + 31] & 0x0F, " %"), range(31, 1));
    }
}
