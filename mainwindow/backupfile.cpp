#include "backupfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>

#include <unistd.h>

namespace {

// More tries than sends fit into one second.
constexpr int maxnames = 1000;
// Display names are short; a list text from odd bytes is cut well below the
// 255 bytes a file name may have.
constexpr int maxdisplaytext = 100;

bool safe(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
           || c == QLatin1Char('_');
}

// A name that is there in any form, a link to nothing included.
bool taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString backupfile::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Velquin/backups");
}

QString backupfile::basename(const QDateTime &time, const QString &display)
{
    QString text = display.left(maxdisplaytext);
    text.replace(QLatin1String(" : "), QLatin1String("_"));
    QString cleaned;
    for (const QChar c : std::as_const(text)) {
        if (safe(c))
            cleaned += c;
        else if (!cleaned.isEmpty() && !cleaned.endsWith(QLatin1Char('-')) && !cleaned.endsWith(QLatin1Char('_')))
            cleaned += QLatin1Char('-');
    }
    while (cleaned.endsWith(QLatin1Char('-')))
        cleaned.chop(1);
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    return cleaned.isEmpty() ? stamp : stamp + QLatin1Char('_') + cleaned;
}

QString backupfile::save(const QString &folder, const QDateTime &time, const QString &display,
                         const unsigned char *bytes, QString &error)
{
    return save(folder, time, display, QByteArray(reinterpret_cast<const char *>(bytes), size), error);
}

QString backupfile::save(const QString &folder, const QDateTime &time, const QString &display,
                         const QByteArray &bytes, QString &error)
{
    if (!QDir().mkpath(folder)) {
        error = QCoreApplication::translate("backupfile", "Ordner %1 kann nicht angelegt werden").arg(folder);
        return QString();
    }

    // Written under a hidden name first: a backup that is there is whole.
    QTemporaryFile file(folder + QStringLiteral("/.backup-XXXXXX"));
    file.setAutoRemove(false);
    const auto fail = [&error, &folder](const QString &reason) {
        error = QCoreApplication::translate("backupfile", "%1 kann nicht geschrieben werden: %2").arg(folder, reason);
        return QString();
    };
    if (!file.open())
        return fail(file.errorString());
    const auto failwritten = [&file, &fail](const QString &reason) {
        QFile::remove(file.fileName());
        return fail(reason);
    };
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failwritten(file.errorString());
    if (::fsync(file.handle()) != 0)
        return failwritten(qt_error_string(errno));

    const QString base = QDir(folder).filePath(basename(time, display));
    for (int number = 1; number <= maxnames; ++number) {
        const QString path =
            number == 1 ? base + QStringLiteral(".bin") : base + QStringLiteral("_%1.bin").arg(number);
        if (taken(path))
            continue;
        // The rename never replaces a file: one made meanwhile under the same
        // name makes it fail, and the next name is tried.
        if (file.rename(path))
            return path;
        if (!taken(path))
            return failwritten(file.errorString());
    }
    QFile::remove(file.fileName());
    return fail(QCoreApplication::translate("backupfile", "zu viele Sicherungen in einer Sekunde"));
}
