// The CTA-861-H decoding of the data block collection: one table per block
// family, the values checked against what edid-decode prints for the same
// bytes, and blocks cut short by the end of the extension.
#include "edidfile.h"
#include "edidfixture.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using fixture::bytes;

namespace {

// A revision 3 extension whose data block collection is exactly `blocks`
// (from 132 on, d = 4 + their size), decoded in the CTA-861-H mode.
bytes withblocks(const QList<int> &blocks)
{
    // The size of the list sets d, so the collection ends right behind the last value: {0x42,
    // 0x01, 0x61} gives d = 7 and bytes 132 to 134. A list may hold at most 123 values, because
    // 132 + 123 = 255 is the checksum byte.
    bytes b = fixture::cea(3, 4 + int(blocks.size()));
    // Value i of the list lands at byte 132 + i, and the cast keeps its low eight bits. The
    // offsets in the expected lines follow from this: the fifth value of a test row is byte 136 of
    // the EDID.
    for (qsizetype i = 0; i < blocks.size(); ++i)
        b[132 + i] = static_cast<unsigned char>(blocks.at(i));
    return b;
}

// The data block lines: everything behind the name, version and capability lines.
QStringList blocklines(const edid &decoder)
{
    // The cut is a fixed seven lines, so one more or one fewer line in front of the collection
    // would shift the expected lists of all tests that call this. When the section has seven lines
    // or fewer, mid() gives an empty list, which is what classicunchanged() relies on to show that
    // nothing was decoded.
    return fixture::section(decoder.reportlines(), QStringLiteral(" CEA 861 Series Extension")).mid(7);
}

// Turns the hex text of a test row into the int list that withblocks() takes. Two digits make one
// byte, so "e2000b" becomes 226, 0, 11. QByteArray::fromHex() skips characters that are no hex
// digits instead of reporting them, so a mistyped digit shows up as shifted bytes and not as an
// error.
QList<int> hexbytes(const char *text)
{
    QList<int> out;
    const QByteArray hex = QByteArray::fromHex(QByteArray(text));
    // char may be signed, so the step through unsigned char is needed: without it 0xE6 could be
    // stored as -26 instead of 230.
    for (const char c : hex)
        out.append(static_cast<unsigned char>(c));
    return out;
}

// Marks every value word of the report ("supported", "not indicated") and
// leaves the line templates and block titles alone, so that a value that
// bypasses the translation shows by lacking the mark.
class wordmarker : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no entry, and the source text is then used
    // as it is. So "supported" comes back as "§supported", while a template with a tab in it, a
    // title with a leading space or a text of another context than "edid" passes unchanged.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QLatin1StringView text(source);
        // qstrcmp() gives 0 for equal strings, so the first test is true for every context other
        // than "edid". The tab and the leading space are what tells a line template or a title
        // from a value word; a new value word that holds a tab or starts with a space would go
        // unmarked and be reported as bare.
        if (qstrcmp(context, "edid") != 0 || text.contains(QLatin1Char('\t')) || text.startsWith(QLatin1Char(' ')))
            return QString();
        return QStringLiteral("\u00a7") + text;
    }
    // The base class calls itself empty as long as no translation file is loaded, and
    // installTranslator() returns false for an empty translator. With this override the check on
    // installTranslator() in valuewordsfollowlanguage() can succeed.
    bool isEmpty() const override { return false; }
};

} // namespace

// Builds extensions from short byte lists, decodes them and compares the report lines and the
// descriptor records with fixed expectations. A report line reads name, value and "offset,count",
// parted by tabs, with its depth given by leading spaces; the offset counts from the start of the
// EDID. The decoding mode is static state of the decoder class and so is shared by all tests here:
// a test that changes it has to set cta861h again before it can return.
class tst_ctablocks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, not before each one. The mode therefore has to
    // survive from test to test, and none of the tests sets it up for itself except
    // classicunchanged(), which switches back and forth.
    void initTestCase() { edid::setdecoding(edid::cta861h); }
    void cleanupTestCase() { edid::setdecoding(edid::cta861h); }
    // Qt Test pairs a slot with the one of the same name plus "_data": the latter fills the table,
    // and the former then runs once per row. Renaming one of the two without the other breaks the
    // pair, and QFETCH finds no data.
    void videoformats_data();
    void videoformats();
    void walkgoeson();
    void blocks_data();
    void blocks();
    void capabilitymap();
    void truncated_data();
    void truncated();
    void checksumisnoheader();
    void dscslices_data();
    void dscslices();
    void classicunchanged();
    void adaptationfollowstable();
    void valuewordsfollowlanguage();
};

// Covers the edges of the ranges a video descriptor byte falls into. From 129 to 192 the top bit
// marks a native format and the low seven bits are the VIC; from 193 on the whole byte is the VIC
// again, up to 219. The values 0, 128, 220 and 255 name no format and read "reserved".
void tst_ctablocks::videoformats_data()
{
    // The raw descriptor byte, which is not the VIC in the native range: 0x85 = 133 is expected as
    // VIC 5.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    // Kept apart from the text, since the record's own interlace mark is checked too, also for a
    // decoder that makes no text.
    QTest::addColumn<bool>("interlaced");
    // The VIC the line is named by; a reserved byte reads VIC 0 (0 and 128)
    // or its own value, as edid-decode's "Unknown (VIC 220)".
    QTest::addColumn<int>("vic");
    QTest::newRow("VIC 97") << 0x61 << "3840x2160(p) 59.94/60Hz 16:9" << false << 97;
    QTest::newRow("VIC 96") << 0x60 << "3840x2160(p) 50Hz 16:9" << false << 96;
    QTest::newRow("VIC 90") << 0x5A << "2560x1080(p) 59.94/60Hz 64:27" << false << 90;
    QTest::newRow("VIC 95") << 0x5F << "3840x2160(p) 29.97/30Hz 16:9" << false << 95;
    // Together with the next row this brackets the end of the classic table: 34 is known to both
    // modes, 35 to the CTA-861-H mode alone.
    QTest::newRow("VIC 34, last of the classic table") << 0x22 << "1920x1080(p) 29.97/30Hz 16:9" << false << 34;
    QTest::newRow("VIC 35") << 0x23 << "2880x480(p) 59.94/60Hz 4:3" << false << 35;
    QTest::newRow("VIC 39 interlaced") << 0x27 << "1920x1080(i) 50Hz 16:9" << true << 39;
    QTest::newRow("VIC 46 interlaced") << 0x2E << "1920x1080(i) 119.88/120Hz 16:9" << true << 46;
    QTest::newRow("VIC 58 interlaced") << 0x3A << "720x480(i) 239.76/240Hz 4:3" << true << 58;
    QTest::newRow("VIC 63") << 0x3F << "1920x1080(p) 119.88/120Hz 16:9" << false << 63;
    QTest::newRow("VIC 127") << 0x7F << "5120x2160(p) 100Hz 64:27" << false << 127;
    // 0x81 is 128 + 1: the top bit says native, and the remaining 1 is the VIC.
    QTest::newRow("129 native VIC 1") << 0x81 << "640x480(p) 59.94/60Hz 4:3 (native)" << false << 1;
    QTest::newRow("133 native VIC 5") << 0x85 << "1920x1080(i) 59.94/60Hz 16:9 (native)" << true << 5;
    // 0xC0 = 128 + 64 is the last value of the native range, as the next row shows.
    QTest::newRow("192 native VIC 64") << 0xC0 << "1920x1080(p) 100Hz 16:9 (native)" << false << 64;
    // One above the native range. If the top bit were still stripped here, 193 - 128 = 65 would be
    // reported as a native VIC 65 instead of VIC 193.
    QTest::newRow("193 VIC 193") << 0xC1 << "5120x2160(p) 119.88/120Hz 64:27" << false << 193;
    QTest::newRow("219 VIC 219") << 0xDB << "4096x2160(p) 119.88/120Hz 256:135" << false << 219;
    QTest::newRow("0 reserved") << 0x00 << "reserved" << false << 0;
    // The native bit over VIC 0, which is no format; the line therefore names VIC 0 and carries no
    // "(native)".
    QTest::newRow("128 reserved") << 0x80 << "reserved" << false << 0;
    // 219 is the last defined VIC, so 220 keeps its own number in the name and gets "reserved" as
    // its value.
    QTest::newRow("220 reserved") << 0xDC << "reserved" << false << 220;
    QTest::newRow("255 reserved") << 0xFF << "reserved" << false << 255;
}

// Places the byte under test second in a video data block. The fixed VIC 1 in front of it proves
// that the two descriptors are told apart and that the offset of the second is counted correctly.
void tst_ctablocks::videoformats()
{
    QFETCH(int, value);
    QFETCH(QString, line);
    QFETCH(bool, interlaced);
    QFETCH(int, vic);
    // 0x42 is a block header: the top three bits, 2, are the video tag and the low five bits, 2,
    // the length. It stands at 132, VIC 1 at 133 and the value under test at 134.
    const auto decoder = fixture::decode(withblocks({0x42, 0x01, value}));
    QCOMPARE(blocklines(*decoder), QStringList({QStringLiteral("  Video Data Block"),
                                                QStringLiteral("   VIC 1\t640x480(p) 59.94/60Hz 4:3\t133,1"),
                                                QStringLiteral("   VIC %1\t%2\t134,1").arg(QString::number(vic), line)}));
    // A reserved value still makes a record, so the size is 2 for all rows of the table.
    QCOMPARE(decoder->videodescriptors.size(), 2);
    QCOMPARE(decoder->videodescriptors.at(1)->offset, 134);
    QCOMPARE(decoder->videodescriptors.at(1)->interlaced, interlaced);
    // The native text of the record must be empty exactly when the expected line does not end in "
    // (native)", which checks both directions without a further column.
    QCOMPARE(decoder->videodescriptors.at(1)->native.isEmpty(), !line.endsWith(QLatin1String(" (native)")));

    // The records of a decoder without text carry the same interlace marks.
    const edid positions(withblocks({0x42, 0x01, value}).data(), edid::positions);
    // The size is checked before at(1) is used, because QCOMPARE leaves the test on failure and so
    // keeps the index in range.
    QCOMPARE(positions.videodescriptors.size(), 2);
    QCOMPARE(positions.videodescriptors.at(1)->interlaced, interlaced);
}

void tst_ctablocks::walkgoeson()
{
    // Tag 7, tag 5 and tag 6 blocks in front of a video data block: all are shown.
    const auto decoder = fixture::decode(withblocks({0xE2, 0x00, 0x40, 0xA1, 0x11, 0xC1, 0x22, 0x41, 0x10}));
    // The Reserved Data Block shows how the walk adds up: 0xE2 takes bytes 132 to 134, 0xA1 takes
    // 135 and 136, so 0xC1 is the header at 137. A wrong length for one block would move the
    // offsets of all blocks behind it.
    QCOMPARE(fixture::outline(blocklines(*decoder), 2),
             QStringList({QStringLiteral("  Video Capability Data Block"),
                          QStringLiteral("  VESA Display Transfer Characteristic Data Block"),
                          QStringLiteral("  Reserved Data Block\t6\t137,1"), QStringLiteral("  Video Data Block")}));
    QCOMPARE(decoder->videodescriptors.size(), 1);
    // The header 0x41 is at 139, behind the two bytes of the tag 6 block, and its single
    // descriptor at 140.
    QCOMPARE(decoder->videodescriptors.at(0)->offset, 140);
}

// One row per block: the hex text starts with the header byte at 132, and the expected lines carry
// the place of each field in the EDID. The header holds the tag in its top three bits and the
// length in its low five, and the length does not count the header itself. With tag 7 the byte
// behind the header is the extended tag, which does count: 0xE3 is followed by the tag and two
// bytes of data.
void tst_ctablocks::blocks_data()
{
    QTest::addColumn<QString>("bytes");
    // A row may list just the first lines of its block, since blocks() compares no further than
    // this list reaches.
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
        << QStringList{"  Vendor-Specific Data Block (HDMI), OUI 00-0C-03", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address\t1.0.0.0\t136,2", "   Supports_AI\tsupported\t138,1",
                       "   DC_48bit\tnot supported\t138,1", "   DC_36bit\tsupported\t138,1",
                       "   DC_30bit\tsupported\t138,1", "   DC_Y444\tsupported\t138,1",
                       "   DVI_Dual\tnot supported\t138,1", "   Maximum TMDS Clock\t300 MHz\t139,1",
                       "   Content Type Graphics\tsupported\t140,1", "   Content Type Photo\tsupported\t140,1",
                       "   Content Type Cinema\tsupported\t140,1", "   Content Type Game\tsupported\t140,1"};
    // edid-decode: version 1, 600 MHz, SCDC present, scrambling, FRL 3 Gbps
    // on 3 lanes, 10-bit 4:2:0, ALLM, VRRmin 48 Hz, VRRmax 144 Hz.
    QTest::newRow("HDMI Forum") << "6bd85dc40178881102309040"
        << QStringList{"  Vendor-Specific Data Block (HDMI Forum), OUI C4-5D-D8", "   IEEE Registration Identifier\tC4-5D-D8\t133,3",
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
        << QStringList{"  Vendor-Specific Data Block (AMD), OUI 00-00-1A", "   IEEE Registration Identifier\t00-00-1A\t133,3",
                       "   Version\t1.1\t136,2", "   Minimum Refresh Rate\t48 Hz\t138,1",
                       "   Maximum Refresh Rate\t75 Hz\t139,1", "   Block 1\tE6\t140,1"};
    // edid-decode: 3D present, 3D-capable-VIC mask present (multi 2), image
    // size as aspect ratio (1), HDMI VIC 1, 3D structure frame packing, mask
    // for SVD indices 1 and 2.
    QTest::newRow("HDMI video: 3D fields, then the 3D bytes") << "6f030c001000003c20c8240100010003"
        << QStringList{"  Vendor-Specific Data Block (HDMI), OUI 00-0C-03", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address\t1.0.0.0\t136,2", "   Supports_AI\tnot supported\t138,1",
                       "   DC_48bit\tnot supported\t138,1", "   DC_36bit\tnot supported\t138,1",
                       "   DC_30bit\tnot supported\t138,1", "   DC_Y444\tnot supported\t138,1",
                       "   DVI_Dual\tnot supported\t138,1", "   Maximum TMDS Clock\t300 MHz\t139,1",
                       "   Content Type Graphics\tnot supported\t140,1", "   Content Type Photo\tnot supported\t140,1",
                       "   Content Type Cinema\tnot supported\t140,1", "   Content Type Game\tnot supported\t140,1",
                       "   3D Present\tsupported\t141,1", "   3D Multi Present\t2\t141,1", "   Image Size\t1\t141,1",
                       "   HDMI VIC Length\t1\t142,1", "   HDMI 3D Length\t4\t142,1",
                       "   HDMI VIC 1\t3840x2160(p) 29.97/30Hz 16:9\t143,1", "   Block 1\t00\t144,1",
                       "   Block 2\t01\t145,1", "   Block 3\t00\t146,1", "   Block 4\t03\t147,1"};
    // Byte 140 is 0, so none of its bits announces latencies or video fields. The 0xAA behind it
    // at 141 then has no meaning of its own and is listed as a plain byte, where the HDMI rows
    // with such bits set read fields from there on.
    QTest::newRow("HDMI without video fields: the rest as bytes") << "69030c001000003c00aa"
        << QStringList{"  Vendor-Specific Data Block (HDMI), OUI 00-0C-03", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address\t1.0.0.0\t136,2", "   Supports_AI\tnot supported\t138,1",
                       "   DC_48bit\tnot supported\t138,1", "   DC_36bit\tnot supported\t138,1",
                       "   DC_30bit\tnot supported\t138,1", "   DC_Y444\tnot supported\t138,1",
                       "   DVI_Dual\tnot supported\t138,1", "   Maximum TMDS Clock\t300 MHz\t139,1",
                       "   Content Type Graphics\tnot supported\t140,1", "   Content Type Photo\tnot supported\t140,1",
                       "   Content Type Cinema\tnot supported\t140,1", "   Content Type Game\tnot supported\t140,1",
                       "   Block 1\tAA\t141,1"};
    // edid-decode: DSC Max Slices up to 4 slices at 340 MHz per slice, DSC
    // maximum FRL rate code 3, 6144 bytes in a line of chunks.
    QTest::newRow("HDMI Forum: DSC fields, then a byte behind") << "6ed85dc40178881102309040330577"
        << QStringList{"  Vendor-Specific Data Block (HDMI Forum), OUI C4-5D-D8", "   IEEE Registration Identifier\tC4-5D-D8\t133,3",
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
                       "   DSC 10 bpc\tnot supported\t143,1", "   DSC Maximum FRL Rate\t6 Gbps per lane on 4 lanes\t144,1",
                       "   DSC Maximum Slices\tup to 4 slices, 340 MHz per slice\t144,1",
                       "   DSC Total Chunk Bytes\t6144\t145,1", "   Block 1\t77\t146,1"};
    // Each half byte is one part of the address: 0xFA 0x1C gives f.a.1.c. The length of 5 ends the
    // block at 137, so no line for the capability byte or the clock may follow.
    QTest::newRow("HDMI physical address in hexadecimal digits") << "65030c00fa1c"
        << QStringList{"  Vendor-Specific Data Block (HDMI), OUI 00-0C-03", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address\tf.a.1.c\t136,2"};
    // The identifier is stored with its lowest byte first: 56 34 12 reads 12-34-56. The rest, from
    // 136 on, is numbered from 1 as "Block n", not by its offset.
    QTest::newRow("other OUI: its bytes") << "65563412aabb"
        << QStringList{"  Vendor-Specific Data Block, OUI 12-34-56", "   IEEE Registration Identifier\t12-34-56\t133,3",
                       "   Block 1\tAA\t136,1", "   Block 2\tBB\t137,1"};
    // The extended tag at 133 moves the identifier to 134 to 136, one byte later than in a block
    // of tag 3, and so the version to 137.
    QTest::newRow("HDR10+") << "e5018b849001"
        << QStringList{"  Vendor-Specific Video Data Block (HDR10+), OUI 90-84-8B", "   IEEE Registration Identifier\t90-84-8B\t134,3",
                       "   Application Version\t1\t137,1"};
    // edid-decode: the same figures (records 77626, 60848, 60865 and 46045 of
    // the packed set). For version 2 it prints 0.05768953 and 385 cd/m² for the
    // PQ codes 200 and 2640, off the PQ curve it uses for version 0; these
    // follow the curve (ST 2084, code / 4095).
    QTest::newRow("Dolby Vision version 0 (26 bytes)") << "f90146d00003b8ab50af45a4d0260d145054670ba12c00000000"
        << QStringList{"  Vendor-Specific Video Data Block (Dolby Vision), OUI 00-D0-46",
                       "   IEEE Registration Identifier\t00-D0-46\t134,3",
                       "   Version\t0\t137,1",
                       "   YUV422 12 bit\tsupported\t137,1",
                       "   2160p60\tsupported\t137,1",
                       "   Global Dimming\tnot supported\t137,1",
                       "   DM Version\t2.12\t153,1",
                       QString::fromUtf8("   Target Minimum PQ\t182 (0.04606028 cd/m²)\t150,2"),
                       QString::fromUtf8("   Target Maximum PQ\t2583 (326 cd/m²)\t150,3"),
                       "   Red (x, y)\t0.67065430, 0.31445312\t138,3",
                       "   Green (x, y)\t0.27197266, 0.64428711\t141,3",
                       "   Blue (x, y)\t0.15161133, 0.05078125\t144,3",
                       "   White (x, y)\t0.31274414, 0.32910156\t147,3"};
    // The primaries share four bytes. Red x takes the top five bits of 0x5C: 0.625 + 11/256 =
    // 0.66796875. Red y joins the low three bits of that byte with one bit each of the bytes at
    // 141 and 142, 0.25 + 16/256 = 0.3125, which is why red is given the range 141,3. The
    // luminances come from the upper seven bits: 0x0C gives 100 + 6 * 50 = 400, and 0x13 gives
    // (9/127) squared = 0.00502201.
    QTest::newRow("Dolby Vision version 1, 12 bytes: packed primaries") << "eb0146d000220c13d490385c"
        << QStringList{"  Vendor-Specific Video Data Block (Dolby Vision), OUI 00-D0-46",
                       "   IEEE Registration Identifier\t00-D0-46\t134,3",
                       "   Version\t1\t137,1",
                       "   YUV422 12 bit\tnot supported\t137,1",
                       "   2160p60\tsupported\t137,1",
                       "   DM Version\t2.x\t137,1",
                       "   Global Dimming\tnot supported\t138,1",
                       QString::fromUtf8("   Target Maximum Luminance\t400 cd/m²\t138,1"),
                       QString::fromUtf8("   Target Minimum Luminance\t0.00502201 cd/m²\t139,1"),
                       "   Colorimetry\tP3-D65\t139,1",
                       "   Low Latency\tnot supported\t140,1",
                       "   Red (x, y)\t0.66796875, 0.31250000\t141,3",
                       "   Green (x, y)\t0.28125000, 0.60937500\t141,2",
                       "   Blue (x, y)\t0.14843750, 0.05078125\t140,1"};
    // The longer form of version 1 has a whole byte per coordinate: 0xA9 = 169 gives 169/256 =
    // 0.66015625 for red x. The block length thus decides how the bytes from 140 on are read; the
    // version number is 1 in both forms.
    QTest::newRow("Dolby Vision version 1, 15 bytes") << "ee0146d000240fa100a9514aa7270a"
        << QStringList{"  Vendor-Specific Video Data Block (Dolby Vision), OUI 00-D0-46",
                       "   IEEE Registration Identifier\t00-D0-46\t134,3",
                       "   Version\t1\t137,1",
                       "   YUV422 12 bit\tnot supported\t137,1",
                       "   2160p60\tnot supported\t137,1",
                       "   DM Version\t3.x\t137,1",
                       "   Global Dimming\tsupported\t138,1",
                       QString::fromUtf8("   Target Maximum Luminance\t450 cd/m²\t138,1"),
                       QString::fromUtf8("   Target Minimum Luminance\t0.39680079 cd/m²\t139,1"),
                       "   Colorimetry\tP3-D65\t139,1",
                       "   Low Latency\tnot supported\t140,1",
                       "   Red (x, y)\t0.66015625, 0.31640625\t141,2",
                       "   Green (x, y)\t0.28906250, 0.65234375\t143,2",
                       "   Blue (x, y)\t0.15234375, 0.03906250\t145,2"};
    // Byte 138, 0x57, holds three fields: the top five bits, 10, give the minimum PQ 10 * 20 =
    // 200, bit 2 is global dimming, and the low two bits, 3, give the backlight 25 + 3 * 25 = 100.
    // In 0x4A the top five bits, 9, give 2055 + 9 * 65 = 2640. Red and blue share the bytes 142
    // and 143, red in the top five bits and blue in the low three, so both lines name the same
    // range.
    QTest::newRow("Dolby Vision version 2") << "eb0146d00048574a9c3227af"
        << QStringList{"  Vendor-Specific Video Data Block (Dolby Vision), OUI 00-D0-46",
                       "   IEEE Registration Identifier\t00-D0-46\t134,3",
                       "   Version\t2\t137,1",
                       "   YUV422 12 bit\tnot supported\t137,1",
                       "   Backlight Control\tnot supported\t137,1",
                       "   DM Version\t4.x\t137,1",
                       "   Global Dimming\tsupported\t138,1",
                       QString::fromUtf8("   Backlight Minimum Luminance\t100 cd/m²\t138,1"),
                       QString::fromUtf8("   Target Minimum PQ\t200 (0.05689653 cd/m²)\t138,1"),
                       "   Interface\tStandard + Low-Latency\t139,1",
                       QString::fromUtf8("   Target Maximum PQ\t2640 (371 cd/m²)\t139,1"),
                       "   YUV444 10/12 bit\tnot supported\t140,2",
                       "   Green (x, y)\t0.30468750, 0.59765625\t140,2",
                       "   Red (x, y)\t0.64062500, 0.33203125\t142,2",
                       "   Blue (x, y)\t0.15234375, 0.05859375\t142,2"};
    // 0xC1 has bits 0, 6 and 7 set, which are the first and the last two lines of byte 134; the
    // flags are listed from bit 0 upward. 0x80 in byte 135 sets DCI-P3 and leaves the low bits,
    // the gamut profiles, at 0.
    QTest::newRow("colorimetry") << "e305c180"
        << QStringList{"  Colorimetry Data Block", "   xvYCC601\tsupported\t134,1", "   xvYCC709\tnot supported\t134,1",
                       "   sYCC601\tnot supported\t134,1", "   opYCC601\tnot supported\t134,1",
                       "   opRGB\tnot supported\t134,1", "   BT2020cYCC\tnot supported\t134,1",
                       "   BT2020YCC\tsupported\t134,1", "   BT2020RGB\tsupported\t134,1",
                       "   ICtCp\tnot supported\t135,1", "   DCI-P3\tsupported\t135,1",
                       "   Gamut Metadata Profiles\t0\t135,1"};
    // 0x0B is 00 00 10 11 in pairs of bits. The upper two flags are clear, then PT reads 0 (no
    // data), IT reads 2 (always underscanned) and CE reads 3 (both).
    QTest::newRow("video capability") << "e2000b"
        << QStringList{"  Video Capability Data Block", "   YCC Quantization Range Selectable\tnot supported\t134,1",
                       "   RGB Quantization Range Selectable\tnot supported\t134,1", "   PT Scan Behavior\tno data\t134,1",
                       "   IT Scan Behavior\talways underscanned\t134,1", "   CE Scan Behavior\tover- and underscan\t134,1"};
    // Bytes behind a block's defined fields are shown too, so a click finds them.
    QTest::newRow("colorimetry: a byte behind its fields") << "e405c18077"
        << QStringList{"  Colorimetry Data Block", "   xvYCC601\tsupported\t134,1", "   xvYCC709\tnot supported\t134,1",
                       "   sYCC601\tnot supported\t134,1", "   opYCC601\tnot supported\t134,1",
                       "   opRGB\tnot supported\t134,1", "   BT2020cYCC\tnot supported\t134,1",
                       "   BT2020YCC\tsupported\t134,1", "   BT2020RGB\tsupported\t134,1",
                       "   ICtCp\tnot supported\t135,1", "   DCI-P3\tsupported\t135,1",
                       "   Gamut Metadata Profiles\t0\t135,1", "   Block 1\t77\t136,1"};
    // The length is 3 instead of 2, so 0x55 still belongs to this block and must not be taken for
    // the header of the next one.
    QTest::newRow("video capability: a byte behind its fields") << "e3000b55"
        << QStringList{"  Video Capability Data Block", "   YCC Quantization Range Selectable\tnot supported\t134,1",
                       "   RGB Quantization Range Selectable\tnot supported\t134,1", "   PT Scan Behavior\tno data\t134,1",
                       "   IT Scan Behavior\talways underscanned\t134,1", "   CE Scan Behavior\tover- and underscan\t134,1",
                       "   Block 1\t55\t135,1"};
    // 0x78 is the extended tag and 0x02 the count; the extra byte 0x66 at 135 is listed as the
    // first byte of the rest.
    QTest::newRow("HF-EEODB: a byte behind its count") << "e3780266"
        << QStringList{"  HDMI Forum EDID Extension Override Data Block", "   Extension Block Count\t2\t134,1",
                       "   Block 1\t66\t135,1"};
    // 0xC1 = 193 lies above the native range and is taken whole, as in a video data block. The
    // order of the lines is that of the bytes, not of the VICs.
    QTest::newRow("YCbCr 4:2:0 video") << "e40e61c127"
        << QStringList{"  YCbCr 4:2:0 Video Data Block", "   VIC 97\t3840x2160(p) 59.94/60Hz 16:9\t134,1",
                       "   VIC 193\t5120x2160(p) 119.88/120Hz 64:27\t135,1", "   VIC 39\t1920x1080(i) 50Hz 16:9\t136,1"};
    // The byte 0x81 means something else here than in a video data block: 129 is the first
    // detailed timing, DTD 1, and not a native VIC 1. 0x61 and 0x10 are plain VICs, 97 and 16.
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
    // The descriptors differ in size. Bit 6 of 0x61 announces three coordinate bytes, so the first
    // takes 134 to 138; 0x01 lacks that bit, so the second is just 139 and 140. A coordinate is
    // the byte over 64: 3/64 = 0.047. Bit 5 is the active flag, set in 0x61 and clear in 0x01.
    QTest::newRow("speaker location (extended tag 20)") << "e81461410304050100"
        << QStringList{"  Speaker Location Data Block", "   Channel 1\tFR\t134,2", "    Active\tsupported\t134,1",
                       "    X\t0.047 * Xmax\t136,1", "    Y\t0.062 * Ymax\t137,1", "    Z\t0.078 * Zmax\t138,1",
                       "   Channel 1\tFL\t139,2", "    Active\tnot supported\t139,1"};
    // The 3 at byte 134 is the length of the entry: two bytes of type, lowest first (01 00 is type
    // 1), and one byte of version.
    QTest::newRow("HDR dynamic metadata") << "e5070301000102"
        << QStringList{"  HDR Dynamic Metadata Data Block", "   HDR Dynamic Metadata Type\t1\t135,2",
                       "    Version\t1\t137,1"};
    // A type 1 InfoFrame is the vendor-specific one, so three bytes of identifier follow it at
    // 137; the deeper indent of that line ties it to its InfoFrame.
    QTest::newRow("InfoFrame") << "e720000101030c00"
        << QStringList{"  InfoFrame Data Block", "   Simultaneous Vendor-Specific InfoFrames\t1\t135,1",
                       "   InfoFrame Type\t1\t136,1", "    IEEE Registration Identifier\t00-0C-03\t137,3"};
    QTest::newRow("HF-EEODB") << "e27802"
        << QStringList{"  HDMI Forum EDID Extension Override Data Block", "   Extension Block Count\t2\t134,1"};
    // edid-decode: no rate printed for 0, which HDMI reserves for a sink
    // without TMDS character rates above 340 MHz.
    QTest::newRow("HDMI Forum, rate 0") << "65d85dc40100"
        << QStringList{"  Vendor-Specific Data Block (HDMI Forum), OUI C4-5D-D8", "   IEEE Registration Identifier\tC4-5D-D8\t133,3",
                       "   Version\t1\t136,1", "   Maximum TMDS Character Rate\tup to 340 MHz\t137,1"};
    // edid-decode: LVDS 1 lanes, version 1.2, content protection reserved,
    // 5/21 MHz, 5910x6424, aspect 1.26, landscape, 90 degrees clockwise,
    // lower left, scan reserved, subpixel reserved, pitch 0.29 x 0.30 mm,
    // overdrive not recommended, deinterlacing, audio input override, audio
    // delay -66 ms, 35 fps +/- 34, depth 3 @ interface 5 @ display, primaries
    // 4 (0.1523, 0.1582) and 5 (0.1611, 0.1650), black -> white 45 ms,
    // overscan 2% x 14%.
    QTest::newRow("VESA display device") << "ff02" "1112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e"
        << QStringList{"  VESA Display Device Data Block", "   Interface Type\tLVDS\t134,1", "   Lanes or Channels\t1\t134,1",
                       "   Interface Standard Version\t1.2\t135,1", "   Content Protection Support\treserved\t136,1",
                       "   Minimum Clock Frequency\t5 MHz\t137,1", "   Maximum Clock Frequency\t21 MHz\t137,2",
                       "   Device Native Pixel Format\t5910 x 6424\t139,4", "   Aspect Ratio\t1.26\t143,1",
                       "   Default Orientation\tLandscape\t144,1", "   Rotation Capability\t90 degrees clockwise\t144,1",
                       "   Zero Pixel Location\tLower Left\t144,1", "   Scan Direction\treserved\t144,1",
                       "   Subpixel Information\treserved\t145,1", "   Horizontal Pixel Pitch\t0.29 mm\t146,1",
                       "   Vertical Pixel Pitch\t0.30 mm\t147,1", "   Dithering\tnone\t148,1",
                       "   Direct Drive\tnot supported\t148,1", "   Overdrive\tnot recommended\t148,1",
                       "   Deinterlacing\tsupported\t148,1", "   Audio Support\tnot supported\t149,1",
                       "   Separate Audio Inputs\tnot supported\t149,1", "   Audio Input Override\tsupported\t149,1",
                       "   Audio Delay\t-66 ms\t150,1", "   Frame Rate Conversion\tnone\t151,1",
                       "   Frame Rate Range\t+/- 34 fps\t151,1", "   Nominal Frame Rate\t35 fps\t152,1",
                       "   Colour Bit Depth at the Interface\t3\t153,1", "   Colour Bit Depth of the Display\t5\t153,1",
                       "   Additional Primaries\t2\t155,1", "    Primary 4\t0.1523, 0.1582\t156,2",
                       "    Primary 5\t0.1611, 0.1650\t158,2", "   Response Time\tblack to white 45 ms\t162,1",
                       "   Horizontal Overscan\t2 %\t163,1", "   Vertical Overscan\t14 %\t163,1"};
    // edid-decode: DisplayPort 4 channels, pitch 2.55 x 0.07 mm, audio delay
    // 10 ms, 60 fps, depth 16 @ interface 16 @ display, primary 6 (0.5019,
    // 0.2529), white -> black 5 ms.
    QTest::newRow("VESA display device: delay, third primary") << "ff02" "940000000000000000000000ff07000085003cff00b30000000080408500"
        << QStringList{"  VESA Display Device Data Block", "   Interface Type\tDisplayPort\t134,1",
                       "   Lanes or Channels\t4\t134,1", "   Interface Standard Version\t0.0\t135,1",
                       "   Content Protection Support\tnone\t136,1", "   Minimum Clock Frequency\t0 MHz\t137,1",
                       "   Maximum Clock Frequency\t0 MHz\t137,2", "   Device Native Pixel Format\t0 x 0\t139,4",
                       "   Aspect Ratio\t1.00\t143,1", "   Default Orientation\tLandscape\t144,1",
                       "   Rotation Capability\tnone\t144,1", "   Zero Pixel Location\tUpper Left\t144,1",
                       "   Scan Direction\tnot defined\t144,1", "   Subpixel Information\tnot defined\t145,1",
                       "   Horizontal Pixel Pitch\t2.55 mm\t146,1", "   Vertical Pixel Pitch\t0.07 mm\t147,1",
                       "   Dithering\tnone\t148,1", "   Direct Drive\tnot supported\t148,1",
                       "   Overdrive\trecommended\t148,1", "   Deinterlacing\tnot supported\t148,1",
                       "   Audio Support\tnot supported\t149,1", "   Separate Audio Inputs\tnot supported\t149,1",
                       "   Audio Input Override\tnot supported\t149,1", "   Audio Delay\t10 ms\t150,1",
                       "   Frame Rate Conversion\tnone\t151,1", "   Frame Rate Range\t+/- 0 fps\t151,1",
                       "   Nominal Frame Rate\t60 fps\t152,1", "   Colour Bit Depth at the Interface\t16\t153,1",
                       "   Colour Bit Depth of the Display\t16\t153,1", "   Additional Primaries\t3\t155,1",
                       "    Primary 4\t0.0000, 0.0000\t156,2", "    Primary 5\t0.0000, 0.0000\t158,2",
                       "    Primary 6\t0.5019, 0.2529\t160,2", "   Response Time\twhite to black 5 ms\t162,1",
                       "   Horizontal Overscan\t0 %\t163,1", "   Vertical Overscan\t0 %\t163,1"};
    // A block two bytes shorter than the standard's: no response time or
    // overscan read from the next block.
    QTest::newRow("VESA display device: shorter than its fields") << "fd02" "940000000000000000000000ff07000085003cff00b30000000080404110"
        << QStringList{"  VESA Display Device Data Block", "   Interface Type\tDisplayPort\t134,1",
                       "   Lanes or Channels\t4\t134,1", "   Interface Standard Version\t0.0\t135,1",
                       "   Content Protection Support\tnone\t136,1", "   Minimum Clock Frequency\t0 MHz\t137,1",
                       "   Maximum Clock Frequency\t0 MHz\t137,2", "   Device Native Pixel Format\t0 x 0\t139,4",
                       "   Aspect Ratio\t1.00\t143,1", "   Default Orientation\tLandscape\t144,1",
                       "   Rotation Capability\tnone\t144,1", "   Zero Pixel Location\tUpper Left\t144,1",
                       "   Scan Direction\tnot defined\t144,1", "   Subpixel Information\tnot defined\t145,1",
                       "   Horizontal Pixel Pitch\t2.55 mm\t146,1", "   Vertical Pixel Pitch\t0.07 mm\t147,1",
                       "   Dithering\tnone\t148,1", "   Direct Drive\tnot supported\t148,1",
                       "   Overdrive\trecommended\t148,1", "   Deinterlacing\tnot supported\t148,1",
                       "   Audio Support\tnot supported\t149,1", "   Separate Audio Inputs\tnot supported\t149,1",
                       "   Audio Input Override\tnot supported\t149,1", "   Audio Delay\t10 ms\t150,1",
                       "   Frame Rate Conversion\tnone\t151,1", "   Frame Rate Range\t+/- 0 fps\t151,1",
                       "   Nominal Frame Rate\t60 fps\t152,1", "   Colour Bit Depth at the Interface\t16\t153,1",
                       "   Colour Bit Depth of the Display\t16\t153,1", "   Additional Primaries\t3\t155,1",
                       "    Primary 4\t0.0000, 0.0000\t156,2", "    Primary 5\t0.0000, 0.0000\t158,2",
                       "    Primary 6\t0.5019, 0.2529\t160,2", "  Video Data Block"};
    // The first byte, 0x01, has 0 in its upper half, an analog interface, and then the lower half
    // names the kind of connector. That is why no line for lanes follows. 0xEE gives the version
    // 14.14, one half byte per part. The block ends there, so no later field may be shown.
    QTest::newRow("VESA display device: analog interface, block cut short") << "e302" "01ee"
        << QStringList{"  VESA Display Device Data Block", "   Interface Type\tAnalog (VESA NAVI-V (15HD))\t134,1",
                       "   Interface Standard Version\t14.14\t135,1"};
    // Two bytes, 134 and 135, stand where the other block has the rest of its identifier, so the
    // version is at 136 in both and the same fields follow at the same offsets. They get no line
    // of their own. 0x78 = 120 gives 120 * 5 = 600 MHz. The block ends at 138, so the FRL fields
    // are left out.
    QTest::newRow("HF-SCDB: the fields of the HDMI Forum block") << "e6790000017800"
        << QStringList{"  HDMI Forum Sink Capability Data Block", "   Version\t1\t136,1",
                       "   Maximum TMDS Character Rate\t600 MHz\t137,1", "   SCDC Present\tnot supported\t138,1",
                       "   SCDC Read Request\tnot supported\t138,1",
                       "   Color Content Bits Per Component Indication\tnot supported\t138,1",
                       "   Scrambling below 340 Mcsc\tnot supported\t138,1", "   3D Independent View\tnot supported\t138,1",
                       "   3D Dual View\tnot supported\t138,1", "   3D OSD Disparity\tnot supported\t138,1"};
    // The tag is shown as a decimal number, 0x40 = 64, and the data bytes in hexadecimal.
    QTest::newRow("unknown extended tag: number and bytes") << "e3400102"
        << QStringList{"  Extended Tag Data Block", "   Extended Tag\t64\t133,1", "   Block 1\t01\t134,1",
                       "   Block 2\t02\t135,1"};
    // 0x79 holds format code 15, which sends the reader to the top five bits of the third byte:
    // 0x28 >> 3 = 5. The format therefore depends on the first and the third byte and its range is
    // 133,3. The low three bits of 0x79, 1, mean 1 + 1 = 2 channels. 0x2A has bits 1, 3 and 5 set,
    // the rates that are multiples of 44.1 kHz, listed from the highest down.
    QTest::newRow("extended audio format and exact rates") << "23792a28"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t2\t133,1",
                       "    Audio Format\tMPEG-4 HE AAC v2\t133,3",
                       "    Supported Sampling Frequencies\t176.4 kHz, 88.2 kHz, 44.1 kHz\t134,1"};
    // edid-decode: "Supports Joint Object Coding" for bit 0 alone.
    QTest::newRow("E-AC-3: joint object coding") << "23510701"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t2\t133,1",
                       "    Audio Format\tEnhanced AC-3\t133,1", "    Supported Sampling Frequencies\t48 kHz, 44.1 kHz, 32 kHz\t134,1",
                       "    Joint Object Coding\tsupported\t135,1", "    Joint Object Coding with ACMOD28\tnot supported\t135,1"};
    // Bit 1 alone: the two flags are read independently, so the first line must say "not
    // supported" although the second is set.
    QTest::newRow("E-AC-3: with ACMOD28") << "23510702"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t2\t133,1",
                       "    Audio Format\tEnhanced AC-3\t133,1", "    Supported Sampling Frequencies\t48 kHz, 44.1 kHz, 32 kHz\t134,1",
                       "    Joint Object Coding\tnot supported\t135,1", "    Joint Object Coding with ACMOD28\tsupported\t135,1"};
    // edid-decode: "Supports only Dolby TrueHD"; then TrueHD, object audio and
    // channel-based PCM with the hash calculation required, then not required.
    QTest::newRow("MAT: TrueHD only, PCM with and without hash") << "29610700610701610703"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t2\t133,1",
                       "    Audio Format\tMAT (MLP)\t133,1", "    Supported Sampling Frequencies\t48 kHz, 44.1 kHz, 32 kHz\t134,1",
                       "    Object Audio PCM and Channel-Based PCM\tnot supported\t135,1",
                       "   Block 2", "    Maximum Channel Count\t2\t136,1",
                       "    Audio Format\tMAT (MLP)\t136,1", "    Supported Sampling Frequencies\t48 kHz, 44.1 kHz, 32 kHz\t137,1",
                       "    Object Audio PCM and Channel-Based PCM\tsupported\t138,1",
                       "    Hash Calculation for PCM\trequired\t138,1",
                       "   Block 3", "    Maximum Channel Count\t2\t139,1",
                       "    Audio Format\tMAT (MLP)\t139,1", "    Supported Sampling Frequencies\t48 kHz, 44.1 kHz, 32 kHz\t140,1",
                       "    Object Audio PCM and Channel-Based PCM\tsupported\t141,1",
                       "    Hash Calculation for PCM\tnot required\t141,1"};
    // edid-decode: AAC LC + MPEG Surround with 1024_TL and both signallings,
    // AAC LC with 1024_TL and 22.2ch System H, HE AAC v2 with 960_TL, HE AAC +
    // MPEG Surround with 1024_TL (and no explicit signalling).
    QTest::newRow("AAC family: frame lengths, MPEG Surround, 22.2ch") << "2c7f7f557f7f357f7f2a7f7f44"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t8\t133,1",
                       "    Audio Format\tMPEG-4 AAC LC + MPEG Surround\t133,3",
                       "    Supported Sampling Frequencies\t192 kHz, 176.4 kHz, 96 kHz, 88.2 kHz, 48 kHz, 44.1 kHz, 32 kHz\t134,1",
                       "    AAC Frame Length 1024_TL\tsupported\t135,1", "    AAC Frame Length 960_TL\tnot supported\t135,1",
                       "    MPEG Surround Signalling\timplicit and explicit\t135,1",
                       "   Block 2", "    Maximum Channel Count\t8\t136,1", "    Audio Format\tMPEG-4 AAC LC\t136,3",
                       "    Supported Sampling Frequencies\t192 kHz, 176.4 kHz, 96 kHz, 88.2 kHz, 48 kHz, 44.1 kHz, 32 kHz\t137,1",
                       "    AAC Frame Length 1024_TL\tsupported\t138,1", "    AAC Frame Length 960_TL\tnot supported\t138,1",
                       "    22.2ch System H\tsupported\t138,1",
                       "   Block 3", "    Maximum Channel Count\t8\t139,1", "    Audio Format\tMPEG-4 HE AAC v2\t139,3",
                       "    Supported Sampling Frequencies\t192 kHz, 176.4 kHz, 96 kHz, 88.2 kHz, 48 kHz, 44.1 kHz, 32 kHz\t140,1",
                       "    AAC Frame Length 1024_TL\tnot supported\t141,1", "    AAC Frame Length 960_TL\tsupported\t141,1",
                       "   Block 4", "    Maximum Channel Count\t8\t142,1",
                       "    Audio Format\tMPEG-4 HE AAC + MPEG Surround\t142,3",
                       "    Supported Sampling Frequencies\t192 kHz, 176.4 kHz, 96 kHz, 88.2 kHz, 48 kHz, 44.1 kHz, 32 kHz\t143,1",
                       "    AAC Frame Length 1024_TL\tsupported\t144,1", "    AAC Frame Length 960_TL\tnot supported\t144,1",
                       "    MPEG Surround Signalling\timplicit only\t144,1"};
    // edid-decode: MPEG-H 3D Audio level 3 with the low complexity profile;
    // L-PCM 3D Audio with 26 channels (bit 7 of the first two bytes count).
    QTest::newRow("MPEG-H 3D level, L-PCM 3D channels") << "267b0459f9866f"
        << QStringList{"  Audio Data Block", "   Block 1", "    MPEG-H 3D Audio Level\tLevel 3\t133,1",
                       "    Audio Format\tMPEG-H 3D Audio\t133,3", "    Supported Sampling Frequencies\t48 kHz\t134,1",
                       "    Low Complexity Profile\tsupported\t135,1",
                       "   Block 2", "    Maximum Channel Count\t26\t136,2", "    Audio Format\tL-PCM 3D Audio\t136,3",
                       "    Supported Sampling Frequencies\t48 kHz, 44.1 kHz\t137,1",
                       "    Supported Audio Qualities\t24 bit, 20 bit, 16 bit\t138,1"};
    // The third byte has no decoded meaning for this format and is shown in hexadecimal, A0. The
    // first byte, 0x4F, is format 9 in bits 6 to 3 and 7 + 1 = 8 channels in the low bits.
    QTest::newRow("One Bit Audio: the byte as it is") << "234f01a0"
        << QStringList{"  Audio Data Block", "   Block 1", "    Maximum Channel Count\t8\t133,1",
                       "    Audio Format\tOne Bit Audio\t133,1", "    Supported Sampling Frequencies\t32 kHz\t134,1",
                       "    Format Dependent Value\tA0\t135,1"};
    // HDMI 1.4: a latency byte is (milliseconds / 2) + 1, so 11 is 20 ms (the
    // 2022 edid-decode adds 1 ms instead, its later versions agree); 255: no
    // output of that kind.
    QTest::newRow("HDMI latencies") << "6c030c001000003cc00b0615ff"
        << QStringList{"  Vendor-Specific Data Block (HDMI), OUI 00-0C-03", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address\t1.0.0.0\t136,2", "   Supports_AI\tnot supported\t138,1",
                       "   DC_48bit\tnot supported\t138,1", "   DC_36bit\tnot supported\t138,1",
                       "   DC_30bit\tnot supported\t138,1", "   DC_Y444\tnot supported\t138,1",
                       "   DVI_Dual\tnot supported\t138,1", "   Maximum TMDS Clock\t300 MHz\t139,1",
                       "   Content Type Graphics\tnot supported\t140,1", "   Content Type Photo\tnot supported\t140,1",
                       "   Content Type Cinema\tnot supported\t140,1", "   Content Type Game\tnot supported\t140,1",
                       "   Video Latency\t20 ms\t141,1", "   Audio Latency\t10 ms\t142,1",
                       "   Interlaced Video Latency\t40 ms\t143,1", "   Interlaced Audio Latency\tno output\t144,1"};
    // edid-decode: source physical address 1.0.0.0, the second byte read
    // from behind the block; here it ends after the first.
    QTest::newRow("HDMI block with one byte of the address") << "64030c0010"
        << QStringList{"  Vendor-Specific Data Block (HDMI), OUI 00-0C-03", "   IEEE Registration Identifier\t00-0C-03\t133,3",
                       "   Physical Address (first byte)\t1.0\t136,1"};
    // edid-decode: VRRmin 48 Hz, VRRmax 400 Hz (bits 7-6 of the VRRmin byte
    // are bits 9-8 of VRRmax).
    QTest::newRow("HDMI Forum: VRRmax above 255 Hz") << "6bd85dc40178881102709040"
        << QStringList{"  Vendor-Specific Data Block (HDMI Forum), OUI C4-5D-D8", "   IEEE Registration Identifier\tC4-5D-D8\t133,3",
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
                       "   VRRmin\t48 Hz\t141,1", "   VRRmax\t400 Hz\t141,2"};
    // Knowing the identifier changes just the title; the data behind it is listed byte by byte as
    // for an unknown one.
    QTest::newRow("NVIDIA: named, its bytes") << "654b0400aabb"
        << QStringList{"  Vendor-Specific Data Block (NVIDIA), OUI 00-04-4B", "   IEEE Registration Identifier\t00-04-4B\t133,3",
                       "   Block 1\tAA\t136,1", "   Block 2\tBB\t137,1"};
    QTest::newRow("vendor video, NVIDIA") << "e6014b0400aabb"
        << QStringList{"  Vendor-Specific Video Data Block (NVIDIA), OUI 00-04-4B",
                       "   IEEE Registration Identifier\t00-04-4B\t134,3", "   Block 1\tAA\t137,1", "   Block 2\tBB\t138,1"};
    QTest::newRow("vendor video, other OUI") << "e501563412aa"
        << QStringList{"  Vendor-Specific Video Data Block, OUI 12-34-56",
                       "   IEEE Registration Identifier\t12-34-56\t134,3", "   Block 1\tAA\t137,1"};
    // The length of 4 covers the extended tag and the identifier and nothing else. The title is
    // still complete, but the version byte would lie outside the block, so no version line may
    // appear.
    QTest::newRow("vendor video, Dolby OUI alone") << "e40146d000"
        << QStringList{"  Vendor-Specific Video Data Block (Dolby Vision), OUI 00-D0-46",
                       "   IEEE Registration Identifier\t00-D0-46\t134,3"};
    // Two bytes are too few for an identifier of three. They are listed as plain bytes from 134
    // on, and the title goes without an OUI rather than borrowing a byte from behind the block.
    QTest::newRow("vendor video, cut before its OUI") << "e30146d0"
        << QStringList{"  Vendor-Specific Video Data Block", "   Block 1\t46\t134,1", "   Block 2\tD0\t135,1"};
    // 0x11 = 17 is the extended tag of the audio counterpart, which gets its own title and takes
    // no part in the video decoding, even with the same identifier.
    QTest::newRow("vendor audio, Dolby") << "e61146d0000102"
        << QStringList{"  Vendor-Specific Audio Data Block (Dolby), OUI 00-D0-46",
                       "   IEEE Registration Identifier\t00-D0-46\t134,3", "   Block 1\t01\t137,1", "   Block 2\t02\t138,1"};
    QTest::newRow("vendor audio, other OUI") << "e5115634120a"
        << QStringList{"  Vendor-Specific Audio Data Block, OUI 12-34-56",
                       "   IEEE Registration Identifier\t12-34-56\t134,3", "   Block 1\t0A\t137,1"};
}

// Decodes one row twice, with text and in the positions mode. The text is held against the table;
// the second decoder is held against the first, since it has no lines to compare.
void tst_ctablocks::blocks()
{
    QFETCH(QString, bytes);
    QFETCH(QStringList, lines);
    // The fetched column is called "bytes" as well and hides the type of that name inside this
    // function, so the type has to be written with its namespace.
    const fixture::bytes b = withblocks(hexbytes(qPrintable(bytes)));
    const auto decoder = fixture::decode(b);
    const QStringList found = blocklines(*decoder);
    // Just the front of the report is compared. Lines that go missing still fail, as mid() then
    // returns a shorter list, but additional lines behind the listed ones do not.
    QCOMPARE(found.mid(0, lines.size()), lines);
    // A decoder without text (hex texts and lines empty) walks the same blocks.
    const edid positions(b.data(), edid::positions);
    QVERIFY(positions.lines.isEmpty());
    // Equal counts show that both modes stop and step at the same places, so offsets taken without
    // text fit the report with text.
    QCOMPARE(positions.videodescriptors.size(), decoder->videodescriptors.size());
    QCOMPARE(positions.audiodescriptors.size(), decoder->audiodescriptors.size());
}

void tst_ctablocks::capabilitymap()
{
    // Two video data blocks; map bits 0, 2 and 3 name their first, third and
    // fourth descriptor across both blocks, bit 5 one that does not exist.
    const auto decoder = fixture::decode(withblocks({0x42, 0x61, 0x60, 0x42, 0x5F, 0x10, 0xE2, 0x0F, 0x2D}));
    // The map 0x2D is 0010 1101. The descriptors in order are 97, 96, 95 and 16, so bits 0, 2 and
    // 3 pick 97, 95 and 16. Bit 5 would be the sixth, hence "SVD Index 6", counted from 1. All
    // four lines point at the map byte, 140, and not at the descriptors they name.
    QCOMPARE(fixture::subtree(blocklines(*decoder), QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block")),
             QStringList({QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block"),
                          QStringLiteral("   VIC 97\t3840x2160(p) 59.94/60Hz 16:9\t140,1"),
                          QStringLiteral("   VIC 95\t3840x2160(p) 29.97/30Hz 16:9\t140,1"),
                          QStringLiteral("   VIC 16\t1920x1080(p) 59.94/60Hz 16:9\t140,1"),
                          QStringLiteral("   SVD Index 6\tno short video descriptor\t140,1")}));
    // 0xE1 has length 1, so the block is its extended tag and no map byte at all. This stands for
    // all video formats and not for none.
    const auto all = fixture::decode(withblocks({0x41, 0x61, 0xE1, 0x0F}));
    // With no map byte to point at, the line names the extended tag itself at 135.
    QCOMPARE(fixture::subtree(blocklines(*all), QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block")),
             QStringList({QStringLiteral("  YCbCr 4:2:0 Capability Map Data Block"),
                          QStringLiteral("   All Video Formats\tYCbCr 4:2:0\t135,1")}));
}

// Each row's first byte has 31 in its low five bits, more than fits behind `at`. Values that would
// fall on byte 255 or later are dropped by truncated(), so `at` decides where the cut is: "audio"
// at 250 keeps five of its seven bytes, a header, one full descriptor at 251 to 253 and a lone
// byte at 254.
void tst_ctablocks::truncated_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("at");
    // Each block is longer than the bytes left before the end of the EDID.
    QTest::newRow("video") << "5f0102030405" << 250;
    QTest::newRow("audio") << "3f091f07091f07" << 250;
    // The cut falls right behind the identifier at 252 to 254; the address byte 0x10 would be byte
    // 255 and is dropped.
    QTest::newRow("HDMI") << "7f030c0010" << 251;
    // The clock, 0x3C, is the last byte at 254. The 0xE0 with the latency bits would be byte 255,
    // where truncated() puts a checksum of 0xE3 with those same top bits set, so a decoder that
    // read on would find latencies.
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
    // Ten of the thirteen bytes fit, 245 to 254. The fields of the longer form that lie further
    // back must be left out, not read from beyond the EDID.
    QTest::newRow("Dolby Vision version 0") << "ff0146d00003b8ab50af45a4d0" << 245;
    QTest::newRow("Dolby Vision version 1") << "ff0146d000220c13d4" << 247;
    QTest::newRow("Dolby Vision version 2") << "ff0146d00048574a9c" << 247;
    QTest::newRow("vendor audio") << "ff11" << 254;
    QTest::newRow("HF-SCDB") << "ff790000" << 252;
    // The shortest case: the header is the last byte of the collection, so not even its extended
    // tag can be read. truncated() still expects a line for it.
    QTest::newRow("extended header alone") << "ff" << 254;
    QTest::newRow("display device") << "ff02941112131415161718" << 246;
    QTest::newRow("HDR dynamic") << "ff070501" << 252;
}

// Puts the block at `at`, right up against the checksum, and checks that no line and no record
// reaches past byte 254. What the lines say is not checked, just their ranges, so a new row needs
// no list of expected texts.
void tst_ctablocks::truncated()
{
    QFETCH(QString, hex);
    QFETCH(int, at);
    // The detailed timing offset points behind the EDID, so the collection
    // reaches to the checksum (byte 255, never block data); the block at
    // `at` runs past it.
    bytes b = fixture::cea(3, 255);
    // Reserved blocks (tag 6) fill the collection up to `at`.
    for (int q = 132; q < at;) {
        // A block holds at most 31 bytes behind its header, so the gap takes several. For `at` =
        // 250 the headers are at 132, 164, 196 and 228, and the last has length min(31, 250 - 228
        // - 1) = 21, which ends exactly at 250. A gap of one byte gives length 0, a header alone.
        const int length = qMin(31, at - q - 1);
        b[q] = static_cast<unsigned char>(0xC0 | length);
        q += 1 + length;
    }
    const QList<int> values = hexbytes(qPrintable(hex));
    // The second condition keeps the row's values off byte 255, so a row may list more than fits.
    for (int i = 0; i < values.size() && at + i < 255; ++i)
        b[at + i] = static_cast<unsigned char>(values.at(i));
    // Tag 7 with length 3, set after the copy so that it stands in every row. A walk that went one
    // byte too far would show another block.
    b[255] = 0xE3; // a checksum that would read as a block header
    const auto decoder = fixture::decode(b);
    const edid positions(b.data(), edid::positions);
    QCOMPARE(positions.videodescriptors.size(), decoder->videodescriptors.size());
    const QStringList lines = blocklines(*decoder);
    // Steps over the filler: its titles and anything indented deeper than a title. The first title
    // that is not a reserved block belongs to the block at `at`.
    qsizetype first = 0;
    while (first < lines.size()
           && (fixture::depth(lines.at(first)) > 2 || lines.at(first).startsWith(QLatin1String("  Reserved Data Block"))))
        ++first;
    // Without this an empty rest would let the loop below pass with nothing checked.
    QVERIFY(first < lines.size());
    for (const QString &line : lines.mid(first)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // Lines without a third part, such as most block titles, name no bytes and have nothing to
        // check.
        if (parts.size() < 3)
            continue;
        const QStringList range = parts.at(2).split(QLatin1Char(','));
        QCOMPARE(range.size(), 2);
        const int offset = range.at(0).toInt();
        const int count = range.at(1).toInt();
        // offset + count is the byte behind the range, so 255 is still allowed: the range then
        // ends with byte 254. The lower bound proves that the line comes from the block under test
        // and not from the filler.
        QVERIFY2(offset >= at && offset + count <= 255, qPrintable(line));
    }
    for (const videodescriptor *record : decoder->videodescriptors)
        QVERIFY(record->offset < 255);
    // An audio descriptor has three bytes, and all of them must lie before the checksum. In the
    // "audio" row the one at 251 ends at 253 and may be kept; one begun at 254 would reach to 256
    // and may not.
    for (const audiodescriptor *record : decoder->audiodescriptors)
        QVERIFY(record->offset + 2 < 255);
}

// The counterpart to truncated(): here all blocks end properly, and the walk must stop by itself
// although the next byte looks like a valid header.
void tst_ctablocks::checksumisnoheader()
{
    // The collection reaches to byte 254 and the blocks end there; byte 255,
    // the checksum, would read as a video block header (0x41).
    bytes b = fixture::cea(3, 255);
    for (int q = 132; q < 255;) {
        // Headers come at 132, 164, 196 and 228. The last has length min(31, 255 - 228 - 1) = 26
        // and covers 229 to 254, so the next step would be exactly byte 255.
        const int length = qMin(31, 255 - q - 1);
        b[q] = static_cast<unsigned char>(0xC0 | length);
        q += 1 + length;
    }
    b[255] = 0x41;
    const auto decoder = fixture::decode(b);
    const QStringList lines = blocklines(*decoder);
    // The filler must show up, as an empty report would pass the next check for the wrong reason.
    QVERIFY(!lines.isEmpty());
    QVERIFY2(!lines.contains(QStringLiteral("  Video Data Block")), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(decoder->videodescriptors.isEmpty());
}

// The slice code is a step in a table, not a number of slices: the codes 4 and 5 both mean 8
// slices and differ in the clock per slice. The rows take the first code, both sides of the change
// of clock, and the last defined code with the reserved one behind it.
void tst_ctablocks::dscslices_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // edid-decode: up to N slices at 340 or 400 MHz (/Ksliceadjust) per slice.
    QTest::newRow("1") << 1 << "up to 1 slices, 340 MHz per slice";
    QTest::newRow("4: the last at 340 MHz") << 4 << "up to 8 slices, 340 MHz per slice";
    QTest::newRow("5: the first at 400 MHz") << 5 << "up to 8 slices, 400 MHz per slice";
    QTest::newRow("7") << 7 << "up to 16 slices, 400 MHz per slice";
    QTest::newRow("8 reserved") << 8 << "reserved";
}

void tst_ctablocks::dscslices()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QList<int> block = hexbytes("6ed85dc40178881102309040000577");
    // Index 12 of the list is byte 144 of the EDID. The lower half of the byte is the slice code
    // and the upper half, kept at 3, the FRL rate; code 4 makes 0x34. A code in the table must
    // therefore stay below 16.
    block[12] = 0x30 | code;
    const auto decoder = fixture::decode(withblocks(block));
    const QStringList found = blocklines(*decoder).filter(QStringLiteral("DSC Maximum Slices"));
    // Comparing with a list of one line also proves that the field appears exactly once.
    QCOMPARE(found, QStringList{QStringLiteral("   DSC Maximum Slices\t%1\t144,1").arg(text)});
}

// Decodes the same bytes in both modes. A decoder keeps what it read under the mode it was made
// in, so the results can be compared after the mode has been set back.
void tst_ctablocks::classicunchanged()
{
    // The classic mode ends the walk at tag 7 and knows no VIC above 34.
    const bytes b = withblocks({0xE2, 0x00, 0x40, 0x41, 0x61});
    // The mode is put back right after the decoding and before the first check. A failing check
    // returns from the function, and if the mode were still classic then, the tests behind this
    // one would run in it.
    edid::setdecoding(edid::classic);
    const auto classic = fixture::decode(b);
    edid::setdecoding(edid::cta861h);
    // The video block with VIC 97 lies behind the tag 7 block, so the classic walk must not reach
    // it: neither a line nor a record.
    QVERIFY(blocklines(*classic).isEmpty());
    QVERIFY(classic->videodescriptors.isEmpty());
    const auto current = fixture::decode(withblocks({0x41, 0x61}));
    edid::setdecoding(edid::classic);
    const auto old = fixture::decode(withblocks({0x41, 0x61}));
    edid::setdecoding(edid::cta861h);
    // The same byte 0x61 is a known format in one mode and "reserved" in the other. The title and
    // the naming of the lines differ too: "Block 1" counts descriptors here, where the other mode
    // names the VIC.
    QCOMPARE(blocklines(*old), QStringList({QStringLiteral("  Video Data Blocks"), QStringLiteral("   Block 1\treserved\t133,1")}));
    QCOMPARE(blocklines(*current).at(1), QStringLiteral("   VIC 97\t3840x2160(p) 59.94/60Hz 16:9\t133,1"));
}

// adaptextender() changes the buffer it is given: descriptors it drops are cut out, the rest moves
// up, and the length in the block header and d in byte 130 must shrink along with them. The test
// checks the bytes themselves, not a report.
void tst_ctablocks::adaptationfollowstable()
{
    // VIC 39 (interlaced in the CTA-861-H table) goes, VIC 97 stays; both lie
    // behind an extended-tag block that ends the classic walk.
    bytes b = withblocks({0xE2, 0x00, 0x40, 0x42, 0x27, 0x61});
    edid before(b.data(), edid::positions);
    QVERIFY(before.adaptextender(b.data()));
    // The video header was 0x42 at 135. Dropping VIC 39 leaves one descriptor, so its length falls
    // to 1 and VIC 97 moves from 137 to 136.
    QCOMPARE(b[135], 0x41);
    QCOMPARE(b[136], 0x61);
    // Byte 130 is d: the six bytes of blocks have become five. Were it left at 10, a moved
    // detailed timing would be looked for one byte too far back.
    QCOMPARE(b[130], 4 + 5);

    // A speaker allocation block of length 2 goes with its 3 bytes, not 4:
    // the video data block behind it stays whole.
    bytes c = withblocks({0x82, 0x01, 0x00, 0x42, 0x27, 0x61});
    edid speaker(c.data(), edid::positions);
    QVERIFY(speaker.adaptextender(c.data()));
    // The header 0x82 and its two bytes go, and the video block moves from 135 to 132. Taking the
    // length as four bytes would eat the video header as well, and 0x27 would end up here.
    QCOMPARE(c[132], 0x41);
    QCOMPARE(c[133], 0x61);
    // Of six bytes, three go with the speaker block and one with VIC 39, which leaves two.
    QCOMPARE(c[130], 4 + 2);
}

// Decodes the stored EDIDs and some built ones with the marking translator installed, then looks
// at the value part of each line of the extension. A value has to carry the mark or match the
// pattern of technical names; anything else is collected as bare. A new value that is a name in
// every language therefore needs an entry in the pattern.
void tst_ctablocks::valuewordsfollowlanguage()
{
    // Every value of the extension that holds words is either translated or
    // a technical name that stays as it is in every language.
    const QRegularExpression technical(QStringLiteral(
        "^(reserved|DTD \\d+|[0-9A-F]{2}((-[0-9A-F]{2}){2})?|\\d+ x \\d+|\\d+x\\d+\\([pi]\\) .*|[A-Za-z]{1,4}\\d?(/[A-Za-z]{1,4}\\d?)?"
        "|(Linear PCM|AC-3|MPEG-1|MP3|MPEG-2|AAC LC|DTS|ATRAC|One Bit Audio|Enhanced AC-3|DTS-HD|MAT|DST|WMA Pro"
        "|MPEG-4 HE AAC.*|MPEG-4 AAC LC|MPEG-H 3D Audio|AC-4|L-PCM 3D Audio).*|LVDS|RSDS|DVI-[DI].*|HDMI-[AB]|MDDI"
        "|DisplayPort|IEEE-1394|M1 .*|Analog \\(.*\\)|HDCP|DTCP|DPCP|P3-D65|ITU-R BT\\.709|\\d+\\.x"
        "|(Standard \\+ )?Low-Latency( \\+ Low-Latency-HDMI)?"
        "|[-+/\\d., ]*( ?(MHz|kHz|Hz|kbit/s|ms|fps|mm|%|bit|cd/m\u00b2|\\* [XYZ]max))*( \\(\\d+(\\.\\d+)? cd/m\u00b2\\))?(, .*)?)$"));
    // A broken pattern matches nothing and would report all technical values as bare; this check
    // names the real cause.
    QVERIFY(technical.isValid());
    QList<QByteArray> edids;
    // The macro has to be a string literal, since it is joined with the path behind it at compile
    // time.
    const QString golden = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/edid/golden/cta/");
    for (const QString &name : QDir(golden).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name)) {
        QFile file(golden + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        edids.append(file.readAll());
    }
    // entryList() gives an empty list for a folder that is not there, so without this check a
    // wrong path would quietly reduce the test to the built EDIDs.
    QVERIFY(edids.size() >= 6);
    // Blocks the golden EDIDs lack, and the marks of the HDMI latencies.
    for (const char *hex : {"ff021112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e",
                            "ff02940000000000000000000000ff07000085003cff00b30000000080408500",
                            "6bd85dc40178c81102309040", "65d85dc40100", "6c030c0010003000c000ff00ff",
                            "eb0146d00048574a9c3227af", "eb0146d000220c13d490385c"}) {
        const fixture::bytes b = withblocks(hexbytes(hex));
        // QByteArray copies the bytes here, which is needed because b ends with this pass of the
        // loop.
        edids.append(QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size())));
    }

    wordmarker marker;
    // Installed before the decoders are made, so that texts fetched during decoding as well as
    // those fetched by reportlines() carry the mark. If a check in between leaves the function,
    // the destructor of QTranslator takes it out again.
    QVERIFY(QCoreApplication::installTranslator(&marker));
    // Offending lines are gathered and not checked one by one, so that a failure lists them all at
    // once.
    QStringList bare;
    int marked = 0;
    for (const QByteArray &raw : edids) {
        unsigned char bytes[edidfile::size];
        edidfile::frombytes(raw, bytes);
        const edid decoder(bytes);
        // The extension's name is a marked word too.
        const QStringList all = decoder.reportlines();
        // The line is searched for with its mark, so blocklines(), which looks for the plain name,
        // cannot be used here. indexOf() gives -1 when the line is not found, which the next check
        // catches.
        const qsizetype start = all.indexOf(QStringLiteral(" \u00a7CEA 861 Series Extension"));
        QVERIFY(start > 0);
        bool timing = false; // the detailed timings read as in the base block
        for (const QString &line : all.mid(start + 1)) {
            // A title at depth 2 decides for itself and for the deeper lines below it, which leave
            // the flag as it is. The next title that is not a timing switches the check on again.
            if (fixture::depth(line) == 2)
                timing = line.contains(QLatin1String("Timing Descriptor"));
            if (timing)
                continue;
            const QStringList parts = line.split(QLatin1Char('\t'));
            // Titles without a tab and lines with an empty value have no words to judge.
            if (parts.size() < 2 || parts.at(1).isEmpty())
                continue;
            // One mark anywhere in the value is enough, so a value put together from a translated
            // word and a number counts as translated.
            if (parts.at(1).contains(QStringLiteral("\u00a7")))
                ++marked;
            else if (!technical.match(parts.at(1)).hasMatch())
                bare.append(line);
        }
    }
    // Taken out before the final checks, as those return on failure while the translator is still
    // a local object of this function.
    QVERIFY(QCoreApplication::removeTranslator(&marker));
    // The EDIDs share many fields, and the same line from several of them would swell the failure
    // message.
    bare.removeDuplicates();
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
    // The bare list is also empty when hardly any lines were looked at. The count of marked values
    // shows that the loop really saw translated ones.
    QVERIFY(marked > 100);
}

// This main creates a QCoreApplication without a GUI. The application object is needed, because
// installTranslator() works on the running application and fails without one.
QTEST_GUILESS_MAIN(tst_ctablocks)
#include "tst_ctablocks.moc"
