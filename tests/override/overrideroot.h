// A temporary root as the helper sees a machine: a DRM connector in sysfs,
// debugfs' edid_override, the drm.edid_firmware parameter and, when asked
// for, update-grub and update-initramfs. A recorder takes the place of the
// programs the helper starts.
#ifndef OVERRIDEROOT_H
#define OVERRIDEROOT_H

#include "commands.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <sys/stat.h>
#include <vector>

class commandrecorder : public velquinoverride::commandrunner
{
public:
    int run(const std::vector<std::string> &words) override
    {
        QStringList line;
        for (const std::string &word : words)
            line << QString::fromStdString(word);
        calls << line.join(QLatin1Char(' '));
        return answers.value(line.join(QLatin1Char(' ')), answer);
    }
    QStringList calls;
    int answer = 0;
    QMap<QString, int> answers; // by command line, before answer
};

class overrideroot
{
public:
    overrideroot(bool grub = true, bool initramfs = true)
    {
        connector(QStringLiteral("card0-DVI-I-1"));
        write(QStringLiteral("sys/module/drm/parameters/edid_firmware"), "\n");
        if (grub)
            write(QStringLiteral("usr/sbin/update-grub"), "");
        if (initramfs)
            write(QStringLiteral("usr/sbin/update-initramfs"), "");
    }

    // A connector with its status and debugfs file, as the kernel shows them.
    void connector(const QString &folder) const
    {
        write(QStringLiteral("sys/class/drm/") + folder + QStringLiteral("/status"), "connected\n");
        const qsizetype dash = folder.indexOf(QLatin1Char('-'));
        write(QStringLiteral("sys/kernel/debug/dri/") + folder.mid(4, dash - 4) + QLatin1Char('/') +
                  folder.mid(dash + 1) + QStringLiteral("/edid_override"),
              "");
    }

    QString path() const { return dir.path(); }
    QString file(const QString &relative) const { return dir.filePath(relative); }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        const QString name = dir.filePath(relative);
        QDir().mkpath(QFileInfo(name).path());
        QFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }
    QByteArray read(const QString &relative) const
    {
        QFile in(dir.filePath(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString &relative) const { return QFileInfo::exists(dir.filePath(relative)); }
    // The permission bits, as stat gives them; -1 when missing.
    int mode(const QString &relative) const
    {
        struct stat status {};
        if (lstat(QFile::encodeName(dir.filePath(relative)).constData(), &status) != 0)
            return -1;
        return int(status.st_mode & 07777);
    }

    // Every entry below the root (links not followed) with what it holds:
    // a file's bytes, a link's target, a folder's mark.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> entries;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            const QFileInfo info = it.fileInfo();
            QByteArray content;
            if (info.isSymLink())
                content = "-> " + info.symLinkTarget().toUtf8();
            else if (info.isDir())
                content = "<folder>";
            else
                content = read(QDir(dir.path()).relativeFilePath(name));
            entries.insert(QDir(dir.path()).relativeFilePath(name), content);
        }
        return entries;
    }

private:
    QTemporaryDir dir;
};

#endif
