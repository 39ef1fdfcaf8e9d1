// A fake DRM class folder and device folder in a temporary folder, made the
// real backend's environment for the life of the object.
#ifndef FAKESYSFS_H
#define FAKESYSFS_H

#include "environment.h"
#include "fakebus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

class fakesysfs
{
public:
    fakesysfs()
    {
        QDir(dir.path()).mkpath("sys/class/drm");
        QDir(dir.path()).mkpath("sys/devices");
        QDir(dir.path()).mkpath("dev");
        qunsetenv("LUMBRA_SIMULATION");
        lumbra::accessenvironment &settings = lumbra::environment();
        settings.sysfsroot = sys().toStdString();
        settings.sysfsdevices = dir.filePath("sys/devices").toStdString();
        settings.devdir = dev().toStdString();
        settings.transport = bus;
        settings.modules = modules;
    }
    ~fakesysfs() { lumbra::environment() = lumbra::accessenvironment(); }

    QString root() const { return dir.path(); }
    QString sys() const { return dir.filePath("sys/class/drm"); }
    QString dev() const { return dir.filePath("dev"); }
    QString device(int bus) const { return dev() + "/i2c-" + QString::number(bus); }

    // A connector folder as the kernel shows it. edid: no file when null.
    void connector(const QString &folder, const QByteArray &status, const QByteArray &edid = QByteArray(),
                   int ddc = -1, const QList<int> &children = {}) const
    {
        QDir connectors(sys());
        connectors.mkpath(folder);
        const QString path = connectors.filePath(folder);
        write(path + "/status", status + "\n");
        if (!edid.isNull())
            write(path + "/edid", edid);
        if (ddc >= 0) {
            const QString adapter = QString("pci0000:00/0000:00:02.0/i2c-%1").arg(ddc);
            adapterfolder(dir.filePath("sys/devices/" + adapter));
            QFile::link("../../../devices/" + adapter, path + "/ddc");
        }
        for (int child : children)
            adapterfolder(connectors.filePath(folder + "/i2c-" + QString::number(child)));
    }

    // An adapter folder i2c-N as the kernel shows it with i2c-dev loaded: its
    // node's numbers in i2c-dev/i2c-N/dev.
    static void adapterfolder(const QString &path)
    {
        const QString name = QFileInfo(path).fileName();
        QDir().mkpath(path + "/i2c-dev/" + name);
        write(path + "/i2c-dev/" + name + "/dev", "89:" + name.mid(4).toLatin1() + "\n");
    }

    void setstatus(const QString &folder, const QByteArray &status) const
    {
        write(sys() + "/" + folder + "/status", status + "\n");
    }
    void devnode(const QString &name) const { write(dev() + "/" + name, QByteArray()); }

    // Makes one entry below base: "name/" a folder (an adapter when it is
    // named i2c-N), "name>target" a symbolic
    // link (a target starting with @ is made absolute inside the temporary
    // folder), anything else an empty file.
    void make(const QString &base, const QString &planned) const
    {
        const int arrow = planned.indexOf('>');
        if (arrow >= 0) {
            QString target = planned.mid(arrow + 1);
            if (target.startsWith('@'))
                target = root() + target.mid(1);
            if (!QFile::link(target, base + "/" + planned.left(arrow)))
                qFatal("cannot link %s", qPrintable(planned));
        } else if (planned.endsWith('/')) {
            QDir(base).mkpath(planned);
            if (QFileInfo(planned.chopped(1)).fileName().startsWith("i2c-"))
                adapterfolder(base + "/" + planned.chopped(1));
        } else {
            QDir(base).mkpath(QFileInfo(base + "/" + planned).path());
            write(base + "/" + planned, QByteArray());
        }
    }
    void removesys() { QDir(sys()).removeRecursively(); }

    std::shared_ptr<fakebus> bus = std::make_shared<fakebus>();
    std::shared_ptr<fakemodules> modules = std::make_shared<fakemodules>();

private:
    static void write(const QString &name, const QByteArray &bytes)
    {
        QFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    QTemporaryDir dir;
};

#endif
