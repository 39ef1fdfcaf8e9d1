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
    versiontext = QStringLiteral("%1.%2").arg(decimal(raw[versionbyte]).view(), decimal(raw[revisionbyte]).view());
    lines.append(tr(" Structure Version/Revision\t%1\t18,2").arg(versiontext));
}

void edid::decodevendor()
{
    lines.append(tr(" Vendor & Product Identification"));

    const int first = bitfield(manufacturerbytes, 1, 5);
    const int second = (bitfield(manufacturerbytes, 6, 2) << 3) | bitfield(manufacturerbytes + 1, 0, 3);
    const int third = bitfield(manufacturerbytes + 1, 3, 5);
    const QChar letters[3] = {lettertext(first), lettertext(second), lettertext(third)};
    manufacturer = QString(letters, 3);
    lines.append(tr("  Manufacturer Name\t%1\t8,2").arg(manufacturer));

    yearvalue = raw[yearbyte] + firstyear;

    if (libraryoption(raw, LUMBRA_OPTION_PRODUCTCODE, productcode))
        lines.append(tr("  Product Code\t%1").arg(productcode));
    if (libraryoption(raw, LUMBRA_OPTION_SERIALNUMBER, serialnumber))
        lines.append(tr("  Serial Number\t%1").arg(serialnumber));

    const int week = raw[weekbyte];
    const bool revision4 = raw[revisionbyte] >= 4;
    const decimal year(yearvalue);
    if (revision4 && week == modelyearweek) {
        lines.append(tr("  Model Year\t%1\t17,1").arg(year.view()));
        return;
    }
    const QString weektext = week >= 1 && week <= 53 ? QString::number(week) : tr("not specified");
    lines.append(tr("  Week of Manufacture\t%1\t16,1").arg(weektext));
    lines.append(tr("  Year of Manufacture\t%1\t17,1").arg(year.view()));
}
