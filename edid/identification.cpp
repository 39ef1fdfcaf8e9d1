/*
 * Turns the version and identification bytes of an EDID into report lines and keeps the decoded
 * values in members. The manufacturer and dates come straight from the raw bytes, while product
 * code and serial number are asked of the display-access library and get a line only when it
 * answers.
 */
#include "edid.h"
#include "numbertext.h"
#include "libraryoption.h"

#include "lumbra.h"

namespace {
constexpr int manufacturerbytes = 8; // bytes 8-9: three 5-bit letter codes, byte 8 bit 7 unused
constexpr int weekbyte = 16;
constexpr int yearbyte = 17;
constexpr int versionbyte = 18;
constexpr int revisionbyte = 19;
constexpr int firstyear = 1990;
constexpr int modelyearweek = 255; // EDID 1.4: byte 17 is the model year

// Letter codes 1-26 are "A" to "Z"; every other code reads as a blank.
QChar lettertext(int code)
{
    return code >= 1 && code <= 26 ? QChar(u'A' + code - 1) : QChar(u' ');
}
}

void edid::decodeversion()
{
    versiontext = kept(shorttext().number(raw[versionbyte]).text(".").number(raw[revisionbyte]));
    line(QT_TR_NOOP(" Structure Version/Revision\t%1\t18,2"), versiontext);
}

void edid::decodevendor()
{
    line(QT_TR_NOOP(" Vendor & Product Identification"));

    // The second letter straddles the bytes: two bits from byte 8 above three from byte 9. 0x04
    // 0x43 gives the codes 1, 2 and 3, "ABC".
    const int first = bitfield(manufacturerbytes, 1, 5);
    const int second = (bitfield(manufacturerbytes, 6, 2) << 3) | bitfield(manufacturerbytes + 1, 0, 3);
    const int third = bitfield(manufacturerbytes + 1, 3, 5);
    const QChar letters[3] = {lettertext(first), lettertext(second), lettertext(third)};
    manufacturer = store->copy(QStringView(letters, 3));
    line(QT_TR_NOOP("  Manufacturer Name\t%1\t8,2"), manufacturer);

    yearvalue = raw[yearbyte] + firstyear;

    char text[libraryoptionsize];
    // Cleared first, so a failed query leaves it empty. The text goes to `store` before the serial
    // number query overwrites the shared buffer.
    productcode.clear();
    if (libraryoption(raw, LUMBRA_OPTION_PRODUCTCODE, text)) {
        productcode = store->copy(QLatin1StringView(text));
        line(QT_TR_NOOP("  Product Code\t%1"), productcode);
    }
    serialnumber.clear();
    if (libraryoption(raw, LUMBRA_OPTION_SERIALNUMBER, text)) {
        serialnumber = store->copy(QLatin1StringView(text));
        line(QT_TR_NOOP("  Serial Number\t%1"), serialnumber);
    }

    const int week = raw[weekbyte];
    const bool revision4 = raw[revisionbyte] >= 4;
    const decimal year(yearvalue);
    // Before revision 4, week 255 has no special meaning and ends up as "not specified" below, as
    // do 0 and 54 to 254.
    if (revision4 && week == modelyearweek) {
        line(QT_TR_NOOP("  Model Year\t%1\t17,1"), year);
        return;
    }
    if (week >= 1 && week <= 53)
        line(QT_TR_NOOP("  Week of Manufacture\t%1\t16,1"), decimal(week));
    else
        line(QT_TR_NOOP("  Week of Manufacture\t%1\t16,1"), word(QT_TR_NOOP("not specified")));
    line(QT_TR_NOOP("  Year of Manufacture\t%1\t17,1"), year);
}
