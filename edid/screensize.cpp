#include "edid.h"
#include "numbertext.h"
#include "libraryoption.h"

#include "lumbra.h"

#include <QStringBuilder>

namespace {
constexpr int revisionbyte = 19;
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
    return nullptr;
}

QString ratiotext(int first, int second)
{
    return QStringLiteral("%1:%2").arg(decimal(first).view(), decimal(second).view());
}
}

void edid::decodescreen()
{
    const int h = raw[horizontalbyte];
    const int v = raw[verticalbyte];
    const auto centimetres = [](int size) { return QString(decimal(size).view() % QLatin1String(" cm")); };

    if (raw[revisionbyte] < 4) {
        lines.append(tr("  Screen Size"));
        // One size of 0 makes both unknown: the other may then hold a ratio, not centimetres.
        const bool known = h != 0 && v != 0;
        const QString horizontal = known ? centimetres(h) : tr("undefined");
        const QString vertical = known ? centimetres(v) : horizontal;
        lines.append(tr("   Horizontal Screen Size\t%1\t21,1").arg(horizontal));
        lines.append(tr("   Vertical Screen Size\t%1\t22,1").arg(vertical));
    } else {
        lines.append(tr("  Screen Size & Aspect Ratio"));
        QString ratio;
        if (h != 0 && v != 0) {
            lines.append(tr("   Horizontal Screen Size\t%1\t21,1").arg(centimetres(h)));
            lines.append(tr("   Vertical Screen Size\t%1\t22,1").arg(centimetres(v)));
            const ratioband *band = findband(double(h) / v);
            ratio = band ? ratiotext(band->first, band->second) : ratiotext(h, v);
        } else if (h != 0) {
            // Landscape: byte 21 holds the ratio x 100 - 99.
            lines.append(tr("   Screen Orientation\t%1\t21,1").arg(QLatin1String("Landscape")));
            const ratioband *band = findband((h + 99) / 100.0);
            ratio = band ? ratiotext(band->first, band->second) : ratiotext(h + 99, 100);
        } else if (v != 0) {
            // Portrait: byte 22 holds the inverse ratio x 100 - 99, so the band is shown turned round.
            lines.append(tr("   Screen Orientation\t%1\t22,1").arg(QLatin1String("Portrait")));
            const ratioband *band = findband((v + 99) / 100.0);
            ratio = band ? ratiotext(band->second, band->first) : ratiotext(100, v + 99);
        } else {
            const QString undefined = tr("undefined");
            lines.append(tr("   Horizontal Screen Size\t%1\t21,1").arg(undefined));
            lines.append(tr("   Vertical Screen Size\t%1\t22,1").arg(undefined));
            ratio = undefined;
        }
        lines.append(tr("   Aspect Ratio\t%1\t21,2").arg(ratio));
    }

    QString horizontal;
    QString vertical;
    libraryoption(raw, LUMBRA_OPTION_HRESOLUTION, horizontal);
    libraryoption(raw, LUMBRA_OPTION_VRESOLUTION, vertical);
    bool isnumber = false;
    vertical.toInt(&isnumber, 10);
    if (isnumber)
        lines.append(tr("   Optimal Resolution (H/V)\t%1 x %2").arg(horizontal, vertical));
}
