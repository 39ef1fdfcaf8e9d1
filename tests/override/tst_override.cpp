// The helper on a temporary root: the files each mode writes (contents and
// modes) and the reset that leaves none, the run-time parameter, the
// programs it starts (recorded, never run), and every refusal with nothing
// written.
#include "overrideroot.h"
#include "overrides.h"

#include <QProcess>
#include <QtTest>

#include <sstream>

namespace {

using velquinoverride::overridemode;

// These paths are relative to the temporary root; overrideroot puts its folder in front. The
// firmware file carries the whole connector name with its card, while the kernel's entry for it
// says only "DVI-I-1", so two cards with a connector of the same name still get separate files.
const QString firmware = QStringLiteral("usr/lib/firmware/edid/velquin-card0-DVI-I-1.bin");
const QString dropin = QStringLiteral("etc/default/grub.d/velquin-edid.cfg");
const QString hook = QStringLiteral("etc/initramfs-tools/hooks/velquin-edid");
const QString parameter = QStringLiteral("sys/module/drm/parameters/edid_firmware");
const QString debugfile = QStringLiteral("sys/kernel/debug/dri/0/DVI-I-1/edid_override");
const QString status = QStringLiteral("sys/class/drm/card0-DVI-I-1/status");
// These two are command lines as commandrecorder joins them, with the path as on a real machine
// and without the temporary root. Files of the same names under the root decide whether the helper
// finds the programs installed.
const QString updategrub = QStringLiteral("/usr/sbin/update-grub");
const QString updateinitramfs = QStringLiteral("/usr/sbin/update-initramfs -u");

// The path is put together from the VELQUIN_SOURCE_DIR literal, which the build has to define. A
// missing sample ends the whole program at once; an empty array handed on instead would only show
// up later as a refused EDID of 0 bytes.
QByteArray sample(const char *name)
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("sample %s missing", name);
    return file.readAll();
}

// Two blocks, valid checksums.
QByteArray twoblocks()
{
    return sample("01-dell-u3011-del4065.bin");
}

// One block, valid checksum.
QByteArray oneblock()
{
    // The cut block is passed as a complete EDID, so its byte 126 must announce no extension;
    // otherwise the helper refuses it, as the row "extension announced, not given" shows.
    return sample("03-dell-1908fp-analog-del4047.bin").left(128);
}

// The status is the helper's exit status as the tests expect it: 0 for done, 1 for a refusal or a
// failed program, 3 for a permanent override that still needs its boot argument added by hand. It
// starts at -1, which is none of these.
struct outcome
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the helper once against the root and catches its output in strings. The streams are new for
// each call, so out and err belong to one run, but the recorder is the caller's: its calls add up
// over several runs until a test clears them. A reset passes no EDID and relies on the empty
// default.
outcome run(overrideroot &root, commandrecorder &commands, overridemode mode, const QString &connector,
            const QByteArray &edid = QByteArray())
{
    std::ostringstream out, err;
    velquinoverride::overridesystem system{velquinoverride::rootfolder(root.path().toStdString()), commands, out,
                                           err};
    outcome result;
    result.status = velquinoverride::runoverride(
        mode, connector.toStdString(), std::vector<uint8_t>(edid.begin(), edid.end()), system);
    result.out = QString::fromStdString(out.str());
    result.err = QString::fromStdString(err.str());
    return result;
}

// Both are octal and are compared with overrideroot::mode, which keeps the bits under 07777, so a
// stray set-user-ID or sticky bit fails the comparison too.
constexpr int publicfile = 0644;
constexpr int script = 0755;

// The two command lines GRUB writes after /etc/default/grub set them and the
// drop-in was read, as "LINUX|LINUX_DEFAULT".
QString grublines(const overrideroot &root, const QString &linux, const QString &linuxdefault)
{
    QProcess shell;
    // The values go in as arguments ("sh" is $0, then $1 to $3) and not as part of the script, so
    // spaces and quotes in them need no escaping. Both variables are set before the drop-in is
    // read, because the drop-in changes what it finds in them.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("GRUB_CMDLINE_LINUX=$1; GRUB_CMDLINE_LINUX_DEFAULT=$2; . \"$3\"; "
                                "printf '%s|%s' \"$GRUB_CMDLINE_LINUX\" \"$GRUB_CMDLINE_LINUX_DEFAULT\""),
                 QStringLiteral("sh"), linux, linuxdefault, root.file(dropin)});
    // A failure comes back as text, so the caller's comparison fails and prints the shell's own
    // message. A shell that couldn't start or ran longer than 20 seconds ends up here as well.
    if (!shell.waitForFinished(20000) || shell.exitCode() != 0)
        return QStringLiteral("<the drop-in failed: %1>").arg(QString::fromLocal8Bit(shell.readAllStandardError()));
    return QString::fromLocal8Bit(shell.readAllStandardOutput());
}

} // namespace

// The tests that touch files each build an overrideroot of their own, so nothing carries over from
// one to the next. kernelorder and firmwareentries need none, since they check functions that work
// on strings only.
class tst_override : public QObject
{
    Q_OBJECT

private slots:
    void immediate_data();
    void immediate();
    void permanentandreset_data();
    void permanentandreset();
    void parameterkeepsothers();
    void twoconnectors();
    void refused_data();
    void refused();
    void failedcommandreported();
    void onefailedcommandreported();
    void userargumentkept_data();
    void userargumentkept();
    void runtimeentryrestored();
    void longernamefirst();
    void kernelorder();
    void firmwareentries_data();
    void firmwareentries();
    void goneconnectorreset();
    void attributenevermade();
    void resetall_data();
    void resetall();
};

void tst_override::immediate_data()
{
    QTest::addColumn<QByteArray>("edid");
    QTest::newRow("one block") << oneblock();
    QTest::newRow("two blocks") << twoblocks();
}

void tst_override::immediate()
{
    QFETCH(QByteArray, edid);
    overrideroot root;
    commandrecorder commands;
    // Taken before the run and then edited to what the run may change; comparing whole snapshots
    // thus also catches any file that was made, changed or removed beyond the debugfs file and the
    // status.
    auto before = root.snapshot();

    const outcome done = run(root, commands, overridemode::immediate, QStringLiteral("card0-DVI-I-1"), edid);
    // The error text is compared before the status, so a failing run shows the helper's own
    // message and not just two numbers.
    QCOMPARE(done.err, QString());
    QCOMPARE(done.status, 0);
    QCOMPARE(root.read(debugfile), edid);
    // Writing "detect" to the status makes the kernel probe the connector again; without it the
    // new EDID would wait for the next probe.
    QCOMPARE(root.read(status), QByteArray("detect"));
    // Nothing else: no file, no program.
    before[debugfile] = edid;
    before[status] = "detect";
    QCOMPARE(root.snapshot(), before);
    QVERIFY(commands.calls.isEmpty());
    QVERIFY(done.out.contains(QStringLiteral("writing the EDID (%1 bytes) to %2").arg(edid.size()).arg(root.file(debugfile))));
    QVERIFY(done.out.contains(QStringLiteral("writing \"detect\" to ") + root.file(status)));

    const outcome reset = run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1"));
    QCOMPARE(reset.status, 0);
    QCOMPARE(root.read(debugfile), QByteArray("reset")); // no newline: the kernel refuses "reset\n"
    QCOMPARE(root.read(status), QByteArray("detect"));
    QVERIFY(commands.calls.isEmpty()); // no file was there: the boot setting is left alone
}

void tst_override::permanentandreset_data()
{
    QTest::addColumn<bool>("grub");
    QTest::addColumn<bool>("initramfs");
    QTest::newRow("GRUB and initramfs-tools") << true << true;
    // Each program is left out once, because the two cases differ: without GRUB the helper ends
    // with 3 and prints the argument, without initramfs-tools it simply skips the hook and still
    // ends with 0.
    QTest::newRow("no GRUB") << false << true;
    QTest::newRow("no initramfs-tools") << true << false;
}

void tst_override::permanentandreset()
{
    QFETCH(bool, grub);
    QFETCH(bool, initramfs);
    overrideroot root(grub, initramfs);
    commandrecorder commands;
    const auto before = root.snapshot();
    const QByteArray edid = twoblocks();
    const QString argument = QStringLiteral("drm.edid_firmware=DVI-I-1:edid/velquin-card0-DVI-I-1.bin");

    const outcome done = run(root, commands, overridemode::permanent, QStringLiteral("card0-DVI-I-1"), edid);
    QCOMPARE(done.err, QString());
    QCOMPARE(done.status, grub ? 0 : 3);
    QCOMPARE(root.read(firmware), edid);
    QCOMPARE(root.mode(firmware), publicfile);
    // The kernel's entry has the connector without its card, then the file's path below the
    // firmware folder; the helper writes it without a newline.
    QCOMPARE(root.read(parameter), QByteArray("DVI-I-1:edid/velquin-card0-DVI-I-1.bin"));
    QCOMPARE(root.read(debugfile), QByteArray("reset")); // an immediate override would win over the file
    QCOMPARE(root.read(status), QByteArray("detect"));
    // Collects the programs in the order the helper has to start them, update-grub first, and
    // serves for the reset as well.
    QStringList expected;
    if (grub) {
        QVERIFY(root.read(dropin).startsWith("# Written by velquin-override: the EDIDs the kernel uses in place of the\n"
                                             "# displays' own. \"velquin-override reset CONNECTOR\" removes it.\n"));
        // Only GRUB_CMDLINE_LINUX receives the argument; GRUB_CMDLINE_LINUX_DEFAULT passes through
        // as it was. The call with two empty values checks that no blank is put before the
        // argument when there is nothing to separate it from.
        QCOMPARE(grublines(root, QStringLiteral("quiet"), QStringLiteral("splash")),
                 QStringLiteral("quiet ") + argument + QStringLiteral("|splash"));
        QCOMPARE(grublines(root, QString(), QString()), argument + QLatin1Char('|'));
        QCOMPARE(root.mode(dropin), publicfile);
        expected << updategrub;
        QVERIFY(done.out.endsWith(QStringLiteral(", after a reboot too; \"reset\" undoes it\n")));
    } else {
        // Without update-grub not even the folder for the drop-in may be made.
        QVERIFY(!root.exists(QStringLiteral("etc/default/grub.d")));
        // The exact argument to add by hand, on a line of its own; not done.
        QCOMPARE(done.status, 3);
        QVERIFY(done.out.contains(QStringLiteral("\n    ") + argument + QLatin1Char('\n')));
        QVERIFY(done.out.contains(QStringLiteral("GRUB is not installed: nothing was written for the boot.")));
        QVERIFY(!done.out.contains(QStringLiteral("done:")));
        QVERIFY(done.out.endsWith(QStringLiteral(" until the next reboot; after it only with the argument above "
                                                 "added by hand; \"reset\" undoes it\n")));
    }
    if (initramfs) {
        // This local name hides the constant script, which is why the mode below is compared with
        // ::script.
        const QByteArray script = root.read(hook);
        QVERIFY(script.startsWith("#!/bin/sh\n"));
        QVERIFY(script.contains(
            "copy_file firmware \"$file\" \"/usr/lib/firmware/edid/${file##*/}\"\n"));
        QCOMPARE(root.mode(hook), ::script); // initramfs-tools runs executable hooks only
        expected << updateinitramfs;
    } else {
        QVERIFY(!root.exists(QStringLiteral("etc/initramfs-tools")));
    }
    QCOMPARE(commands.calls, expected);
    // No temporary file is left beside the written ones.
    for (const QString &name : root.snapshot().keys())
        QVERIFY2(!QFileInfo(name).fileName().startsWith(QLatin1Char('.')), qPrintable(name));

    // Emptied so that the reset's programs are compared alone. They must be the same ones: what
    // the first run put into the boot setting and the initramfs only goes when both are built
    // again.
    commands.calls.clear();
    const outcome reset = run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1"));
    QCOMPARE(reset.err, QString());
    QCOMPARE(reset.status, 0);
    QCOMPARE(commands.calls, expected); // the boot setting and the initramfs lose the file again
    // No file of ours is left; the folders made for them may stay.
    auto after = root.snapshot();
    // Drops just the folders that are new since the first snapshot. A new file stays in the map
    // and fails the comparison, and so does an old folder that has gone missing. erase already
    // returns the next entry, so the iterator moves on by itself only in the other branch.
    for (auto it = after.begin(); it != after.end();) {
        if (it.value() == "<folder>" && !before.contains(it.key()))
            it = after.erase(it);
        else
            ++it;
    }
    auto wanted = before;
    wanted[parameter] = ","; // no entry; a newline alone would name a file
    wanted[debugfile] = "reset";
    wanted[status] = "detect";
    QCOMPARE(after, wanted);
    // The helper couldn't add the argument itself, so all the reset can do is tell the user to
    // take it out.
    if (!grub)
        QVERIFY(reset.out.contains(QStringLiteral("remove it there")));
}

void tst_override::parameterkeepsothers()
{
    overrideroot root;
    commandrecorder commands;
    // The old DVI-I-1 entry is replaced and the HDMI-A-1 one kept. After the reset edid/old.bin
    // doesn't return, since in this root neither /etc/default/grub nor the running command line
    // names it; runtimeentryrestored shows the other case.
    root.write(parameter, "HDMI-A-1:edid/mine.bin,DVI-I-1:edid/old.bin\n");
    QCOMPARE(run(root, commands, overridemode::permanent, QStringLiteral("card0-DVI-I-1"), oneblock()).status, 0);
    QCOMPARE(root.read(parameter), QByteArray("HDMI-A-1:edid/mine.bin,DVI-I-1:edid/velquin-card0-DVI-I-1.bin"));
    QCOMPARE(run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1")).status, 0);
    QCOMPARE(root.read(parameter), QByteArray("HDMI-A-1:edid/mine.bin"));
    // An entry that is not ours stays untouched by a reset.
    root.write(parameter, "DVI-I-1:edid/mine.bin\n");
    QCOMPARE(run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1")).status, 0);
    // The newline is still there: the helper left the parameter alone and didn't write the same
    // entry again, which would have dropped it.
    QCOMPARE(root.read(parameter), QByteArray("DVI-I-1:edid/mine.bin\n"));
}

void tst_override::twoconnectors()
{
    overrideroot root;
    // The second connector is on another card, so its debugfs file is under dri/1 and not dri/0.
    root.connector(QStringLiteral("card1-HDMI-A-2"));
    commandrecorder commands;
    QCOMPARE(run(root, commands, overridemode::permanent, QStringLiteral("card0-DVI-I-1"), oneblock()).status, 0);
    QCOMPARE(run(root, commands, overridemode::permanent, QStringLiteral("card1-HDMI-A-2"), twoblocks()).status, 0);
    // HDMI-A-2 was added second but comes first, because entries with longer connector names go
    // before shorter ones, see kernelorder.
    QVERIFY(root.read(dropin).contains(
        "drm.edid_firmware=HDMI-A-2:edid/velquin-card1-HDMI-A-2.bin,DVI-I-1:edid/velquin-card0-DVI-I-1.bin\"\n"));
    QCOMPARE(root.read(QStringLiteral("sys/kernel/debug/dri/1/HDMI-A-2/edid_override")), QByteArray("reset"));

    // Resetting one keeps the other in the boot setting and the initramfs.
    QCOMPARE(run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1")).status, 0);
    QVERIFY(!root.exists(firmware));
    QVERIFY(root.read(dropin).contains("drm.edid_firmware=HDMI-A-2:edid/velquin-card1-HDMI-A-2.bin\"\n"));
    QVERIFY(root.exists(hook));
    QCOMPARE(root.read(parameter), QByteArray("HDMI-A-2:edid/velquin-card1-HDMI-A-2.bin"));

    QCOMPARE(run(root, commands, overridemode::reset, QStringLiteral("card1-HDMI-A-2")).status, 0);
    // The drop-in and the hook serve all overrides together, so they go only with the last one.
    QVERIFY(!root.exists(dropin));
    QVERIFY(!root.exists(hook));
}

void tst_override::refused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("connector");
    QTest::addColumn<QByteArray>("edid");
    QTest::addColumn<QString>("plant"); // "path>target": a symbolic link made first
    QTest::addColumn<QString>("message");

    const QByteArray good = twoblocks();
    const QString bad = QStringLiteral("is no DRM connector name");
    // The name becomes part of the paths the helper reads and writes, so nothing but a card
    // number, a dash and a plain connector name may pass. The list has slashes and "..", a missing
    // or doubled part, a blank, a leading zero in the number and the empty name.
    for (const char *name : {"DVI-I-1", "card0-../../etc", "card0/DVI-I-1", "card0-DVI-I-1/..", "..", "card0-",
                             "card00-DVI-I-1", "card0--DVI", "card0-DVI I", "card-DVI-I-1", ""}) {
        QTest::addRow("permanent, connector '%s'", name)
            << "permanent" << QString::fromLatin1(name) << good << QString() << bad;
    }
    QTest::newRow("reset, connector with a slash") << "reset" << "card0-DVI/../x" << QByteArray() << QString() << bad;
    QTest::newRow("connector not in sysfs") << "immediate" << "card0-HDMI-A-9" << good << QString()
                                            << "no DRM connector card0-HDMI-A-9 in ";
    // A reset refuses a connector that is absent from sysfs only when there is no file of ours for
    // it either; with one it goes ahead, see goneconnectorreset.
    QTest::newRow("reset, connector not in sysfs") << "reset" << "card0-HDMI-A-9" << QByteArray() << QString()
                                                   << "no DRM connector card0-HDMI-A-9 in ";

    QTest::newRow("100 bytes") << "permanent" << "card0-DVI-I-1" << good.left(100) << QString()
                               << "an EDID of 100 bytes; whole 128-byte blocks, at most 256, are taken";
    QTest::newRow("nothing") << "immediate" << "card0-DVI-I-1" << QByteArray() << QString()
                             << "an EDID of 0 bytes; whole 128-byte blocks, at most 256, are taken";
    // Three blocks in all: byte 126 announces one extension, but two follow block 0.
    QTest::newRow("384 bytes, 2 blocks declared") << "immediate" << "card0-DVI-I-1" << good + good.left(128)
                                                  << QString() << "the EDID announces 1 extension blocks, 2 given";
    // 256 * 128 + 128 = 32896 bytes, one block above the limit. The size is whole blocks, so it is
    // the upper bound that refuses it.
    QTest::newRow("32 KiB and a block") << "immediate" << "card0-DVI-I-1" << QByteArray(256 * 128 + 128, '\0')
                                        << QString()
                                        << "an EDID of 32896 bytes; whole 128-byte blocks, at most 256, are taken";
    QByteArray header = good;
    // Byte 7 ends the fixed header and has to be 0. The change also upsets the checksum of block
    // 0, yet the message must name the header.
    header[7] = 1;
    QTest::newRow("no header") << "permanent" << "card0-DVI-I-1" << header << QString() << "no EDID header";
    QByteArray sum0 = good;
    // One byte goes up by one while the checksum byte stays, so the block's sum is off by one. The
    // same is done in block 1 below, where block 0 remains correct and the message has to give the
    // right block and byte.
    sum0[20] = char(sum0.at(20) + 1);
    QTest::newRow("wrong checksum in block 0") << "permanent" << "card0-DVI-I-1" << sum0 << QString()
                                               << "wrong checksum in block 0 (byte 127)";
    QByteArray sum1 = good;
    sum1[254] = char(sum1.at(254) + 1);
    QTest::newRow("wrong checksum in block 1") << "immediate" << "card0-DVI-I-1" << sum1 << QString()
                                               << "wrong checksum in block 1 (byte 255)";
    // Block 0 is untouched and its checksum is right; only the count in byte 126 no longer fits
    // the length.
    QTest::newRow("extension announced, not given") << "permanent" << "card0-DVI-I-1" << good.left(128)
                                                    << QString() << "the EDID announces 1 extension blocks, 0 given";

    // A linked folder would lead the helper's files out to wherever the link points. The rows put
    // the link at different depths of the paths, and one uses reset, which would delete through
    // the link.
    QTest::newRow("grub.d is a link") << "permanent" << "card0-DVI-I-1" << good
                                      << "etc/default/grub.d>@elsewhere" << "/etc/default/grub.d is a symbolic link";
    QTest::newRow("firmware folder is a link") << "permanent" << "card0-DVI-I-1" << good
                                               << "usr/lib/firmware>@elsewhere"
                                               << "/usr/lib/firmware is a symbolic link";
    QTest::newRow("hooks is a link") << "permanent" << "card0-DVI-I-1" << good
                                     << "etc/initramfs-tools/hooks>@elsewhere"
                                     << "/etc/initramfs-tools/hooks is a symbolic link";
    QTest::newRow("reset: firmware folder is a link") << "reset" << "card0-DVI-I-1" << QByteArray()
                                                      << "usr/lib/firmware/edid>@elsewhere"
                                                      << "/usr/lib/firmware/edid is a symbolic link";
    // The folder of card 0 becomes a link to a place that doesn't exist, so the edid_override file
    // can't be reached and the helper reports debugfs as not mounted.
    QTest::newRow("no debugfs") << "immediate" << "card0-DVI-I-1" << good
                                << "sys/kernel/debug/dri/0>@elsewhere/missing" << "debugfs is not mounted";
}

void tst_override::refused()
{
    QFETCH(QString, mode);
    QFETCH(QString, connector);
    QFETCH(QByteArray, edid);
    QFETCH(QString, plant);
    QFETCH(QString, message);

    overrideroot root;
    QDir(root.path()).mkpath(QStringLiteral("elsewhere"));
    if (!plant.isEmpty()) {
        const QString link = plant.section(QLatin1Char('>'), 0, 0);
        // The part after ">" loses its first character, the "@" that stands for the root:
        // "@elsewhere" becomes the folder elsewhere below it.
        const QString target = root.path() + QLatin1Char('/') + plant.section(QLatin1Char('>'), 1).mid(1);
        QDir(root.path()).mkpath(QFileInfo(link).path());
        // The fixture may already have a real folder of that name, and QFile::link fails where
        // something exists, so the folder goes first.
        QDir(root.path() + QLatin1Char('/') + link).removeRecursively();
        QVERIFY(QFile::link(target, root.file(link)));
    }
    commandrecorder commands;
    // Taken after the link is planted, so that any difference found later is the helper's doing.
    const auto before = root.snapshot();
    const overridemode chosen = mode == QLatin1String("immediate") ? overridemode::immediate
                                : mode == QLatin1String("permanent") ? overridemode::permanent
                                                                     : overridemode::reset;
    const outcome done = run(root, commands, chosen, connector, edid);
    // All refusals end the same way: status 1, a message with the program's name in front and
    // "nothing written" at its end, no change below the root and no program started.
    QCOMPARE(done.status, 1);
    QVERIFY2(done.err.startsWith(QStringLiteral("velquin-override: ")), qPrintable(done.err));
    QVERIFY2(done.err.contains(message), qPrintable(done.err));
    QVERIFY2(done.err.endsWith(QStringLiteral("; nothing written\n")), qPrintable(done.err));
    QCOMPARE(root.snapshot(), before);
    QVERIFY(commands.calls.isEmpty());
}

void tst_override::failedcommandreported()
{
    overrideroot root;
    commandrecorder commands;
    // The recorder answers every program with 3. The helper's own status must still be 1, since
    // its 3 means something else: that GRUB is missing.
    commands.answer = 3;
    const outcome done = run(root, commands, overridemode::permanent, QStringLiteral("card0-DVI-I-1"), oneblock());
    QCOMPARE(done.status, 1);
    QVERIFY(done.err.contains(QStringLiteral("/usr/sbin/update-grub failed with exit status 3")));
    // update-initramfs is reported too, so it was started although update-grub had failed before
    // it.
    QVERIFY(done.err.contains(QStringLiteral("/usr/sbin/update-initramfs -u failed with exit status 3")));
    // The files are in place: what ran before stays, and a reset removes it.
    QCOMPARE(root.read(firmware), oneblock());
}

// One program failing is a failure, whichever of the two it is.
void tst_override::onefailedcommandreported()
{
    overrideroot root;
    commandrecorder commands;
    // An answer stored by command line goes before the general one, which stays 0, so only
    // update-grub fails here. The complete error text is compared to show that the other program
    // isn't mentioned.
    commands.answers.insert(updategrub, 1);
    const outcome done = run(root, commands, overridemode::permanent, QStringLiteral("card0-DVI-I-1"), oneblock());
    QCOMPARE(done.status, 1);
    QCOMPARE(done.err, QStringLiteral("velquin-override: /usr/sbin/update-grub failed with exit status 1\n"));
    QCOMPARE(commands.calls, (QStringList{updategrub, updateinitramfs}));

    commands.answers.clear();
    // Now the other program fails, and during a reset, which must report it with the same status.
    commands.answers.insert(updateinitramfs, 1);
    QCOMPARE(run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1")).status, 1);
}

// A drm.edid_firmware= the user set already: the kernel takes the last such
// argument only, so the one of the drop-in (or the one to add by hand) holds
// the user's entries too, ours first for the connector; the user's own
// argument is taken off the command lines while the drop-in is there and is
// back as it was without it.
void tst_override::userargumentkept_data()
{
    QTest::addColumn<bool>("grub");
    QTest::addColumn<QByteArray>("defaultgrub");
    QTest::addColumn<QByteArray>("cmdline");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("lines"); // the drop-in's, for "quiet" and "splash"

    // The entry alone, without "drm.edid_firmware=", since it may come first, last or between the
    // user's entries.
    const QString ours = QStringLiteral("DVI-I-1:edid/velquin-card0-DVI-I-1.bin");
    // The user's entry is for another connector and is kept. It stands before ours because
    // HDMI-A-1 is a longer name than DVI-I-1.
    QTest::newRow("GRUB_CMDLINE_LINUX")
        << true << QByteArray("GRUB_DEFAULT=0\nGRUB_CMDLINE_LINUX=\"quiet drm.edid_firmware=HDMI-A-1:edid/mine.bin\"\n")
        << QByteArray() << QStringLiteral("drm.edid_firmware=HDMI-A-1:edid/mine.bin,") + ours
        << QStringLiteral("quiet drm.edid_firmware=HDMI-A-1:edid/mine.bin,") + ours + QStringLiteral("|splash");
    // The user's entry for DVI-I-1 gives way to ours, while the one for VGA-1 stays behind it. The
    // single quotes check that both ways of quoting in /etc/default/grub are read.
    QTest::newRow("GRUB_CMDLINE_LINUX_DEFAULT, an entry for the same connector, single quotes")
        << true
        << QByteArray("GRUB_CMDLINE_LINUX_DEFAULT='quiet drm.edid_firmware=DVI-I-1:edid/mine.bin,VGA-1:edid/v.bin'\n")
        << QByteArray() << QStringLiteral("drm.edid_firmware=") + ours + QStringLiteral(",VGA-1:edid/v.bin")
        << QStringLiteral("quiet drm.edid_firmware=") + ours + QStringLiteral(",VGA-1:edid/v.bin|splash");
    // GRUB_CMDLINE_LINUX_DEFAULT follows GRUB_CMDLINE_LINUX on the kernel's line, so its v.bin
    // counts and old.bin is dropped. The running command line adds only connectors not named yet:
    // DP-2 comes in, its VGA-1 entry doesn't. By length of name the result is DVI-I-1, VGA-1,
    // DP-2.
    QTest::newRow("the last of two, and the running command line for another connector")
        << true
        << QByteArray("GRUB_CMDLINE_LINUX=\"drm.edid_firmware=VGA-1:edid/old.bin\"\n"
                      "GRUB_CMDLINE_LINUX_DEFAULT=\"drm.edid_firmware=VGA-1:edid/v.bin\"\n")
        << QByteArray("BOOT_IMAGE=/vmlinuz drm.edid_firmware=VGA-1:edid/x.bin,DP-2:edid/d.bin\n")
        << QStringLiteral("drm.edid_firmware=") + ours + QStringLiteral(",VGA-1:edid/v.bin,DP-2:edid/d.bin")
        << QStringLiteral("quiet drm.edid_firmware=") + ours + QStringLiteral(",VGA-1:edid/v.bin,DP-2:edid/d.bin|splash");
    // Without GRUB its settings file is ignored, so v.bin doesn't appear. The DP-3 entry points to
    // a file named the way the helper names its own, is taken for an old one of ours and is left
    // out. The last column is empty because there is no drop-in to run.
    QTest::newRow("no GRUB: the running command line, our old entry left out")
        << false << QByteArray("GRUB_CMDLINE_LINUX=\"drm.edid_firmware=VGA-1:edid/v.bin\"\n")
        << QByteArray("root=/dev/sda1 \"drm.edid_firmware=HDMI-A-1:edid/mine.bin,DP-3:edid/velquin-card0-DP-3.bin\"\n")
        << QStringLiteral("drm.edid_firmware=HDMI-A-1:edid/mine.bin,") + ours << QString();
}

void tst_override::userargumentkept()
{
    QFETCH(bool, grub);
    QFETCH(QByteArray, defaultgrub);
    QFETCH(QByteArray, cmdline);
    QFETCH(QString, argument);
    QFETCH(QString, lines);
    overrideroot root(grub);
    root.write(QStringLiteral("etc/default/grub"), defaultgrub);
    if (!cmdline.isEmpty())
        root.write(QStringLiteral("proc/cmdline"), cmdline);
    commandrecorder commands;
    const outcome done = run(root, commands, overridemode::permanent, QStringLiteral("card0-DVI-I-1"), oneblock());
    QCOMPARE(done.err, QString());
    QCOMPARE(done.status, grub ? 0 : 3);
    if (grub) {
        // The closing quote and newline belong to the check: nothing may follow the last entry.
        QVERIFY(root.read(dropin).contains(argument.toLatin1() + "\"\n"));
        QCOMPARE(grublines(root, QStringLiteral("quiet"), QStringLiteral("splash")), lines);
    } else {
        QVERIFY(done.out.contains(QStringLiteral("\n    ") + argument + QLatin1Char('\n')));
    }
    QCOMPARE(root.read(QStringLiteral("etc/default/grub")), defaultgrub); // never written

    const outcome reset = run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1"));
    QCOMPARE(reset.status, 0);
    QVERIFY(!root.exists(dropin));
    QCOMPARE(root.read(QStringLiteral("etc/default/grub")), defaultgrub);
    if (!grub) // the user's own argument, to put back where ours was added
        QVERIFY(reset.out.contains(QStringLiteral("\n    drm.edid_firmware=HDMI-A-1:edid/mine.bin\n")));
}

// The run-time parameter: the user's entry for the connector gives way to
// ours and is back after the reset.
void tst_override::runtimeentryrestored()
{
    overrideroot root(false, false);
    // The running command line is where the reset finds the user's entry again; by then the
    // parameter itself no longer holds edid/mine.bin.
    root.write(QStringLiteral("proc/cmdline"), "quiet drm.edid_firmware=DVI-I-1:edid/mine.bin,VGA-1:edid/v.bin\n");
    root.write(parameter, "DVI-I-1:edid/mine.bin,VGA-1:edid/v.bin\n");
    commandrecorder commands;
    // Neither GRUB nor initramfs-tools is there, so the status is 3, but the run-time parameter is
    // written all the same.
    QCOMPARE(run(root, commands, overridemode::permanent, QStringLiteral("card0-DVI-I-1"), oneblock()).status, 3);
    QCOMPARE(root.read(parameter), QByteArray("DVI-I-1:edid/velquin-card0-DVI-I-1.bin,VGA-1:edid/v.bin"));
    QCOMPARE(run(root, commands, overridemode::reset, QStringLiteral("card0-DVI-I-1")).status, 0);
    QCOMPARE(root.read(parameter), QByteArray("DVI-I-1:edid/mine.bin,VGA-1:edid/v.bin"));
}

// DP-1 is no entry of DP-10's: each keeps its own, and DP-10's goes first,
// since the kernel takes the first entry whose name starts the connector's.
void tst_override::longernamefirst()
{
    overrideroot root;
    root.connector(QStringLiteral("card0-DP-1"));
    root.connector(QStringLiteral("card0-DP-10"));
    commandrecorder commands;
    QCOMPARE(run(root, commands, overridemode::permanent, QStringLiteral("card0-DP-10"), oneblock()).status, 0);
    QCOMPARE(run(root, commands, overridemode::permanent, QStringLiteral("card0-DP-1"), twoblocks()).status, 0);
    const QByteArray both = "DP-10:edid/velquin-card0-DP-10.bin,DP-1:edid/velquin-card0-DP-1.bin";
    QCOMPARE(root.read(parameter), both);
    QVERIFY(root.read(dropin).contains("drm.edid_firmware=" + both + "\"\n"));
    // Writing the longer name once more, now as the latest one, must neither move it behind DP-1
    // nor leave a second entry for it.
    QCOMPARE(run(root, commands, overridemode::permanent, QStringLiteral("card0-DP-10"), twoblocks()).status, 0);
    QCOMPARE(root.read(parameter), both);
    QCOMPARE(run(root, commands, overridemode::reset, QStringLiteral("card0-DP-1")).status, 0);
    // Resetting DP-1 must not take DP-10 with it, though the one name begins with the other.
    QCOMPARE(root.read(parameter), QByteArray("DP-10:edid/velquin-card0-DP-10.bin"));
}

void tst_override::kernelorder()
{
    // The longer connector name goes first: HDMI-A-1 with 8 characters, DP-10 with 5, then DP-1
    // and DP-2 with 4 each, which keep the order they were given in. Entries without a colon name
    // no connector and go last, also in their given order.
    const std::vector<std::string> entries{"DP-1:a", "fallback", "DP-10:b", "HDMI-A-1:c", "DP-2:d", "last"};
    const std::vector<std::string> ordered{"HDMI-A-1:c", "DP-10:b", "DP-1:a", "DP-2:d", "fallback", "last"};
    QCOMPARE(velquinoverride::kernelorder(entries), ordered);
}

void tst_override::firmwareentries_data()
{
    QTest::addColumn<QString>("commandline");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("none") << "quiet splash" << QStringList();
    QTest::newRow("one") << "quiet drm.edid_firmware=DP-1:edid/a.bin splash" << QStringList{"DP-1:edid/a.bin"};
    // Only the last argument counts, the empty entry between the two commas is dropped and the
    // newline at the end doesn't become part of "DP-2:x".
    QTest::newRow("the last of two") << "drm.edid_firmware=DP-1:edid/a.bin drm.edid_firmware=edid/b.bin,,DP-2:x\n"
                                     << QStringList{"edid/b.bin", "DP-2:x"};
    // Quotes may enclose the whole argument or just its value; neither kind may show up in the
    // entries.
    QTest::newRow("quoted") << "a \"drm.edid_firmware=DP-1:a\" drm.edid_firmware=\"DP-2:b,DP-3:c\""
                            << QStringList{"DP-2:b", "DP-3:c"};
    // The name has to begin the word; finding it somewhere inside one is not enough.
    QTest::newRow("another parameter's name") << "xdrm.edid_firmware=DP-1:a" << QStringList();
}

void tst_override::firmwareentries()
{
    QFETCH(QString, commandline);
    QFETCH(QStringList, entries);
    QStringList got;
    for (const std::string &entry : velquinoverride::firmwareentries(commandline.toStdString()))
        got << QString::fromStdString(entry);
    QCOMPARE(got, entries);
}

// A connector that is gone (a hub unplugged) still loses its file.
void tst_override::goneconnectorreset()
{
    overrideroot root;
    // Nothing in sysfs or debugfs is made for card0-DP-7; the firmware file alone lets the reset
    // go ahead.
    root.write(QStringLiteral("usr/lib/firmware/edid/velquin-card0-DP-7.bin"), oneblock());
    root.write(dropin, "old\n");
    commandrecorder commands;
    const outcome reset = run(root, commands, overridemode::reset, QStringLiteral("card0-DP-7"));
    QCOMPARE(reset.err, QString());
    QCOMPARE(reset.status, 0);
    QVERIFY(!root.exists(QStringLiteral("usr/lib/firmware/edid/velquin-card0-DP-7.bin")));
    // No firmware file is left, so the drop-in goes as a whole, whatever it held.
    QVERIFY(!root.exists(dropin));
    QCOMPARE(commands.calls, (QStringList{updategrub, updateinitramfs}));
}

// An attribute is the kernel's: one that is not there is never made.
void tst_override::attributenevermade()
{
    overrideroot root;
    const velquinoverride::rootfolder files(root.path().toStdString());
    std::string why;
    QVERIFY(!files.writeattribute("sys/class/drm/card0-DVI-I-1/missing", "detect", why));
    QCOMPARE(QString::fromStdString(why), root.file(QStringLiteral("sys/class/drm/card0-DVI-I-1/missing")) +
                                              QStringLiteral(": No such file or directory"));
    QVERIFY(!root.exists(QStringLiteral("sys/class/drm/card0-DVI-I-1/missing")));
    // The same call succeeds on a file in the same folder that exists, so the refusal above comes
    // from the missing file and not from the path.
    QVERIFY(files.writeattribute("sys/class/drm/card0-DVI-I-1/status", "detect", why));
    QCOMPARE(root.read(status), QByteArray("detect"));
}

// Removing the package: every permanent override goes, with its entries,
// the drop-in and the hook; the user's entries are back.
void tst_override::resetall_data()
{
    QTest::addColumn<QStringList>("connectors"); // made permanent first
    QTest::addColumn<QStringList>("leftovers");  // files of ours without a firmware file
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("two connectors") << QStringList{"card0-DVI-I-1", "card1-HDMI-A-2"} << QStringList()
                                    << QStringList{updategrub, updateinitramfs};
    // With no firmware file at all, the drop-in and the hook must still be found and removed, and
    // both programs run so that the boot files lose what those two had put in.
    QTest::newRow("a drop-in and a hook left behind") << QStringList() << QStringList{dropin, hook}
                                                      << QStringList{updategrub, updateinitramfs};
    QTest::newRow("nothing") << QStringList() << QStringList() << QStringList();
}

void tst_override::resetall()
{
    QFETCH(QStringList, connectors);
    QFETCH(QStringList, leftovers);
    QFETCH(QStringList, calls);
    overrideroot root;
    root.connector(QStringLiteral("card1-HDMI-A-2"));
    // The user's own entry for HDMI-A-2 is in all three places the helper reads: GRUB's settings,
    // the running command line and the parameter. In the first row ours takes its place for a
    // while, as card1-HDMI-A-2 is made permanent too.
    root.write(QStringLiteral("etc/default/grub"), "GRUB_CMDLINE_LINUX=\"drm.edid_firmware=HDMI-A-2:edid/mine.bin\"\n");
    root.write(QStringLiteral("proc/cmdline"), "drm.edid_firmware=HDMI-A-2:edid/mine.bin\n");
    root.write(parameter, "HDMI-A-2:edid/mine.bin\n");
    commandrecorder commands;
    for (const QString &connector : connectors)
        QCOMPARE(run(root, commands, overridemode::permanent, connector, oneblock()).status, 0);
    for (const QString &leftover : leftovers)
        root.write(leftover, "old\n");
    // Leaves only the programs that resetall itself starts; each must run once, even for two
    // connectors.
    commands.calls.clear();
    const QString beforeparameter = QString::fromLatin1(root.read(parameter));

    std::ostringstream out, err;
    velquinoverride::overridesystem system{velquinoverride::rootfolder(root.path().toStdString()), commands, out,
                                           err};
    // Called directly and not through run above, since it takes no mode, connector or EDID.
    QCOMPARE(velquinoverride::resetall(system), 0);
    QCOMPARE(QString::fromStdString(err.str()), QString());
    QCOMPARE(commands.calls, calls);
    // The firmware files, the drop-in and the hook all have "velquin" in their names, so a search
    // through the paths below the root finds any that is left.
    QVERIFY(root.snapshot().keys().filter(QStringLiteral("velquin")).isEmpty());
    // Without an override of ours the parameter isn't written, so even its newline must survive.
    // After overrides it has been written anew, with the user's entry and no newline.
    if (connectors.isEmpty())
        QCOMPARE(QString::fromLatin1(root.read(parameter)), beforeparameter);
    else
        QCOMPARE(root.read(parameter), QByteArray("HDMI-A-2:edid/mine.bin"));
    QVERIFY(QString::fromStdString(out.str()).endsWith(
        QStringLiteral("done: no permanent EDID override of velquin-override is left\n")));
}

// No application object is made: the tests have no windows, and the one QProcess is waited for
// directly, which needs no event loop.
QTEST_APPLESS_MAIN(tst_override)
#include "tst_override.moc"
