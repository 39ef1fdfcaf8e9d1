// The display range limits descriptor (tag 0xFD) with each video timing
// support code, the secondary GTF parameters and the CVT capabilities.
#include "edidfixture.h"

#include <QTest>

namespace {

using fixture::bytes;

// A range limits descriptor at slot `o` with bytes 5 onwards; byte 24 bit 0
// (GTF / continuous frequency) as `gtf` says.
bytes rangelimits(int o, std::initializer_list<int> payload, bool gtf = true, bytes b = fixture::base())
{
    // Replaces the whole byte, so the other feature bits are cleared as well.
    b[24] = gtf ? 0x01 : 0x00;
    // The descriptor header: three zeros, the tag, and byte 4 with no rate offsets.
    b = fixture::sequence(o, {0, 0, 0, 0xFD, 0}, b);
    // The payload runs in descriptor order: lowest and highest vertical rate, lowest and highest
    // horizontal rate, pixel clock in 10 MHz steps, timing support code, then the data of that
    // code. Thirteen values reach byte 17, the end of the descriptor; a shorter list leaves the
    // remaining bytes as they are in b.
    return fixture::sequence(o + 5, payload, b);
}

// The lines expected for every row, whatever the support code. Each value line ends with the
// offset and the number of bytes it comes from: for slot 54 these are 54,7 (header and vertical
// rates), 61,2 and 63,1. The heading has number 1 for any slot, because the rows expect a single
// display descriptor in the report.
QStringList ratelines(int o, const char *vertical, const char *horizontal, const char *clock)
{
    return {"   Display Descriptor 1", "    Display Range Limits",
            QStringLiteral("     Vertical Rate\t%1\t%2,7").arg(QLatin1String(vertical)).arg(o),
            QStringLiteral("     Horizontal Rate\t%1\t%2,2").arg(QLatin1String(horizontal)).arg(o + 7),
            QStringLiteral("     Maximal Pixel Clock\t%1\t%2,1").arg(QLatin1String(clock)).arg(o + 9)};
}

// The support line covers bytes 10 to 17, the code together with its data, so slot 54 gives 64,8.
// Rows whose descriptor ends early expect no such line at all.
QString support(int o, const char *value)
{
    return QStringLiteral("     Video Timing Support\t%1\t%2,8").arg(QLatin1String(value)).arg(o + 10);
}

} // namespace

// Built descriptors test single values and bits through lines(); files of real displays test the
// same decoding through realedids().
class tst_rangelimits : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void realedids_data();
    void realedids();
};

// Each row gives a complete EDID and all display descriptor lines expected from it. The values of
// the secondary GTF row come from its payload like this: 0x20 is 32 and counts in 2 kHz steps,
// giving 64 kHz; 0x51 is 81, halved to 40; 0x58, 0x02 is low byte first, 0x0258 or 600; 0x80 is
// 128; 0x29 is 41, halved to 20. The byte 0xFF before them does not appear in the report.
void tst_rangelimits::lines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char *name, const bytes &b, const QStringList &expected) {
        QTest::newRow(name) << fixture::tobytearray(b) << expected;
    };
    // The clock byte 17 stands for 17 x 10 MHz. Most rows for slot 54 share these lines and differ
    // only in what follows them.
    const QStringList rates54 = ratelines(54, "56 Hz - 76 Hz", "30 kHz - 83 kHz", "170 MHz");

    row("default GTF", rangelimits(54, {56, 76, 30, 83, 17, 0}), rates54 + QStringList{support(54, "Default GTF")});
    // Codes 0 and 1 are reported whether or not byte 24 bit 0 is set.
    row("default GTF, bit clear", rangelimits(54, {56, 76, 30, 83, 17, 0}, false),
        rates54 + QStringList{support(54, "Default GTF")});
    row("range limits only", rangelimits(54, {56, 76, 30, 83, 17, 1}, false),
        rates54 + QStringList{support(54, "Range Limits Only")});
    // any other code needs byte 24 bit 0; without it the descriptor ends
    row("secondary GTF, bit clear", rangelimits(54, {56, 76, 30, 83, 17, 2, 0, 0x20, 0x51, 0x58, 0x02, 0x80, 0x28}, false),
        rates54);
    // The same payload as in "CVT, all supported" below, so the bit in byte 24 alone decides
    // whether the support line and the CVT lines appear.
    row("CVT, bit clear", rangelimits(54, {56, 76, 30, 83, 17, 4, 0x11, 0x00, 0xF0, 0xF8, 0x38, 0xF0, 0x3C}, false),
        rates54);
    // With the bit set, a code without a meaning still gets a support line. With the bit clear, in
    // the next row, even that line is missing.
    row("code 3", rangelimits(54, {56, 76, 30, 83, 17, 3}), rates54 + QStringList{support(54, "unknown")});
    row("code 3, bit clear", rangelimits(54, {56, 76, 30, 83, 17, 3}, false), rates54);
    row("code 255", rangelimits(54, {56, 76, 30, 83, 17, 255}), rates54 + QStringList{support(54, "unknown")});

    // The clock has to be multiplied in more than eight bits: 255 x 10 is 2550. Slot 108 is the
    // last one, so the offsets reach their highest values too.
    row("largest bytes", rangelimits(108, {255, 255, 255, 255, 255, 1}),
        ratelines(108, "255 Hz - 255 Hz", "255 kHz - 255 kHz", "2550 MHz") + QStringList{support(108, "Range Limits Only")});

    // C-Value and J-Value drop the half
    row("secondary GTF", rangelimits(72, {50, 75, 30, 80, 16, 2, 0xFF, 0x20, 0x51, 0x58, 0x02, 0x80, 0x29}),
        ratelines(72, "50 Hz - 75 Hz", "30 kHz - 80 kHz", "160 MHz")
            + QStringList{support(72, "Secondary GTF"), "     Start Break Frequency\t64 kHz\t84,1",
                          "     C-Value\t40\t85,1", "     M-Value\t600\t86,2", "     K-Value\t128\t88,1",
                          "     J-Value\t20\t89,1"});

    // How the CVT bytes are read, with the values of the next row. Byte 11, 0x11, is version 1.1.
    // Byte 12 has the clock correction in its upper six bits, here 0. Byte 13, 0xF0, is 240 x 8 =
    // 1920 pixels. Byte 14, 0xF8, sets all five aspect ratio bits. Byte 15, 0x38, has 1 in bits
    // 7-5 for 16:9, bit 4 for reduced and bit 3 for standard blanking. The upper half of byte 16
    // holds the four scaling flags, and byte 17, 0x3C, is 60 Hz.
    const QStringList cvt54 = rates54 + QStringList{support(54, "Coordinated Video Timing (CVT)")};
    // In the two CVT rows after this one, 0x8F in byte 12 gives 35 steps, or 8.75 MHz, so 170
    // becomes 161.25 MHz. With 0x03 in byte 12 and 0x01 in byte 13 the pixel count is (3 x 256 +
    // 1) x 8 = 6152, while the clock stays at 170.00 MHz because the upper six bits are 0.
    row("CVT, all supported", rangelimits(54, {56, 76, 30, 83, 17, 4, 0x11, 0x00, 0xF0, 0xF8, 0x38, 0xF0, 0x3C}),
        cvt54
            + QStringList{"     CVT Standard Version Number\t1.1\t65,1",
                          "     Additional Pixel Clock Precision\t170.00 MHz\t66,1",
                          "     Maximum Active Pixels per Line\t1920 Pixel\t66,2", "     Supported Aspect Ratios",
                          "      Aspect Ratio 1\t4:3\t68,1", "      Aspect Ratio 2\t16:9\t68,1",
                          "      Aspect Ratio 3\t16:10\t68,1", "      Aspect Ratio 4\t5:4\t68,1",
                          "      Aspect Ratio 5\t15:9\t68,1", "     Preferred Aspect Ratio\t16:9\t69,1",
                          "     Standard CVT Blanking\tsupported\t69,1", "     Reduced CVT Blanking\tsupported\t69,1",
                          "     Horizontal Shrink\tsupported\t70,1", "     Horizontal Stretch\tsupported\t70,1",
                          "     Vertical Shrink\tsupported\t70,1", "     Vertical Stretch\tsupported\t70,1",
                          "     Preferred Vertical Refresh Rate\t60 Hz\t71,1"});
    // 0.25 MHz steps come off the maximum (17 x 10 MHz - 35 x 0.25 MHz);
    // no limit whatever bits 1-0 of byte 12 say; reserved preferred aspect
    // values leave the value empty
    row("CVT, none supported", rangelimits(54, {56, 76, 30, 83, 17, 4, 0x20, 0x8F, 0x00, 0x07, 0xA7, 0x0F, 0x00}),
        cvt54
            + QStringList{"     CVT Standard Version Number\t2.0\t65,1",
                          "     Additional Pixel Clock Precision\t161.25 MHz\t66,1",
                          "     Maximum Active Pixels per Line\tno Limit\t66,2", "     Supported Aspect Ratios",
                          "     Preferred Aspect Ratio\t\t69,1", "     Standard CVT Blanking\tnot supported\t69,1",
                          "     Reduced CVT Blanking\tnot supported\t69,1",
                          "     Horizontal Shrink\tnot supported\t70,1", "     Horizontal Stretch\tnot supported\t70,1",
                          "     Vertical Shrink\tnot supported\t70,1", "     Vertical Stretch\tnot supported\t70,1",
                          "     Preferred Vertical Refresh Rate\t0 Hz\t71,1"});
    // bits 1-0 of byte 12 are the high bits of the pixel count; bit 4 of
    // byte 14 is 5:4 alone; preferred aspect value 4 is 15:9
    row("CVT, single bits", rangelimits(90, {56, 76, 30, 83, 17, 4, 0x11, 0x03, 0x01, 0x10, 0x88, 0x20, 0x55}),
        ratelines(90, "56 Hz - 76 Hz", "30 kHz - 83 kHz", "170 MHz")
            + QStringList{support(90, "Coordinated Video Timing (CVT)"),
                          "     CVT Standard Version Number\t1.1\t101,1",
                          "     Additional Pixel Clock Precision\t170.00 MHz\t102,1",
                          "     Maximum Active Pixels per Line\t6152 Pixel\t102,2", "     Supported Aspect Ratios",
                          "      Aspect Ratio 4\t5:4\t104,1", "     Preferred Aspect Ratio\t15:9\t105,1",
                          "     Standard CVT Blanking\tsupported\t105,1",
                          "     Reduced CVT Blanking\tnot supported\t105,1",
                          "     Horizontal Shrink\tnot supported\t106,1", "     Horizontal Stretch\tnot supported\t106,1",
                          "     Vertical Shrink\tsupported\t106,1", "     Vertical Stretch\tnot supported\t106,1",
                          "     Preferred Vertical Refresh Rate\t85 Hz\t107,1"});
}

void tst_rangelimits::lines()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    const auto decoder = fixture::decode(data);
    // Compares the complete list, so a surplus line fails the row just like a missing or wrong
    // one.
    QCOMPARE(fixture::displaydescriptorlines(decoder->reportlines()), expected);
}

// Checked by hand against the bytes: the range limits descriptor of each
// file, with byte 24 bit 0 looked up for the codes that depend on it.
void tst_rangelimits::realedids_data()
{
    QTest::addColumn<QString>("file");
    // The heading is a column of its own because a real file can have several descriptors; the
    // expected lines begin below it.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");
    // code 1 in slot 108
    QTest::newRow("aoc2401, range limits only")
        << "real/digital-aoc-aoc2401-653f46.bin" << "   Display Descriptor 2"
        << QStringList{"    Display Range Limits", "     Vertical Rate\t48 Hz - 144 Hz\t108,7",
                       "     Horizontal Rate\t160 kHz - 160 kHz\t115,2", "     Maximal Pixel Clock\t330 MHz\t117,1",
                       "     Video Timing Support\tRange Limits Only\t118,8"};
    // code 2, byte 24 = 0xEF
    QTest::newRow("aci22a4, secondary GTF")
        << "real/analog-ancor-communications-aci22a4-e64563.bin" << "   Display Descriptor 1"
        << QStringList{"    Display Range Limits", "     Vertical Rate\t55 Hz - 75 Hz\t72,7",
                       "     Horizontal Rate\t30 kHz - 80 kHz\t79,2", "     Maximal Pixel Clock\t160 MHz\t81,1",
                       "     Video Timing Support\tSecondary GTF\t82,8", "     Start Break Frequency\t64 kHz\t84,1",
                       "     C-Value\t40\t85,1", "     M-Value\t600\t86,2", "     K-Value\t128\t88,1",
                       "     J-Value\t20\t89,1"};
    // code 2, byte 24 = 0xE8: bit 0 clear
    QTest::newRow("ivm1942, secondary GTF without the bit")
        << "real/analog-iiyama-ivm1942-ddb50a.bin" << "   Display Descriptor 2"
        << QStringList{"    Display Range Limits", "     Vertical Rate\t50 Hz - 200 Hz\t90,7",
                       "     Horizontal Rate\t30 kHz - 133 kHz\t97,2", "     Maximal Pixel Clock\t350 MHz\t99,1"};
    // code 4, byte 24 = 0x3F; byte 4 = 0x0A (rate offsets) is not applied;
    // byte 12 = 0x90 takes 36 x 0.25 MHz off 150 MHz
    QTest::newRow("shd02bd, CVT")
        << "real/digital-smallhd-shd02bd-51424d.bin" << "   Display Descriptor 1"
        << QStringList{"    Display Range Limits", "     Vertical Rate\t0 Hz - 255 Hz\t72,7",
                       "     Horizontal Rate\t0 kHz - 255 kHz\t79,2", "     Maximal Pixel Clock\t150 MHz\t81,1",
                       "     Video Timing Support\tCoordinated Video Timing (CVT)\t82,8",
                       "     CVT Standard Version Number\t1.1\t83,1",
                       "     Additional Pixel Clock Precision\t141.00 MHz\t84,1",
                       "     Maximum Active Pixels per Line\t1920 Pixel\t84,2", "     Supported Aspect Ratios",
                       "      Aspect Ratio 1\t4:3\t86,1", "      Aspect Ratio 2\t16:9\t86,1",
                       "      Aspect Ratio 3\t16:10\t86,1", "      Aspect Ratio 4\t5:4\t86,1",
                       "      Aspect Ratio 5\t15:9\t86,1", "     Preferred Aspect Ratio\t16:10\t87,1",
                       "     Standard CVT Blanking\tsupported\t87,1", "     Reduced CVT Blanking\tsupported\t87,1",
                       "     Horizontal Shrink\tsupported\t88,1", "     Horizontal Stretch\tsupported\t88,1",
                       "     Vertical Shrink\tsupported\t88,1", "     Vertical Stretch\tsupported\t88,1",
                       "     Preferred Vertical Refresh Rate\t60 Hz\t89,1"};
    // code 4, byte 24 = 0x3A: bit 0 clear
    QTest::newRow("aci27a3, CVT without the bit")
        << "real/digital-ancor-communications-aci27a3-2e5ff2.bin" << "   Display Descriptor 2"
        << QStringList{"    Display Range Limits", "     Vertical Rate\t24 Hz - 76 Hz\t90,7",
                       "     Horizontal Rate\t24 kHz - 99 kHz\t97,2", "     Maximal Pixel Clock\t300 MHz\t99,1"};
    // code 0x20 (a blank of the padding), byte 24 = 0xEB
    QTest::newRow("dix0000, unknown code")
        << "real/analog-others-dix0000-2d2cc7.bin" << "   Display Descriptor 2"
        << QStringList{"    Display Range Limits", "     Vertical Rate\t55 Hz - 75 Hz\t90,7",
                       "     Horizontal Rate\t30 kHz - 60 kHz\t97,2", "     Maximal Pixel Clock\t80 MHz\t99,1",
                       "     Video Timing Support\tunknown\t100,8"};
}

// Finds the descriptor by its heading, compares the lines below it and then checks that the block
// ends there. Headings are indented by three blanks and details by four or more, so a following
// line of depth 3 starts another descriptor.
void tst_rangelimits::realedids()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    // The decoder is a temporary that is gone after this statement; only the list of lines is
    // kept.
    const QStringList lines = fixture::displaydescriptorlines(fixture::decode(fixture::corpusfile(file))->reportlines());
    // Matches a complete line and gives -1 when the heading is missing. The check below then
    // leaves the function, as the comparison would otherwise start at the first line of the list.
    const qsizetype at = lines.indexOf(title);
    QVERIFY2(at >= 0, qPrintable(title));
    // mid() stops at the end of the list, so a block that is too short gives a failed comparison
    // and no access past the end.
    QCOMPARE(lines.mid(at + 1, expected.size()), expected);
    // nothing of the descriptor follows
    QVERIFY(at + 1 + expected.size() == lines.size() || fixture::depth(lines.at(at + 1 + expected.size())) == 3);
}

// Provides main() with a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_rangelimits)
#include "tst_rangelimits.moc"
