/*
 * Turns the two screen size bytes of the EDID block into report lines, then adds a resolution
 * obtained through the library. The revision byte selects the layout: below 4 the bytes are plain
 * centimetres, otherwise a single zero byte turns the other into a ratio code. Ratios pass through
 * a band table to get a familiar name, and one outside the table is printed as its raw numbers.
 */
#include "edid.h"
#include "numbertext.h"
#include "libraryoption.h"

#include "lumbra.h"

#include <QByteArrayView>

namespace {
constexpr int revisionbyte = 19;
// The report templates repeat this offset as literal text ("21,1" is offset and byte count), so a
// change here must be made there too.
constexpr int horizontalbyte = 21; // centimetres, or the landscape ratio code in EDID 1.4
constexpr int verticalbyte = 22; // centimetres, or the portrait ratio code in EDID 1.4

// Aspect ratio bands: a ratio from `from` up to (not including) `to` reads as first:second.
struct ratioband
{
    double from;
    double to;
    int first;
    int second;
};

// Each band ends where the next begins, which leaves no gap between 1.0 and 2.0.
constexpr ratioband ratiotexts[] = {
    {1.0, 1.292, 5, 4},
    {1.292, 1.467, 4, 3},
    {1.467, 1.689, 16, 10},
    {1.689, 2.0, 16, 9},
};

const ratioband *findband(double ratio)
{
    for (const ratioband &band : ratiotexts)
        if (ratio >= band.from && ratio < band.to)
            return &band;
    // Reached for ratios below 1.0 or from 2.0 up; callers must handle the null.
    return nullptr;
}

shorttext ratiotext(int first, int second)
{
    shorttext text;
    text.number(first).text(":").number(second);
    return text;
}
}

void edid::decodescreen()
{
    const int h = raw[horizontalbyte];
    const int v = raw[verticalbyte];

    if (raw[revisionbyte] < 4) {
        line(QT_TR_NOOP("  Screen Size"));
        // One size of 0 makes both unknown: the other may then hold a ratio, not centimetres.
        if (h != 0 && v != 0) {
            line(QT_TR_NOOP("   Horizontal Screen Size\t%1\t21,1"), unitnumber(h, " cm"));
            line(QT_TR_NOOP("   Vertical Screen Size\t%1\t22,1"), unitnumber(v, " cm"));
        } else {
            const QString &undefined = word(QT_TR_NOOP("undefined"));
            line(QT_TR_NOOP("   Horizontal Screen Size\t%1\t21,1"), undefined);
            line(QT_TR_NOOP("   Vertical Screen Size\t%1\t22,1"), undefined);
        }
    } else {
        line(QT_TR_NOOP("  Screen Size & Aspect Ratio"));
        // Must be tested first: the branches after it rely on the other byte being zero.
        if (h != 0 && v != 0) {
            line(QT_TR_NOOP("   Horizontal Screen Size\t%1\t21,1"), unitnumber(h, " cm"));
            line(QT_TR_NOOP("   Vertical Screen Size\t%1\t22,1"), unitnumber(v, " cm"));
            // The cast keeps the fraction: 52 by 32 gives 1.625, hence 16:10, where integer
            // division would give 1. A 30 by 40 screen gives 0.75 and prints 30:40.
            const ratioband *band = findband(double(h) / v);
            line(QT_TR_NOOP("   Aspect Ratio\t%1\t21,2"),
                 band ? ratiotext(band->first, band->second) : ratiotext(h, v));
        } else if (h != 0) {
            // Landscape: byte 21 holds the ratio x 100 - 99.
            line(QT_TR_NOOP("   Screen Orientation\t%1\t21,1"), QLatin1StringView("Landscape"));
            // Code 79 gives 178 / 100 = 1.78, hence 16:9; code 101 gives 2.0, outside the bands,
            // and prints 200:100.
            const ratioband *band = findband((h + 99) / 100.0);
            line(QT_TR_NOOP("   Aspect Ratio\t%1\t21,2"),
                 band ? ratiotext(band->first, band->second) : ratiotext(h + 99, 100));
        } else if (v != 0) {
            // Portrait: byte 22 holds the inverse ratio x 100 - 99, so the band is shown turned round.
            line(QT_TR_NOOP("   Screen Orientation\t%1\t22,1"), QLatin1StringView("Portrait"));
            // Code 79 gives 1.78 here too, but prints 9:16.
            const ratioband *band = findband((v + 99) / 100.0);
            line(QT_TR_NOOP("   Aspect Ratio\t%1\t21,2"),
                 band ? ratiotext(band->second, band->first) : ratiotext(100, v + 99));
        } else {
            const QString &undefined = word(QT_TR_NOOP("undefined"));
            line(QT_TR_NOOP("   Horizontal Screen Size\t%1\t21,1"), undefined);
            line(QT_TR_NOOP("   Vertical Screen Size\t%1\t22,1"), undefined);
            line(QT_TR_NOOP("   Aspect Ratio\t%1\t21,2"), undefined);
        }
    }

    char horizontal[libraryoptionsize];
    char vertical[libraryoptionsize];
    if (!libraryoption(raw, LUMBRA_OPTION_HRESOLUTION, horizontal))
        horizontal[0] = '\0';
    if (!libraryoption(raw, LUMBRA_OPTION_VRESOLUTION, vertical))
        vertical[0] = '\0';
    bool isnumber = false;
    // Only the success flag matters; an emptied buffer fails to parse, so the line is left out.
    static_cast<void>(QByteArrayView(vertical).toInt(&isnumber, 10));
    if (isnumber)
        line(QT_TR_NOOP("   Optimal Resolution (H/V)\t%1 x %2"), QLatin1StringView(horizontal),
             QLatin1StringView(vertical));
}
