#include "reportwriter.h"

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
        char *ascii = appendascii(end, line);
        end = ascii ? ascii : encoder.appendToBuffer(end, line);
        *end++ = '\n';
    }
    out.truncate(end - begin);
}
