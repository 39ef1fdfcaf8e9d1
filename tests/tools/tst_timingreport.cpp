// edidreport --timing: one timing printed in full or as a modeline, run as
// users run it.
#include <QProcess>
#include <QTest>

namespace {

struct result
{
    // Stays -1 when the tool does not start, crashes or runs past the time limit, so it can't be
    // mistaken for an exit code of the tool (0, 1 or 2).
    int status = -1;
    QString out;
    QString err;
};

// Runs the tool as a child process, without a shell, so each list entry arrives as one argument.
// stdout and stderr are kept apart because the tests check which of them a text lands on.
result run(const QStringList &arguments)
{
    QProcess process;
    // EDIDREPORT has to be a string literal defined by the build, as QStringLiteral takes nothing
    // else.
    process.start(QStringLiteral(EDIDREPORT), arguments);
    result r;
    // Blocks without an event loop, for at most 60 seconds. The exit code is read only after a
    // normal exit, since it means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = process.exitCode();
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per row.
class tst_timingreport : public QObject
{
    Q_OBJECT

private slots:
    void full();
    void interlaced();
    void modeline_data();
    void modeline();
    void refusedescriptor();
    void usage_data();
    void usage();
};

void tst_timingreport::full()
{
    const result r = run({QStringLiteral("--timing"), QStringLiteral("cvt-rb"), QStringLiteral("1920x1080@60")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    // The figures depend on each other: blanking is 48 + 32 + 80 = 160, the total 1920 + 160 =
    // 2080, the line rate 138.5 MHz / 2080 = 66.587 kHz and the frame rate that / 1111 = 59.934
    // Hz. The descriptor starts with the clock in 10 kHz units, low byte first: 1a 36 is 0x361a =
    // 13850.
    QCOMPARE(r.out, QStringLiteral("Timing          CVT reduced blanking v1 1920x1080@60\n"
                                   "Pixel clock     138.500000 MHz\n"
                                   "                Horizontal  Vertical\n"
                                   "Addressable     1920        1080\n"
                                   "Front porch     48          3\n"
                                   "Sync            32          5\n"
                                   "Back porch      80          23\n"
                                   "Blanking        160         31\n"
                                   "Total           2080        1111\n"
                                   "Sync polarity   positive    negative\n"
                                   "Scan            progressive\n"
                                   "Line rate       66.587 kHz\n"
                                   "Frame rate      59.934 Hz\n"
                                   "Descriptor      1a 36 80 a0 70 38 1f 40 30 20 35 00 00 00 00 00 00 1a\n"));
}

void tst_timingreport::interlaced()
{
    const result r = run({QStringLiteral("--timing"), QStringLiteral("vic"), QStringLiteral("1920x1080@50i")});
    QCOMPARE(r.status, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Timing          CTA-861 VIC 1920x1080@50i (VIC 20)"));
    QVERIFY(lines.contains(QStringLiteral("                Horizontal  Vertical (per field)")));
    // 1125 lines make up both fields: 74.25 MHz / (2640 * 1125) gives 25 frames, hence 50 fields
    // per second.
    QVERIFY(lines.contains(QStringLiteral("Total           2640        1125")));
    QVERIFY(lines.contains(QStringLiteral("Scan            interlaced")));
    QVERIFY(lines.contains(QStringLiteral("Field rate      50.000 Hz")));
    // The descriptor counts the lines of one field, 0x21c = 540 active and 0x16 = 22 blank; the
    // top bit of the last byte, 9e, marks interlace.
    QVERIFY(lines.contains(QStringLiteral("Descriptor      01 1d 80 d0 72 1c 16 20 10 2c 25 80 00 00 00 00 00 9e")));
}

void tst_timingreport::modeline_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("dmt by id") << QStringList{"--timing", "dmt", "0x52", "--modeline"}
                               << "Modeline \"1920x1080_60.00\" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync\n";
    // --timing takes exactly the next two arguments, so --modeline may stand before it. The name
    // carries the resulting rate, not the requested 60: 83.50 MHz / (1680 * 831) = 59.81 Hz.
    QTest::newRow("modeline first") << QStringList{"--modeline", "--timing", "cvt", "1280x800@60"}
                                    << "Modeline \"1280x800_59.81\" 83.50 1280 1352 1480 1680 800 803 809 831 -hsync +vsync\n";
    // With interlace the name gives the field rate: 81.64224 MHz / (2432 * 1119) is 30 frames, so
    // 60 fields per second.
    QTest::newRow("gtf interlaced") << QStringList{"--timing", "gtf", "1920x1080@60i", "--modeline"}
                                    << "Modeline \"1920x1080i_60.00\" 81.64224 1920 1984 2176 2432 1080 1082 1088 1119 -hsync +vsync Interlace\n";
}

void tst_timingreport::modeline()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const result r = run(arguments);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, line);
}

// A timing beyond a descriptor is shown, its descriptor line says why not.
void tst_timingreport::refusedescriptor()
{
    // --timing installs no translation by itself, so the English wording is requested explicitly.
    const result r = run({QStringLiteral("--timing"), QStringLiteral("vic"), QStringLiteral("97"),
                          QStringLiteral("--language"), QStringLiteral("en")});
    // Exit status 2 with this message means that no English translation file was found, which
    // depends on the build and not on the timing code.
    if (r.status == 2 && r.err.contains(QLatin1String("unknown language")))
        QSKIP("the translations are not built (target languages)");
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains(QLatin1String("Pixel clock     594.000000 MHz\n")));
    // 594 MHz still fits a descriptor.
    QVERIFY(r.out.contains(QLatin1String("Descriptor      08 e8 00 30 f2 70 5a 80 b0 58 8a 00")));
    // The clock field has 16 bits in 10 kHz units, so it ends at 65535, or 655.35 MHz; 1188 MHz
    // would need 118800.
    const result k = run({QStringLiteral("--timing"), QStringLiteral("vic"), QStringLiteral("118"),
                          QStringLiteral("--language"), QStringLiteral("en")});
    QCOMPARE(k.status, 0);
    QVERIFY2(k.out.endsWith(QLatin1String(
                 "Descriptor      pixel clock 1188.000 MHz above 655.35 MHz: only possible as a video format (VIC)\n")),
             qPrintable(k.out));
}

void tst_timingreport::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no spec") << QStringList{"--timing", "cvt"} << "--timing needs a method and WIDTHxHEIGHT@RATE";
    QTest::newRow("unknown method") << QStringList{"--timing", "cvt-rb4", "1920x1080@60"}
                                    << "unknown timing method cvt-rb4";
    QTest::newRow("no timing") << QStringList{"--timing", "cvt-rb2", "1920x1080@60i"}
                               << "CVT reduced blanking v2 gives no timing for 1920x1080@60i";
    // The file name becomes an input source, which --timing refuses. The next row meets the same
    // check from the other side, as --modeline without a method, and looks for the end of the same
    // message.
    QTest::newRow("with a file") << QStringList{"--timing", "cvt", "1920x1080@60", "edid.bin"}
                                 << "--timing goes alone";
    QTest::newRow("modeline alone") << QStringList{"--modeline"} << "--modeline with --timing";
    QTest::newRow("no such vic") << QStringList{"--timing", "vic", "1920x1080@61"} << "CTA-861 VIC has no 1920x1080@61";
}

void tst_timingreport::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const result r = run(arguments);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    // Only a part is compared, because stderr also holds the tool's name and, for errors in the
    // command line, the whole usage text.
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

// No application object is created; QProcess's blocking calls work without one.
QTEST_APPLESS_MAIN(tst_timingreport)
#include "tst_timingreport.moc"
