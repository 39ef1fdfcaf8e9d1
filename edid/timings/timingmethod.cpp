/*
 * Turns a method name and a request text into a timing. timingfor splits the request at its commas
 * and reads the first part as a size with a rate. It then either looks that up among the DMT or
 * CTA-861 timings, where an ID is accepted too, or fills a request for the CVT or GTF formula and
 * applies the options to it. Failures leave through nothing(), which hands the reason to the
 * caller; on success the reason text stays as it was.
 */
#include "timingmethod.h"
#include "cvt.h"
#include "dmt.h"
#include "gtf.h"
#include "vic.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct requestedsize
{
    int width = 0;
    int height = 0;
    double rate = 0;
    bool interlaced = false;
};

std::optional<requestedsize> sizefrom(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})x(\\d{1,5})@(\\d{1,4}(?:\\.\\d+)?)(i?)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return requestedsize{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toDouble(), !m.captured(4).isEmpty()};
}

// "0x10" and "16" both give 16. The base is explicit, so a leading zero does not mean octal: "010"
// is 10.
std::optional<int> idof(const QString &text)
{
    bool ok = false;
    const int id = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                               : text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return id;
}

// The common way out of a failed request; `why` may be null.
std::optional<timingresult> nothing(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return std::nullopt;
}

} // namespace

std::optional<timingmethod> timingmethodnamed(const QString &name)
{
    // The comparison is exact, so "CVT" in capitals finds no method.
    static const struct {
        const char *name;
        timingmethod method;
    } names[] = {{"cvt", timingmethod::cvt},       {"cvt-rb", timingmethod::cvtrb}, {"cvt-rb2", timingmethod::cvtrb2},
                 {"cvt-rb3", timingmethod::cvtrb3}, {"gtf", timingmethod::gtf},      {"dmt", timingmethod::dmt},
                 {"vic", timingmethod::vic}};
    for (const auto &n : names) {
        if (name == QLatin1String(n.name))
            return n.method;
    }
    return std::nullopt;
}

QString timingmethodtitle(timingmethod method)
{
    switch (method) {
    case timingmethod::cvt:
        return QStringLiteral("CVT");
    case timingmethod::cvtrb:
        return QStringLiteral("CVT reduced blanking v1");
    case timingmethod::cvtrb2:
        return QStringLiteral("CVT reduced blanking v2");
    case timingmethod::cvtrb3:
        return QStringLiteral("CVT reduced blanking v3");
    case timingmethod::gtf:
        return QStringLiteral("GTF");
    case timingmethod::dmt:
        return QStringLiteral("DMT");
    case timingmethod::vic:
        return QStringLiteral("CTA-861 VIC");
    }
    return QString();
}

std::optional<timingresult> timingfor(timingmethod method, const QString &request, QString *why)
{
    // split gives at least one part even for an empty request, so takeFirst has something to take.
    // A trailing comma leaves an empty option, which the loop below refuses.
    QStringList parts = request.split(QLatin1Char(','));
    const QString first = parts.takeFirst();
    const std::optional<requestedsize> s = sizefrom(first);

    if (method == timingmethod::dmt || method == timingmethod::vic) {
        if (!parts.isEmpty())
            return nothing(why, QStringLiteral("%1 takes no options").arg(timingmethodtitle(method)));
        // The size form is tried first; only a text that does not fit it is read as an ID.
        if (!s) {
            const std::optional<int> id = idof(first);
            if (!id)
                return nothing(why, QStringLiteral("%1 is neither WIDTHxHEIGHT@RATE nor an ID").arg(first));
            const std::optional<videotiming> t = method == timingmethod::dmt ? dmt(*id) : vic(*id);
            if (!t)
                return nothing(why, QStringLiteral("%1 %2 does not exist").arg(timingmethodtitle(method), first));
            return timingresult{*t, *id};
        }
        if (method == timingmethod::dmt) {
            if (const std::optional<dmtmatch> m = dmt(s->width, s->height, s->rate, s->interlaced))
                return timingresult{m->timing, m->id};
        } else if (const std::optional<vicmatch> m = vic(s->width, s->height, s->rate, s->interlaced)) {
            return timingresult{m->timing, m->vic};
        }
        // Reached when the size was well formed but no listed timing matches it at that rate.
        return nothing(why, QStringLiteral("%1 has no %2").arg(timingmethodtitle(method), first));
    }

    if (!s)
        return nothing(why, QStringLiteral("%1 is not WIDTHxHEIGHT@RATE").arg(first));
    // Both requests are filled before the options are read, since the loop writes into either one;
    // only the one of the chosen method is used.
    cvtrequest c;
    c.width = s->width;
    c.height = s->height;
    c.rate = s->rate;
    c.interlaced = s->interlaced;
    gtfrequest g;
    g.width = s->width;
    g.height = s->height;
    g.rate = s->rate;
    g.interlaced = s->interlaced;
    for (const QString &option : std::as_const(parts)) {
        const QString key = option.section(QLatin1Char('='), 0, 0);
        // Takes everything behind the first "=", so "hblank=80=1" gives "80=1", which is no number
        // and is refused.
        const QString value = option.section(QLatin1Char('='), 1);
        bool ok = !value.isEmpty();
        const double number = value.toDouble(&ok);
        // Separates switches from options with a value: "secondary=1" is refused because it is not
        // plain, and "hblank" alone because its empty value is no number. A repeated option
        // overwrites the earlier one.
        const bool plain = !option.contains(QLatin1Char('='));
        if (method == timingmethod::cvtrb2 && plain && key == QLatin1String("video-optimized")) {
            c.videooptimised = true;
        } else if (method == timingmethod::cvtrb3 && plain && key == QLatin1String("early-vsync")) {
            c.earlyvsync = true;
        } else if (method == timingmethod::cvtrb3 && ok && key == QLatin1String("hblank")) {
            c.hblank = int(number);
            // The cast cuts off the fraction, so 80.5 becomes 80 and differs from the number
            // given.
            if (number != c.hblank)
                return nothing(why, QStringLiteral("hblank takes whole pixels"));
        } else if (method == timingmethod::cvtrb3 && ok && key == QLatin1String("vblank")) {
            c.vblanktime = number;
        } else if (method == timingmethod::gtf && plain && key == QLatin1String("secondary")) {
            g.secondary = true;
        } else if (method == timingmethod::gtf && ok && key == QLatin1String("C")) {
            g.c = number;
        } else if (method == timingmethod::gtf && ok && key == QLatin1String("M")) {
            g.m = number;
        } else if (method == timingmethod::gtf && ok && key == QLatin1String("K")) {
            g.k = number;
        } else if (method == timingmethod::gtf && ok && key == QLatin1String("J")) {
            g.j = number;
        } else {
            return nothing(why, QStringLiteral("%1 is no option of %2").arg(option, timingmethodtitle(method)));
        }
    }
    // The curve parameters mean nothing to the primary curve.
    if (method == timingmethod::gtf && !g.secondary && (g.c != 40 || g.m != 600 || g.k != 128 || g.j != 20))
        return nothing(why, QStringLiteral("C=, M=, K= and J= go with secondary"));
    std::optional<videotiming> t;
    if (method == timingmethod::gtf) {
        t = gtf(g);
    } else {
        // The last case can only be cvtrb3: dmt and vic have returned above and gtf took the other
        // branch.
        c.blanking = method == timingmethod::cvt      ? cvtblanking::normal
                     : method == timingmethod::cvtrb  ? cvtblanking::reduced1
                     : method == timingmethod::cvtrb2 ? cvtblanking::reduced2
                                                      : cvtblanking::reduced3;
        t = cvt(c);
    }
    if (!t)
        return nothing(why, QStringLiteral("%1 gives no timing for %2").arg(timingmethodtitle(method), request));
    // The formulas have no ID to report, hence 0.
    return timingresult{*t, 0};
}
