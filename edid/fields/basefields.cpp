// The rows of the base block before its descriptors: identification, basic
// display parameters, chromaticity, established and standard timings.
#include "fieldrows.h"
#include "fieldsections.h"

using namespace fields;
using namespace fields::rows;

namespace {

// The first three are offsets from the start of the base block. base() reads these bytes itself,
// because their values decide which rows the block gets.
constexpr int revisionbyte = 19;
constexpr int videoinputbyte = 20;
constexpr int weekbyte = 16;
// A value of the week byte that is no week: from revision 4 on it turns byte 17 into a model year.
// The week row accepts it in addition to its range 0 to 54.
constexpr int modelyearweek = 255;

// In this and the following tables the number is the value of the masked bits moved down to bit 0.
// With the mask 0x60 of the signal level, for example, a byte of 0x40 means choice 2.
const choice inputkinds[] = {{0, "Analog"}, {1, "Digital"}};
const choice signallevels[] = {
    {0, "Video : 0.700V, Sync : 0.300V, Total : 1.000V"},
    {1, "Video : 0.714V, Sync : 0.286V, Total : 1.000V"},
    {2, "Video : 1.000V, Sync : 0.400V, Total : 1.400V"},
    {3, "Video : 0.700V, Sync : 0.000V, Total : 0.700V"},
};
const choice setups[] = {{0, "Blank Level = Black Level"}, {1, "Blank-to-Black setup or pedestal"}};
const choice bitdepths[] = {
    {0, "undefined"},
    {1, "6 Bits per primary color"},
    {2, "8 Bits per primary color"},
    {3, "10 Bits per primary color"},
    {4, "12 Bits per primary color"},
    {5, "14 Bits per primary color"},
    {6, "16 Bits per primary color"},
};
const choice interfaces[] = {
    {0, "undefined"}, {1, "DVI Support"}, {2, "HDMI-a Support"}, {3, "HDMI-b Support"}, {4, "MDDI Support"},
    {5, "DisplayPort Support"},
};
const choice colourtypes[] = {
    {0, "Monochrome/Grayscale Display"},
    {1, "RGB Color Display"},
    {2, "Non-RGB Color Display"},
    {3, "Display Color Type is undefined"},
};
// The same two bits as `colourtypes`, bits 4-3 of byte 24, in their other meaning. Value 1 is a
// plain RGB display there, but YCbCr 4:4:4 beside RGB here, so features() must pick the table that
// fits the input and revision.
const choice colourencodings[] = {
    {0, "RGB 4:4:4"},
    {1, "RGB 4:4:4 & YCbCr 4:4:4"},
    {2, "RGB 4:4:4 & YCbCr 4:2:2"},
    {3, "RGB 4:4:4 & YCbCr 4:4:4 & YCbCr 4:2:2"},
};
const choice aspects[] = {{0, "16:10"}, {1, "4:3"}, {2, "5:4"}, {3, "16:9"}};

// The byte order differs between the rows. The manufacturer has its high part first: bytes 04 43
// give 0x0443, three groups of five bits with the values 1, 2 and 3, so "ABC"; the mask 0x7F
// leaves out bit 7, which belongs to no letter. Product code and serial number have the low byte
// first: 34 12 is the product code 0x1234.
const QList<fielddef> &identification()
{
    static const QList<fielddef> rows = {
        row("id.manufacturer", {"Manufacturer Name", -1, 8, 2}, encoding::letters, {b(8, 0x7F, 8), b(9, 0xFF)},
            QT_TRANSLATE_NOOP("fieldhelp", "Herstellerkennung: drei Buchstaben, die die Hersteller bei der UEFI anmelden.")),
        number("id.productcode", {"Product Code", -2, 0, 0}, {b(10, 0xFF), b(11, 0xFF, 8)}, 0, 65535, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Produktnummer, die der Hersteller dem Modell gibt.")),
        number("id.serial", {"Serial Number", -2, 0, 0}, {b(12, 0xFF), b(13, 0xFF, 8), b(14, 0xFF, 16), b(15, 0xFF, 24)},
               0, 0xFFFFFFFFLL, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Seriennummer des Geräts als Zahl; 0, wenn keine angegeben ist.")),
        number("id.week", {"Week of Manufacture", 0, 16, 1}, {b(16, 0xFF)}, 0, 54, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Herstellungswoche; 0 heißt nicht angegeben, 255 macht das Jahr zum Modelljahr."),
               1.0, 0.0, 0, modelyearweek),
    };
    return rows;
}

// Both rows describe byte 17 and differ in id, label and help only. The year is the stored value
// plus 1990, so 30 means 2020 and the largest value, 255, means 2245. base() decides which one
// applies.
const fielddef &year(bool modelyear)
{
    static const fielddef rows[2] = {
        number("id.year", {"Year of Manufacture", 0, 17, 1}, {b(17, 0xFF)}, 0, 255, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Herstellungsjahr des Geräts."), 1.0, 1990.0),
        number("id.modelyear", {"Model Year", 0, 17, 1}, {b(17, 0xFF)}, 0, 255, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Modelljahr des Geräts."), 1.0, 1990.0),
    };
    return rows[modelyear ? 1 : 0];
}

// The version can only be 1. The revision is more than a number to show: base() chooses the rows
// for bytes 17, 20 and 24 by it, so after a change of byte 19 the list of rows has to be built
// anew.
const QList<fielddef> &version()
{
    static const QList<fielddef> rows = {
        number("id.version", {"Structure Version/Revision", 0, 18, 2}, {b(18, 0xFF)}, 1, 1, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Version der EDID-Struktur.")),
        number("id.revision", {"Structure Version/Revision", 1, 18, 2}, {b(19, 0xFF)}, 0, 4, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Revision der EDID-Struktur; sie bestimmt, wie manche Bytes gelesen werden.")),
    };
    return rows;
}

const fielddef &inputkind()
{
    static const fielddef row = pick("input.kind", {"Video Signal Interface", -1, 20, 1}, {b(20, 0x80)}, inputkinds,
                                     QT_TRANSLATE_NOOP("fieldhelp", "Art des Videoeingangs: analog oder digital."));
    return row;
}

// Byte 20 with bit 7 clear. The masks split the remaining seven bits without overlap: 0x68, for
// example, is signal level 3 (bits 6-5) with separate sync signals (bit 3) and everything else
// off.
const QList<fielddef> &analoginput()
{
    static const QList<fielddef> rows = {
        pick("input.level", {"Signal Level Standard", -1, 20, 1}, {b(20, 0x60)}, signallevels,
             QT_TRANSLATE_NOOP("fieldhelp", "Signalpegel des analogen Eingangs (Video, Sync, gesamt).")),
        pick("input.setup", {"Video Setup", -1, 20, 1}, {b(20, 0x10)}, setups,
             QT_TRANSLATE_NOOP("fieldhelp", "Ob der Schwarzpegel über dem Austastpegel liegt (Setup).")),
        flag("input.separatesync", {"Separate Horizontal & Vertical Sync Signals", -1, 20, 1}, b(20, 0x08),
             QT_TRANSLATE_NOOP("fieldhelp", "Getrennte horizontale und vertikale Synchronsignale werden unterstützt.")),
        flag("input.compositesync", {"Composite Sync Signal on Horizontal", -1, 20, 1}, b(20, 0x04),
             QT_TRANSLATE_NOOP("fieldhelp", "Ein zusammengesetztes Synchronsignal auf der Horizontalleitung wird unterstützt.")),
        flag("input.syncongreen", {"Composite Sync Signal on Green Video", -1, 20, 1}, b(20, 0x02),
             QT_TRANSLATE_NOOP("fieldhelp", "Ein Synchronsignal auf dem Grünsignal wird unterstützt.")),
        flag("input.serration", {"Serration on Vertical Sync", -1, 20, 1}, b(20, 0x01),
             QT_TRANSLATE_NOOP("fieldhelp", "Serration des vertikalen Synchronsignals wird unterstützt.")),
    };
    return rows;
}

// For a digital input before revision 4. The same bit is the serration flag of an analog input and
// the lowest bit of the interface number from revision 4 on, so this row must not be listed
// together with either.
const fielddef &dfp()
{
    static const fielddef row = flag("input.dfp", {"DFP 1.x compatible", -1, 20, 1}, b(20, 0x01),
                                     QT_TRANSLATE_NOOP("fieldhelp", "Der digitale Eingang entspricht VESA DFP 1.x."));
    return row;
}

// Byte 20 of a digital input from revision 4 on: 0xA5 has bit 7 set, depth 2 (8 bits per colour)
// in bits 6-4 and interface 5 (DisplayPort) in bits 3-0. The fields can hold more than the tables
// name: depth 7 and interfaces 6 to 15 have no entry.
const QList<fielddef> &digitalinput()
{
    static const QList<fielddef> rows = {
        pick("input.bitdepth", {"Color Bit Depth", -1, 20, 1}, {b(20, 0x70)}, bitdepths,
             QT_TRANSLATE_NOOP("fieldhelp", "Farbtiefe je Grundfarbe des digitalen Eingangs.")),
        pick("input.interface", {"Digital Video Interface Standard", -1, 20, 1}, {b(20, 0x0F)}, interfaces,
             QT_TRANSLATE_NOOP("fieldhelp", "Schnittstelle des digitalen Eingangs (DVI, HDMI, DisplayPort ...).")),
    };
    return rows;
}

// The ranges are in stored units, and the last argument is a special value outside them: 0 for an
// unknown size, 255 for a gamma kept elsewhere. Gamma is the stored value times 0.01 plus 1.0, so
// 120 means 2.20 and the largest ordinary value, 254, means 3.54.
const QList<fielddef> &screen()
{
    static const QList<fielddef> rows = {
        number("screen.width", {"Horizontal Screen Size", 0, 21, 1}, {b(21, 0xFF)}, 1, 255, cm,
               QT_TRANSLATE_NOOP("fieldhelp", "Breite des Bildschirms in Zentimetern; 0 heißt unbekannt."), 1.0, 0.0, 0, 0),
        number("screen.height", {"Vertical Screen Size", 0, 22, 1}, {b(22, 0xFF)}, 1, 255, cm,
               QT_TRANSLATE_NOOP("fieldhelp", "Höhe des Bildschirms in Zentimetern; 0 heißt unbekannt."), 1.0, 0.0, 0, 0),
        number("screen.gamma", {"Display Transfer Characteristic (Gamma)", 0, 23, 1}, {b(23, 0xFF)}, 0, 254, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Gamma der Übertragungskennlinie; 255 heißt, es steht in einer Erweiterung."),
               0.01, 1.0, 2, 255),
    };
    return rows;
}

// The rows of byte 24. Five flags mean the same in every case; `encodings` chooses the reading of
// bits 4-3 and `revision4` that of bit 0, GTF support or continuous frequency. The two are
// separate because an analog input keeps the colour types in revision 4 too.
const QList<fielddef> &features(bool encodings, bool revision4)
{
    static const QList<fielddef> common = {
        flag("feature.standby", {"Standby Mode", -1, 24, 1}, b(24, 0x80),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kennt den Energiesparzustand Standby.")),
        flag("feature.suspend", {"Suspend Mode", -1, 24, 1}, b(24, 0x40),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kennt den Energiesparzustand Suspend.")),
        flag("feature.activeoff", {"Active Off", -1, 24, 1}, b(24, 0x20),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm schaltet sich ohne Signal aus (Active Off).")),
        flag("feature.srgb", {"Standard Default Color Space", -1, 24, 1}, b(24, 0x04),
             QT_TRANSLATE_NOOP("fieldhelp", "sRGB ist der voreingestellte Farbraum.")),
        flag("feature.preferred", {"Preferred Timing Mode", -1, 24, 1}, b(24, 0x02),
             QT_TRANSLATE_NOOP("fieldhelp", "Das erste Detailed Timing ist die bevorzugte Auflösung.")),
    };
    static const fielddef colour[2] = {
        pick("feature.colourtype", {"Display Color Information", -1, 24, 1}, {b(24, 0x18)}, colourtypes,
             QT_TRANSLATE_NOOP("fieldhelp", "Farbart des Bildschirms.")),
        pick("feature.encodings", {"Display Color Information", -1, 24, 1}, {b(24, 0x18)}, colourencodings,
             QT_TRANSLATE_NOOP("fieldhelp", "Farbcodierungen, die der digitale Eingang annimmt.")),
    };
    static const fielddef lastbit[2] = {
        flag("feature.gtf", {"Generalized Timing Formula", -1, 24, 1}, b(24, 0x01),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt GTF-Timings an.")),
        flag("feature.continuous", {"Continuous Frequency", -1, 24, 1}, b(24, 0x01),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt jede Frequenz innerhalb der Bereichsgrenzen an.")),
    };
    // One list for each combination of the two arguments, filled on its first use and unchanged
    // afterwards. base() hands out the addresses of its elements, so a list must not be rebuilt or
    // extended later; `common` is copied, and appending leaves it as it is.
    static QList<fielddef> made[2][2];
    QList<fielddef> &rows = made[encodings][revision4];
    if (rows.isEmpty()) {
        rows = common;
        rows.append(colour[encodings ? 1 : 0]);
        rows.append(lastbit[revision4 ? 1 : 0]);
    }
    return rows;
}

// Each coordinate has ten bits: the upper eight in a byte of its own, the lower two packed with
// three others into byte 25 (red, green) or 26 (blue, white). For red x, 0xA3 in byte 27 and
// binary 10 at the top of byte 25 give 163 * 4 + 2 = 654, which EDID reads as 654 / 1024, about
// 0.639. The rows thus share bytes, and writing one must keep the other bits of the shared byte.
const QList<fielddef> &chromaticity()
{
    static const QList<fielddef> rows = {
        row("colour.redx", {"Red", 0, 25, 10}, encoding::chromaticity, {b(27, 0xFF, 2), b(25, 0xC0)},
            QT_TRANSLATE_NOOP("fieldhelp", "x-Koordinate der roten Grundfarbe (CIE 1931).")),
        row("colour.redy", {"Red", 1, 25, 10}, encoding::chromaticity, {b(28, 0xFF, 2), b(25, 0x30)},
            QT_TRANSLATE_NOOP("fieldhelp", "y-Koordinate der roten Grundfarbe (CIE 1931).")),
        row("colour.greenx", {"Green", 0, 25, 10}, encoding::chromaticity, {b(29, 0xFF, 2), b(25, 0x0C)},
            QT_TRANSLATE_NOOP("fieldhelp", "x-Koordinate der grünen Grundfarbe (CIE 1931).")),
        row("colour.greeny", {"Green", 1, 25, 10}, encoding::chromaticity, {b(30, 0xFF, 2), b(25, 0x03)},
            QT_TRANSLATE_NOOP("fieldhelp", "y-Koordinate der grünen Grundfarbe (CIE 1931).")),
        row("colour.bluex", {"Blue", 0, 25, 10}, encoding::chromaticity, {b(31, 0xFF, 2), b(26, 0xC0)},
            QT_TRANSLATE_NOOP("fieldhelp", "x-Koordinate der blauen Grundfarbe (CIE 1931).")),
        row("colour.bluey", {"Blue", 1, 25, 10}, encoding::chromaticity, {b(32, 0xFF, 2), b(26, 0x30)},
            QT_TRANSLATE_NOOP("fieldhelp", "y-Koordinate der blauen Grundfarbe (CIE 1931).")),
        row("colour.whitex", {"White", 0, 25, 10}, encoding::chromaticity, {b(33, 0xFF, 2), b(26, 0x0C)},
            QT_TRANSLATE_NOOP("fieldhelp", "x-Koordinate des Weißpunkts (CIE 1931).")),
        row("colour.whitey", {"White", 1, 25, 10}, encoding::chromaticity, {b(34, 0xFF, 2), b(26, 0x03)},
            QT_TRANSLATE_NOOP("fieldhelp", "y-Koordinate des Weißpunkts (CIE 1931).")),
    };
    return rows;
}

// The 17 established timings, in the decoder's order.
const QList<fielddef> &established()
{
    struct mode
    {
        int byte;
        int bit;
        const char *text;
    };
    static const mode modes[] = {
        {35, 7, "720 x 400 (70Hz)"},   {35, 6, "720 x 400 (88Hz)"},   {35, 5, "640 x 480 (60Hz)"},
        {35, 4, "640 x 480 (67Hz)"},   {35, 3, "640 x 480 (72Hz)"},   {35, 2, "640 x 480 (75Hz)"},
        {35, 1, "800 x 600 (56Hz)"},   {35, 0, "800 x 600 (60Hz)"},   {36, 7, "800 x 600 (72Hz)"},
        {36, 6, "800 x 600 (75Hz)"},   {36, 5, "832 x 624 (75Hz)"},   {36, 4, "1024 x 768 (87Hz) Interlaced"},
        {36, 3, "1024 x 768 (60Hz)"},  {36, 2, "1024 x 768 (70Hz)"},  {36, 1, "1024 x 768 (75Hz)"},
        {36, 0, "1280 x 1024 (75Hz)"}, {37, 7, "1152 x 870 (75Hz)"},
    };
    static QList<fielddef> rows;
    if (rows.isEmpty()) {
        for (const mode &m : modes) {
            const char *line = m.byte == 35 ? "Established Timing I"
                : m.byte == 36              ? "Established Timing II"
                                            : "Manufacture's Reserved Timing";
            // All these rows have the same id, so the id alone does not tell them apart; byte,
            // mask and the mode text do. Bit 7 becomes the mask 0x80, bit 0 the mask 0x01.
            fielddef def = flag("established", {line, -1, m.byte, 1}, b(m.byte, 1 << m.bit),
                                QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kann diese Standardauflösung darstellen."));
            def.shows = m.text;
            rows.append(def);
        }
    }
    return rows;
}

} // namespace

namespace fields {

// The rows of one standard timing (two bytes), for the base block and the
// 0xFA descriptor; the line's range is given relative to the pair.
const QList<fielddef> &standardtiming(int linestart, int linelength)
{
    // Two lists, one for a line length of 7 and one for every other length. The line range is
    // taken over only when a list is first built, so callers using the same list must pass the
    // same start and length; later values have no effect.
    static QList<fielddef> made[2];
    const bool descriptorhead = linelength == 7;
    QList<fielddef> &rows = made[descriptorhead ? 1 : 0];
    if (rows.isEmpty()) {
        // Offsets 0 and 1 count from the pair's first byte; the field's base supplies the rest.
        // The width is (stored + 31) * 8: 209 means 1920 pixels, and the range 1 to 255 covers 256
        // to 2288. Bits 5-0 of the second byte are the rate above 60 Hz, so 0 to 63 covers 60 to
        // 123 Hz, and bits 7-6 are the aspect ratio.
        rows = {
            number("standard.width", {"Standard Timing ", 0, linestart, linelength}, {b(0, 0xFF)}, 1, 255, pixel,
                   QT_TRANSLATE_NOOP("fieldhelp", "Sichtbare Pixel je Zeile dieses Standard-Timings, in Schritten von 8."),
                   8.0, 248.0),
            pick("standard.aspect", {"Standard Timing ", -2, linestart, linelength}, {b(1, 0xC0)}, aspects,
                 QT_TRANSLATE_NOOP("fieldhelp", "Seitenverhältnis dieses Standard-Timings; es bestimmt die Zeilenzahl.")),
            number("standard.refresh", {"Standard Timing ", 2, linestart, linelength}, {b(1, 0x3F)}, 0, 63, hz,
                   QT_TRANSLATE_NOOP("fieldhelp", "Bildwiederholrate dieses Standard-Timings."), 1.0, 60.0),
        };
    }
    return rows;
}

} // namespace fields

// Appends the rows that fit this block to `out`, keeping what is already there. Bytes 16, 19 and
// 20 are read first to settle the meaning of bytes that have several. The list describes the block
// as it is now: when the revision, the input kind, the model year mark or the first byte of a
// standard timing changes, other rows may apply.
void fields::sections::base(QByteArrayView bytes, QList<field> &out)
{
    // A field gets the address of its definition, not of a copy made here, so the lists passed in
    // must outlive `out`; the functions above return static ones for this reason. `base` is added
    // for rows with relative offsets and stays 0 for those that name bytes of the block directly.
    const auto add = [&out](const QList<fielddef> &rows, int base = 0) {
        for (const fielddef &def : rows)
            out.append(field{&def, base});
    };
    const bool revision4 = at(bytes, revisionbyte) >= 4;
    // Before revision 4 a week of 255 does not change the year's meaning, so both conditions are
    // needed.
    const bool modelyear = revision4 && at(bytes, weekbyte) == modelyearweek;
    add(version());
    add(identification());
    out.append(field{&year(modelyear), 0});

    const bool digital = at(bytes, videoinputbyte) & 0x80;
    out.append(field{&inputkind(), 0});
    // An analog input has the same rows in every revision; only the digital one changes its
    // meaning with revision 4.
    if (!digital)
        add(analoginput());
    else if (!revision4)
        out.append(field{&dfp(), 0});
    else
        add(digitalinput());
    add(screen());
    // The encodings need both conditions: a digital input of revision 3 still states a colour type
    // in these bits.
    add(features(digital && revision4, revision4));
    add(chromaticity());
    add(established());
    // Eight pairs, bytes 38 to 53. All of them use the same three definitions and differ only in
    // the base, so the second timing has its width in byte 40 and its aspect ratio and rate in
    // byte 41.
    for (int pair = 38; pair < 54; pair += 2) {
        // 00 and 01 in the first byte mark an unused slot.
        if (at(bytes, pair) > 1)
            add(standardtiming(0, 2), pair);
    }
}
