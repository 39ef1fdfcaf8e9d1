#include "reportwriter.h"

#include <QStringEncoder>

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
    out.resize(start + encoder.requiredSpace(characters) + lines.size());
    char *const begin = out.data();
    char *end = begin + start;
    for (const QString &line : lines) {
        end = encoder.appendToBuffer(end, line);
        *end++ = '\n';
    }
    out.truncate(end - begin);
}
