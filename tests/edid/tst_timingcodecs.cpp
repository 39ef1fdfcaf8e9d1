// A timing as a detailed timing descriptor and as an X11 modeline: what a
// descriptor cannot hold is refused with the reason, and both ways back
// return the timing.
#include "edidfixture.h"
#include "modeline.h"
#include "timingdescriptor.h"
#include "timingmethod.h"

#include <QTest>
#include <QTranslator>

// Drives one plain timing value through two text and byte forms and back. Tables of timings go
// through timingdescriptor::encode into 18 bytes and return through decode, or through
// modeline::text and return through parse, and are compared field by field. Other tables hold bad
// input together with the exact reason or plain failure that must come back. One test hands the
// encoded bytes to the report decoder, so encoder and decoder cannot agree on a shared mistake
// unnoticed. The metatype declaration is what lets a videotiming stand as a column of these
// tables.
Q_DECLARE_METATYPE(videotiming)

namespace {

// For each direction the arguments are active, front porch, sync and back porch. With interlaced
// set, v counts the lines of the whole frame while vfp, vs and vbp count those of one field: 1080,
// 2, 5, 15 is the 1125-line frame, 1080 + 2 * (2 + 5 + 15) + 1.
videotiming timing(qint64 hz, int h, int hfp, int hs, int hbp, int v, int vfp, int vs, int vbp, bool hpos, bool vpos,
                   bool interlaced = false)
{
    videotiming t;
    t.pixelclock = hz;
    t.hactive = h;
    t.hfront = hfp;
    t.hsync = hs;
    t.hback = hbp;
    t.vactive = v;
    t.vfront = vfp;
    t.vsync = vs;
    t.vback = vbp;
    t.hpositive = hpos;
    t.vpositive = vpos;
    t.interlaced = interlaced;
    return t;
}

// The base most tests vary. Its totals are 1920 + 88 + 44 + 148 = 2200 pixels and 1080 + 4 + 5 +
// 36 = 1125 lines, so 148.5 MHz gives exactly 60 Hz.
videotiming p1080()
{
    return timing(148500000, 1920, 88, 44, 148, 1080, 4, 5, 36, true, true);
}

// Length is in bytes. The space between the byte pairs lets a failed QCOMPARE show which byte
// differs.
QByteArray hex(const unsigned char *bytes, int length)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), length).toHex(' ');
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row, so the two names must
// stay paired.
class tst_timingcodecs : public QObject
{
    Q_OBJECT

private slots:
    void encodes();
    void decoderreadsit();
    void roundtrip_data();
    void roundtrip();
    void refused_data();
    void refused();
    void refusaltranslated();
    void clockrounded();
    void decodesync_data();
    void decodesync();
    void modelinetext_data();
    void modelinetext();
    void parses_data();
    void parses();
    void notamodeline_data();
    void notamodeline();
    void modelineroundtrip_data();
    void modelineroundtrip();
};

// Compares whole descriptors byte by byte. In the first, 02 3a is 0x3a02 = 14850 steps of 10 kHz,
// 80 18 71 holds 1920 (0x780) and the blanking of 280 (0x118) with their upper bits sharing the
// third byte, and 13 2b 21 packs 531 (0x213) and 299 (0x12b) in the same way.
void tst_timingcodecs::encodes()
{
    unsigned char out[timingdescriptor::size];
    QVERIFY(timingdescriptor::encode(p1080(), out, nullptr, 531, 299));
    // The 1080p descriptor of CTA-861 sinks, with 531 x 299 mm.
    QCOMPARE(hex(out, 18), QByteArray("02 3a 80 18 71 38 2d 40 58 2c 45 00 13 2b 21 00 00 1e"));
    // Bits above 8 of every field.
    const videotiming wide = timing(500000000, 4095, 1023, 1023, 100, 4095, 63, 63, 10, false, false);
    QVERIFY(timingdescriptor::encode(wide, out, nullptr, 4095, 4095));
    // No back porch is stored, only the blanking as a whole: 1023 + 1023 + 100 = 2146 = 0x862
    // gives the 62 and the low digit of f8. Vertically 63 + 63 + 10 = 136 gives 88. The last byte
    // is 18 instead of 1e because both polarity bits are clear.
    QCOMPARE(hex(out, 18), QByteArray("50 c3 ff 62 f8 ff 88 f0 ff ff ff ff ff ff ff 00 00 18"));
}

// The decoder of the report reads what the encoder writes.
void tst_timingcodecs::decoderreadsit()
{
    unsigned char out[timingdescriptor::size];
    // The two polarities differ, so swapped sync bits would show in the report.
    const videotiming t = timing(74250000, 1920, 88, 44, 148, 1080, 2, 5, 15, true, false, true);
    QVERIFY(timingdescriptor::encode(t, out, nullptr, 160, 90));
    fixture::bytes b = fixture::base();
    // Byte 54 is where the first of the 18-byte descriptors of block 0 begins, so descriptor byte
    // n is reported at offset 54 + n; the flags in byte 17 appear as 71.
    for (int i = 0; i < 18; ++i)
        b[54 + i] = out[i];
    const std::unique_ptr<edid> decoder = fixture::decode(b);
    const QStringList lines = decoder->reportlines();
    QVERIFY(lines.contains(QStringLiteral("    Pixel Clock\t74.250 MHz\t54,2")));
    // The descriptor stores the lines of one field, so 1080 interlaced lines are reported as 540.
    QVERIFY(lines.contains(QStringLiteral("    Addressable Pixel (H/V)\t1920 Pixel x 540 Pixel\t56,6")));
    // The range covers four bytes although the low bits sit in bytes 62 and 64, because the upper
    // bits of porches and sync widths share byte 65.
    QVERIFY(lines.contains(QStringLiteral("    Front Porch (H/V)\t88 Pixel x 2 Lines\t62,4")));
    QVERIFY(lines.contains(QStringLiteral("    Sync Pulse Width\t44 Pixel x 5 Lines\t63,3")));
    QVERIFY(lines.contains(QStringLiteral("    Signal Interface Type\tInterlaced\t71,1")));
    QVERIFY(lines.contains(QStringLiteral("    Horizontal Sync\tPositive\t71,1")));
    QVERIFY(lines.contains(QStringLiteral("    Vertical Sync\tNegative\t71,1")));
    QVERIFY(lines.contains(QStringLiteral("    Addressable Image\t160 mm x 90 mm\t66,3")));
}

void tst_timingcodecs::roundtrip_data()
{
    QTest::addColumn<videotiming>("timing");
    QTest::newRow("1080p") << p1080();
    QTest::newRow("1080i") << timing(74250000, 1920, 88, 44, 148, 1080, 2, 5, 15, true, true, true);
    // The clock is 25.17 and not 25.175 MHz because only multiples of 10 kHz survive the
    // descriptor; 25175000 would come back as 25180000 and fail the comparison.
    QTest::newRow("negative polarities") << timing(25170000, 640, 16, 96, 48, 480, 10, 2, 33, false, false);
    QTest::newRow("mixed polarities") << timing(138500000, 1920, 48, 32, 80, 1080, 3, 5, 23, true, false);
    // Each stored field is at its limit: 65535 clock steps, 4095 active, and blanking of 1023 +
    // 1023 + 2049 = 4095 pixels and 63 + 63 + 3969 = 4095 lines.
    QTest::newRow("largest clock") << timing(655350000, 4095, 1023, 1023, 2049, 4095, 63, 63, 3969, false, true);
    // The other end: a single clock step, one pixel, one line and no blanking must still be
    // accepted.
    QTest::newRow("least clock") << timing(10000, 1, 0, 0, 0, 1, 0, 0, 0, false, false);
}

void tst_timingcodecs::roundtrip()
{
    QFETCH(videotiming, timing);
    unsigned char out[timingdescriptor::size];
    QString why;
    QVERIFY2(timingdescriptor::encode(timing, out, &why), qPrintable(why));
    // A successful encode must leave the reason empty.
    QVERIFY(why.isEmpty());
    const std::optional<videotiming> back = timingdescriptor::decode(out);
    QVERIFY(back);
    QVERIFY(*back == timing);
}

void tst_timingcodecs::refused_data()
{
    QTest::addColumn<videotiming>("timing");
    QTest::addColumn<QString>("reason");
    const videotiming t = p1080();
    // Changes a copy, so each row starts again from the valid 1080p timing and is refused for its
    // own change alone.
    const auto with = [&t](auto change) {
        videotiming c = t;
        change(c);
        return c;
    };
    // One step too many: 655360000 / 10000 = 65536 no longer fits the 16 bits of the clock field.
    QTest::newRow("clock above 655.35 MHz")
        << with([](videotiming &c) { c.pixelclock = 655360000; })
        << "Pixeltakt 655.360 MHz über 655,35 MHz: nur als Videoformat (VIC) möglich";
    QTest::newRow("4K 120 Hz") << with([](videotiming &c) { c.pixelclock = 1188000000; })
                               << "Pixeltakt 1188.000 MHz über 655,35 MHz: nur als Videoformat (VIC) möglich";
    // 4999 Hz is just under half a step and rounds to zero, and a descriptor with a zero clock
    // would be read as a display descriptor.
    QTest::newRow("no clock") << with([](videotiming &c) { c.pixelclock = 4999; }) << "Pixeltakt unter 10 kHz";
    QTest::newRow("4096 pixels") << with([](videotiming &c) { c.hactive = 4096; })
                                 << "Horizontale Pixel: 4096 passt nicht in 12 Bit (höchstens 4095)";
    // The limit applies to the sum: 88 + 44 + 3964 = 4096, though none of the three parts breaks a
    // limit by itself.
    QTest::newRow("hblank 4096") << with([](videotiming &c) { c.hback = 4096 - 88 - 44; })
                                 << "Horizontale Austastung: 4096 passt nicht in 12 Bit (höchstens 4095)";
    // The blanking of 1024 + 44 + 148 = 1216 would fit its 12 bits, so it is the 10-bit porch
    // field that refuses this.
    QTest::newRow("hfront 1024") << with([](videotiming &c) { c.hfront = 1024; })
                                 << "Horizontale vordere Schwarzschulter: 1024 passt nicht in 10 Bit (höchstens 1023)";
    QTest::newRow("hsync 1024") << with([](videotiming &c) { c.hsync = 1024; })
                                << "Horizontaler Sync: 1024 passt nicht in 10 Bit (höchstens 1023)";
    QTest::newRow("4096 lines") << with([](videotiming &c) { c.vactive = 4096; })
                                << "Vertikale Zeilen: 4096 passt nicht in 12 Bit (höchstens 4095)";
    // Interlaced lines are halved before the limit is applied: 8192 / 2 = 4096 is one too many,
    // and the reason names the halved number.
    QTest::newRow("8190 interlaced lines fit")
        << with([](videotiming &c) { c.vactive = 8192, c.interlaced = true; })
        << "Vertikale Zeilen: 4096 passt nicht in 12 Bit (höchstens 4095)";
    QTest::newRow("vblank 4096") << with([](videotiming &c) { c.vback = 4096 - 9; })
                                 << "Vertikale Austastung: 4096 passt nicht in 12 Bit (höchstens 4095)";
    QTest::newRow("vfront 64") << with([](videotiming &c) { c.vfront = 64; })
                               << "Vertikale vordere Schwarzschulter: 64 passt nicht in 6 Bit (höchstens 63)";
    QTest::newRow("vsync 64") << with([](videotiming &c) { c.vsync = 64; })
                              << "Vertikaler Sync: 64 passt nicht in 6 Bit (höchstens 63)";
    // The sum 88 + 44 - 1 = 131 looks like a valid blanking, so a negative part has to be caught
    // before the parts are added up.
    QTest::newRow("negative back porch") << with([](videotiming &c) { c.hback = -1; })
                                         << "Horizontale hintere Schwarzschulter: -1 ist negativ";
    QTest::newRow("negative vertical back porch") << with([](videotiming &c) { c.vback = -2; })
                                                  << "Vertikale hintere Schwarzschulter: -2 ist negativ";
    // The change sets the width p1080() already has, so the timing itself is valid. The empty
    // reason is the sign for refused() to pass an image width that does not fit.
    QTest::newRow("image too wide") << with([](videotiming &c) { c.hactive = 1920; })
                                    << QString(); // see refused(): the size comes as an argument
    // An odd count cannot be split into two equal fields.
    QTest::newRow("odd interlaced lines") << with([](videotiming &c) { c.interlaced = true, c.vactive = 1081; })
                                          << "Zeilensprung mit ungerader Zeilenzahl 1081";
    QTest::newRow("no pixels") << with([](videotiming &c) { c.hactive = 0; }) << "Keine sichtbaren Pixel oder Zeilen";
}

// Checks both the exact reason and that a refusal leaves the output alone. The expected texts are
// the untranslated German ones, so no translator may be installed while this runs.
void tst_timingcodecs::refused()
{
    QFETCH(videotiming, timing);
    QFETCH(QString, reason);
    unsigned char out[timingdescriptor::size];
    // A known pattern in all 18 bytes makes even a partial write visible in the count at the end.
    std::fill(std::begin(out), std::end(out), 0xA5);
    QString why;
    // 4096 mm is one above what 12 bits hold. Rows with a reason leave out the image size, so only
    // their timing can be refused.
    const bool written = reason.isEmpty() ? timingdescriptor::encode(timing, out, &why, 4096, 0)
                                          : timingdescriptor::encode(timing, out, &why);
    QVERIFY(!written);
    if (reason.isEmpty())
        reason = QStringLiteral("Bildbreite (mm): 4096 passt nicht in 12 Bit (höchstens 4095)");
    QCOMPARE(why, reason);
    // Nothing written when refused.
    QCOMPARE(std::count(std::begin(out), std::end(out), 0xA5), 18);
}

// The texts go through the translation of their context.
void tst_timingcodecs::refusaltranslated()
{
    QTranslator translator;
    const QString folder = QStringLiteral(VELQUIN_BINARY_DIR "/Languages");
    if (!translator.load(QStringLiteral("Velquin_en.qm"), folder))
        QSKIP("Velquin_en.qm is not built (target languages)");
    QCoreApplication::installTranslator(&translator);
    // Covers both kinds of text: the clock's own sentence, and the general one put together from
    // field name, value, bits and limit.
    videotiming t = p1080();
    t.pixelclock = 700000000;
    unsigned char out[timingdescriptor::size];
    QString why;
    QVERIFY(!timingdescriptor::encode(t, out, &why));
    QCOMPARE(why, QStringLiteral("pixel clock 700.000 MHz above 655.35 MHz: only possible as a video format (VIC)"));
    t = p1080();
    t.vsync = 70;
    QVERIFY(!timingdescriptor::encode(t, out, &why));
    QCOMPARE(why, QStringLiteral("vertical sync: 70 does not fit in 6 bits (at most 63)"));
    // Tests that compare the German texts share this application object, so the translator must
    // not stay installed.
    QCoreApplication::removeTranslator(&translator);
}

// A descriptor holds 10 kHz steps: the clock is rounded to the nearest.
void tst_timingcodecs::clockrounded()
{
    unsigned char out[timingdescriptor::size];
    videotiming t = p1080();
    // 14835.1648 steps, rounded down to 14835.
    t.pixelclock = 148351648;
    QVERIFY(timingdescriptor::encode(t, out));
    QCOMPARE(timingdescriptor::decode(out)->pixelclock, qint64(148350000));
    // Exactly half a step, 14835.5, goes up to 14836.
    t.pixelclock = 148355000;
    QVERIFY(timingdescriptor::encode(t, out));
    QCOMPARE(timingdescriptor::decode(out)->pixelclock, qint64(148360000));
    // The highest clock that is still accepted: it rounds to 65535 steps, while one hertz more
    // would round to 65536 and be refused.
    t.pixelclock = 655354999;
    QVERIFY(timingdescriptor::encode(t, out));
    QCOMPARE(timingdescriptor::decode(out)->pixelclock, qint64(655350000));
    // A clock of zero steps is a display descriptor.
    const unsigned char display[18] = {0, 0, 0, 0xFC};
    QVERIFY(!timingdescriptor::decode(display));
}

void tst_timingcodecs::decodesync_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("hpositive");
    QTest::addColumn<bool>("vpositive");
    QTest::addColumn<bool>("interlaced");
    // In the flag byte bits 4 and 3 both set mean digital separate sync; bit 2 is then the
    // vertical and bit 1 the horizontal polarity. 0x1E has both, 0x1A only bit 1, 0x1C only bit 2.
    QTest::newRow("digital separate ++") << 0x1E << true << true << false;
    QTest::newRow("digital separate +-") << 0x1A << true << false << false;
    QTest::newRow("digital separate -+") << 0x1C << false << true << false;
    // Bit 2 is set in 0x16 too, but with composite sync it is no vertical polarity, so only the
    // horizontal one may come back positive.
    QTest::newRow("digital composite") << 0x16 << true << false << false;
    // With bit 4 clear the sync is analog, and the set bits 2 and 1 must not be taken for
    // polarities.
    QTest::newRow("analog") << 0x0E << false << false << false;
    QTest::newRow("interlaced") << 0x98 << false << false << true;
}

void tst_timingcodecs::decodesync()
{
    QFETCH(int, flags);
    QFETCH(bool, hpositive);
    QFETCH(bool, vpositive);
    QFETCH(bool, interlaced);
    // The bytes of the 1080p descriptor up to the sync fields; the rest are zero, so the image
    // size is zero as well.
    unsigned char in[18] = {0x02, 0x3a, 0x80, 0x18, 0x71, 0x38, 0x2d, 0x40, 0x58, 0x2c, 0x45, 0x00};
    in[17] = flags;
    const std::optional<videotiming> t = timingdescriptor::decode(in);
    QVERIFY(t);
    QCOMPARE(t->hpositive, hpositive);
    QCOMPARE(t->vpositive, vpositive);
    QCOMPARE(t->interlaced, interlaced);
    // Bit 7 makes the stored 1080 the lines of one field, so the frame has 2160. The vertical back
    // porch stays in field lines, 45 - 4 - 5 = 36, in both cases.
    QCOMPARE(t->vactive, interlaced ? 2160 : 1080);
    QCOMPARE(t->hback, 148);
    QCOMPARE(t->vback, 36);
}

// The clock is written in MHz with at least two decimals and as many more as the hertz value
// needs: 148.50, 25.175, 148.351648. The rate in the default name has two decimals.
void tst_timingcodecs::modelinetext_data()
{
    QTest::addColumn<videotiming>("timing");
    QTest::addColumn<QString>("text");
    QTest::newRow("1080p60") << p1080()
                             << "Modeline \"1920x1080_60.00\" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync";
    QTest::newRow("CVT RB") << timing(138500000, 1920, 48, 32, 80, 1080, 3, 5, 23, true, false)
                            << "Modeline \"1920x1080_59.93\" 138.50 1920 1968 2000 2080 1080 1083 1088 1111 +hsync -vsync";
    // Vertical positions count frame lines, so field values are doubled and the extra line is
    // added: 1080 + 4 = 1084, + 10 = 1094, + 30 + 1 = 1125. The name carries the field rate, 60,
    // not the 30 frames per second.
    QTest::newRow("1080i") << timing(74250000, 1920, 88, 44, 148, 1080, 2, 5, 15, true, true, true)
                           << "Modeline \"1920x1080i_60.00\" 74.25 1920 2008 2052 2200 1080 1084 1094 1125 +hsync +vsync Interlace";
    QTest::newRow("clock in Hz") << timing(148351648, 1920, 88, 44, 148, 1080, 4, 5, 36, false, false)
                                 << "Modeline \"1920x1080_59.94\" 148.351648 1920 2008 2052 2200 1080 1084 1089 1125 -hsync -vsync";
    QTest::newRow("clock in kHz") << timing(25175000, 640, 16, 96, 48, 480, 10, 2, 33, false, false)
                                  << "Modeline \"640x480_59.94\" 25.175 640 656 752 800 480 490 492 525 -hsync -vsync";
}

void tst_timingcodecs::modelinetext()
{
    QFETCH(videotiming, timing);
    QFETCH(QString, text);
    QCOMPARE(modeline::text(timing), text);
    // Field 1 between the spaces is the quoted name; a given name replaces the one built from the
    // size and rate.
    QCOMPARE(modeline::text(timing, QStringLiteral("mine")).section(QLatin1Char(' '), 1, 1), QStringLiteral("\"mine\""));
}

void tst_timingcodecs::parses_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<videotiming>("timing");
    // The comment line also holds numbers and must be passed over. The differences between
    // positions give the parts: 2048 - 1920 = 128, 2248 - 2048 = 200, 2576 - 2248 = 328.
    QTest::newRow("cvt") << "# 1920x1080 59.96 Hz (CVT 2.07M9) hsync: 67.16 kHz; pclk: 173.00 MHz\n"
                            "Modeline \"1920x1080_60.00\"  173.00  1920 2048 2248 2576  1080 1083 1088 1120 -hsync +vsync\n"
                         << "1920x1080_60.00" << timing(173000000, 1920, 128, 200, 328, 1080, 3, 5, 32, false, true);
    // Blank lines, indentation and the mixed case of the flags must make no difference.
    QTest::newRow("gtf") << "\n  # 1920x1080 @ 60.00 Hz (GTF) hsync: 67.08 kHz; pclk: 172.80 MHz\n"
                            "  Modeline \"1920x1080_60.00\"  172.80  1920 2040 2248 2576  1080 1081 1084 1118  -HSync +Vsync\n\n"
                         << "1920x1080_60.00" << timing(172800000, 1920, 120, 208, 328, 1080, 1, 3, 34, false, true);
    QTest::newRow("cvt reduced") << "Modeline \"1920x1080R\"  138.50  1920 1968 2000 2080  1080 1083 1088 1111 +hsync -vsync"
                                 << "1920x1080R" << timing(138500000, 1920, 48, 32, 80, 1080, 3, 5, 23, true, false);
    QTest::newRow("xrandr --newmode") << "xrandr --newmode \"2560x1080\" 185.58 2560 2624 2688 2784 1080 1083 1093 1111 +hsync -vsync"
                                      << "2560x1080" << timing(185580000, 2560, 64, 64, 96, 1080, 3, 10, 18, true, false);
    // Without a keyword or quotes, the word before the clock is the name.
    QTest::newRow("no keyword, no quotes") << "mode 148.5 1920 2008 2052 2200 1080 1084 1089 1125 +HSync +VSync"
                                           << "mode" << p1080();
    // A missing name gives an empty string, and missing sync flags give negative polarities.
    QTest::newRow("numbers alone") << "148.5 1920 2008 2052 2200 1080 1084 1089 1125" << ""
                                   << timing(148500000, 1920, 88, 44, 148, 1080, 4, 5, 36, false, false);
    // The size in the connector line and the EDID dump must not be taken for a mode. The result
    // comes from the first mode, the one followed by its h: and v: lines.
    QTest::newRow("xrandr --verbose")
        << "HDMI-1 connected primary 1920x1080+0+0 (0x48) normal (normal left inverted right x axis y axis) 531mm x 299mm\n"
           "\tEDID:\n\t\t00ffffffffffff00\n"
           "  1920x1080 (0x48) 148.500MHz +HSync +VSync *current +preferred\n"
           "        h: width  1920 start 2008 end 2052 total 2200 skew    0 clock  67.50KHz\n"
           "        v: height 1080 start 1084 end 1089 total 1125           clock  60.00Hz\n"
           "  1920x1080 (0x49) 148.352MHz +HSync +VSync\n"
        << "1920x1080" << p1080();
    // The reverse of the interlaced text: 4 / 2 = 2, 10 / 2 = 5, and (1125 - 1094 - 1) / 2 = 15
    // after the extra line is taken off.
    QTest::newRow("xrandr --verbose interlaced")
        << "  1920x1080i (0x4b) 74.250MHz +HSync +VSync Interlace\n"
           "        h: width  1920 start 2008 end 2052 total 2200 skew    0 clock  33.75KHz\n"
           "        v: height 1080 start 1084 end 1094 total 1125           clock  60.00Hz\n"
        << "1920x1080i" << timing(74250000, 1920, 88, 44, 148, 1080, 2, 5, 15, true, true, true);
    QTest::newRow("windows line ends") << "# comment\r\nModeline \"a\" 25.175 640 656 752 800 480 490 492 525 -hsync -vsync\r\n"
                                       << "a" << timing(25175000, 640, 16, 96, 48, 480, 10, 2, 33, false, false);
}

void tst_timingcodecs::parses()
{
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    QFETCH(videotiming, timing);
    QString found;
    const std::optional<videotiming> t = modeline::parse(pasted, &found);
    QVERIFY(t);
    // Compared as text first because a mismatch then prints two readable modelines; the QVERIFY
    // after it would only report false.
    QCOMPARE(modeline::text(*t), modeline::text(timing));
    QVERIFY(*t == timing);
    QCOMPARE(found, name);
}

// Nearly every row is a valid modeline with one thing broken, so accepting it would point at that
// one check.
void tst_timingcodecs::notamodeline_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("empty") << "";
    QTest::newRow("comment only") << "# Modeline \"a\" 148.5 1920 2008 2052 2200 1080 1084 1089 1125";
    QTest::newRow("too few numbers") << "Modeline \"a\" 148.5 1920 2008 2052 2200 1080 1084 1089";
    // Positions may not run backwards: sync would start at 1900, before the 1920 active pixels
    // end.
    QTest::newRow("sync before display") << "Modeline \"a\" 148.5 1920 1900 2052 2200 1080 1084 1089 1125";
    QTest::newRow("total before sync end") << "Modeline \"a\" 148.5 1920 2008 2052 2200 1080 1084 1089 1088";
    QTest::newRow("no clock") << "Modeline \"a\" 0 1920 2008 2052 2200 1080 1084 1089 1125";
    QTest::newRow("no pixels") << "Modeline \"a\" 148.5 0 2008 2052 2200 1080 1084 1089 1125";
    // An unknown word refuses the whole line instead of being skipped.
    QTest::newRow("unknown flag") << "Modeline \"a\" 148.5 1920 2008 2052 2200 1080 1084 1089 1125 +hsync sideways";
    // A total equal to the sync end leaves no room for the odd line of the frame; the back porch
    // would come out negative.
    QTest::newRow("interlaced without the frame's extra line")
        << "Modeline \"a\" 74.25 1920 2008 2052 2200 1080 1084 1094 1094 Interlace";
    // The numbers are in order here, so it is the flag alone that must cause the refusal.
    QTest::newRow("doublescan") << "Modeline \"a\" 25.175 320 328 376 400 240 245 246 262 DoubleScan";
    QTest::newRow("text") << "Modeline \"a\" fast 1920 2008 2052 2200 1080 1084 1089 1125";
    // The same order rule holds for the verbose form: the total of 1000 lies before the sync end
    // at 1089.
    QTest::newRow("verbose with a broken v line")
        << "  1920x1080 (0x48) 148.500MHz +HSync +VSync\n"
           "        h: width  1920 start 2008 end 2052 total 2200 skew    0 clock  67.50KHz\n"
           "        v: height 1080 start 1084 end 1089 total 1000           clock  60.00Hz\n";
}

void tst_timingcodecs::notamodeline()
{
    QFETCH(QString, pasted);
    // The caller's name may be written only on success, which this marker shows.
    QString name = QStringLiteral("untouched");
    QVERIFY(!modeline::parse(pasted, &name));
    QCOMPARE(name, QStringLiteral("untouched"));
}

// What the methods give travels as a modeline and as a descriptor and back.
void tst_timingcodecs::modelineroundtrip_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("request");
    // The method names must be ones timingmethodnamed() knows, since its result is dereferenced
    // unchecked. A trailing i asks for interlaced, and those rows exercise the halving and the
    // extra line with computed values.
    QTest::newRow("cvt") << "cvt" << "2560x1080@60";
    QTest::newRow("cvt interlaced") << "cvt" << "1920x1080@50i";
    QTest::newRow("cvt-rb interlaced") << "cvt-rb" << "1280x720@60i";
    QTest::newRow("cvt-rb2") << "cvt-rb2" << "3440x1440@100";
    QTest::newRow("cvt-rb3") << "cvt-rb3" << "2560x1440@144,early-vsync";
    QTest::newRow("gtf interlaced") << "gtf" << "1920x1080@60i";
    QTest::newRow("dmt interlaced") << "dmt" << "0x0f";
    QTest::newRow("vic 480i") << "vic" << "6";
}

void tst_timingcodecs::modelineroundtrip()
{
    QFETCH(QString, method);
    QFETCH(QString, request);
    const std::optional<timingresult> r = timingfor(*timingmethodnamed(method), request, nullptr);
    QVERIFY(r);
    // The modeline carries the clock down to the hertz, so this way back is compared without any
    // rounding.
    const std::optional<videotiming> back = modeline::parse(modeline::text(r->timing));
    QVERIFY(back);
    QVERIFY(*back == r->timing);
    unsigned char out[timingdescriptor::size];
    QVERIFY(timingdescriptor::encode(r->timing, out));
    videotiming expected = r->timing;
    // The descriptor gives back the nearest 10 kHz, so the expected clock is rounded the same way
    // in integers: 25175000 + 5000 = 25180000, / 10000 * 10000 stays 25180000.
    expected.pixelclock = (expected.pixelclock + 5000) / 10000 * 10000;
    QVERIFY(*timingdescriptor::decode(out) == expected);
}

// Supplies main() with the application object that must exist before a translator can be
// installed.
QTEST_MAIN(tst_timingcodecs)
#include "tst_timingcodecs.moc"
