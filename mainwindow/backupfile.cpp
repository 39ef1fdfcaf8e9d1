#include "backupfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>

#include <fcntl.h>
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

// Every run of characters that are not safe as one "-" (or the "_" before it
// when there is one), no "-" at the end.
QString cleaned(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (safe(c))
            out += c;
        else if (!out.isEmpty() && !out.endsWith(QLatin1Char('-')) && !out.endsWith(QLatin1Char('_')))
            out += QLatin1Char('-');
    }
    while (out.endsWith(QLatin1Char('-')))
        out.chop(1);
    return out;
}

const QString stampformat = QStringLiteral("yyyy-MM-dd_HHmmss");

backupfile::syncfunction syncer;

int syncdescriptor(int descriptor)
{
    return syncer ? syncer(descriptor) : ::fsync(descriptor);
}

// The folder's entry of a file just linked into it reaches the disk only
// when the folder itself is synced.
bool syncfolder(const QString &folder, QString &reason)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        reason = qt_error_string(errno);
        return false;
    }
    const bool synced = syncdescriptor(descriptor) == 0;
    if (!synced)
        reason = qt_error_string(errno);
    ::close(descriptor);
    return synced;
}

} // namespace

void backupfile::setsync(syncfunction sync)
{
    syncer = std::move(sync);
}

QString backupfile::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Velquin/backups");
}

QString backupfile::basename(const QDateTime &time, const QString &display, const QString &connector)
{
    QString text = display.left(maxdisplaytext);
    text.replace(QLatin1String(" : "), QLatin1String("_"));
    const QString name = cleaned(text);
    const QString stamp = time.toString(stampformat);
    QString base = name.isEmpty() ? stamp : stamp + QLatin1Char('_') + name;
    // No "_" in the connector's part: it would read as the number of a second backup.
    QString port = connector.left(maxdisplaytext);
    port.replace(QLatin1Char('_'), QLatin1Char('-'));
    port = cleaned(port);
    if (!port.isEmpty())
        base += QLatin1Char('@') + port;
    return base;
}

backupfile::nameparts backupfile::parse(const QString &filename)
{
    // By hand rather than by regular expressions: the list of the backups
    // parses every name of a folder that may hold thousands.
    nameparts parts;
    QStringView rest(filename);
    if (rest.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        rest.chop(4);
    // "yyyy-MM-dd_HHmmss", then "_" and the display or "@" and the connector, or nothing.
    static constexpr char shape[] = "dddd-dd-dd_dddddd";
    constexpr qsizetype stamplength = sizeof shape - 1;
    bool stamped = rest.size() >= stamplength;
    for (qsizetype i = 0; stamped && i < stamplength; ++i) {
        const QChar c = rest.at(i);
        stamped = shape[i] == 'd' ? c.isDigit() && c.unicode() < 128 : c == QLatin1Char(shape[i]);
    }
    if (stamped && rest.size() > stamplength && rest.at(stamplength) != QLatin1Char('_')
        && rest.at(stamplength) != QLatin1Char('@'))
        stamped = false;
    if (!stamped) {
        parts.display = rest.toString();
        return parts;
    }
    parts.stamp = rest.left(stamplength).toString();
    rest = rest.mid(stamplength);
    if (rest.startsWith(QLatin1Char('_')))
        rest = rest.mid(1);

    const qsizetype at = rest.lastIndexOf(QLatin1Char('@'));
    QStringView tail = at < 0 ? rest : rest.mid(at + 1);
    // "_2", "_3", ...: a second backup of that second.
    const qsizetype underscore = tail.lastIndexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        bool number = false;
        const int value = tail.mid(underscore + 1).toInt(&number);
        if (number && value >= 2 && tail.at(underscore + 1).isDigit() && tail.at(underscore + 1) != QLatin1Char('0')) {
            parts.number = value;
            tail = tail.left(underscore);
        }
    }
    if (at < 0) {
        parts.display = tail.toString();
    } else {
        parts.display = rest.left(at).toString();
        parts.connector = tail.toString();
    }
    return parts;
}

QString backupfile::save(const QString &folder, const QDateTime &time, const QString &display,
                         const QString &connector, const unsigned char *bytes, QString &error)
{
    return save(folder, time, display, connector, QByteArray(reinterpret_cast<const char *>(bytes), size), error);
}

QString backupfile::save(const QString &folder, const QDateTime &time, const QString &display,
                         const QString &connector, const QByteArray &bytes, QString &error)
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
    if (syncdescriptor(file.handle()) != 0)
        return failwritten(qt_error_string(errno));

    const QString base = QDir(folder).filePath(basename(time, display, connector));
    for (int number = 1; number <= maxnames; ++number) {
        const QString path =
            number == 1 ? base + QStringLiteral(".bin") : base + QStringLiteral("_%1.bin").arg(number);
        if (taken(path))
            continue;
        // The rename never replaces a file: one made meanwhile under the same
        // name makes it fail, and the next name is tried.
        if (file.rename(path)) {
            // The backup is whole under its name; without its name on disk
            // too, the send must not count on it.
            QString reason;
            if (!syncfolder(folder, reason))
                return fail(reason);
            return path;
        }
        if (!taken(path))
            return failwritten(file.errorString());
    }
    QFile::remove(file.fileName());
    return fail(QCoreApplication::translate("backupfile", "zu viele Sicherungen in einer Sekunde"));
}
