// The helper as the program starts it: its command line, the EDID on
// standard input, DESTDIR as its root, and a prefix refused under pkexec.
#include "overrideroot.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// What one run of the helper left behind. The exit code stays -1 unless the process ended
// normally, so a crash can't be mistaken for one of the codes 0, 1 or 2 that the tests compare.
struct result
{
    int exitcode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the helper once and blocks until it ends. A helper that doesn't start or finish ends the
// whole test program through qFatal, because QVERIFY returns without a value and so can't be used
// in a function that returns a result.
result start(const QStringList &arguments, const QByteArray &input, const QProcessEnvironment &environment)
{
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(OVERRIDE_PROGRAM), arguments);
    if (!helper.waitForStarted())
        qFatal("the helper did not start");
    // write() only queues the bytes; they go out while waitForFinished() runs. Closing the channel
    // takes effect after the queued bytes are written and gives the helper its end of input, even
    // when the input is empty.
    helper.write(input);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(20000))
        qFatal("the helper did not end");
    // QProcess defines exitCode() only for a normal exit, so the status is checked first.
    return {helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1, helper.readAllStandardOutput(),
            helper.readAllStandardError()};
}

// A real EDID of 256 bytes, two blocks of 128, read from the source tree. The length matters to
// longerinputrefused(), whose expected message counts it.
QByteArray sample()
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("sample missing");
    return file.readAll();
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Each test run makes its own overrideroot, so no row sees another's files.
class tst_overrideprogram : public QObject
{
    Q_OBJECT

private slots:
    void usage_data();
    void usage();
    void edidfromstandardinput();
    void longerinputrefused();
    void noprefixunderpkexec();
    void packageremoval_data();
    void packageremoval();
};

void tst_overrideprogram::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no connector") << QStringList{QStringLiteral("immediate")};
    QTest::newRow("unknown mode") << QStringList{QStringLiteral("later"), QStringLiteral("card0-DVI-I-1")};
    QTest::newRow("one word too many")
        << QStringList{QStringLiteral("reset"), QStringLiteral("card0-DVI-I-1"), QStringLiteral("x")};
    // The reverse of "no connector": reset-all takes no further word, while the other modes need
    // exactly one.
    QTest::newRow("reset-all with a connector") << QStringList{QStringLiteral("reset-all"), QStringLiteral("card0-DVI-I-1")};
}

void tst_overrideprogram::usage()
{
    QFETCH(QStringList, arguments);
    overrideroot root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root.path());
    // Taken before the run so that the comparison at the end shows a usage error leaves the root
    // untouched.
    const auto before = root.snapshot();
    const result done = start(arguments, QByteArray(), environment);
    // A wrong command line gives 2; the refusals tested below give 1.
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

    // Works on the root the permanent run has just changed, so the file's absence afterwards
    // proves the undoing.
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
    // 256 + 5000 = 5256 bytes, which is 41 whole blocks (5248) and 8 bytes over. The valid EDID in
    // front doesn't help: the input is refused as a whole, not cut to the part that fits.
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
    // The path in the message carries no prefix although DESTDIR is set, which shows that
    // PKEXEC_UID made the helper ignore it.
    QCOMPARE(done.err, QByteArray("velquin-override: no DRM connector card99-Nowhere-7 in /sys/class/drm; "
                                  "nothing written\n"));
}

// The package's prerm, with the built helper in place of the installed one:
// a removal (or a purge) undoes every permanent override and says so, an
// upgrade keeps them, and a reset that fails stops the removal.
void tst_overrideprogram::packageremoval_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("blocked"); // the firmware folder a symbolic link
    QTest::addColumn<int>("exitcode");
    QTest::addColumn<bool>("undone");
    QTest::newRow("remove") << "remove" << false << 0 << true;
    QTest::newRow("purge") << "purge" << false << 0 << true;
    QTest::newRow("upgrade") << "upgrade" << false << 0 << false;
    QTest::newRow("remove, the reset refused") << "remove" << true << 1 << false;
}

void tst_overrideprogram::packageremoval()
{
    QFETCH(QString, action);
    QFETCH(bool, blocked);
    QFETCH(int, exitcode);
    QFETCH(bool, undone);
    QFile configured(QStringLiteral(PRERM_SCRIPT));
    QVERIFY(configured.open(QIODevice::ReadOnly));
    QByteArray script = configured.readAll();
    const QByteArray installed = "helper=" INSTALLED_HELPER "\n";
    // Without this check, a changed helper line in the script would make the replacement do
    // nothing, and the test would run the installed helper instead of the built one.
    QVERIFY(script.contains(installed));
    script.replace(installed, "helper=" OVERRIDE_PROGRAM "\n");

    overrideroot root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root.path());
    const QString firmware = QStringLiteral("usr/lib/firmware/edid/velquin-card0-DVI-I-1.bin");
    // The override to be undone has to exist first; otherwise the later checks for missing files
    // would pass without any reset.
    QCOMPARE(start({QStringLiteral("permanent"), QStringLiteral("card0-DVI-I-1")}, sample(), environment).exitcode, 0);
    QVERIFY(root.exists(firmware));
    if (blocked) {
        // The folder is renamed and linked under its old name, so the override can still be
        // reached, but only through a symbolic link, which the helper must refuse.
        QVERIFY(QDir(root.file(QStringLiteral("usr/lib/firmware"))).rename(QStringLiteral("edid"), QStringLiteral("real")));
        QVERIFY(QFile::link(root.file(QStringLiteral("usr/lib/firmware/real")), root.file(QStringLiteral("usr/lib/firmware/edid"))));
    }
    // Taken after the override and the link are in place: this is the state that an upgrade or a
    // failed reset has to keep.
    const auto before = root.snapshot();

    QProcess shell;
    shell.setProcessEnvironment(environment);
    // With -s the shell reads the script from standard input, and the action becomes its $1, as
    // when the package manager calls prerm. The helper inherits DESTDIR through the shell.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-s"), action});
    QVERIFY(shell.waitForStarted());
    shell.write(script);
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(20000));
    const QByteArray out = shell.readAllStandardOutput();
    const QByteArray err = shell.readAllStandardError();
    QCOMPARE(shell.exitCode(), exitcode);
    // An upgrade must be silent as well as harmless, so it returns before the checks of the
    // messages.
    if (action == QLatin1String("upgrade")) {
        QCOMPARE(out, QByteArray());
        QCOMPARE(root.snapshot(), before);
        return;
    }
    QVERIFY2(out.startsWith("velquin: undoing the permanent system EDIDs set with velquin-override"), out);
    // The opening message is expected in both remaining cases, since it is printed before the
    // outcome of the reset is known.
    if (undone) {
        QCOMPARE(err, QByteArray());
        QVERIFY(!root.exists(firmware));
        QVERIFY(!root.exists(QStringLiteral("etc/default/grub.d/velquin-edid.cfg")));
        QVERIFY(!root.exists(QStringLiteral("etc/initramfs-tools/hooks/velquin-edid")));
        QCOMPARE(root.read(QStringLiteral("sys/module/drm/parameters/edid_firmware")), QByteArray(","));
        QVERIFY(out.contains("not run below a prefix root: /usr/sbin/update-grub\n"));
        QVERIFY(out.contains("not run below a prefix root: /usr/sbin/update-initramfs -u\n"));
        QVERIFY(out.endsWith("done: no permanent EDID override of velquin-override is left\n"));
    } else {
        QVERIFY2(err.contains("usr/lib/firmware/edid is a symbolic link; nothing written\n"), err);
        QVERIFY2(err.endsWith("reset-all\" can finish it once the cause above is dealt with\n"), err);
        // A refused reset must not stop halfway: the boot configuration and the hook have to
        // remain along with the firmware file.
        QCOMPARE(root.snapshot(), before);
    }
}

// Supplies a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_overrideprogram)
#include "tst_overrideprogram.moc"
