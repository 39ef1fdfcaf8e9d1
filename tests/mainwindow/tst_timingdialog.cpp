// The timing dialog: every method gives the timing that `edidreport --timing`
// gives for the same request (the rows below are its output), shown in full
// and taken as the same 18-byte descriptor; what a descriptor cannot hold is
// refused with the reason and cannot be taken. The dialog runs through its
// seam, so no test waits in exec().
#include "timingdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Types text into a spin box as a user does: all of it replaced.
void type(QAbstractSpinBox *box, const QString &text)
{
    // A spin box selects its value without prefix or suffix, so the keys replace the number and
    // leave a prefix such as "0x" in place.
    box->selectAll();
    // Real key events go through the box's own input checks, which setValue() would pass by. The
    // refused rows rely on this, as they type values such as 4096 that the dialog then has to
    // refuse.
    QTest::keyClicks(box, text);
}

// Sets the dialog's inputs from "method=cvt w=1920 h=1080 r=60 i ..." by keys and clicks.
void enter(timingdialog &dialog, const QString &inputs)
{
    // The position in this list is the index in the method box, so both must keep the same order.
    static const QStringList methods{QStringLiteral("cvt"), QStringLiteral("cvtrb1"), QStringLiteral("cvtrb2"),
                                     QStringLiteral("cvtrb3"), QStringLiteral("gtf"), QStringLiteral("dmt"),
                                     QStringLiteral("vic"), QStringLiteral("byhand")};
    // The parts are entered from left to right and a later one replaces an earlier one. The
    // refused rows use this: they append "hb=2000" to a base that already typed "hb=280".
    const QStringList parts = inputs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // "w=1920" gives the key "w" and the value "1920". A part without "=", such as "i", is all
        // key and has an empty value.
        const QString key = part.section(QLatin1Char('='), 0, 0);
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("method")) {
            QVERIFY(methods.contains(value));
            // All rows name the method first, so the other parts are typed while the dialog
            // already shows that method's inputs.
            dialog.methodbox()->setCurrentIndex(int(methods.indexOf(value)));
        } else if (key == QLatin1String("w")) {
            type(dialog.widthbox(), value);
        } else if (key == QLatin1String("h")) {
            type(dialog.heightbox(), value);
        } else if (key == QLatin1String("r")) {
            type(dialog.ratebox(), value);
        } else if (key == QLatin1String("i")) {
            // A click toggles, so "i" turns interlacing on just once per string. The same holds
            // for the other words without a value.
            dialog.interlacebox()->click();
        } else if (key == QLatin1String("optimised")) {
            dialog.optimisedbox()->click();
        } else if (key == QLatin1String("hblank")) {
            type(dialog.rb3hblankbox(), value);
        } else if (key == QLatin1String("early")) {
            dialog.earlyvsyncbox()->click();
        } else if (key == QLatin1String("secondary")) {
            dialog.secondarybox()->click();
        } else if (key.size() == 1 && QStringLiteral("CMKJ").contains(key)) {
            // The position in "CMKJ" is the index of the curve box: C is 0, M 1, K 2 and J 3. The
            // boxes are disabled until "secondary" has been clicked, so that word has to come
            // first.
            type(dialog.curvebox(int(QStringLiteral("CMKJ").indexOf(key))), value);
        } else if (key == QLatin1String("byid")) {
            dialog.dmtbyidbox()->click();
        } else if (key == QLatin1String("id")) {
            type(dialog.dmtidbox(), value); // hexadecimal digits after "0x"
        } else if (key == QLatin1String("vic")) {
            type(dialog.vicbox(), value);
        } else if (key == QLatin1String("clock")) {
            type(dialog.clockbox(), value);
        } else if (key == QLatin1String("hb") || key == QLatin1String("vb")) {
            // The first letter picks the direction: "hb" gives false, so 0 for horizontal, and
            // "vb" gives true, so 1 for vertical. The porch, sync and polarity parts below work
            // the same way.
            type(dialog.blankingbox(key.startsWith(QLatin1Char('v'))), value);
        } else if (key == QLatin1String("hf") || key == QLatin1String("vf")) {
            type(dialog.frontporchbox(key.startsWith(QLatin1Char('v'))), value);
        } else if (key == QLatin1String("hs") || key == QLatin1String("vs")) {
            type(dialog.syncbox(key.startsWith(QLatin1Char('v'))), value);
        } else if (key == QLatin1String("hn") || key == QLatin1String("vn")) {
            // Both polarities start out positive, so a click makes one negative. Rows without "hn"
            // and "vn" rely on that start.
            dialog.positivebox(key.startsWith(QLatin1Char('v')))->click(); // negative
        } else {
            // A misspelt key would otherwise leave an input at its default and make the row fail
            // somewhere less clear.
            QFAIL(qPrintable(QStringLiteral("unknown input ") + part));
        }
    }
}

// One line of the report tool's timing: its name and the two columns.
struct reportline
{
    // Empty for the line that names the columns, which begins with 16 spaces.
    QString name;
    // Meaningful just for lines with two columns. For "173.000000 MHz" it holds the first 12
    // characters, "173.000000 M", so such lines have to be read through rest.
    QString horizontal;
    QString vertical;
    QString rest; // a line with one value: all of it
};

// Cuts each line at fixed positions: 16 characters of name, 12 of the first column, then the
// second. "Front porch     128         3" gives "Front porch", "128" and "3". Splitting at spaces
// would not do, as names and refusals contain spaces themselves. The empty piece after the last
// newline is skipped.
QList<reportline> parse(const QString &report)
{
    QList<reportline> lines;
    const QStringList texts = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &text : texts)
        lines.append({text.left(16).trimmed(), text.mid(16, 12).trimmed(), text.mid(28).trimmed(), text.mid(16).trimmed()});
    return lines;
}

// The report tool's words as the dialog shows them.
QString german(const QString &word)
{
    // The four words cover polarity and scan, the two places where the report and the dialog
    // differ in language.
    if (word == QLatin1String("positive"))
        return QStringLiteral("positiv");
    if (word == QLatin1String("negative"))
        return QStringLiteral("negativ");
    if (word == QLatin1String("progressive"))
        return QStringLiteral("progressiv");
    if (word == QLatin1String("interlaced"))
        return QStringLiteral("Zeilensprung");
    // Numbers come back unchanged, so a caller can pass each cell without asking what it holds.
    return word;
}

// Runs the dialog through the seam: visit sees it open, then Übernehmen is clicked.
int runwith(timingdialog &dialog, const std::function<void(timingdialog &)> &visit)
{
    // The runner is static and so serves every dialog. It takes the place of the modal loop: run()
    // calls it with the dialog, and its return value becomes the result.
    timingdialog::setrunner([&visit](timingdialog &open) {
        visit(open);
        // Clicking a disabled button does nothing. The result then stays at Rejected, which is
        // what the tests expect for a refused timing.
        open.takebutton()->click();
        return open.result();
    });
    const int result = dialog.run();
    // The runner refers to visit, which belongs to the caller, so it must not stay installed after
    // this call.
    timingdialog::setrunner({});
    return result;
}

} // namespace

// Each test works on a new dialog with its default inputs. The static runner is the one thing they
// share, so whoever sets it also clears it.
class tst_timingdialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the test of the same name once for
    // each row it adds.
    void likethereport_data();
    void likethereport();
    void byhand_data();
    void byhand();
    void refused_data();
    void refused();
    void cancelled();
    void rowsofthemethod();
};

// Each row holds the inputs for enter() and the report for parse(), so the spacing of the report
// text matters. The rows cover each method but byhand, along with its options, interlacing and the
// limits of the descriptor's fields.
void tst_timingdialog::likethereport_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("report"); // edidreport --timing, without its title

    // 173 MHz / 2576 gives 67.158 kHz, and that / 1120 gives 59.963 Hz: the clock is a rounded
    // one, so the rate misses the 60 Hz asked for. The descriptor starts with the clock in steps
    // of 10 kHz, low byte first: 94 43 is 0x4394, or 17300.
    QTest::newRow("CVT 1.2") << QStringLiteral("method=cvt w=1920 h=1080 r=60")
        << QStringLiteral("Pixel clock     173.000000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1920        1080\n"
                          "Front porch     128         3\n"
                          "Sync            200         5\n"
                          "Back porch      328         32\n"
                          "Blanking        656         40\n"
                          "Total           2576        1120\n"
                          "Sync polarity   negative    positive\n"
                          "Scan            progressive\n"
                          "Line rate       67.158 kHz\n"
                          "Frame rate      59.963 Hz\n"
                          "Descriptor      94 43 80 90 72 38 28 40 80 c8 35 00 00 00 00 00 00 1c\n");
    // The addressable lines and the total count the whole frame, the porches, sync and blanking
    // one field: 1080 + 2 * 22 + 1 = 1125. The descriptor holds the lines of a field, 540 or
    // 0x21c, and sets the top bit of its last byte, so 1c becomes 9c.
    QTest::newRow("CVT 1.2 interlaced") << QStringLiteral("method=cvt w=1920 h=1080 r=60 i")
        << QStringLiteral("Pixel clock     82.000000 MHz\n"
                          "                Horizontal  Vertical (per field)\n"
                          "Addressable     1920        1080\n"
                          "Front porch     64          3\n"
                          "Sync            192         5\n"
                          "Back porch      256         14\n"
                          "Blanking        512         22\n"
                          "Total           2432        1125\n"
                          "Sync polarity   negative    positive\n"
                          "Scan            interlaced\n"
                          "Line rate       33.717 kHz\n"
                          "Field rate      59.942 Hz\n"
                          "Descriptor      08 20 80 00 72 1c 16 20 40 c0 35 00 00 00 00 00 00 9c\n");
    // CVT tells the aspect ratio by the width of the vertical sync: 7 lines for 5:4 here, against
    // 5 for the 16:9 rows above.
    QTest::newRow("CVT 1.2 at 85 Hz") << QStringLiteral("method=cvt w=1280 h=1024 r=85")
        << QStringLiteral("Pixel clock     159.500000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1280        1024\n"
                          "Front porch     96          3\n"
                          "Sync            136         7\n"
                          "Back porch      232         44\n"
                          "Blanking        464         54\n"
                          "Total           1744        1078\n"
                          "Sync polarity   negative    positive\n"
                          "Scan            progressive\n"
                          "Line rate       91.456 kHz\n"
                          "Frame rate      84.839 Hz\n"
                          "Descriptor      4e 3e 00 d0 51 00 36 40 60 88 37 00 00 00 00 00 00 1c\n");
    // Reduced blanking has a fixed horizontal blanking of 48 + 32 + 80 = 160 pixels. Its
    // polarities are the reverse of plain CVT, which turns the last byte from 1c into 1a.
    QTest::newRow("CVT-RB v1") << QStringLiteral("method=cvtrb1 w=1920 h=1080 r=60")
        << QStringLiteral("Pixel clock     138.500000 MHz\n"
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
                          "Descriptor      1a 36 80 a0 70 38 1f 40 30 20 35 00 00 00 00 00 00 1a\n");
    // The total follows the same rule as for plain CVT: 1080 + 2 * 15 + 1 = 1111 lines for two
    // fields. The field rate is 27.764 kHz * 2 / 1111 = 49.981 Hz.
    QTest::newRow("CVT-RB v1 interlaced") << QStringLiteral("method=cvtrb1 w=1920 h=1080 r=50 i")
        << QStringLiteral("Pixel clock     57.750000 MHz\n"
                          "                Horizontal  Vertical (per field)\n"
                          "Addressable     1920        1080\n"
                          "Front porch     48          3\n"
                          "Sync            32          5\n"
                          "Back porch      80          7\n"
                          "Blanking        160         15\n"
                          "Total           2080        1111\n"
                          "Sync polarity   positive    negative\n"
                          "Scan            interlaced\n"
                          "Line rate       27.764 kHz\n"
                          "Field rate      49.981 Hz\n"
                          "Descriptor      8f 16 80 a0 70 1c 0f 20 30 20 35 00 00 00 00 00 00 9a\n");
    // The clock is finer than the descriptor can store: 175.982 MHz is shown, 0x44be or 17598
    // steps of 10 kHz are stored. The front porch of 17 lines needs more than four bits, so its
    // upper bits go into the byte after 18, which becomes 04.
    QTest::newRow("CVT-RB v2") << QStringLiteral("method=cvtrb2 w=2560 h=1080 r=60")
        << QStringLiteral("Pixel clock     175.982000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     2560        1080\n"
                          "Front porch     8           17\n"
                          "Sync            32          8\n"
                          "Back porch      40          6\n"
                          "Blanking        80          31\n"
                          "Total           2640        1111\n"
                          "Sync polarity   positive    negative\n"
                          "Scan            progressive\n"
                          "Line rate       66.660 kHz\n"
                          "Frame rate      60.000 Hz\n"
                          "Descriptor      be 44 00 50 a0 38 1f 40 08 20 18 04 00 00 00 00 00 1a\n");
    // 2000 * 1111 * 60 is 133.320 MHz, and * 1000 / 1001 gives the 133.186 MHz shown. The
    // descriptor holds 0x3407, or 13319 steps, so the stored clock is rounded to the nearest step
    // and not cut off.
    QTest::newRow("CVT-RB v2 1000/1001") << QStringLiteral("method=cvtrb2 w=1920 h=1080 r=60 optimised")
        << QStringLiteral("Pixel clock     133.186000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1920        1080\n"
                          "Front porch     8           17\n"
                          "Sync            32          8\n"
                          "Back porch      40          6\n"
                          "Blanking        80          31\n"
                          "Total           2000        1111\n"
                          "Sync polarity   positive    negative\n"
                          "Scan            progressive\n"
                          "Line rate       66.593 kHz\n"
                          "Frame rate      59.940 Hz\n"
                          "Descriptor      07 34 80 50 70 38 1f 40 08 20 18 04 00 00 00 00 00 1a\n");
    // At this size and rate, with no extra blanking, the result equals what version 2 gives
    // without its 1000/1001 option: 2000 * 1111 * 60 = 133.320 MHz.
    QTest::newRow("CVT-RB v3") << QStringLiteral("method=cvtrb3 w=1920 h=1080 r=60")
        << QStringLiteral("Pixel clock     133.320000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1920        1080\n"
                          "Front porch     8           17\n"
                          "Sync            32          8\n"
                          "Back porch      40          6\n"
                          "Blanking        80          31\n"
                          "Total           2000        1111\n"
                          "Sync polarity   positive    negative\n"
                          "Scan            progressive\n"
                          "Line rate       66.660 kHz\n"
                          "Frame rate      60.000 Hz\n"
                          "Descriptor      14 34 80 50 70 38 1f 40 08 20 18 04 00 00 00 00 00 1a\n");
    // The added blanking goes into the back porch: 8 + 32 + 120 = 160. The clock is rounded up, as
    // 2720 * 1543 * 144 is 604.362240 MHz and 604.363 is shown. The early sync leaves 51 lines
    // behind it, where the row above has 6.
    QTest::newRow("CVT-RB v3 hblank early vsync") << QStringLiteral("method=cvtrb3 w=2560 h=1440 r=144 hblank=160 early")
        << QStringLiteral("Pixel clock     604.363000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     2560        1440\n"
                          "Front porch     8           44\n"
                          "Sync            32          8\n"
                          "Back porch      120         51\n"
                          "Blanking        160         103\n"
                          "Total           2720        1543\n"
                          "Sync polarity   positive    negative\n"
                          "Scan            progressive\n"
                          "Line rate       222.192 kHz\n"
                          "Frame rate      144.000 Hz\n"
                          "Descriptor      14 ec 00 a0 a0 a0 67 50 08 20 c8 08 00 00 00 00 00 1a\n");
    // GTF does not round the clock to a coarse step: 1728 * 1069 * 75 is exactly 138.542400 MHz,
    // so the rate comes out as the 75 Hz asked for. The descriptor still keeps just 13854 steps of
    // 10 kHz.
    QTest::newRow("GTF") << QStringLiteral("method=gtf w=1280 h=1024 r=75")
        << QStringLiteral("Pixel clock     138.542400 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1280        1024\n"
                          "Front porch     88          1\n"
                          "Sync            136         3\n"
                          "Back porch      224         41\n"
                          "Blanking        448         45\n"
                          "Total           1728        1069\n"
                          "Sync polarity   negative    positive\n"
                          "Scan            progressive\n"
                          "Line rate       80.175 kHz\n"
                          "Frame rate      75.000 Hz\n"
                          "Descriptor      1e 36 00 c0 51 00 2d 40 58 88 13 00 00 00 00 00 00 1c\n");
    // The rate asked for is that of the fields, so 30 whole frames a second: 2432 * 1119 * 30 =
    // 81.642240 MHz, with 1119 = 1080 + 2 * 19 + 1.
    QTest::newRow("GTF interlaced") << QStringLiteral("method=gtf w=1920 h=1080 r=60 i")
        << QStringLiteral("Pixel clock     81.642240 MHz\n"
                          "                Horizontal  Vertical (per field)\n"
                          "Addressable     1920        1080\n"
                          "Front porch     64          1\n"
                          "Sync            192         3\n"
                          "Back porch      256         15\n"
                          "Blanking        512         19\n"
                          "Total           2432        1119\n"
                          "Sync polarity   negative    positive\n"
                          "Scan            interlaced\n"
                          "Line rate       33.570 kHz\n"
                          "Field rate      60.000 Hz\n"
                          "Descriptor      e4 1f 80 00 72 1c 13 20 40 c0 13 00 00 00 00 00 00 9c\n");
    // The secondary curve is recognised by its polarities, positive and negative, the reverse of
    // the default GTF rows. The four values are typed after "secondary", which enables their
    // boxes.
    QTest::newRow("GTF secondary curve") << QStringLiteral("method=gtf w=1600 h=1200 r=70 secondary C=30 M=300 K=100 J=35")
        << QStringLiteral("Pixel clock     204.236480 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1600        1200\n"
                          "Front porch     184         1\n"
                          "Sync            184         3\n"
                          "Back porch      368         45\n"
                          "Blanking        736         49\n"
                          "Total           2336        1249\n"
                          "Sync polarity   positive    negative\n"
                          "Scan            progressive\n"
                          "Line rate       87.430 kHz\n"
                          "Frame rate      70.000 Hz\n"
                          "Descriptor      c8 4f 40 e0 62 b0 31 40 b8 b8 13 00 00 00 00 00 00 1a\n");
    // The ID is hexadecimal, so "10" means 0x10 and not ten. Both syncs are negative, which gives
    // the last byte 18.
    QTest::newRow("DMT by ID") << QStringLiteral("method=dmt byid id=10")
        << QStringLiteral("Pixel clock     65.000000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1024        768\n"
                          "Front porch     24          3\n"
                          "Sync            136         6\n"
                          "Back porch      160         29\n"
                          "Blanking        320         38\n"
                          "Total           1344        806\n"
                          "Sync polarity   negative    negative\n"
                          "Scan            progressive\n"
                          "Line rate       48.363 kHz\n"
                          "Frame rate      60.004 Hz\n"
                          "Descriptor      64 19 00 40 41 00 26 30 18 88 36 00 00 00 00 00 00 18\n");
    // With a size and a rate the dialog looks the timing up in the DMT list and calculates
    // nothing, so the blanking differs from the CVT rows for the same request.
    QTest::newRow("DMT by size") << QStringLiteral("method=dmt w=1920 h=1080 r=60")
        << QStringLiteral("Pixel clock     148.500000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1920        1080\n"
                          "Front porch     88          4\n"
                          "Sync            44          5\n"
                          "Back porch      148         36\n"
                          "Blanking        280         45\n"
                          "Total           2200        1125\n"
                          "Sync polarity   positive    positive\n"
                          "Scan            progressive\n"
                          "Line rate       67.500 kHz\n"
                          "Frame rate      60.000 Hz\n"
                          "Descriptor      02 3a 80 18 71 38 2d 40 58 2c 45 00 00 00 00 00 00 1e\n");
    // The DMT list also has an entry with reduced blanking for this size and rate. The one
    // expected is the entry with full blanking: 672 pixels and 193.25 MHz. Its real rate is 59.885
    // Hz, so the search must accept a rate close to the 60 Hz typed.
    QTest::newRow("DMT by size reduced blanking") << QStringLiteral("method=dmt w=1920 h=1200 r=60")
        << QStringLiteral("Pixel clock     193.250000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1920        1200\n"
                          "Front porch     136         3\n"
                          "Sync            200         6\n"
                          "Back porch      336         36\n"
                          "Blanking        672         45\n"
                          "Total           2592        1245\n"
                          "Sync polarity   negative    positive\n"
                          "Scan            progressive\n"
                          "Line rate       74.556 kHz\n"
                          "Frame rate      59.885 Hz\n"
                          "Descriptor      7d 4b 80 a0 72 b0 2d 40 88 c8 36 00 00 00 00 00 00 1c\n");
    // The typed 87 Hz is matched against the field rate, 35.522 kHz * 2 / 817 = 86.958 Hz. This
    // timing has a vertical front porch of 0 lines, which must be shown as a value and not
    // refused.
    QTest::newRow("DMT by size interlaced") << QStringLiteral("method=dmt w=1024 h=768 r=87 i")
        << QStringLiteral("Pixel clock     44.900000 MHz\n"
                          "                Horizontal  Vertical (per field)\n"
                          "Addressable     1024        768\n"
                          "Front porch     8           0\n"
                          "Sync            176         4\n"
                          "Back porch      56          20\n"
                          "Blanking        240         24\n"
                          "Total           1264        817\n"
                          "Sync polarity   positive    positive\n"
                          "Scan            interlaced\n"
                          "Line rate       35.522 kHz\n"
                          "Field rate      86.958 Hz\n"
                          "Descriptor      8a 11 00 f0 40 80 18 10 08 b0 04 00 00 00 00 00 00 9e\n");
    // The same timing as the DMT entry for 1920x1080 at 60 Hz, so the descriptor has to match that
    // row byte for byte.
    QTest::newRow("VIC 16") << QStringLiteral("method=vic vic=16")
        << QStringLiteral("Pixel clock     148.500000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     1920        1080\n"
                          "Front porch     88          4\n"
                          "Sync            44          5\n"
                          "Back porch      148         36\n"
                          "Blanking        280         45\n"
                          "Total           2200        1125\n"
                          "Sync polarity   positive    positive\n"
                          "Scan            progressive\n"
                          "Line rate       67.500 kHz\n"
                          "Frame rate      60.000 Hz\n"
                          "Descriptor      02 3a 80 18 71 38 2d 40 58 2c 45 00 00 00 00 00 00 1e\n");
    // No "i" is entered: the scan comes from the VIC itself. The total is 1080 + 2 * 22 + 1 = 1125
    // lines.
    QTest::newRow("VIC 5 interlaced") << QStringLiteral("method=vic vic=5")
        << QStringLiteral("Pixel clock     74.250000 MHz\n"
                          "                Horizontal  Vertical (per field)\n"
                          "Addressable     1920        1080\n"
                          "Front porch     88          2\n"
                          "Sync            44          5\n"
                          "Back porch      148         15\n"
                          "Blanking        280         22\n"
                          "Total           2200        1125\n"
                          "Sync polarity   positive    positive\n"
                          "Scan            interlaced\n"
                          "Line rate       33.750 kHz\n"
                          "Field rate      60.000 Hz\n"
                          "Descriptor      01 1d 80 18 71 1c 16 20 58 2c 25 00 00 00 00 00 00 9e\n");
    // 59400 steps of 10 kHz still fit into the 16 bits of the clock, so this large timing can be
    // taken.
    QTest::newRow("VIC 97 at 594 MHz") << QStringLiteral("method=vic vic=97")
        << QStringLiteral("Pixel clock     594.000000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     3840        2160\n"
                          "Front porch     176         8\n"
                          "Sync            88          10\n"
                          "Back porch      296         72\n"
                          "Blanking        560         90\n"
                          "Total           4400        2250\n"
                          "Sync polarity   positive    positive\n"
                          "Scan            progressive\n"
                          "Line rate       135.000 kHz\n"
                          "Frame rate      60.000 Hz\n"
                          "Descriptor      08 e8 00 30 f2 70 5a 80 b0 58 8a 00 00 00 00 00 00 1e\n");
    // 1188 MHz would be 118800 steps, beyond the 65535 that 16 bits hold. The last line then
    // carries the reason instead of bytes, while the timing above it is still shown in full.
    QTest::newRow("VIC 219") << QStringLiteral("method=vic vic=219")
        << QStringLiteral("Pixel clock     1188.000000 MHz\n"
                          "                Horizontal  Vertical\n"
                          "Addressable     4096        2160\n"
                          "Front porch     88          8\n"
                          "Sync            88          10\n"
                          "Back porch      128         72\n"
                          "Blanking        304         90\n"
                          "Total           4400        2250\n"
                          "Sync polarity   positive    positive\n"
                          "Scan            progressive\n"
                          "Line rate       270.000 kHz\n"
                          "Frame rate      120.000 Hz\n"
                          "Descriptor      Pixeltakt 1188.000 MHz über 655,35 MHz: nur als Videoformat (VIC) möglich\n");
}

// Walks through the report line by line and compares each with the matching label while the dialog
// is open. What taking gives is checked afterwards, when the result is known.
void tst_timingdialog::likethereport()
{
    QFETCH(QString, inputs);
    QFETCH(QString, report);

    timingdialog dialog;
    // Filled in while the dialog is open and used after it has closed, to decide whether the
    // timing had to be taken or refused.
    QString descriptor;
    const int result = runwith(dialog, [&](timingdialog &open) {
        enter(open, inputs);
        for (const reportline &line : parse(report)) {
            const QString name = line.name;
            if (name == QLatin1String("Pixel clock")) {
                // The dialog drops the zeros the report keeps.
                const QString shown = open.clockline()->text();
                // Makes sure that the four characters cut off next are the unit and not digits.
                QVERIFY2(shown.endsWith(QLatin1String(" MHz")), qPrintable(shown));
                QCOMPARE(QString::number(shown.chopped(4).toDouble(), 'f', 6) + QStringLiteral(" MHz"), line.rest);
            } else if (name.isEmpty()) {
                continue; // the columns' names
            } else if (name == QLatin1String("Scan")) {
                QCOMPARE(open.scanline()->text(), german(line.rest));
            } else if (name == QLatin1String("Line rate")) {
                QCOMPARE(open.linerateline()->text(), line.rest);
            } else if (name == QLatin1String("Frame rate") || name == QLatin1String("Field rate")) {
                // The report changes the name of this line for interlaced timings, but the dialog
                // has one label for both.
                QCOMPARE(open.framerateline()->text(), line.rest);
            } else if (name == QLatin1String("Descriptor")) {
                descriptor = line.rest;
            } else {
                // The order is that of timingdialog::row, as the position found here is converted
                // into that type below.
                static const QStringList rows{QStringLiteral("Addressable"), QStringLiteral("Front porch"),
                                              QStringLiteral("Sync"),        QStringLiteral("Back porch"),
                                              QStringLiteral("Blanking"),    QStringLiteral("Total"),
                                              QStringLiteral("Sync polarity")};
                const int row = int(rows.indexOf(name));
                // A line the test does not know fails here, so a new line in the report cannot go
                // unchecked.
                QVERIFY2(row >= 0, qPrintable(name));
                // Column 0 is horizontal and column 1 vertical, as with the input boxes in
                // enter().
                QCOMPARE(open.shown(timingdialog::row(row), 0)->text(), german(line.horizontal));
                QCOMPARE(open.shown(timingdialog::row(row), 1)->text(), german(line.vertical));
            }
        }
    });
    // Also fails when the comparison above ended early, as the descriptor is the last line of each
    // report.
    QVERIFY(!descriptor.isEmpty());
    // Hexadecimal bytes contain no colon but the reason does, so this tells the two kinds of row
    // apart without a further column.
    if (descriptor.contains(QLatin1Char(':'))) {
        // Refused with the report's reason: nothing can be taken.
        QCOMPARE(dialog.refusal(), descriptor);
        QCOMPARE(dialog.refusalline()->text(), descriptor);
        QVERIFY(!dialog.takebutton()->isEnabled());
        // runwith() did click the button, but it was disabled, so the result never became
        // Accepted.
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(dialog.descriptor().isEmpty());
    } else {
        QVERIFY(dialog.refusal().isEmpty());
        QCOMPARE(result, int(QDialog::Accepted));
        // Eighteen bytes, written with spaces as in the report.
        QCOMPARE(QString::fromLatin1(dialog.descriptor().toHex(' ')), descriptor);
    }
}

// Types the parts of a timing instead of having them calculated. With interlacing the lines are
// those of the frame and the vertical parts those of a field, so h=1080 goes with vb=22. The last
// row fills each field: 655.35 MHz is 0xffff steps, and the porches and syncs still leave a back
// porch of 4095 - 2 * 1023 = 2049 pixels and 4095 - 2 * 63 = 3969 lines.
void tst_timingdialog::byhand_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("descriptor"); // edidreport --timing of the same timing

    // edidreport --timing dmt 0x52
    QTest::newRow("1920x1080 at 60 Hz")
        << QStringLiteral("method=byhand w=1920 h=1080 clock=148.5 hb=280 hf=88 hs=44 vb=45 vf=4 vs=5")
        << QStringLiteral("02 3a 80 18 71 38 2d 40 58 2c 45 00 00 00 00 00 00 1e");
    // edidreport --timing vic 5
    QTest::newRow("1920x1080 interlaced")
        << QStringLiteral("method=byhand w=1920 h=1080 i clock=74.25 hb=280 hf=88 hs=44 vb=22 vf=2 vs=5")
        << QStringLiteral("01 1d 80 18 71 1c 16 20 58 2c 25 00 00 00 00 00 00 9e");
    // edidreport --timing dmt 0x10: both syncs negative
    QTest::newRow("1024x768 negative syncs")
        << QStringLiteral("method=byhand w=1024 h=768 clock=65 hb=320 hf=24 hs=136 vb=38 vf=3 vs=6 hn vn")
        << QStringLiteral("64 19 00 40 41 00 26 30 18 88 36 00 00 00 00 00 00 18");
    // The largest values of every field's bits.
    QTest::newRow("every field at its largest")
        << QStringLiteral("method=byhand w=4095 h=4095 clock=655.35 hb=4095 hf=1023 hs=1023 vb=4095 vf=63 vs=63 vn")
        << QStringLiteral("ff ff ff ff ff ff ff ff ff ff ff ff 00 00 00 00 00 1a");
}

void tst_timingdialog::byhand()
{
    QFETCH(QString, inputs);
    QFETCH(QString, descriptor);
    timingdialog dialog;
    // Accepted proves that the button was enabled once all parts had been typed, whatever the
    // dialog said about the incomplete input in between.
    QCOMPARE(runwith(dialog, [&](timingdialog &open) { enter(open, inputs); }), int(QDialog::Accepted));
    QCOMPARE(QString::fromLatin1(dialog.descriptor().toHex(' ')), descriptor);
    // The back porches follow from what was typed.
    const std::optional<videotiming> t = dialog.timing();
    // timing() is empty when the inputs give no timing, so this has to come before the arrows
    // below.
    QVERIFY(t);
    // There is no input for the back porch. It is the blanking less front porch and sync: 280 - 88
    // - 44 = 148 in the first row.
    QCOMPARE(dialog.shown(timingdialog::backporch, 0)->text(), QString::number(t->hback));
    // Takes the typed number out of the inputs: all that follows "hb=" up to the next space, so
    // "280" from "hb=280 hf=88".
    QCOMPARE(dialog.shown(timingdialog::blanking, 0)->text(), inputs.section(QStringLiteral("hb="), 1).section(QLatin1Char(' '), 0, 0));
}

// Two kinds of refusal. Either a method gives a timing that the 18 bytes cannot hold, or the
// inputs give no timing at all. Rows by hand stay one step beyond a limit where they can, so that
// a limit moved by one is noticed.
void tst_timingdialog::refused_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("reason");
    // True for the first kind, where the numbers help the user to see what is too large. False
    // means that there is nothing to show.
    QTest::addColumn<bool>("shown"); // the timing is still shown in full

    // 4000 * 2287 * 120 gives 1097.760 MHz, or 109776 steps of 10 kHz, which 16 bits cannot hold.
    QTest::newRow("clock above 655.35 MHz") << QStringLiteral("method=cvtrb3 w=3840 h=2160 r=120 hblank=160 early")
                                            << QStringLiteral("Pixeltakt 1097.760 MHz über 655,35 MHz: nur als "
                                                              "Videoformat (VIC) möglich")
                                            << true;
    // The early sync makes the front porch long at this high rate: 67 lines, where 6 bits end at
    // 63.
    QTest::newRow("vertical front porch beyond 6 bits")
        << QStringLiteral("method=cvtrb3 w=1600 h=1200 r=240 early")
        << QStringLiteral("Vertikale vordere Schwarzschulter: 67 passt nicht in 6 Bit (höchstens 63)") << true;
    // 4096 is the first value that needs 13 bits.
    QTest::newRow("width beyond 12 bits") << QStringLiteral("method=cvt w=4096 h=2160 r=24")
                                          << QStringLiteral("Horizontale Pixel: 4096 passt nicht in 12 Bit (höchstens 4095)")
                                          << true;
    // A reserved number has no timing behind it, so the clock stays empty and there is just the
    // reason.
    QTest::newRow("reserved VIC") << QStringLiteral("method=vic vic=130") << QStringLiteral("VIC 130 ist reserviert.")
                                  << false;
    // The list is searched and not calculated from, so a size it lacks gives no timing.
    QTest::newRow("size not in the DMT list") << QStringLiteral("method=dmt w=1234 h=567 r=60")
                                              << QStringLiteral("Die DMT-Liste hat kein Timing 1234x567 @ 60 Hz.") << false;
    // A timing that is valid by itself, so each row below fails for the one thing it appends. The
    // space at the end separates it from the added parts.
    const QString base = QStringLiteral("method=byhand w=1920 h=1080 clock=148.5 hb=280 hf=88 hs=44 vb=45 vf=4 vs=5 ");
    // The blanking is raised to 2000 so that 1024 + 44 still leave a back porch. Otherwise the row
    // would be refused for the missing porch and not for the 10 bits.
    QTest::newRow("by hand: front porch beyond 10 bits")
        << base + QStringLiteral("hb=2000 hf=1024")
        << QStringLiteral("Horizontale vordere Schwarzschulter: Erlaubt: 0 bis 1023 Pixel") << false;
    // Again with more blanking: 88 + 1024 fit into 2000, so the sync's own limit is what refuses
    // it.
    QTest::newRow("by hand: sync beyond 10 bits") << base + QStringLiteral("hb=2000 hs=1024")
                                                  << QStringLiteral("Horizontaler Sync: Erlaubt: 0 bis 1023 Pixel")
                                                  << false;
    // 4 + 64 lines fit into the 100 of blanking, which leaves the 6 bits of the sync as the
    // reason.
    QTest::newRow("by hand: vertical sync beyond 6 bits")
        << base + QStringLiteral("vb=100 vs=64") << QStringLiteral("Vertikaler Sync: Erlaubt: 0 bis 63 Zeilen") << false;
    // 64 + 5 lines fit into 100 too. The reason names the range of the input, unlike the row above
    // where a calculated front porch does not fit.
    QTest::newRow("by hand: vertical front porch beyond 6 bits")
        << base + QStringLiteral("vb=100 vf=64")
        << QStringLiteral("Vertikale vordere Schwarzschulter: Erlaubt: 0 bis 63 Zeilen") << false;
    QTest::newRow("by hand: blanking beyond 12 bits")
        << base + QStringLiteral("hb=4096") << QStringLiteral("Horizontale Austastung: Erlaubt: 0 bis 4095 Pixel")
        << false;
    QTest::newRow("by hand: width beyond 12 bits") << base + QStringLiteral("w=4096")
                                                   << QStringLiteral("Breite: Erlaubt: 0 bis 4095 Pixel") << false;
    // One step of 10 kHz above the largest clock: 65536, where 16 bits end at 65535.
    QTest::newRow("by hand: clock above 655.35 MHz") << base + QStringLiteral("clock=655.36")
                                                     << QStringLiteral("Pixeltakt: Erlaubt: 0.01 bis 655.35 MHz") << false;
    // The lower end of the same range. A clock of zero would give no line or frame rate.
    QTest::newRow("by hand: no clock") << base + QStringLiteral("clock=0")
                                       << QStringLiteral("Pixeltakt: Erlaubt: 0.01 bis 655.35 MHz") << false;
    // 88 + 44 = 132, so front porch and sync use up the whole blanking and the back porch would be
    // 0.
    QTest::newRow("by hand: no horizontal back porch")
        << base + QStringLiteral("hb=132")
        << QStringLiteral("Vordere Schwarzschulter und Sync füllen die horizontale Austastung: keine hintere "
                          "Schwarzschulter.")
        << false;
    // The same in lines: 4 + 5 = 9.
    QTest::newRow("by hand: no vertical back porch")
        << base + QStringLiteral("vb=9")
        << QStringLiteral("Vordere Schwarzschulter und Sync füllen die vertikale Austastung: keine hintere "
                          "Schwarzschulter.")
        << false;
    // Two equal fields need an even number of lines. The inputs are all within their ranges, so
    // the timing is still shown.
    QTest::newRow("by hand: interlaced with an odd line count")
        << base + QStringLiteral("h=1081 i") << QStringLiteral("Zeilensprung mit ungerader Zeilenzahl 1081") << true;
}

// Tries each way of taking a refused timing: the Return key, accept() and the click that runwith()
// adds. None may lead to Accepted or give a descriptor.
void tst_timingdialog::refused()
{
    QFETCH(QString, inputs);
    QFETCH(QString, reason);
    QFETCH(bool, shown);

    timingdialog dialog;
    const int result = runwith(dialog, [&](timingdialog &open) {
        enter(open, inputs);
        QCOMPARE(open.refusal(), reason);
        QCOMPARE(open.refusalline()->text(), reason);
        QVERIFY(!open.takebutton()->isEnabled());
        // The dash stands for a timing that does not exist. The row's flag says whether a clock
        // must be shown instead.
        QCOMPARE(open.clockline()->text() != QStringLiteral("–"), shown);
        // Enter takes nothing either.
        QTest::keyClick(&open, Qt::Key_Return);
        QVERIFY(open.result() != QDialog::Accepted);
        // Called directly, past the disabled button, so the dialog itself has to refuse and must
        // not rely on the button's state.
        open.accept();
        QVERIFY(open.result() != QDialog::Accepted);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(dialog.descriptor().isEmpty());
    // The timing can be asked for even when it cannot be taken, so a caller must look at the
    // result or the descriptor, not at timing(), to learn whether the user took it.
    QCOMPARE(dialog.timing().has_value(), shown);
}

// A cancelled dialog gives nothing, though its timing could be taken.
void tst_timingdialog::cancelled()
{
    timingdialog dialog;
    // Not done through runwith(), as that would click the take button after the visit.
    timingdialog::setrunner([](timingdialog &open) {
        // A failing QVERIFY returns without a value, which this runner may not do as it has to
        // return an int. The inner lambda returns nothing, so the macro can stand there.
        [&open] { QVERIFY(open.takebutton()->isEnabled()); }();
        open.reject();
        return open.result();
    });
    QCOMPARE(dialog.run(), int(QDialog::Rejected));
    // Cleared by hand, as the runner was set by hand. The next dialog would otherwise be rejected
    // by it.
    timingdialog::setrunner({});
    // The default inputs make a timing that could be taken, so the empty descriptor comes from the
    // rejection alone, while timing() still answers.
    QVERIFY(dialog.descriptor().isEmpty());
    QVERIFY(dialog.timing().has_value());
}

// Each method shows the inputs it takes and no others.
void tst_timingdialog::rowsofthemethod()
{
    timingdialog dialog;
    dialog.show();
    // Asks whether an input is hidden within the dialog, and does not depend on whether the window
    // is on screen yet.
    const auto visible = [&dialog](QWidget *input) { return input->isVisibleTo(&dialog); };
    // The methods are switched in one and the same dialog, so each step also proves that the
    // inputs of the method before it have gone.
    dialog.methodbox()->setCurrentIndex(timingdialog::cvtrb2);
    QVERIFY(visible(dialog.optimisedbox()));
    QVERIFY(!visible(dialog.interlacebox()));
    QVERIFY(!visible(dialog.earlyvsyncbox()));
    dialog.methodbox()->setCurrentIndex(timingdialog::cvtrb3);
    QVERIFY(visible(dialog.rb3hblankbox()) && visible(dialog.earlyvsyncbox()));
    QVERIFY(!visible(dialog.optimisedbox()));
    dialog.methodbox()->setCurrentIndex(timingdialog::gtf);
    // The curve's boxes are visible from the start but disabled, as their values count just for
    // the secondary curve.
    QVERIFY(visible(dialog.secondarybox()) && visible(dialog.curvebox(0)));
    QVERIFY(!dialog.curvebox(0)->isEnabled());
    // The click enables the boxes. The first was checked before it and the last after it, so both
    // ends of the group are looked at.
    dialog.secondarybox()->click();
    QVERIFY(dialog.curvebox(3)->isEnabled());
    dialog.methodbox()->setCurrentIndex(timingdialog::dmt);
    // The search by size is the default for DMT. Ticking the box swaps width for the ID, so the
    // two ways are not offered together.
    QVERIFY(visible(dialog.widthbox()) && !visible(dialog.dmtidbox()));
    dialog.dmtbyidbox()->click();
    QVERIFY(!visible(dialog.widthbox()) && visible(dialog.dmtidbox()));
    dialog.methodbox()->setCurrentIndex(timingdialog::vic);
    // A VIC fixes the size and the rate, so neither input is offered.
    QVERIFY(visible(dialog.vicbox()) && !visible(dialog.widthbox()) && !visible(dialog.ratebox()));
    dialog.methodbox()->setCurrentIndex(timingdialog::byhand);
    // The box for the DMT ID is still ticked from above, yet the width has to be visible again:
    // that choice must not reach into other methods. The rate is hidden because clock and totals
    // settle it.
    QVERIFY(visible(dialog.clockbox()) && visible(dialog.widthbox()) && !visible(dialog.ratebox()));
    QVERIFY(visible(dialog.syncbox(1)) && visible(dialog.positivebox(0)));
    // Back to the first method, which must bring back the inputs that the last one had hidden.
    dialog.methodbox()->setCurrentIndex(timingdialog::cvt);
    QVERIFY(!visible(dialog.clockbox()) && visible(dialog.ratebox()) && visible(dialog.interlacebox()));
}

// The moc file follows because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_timingdialog)
#include "tst_timingdialog.moc"
