#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

namespace {

// Printable Latin-1 characters of `count` bytes; control characters are dropped.
QString printable(const unsigned char *bytes, int count)
{
    char text[256];
    int n = 0;
    for (int i = 0; i < count && n < int(sizeof text); ++i) {
        if (bytes[i] >= 0x20)
            text[n++] = char(bytes[i]);
    }
    return QLatin1StringView(text, n).toString();
}

} // namespace

void displayiddecoder::productid(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Product Identification Data Block"));
    const int p = b.payload;
    if (!b.holds(p, 12)) {
        bytes(p, b.end);
        return;
    }
    // 1.x names the maker by three letters, 2.x by its OUI (first byte first).
    if (second())
        line(QT_TRANSLATE_NOOP("edid", "   IEEE OUI\t%1\t%2"),
             shorttext().text(d.hexlist[p]).text("-").text(d.hexlist[p + 1]).text("-").text(d.hexlist[p + 2]),
             rangetext(p, 3));
    else
        line(QT_TRANSLATE_NOOP("edid", "   Manufacturer ID\t%1\t%2"), printable(raw + p, 3), rangetext(p, 3));
    line(QT_TRANSLATE_NOOP("edid", "   Product Code\t%1\t%2"), decimal(int(little16(p + 3))), rangetext(p + 3, 2));
    const unsigned serial = little24(p + 5) | unsigned(raw[p + 8]) << 24;
    line(QT_TRANSLATE_NOOP("edid", "   Serial Number\t%1\t%2"), QString::number(serial), rangetext(p + 5, 4));
    const int week = raw[p + 9];
    const int year = 2000 + raw[p + 10];
    if (week == 0xFF) {
        line(QT_TRANSLATE_NOOP("edid", "   Model Year\t%1\t%2"), decimal(year), rangetext(p + 9, 2));
    } else {
        line(QT_TRANSLATE_NOOP("edid", "   Week of Manufacture\t%1\t%2"), decimal(week), rangetext(p + 9, 1));
        line(QT_TRANSLATE_NOOP("edid", "   Year of Manufacture\t%1\t%2"), decimal(year), rangetext(p + 10, 1));
    }
    // The product name: its length, then that many characters (as many as the block holds).
    const int count = qMin(int(raw[p + 11]), b.end - (p + 12));
    line(QT_TRANSLATE_NOOP("edid", "   Product ID String\t%1\t%2"), printable(raw + p + 12, count), rangetext(p + 11, 1 + count));
    bytes(p + 12 + count, b.end);
}
