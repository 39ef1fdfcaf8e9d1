// liblumbra.so as the program links it and drvsetup loads it: exactly the
// functions of the interface are visible: the eight it was made with, the
// two for the system's side of a display, the bus-only read and the read of a longer EDID.
#include <QtTest>

#include <dlfcn.h>

namespace {

const QStringList functions{"InitLumbra",      "EnumGetFirst",     "EnumGetNext",   "ReadEDID256",
                            "WriteI2CBuf",     "GetEDIDOption",    "InstallDriver", "UninstallDriver",
                            "GetConnectorName", "ReadSystemEDID", "ReadBusEDID256",
                            "ReadEDIDBlocks"};

} // namespace

class tst_exports : public QObject
{
    Q_OBJECT

private slots:
    void dlsymfindsall();
    void nmlistsexactlythese();
};

void tst_exports::dlsymfindsall()
{
    void *library = dlopen(LUMBRA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(library, dlerror());
    for (const QString &name : functions)
        QVERIFY2(dlsym(library, name.toLatin1().constData()), qPrintable(name));
    QVERIFY(!dlsym(library, "_ZN6lumbra11environmentEv")); // the test seam stays inside
    dlclose(library);
}

void tst_exports::nmlistsexactlythese()
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", LUMBRA_LIBRARY});
    if (!nm.waitForStarted())
        QSKIP("nm is not installed");
    QVERIFY(nm.waitForFinished());
    QCOMPARE(nm.exitCode(), 0);
    QStringList exported;
    for (const QByteArray &line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && fields[1] != "A") // skip the version node
            exported << QString::fromLatin1(fields[2]);
    }
    exported.sort();
    QStringList expected = functions;
    expected.sort();
    QCOMPARE(exported, expected);
}

QTEST_APPLESS_MAIN(tst_exports)
#include "tst_exports.moc"
