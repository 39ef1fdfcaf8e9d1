// The blocks behind block 1 (and block 1 when it is no CTA block): headings,
// the CTA blocks at their own offsets, DisplayID sections with their data
// blocks and checksums, the block map, bytes of any other kind, and that no
// line's byte range and no read leaves the decoder's bytes.
#include "edid.h"

#include <QByteArray>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using bytes = std::vector<unsigned char>;

// An EDID of `blocks` blocks: the header, EDID 1.3, byte 126 counting the extensions.
bytes edidof(int blocks)
{
    bytes b(std::size_t(blocks) * 128, 0);
    const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (int i = 0; i < 8; ++i)
        b[std::size_t(i)] = header[i];
    b[18] = 1;
    b[19] = 3;
    b[126] = static_cast<unsigned char>(blocks - 1);
    return b;
}

void put(bytes &b, int offset, std::initializer_list<int> values)
{
    for (const int v : values)
        b[std::size_t(offset++)] = static_cast<unsigned char>(v);
}

// Sets the last byte of the block at base so that the block sums to 0.
void sealblock(bytes &b, int base)
{
    unsigned sum = 0;
    for (int i = base; i < base + 127; ++i)
        sum += b[std::size_t(i)];
    b[std::size_t(base + 127)] = static_cast<unsigned char>(-sum);
}

// A DisplayID block at base: version, the payload (data blocks), its section
// checksum and the block checksum.
void displayid(bytes &b, int base, int version, std::initializer_list<int> payload)
{
    b[std::size_t(base)] = 0x70;
    b[std::size_t(base + 1)] = static_cast<unsigned char>(version);
    b[std::size_t(base + 2)] = static_cast<unsigned char>(payload.size());
    put(b, base + 5, payload);
    unsigned sum = 0;
    for (int i = base + 1; i < base + 5 + int(payload.size()); ++i)
        sum += b[std::size_t(i)];
    b[std::size_t(base + 5 + payload.size())] = static_cast<unsigned char>(-sum);
    sealblock(b, base);
}

std::unique_ptr<edid> decode(const bytes &b, edid::decoding mode = edid::cta861h)
{
    edid::setdecoding(mode);
    auto decoder = std::make_unique<edid>(b.data(), int(b.size()));
    edid::setdecoding(edid::cta861h);
    return decoder;
}

// The last line that starts with `prefix`, or an empty text.
QString linewith(const QStringList &lines, const QString &prefix)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines.at(i).startsWith(prefix))
            return lines.at(i);
    return QString();
}

// Empty when every byte range lies within `length` bytes, else the first line that leaves them.
QString outside(const QStringList &lines, int length)
{
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 3)
            continue;
        const QStringList range = parts[2].split(QLatin1Char(','));
        bool ok1 = false, ok2 = false;
        const int offset = range.value(0).toInt(&ok1);
        const int count = range.value(1).toInt(&ok2);
        if (range.size() != 2 || !ok1 || !ok2 || offset < 0 || count < 1 || offset + count > length)
            return line;
    }
    return QString();
}

// A Type I timing of 1920x1080 at 148.50 MHz (60 Hz), preferred, 16:9, as DisplayID 1.3 holds it.
const std::initializer_list<int> type1block = {
    0x03, 0x00, 20,
    0x01, 0x3A, 0x00,         // 14850 - 1
    0x84,                     // preferred, 16:9
    0x7F, 0x07, 0x17, 0x01,   // 1920 - 1, 280 - 1
    0x57, 0x80, 0x2B, 0x00,   // front porch 88 - 1 with positive sync, sync 44 - 1
    0x37, 0x04, 0x2C, 0x00,   // 1080 - 1, 45 - 1
    0x03, 0x80, 0x04, 0x00,   // front porch 4 - 1 with positive sync, sync 5 - 1
};

// A tiled display topology block: 2 x 1 tiles, this one at (1, 0), 1920 x 2160, maker "ABC".
const std::initializer_list<int> tileblock = {
    0x12, 0x00, 22,
    0x82,                     // one enclosure, scaled when alone
    0x10, 0x10, 0x00,         // tiles 2 x 1, location (1, 0)
    0x7F, 0x07, 0x6F, 0x08,   // 1920 - 1, 2160 - 1
    0x00, 0x00, 0x00, 0x00, 0x00,
    'A', 'B', 'C', 0x34, 0x12, 0x01, 0x00, 0x00, 0x00,
};

} // namespace

class tst_blocks : public QObject
{
    Q_OBJECT

private slots:
    void classicnamesfurtherblocks_data();
    void classicnamesfurtherblocks();
    void headings();
    void secondctablock();
    void displayidtimingandtile();
    void displayidchecksums();
    void displayidinblockone();
    void displayidbroken_data();
    void displayidbroken();
    void blockmap();
    void otherkindasbytes();
    void bithelpersreachlength();
    void largestedid();
};

void tst_blocks::classicnamesfurtherblocks_data()
{
    QTest::addColumn<int>("blocks");
    QTest::newRow("two blocks: no line") << 2;
    QTest::newRow("three blocks") << 3;
    QTest::newRow("seven blocks") << 7;
}

// The classic decoding shows blocks 0 and 1 as for 256 bytes and one line for the rest.
void tst_blocks::classicnamesfurtherblocks()
{
    QFETCH(int, blocks);
    bytes b = edidof(blocks);
    put(b, 128, {0x02, 0x03, 0x04, 0x00});
    for (int block = 2; block < blocks; ++block)
        displayid(b, block * 128, 0x13, type1block);
    const auto longer = decode(b, edid::classic);
    const auto shorter = decode(bytes(b.begin(), b.begin() + 256), edid::classic);
    QStringList expected = shorter->reportlines();
    if (blocks > 2)
        expected.append(QStringLiteral(" Further Blocks Not Decoded\t%1\t256,%2").arg(blocks - 2).arg((blocks - 2) * 128));
    QCOMPARE(longer->reportlines(), expected);
}

void tst_blocks::headings()
{
    bytes b = edidof(5);
    put(b, 128, {0x02, 0x03, 0x04, 0x00});
    put(b, 256, {0x02, 0x03, 0x04, 0x00});
    displayid(b, 384, 0x20, {});
    put(b, 512, {0x10, 0x01});
    const QStringList lines = decode(b)->reportlines();
    QStringList headings;
    for (const QString &line : lines)
        if (line.startsWith(QLatin1Char(' ')) && !line.startsWith(QLatin1String("  ")))
            headings.append(line);
    QCOMPARE(headings.mid(headings.size() - 4),
             QStringList({QStringLiteral(" CEA 861 Series Extension"), QStringLiteral(" Block 2: CEA 861 Series Extension"),
                          QStringLiteral(" Block 3: DisplayID 2.0"), QStringLiteral(" Block 4: Video Timing Block Extension")}));
}

// A CTA block behind block 1 reads as block 1 at its own offsets, and keeps
// nothing for the adaptation.
void tst_blocks::secondctablock()
{
    bytes b = edidof(3);
    put(b, 128, {0x02, 0x03, 0x06, 0x00, 0x41, 0x10});   // block 1: video data block, VIC 16
    put(b, 256, {0x02, 0x03, 0x0A, 0xC0,                   // underscan, basic audio
                 0x42, 0x61, 0x5F,                         // VICs 97, 95
                 0x23, 0x09, 0x07, 0x07});                  // audio: LPCM 2 channels
    // one detailed timing at 256 + 10
    put(b, 266, {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E});
    sealblock(b, 256);
    const auto decoder = decode(b);
    const QStringList lines = decoder->reportlines();
    const int heading = int(lines.indexOf(QStringLiteral(" Block 2: CEA 861 Series Extension")));
    QVERIFY(heading > 0);
    const QStringList block2 = lines.mid(heading);
    QCOMPARE(block2.value(1), QStringLiteral("  CEA Version\t3\t257,1"));
    QCOMPARE(linewith(block2, QStringLiteral("  Underscan")), QStringLiteral("  Underscan\tsupported\t259,1"));
    QCOMPARE(linewith(block2, QStringLiteral("  YCbCr 4:4:4")), QStringLiteral("  YCbCr 4:4:4\tnot supported\t259,1"));
    QCOMPARE(linewith(block2, QStringLiteral("   VIC 97\t")), QStringLiteral("   VIC 97\t3840x2160(p) 59.94/60Hz 16:9\t261,1"));
    QCOMPARE(linewith(block2, QStringLiteral("   VIC 95\t")), QStringLiteral("   VIC 95\t3840x2160(p) 29.97/30Hz 16:9\t262,1"));
    QCOMPARE(linewith(block2, QStringLiteral("    Maximum Channel Count")), QStringLiteral("    Maximum Channel Count\t2\t264,1"));
    QCOMPARE(linewith(block2, QStringLiteral("   Pixel Clock")), QStringLiteral("   Pixel Clock\t148.500 MHz\t266,2"));
    QVERIFY(block2.last().startsWith(QLatin1String("  Block Checksum\t")));
    QVERIFY(block2.last().endsWith(QLatin1String(" (valid)\t383,1")));
    // The adaptation sees block 1 only.
    QCOMPARE(decoder->videodescriptors.size(), qsizetype(1));
    QCOMPARE(decoder->videodescriptors.first()->offset, 133);
    QCOMPARE(decoder->audiodescriptors.size(), qsizetype(0));
    QCOMPARE(decoder->extensiontimings.size(), qsizetype(0));
    QCOMPARE(decoder->furthertimings.size(), qsizetype(1));
    QCOMPARE(decoder->furthertimings.first()->offset, 266);
    QCOMPARE(outside(lines, 384), QString());
}

void tst_blocks::displayidtimingandtile()
{
    bytes b = edidof(3);
    put(b, 128, {0x02, 0x03, 0x04, 0x00});
    std::vector<int> payload(type1block);
    payload.insert(payload.end(), tileblock);
    b[256] = 0x70;
    b[257] = 0x13;
    b[258] = static_cast<unsigned char>(payload.size());
    for (std::size_t i = 0; i < payload.size(); ++i)
        b[261 + i] = static_cast<unsigned char>(payload[i]);
    unsigned sum = 0;
    for (std::size_t i = 257; i < 261 + payload.size(); ++i)
        sum += b[i];
    b[261 + payload.size()] = static_cast<unsigned char>(-sum);
    sealblock(b, 256);

    const QStringList lines = decode(b)->reportlines();
    const QStringList expected = {
        QStringLiteral(" Block 2: DisplayID 1.3"),
        QStringLiteral("  Version\t1.3\t257,1"),
        QStringLiteral("  Section Length\t48\t258,1"),
        QStringLiteral("  Display Product Type\tExtension Section\t259,1"),
        QStringLiteral("  Extension Count\t0\t260,1"),
        QStringLiteral("  Type I Detailed Timings Data Block"),
        QStringLiteral("   Timing 1\t1920x1080 60.000 Hz, preferred\t264,20"),
        QStringLiteral("    Pixel Clock\t148.500 MHz\t264,3"),
        QStringLiteral("    Aspect Ratio\t16:9\t267,1"),
        QStringLiteral("    Scan Type\tNon-Interlaced\t267,1"),
        QStringLiteral("    Stereo\tno 3D stereo\t267,1"),
        QStringLiteral("    Horizontal Active / Blank\t1920 / 280 Pixel\t268,4"),
        QStringLiteral("    Horizontal Front Porch / Sync Width\t88 / 44 Pixel\t272,4"),
        QStringLiteral("    Horizontal Sync\tPositive\t273,1"),
        QStringLiteral("    Vertical Active / Blank\t1080 / 45 Lines\t276,4"),
        QStringLiteral("    Vertical Front Porch / Sync Width\t4 / 5 Lines\t280,4"),
        QStringLiteral("    Vertical Sync\tPositive\t281,1"),
        QStringLiteral("  Tiled Display Topology Data Block"),
        QStringLiteral("   Physical Enclosures\tsingle\t287,1"),
        QStringLiteral("   Behavior as the Only Tile\tImage is scaled to fit the entire tiled display\t287,1"),
        QStringLiteral("   Behavior with Fewer Tiles\tundefined\t287,1"),
        QStringLiteral("   Tiles (H x V)\t2 x 1\t288,3"),
        QStringLiteral("   Tile Location (H, V)\t1, 0\t289,2"),
        QStringLiteral("   Tile Size\t1920 x 2160\t291,4"),
        QStringLiteral("   Bezel Information\tnot given\t295,5"),
        QStringLiteral("   Manufacturer ID\tABC\t300,3"),
        QStringLiteral("   Product Code\t4660\t303,2"),
        QStringLiteral("   Serial Number\t1\t305,4"),
    };
    const int heading = int(lines.indexOf(expected.first()));
    QVERIFY(heading > 0);
    QCOMPARE(lines.mid(heading, expected.size()), expected);
    QCOMPARE(linewith(lines, QStringLiteral("  Section Checksum")).section(QLatin1Char('\t'), 2), QStringLiteral("309,1"));
    QVERIFY(linewith(lines, QStringLiteral("  Section Checksum")).contains(QLatin1String("(valid)")));
    QCOMPARE(linewith(lines, QStringLiteral("  Padding")), QStringLiteral("  Padding\tall zero\t310,73"));
}

// A wrong sum names the checksum invalid, the section's and the block's each on its own.
void tst_blocks::displayidchecksums()
{
    bytes b = edidof(3);
    displayid(b, 256, 0x12, type1block);
    QVERIFY(linewith(decode(b)->reportlines(), QStringLiteral("  Section Checksum")).endsWith(QLatin1String("(valid)\t284,1")));
    QVERIFY(linewith(decode(b)->reportlines(), QStringLiteral("  Block Checksum")).endsWith(QLatin1String("(valid)\t383,1")));
    b[300] = 1; // padding: the block's sum breaks, the section's stays
    const QStringList lines = decode(b)->reportlines();
    QVERIFY(linewith(lines, QStringLiteral("  Section Checksum")).endsWith(QLatin1String("(valid)\t284,1")));
    QVERIFY(linewith(lines, QStringLiteral("  Block Checksum")).endsWith(QLatin1String("(invalid)\t383,1")));
    QCOMPARE(linewith(lines, QStringLiteral("  Padding")), QStringLiteral("  Padding\tnot all zero\t285,98"));
    QCOMPARE(linewith(lines, QStringLiteral("   Bytes\t00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01")),
             QStringLiteral("   Bytes\t00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01\t285,16"));
    b[270] ^= 1; // a timing byte: now the section's sum is off as well
    QVERIFY(linewith(decode(b)->reportlines(), QStringLiteral("  Section Checksum")).endsWith(QLatin1String("(invalid)\t284,1")));
}

// Block 1 with DisplayID: decoded in the CTA-861-H decoding, named only in the classic one.
void tst_blocks::displayidinblockone()
{
    bytes b = edidof(2);
    displayid(b, 128, 0x20, {0x26, 0x00, 0x09, 0x02, 0, 0, 0, 0, 0, 0x01, 0, 0});
    const QStringList lines = decode(b)->reportlines();
    QVERIFY(lines.contains(QStringLiteral(" DisplayID 2.0")));
    QVERIFY(lines.contains(QStringLiteral("   Bits per Color, RGB\t8\t136,1")));
    QVERIFY(lines.contains(QStringLiteral("   Color Space and EOTF Combinations\tsRGB\t142,1")));
    QVERIFY(lines.contains(QStringLiteral("  Display Product Primary Use Case\tSame primary use case as the base section\t131,1")));
    const QStringList classic = decode(b, edid::classic)->reportlines();
    QCOMPARE(classic.last(), QStringLiteral(" Unknown Extension"));
}

void tst_blocks::displayidbroken_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");
    // section length 0xFF: read as the 121 bytes that fit
    QTest::newRow("section too long") << QByteArray::fromHex("7012ff0000") << QStringLiteral("  Section Checksum\t00 (invalid)\t382,1");
    // a data block claiming 100 bytes in a section of 10
    QTest::newRow("block past the section")
        << QByteArray::fromHex("70120a0000" "12006400000000000000")
        << QStringLiteral("   Length\t100 (beyond the section)\t263,1");
    // two bytes left: filler that is not zero
    QTest::newRow("short filler") << QByteArray::fromHex("7012020000" "0105") << QStringLiteral("  Filler\tnot all zero\t261,2");
    // a tile block cut short: shown as bytes
    QTest::newRow("cut tile block") << QByteArray::fromHex("7012050000" "1200020102") << QStringLiteral("   Bytes\t01 02\t264,2");
    // an unknown tag
    QTest::newRow("unknown tag") << QByteArray::fromHex("7012050000" "5a0002abcd") << QStringLiteral("  Unknown Data Block\t5A\t261,1");
    // the 1.x vendor tag in a 2.0 section: still a vendor block
    QTest::newRow("1.x vendor tag in 2.0") << QByteArray::fromHex("7020060000" "7f0003aabbcc") << QStringLiteral("   IEEE OUI\tAA-BB-CC\t264,3");
    QTest::newRow("reserved tag 0x80") << QByteArray::fromHex("7020040000" "800001ee") << QStringLiteral("  Unknown Data Block\t80\t261,1");
    QTest::newRow("vendor block") << QByteArray::fromHex("7020070000" "7e000400aabb01") << QStringLiteral("   IEEE OUI\t00-AA-BB\t264,3");
    // a Type VII timing in 1 kHz steps
    QTest::newRow("type VII clock")
        << QByteArray::fromHex("7020170000" "22001" "4" "0f4401" "84" "7f07" "1701" "5780" "2b00" "3704" "2c00" "0380" "0400")
        << QStringLiteral("    Pixel Clock\t82.960 MHz\t264,3");
}

void tst_blocks::displayidbroken()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    bytes b = edidof(3);
    for (int i = 0; i < block.size(); ++i)
        b[std::size_t(256 + i)] = static_cast<unsigned char>(block[i]);
    const QStringList lines = decode(b)->reportlines();
    QVERIFY2(lines.contains(expected), qPrintable(lines.mid(lines.indexOf(QStringLiteral(" Block 2: DisplayID 1.2")) - 1).join(QLatin1Char('\n'))));
    QCOMPARE(outside(lines, 384), QString());
}

void tst_blocks::blockmap()
{
    bytes b = edidof(4);
    put(b, 128, {0xF0, 0x02, 0x70});
    put(b, 256, {0x02, 0x03, 0x04, 0x00});
    const QStringList lines = decode(b)->reportlines();
    const int map = int(lines.indexOf(QStringLiteral(" Extension Block Map")));
    QVERIFY(map > 0);
    QCOMPARE(lines.mid(map + 1, 3), QStringList({QStringLiteral("  Block 2\tCEA 861 Series Extension\t129,1"),
                                                 QStringLiteral("  Block 3\tDisplayID\t130,1"),
                                                 QStringLiteral("  Block Checksum\t00 (invalid)\t255,1")}));
}

// A kind without a decoding shows its 127 bytes behind the tag, 16 to a line.
void tst_blocks::otherkindasbytes()
{
    bytes b = edidof(3);
    b[256] = 0x10;
    for (int i = 257; i < 384; ++i)
        b[std::size_t(i)] = static_cast<unsigned char>(i);
    const QStringList lines = decode(b)->reportlines();
    const int heading = int(lines.indexOf(QStringLiteral(" Block 2: Video Timing Block Extension")));
    QVERIFY(heading > 0);
    const QStringList block = lines.mid(heading + 1);
    QCOMPARE(block.size(), 9);
    QCOMPARE(block.first(), QStringLiteral("  Bytes\t01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10\t257,16"));
    QCOMPARE(block.at(7), QStringLiteral("  Bytes\t71 72 73 74 75 76 77 78 79 7A 7B 7C 7D 7E\t369,14"));
    QCOMPARE(block.at(8).left(27), QStringLiteral("  Block Checksum\t7F (invali"));
}

void tst_blocks::bithelpersreachlength()
{
    bytes b = edidof(3);
    b[383] = 0x81;
    const auto decoder = decode(b);
    QVERIFY(decoder->bit(383, 7));
    QVERIFY(decoder->bit(383, 0));
    QVERIFY(!decoder->bit(384, 0));
    QCOMPARE(decoder->bitfield(383, 0, 4), 8);
    QCOMPARE(decoder->bitfield(384, 0, 8), 0);
    QCOMPARE(decoder->bits(383), QStringLiteral("10000001"));
    QCOMPARE(decoder->bits(384), QStringLiteral("00000000"));
}

// The largest EDID, every block a DisplayID or CTA block whose lengths point
// past its end: every range stays within the bytes.
void tst_blocks::largestedid()
{
    bytes b = edidof(256);
    b[126] = 255;
    for (int block = 1; block < 256; ++block) {
        const int base = block * 128;
        for (int i = 1; i < 128; ++i)
            b[std::size_t(base + i)] = 0xFF;
        b[std::size_t(base)] = block % 2 ? 0x70 : 0x02;
        b[std::size_t(base + 1)] = block % 2 ? 0x20 : 0x03;
    }
    const auto decoder = decode(b);
    QCOMPARE(decoder->length(), 32768);
    const QStringList lines = decoder->reportlines();
    QVERIFY(lines.contains(QStringLiteral(" Block 255: DisplayID 2.0")));
    QCOMPARE(outside(lines, 32768), QString());
}

QTEST_GUILESS_MAIN(tst_blocks)
#include "tst_blocks.moc"
