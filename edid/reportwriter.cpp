#include "reportwriter.h"

#include "edid.h"

#include <QStringEncoder>

namespace {

// Report lines are almost always plain ASCII, which every 8-bit system
// encoding writes byte for byte; only other lines need the encoder.
char *appendascii(char *out, QStringView line)
{
    const char16_t *in = line.utf16();
    const qsizetype n = line.size();
    char16_t all = 0;
    for (qsizetype i = 0; i < n; ++i) {
        all |= in[i];
        out[i] = char(in[i]);
    }
    return all < 0x80 ? out + n : nullptr;
}

char *appendtext(char *out, QStringView text, QStringEncoder &encoder)
{
    char *ascii = appendascii(out, text);
    return ascii ? ascii : encoder.appendToBuffer(out, text);
}

} // namespace

QByteArray reportwriter::encode(const QStringList &lines)
{
    QByteArray out;
    append(out, lines);
    return out;
}

void reportwriter::append(QByteArray &out, const QStringList &lines)
{
    QStringEncoder encoder(QStringConverter::System);
    qsizetype characters = 0;
    for (const QString &line : lines)
        characters += line.size();
    // Room for the worst case of the encoding plus the line feeds; cut back below.
    const qsizetype start = out.size();
    out.resize(start + qMax(encoder.requiredSpace(characters), characters) + lines.size());
    char *const begin = out.data();
    char *end = begin + start;
    for (const QString &line : lines) {
        end = appendtext(end, line, encoder);
        *end++ = '\n';
    }
    out.truncate(end - begin);
}

void reportwriter::appendtextreport(QByteArray &out, const QStringList &reportlines)
{
    QStringEncoder encoder(QStringConverter::System);
    qsizetype characters = 0;
    for (const QString &line : reportlines)
        characters += line.size();
    // A line grows by at most its dots (at most 60 of them; the range it
    // loses is not subtracted): room for the worst case, cut back below.
    const qsizetype start = out.size();
    out.resize(start + qMax(encoder.requiredSpace(characters), characters) + 61 * reportlines.size());
    char *const begin = out.data();
    char *end = begin + start;
    for (const QString &line : reportlines) {
        const edid::textline layout = edid::textlayout(line);
        end = appendtext(end, QStringView(line).left(layout.namelength), encoder);
        for (qsizetype i = 0; i < layout.dots; ++i)
            *end++ = '.';
        end = appendtext(end, QStringView(line).mid(layout.valuestart, layout.valuelength), encoder);
        *end++ = '\n';
    }
    out.truncate(end - begin);
}
