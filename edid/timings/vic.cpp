/*
 * Looks up CTA-861 timings and names in victable, by code or by size and rate. The search by size
 * reads the displayed size and rates out of an entry's name, because the table holds one clock per
 * format, and scales that clock for the other rate of a pair. The names that vicname hands out
 * live in a list built once in table order, so an entry's position serves for both.
 */
#include "vic.h"
#include "victable.h"

#include <QStringList>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

videotiming timingof(const victable::entry &e)
{
    videotiming t;
    // Widened before the multiplication: above 2147483 kHz the value in Hz no longer fits a 32-bit
    // int.
    t.pixelclock = qint64(e.clock) * 1000;
    t.hactive = e.hactive;
    t.hfront = e.hfront;
    t.hsync = e.hsync;
    t.hback = e.hback;
    t.vactive = e.vactive;
    t.vfront = e.vfront;
    t.vsync = e.vsync;
    t.vback = e.vback;
    t.hpositive = e.hpositive;
    t.vpositive = e.vpositive;
    t.interlaced = e.interlaced;
    return t;
}

// The names as texts, made once for the decoder.
const std::vector<QString> &names()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> made;
        made.reserve(std::size_t(std::distance(victable::begin(), victable::end())));
        for (const victable::entry *e = victable::begin(); e != victable::end(); ++e)
            made.push_back(QString::fromLatin1(e->name));
        return made;
    }();
    return texts;
}

// What the name shows: "1920x1080(p) 59.94/60Hz 16:9" gives 1920, 1080 and
// the rates 59.94 and 60.
struct nameparts
{
    int width = 0;
    int height = 0;
    QList<double> rates;
};

// Relies on the marks "x", "(", the first space and "Hz" standing in that order in the name. split
// gives at least one part, so `rates` is never empty and first() can be called on it.
nameparts partsof(const char *name)
{
    nameparts parts;
    const QString text = QString::fromLatin1(name);
    const qsizetype x = text.indexOf(QLatin1Char('x'));
    const qsizetype bracket = text.indexOf(QLatin1Char('('));
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const qsizetype hz = text.indexOf(QLatin1String("Hz"));
    parts.width = text.left(x).toInt();
    parts.height = text.mid(x + 1, bracket - x - 1).toInt();
    const QStringList rates = text.mid(space + 1, hz - space - 1).split(QLatin1Char('/'));
    for (const QString &rate : rates)
        parts.rates.append(rate.toDouble());
    return parts;
}

} // namespace

std::optional<videotiming> vic(int code)
{
    const victable::entry *e = victable::find(code);
    if (!e)
        return std::nullopt;
    return timingof(*e);
}

std::optional<vicmatch> vic(int width, int height, double rate, bool interlaced)
{
    constexpr double tolerance = 0.01; // Hz; the names round to two decimals
    // The first match in table order wins, so the lowest VIC is found only while the table is in
    // ascending order.
    for (const victable::entry *e = victable::begin(); e != victable::end(); ++e) {
        const nameparts parts = partsof(e->name);
        if (e->interlaced != interlaced || (e->hactive != width && parts.width != width)
            || (e->vactive != height && parts.height != height))
            continue;
        const videotiming listed = timingof(*e);
        const double listedrate = listed.refreshrate();
        for (const double named : std::as_const(parts.rates)) {
            // The listed clock gives the name's rate closest to it; the other
            // rate of a pair is 1000/1001 away.
            videotiming t = listed;
            double closest = parts.rates.first();
            for (const double other : std::as_const(parts.rates)) {
                if (std::fabs(other - listedrate) < std::fabs(closest - listedrate))
                    closest = other;
            }
            // With 148500 kHz and totals of 2200 by 1125 the listed rate is 60, so 59.94 gets
            // 148351648 Hz. A format with a single rate keeps its listed clock.
            if (named < closest)
                t.pixelclock = std::llround(double(listed.pixelclock) * 1000.0 / 1001.0);
            else if (named > closest)
                t.pixelclock = std::llround(double(listed.pixelclock) * 1001.0 / 1000.0);
            if (std::fabs(rate - named) <= tolerance || std::fabs(rate - t.refreshrate()) <= tolerance)
                return vicmatch{e->vic, t};
        }
    }
    return std::nullopt;
}

const QString *vicname(int code)
{
    const victable::entry *e = victable::find(code);
    if (!e)
        return nullptr;
    // The list does not change after it is built, so the pointer stays valid and the caller must
    // not delete it.
    return &names()[std::size_t(e - victable::begin())];
}
