// A fake DRM class folder and device folder in a temporary folder, made the
// real backend's environment for the life of the object.
#ifndef FAKESYSFS_H
#define FAKESYSFS_H

#include "environment.h"
#include "fakebus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class fakesysfs
{
public:
    fakesysfs()
    {
        QDir(dir.path()).mkpath("sys");
        QDir(dir.path()).mkpath("dev");
        qunsetenv("LUMBRA_SIMULATION");
        lumbra::accessenvironment &settings = lumbra::environment();
        settings.sysfsroot = sys().toStdString();
        settings.devdir = dev().toStdString();
        settings.transport = bus;
        settings.modules = modules;
    }
    ~fakesysfs() { lumbra::environment() = lumbra::accessenvironment(); }

    QString sys() const { return dir.filePath("sys"); }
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
        if (ddc >= 0)
            QFile::link(QString("../../../devices/pci0000:00/0000:00:02.0/i2c-%1").arg(ddc), path + "/ddc");
        for (int child : children)
            connectors.mkpath(folder + "/i2c-" + QString::number(child));
    }

    void setstatus(const QString &folder, const QByteArray &status) const
    {
        write(sys() + "/" + folder + "/status", status + "\n");
    }
    void devnode(const QString &name) const { write(dev() + "/" + name, QByteArray()); }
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
