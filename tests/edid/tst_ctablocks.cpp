// The CTA-861-H decoding of the data block collection: one table per block
// family, the values checked against what edid-decode prints for the same
// bytes, and blocks cut short by the end of the extension.
#include "edidfixture.h"

#include <QTest>

using fixture::bytes;

namespace {

// A revision 3 extension whose data block collection is exactly `blocks`
// (from 132 on, d = 4 + their size), decoded in the CTA-861-H mode.
bytes withblocks(const QList<int> &blocks)
{
    bytes b = fixture::cea(3, 4 + int(blocks.size()));
    for (qsizetype i = 0; i < blocks.size(); ++i)
        b[132 + i] = static_cast<unsigned char>(blocks.at(i));
    return b;
}

// The data block lines: everything behind the name, version and capability lines.
QStringList blocklines(const edid &decoder)
{
    return fixture::section(decoder.reportlines(), QStringLiteral(" CEA 861 Series Extension")).mid(7);
}

QList<int> hexbytes(const char *text)
{
    QList<int> out;
    const QByteArray hex = QByteArray::fromHex(QByteArray(text));
    for (const char c : hex)
        out.append(static_cast<unsigned char>(c));
    return out;
}

} // namespace

class tst_ctablocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { edid::setdecoding(edid::cta861h); }
    void cleanupTestCase() { edid::setdecoding(edid::cta861h); }
    void videoformats_data();
    void videoformats();
    void walkgoeson();
    void blocks_data();
    void blocks();
    void capabilitymap();
    void truncated_data();
    void truncated();
    void classicunchanged();
    void adaptationfollowstable();
};

void tst_ctablocks::videoformats_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("interlaced");
    QTest::newRow("VIC 97") << 0x61 << "3840x2160(p) 59.94/60Hz 16:9" << false;
    QTest::newRow("VIC 96") << 0x60 << "3840x2160(p) 50Hz 16:9" << false;
    QTest::newRow("VIC 90") << 0x5A << "2560x1080(p) 59.94/60Hz 64:27" << false;
    QTest::newRow("VIC 95") << 0x5F << "3840x2160(p) 29.97/30Hz 16:9" << false;
    QTest::newRow("VIC 34, last of the classic table") << 0x22 << "1920x1080(p) 29.97/30Hz 16:9" << false;
    QTest::newRow("VIC 35") << 0x23 << "2880x480(p) 59.94/60Hz 4:3" << false;
    QTest::newRow("VIC 39 interlaced") << 0x27 << "1920x1080(i) 50Hz 16:9" << true;
    QTest::newRow("VIC 46 interlaced") << 0x2E << "1920x1080(i) 119.88/120Hz 16:9" << true;
    QTest::newRow("VIC 58 interlaced") << 0x3A << "720x480(i) 239.76/240Hz 4:3" << true;
    QTest::newRow("VIC 63") << 0x3F << "1920x1080(p) 119.88/120Hz 16:9" << false;
    QTest::newRow("VIC 127") << 0x7F << "5120x2160(p) 100Hz 64:27" << false;
    QTest::newRow("129 native VIC 1") << 0x81 << "640x480(p) 59.94/60Hz 4:3 (native)" << false;
    QTest::newRow("133 native VIC 5") << 0x85 << "1920x1080(i) 59.94/60Hz 16:9 (native)" << true;
    QTest::newRow("192 native VIC 64") << 0xC0 << "1920x1080(p) 100Hz 16:9 (native)" << false;
    QTest::newRow("193 VIC 193") << 0xC1 << "5120x2160(p) 119.88/120Hz 64:27" << false;
    QTest::newRow("219 VIC 219") << 0xDB << "4096x2160(p) 119.88/120Hz 256:135" << false;
    QTest::newRow("0 reserved") << 0x00 << "reserved" << false;
    QTest::newRow("128 reserved") << 0x80 << "reserved" << false;
    QTest::newRow("220 reserved") << 0xDC << "reserved" << false;
    QTest::newRow("255 reserved") << 0xFF << "reserved" << false;
}

void tst_ctablocks::videoformats()
{
    QFETCH(int, value);
    QFETCH(QString, line);
    QFETCH(bool, interlaced);
    const auto decoder = fixture::decode(withblocks({0x42, 0x01, value}));
    QCOMPARE(blocklines(*decoder), QStringList({QStringLiteral("  Video Data Block"),
                                                QStringLiteral("   Block 1\t640x480(p) 59.94/60Hz 4:3\t133,1"),
                                                QStringLiteral("   Block 2\t%1\t134,1").arg(line)}));
    QCOMPARE(decoder->videodescriptors.size(), 2);
    QCOMPARE(decoder->videodescriptors.at(1)->offset, 134);
    QCOMPARE(decoder->videodescriptors.at(1)->interlaced, interlaced);
    QCOMPARE(decoder->videodescriptors.at(1)->native.isEmpty(), !line.endsWith(QLatin1String(" (native)")));

    // The records of a decoder without text carry the same interlace marks.
    const edid positions(withblocks({0x42, 0x01, value}).data(), edid::positions);
    QCOMPARE(positions.videodescriptors.size(), 2);
    QCOMPARE(positions.videodescriptors.at(1)->interlaced, interlaced);
}

void tst_ctablocks::walkgoeson()
{
    // Tag 7, tag 5 and tag 6 blocks in front of a video data block: all are shown.
    const auto decoder = fixture::decode(withblocks({0xE2, 0x00, 0x40, 0xA1, 0x11, 0xC1, 0x22, 0x41, 0x10}));
    QCOMPARE(fixture::outline(blocklines(*decoder), 2),
             QStringList({QStringLiteral("  Video Capability Data Block"),
                          QStringLiteral("  VESA Display Transfer Characteristic Data Block"),
                          QStringLiteral("  Reserved Data Block\t6\t137,1"), QStringLiteral("  Video Data Block")}));
    QCOMPARE(decoder->videodescriptors.size(), 1);
    QCOMPARE(decoder->videodescriptors.at(0)->offset, 140);
}

void tst_ctablocks::blocks_data()
{
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QStringList>("lines");

    // edid-decode: max luminance 115 (603.666 cd/m^2), frame-average 109
    // (530.095 cd/m^2), min 7 (0.005 cd/m^2); SDR gamma, ST2084, HLG; type 1.
    QTest::newRow("HDR static metadata") << "e6060d01736d07"
        << QStringList{"  HDR Static Metadata Data Block",
                       "   Traditional gamma - SDR luminance range\tsupported\t134,1",
                       "   Traditional gamma - HDR luminance range\tnot supported\t134,1",
                       "   SMPTE ST2084\tsupported\t134,1", "   Hybrid Log-Gamma\tsupported\t134,1",
                       "   Static Metadata Type 1\tsupported\t135,1",
                       QString::fromUtf8("   Desired Content Maximum Luminance\t115 (603.666 cd/m²)\t136,1"),
                       QString::fromUtf8("   Desired Content Maximum Frame-Average Luminance\t109 (530.095 cd/m²)\t137,1"),
                       QString::fromUtf8("   Desired Content Minimum Luminance\t7 (0.005 cd/m²)\t138,1")};
    // edid-decode: source physical address 1.0.0.0, Supports_AI, DC_36bit,
    // DC_30bit, DC_Y444, maximum TMDS clock 300 MHz, content types all four.
    QTest::newRow("HDMI") << "68030c001000b83c0f"
        << QStringList{"  Vendor-Specific Data Block (HDMI)", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address\t1.0.0.0\t136,2", "   Supports_AI\tsupported\t138,1",
                       "   DC_48bit\tnot supported\t138,1", "   DC_36bit\tsupported\t138,1",
                       "   DC_30bit\tsupported\t138,1", "   DC_Y444\tsupported\t138,1",
                       "   DVI_Dual\tnot supported\t138,1", "   Maximum TMDS Clock\t300 MHz\t139,1",
                       "   Content Type Graphics\tsupported\t140,1", "   Content Type Photo\tsupported\t140,1",
                       "   Content Type Cinema\tsupported\t140,1", "   Content Type Game\tsupported\t140,1"};
    // edid-decode: version 1, 600 MHz, SCDC present, scrambling, FRL 3 Gbps
    // on 3 lanes, 10-bit 4:2:0, ALLM, VRRmin 48 Hz, VRRmax 144 Hz.
    QTest::newRow("HDMI Forum") << "6bd85dc40178881102309040"
        << QStringList{"  Vendor-Specific Data Block (HDMI Forum)", "   IEEE Registration Identifier\tC4-5D-D8\t133,3",
                       "   Version\t1\t136,1", "   Maximum TMDS Character Rate\t600 MHz\t137,1",
                       "   SCDC Present\tsupported\t138,1", "   SCDC Read Request\tnot supported\t138,1",
                       "   Color Content Bits Per Component Indication\tnot supported\t138,1",
                       "   Scrambling below 340 Mcsc\tsupported\t138,1", "   3D Independent View\tnot supported\t138,1",
                       "   3D Dual View\tnot supported\t138,1", "   3D OSD Disparity\tnot supported\t138,1",
                       "   Maximum FRL Rate\t3 Gbps per lane on 3 lanes\t139,1", "   DC_48bit_420\tnot supported\t139,1",
                       "   DC_36bit_420\tnot supported\t139,1", "   DC_30bit_420\tsupported\t139,1",
                       "   M_delta\tnot supported\t140,1", "   CinemaVRR\tnot supported\t140,1",
                       "   Negative Mvrr\tnot supported\t140,1", "   Fast Vactive (FVA)\tnot supported\t140,1",
                       "   Auto Low-Latency Mode (ALLM)\tsupported\t140,1", "   FAPA Start Location\tnot supported\t140,1",
                       "   VRRmin\t48 Hz\t141,1", "   VRRmax\t144 Hz\t141,2", "   DSC 1.2a\tnot supported\t143,1",
                       "   DSC Native 4:2:0\tsupported\t143,1", "   DSC All bpp\tnot supported\t143,1",
                       "   DSC 16 bpc\tnot supported\t143,1", "   DSC 12 bpc\tnot supported\t143,1",
                       "   DSC 10 bpc\tnot supported\t143,1"};
    // edid-decode: version 1.1, minimum 48 Hz, maximum 75 Hz.
    QTest::newRow("AMD") << "681a00000101304be6"
        << QStringList{"  Vendor-Specific Data Block (AMD)", "   IEEE Registration Identifier\t00-00-1A\t133,3",
                       "   Version\t1.1\t136,2", "   Minimum Refresh Rate\t48 Hz\t138,1",
                       "   Maximum Refresh Rate\t75 Hz\t139,1", "   Block 1\tE6\t140,1"};
    QTest::newRow("HDMI physical address in hexadecimal digits") << "65030c00fa1c"
        << QStringList{"  Vendor-Specific Data Block (HDMI)", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address\tf.a.1.c\t136,2"};
    QTest::newRow("other OUI: its bytes") << "65563412aabb"
        << QStringList{"  Vendor-Specific Data Block", "   IEEE Registration Identifier\t12-34-56\t133,3",
                       "   Block 1\tAA\t136,1", "   Block 2\tBB\t137,1"};
    QTest::newRow("HDR10+") << "e5018b849001"
        << QStringList{"  Vendor-Specific Video Data Block (HDR10+)", "   IEEE Registration Identifier\t90-84-8B\t134,3",
                       "   Application Version\t1\t137,1"};
    QTest::newRow("Dolby Vision") << "e60146d00048"
        << QStringList{"  Vendor-Specific Video Data Block (Dolby Vision)", "   IEEE Registration Identifier\t00-D0-46\t134,3",
                       "   Version\t2\t137,1", "   Block 1\t48\t137,1"};
    QTest::newRow("colorimetry") << "e305c180"
        << QStringList{"  Colorimetry Data Block", "   xvYCC601\tsupported\t134,1", "   xvYCC709\tnot supported\t134,1",
                       "   sYCC601\tnot supported\t134,1", "   opYCC601\tnot supported\t134,1",
                       "   opRGB\tnot supported\t134,1", "   BT2020cYCC\tnot supported\t134,1",
                       "   BT2020YCC\tsupported\t134,1", "   BT2020RGB\tsupported\t134,1",
                       "   ICtCp\tnot supported\t135,1", "   DCI-P3\tsupported\t135,1",
                       "   Gamut Metadata Profiles\t0\t135,1"};
    QTest::newRow("video capability") << "e2000b"
        << QStringList{"  Video Capability Data Block", "   YCC Quantization Range Selectable\tnot supported\t134,1",
                       "   RGB Quantization Range Selectable\tnot supported\t134,1", "   PT Scan Behavior\tno data\t134,1",
                       "   IT Scan Behavior\talways underscanned\t134,1", "   CE Scan Behavior\tover- and underscan\t134,1"};
    QTest::newRow("YCbCr 4:2:0 video") << "e40e61c127"
        << QStringList{"  YCbCr 4:2:0 Video Data Block", "   Block 1\t3840x2160(p) 59.94/60Hz 16:9\t134,1",
                       "   Block 2\t5120x2160(p) 119.88/120Hz 64:27\t135,1", "   Block 3\t1920x1080(i) 50Hz 16:9\t136,1"};
    QTest::newRow("video format preference") << "e40d618110"
        << QStringList{"  Video Format Preference Data Block", "   Block 1\t3840x2160(p) 59.94/60Hz 16:9\t134,1",
                       "   Block 2\tDTD 1\t135,1", "   Block 3\t1920x1080(p) 59.94/60Hz 16:9\t136,1"};
    // edid-decode: speaker count 6; FL/FR, LFE1, TpFL/TpFR; Xmax 4 dm,
    // Ymax 5, Zmax 6; DisplayX 0.109 * Xmax, DisplayY 0.125, DisplayZ 0.141.
    QTest::newRow("room configuration (extended tag 19)") << "ec13e503010004050607080910"
        << (QStringList{"  Room Configuration Data Block", "   Display Coordinates\tsupported\t134,1",
                        "   Speaker Count Valid\tsupported\t134,1", "   Speaker Location Descriptors\tsupported\t134,1",
                        "   Speaker Count\t6\t134,1"}
            + QStringList{"   FL/FR Front Left/Right\tsupported\t135,1",
                          "   LFE1 Low Frequency Effects 1\tsupported\t135,1"});
    QTest::newRow("speaker location (extended tag 20)") << "e81461410304050100"
        << QStringList{"  Speaker Location Data Block", "   Channel 1\tFR\t134,2", "    Active\tsupported\t134,1",
                       "    X\t0.047 * Xmax\t136,1", "    Y\t0.062 * Ymax\t137,1", "    Z\t0.078 * Zmax\t138,1",
                       "   Channel 1\tFL\t139,2", "    Active\tnot supported\t139,1"};
    QTest::newRow("HDR dynamic metadata") << "e5070301000102"
        << QStringList{"  HDR Dynamic Metadata Data Block", "   HDR Dynamic Metadata Type\t1\t135,2",
                       "    Version\t1\t137,1"};
    QTest::newRow("InfoFrame") << "e720000101030c00"
        << QStringList{"  InfoFrame Data Block", "   Simultaneous Vendor-Specific InfoFrames\t1\t135,1",
                       "   InfoFrame Type\t1\t136,1", "    IEEE Registration Identifier\t00-0C-03\t137,3"};
    QTest::newRow("HF-EEODB") << "e27802"
        << QStringList{"  HDMI Forum EDID Extension Override Data Block", "   Extension Block Count\t2\t134,1"};
    QTest::newRow("HF-SCDB: the fields of the HDMI Forum block") << "e6790000017800"
        << QStringList{"  HDMI Forum Sink Capability Data Block", "   Version\t1\t136,1",
                       "   Maximum TMDS Character Rate\t600 MHz\t137,1", "   SCDC Present\tnot supported\t138,1",
                       "   SCDC Read Request\tnot supported\t138,1",
                       "   Color Content Bits Per Component Indication\tnot supported\t138,1",
                       "   Scrambling below 340 Mcsc\tnot supported\t138,1", "   3D Independent View\tnot supported\t138,1",
                       "   3D Dual View\tnot supported\t138,1", "   3D OSD Disparity\tnot supported\t138,1"};
    QTest::newRow("unknown extended tag: number and bytes") << "e3400102"
        << QStringList{"  Extended Tag Data Block", "   Extended Tag\t64\t133,1", "   Block 1\t01\t134,1",
                       "   Block 2\t02\t135,1"};
    QTest::newRow("extended audio format and exact rates") << "23792a28"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t2\t133,1",
                       "    Audio Format\tMPEG-4 HE AAC v2\t133,3",
                       "    Supported Sampling Frequencies\t176.4 kHz, 88.2 kHz, 44.1 kHz\t134,1"};
    QTest::newRow("audio format code 10") << "23510700"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t2\t133,1",
                       "    Audio Format\tEnhanced AC-3\t133,1", "    Supported Sampling Frequencies\t48 kHz, 44.1 kHz, 32 kHz\t134,1",
                       "    Format Dependent Value\t00\t135,1"};
}

void tst_ctablocks::blocks()
{
    QFETCH(QString, bytes);
    QFETCH(QStringList, lines);
    const fixture::bytes b = withblocks(hexbytes(qPrintable(bytes)));
    const auto decoder = fixture::decode(b);
    const QStringList found = blocklines(*decoder);
    QCOMPARE(found.mid(0, lines.size()), lines);
    // A decoder without text (hex texts and lines empty) walks the same blocks.
    const edid positions(b.data(), edid::positions);
    QVERIFY(positions.lines.isEmpty());
    QCOMPARE(positions.videodescriptors.size(), decoder->videodescriptors.size());
    QCOMPARE(positions.audiodescriptors.size(), decoder->audiodescriptors.size());
}

void tst_ctablocks::capabilitymap()
{
    // Two video data blocks; map bits 0, 2 and 3 name their first, third and
    // fourth descriptor across both blocks, bit 5 one that does not exist.
    const auto decoder = fixture::decode(withblocks({0x42, 0x61, 0x60, 0x42, 0x5F, 0x10, 0xE2, 0x0F, 0x2D}));
    QCOMPARE(fixture::subtree(blocklines(*decoder), QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block")),
             QStringList({QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block"),
                          QStringLiteral("   Video Format 1\t3840x2160(p) 59.94/60Hz 16:9\t140,1"),
                          QStringLiteral("   Video Format 3\t3840x2160(p) 29.97/30Hz 16:9\t140,1"),
                          QStringLiteral("   Video Format 4\t1920x1080(p) 59.94/60Hz 16:9\t140,1"),
                          QStringLiteral("   Video Format 6\tno short video descriptor\t140,1")}));
    const auto all = fixture::decode(withblocks({0x41, 0x61, 0xE1, 0x0F}));
    QCOMPARE(fixture::subtree(blocklines(*all), QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block")),
             QStringList({QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block"),
                          QStringLiteral("   All Video Formats\tYCbCr 4:2:0\t135,1")}));
}

void tst_ctablocks::truncated_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("at");
    // Each block is longer than the bytes left before the end of the EDID.
    QTest::newRow("video") << "5f0102030405" << 250;
    QTest::newRow("audio") << "3f091f07091f07" << 250;
    QTest::newRow("HDMI") << "7f030c0010" << 251;
    QTest::newRow("HDMI, latencies cut") << "7f030c001000b83ce0" << 247;
    QTest::newRow("HDMI Forum") << "7fd85dc4017888" << 249;
    QTest::newRow("AMD") << "7f1a000001" << 251;
    QTest::newRow("speaker allocation") << "9f01" << 254;
    QTest::newRow("HDR static") << "ff060d0173" << 251;
    QTest::newRow("colorimetry") << "ff05" << 254;
    QTest::newRow("room configuration") << "ff13e50301" << 251;
    QTest::newRow("speaker location") << "ff146141" << 252;
    QTest::newRow("capability map") << "ff0f" << 254;
    QTest::newRow("InfoFrame") << "ff2000000103" << 250;
    QTest::newRow("vendor video") << "ff018b84" << 252;
    QTest::newRow("vendor audio") << "ff11" << 254;
    QTest::newRow("HF-SCDB") << "ff790000" << 252;
    QTest::newRow("extended header alone") << "ff" << 255;
    QTest::newRow("HDR dynamic") << "ff070501" << 252;
}

void tst_ctablocks::truncated()
{
    QFETCH(QString, hex);
    QFETCH(int, at);
    // The detailed timing offset points behind the EDID, so the collection
    // reaches to byte 255; the block at `at` runs past it.
    bytes b = fixture::cea(3, 255);
    // Reserved blocks (tag 6) fill the collection up to `at`.
    for (int q = 132; q < at;) {
        const int length = qMin(31, at - q - 1);
        b[q] = static_cast<unsigned char>(0xC0 | length);
        q += 1 + length;
    }
    const QList<int> values = hexbytes(qPrintable(hex));
    for (int i = 0; i < values.size() && at + i < 256; ++i)
        b[at + i] = static_cast<unsigned char>(values.at(i));
    const auto decoder = fixture::decode(b);
    const edid positions(b.data(), edid::positions);
    QCOMPARE(positions.videodescriptors.size(), decoder->videodescriptors.size());
    const QStringList lines = blocklines(*decoder);
    qsizetype first = 0;
    while (first < lines.size()
           && (fixture::depth(lines.at(first)) > 2 || lines.at(first).startsWith(QLatin1String("  Reserved Data Block"))))
        ++first;
    QVERIFY(first < lines.size());
    for (const QString &line : lines.mid(first)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() < 3)
            continue;
        const QStringList range = parts.at(2).split(QLatin1Char(','));
        QCOMPARE(range.size(), 2);
        const int offset = range.at(0).toInt();
        const int count = range.at(1).toInt();
        QVERIFY2(offset >= at && offset + count <= 256, qPrintable(line));
    }
    for (const videodescriptor *record : decoder->videodescriptors)
        QVERIFY(record->offset < 256);
    for (const audiodescriptor *record : decoder->audiodescriptors)
        QVERIFY(record->offset + 2 < 256);
}

void tst_ctablocks::classicunchanged()
{
    // The classic mode ends the walk at tag 7 and knows no VIC above 34.
    const bytes b = withblocks({0xE2, 0x00, 0x40, 0x41, 0x61});
    edid::setdecoding(edid::classic);
    const auto classic = fixture::decode(b);
    edid::setdecoding(edid::cta861h);
    QVERIFY(blocklines(*classic).isEmpty());
    QVERIFY(classic->videodescriptors.isEmpty());
    const auto current = fixture::decode(withblocks({0x41, 0x61}));
    edid::setdecoding(edid::classic);
    const auto old = fixture::decode(withblocks({0x41, 0x61}));
    edid::setdecoding(edid::cta861h);
    QCOMPARE(blocklines(*old), QStringList({QStringLiteral("  Video Data Blocks"), QStringLiteral("   Block 1\treserved\t133,1")}));
    QCOMPARE(blocklines(*current).at(1), QStringLiteral("   Block 1\t3840x2160(p) 59.94/60Hz 16:9\t133,1"));
}

void tst_ctablocks::adaptationfollowstable()
{
    // VIC 39 (interlaced in the CTA-861-H table) goes, VIC 97 stays; both lie
    // behind an extended-tag block that ends the classic walk.
    bytes b = withblocks({0xE2, 0x00, 0x40, 0x42, 0x27, 0x61});
    edid before(b.data(), edid::positions);
    QVERIFY(before.adaptextender(b.data()));
    QCOMPARE(b[135], 0x41);
    QCOMPARE(b[136], 0x61);
    QCOMPARE(b[130], 4 + 5);

    // A speaker allocation block of length 2 goes with its 3 bytes, not 4:
    // the video data block behind it stays whole.
    bytes c = withblocks({0x82, 0x01, 0x00, 0x42, 0x27, 0x61});
    edid speaker(c.data(), edid::positions);
    QVERIFY(speaker.adaptextender(c.data()));
    QCOMPARE(c[132], 0x41);
    QCOMPARE(c[133], 0x61);
    QCOMPARE(c[130], 4 + 2);
}

QTEST_GUILESS_MAIN(tst_ctablocks)
#include "tst_ctablocks.moc"
