/*
 * Decodes the established timings in bytes 35 to 37. The interlaced flag is set on every run; text
 * is made only when asked for, as a heading and one line for each table entry whose bit is set, in
 * table order.
 */
#include "edid.h"

namespace {
constexpr int timingsI = 35;
constexpr int timingsII = 36;
constexpr int reservedtimings = 37; // only bit 7 names a mode; bits 6-0 belong to the maker

struct establishedmode
{
    int offset;
    int bit;
    const char16_t *text;
};

// In the order the bits are examined and the lines listed.
constexpr establishedmode establishedmodes[] = {
    {timingsI, 7, u"720 x 400 (70Hz)"},
    {timingsI, 6, u"720 x 400 (88Hz)"},
    {timingsI, 5, u"640 x 480 (60Hz)"},
    {timingsI, 4, u"640 x 480 (67Hz)"},
    {timingsI, 3, u"640 x 480 (72Hz)"},
    {timingsI, 2, u"640 x 480 (75Hz)"},
    {timingsI, 1, u"800 x 600 (56Hz)"},
    {timingsI, 0, u"800 x 600 (60Hz)"},
    {timingsII, 7, u"800 x 600 (72Hz)"},
    {timingsII, 6, u"800 x 600 (75Hz)"},
    {timingsII, 5, u"832 x 624 (75Hz)"},
    {timingsII, 4, u"1024 x 768 (87Hz) Interlaced"},
    {timingsII, 3, u"1024 x 768 (60Hz)"},
    {timingsII, 2, u"1024 x 768 (70Hz)"},
    {timingsII, 1, u"1024 x 768 (75Hz)"},
    {timingsII, 0, u"1280 x 1024 (75Hz)"},
    {reservedtimings, 7, u"1152 x 870 (75Hz)"},
};

// The bit of the table's 1024 x 768 (87Hz) entry, the only interlaced mode there; the two must
// stay in step.
constexpr int interlacedoffset = timingsII;
constexpr int interlacedbit = 4;
}

void edid::decodeestablished()
{
    // Stands before the return below, so that the flag is also set when no text is made.
    interlacedmode = bit(interlacedoffset, interlacedbit);
    if (!maketext || (raw[timingsI] == 0 && raw[timingsII] == 0 && raw[reservedtimings] == 0))
        return;

    line(QT_TR_NOOP(" Established Timings"));
    static const char *const templates[3] = {
        QT_TR_NOOP("  Established Timing I\t%1\t35,1"),
        QT_TR_NOOP("  Established Timing II\t%1\t36,1"),
        QT_TR_NOOP("  Manufacture's Reserved Timing\t%1\t37,1"),
    };
    for (const establishedmode &mode : establishedmodes) {
        if (!bit(mode.offset, mode.bit))
            continue;
        // Bytes 35, 36 and 37 pick templates 0, 1 and 2; a table entry with any other offset would
        // read outside the array.
        line(templates[mode.offset - timingsI], QStringView(mode.text));
    }
}
