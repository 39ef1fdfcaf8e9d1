/*
 * Packs a command line into one text message and unpacks it again, and collects the raw arguments
 * and folder that the packing needs.
 */
#include "handover.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace {
// Only letters, digits, "-", ".", "_", "~" and "/" travel as they are.
const QByteArray unencoded = QByteArrayLiteral("/");
} // namespace

QString encodehandover(const QByteArrayList &arguments, const QByteArray &workingfolder)
{
    QStringList parts;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Started in /home/u, the argument "a?b" becomes "/home/u/a?b" and travels as
        // "/home/u/a%3Fb".
        QByteArray argument = arguments.at(i);
        // The program's own path is only a marker that the receiver drops.
        if (i > 0 && !argument.isEmpty() && !argument.startsWith('/') && !workingfolder.isEmpty())
            argument = workingfolder + (workingfolder.endsWith('/') ? "" : "/") + argument;
        parts.append(QString::fromLatin1(argument.toPercentEncoding(unencoded)));
    }
    // Encoding has turned each "?" inside an argument into %3F, so the joining ones remain
    // unambiguous.
    return parts.join(QLatin1Char('?'));
}

QStringList decodehandover(const QString &message)
{
    QStringList arguments;
    const QStringList parts = message.split(QLatin1Char('?'));
    for (const QString &part : parts)
        arguments.append(QFile::decodeName(QByteArray::fromPercentEncoding(part.toUtf8())));
    return arguments;
}

QByteArrayList commandline(int argc, char **argv)
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

QByteArray workingfolder()
{
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE when the path does not fit; the buffer then doubles from 4096 bytes
    // up to 1 MiB before giving up with an empty result.
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()))
            return QByteArray(buffer.data());
        if (errno != ERANGE || buffer.size() >= (1u << 20))
            return QByteArray();
        buffer.resize(buffer.size() * 2);
    }
}
