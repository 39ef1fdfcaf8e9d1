// The helper as the program starts it: its command line, the EDID on
// standard input, DESTDIR as its root, and a prefix refused under pkexec.
#include "overrideroot.h"

#include <QProcess>
#include <QtTest>

namespace {

struct result
{
    int exitcode = -1;
    QByteArray out;
    QByteArray err;
};

result start(const QStringList &arguments, const QByteArray &input, const QProcessEnvironment &environment)
{
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(OVERRIDE_PROGRAM), arguments);
    if (!helper.waitForStarted())
        qFatal("the helper did not start");
    helper.write(input);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(20000))
        qFatal("the helper did not end");
    return {helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1, helper.readAllStandardOutput(),
            helper.readAllStandardError()};
}

QByteArray sample()
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("sample missing");
    return file.readAll();
}

} // namespace

class tst_overrideprogram : public QObject
{
    Q_OBJECT

private slots:
    void usage_data();
    void usage();
    void edidfromstandardinput();
    void longerinputrefused();
    void noprefixunderpkexec();
};

void tst_overrideprogram::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no connector") << QStringList{QStringLiteral("immediate")};
    QTest::newRow("unknown mode") << QStringList{QStringLiteral("later"), QStringLiteral("card0-DVI-I-1")};
    QTest::newRow("one word too many")
        << QStringList{QStringLiteral("reset"), QStringLiteral("card0-DVI-I-1"), QStringLiteral("x")};
}

void tst_overrideprogram::usage()
{
    QFETCH(QStringList, arguments);
    overrideroot root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root.path());
    const auto before = root.snapshot();
    const result done = start(arguments, QByteArray(), environment);
    QCOMPARE(done.exitcode, 2);
    QVERIFY(done.err.startsWith("Usage: velquin-override immediate CONNECTOR < EDID\n"));
    QCOMPARE(root.snapshot(), before);
}

void tst_overrideprogram::edidfromstandardinput()
{
    overrideroot root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root.path());
    const QByteArray edid = sample();
    const result done = start({QStringLiteral("permanent"), QStringLiteral("card0-DVI-I-1")}, edid, environment);
    QCOMPARE(done.err, QByteArray());
    QCOMPARE(done.exitcode, 0);
    QCOMPARE(root.read(QStringLiteral("usr/lib/firmware/edid/velquin-card0-DVI-I-1.bin")), edid);
    // Below a prefix the system's programs are named, not run.
    QVERIFY(done.out.contains("not run below a prefix root: /usr/sbin/update-grub\n"));
    QVERIFY(done.out.endsWith("after a reboot too; \"reset\" undoes it\n"));

    const result reset = start({QStringLiteral("reset"), QStringLiteral("card0-DVI-I-1")}, QByteArray(), environment);
    QCOMPARE(reset.exitcode, 0);
    QVERIFY(!root.exists(QStringLiteral("usr/lib/firmware/edid/velquin-card0-DVI-I-1.bin")));
}

void tst_overrideprogram::longerinputrefused()
{
    overrideroot root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root.path());
    const auto before = root.snapshot();
    const result done = start({QStringLiteral("immediate"), QStringLiteral("card0-DVI-I-1")},
                              sample() + QByteArray(5000, '\0'), environment);
    QCOMPARE(done.exitcode, 1);
    QCOMPARE(done.err, QByteArray("velquin-override: an EDID of 5256 bytes; whole 128-byte blocks, at most 256, "
                                  "are taken; nothing written\n"));
    QCOMPARE(root.snapshot(), before);
}

// pkexec starts the helper with PKEXEC_UID set: the user it acts for chooses
// no root of their own. A connector that no machine has shows which root was
// looked at, and nothing is written anywhere.
void tst_overrideprogram::noprefixunderpkexec()
{
    overrideroot root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root.path());
    environment.insert(QStringLiteral("PKEXEC_UID"), QStringLiteral("1000"));
    const result done = start({QStringLiteral("reset"), QStringLiteral("card99-Nowhere-7")}, QByteArray(), environment);
    QCOMPARE(done.exitcode, 1);
    QCOMPARE(done.err, QByteArray("velquin-override: no DRM connector card99-Nowhere-7 in /sys/class/drm; "
                                  "nothing written\n"));
}

QTEST_GUILESS_MAIN(tst_overrideprogram)
#include "tst_overrideprogram.moc"
