// The rows of the display descriptors of the base block: texts, range
// limits (with the secondary GTF and CVT parts), additional standard
// timings and additional white points.
#include "fieldrows.h"
#include "fieldsections.h"

using namespace fields;
using namespace fields::rows;

namespace fields {
// The two numbers place the row's span relative to its base. The list must outlive the call, since
// descriptor stores pointers to its rows.
const QList<fielddef> &standardtiming(int linestart, int linelength); // basefields.cpp
}

namespace {

// Compared with byte 3 of a descriptor, which decides how its remaining bytes are read.
enum tag { serialtag = 0xFF, texttag = 0xFE, rangetag = 0xFD, nametag = 0xFC, pointtag = 0xFB, standardtag = 0xFA };
// The values of byte 10 that bring rows of their own; the other support codes add nothing after
// the support row.
enum code { secondarygtf = 2, cvt = 4 };
// Counted from the start of the EDID, unlike the row offsets here, which count from the
// descriptor.
constexpr int featurebyte = 24;

// The codes are not consecutive. A stored 3 is still read as the number 3, but the codec refuses
// to write it because it is not listed.
const choice timingsupport[] = {
    {0, "Default GTF"}, {1, "Range Limits Only"}, {2, "Secondary GTF"}, {4, "Coordinated Video Timing (CVT)"}};
// Serves twice: as the choices of the preferred aspect, and by position as the texts of the five
// aspect flags. Its order must therefore follow the flag rows in cvtsupport.
const choice cvtaspects[] = {{0, "4:3"}, {1, "16:9"}, {2, "16:10"}, {3, "5:4"}, {4, "15:9"}};

// Returns the row for one of the three text tags; a kind other than name or serial number gets the
// free text row. The row gives only the first byte, 5, and the codec takes 13 bytes from there, up
// to the descriptor's last byte, 17.
const fielddef &text(int kind)
{
    static const fielddef rows[3] = {
        row("descriptor.name", {"Display Product Name", -1, 0, 18}, encoding::text, {b(5, 0xFF)},
            QT_TRANSLATE_NOOP("fieldhelp", "Name des Bildschirms, wie ihn das System anzeigt.")),
        row("descriptor.serial", {"Display Product Serial Number", -1, 0, 18}, encoding::text, {b(5, 0xFF)},
            QT_TRANSLATE_NOOP("fieldhelp", "Seriennummer des Bildschirms als Text.")),
        row("descriptor.text", {"Alphanumeric Data String (ASCII)", -1, 0, 18}, encoding::text, {b(5, 0xFF)},
            QT_TRANSLATE_NOOP("fieldhelp", "Freier Text des Herstellers.")),
    };
    return rows[kind == nametag ? 0 : kind == serialtag ? 1 : 2];
}

// Rows for bytes 4 to 9, needed whatever formula byte 10 names.
const QList<fielddef> &rangelimits()
{
    // Built in a lambda so that the list can be adjusted before it becomes const. After that it
    // stays unchanged, and pointers to its rows stay valid.
    static const QList<fielddef> rows = [] {
        // A rate has two parts with different roles: first the value byte, then its flag bit in
        // byte 4, which adds 255 to the value. The codec relies on this order. The four flags
        // share byte 4, one bit for each limit.
        QList<fielddef> list = {
            row("range.vmin", {"Vertical Rate", 0, 0, 7}, encoding::rate, {b(5, 0xFF), b(4, 0x01)},
                QT_TRANSLATE_NOOP("fieldhelp", "Kleinste vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.")),
            row("range.vmax", {"Vertical Rate", 1, 0, 7}, encoding::rate, {b(6, 0xFF), b(4, 0x02)},
                QT_TRANSLATE_NOOP("fieldhelp", "Größte vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.")),
            row("range.hmin", {"Horizontal Rate", 0, 7, 2}, encoding::rate, {b(7, 0xFF), b(4, 0x04)},
                QT_TRANSLATE_NOOP("fieldhelp", "Kleinste horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.")),
            row("range.hmax", {"Horizontal Rate", 1, 7, 2}, encoding::rate, {b(8, 0xFF), b(4, 0x08)},
                QT_TRANSLATE_NOOP("fieldhelp", "Größte horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.")),
        };
        for (int i = 0; i < 4; ++i) {
            // The range of the value byte alone. From EDID 1.4 on the codec accepts up to 510 by
            // using the flag; 0 is refused in both cases.
            list[i].rawmin = 1;
            list[i].rawmax = 255;
            // The first two rows are the vertical limits in Hz and the last two the horizontal
            // ones in kHz, so the order of the list matters.
            list[i].unit = i < 2 ? hz : khz;
        }
        // Raw 1 to 255 at 10 MHz a step: 10 to 2550 MHz, with 17 meaning 170 MHz.
        list.append(number("range.clock", {"Maximal Pixel Clock", 0, 9, 1}, {b(9, 0xFF)}, 1, 255, mhz,
                           QT_TRANSLATE_NOOP("fieldhelp", "Größter Pixeltakt, den der Bildschirm annimmt, in Schritten von 10 MHz."),
                           10.0));
        return list;
    }();
    return rows;
}

// Kept apart from rangelimits because descriptor shows it between the limits and the optional
// formula rows.
const fielddef &support()
{
    static const fielddef row = pick("range.support", {"Video Timing Support", -1, 10, 8}, {b(10, 0xFF)}, timingsupport,
                                     QT_TRANSLATE_NOOP("fieldhelp", "Nach welcher Formel der Bildschirm Timings innerhalb der Grenzen annimmt."));
    return row;
}

// Reads bytes 12 to 17 as the secondary curve. cvtsupport reads the same bytes differently, so
// only one of the two lists may be added for a descriptor.
const QList<fielddef> &gtf()
{
    // M is stored low byte first: 58 02 gives 0x0258 = 600. C and J are kept doubled, so a raw 80
    // reads as 40.0, and their one decimal is enough for steps of 0.5.
    static const QList<fielddef> rows = {
        number("gtf.start", {"Start Break Frequency", 0, 12, 1}, {b(12, 0xFF)}, 0, 255, khz,
               QT_TRANSLATE_NOOP("fieldhelp", "Horizontale Frequenz, ab der die zweite GTF-Kurve gilt, in Schritten von 2 kHz."),
               2.0),
        number("gtf.c", {"C-Value", 0, 13, 1}, {b(13, 0xFF)}, 0, 255, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "GTF-Parameter C der zweiten Kurve, in Schritten von 0.5."), 0.5, 0.0, 1),
        number("gtf.m", {"M-Value", 0, 14, 2}, {b(14, 0xFF), b(15, 0xFF, 8)}, 0, 65535, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "GTF-Parameter M der zweiten Kurve.")),
        number("gtf.k", {"K-Value", 0, 16, 1}, {b(16, 0xFF)}, 0, 255, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "GTF-Parameter K der zweiten Kurve.")),
        number("gtf.j", {"J-Value", 0, 17, 1}, {b(17, 0xFF)}, 0, 255, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "GTF-Parameter J der zweiten Kurve, in Schritten von 0.5."), 0.5, 0.0, 1),
    };
    return rows;
}

const QList<fielddef> &cvtsupport()
{
    // The loop at the end addresses the aspect flags by position: rows 3 to 7, after version,
    // precision and width. A row added or removed before them requires a new start index there, or
    // the texts land on the wrong rows.
    static const QList<fielddef> rows = [] {
        // Byte 12 is shared: its upper six bits are the precision, 0 to 15.75 MHz, and its lower
        // two bits are the top of the width. A width of 2560 is raw 320 = 0x140, so byte 13 holds
        // 0x40 and the low bits of byte 12 hold 1.
        QList<fielddef> list = {
        row("cvt.version", {"CVT Standard Version Number", -1, 11, 1}, encoding::nibbles, {b(11, 0xFF)},
            QT_TRANSLATE_NOOP("fieldhelp", "Version des CVT-Standards, nach dem der Bildschirm rechnet.")),
        number("cvt.precision", {"Additional Pixel Clock Precision", -2, 12, 1}, {b(12, 0xFC)}, 0, 63, mhz,
               QT_TRANSLATE_NOOP("fieldhelp", "Abzug vom größten Pixeltakt in Schritten von 0.25 MHz."), 0.25, 0.0, 2),
        number("cvt.maxwidth", {"Maximum Active Pixels per Line", 0, 12, 2}, {b(13, 0xFF), b(12, 0x03, 8)}, 0, 1023, pixel,
               QT_TRANSLATE_NOOP("fieldhelp", "Größte Zahl sichtbarer Pixel je Zeile in Schritten von 8; 0 heißt ohne Grenze."),
               8.0),
        flag("cvt.aspect1", {"Aspect Ratio 1", -1, 14, 1}, b(14, 0x80),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 4:3 an.")),
        flag("cvt.aspect2", {"Aspect Ratio 2", -1, 14, 1}, b(14, 0x40),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:9 an.")),
        flag("cvt.aspect3", {"Aspect Ratio 3", -1, 14, 1}, b(14, 0x20),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:10 an.")),
        flag("cvt.aspect4", {"Aspect Ratio 4", -1, 14, 1}, b(14, 0x10),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 5:4 an.")),
        flag("cvt.aspect5", {"Aspect Ratio 5", -1, 14, 1}, b(14, 0x08),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 15:9 an.")),
        pick("cvt.preferredaspect", {"Preferred Aspect Ratio", -1, 15, 1}, {b(15, 0xE0)}, cvtaspects,
             QT_TRANSLATE_NOOP("fieldhelp", "Bevorzugtes Seitenverhältnis für CVT-Timings.")),
        flag("cvt.standardblanking", {"Standard CVT Blanking", -1, 15, 1}, b(15, 0x08),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt CVT-Timings mit normaler Austastung an.")),
        flag("cvt.reducedblanking", {"Reduced CVT Blanking", -1, 15, 1}, b(15, 0x10),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt CVT-Timings mit verkürzter Austastung an.")),
        flag("cvt.hshrink", {"Horizontal Shrink", -1, 16, 1}, b(16, 0x80),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kann das Bild horizontal verkleinern.")),
        flag("cvt.hstretch", {"Horizontal Stretch", -1, 16, 1}, b(16, 0x40),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kann das Bild horizontal vergrößern.")),
        flag("cvt.vshrink", {"Vertical Shrink", -1, 16, 1}, b(16, 0x20),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kann das Bild vertikal verkleinern.")),
        flag("cvt.vstretch", {"Vertical Stretch", -1, 16, 1}, b(16, 0x10),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kann das Bild vertikal vergrößern.")),
        number("cvt.refresh", {"Preferred Vertical Refresh Rate", 0, 17, 1}, {b(17, 0xFF)}, 1, 255, hz,
               QT_TRANSLATE_NOOP("fieldhelp", "Bevorzugte Bildwiederholrate für CVT-Timings.")),
        };
        // Only the set aspect ratios have a line, which names them.
        for (int k = 0; k < 5; ++k)
            list[3 + k].shows = cvtaspects[k].text;
        return list;
    }();
    return rows;
}

// Rows for one five-byte white point, relative to its first byte. descriptor calls for them up to
// twice, with a different base each time.
const QList<fielddef> &whitepoint()
{
    // Each coordinate has ten bits: eight in its own byte, shifted up by 2, and the lowest two in
    // byte 1. Bytes 0x50 and 0x0C give x = 320 + 3 = 323, or about 0.315. Gamma is raw / 100 + 1,
    // so 120 reads as 2.20; the final 255 is a special raw value that may be written although the
    // range ends at 254.
    static const QList<fielddef> rows = {
        row("point.x", {"Color Point ", 0, 1, 3}, encoding::chromaticity, {b(2, 0xFF, 2), b(1, 0x0C)},
            QT_TRANSLATE_NOOP("fieldhelp", "x-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).")),
        row("point.y", {"Color Point ", 1, 1, 3}, encoding::chromaticity, {b(3, 0xFF, 2), b(1, 0x03)},
            QT_TRANSLATE_NOOP("fieldhelp", "y-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).")),
        number("point.gamma", {"Gamma", 0, 4, 1}, {b(4, 0xFF)}, 0, 254, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Gamma zu diesem Weißpunkt."), 0.01, 1.0, 2, 255),
    };
    return rows;
}

} // namespace

// Appends the rows of the 18-byte descriptor at o, chosen by its tag in byte 3. Other tags add
// nothing.
void fields::sections::descriptor(QByteArrayView bytes, int o, QList<field> &out)
{
    // Stores the address of each row, so it may only be given lists that live on after the call.
    const auto add = [&out](const QList<fielddef> &rows, int base) {
        for (const fielddef &def : rows)
            out.append(field{&def, base});
    };
    switch (at(bytes, o + 3)) {
    case serialtag:
    case texttag:
    case nametag:
        out.append(field{&text(at(bytes, o + 3)), o});
        break;
    case rangetag: {
        add(rangelimits(), o);
        out.append(field{&support(), o});
        // As the decoder shows them: a formula only with byte 24 bit 0 set.
        const int code = at(bytes, o + 10);
        // The formula rows need both this bit and a matching code. Without the bit the support row
        // still shows the code, but bytes 11 to 17 get no rows.
        if (at(bytes, featurebyte) & 0x01) {
            if (code == secondarygtf)
                add(gtf(), o);
            else if (code == cvt)
                add(cvtsupport(), o);
        }
        break;
    }
    case standardtag:
        for (int k = 0; k < 6; ++k) {
            // Six two-byte entries, at o + 5 to o + 15.
            const int pair = o + 5 + 2 * k;
            // Both bytes must be 01 for the entry to count as empty; a single 01 is ordinary data.
            if (at(bytes, pair) == 0x01 && at(bytes, pair + 1) == 0x01)
                continue; // an empty entry
            // The base is the pair itself. For the first entry the span begins five bytes earlier,
            // at o, and covers the descriptor's header and the pair, 7 bytes; the later ones cover
            // just their own two.
            add(k == 0 ? standardtiming(-5, 7) : standardtiming(0, 2), pair);
        }
        break;
    case pointtag:
        for (int j = 0; j < 2; ++j) {
            // The two points follow each other directly, at o + 5 and o + 10.
            const int point = o + 5 + 5 * j;
            // A point whose first byte is 0 is unused and gets no rows. The second is tested on
            // its own, so it can appear without the first.
            if (at(bytes, point) != 0)
                add(whitepoint(), point);
        }
        break;
    default:
        break;
    }
}
