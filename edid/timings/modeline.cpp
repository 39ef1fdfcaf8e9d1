/*
 * Writes a timing as a modeline and reads one back from pasted text: a modeline, an xrandr
 * --newmode line or the output of xrandr --verbose. Both readers fill a modenumbers with frame
 * positions, which timingof() checks and turns into porch and sync widths; text() goes the other
 * way. parse() tries the verbose form on all lines first, then each line as a modeline, and gives
 * the first timing that passes. The name is written only together with a timing.
 */
#include "modeline.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The clock in MHz with 2 to 6 decimals, as few as say it exactly.
QString megahertz(qint64 hz)
{
    // 148500000 gives 148.500000, cut to 148.50; 25175000 gives 25.175. The loop stops at two
    // decimals, so it does not reach the point.
    QString text = QString::number(double(hz) / 1000000.0, 'f', 6);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    return text;
}

// The frame values of a modeline: horizontal and vertical display, sync
// start, sync end and total.
struct modenumbers
{
    double clock = 0; // MHz
    int h[4] = {};
    int v[4] = {};
    bool hpositive = false;
    bool vpositive = false;
    bool interlaced = false;
    bool doublescan = false;
};

std::optional<videotiming> timingof(const modenumbers &n)
{
    // Positions may be equal (a zero porch) but not fall, so no width below is negative and the
    // total is the largest value, which lets the limit of 65535 look at the totals alone.
    for (int i = 1; i < 4; ++i) {
        if (n.h[i] < n.h[i - 1] || n.v[i] < n.v[i - 1])
            return std::nullopt;
    }
    if (!(n.clock > 0 && n.clock < 100000) || n.h[0] <= 0 || n.v[0] <= 0 || n.h[3] > 65535 || n.v[3] > 65535
        || n.doublescan)
        return std::nullopt;
    videotiming t;
    // Rounded, since a decimal clock such as 25.175 has no exact double and cutting could lose a
    // hertz.
    t.pixelclock = qRound64(n.clock * 1000000.0);
    t.hactive = n.h[0];
    t.hfront = n.h[1] - n.h[0];
    t.hsync = n.h[2] - n.h[1];
    t.hback = n.h[3] - n.h[2];
    t.vactive = n.v[0];
    t.interlaced = n.interlaced;
    if (n.interlaced) {
        // Frame values count both fields and the extra line of the frame.
        t.vfront = (n.v[1] - n.v[0]) / 2;
        // The vertical values 768 768 776 817 give a front porch of 0, a sync of 4 and a back
        // porch of (41 - 1) / 2 = 20 lines per field.
        t.vsync = (n.v[2] - n.v[1]) / 2;
        // The frame's extra line lies in the back porch.
        if (n.v[3] - n.v[2] < 1)
            return std::nullopt;
        // The test comes first because -1 / 2 is 0 in integers and would hide a missing extra
        // line.
        t.vback = (n.v[3] - n.v[2] - 1) / 2;
    } else {
        t.vfront = n.v[1] - n.v[0];
        t.vsync = n.v[2] - n.v[1];
        t.vback = n.v[3] - n.v[2];
    }
    t.hpositive = n.hpositive;
    t.vpositive = n.vpositive;
    return t;
}

// The flags after the numbers; false for a word that is no flag.
bool readflags(const QStringList &words, modenumbers &n)
{
    // The exact words are tested before the leading * or +, which lets marks such as *current and
    // +preferred pass unread. Of two flags for the same polarity the last counts; without one it
    // stays negative. An unknown word makes the callers drop the whole mode.
    for (const QString &word : words) {
        const QString flag = word.toLower();
        if (flag == QLatin1String("+hsync"))
            n.hpositive = true;
        else if (flag == QLatin1String("-hsync"))
            n.hpositive = false;
        else if (flag == QLatin1String("+vsync"))
            n.vpositive = true;
        else if (flag == QLatin1String("-vsync"))
            n.vpositive = false;
        else if (flag == QLatin1String("interlace"))
            n.interlaced = true;
        else if (flag == QLatin1String("doublescan"))
            n.doublescan = true;
        else if (!flag.startsWith(QLatin1Char('*')) && !flag.startsWith(QLatin1Char('+'))
                 && flag != QLatin1String("csync") && flag != QLatin1String("+csync")
                 && flag != QLatin1String("-csync"))
            return false;
    }
    return true;
}

// One modeline: [Modeline | xrandr --newmode] ["name" | name] clock h1 h2 h3 h4 v1 v2 v3 v4 flags...
std::optional<videotiming> fromline(QString line, QString *name)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*(?:xrandr\\s+--newmode\\s+|modeline\\s+)?"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quoted(QStringLiteral("^\"([^\"]*)\"\\s*"));
    // The prefix goes first, because a quoted name is looked for only at the start of the line;
    // the name goes before the split, because it may hold spaces.
    line.remove(lead);
    QString modename;
    const QRegularExpressionMatch q = quoted.match(line);
    if (q.hasMatch()) {
        modename = q.captured(1);
        line = line.mid(q.capturedLength());
    }
    QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // An unquoted first word is a name unless it reads as a number: 1920x1080 is a name, 148.5 is
    // already the clock.
    if (!q.hasMatch() && !words.isEmpty()) {
        bool number = false;
        words.first().toDouble(&number);
        if (!number)
            modename = words.takeFirst();
    }
    if (words.size() < 9)
        return std::nullopt;
    modenumbers n;
    bool ok = false;
    n.clock = words.at(0).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    for (int i = 0; i < 8; ++i) {
        const int value = words.at(i + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        (i < 4 ? n.h[i] : n.v[i - 4]) = value;
    }
    if (!readflags(words.mid(9), n))
        return std::nullopt;
    const std::optional<videotiming> t = timingof(n);
    if (t && name)
        *name = modename;
    return t;
}

// A mode of xrandr --verbose: "  1920x1080 (0x48) 148.500MHz +HSync +VSync *current"
// followed by its "h:" and "v:" lines.
std::optional<videotiming> fromverbose(const QStringList &lines, QString *name)
{
    static const QRegularExpression head(
        QStringLiteral("^\\s*(\\S+)\\s+\\(0x[0-9a-fA-F]+\\)\\s+([0-9.]+)MHz((?:\\s+\\S+)*)\\s*$"));
    static const QRegularExpression hline(
        QStringLiteral("^\\s*h:\\s+width\\s+(\\d+)\\s+start\\s+(\\d+)\\s+end\\s+(\\d+)\\s+total\\s+(\\d+)"));
    static const QRegularExpression vline(
        QStringLiteral("^\\s*v:\\s+height\\s+(\\d+)\\s+start\\s+(\\d+)\\s+end\\s+(\\d+)\\s+total\\s+(\\d+)"));
    // Three lines in a row have to match. The bound keeps i + 2 inside the list, and a block that
    // fails is passed over for a later one.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        const QRegularExpressionMatch m = head.match(lines.at(i));
        const QRegularExpressionMatch h = hline.match(lines.at(i + 1));
        const QRegularExpressionMatch v = vline.match(lines.at(i + 2));
        if (!m.hasMatch() || !h.hasMatch() || !v.hasMatch())
            continue;
        modenumbers n;
        n.clock = m.captured(2).toDouble();
        for (int k = 0; k < 4; ++k) {
            n.h[k] = h.captured(k + 1).toInt();
            n.v[k] = v.captured(k + 1).toInt();
        }
        if (!readflags(m.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts), n))
            continue;
        const std::optional<videotiming> t = timingof(n);
        if (t && name)
            *name = m.captured(1);
        if (t)
            return t;
    }
    return std::nullopt;
}

} // namespace

QString modeline::defaultname(const videotiming &t)
{
    return QStringLiteral("%1x%2%3_%4")
        .arg(QString::number(t.hactive), QString::number(t.vactive),
             t.interlaced ? QStringLiteral("i") : QString(), QString::number(t.refreshrate(), 'f', 2));
}

QString modeline::text(const videotiming &t, const QString &name)
{
    const int hstart = t.hactive + t.hfront;
    const int hend = hstart + t.hsync;
    // An interlaced frame counts the lines of both fields.
    const int fields = t.interlaced ? 2 : 1;
    const int vstart = t.vactive + fields * t.vfront;
    const int vend = vstart + fields * t.vsync;
    // All values go into one arg() call, which fills the places in a single pass, so a name that
    // contains %2 stays as it is.
    QString line = QStringLiteral("Modeline \"%1\" %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12")
                       .arg(name.isEmpty() ? defaultname(t) : name, megahertz(t.pixelclock),
                            QString::number(t.hactive), QString::number(hstart), QString::number(hend),
                            QString::number(t.htotal()), QString::number(t.vactive), QString::number(vstart),
                            QString::number(vend), QString::number(t.vtotal()),
                            t.hpositive ? QStringLiteral("+hsync") : QStringLiteral("-hsync"),
                            t.vpositive ? QStringLiteral("+vsync") : QStringLiteral("-vsync"));
    if (t.interlaced)
        line += QLatin1String(" Interlace");
    return line;
}

std::optional<videotiming> modeline::parse(const QString &pasted, QString *name)
{
    // The two-character break stands first: taken as two breaks, it would leave an empty line
    // between a mode and its "h:" line, and fromverbose() would not match.
    QStringList lines = pasted.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (const std::optional<videotiming> t = fromverbose(lines, name))
        return t;
    for (const QString &line : std::as_const(lines)) {
        // Without this, a # standing alone before the numbers would be taken for an unquoted name.
        if (line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (const std::optional<videotiming> t = fromline(line, name))
            return t;
    }
    return std::nullopt;
}
