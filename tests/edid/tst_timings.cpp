// Established timings (bytes 35-37) and standard timings (bytes 38-53).
#include "edidfixture.h"

#include <QTest>

using fixture::bytes;
using fixture::tobytearray;
using fixture::with;

namespace {
// The eight standard timing slots set from 16 bytes.
QByteArray withslots(const QByteArray &slotbytes)
{
    bytes b = fixture::base();
    // Expects at least 16 bytes, since at() may not be called past the end; anything beyond them
    // is ignored. Plain char may be signed, so the cast keeps a byte such as 0x81 at 129 instead
    // of a negative number.
    for (int i = 0; i < 16; ++i)
        b[38 + i] = static_cast<unsigned char>(slotbytes.at(i));
    return tobytearray(b);
}

// Eight 01 01 pairs, one for each unused slot. The all-unused row takes it whole and leading()
// takes its tail, so its length has to stay 16.
const QByteArray unused = QByteArray::fromHex("01010101010101010101010101010101");

// Slot bytes followed by unused slots up to 16 bytes.
QByteArray leading(const char *hex)
{
    const QByteArray used = QByteArray::fromHex(hex);
    // The tail fills exactly what the given slots leave free: "8180" gives 2 bytes, so mid(2) adds
    // 14. The hex should hold whole two-byte slots, otherwise the 01 filler would become the
    // second half of the last one.
    return withslots(used + unused.mid(used.size()));
}

// Builds the report line expected for one mode. The group is 0, 1 or 2 for byte 35, 36 or 37 and
// indexes the templates unchecked.
QString establishedline(int group, const char *mode)
{
    // Tabs separate the label, the mode and the source position, which is the byte offset followed
    // by a length of one byte. The wording has to match the report character for character,
    // because the tests compare whole lines.
    static const char *const templates[3] = {"  Established Timing I\t%1\t35,1", "  Established Timing II\t%1\t36,1",
                                             "  Manufacture's Reserved Timing\t%1\t37,1"};
    return QString::fromLatin1(templates[group]).arg(QLatin1String(mode));
}

// Builds the line expected for one used slot. The number counts used slots from 1, while the
// offset is where the slot really lies (38, 40, up to 52), so the two drift apart once a slot is
// skipped.
QString standardline(int number, const char *value, int offset)
{
    // Each arg() fills the lowest place marker still left, so the calls must stay in the order
    // number, value, offset. The 2 after the offset is the slot's length in bytes.
    return QStringLiteral("  Standard Timing %1\t%2\t%3,2").arg(number).arg(QLatin1String(value)).arg(offset);
}
}

// Qt Test calls the private slots in turn and pairs each one with the slot of the same name ending
// in _data, running it once per row. The synthetic rows change a few bytes of the base block and
// look at one section; the real files check both sections in their place in the report.
class tst_timings : public QObject
{
    Q_OBJECT

private slots:
    void established_data();
    void established();
    void standard_data();
    void standard();
    void aspecttexts();
    void realedids_data();
    void realedids();
};

// Each bit stands for one mode, listed from bit 7 of byte 35 down to bit 0, then byte 36 likewise,
// then bit 7 of byte 37. The expected list begins with the section title; an empty list means that
// even the title must be missing.
void tst_timings::established_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("interlaced");
    const QString title = QStringLiteral(" Established Timings");

    // 0x21 sets bits 5 and 0 of byte 35, the two 60Hz modes here, and 0x08 sets bit 3 of byte 36.
    QTest::newRow("0x21 0x08 0x00") << tobytearray(with({{35, 0x21}, {36, 0x08}, {37, 0x00}}))
                                    << QStringList{title, establishedline(0, "640 x 480 (60Hz)"),
                                                   establishedline(0, "800 x 600 (60Hz)"),
                                                   establishedline(1, "1024 x 768 (60Hz)")}
                                    << false;
    // 0x10 is bit 4 of byte 36, the one mode that must also set the interlaced flag. Bytes 35 and
    // 37 keep their base values, which add no line.
    QTest::newRow("interlaced") << tobytearray(with({{36, 0x10}}))
                                << QStringList{title, establishedline(1, "1024 x 768 (87Hz) Interlaced")} << true;
    QTest::newRow("reserved 0x80") << tobytearray(with({{37, 0x80}}))
                                   << QStringList{title, establishedline(2, "1152 x 870 (75Hz)")} << false;
    // Bits 6 to 0 of byte 37 have no mode to print, yet a nonzero byte is enough to bring up the
    // title. This row tries the lowest of them, the next one all seven together.
    QTest::newRow("reserved 0x01 gives only the title") << tobytearray(with({{37, 0x01}})) << QStringList{title}
                                                        << false;
    QTest::newRow("reserved 0x7F gives only the title") << tobytearray(with({{37, 0x7F}})) << QStringList{title}
                                                        << false;
    QTest::newRow("all zero, no title") << tobytearray(with({})) << QStringList{} << false;
    // Pins the complete order: eight modes from byte 35, eight from byte 36 and a single one from
    // byte 37, although all its bits are set.
    QTest::newRow("every bit, in order")
        << tobytearray(with({{35, 0xFF}, {36, 0xFF}, {37, 0xFF}}))
        << QStringList{title,
                       establishedline(0, "720 x 400 (70Hz)"),
                       establishedline(0, "720 x 400 (88Hz)"),
                       establishedline(0, "640 x 480 (60Hz)"),
                       establishedline(0, "640 x 480 (67Hz)"),
                       establishedline(0, "640 x 480 (72Hz)"),
                       establishedline(0, "640 x 480 (75Hz)"),
                       establishedline(0, "800 x 600 (56Hz)"),
                       establishedline(0, "800 x 600 (60Hz)"),
                       establishedline(1, "800 x 600 (72Hz)"),
                       establishedline(1, "800 x 600 (75Hz)"),
                       establishedline(1, "832 x 624 (75Hz)"),
                       establishedline(1, "1024 x 768 (87Hz) Interlaced"),
                       establishedline(1, "1024 x 768 (60Hz)"),
                       establishedline(1, "1024 x 768 (70Hz)"),
                       establishedline(1, "1024 x 768 (75Hz)"),
                       establishedline(1, "1280 x 1024 (75Hz)"),
                       establishedline(2, "1152 x 870 (75Hz)")}
        << true;
    // 0xEF is 0xFF without bit 4, so the flag must stay false while every neighbouring bit is set.
    // A test for a merely nonzero byte 36 would fail here.
    QTest::newRow("every bit but the interlaced one")
        << tobytearray(with({{35, 0x80}, {36, 0xEF}}))
        << QStringList{title,
                       establishedline(0, "720 x 400 (70Hz)"),
                       establishedline(1, "800 x 600 (72Hz)"),
                       establishedline(1, "800 x 600 (75Hz)"),
                       establishedline(1, "832 x 624 (75Hz)"),
                       establishedline(1, "1024 x 768 (60Hz)"),
                       establishedline(1, "1024 x 768 (70Hz)"),
                       establishedline(1, "1024 x 768 (75Hz)"),
                       establishedline(1, "1280 x 1024 (75Hz)")}
        << false;
}

// Compares the section's text and the decoded flag separately, so a correct line with a wrong flag
// still fails.
void tst_timings::established()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    QFETCH(bool, interlaced);
    const auto e = fixture::decode(data);
    QCOMPARE(fixture::subtree(e->reportlines(), QStringLiteral(" Established Timings")), expected);
    QCOMPARE(e->interlacedmode, interlaced);
}

// A slot's first byte gives the width as (byte + 31) * 8. The top two bits of the second choose
// the aspect ratio, and its low six bits plus 60 are the rate. For 81 80: (129 + 31) * 8 = 1280,
// bits 10 mean 5:4 and so a height of 1024, and 0 + 60 gives 60Hz.
void tst_timings::standard_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("count");
    const QString title = QStringLiteral(" Standard Timings");

    QTest::newRow("81 80") << leading("8180") << QStringList{title, standardline(1, "1280 x 1024 (60Hz)", 38)} << 1;
    QTest::newRow("D1 C0") << leading("D1C0") << QStringList{title, standardline(1, "1920 x 1080 (60Hz)", 38)} << 1;
    QTest::newRow("81 C0") << leading("81C0") << QStringList{title, standardline(1, "1280 x 720 (60Hz)", 38)} << 1;
    QTest::newRow("A9 40") << leading("A940") << QStringList{title, standardline(1, "1600 x 1200 (60Hz)", 38)} << 1;
    QTest::newRow("81 00 is 16:10 whatever the revision")
        << leading("8100") << QStringList{title, standardline(1, "1280 x 800 (60Hz)", 38)} << 1;
    // 0x8F is 10 001111 in binary: still 5:4, with 15 + 60 = 75Hz.
    QTest::newRow("81 8F") << leading("818F") << QStringList{title, standardline(1, "1280 x 1024 (75Hz)", 38)} << 1;
    // (2 + 31) * 8 = 264, and 16:10 gives 165. The low six bits are all set, so the rate is 63 +
    // 60 = 123Hz. First bytes 00 and 01 mark an unused slot, which makes 02 the smallest that
    // counts.
    QTest::newRow("02 3F: smallest size, highest rate")
        << leading("023F") << QStringList{title, standardline(1, "264 x 165 (123Hz)", 38)} << 1;
    // 264 * 9 / 16 is 148.5, which must be cut to 148 and not rounded up.
    QTest::newRow("02 C0: 16:9 drops the remainder")
        << leading("02C0") << QStringList{title, standardline(1, "264 x 148 (60Hz)", 38)} << 1;
    // 264 * 4 / 5 is 211.2, cut to 211.
    QTest::newRow("02 80: 5:4 drops the remainder")
        << leading("0280") << QStringList{title, standardline(1, "264 x 211 (60Hz)", 38)} << 1;
    // The largest width: (255 + 31) * 8 = 2288, with 2288 * 9 / 16 = 1287 exactly.
    QTest::newRow("FF FF") << leading("FFFF") << QStringList{title, standardline(1, "2288 x 1287 (123Hz)", 38)} << 1;
    QTest::newRow("all 01 01") << withslots(unused) << QStringList{} << 0;
    QTest::newRow("all 00 00") << withslots(QByteArray(16, '\0')) << QStringList{} << 0;
    // The first byte alone decides: 00 or 01 leaves the slot unused whatever the second byte
    // holds.
    QTest::newRow("01 80 and 00 FF are unused too") << leading("018000FF") << QStringList{} << 0;
    QTest::newRow("first slot unused")
        << leading("01018180") << QStringList{title, standardline(1, "1280 x 1024 (60Hz)", 40)} << 1;
    // Slots 2, 5 and 8 are used, so the lines are numbered 1 to 3 but keep the offsets 40, 46 and
    // 52.
    QTest::newRow("gaps keep the numbering dense")
        << withslots(QByteArray::fromHex("0101D1C001010000A940010101FF818F"))
        << QStringList{title, standardline(1, "1920 x 1080 (60Hz)", 40), standardline(2, "1600 x 1200 (60Hz)", 46),
                       standardline(3, "1280 x 1024 (75Hz)", 52)}
        << 3;
    QTest::newRow("eight slots") << withslots(QByteArray::fromHex("8180D1C081C0A9408100818F023FFFFF"))
                                 << QStringList{title,
                                                standardline(1, "1280 x 1024 (60Hz)", 38),
                                                standardline(2, "1920 x 1080 (60Hz)", 40),
                                                standardline(3, "1280 x 720 (60Hz)", 42),
                                                standardline(4, "1600 x 1200 (60Hz)", 44),
                                                standardline(5, "1280 x 800 (60Hz)", 46),
                                                standardline(6, "1280 x 1024 (75Hz)", 48),
                                                standardline(7, "264 x 165 (123Hz)", 50),
                                                standardline(8, "2288 x 1287 (123Hz)", 52)}
                                 << 8;
}

// The count is checked apart from the text, as it must equal the number of used slots and not the
// position of the last one.
void tst_timings::standard()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    QFETCH(int, count);
    const auto e = fixture::decode(data);
    QCOMPARE(fixture::subtree(e->reportlines(), QStringLiteral(" Standard Timings")), expected);
    QCOMPARE(e->stdtimingcount, count);
}

void tst_timings::aspecttexts()
{
    const auto e = fixture::decode(fixture::base());
    // The order follows the two-bit aspect value, 00 to 11, that the slot rows use. The extra
    // parentheses are needed because the preprocessor would split the braced list at its commas.
    QCOMPARE(e->aspecttexts, (QStringList{"16:10", "4:3", "5:4", "16:9"}));
}

// Two real EDIDs of tests/fixtures, decoded by hand from bytes 35-53:
// analog-hp-hwp0c02-383ad8.bin (interlaced mode, reserved bits without a mode, three slots) and
// digital-others-clb1234-cf24d4.bin (reserved 1152 x 870, eight slots with truncated 16:9 heights).
void tst_timings::realedids_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<int>("count");
    // The file name is a plain literal; Qt Test stores it as a QString, which is what the column
    // and QFETCH expect.
    QTest::newRow("hp hwp0c02") << "real/analog-hp-hwp0c02-383ad8.bin"
                                << QStringList{" Established Timings",
                                               establishedline(0, "720 x 400 (70Hz)"),
                                               establishedline(0, "640 x 480 (60Hz)"),
                                               establishedline(0, "640 x 480 (72Hz)"),
                                               establishedline(0, "640 x 480 (75Hz)"),
                                               establishedline(0, "800 x 600 (56Hz)"),
                                               establishedline(0, "800 x 600 (60Hz)"),
                                               establishedline(1, "800 x 600 (72Hz)"),
                                               establishedline(1, "800 x 600 (75Hz)"),
                                               establishedline(1, "1024 x 768 (87Hz) Interlaced"),
                                               establishedline(1, "1024 x 768 (60Hz)"),
                                               establishedline(1, "1024 x 768 (70Hz)"),
                                               establishedline(1, "1024 x 768 (75Hz)"),
                                               " Standard Timings",
                                               standardline(1, "640 x 480 (85Hz)", 38),
                                               standardline(2, "800 x 600 (85Hz)", 40),
                                               standardline(3, "1280 x 1024 (60Hz)", 42)}
                                << true << 3;
    // Widths come in steps of eight, hence 1368, whose 16:9 height of 769.5 is cut to 769.
    QTest::newRow("clb1234") << "real/digital-others-clb1234-cf24d4.bin"
                             << QStringList{" Established Timings",
                                            establishedline(0, "720 x 400 (70Hz)"),
                                            establishedline(0, "640 x 480 (60Hz)"),
                                            establishedline(0, "640 x 480 (75Hz)"),
                                            establishedline(0, "800 x 600 (60Hz)"),
                                            establishedline(1, "800 x 600 (75Hz)"),
                                            establishedline(1, "832 x 624 (75Hz)"),
                                            establishedline(1, "1024 x 768 (60Hz)"),
                                            establishedline(1, "1024 x 768 (75Hz)"),
                                            establishedline(1, "1280 x 1024 (75Hz)"),
                                            establishedline(2, "1152 x 870 (75Hz)"),
                                            " Standard Timings",
                                            standardline(1, "1920 x 1080 (120Hz)", 38),
                                            standardline(2, "1920 x 1200 (120Hz)", 40),
                                            standardline(3, "1920 x 1080 (75Hz)", 42),
                                            standardline(4, "1360 x 765 (60Hz)", 44),
                                            standardline(5, "1368 x 769 (60Hz)", 46),
                                            standardline(6, "1600 x 900 (60Hz)", 48),
                                            standardline(7, "1600 x 1200 (60Hz)", 50),
                                            standardline(8, "1680 x 1050 (60Hz)", 52)}
                             << false << 8;
}

void tst_timings::realedids()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QFETCH(bool, interlaced);
    QFETCH(int, count);
    const auto e = fixture::decode(fixture::corpusfile(file));
    const QStringList lines = e->reportlines();
    // The timings follow the colour section directly.
    const qsizetype colour = lines.indexOf(QStringLiteral(" Color Characteristics (xy-Coordinates)"));
    QVERIFY(colour > 0);
    // Skips the heading and the four lines after it, then compares both timing sections as one
    // run, so their order and any stray line between them matter. Lines past the expected ones are
    // not seen here; a surplus standard timing shows up in the count instead.
    QCOMPARE(lines.mid(colour + 5, expected.size()), expected);
    QCOMPARE(e->interlacedmode, interlaced);
    QCOMPARE(e->stdtimingcount, count);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_timings)
#include "tst_timings.moc"
