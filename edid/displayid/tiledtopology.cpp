/*
 * Reports where one panel sits in a wall of tiles, how it behaves when tiles are missing, its
 * size, bezels and identity. The fields lie at fixed offsets from the payload start, so a single
 * length check at the top covers every read, and a payload that fails it is shown as bytes.
 */
#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

namespace {

constexpr int payloadsize = 22;

const char *const alone[8] = {"undefined", "Image is displayed at the Tile Location",
                              "Image is scaled to fit the entire tiled display", "Image is cloned to all other tiles",
                              "reserved", "reserved", "reserved", "reserved"};
const char *const fewer[4] = {"undefined", "Image is displayed at the Tile Location", "reserved", "reserved"};

} // namespace

void displayiddecoder::tiledtopology(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Tiled Display Topology Data Block"));
    const int p = b.payload;
    // The last fixed read is the serial number's top byte at p + 21, so a field added behind it
    // needs a larger payloadsize.
    if (!b.holds(p, payloadsize)) {
        bytes(p, b.end);
        return;
    }
    const unsigned char caps = raw[p];
    const shorttext capsrange = rangetext(p, 1);
    line(QT_TRANSLATE_NOOP("edid", "   Physical Enclosures\t%1\t%2"),
         word(caps & 0x80 ? QT_TRANSLATE_NOOP("edid", "single") : QT_TRANSLATE_NOOP("edid", "multiple")), capsrange);
    line(QT_TRANSLATE_NOOP("edid", "   Behavior as the Only Tile\t%1\t%2"), QLatin1StringView(alone[caps & 0x07]), capsrange);
    line(QT_TRANSLATE_NOOP("edid", "   Behavior with Fewer Tiles\t%1\t%2"), QLatin1StringView(fewer[(caps >> 3) & 0x03]),
         capsrange);
    // Six bits per number: four in bytes 1 and 2, the top two gathered in byte 3.
    const unsigned char high = raw[p + 3];
    // Tile counts are stored less one. With byte 1 = 0x31 and byte 3 = 0x40 the low part is 3 and
    // the high part 1 << 4 = 16, so 19 is stored and 20 tiles are shown.
    const int htiles = (raw[p + 1] >> 4 | (high >> 6) << 4) + 1;
    const int vtiles = ((raw[p + 1] & 0x0F) | ((high >> 4) & 0x03) << 4) + 1;
    // Locations count from zero and get no added one, unlike the tile counts.
    const int hlocation = raw[p + 2] >> 4 | ((high >> 2) & 0x03) << 4;
    const int vlocation = (raw[p + 2] & 0x0F) | (high & 0x03) << 4;
    line(QT_TRANSLATE_NOOP("edid", "   Tiles (H x V)\t%1 x %2\t%3"), decimal(htiles), decimal(vtiles), rangetext(p + 1, 3));
    line(QT_TRANSLATE_NOOP("edid", "   Tile Location (H, V)\t%1, %2\t%3"), decimal(hlocation), decimal(vlocation),
         rangetext(p + 2, 2));
    // Sizes are stored less one; the conversion to int comes before the addition, so 0xFFFF gives
    // 65536.
    line(QT_TRANSLATE_NOOP("edid", "   Tile Size\t%1 x %2\t%3"), decimal(int(little16(p + 4)) + 1),
         decimal(int(little16(p + 6)) + 1), rangetext(p + 4, 4));
    if (caps & 0x40) {
        // Bezel sizes in tenths of the pixel multiplier.
        const int multiplier = raw[p + 8];
        line(QT_TRANSLATE_NOOP("edid", "   Pixel Multiplier\t%1\t%2"), decimal(multiplier), rangetext(p + 8, 1));
        static const char *const bezels[4] = {QT_TRANSLATE_NOOP("edid", "   Top Bezel\t%1 Pixel\t%2"),
                                              QT_TRANSLATE_NOOP("edid", "   Bottom Bezel\t%1 Pixel\t%2"),
                                              QT_TRANSLATE_NOOP("edid", "   Right Bezel\t%1 Pixel\t%2"),
                                              QT_TRANSLATE_NOOP("edid", "   Left Bezel\t%1 Pixel\t%2")};
        // The four bezel bytes follow the multiplier in the order of the table. Dividing by 10.0
        // keeps the tenths: multiplier 3 and byte 15 give 45 / 10.0 = 4.5 pixels.
        for (int i = 0; i < 4; ++i)
            line(bezels[i], printfdecimals(multiplier * raw[p + 9 + i] / 10.0, 1), rangetext(p + 9 + i, 1));
    } else {
        // The five bytes keep their place in the report, though their values are not interpreted.
        line(QT_TRANSLATE_NOOP("edid", "   Bezel Information\t%1\t%2"), word(QT_TRANSLATE_NOOP("edid", "not given")),
             rangetext(p + 8, 5));
    }
    const QStringList &hex = d.hexlist;
    // The same three bytes are either an OUI, shown as hex in stored order, or manufacturer
    // characters.
    if (second()) {
        line(QT_TRANSLATE_NOOP("edid", "   IEEE OUI\t%1\t%2"),
             shorttext().text(hex[p + 13]).text("-").text(hex[p + 14]).text("-").text(hex[p + 15]), rangetext(p + 13, 3));
    } else {
        char letters[3];
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            // Control characters are dropped, so n ends between 0 and 3; letters has no
            // terminating zero, which is why its length is passed along.
            if (raw[p + 13 + i] >= 0x20)
                letters[n++] = char(raw[p + 13 + i]);
        }
        line(QT_TRANSLATE_NOOP("edid", "   Manufacturer ID\t%1\t%2"), QLatin1StringView(letters, n), rangetext(p + 13, 3));
    }
    line(QT_TRANSLATE_NOOP("edid", "   Product Code\t%1\t%2"), decimal(int(little16(p + 16))), rangetext(p + 16, 2));
    // The fourth byte is made unsigned before the shift, since 0x80 or more would otherwise reach
    // the sign bit of an int.
    line(QT_TRANSLATE_NOOP("edid", "   Serial Number\t%1\t%2"), QString::number(little24(p + 18) | unsigned(raw[p + 21]) << 24),
         rangetext(p + 18, 4));
    bytes(p + payloadsize, b.end);
}
