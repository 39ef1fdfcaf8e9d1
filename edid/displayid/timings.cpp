/*
 * Reports the timings a DisplayID block lists, either as full 20-byte descriptors or as short
 * codes that refer to a standard's table. Both decoders walk the payload in steps of one entry
 * while the block still holds a whole one, numbering the entries from 1. The position where the
 * walk stops is also where the closing byte dump begins, so leftover bytes are neither lost nor
 * shown twice.
 */
#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

namespace {

constexpr int type1size = 20; // bytes of one Type I or Type VII descriptor

// Sixteen entries cover every value of the four-bit index, so the lookup needs no range check.
const char *const aspects[16] = {"1:1", "5:4", "4:3", "15:9", "16:9", "16:10", "64:27", "256:135", "undefined",
                                 "undefined", "undefined", "undefined", "undefined", "undefined", "undefined",
                                 "undefined"};
const char *const stereos[4] = {"no 3D stereo", "3D stereo", "3D stereo depends on user action", "reserved"};

// The HDMI VICs of the HDMI vendor-specific data block (1-4).
const char *hdmivic(int code)
{
    static const char *const formats[4] = {"3840x2160(p) 29.97/30Hz 16:9", "3840x2160(p) 25Hz 16:9",
                                           "3840x2160(p) 23.97/24Hz 16:9", "4096x2160(p) 23.97/24Hz 256:135"};
    // Codes count from 1 and the table from 0; code 0 and anything above 4 read as reserved.
    return code >= 1 && code <= 4 ? formats[code - 1] : "reserved";
}

} // namespace

void displayiddecoder::detailedtimings(const datablock &b, bool type7)
{
    title(type7 ? QT_TRANSLATE_NOOP("edid", "  Type VII Detailed Timings Data Block")
                : QT_TRANSLATE_NOOP("edid", "  Type I Detailed Timings Data Block"));
    int q = b.payload;
    for (int k = 1; b.holds(q, type1size); ++k, q += type1size) {
        // The clock counts 10 kHz (Type I) or 1 kHz (Type VII) steps above the first.
        const double khz = (type7 ? 1.0 : 10.0) * (1.0 + little24(q));
        const unsigned char options = raw[q + 3];
        // Each size is stored less one, so a stored 1919 means 1920 and no size can be zero. That
        // also keeps the divisor of the frame rate above zero.
        const int hactive = 1 + int(little16(q + 4));
        const int hblank = 1 + int(little16(q + 6));
        // Bit 15 of the front porch word is the sync polarity and is masked off here: 0x8057 gives
        // 0x57 = 87, so a porch of 88 pixels with positive sync.
        const int hfront = 1 + int(little16(q + 8) & 0x7FFF);
        const int hsync = 1 + int(little16(q + 10));
        const int vactive = 1 + int(little16(q + 12));
        const int vblank = 1 + int(little16(q + 14));
        const int vfront = 1 + int(little16(q + 16) & 0x7FFF);
        const int vsync = 1 + int(little16(q + 18));
        // For the rate below, 148500 kHz over 2200 x 1125 gives 60 Hz; an interlaced timing has
        // the quotient doubled. The product of the totals is taken as double because two totals of
        // up to 131072 would overflow an int.
        const bool interlaced = options & 0x10;
        // The frame rate of a progressive timing; an interlaced one counts fields.
        const double rate = khz * 1000.0 / (double(hactive + hblank) * (vactive + vblank)) * (interlaced ? 2.0 : 1.0);

        shorttext value;
        // The summary reads like "1920x1080i 60.000 Hz", with "preferred" added when bit 7 of the
        // options is set.
        value.number(hactive).text("x").number(vactive).text(interlaced ? "i " : " ");
        value.text(printfdecimals(rate, 3).view()).text(" Hz");
        if (options & 0x80)
            value.text(", ").text(word(QT_TRANSLATE_NOOP("edid", "preferred")));
        line(QT_TRANSLATE_NOOP("edid", "   Timing %1\t%2\t%3"), decimal(k), value, rangetext(q, type1size));
        line(QT_TRANSLATE_NOOP("edid", "    Pixel Clock\t%1 MHz\t%2"), printfdecimals(khz / 1000.0, 3), rangetext(q, 3));
        const shorttext optionrange = rangetext(q + 3, 1);
        line(QT_TRANSLATE_NOOP("edid", "    Aspect Ratio\t%1\t%2"), QLatin1StringView(aspects[options & 0x0F]), optionrange);
        line(QT_TRANSLATE_NOOP("edid", "    Scan Type\t%1\t%2"),
             word(interlaced ? QT_TRANSLATE_NOOP("edid", "Interlaced") : QT_TRANSLATE_NOOP("edid", "Non-Interlaced")),
             optionrange);
        line(QT_TRANSLATE_NOOP("edid", "    Stereo\t%1\t%2"), QLatin1StringView(stereos[(options >> 5) & 0x03]), optionrange);
        line(QT_TRANSLATE_NOOP("edid", "    Horizontal Active / Blank\t%1 / %2 Pixel\t%3"), decimal(hactive), decimal(hblank),
             rangetext(q + 4, 4));
        line(QT_TRANSLATE_NOOP("edid", "    Horizontal Front Porch / Sync Width\t%1 / %2 Pixel\t%3"), decimal(hfront),
             decimal(hsync), rangetext(q + 8, 4));
        // The polarity is bit 7 of the word's high byte, at q + 9, the bit left out of the front
        // porch above.
        line(QT_TRANSLATE_NOOP("edid", "    Horizontal Sync\t%1\t%2"),
             word(raw[q + 9] & 0x80 ? QT_TRANSLATE_NOOP("edid", "Positive") : QT_TRANSLATE_NOOP("edid", "Negative")),
             rangetext(q + 9, 1));
        line(QT_TRANSLATE_NOOP("edid", "    Vertical Active / Blank\t%1 / %2 Lines\t%3"), decimal(vactive), decimal(vblank),
             rangetext(q + 12, 4));
        line(QT_TRANSLATE_NOOP("edid", "    Vertical Front Porch / Sync Width\t%1 / %2 Lines\t%3"), decimal(vfront),
             decimal(vsync), rangetext(q + 16, 4));
        line(QT_TRANSLATE_NOOP("edid", "    Vertical Sync\t%1\t%2"),
             word(raw[q + 17] & 0x80 ? QT_TRANSLATE_NOOP("edid", "Positive") : QT_TRANSLATE_NOOP("edid", "Negative")),
             rangetext(q + 17, 1));
    }
    // A descriptor cut short by the block's length.
    bytes(q, b.end);
}

// The caller passes the code type and the code width; the block's tag decides nothing but the
// title.
void displayiddecoder::timingcodes(const datablock &b, int type, bool twobytes)
{
    // Type IV (1.x) and Type VIII (2.x): DMT IDs, CTA-861 VICs or HDMI VICs,
    // by bits 7-6 of the revision byte; Type VIII may use two-byte codes.
    if (b.tag == 0x06)
        title(QT_TRANSLATE_NOOP("edid", "  Type IV DMT Timings Data Block"));
    else
        title(QT_TRANSLATE_NOOP("edid", "  Type VIII Enumerated Timing Codes Data Block"));
    static const char *const kinds[4] = {"DMT", "CTA-861 VIC", "HDMI VIC", "reserved"};
    // The mask keeps the index within the four kinds, and the switch below uses the same mask, so
    // heading and entries agree.
    line(QT_TRANSLATE_NOOP("edid", "   Code Type\t%1\t%2"), QLatin1StringView(kinds[type & 0x03]), rangetext(b.start + 1, 1));
    const int size = twobytes ? 2 : 1;
    int q = b.payload;
    for (int k = 1; b.holds(q, size); ++k, q += size) {
        const int code = twobytes ? int(little16(q)) : raw[q];
        shorttext value;
        switch (type & 0x03) {
        case 0:
            // The low byte is stored first, so the hex texts are joined in reverse: bytes 23 01
            // read "DMT 0x0123". The temporary shorttext lives until the end of the statement,
            // which keeps its view valid for the outer call.
            value.text(QLatin1StringView("DMT 0x")).text(twobytes ? shorttext().text(d.hexlist[q + 1]).text(d.hexlist[q]).view()
                                               : QStringView(d.hexlist[q]));
            break;
        case 1:
            value.text(QLatin1StringView("VIC ")).number(code).text(QLatin1StringView(": ")).text(ctadecoder::videoformat(code));
            break;
        case 2:
            value.text(QLatin1StringView("HDMI VIC ")).number(code).text(QLatin1StringView(": ")).text(QLatin1StringView(hdmivic(code)));
            break;
        default:
            // An unknown code type still shows its number, in decimal.
            value.text(QLatin1StringView("reserved ")).number(code);
            break;
        }
        line(QT_TRANSLATE_NOOP("edid", "   Timing %1\t%2\t%3"), decimal(k), value, rangetext(q, size));
    }
    // With two-byte codes an odd last byte ends up here: five bytes give two timings and one byte
    // shown raw.
    bytes(q, b.end);
}
