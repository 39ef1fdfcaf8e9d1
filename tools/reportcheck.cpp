/*
 * Formats the findings of an EDID check as UTF-8 text and passes it to the output in one piece; a
 * separate helper reads the file's bytes up to a fixed size.
 */
#include "reportcheck.h"

#include "edidcheck.h"
#include "edidfile.h"

#include <QCoreApplication>
#include <QFile>

bool reportcheck(reportoutput &output, QByteArrayView bytes)
{
    const QList<finding> findings = edidcheck::run(bytes);
    QString text;
    for (const finding &f : findings) {
        const QString level = f.level == finding::error
            ? QCoreApplication::translate("edidcheck", "Fehler")
            : QCoreApplication::translate("edidcheck", "Warnung");
        // The four strings go in with one arg() call, so a "%1" inside f.text stays as it is.
        text += QStringLiteral("%1 %2,%3: %4\n").arg(level, QString::number(f.offset), QString::number(f.length), f.text);
    }
    if (findings.isEmpty())
        text = edidcheck::summary(findings) + QLatin1Char('\n');
    const QByteArray utf8 = text.toUtf8();
    output.bytes(utf8.constData(), utf8.size());
    return edidcheck::haserror(findings);
}

QByteArray wholefile(const QString &path)
{
    // A longer file is cut at 32768 bytes without an error; a shorter one comes back whole.
    constexpr qint64 limit = qint64(256) * 128; // 255 extension blocks and the base block
    QFile file;
    if (!edidfile::openregular(file, path))
        return QByteArray();
    return file.read(limit);
}
