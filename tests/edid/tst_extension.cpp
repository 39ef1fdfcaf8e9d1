// The extension block: its name, the CEA-861 header, the data block
// collection and the records the adaptation reads.
#include "edidfixture.h"

#include <QTest>

using fixture::bytes;

namespace {

// Builds 256-byte EDID images, decodes them and compares the extension's report lines and records
// with expected values. Most images come from fixture::cea() with bytes patched in; realedid()
// reads stored dumps. fixture::decode() turns the image into a decoder, extensionlines() and
// blocklines() cut its report down, and the expected lists spell out each line as indented label,
// value and "position,length" separated by tabs. Tests with a _data function run once per row.
// They share one piece of state, the static decoding mode, which initTestCase() sets before the
// first of them runs.
const QString ceatitle = QStringLiteral(" CEA 861 Series Extension");

// The title line itself is the first element of the result, so expected lists that use this helper
// start with ceatitle.
QStringList extensionlines(const edid &decoder)
{
    return fixture::section(decoder.reportlines(), ceatitle);
}

// A revision 3 extension whose data block collection is exactly `blocks`
// (from 132 on, d = 4 + their size) and that has no detailed timings.
bytes withblocks(const QList<int> &blocks)
{
    // d counts from byte 128, so the collection ends just before 128 + d. Three entries give d =
    // 7: they fill 132 to 134, and 135 is the first byte behind them.
    bytes b = fixture::cea(3, 4 + static_cast<int>(blocks.size()));
    // At most 124 entries fit, from 132 to 255. The longest list passed in this file has 64.
    for (qsizetype i = 0; i < blocks.size(); ++i)
        b[132 + i] = static_cast<unsigned char>(blocks.at(i));
    return b;
}

// The data block lines of a revision 3 extension without timings: everything
// after the name, version and capability lines.
QStringList blocklines(const edid &decoder)
{
    // Seven lines are the title, the version and the five capability lines. The number holds for
    // revision 3, which prints them all; with nothing behind them mid() gives an empty list.
    return extensionlines(decoder).mid(7);
}

// Gives the title and seven lines a speaker block must produce. `supported` lists the names
// expected as supported, each closed by a semicolon. The semicolon is part of the search text
// because "Front Left/Right" is also the start of "Front Left/Right Center"; without it one flag
// would match two lines.
QStringList speakerlines(int position, const QString &supported)
{
    // This is the order of the report, not of the bits: Low Frequency Effect is bit 1 (see
    // speakerbits_data()) but is printed last.
    static const char *const names[] = {"Front Left/Right", "Rear Left/Right", "Front Center", "Rear Center",
                                        "Front Left/Right Center", "Rear Left/Right Center", "Low Frequency Effect"};
    QStringList out = {QStringLiteral("  Speaker Allocation Data Block")};
    for (const char *name : names) {
        const QString text = QLatin1StringView(name);
        // The position is turned into a string first because arg() with several arguments takes
        // strings. The length in the line is 3 for the whole payload, though the flags read here
        // sit in its first byte.
        out.append(QStringLiteral("   %1\t%2\t%3,3")
                       .arg(text, supported.contains(text + QLatin1Char(';')) ? QStringLiteral("supported")
                                                                              : QStringLiteral("not supported"),
                            QString::number(position)));
    }
    return out;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase() ahead of
// the tests. A slot named like a test plus _data fills that test's table, so renaming one of the
// pair means renaming the other. The class has no fields; each test decodes images of its own.
class tst_extension : public QObject
{
    Q_OBJECT

private slots:
    // The classic decoding of the extension; the CTA-861-H mode has tests of its own.
    void initTestCase() { edid::setdecoding(edid::classic); }
    void noextension();
    void tags_data();
    void tags();
    void revisions_data();
    void revisions();
    void capabilities();
    void datablocks_data();
    void datablocks();
    void speakerbits_data();
    void speakerbits();
    void videoformats();
    void audioformats();
    void truncated_data();
    void truncated();
    void realedid();
};

// Byte 126 = 0: the second block reads as zeros whatever the input held.
void tst_extension::noextension()
{
    bytes b = fixture::base();
    // Nonzero bytes throughout, so a byte copied from the input cannot pass for a cleared one.
    for (int i = 128; i < 256; ++i)
        b[i] = static_cast<unsigned char>(i);
    // Tag 0x02 and revision 3 make the block look like a CEA extension. Only byte 126 keeps it
    // from being decoded, and that is the condition under test.
    b[128] = 0x02;
    b[129] = 3;
    const auto decoder = fixture::decode(b);
    const auto plain = fixture::decode(fixture::base());

    // The same report as for the bare base block means that not even an extension name line was
    // added.
    QCOMPARE(decoder->reportlines(), plain->reportlines());
    // Room for both blocks. The loop below then checks the cleared bytes in two outputs, the raw
    // copy and the hex texts, which could differ from each other.
    char out[256];
    decoder->rawdata(out);
    const QStringList hex = decoder->hextexts();
    for (int i = 128; i < 256; ++i) {
        QCOMPARE(out[i], '\0');
        QCOMPARE(hex.at(i), QStringLiteral("00"));
    }
    QVERIFY(decoder->cearevision.isEmpty());
    QVERIFY(decoder->extensiontimings.isEmpty());
    QVERIFY(decoder->videodescriptors.isEmpty());
    QVERIFY(decoder->audiodescriptors.isEmpty());
    QCOMPARE(decoder->speakerposition, 0);
}

// Every tag but 0x02 gives its name line and nothing else, even when the
// bytes behind would make a full CEA extension.
void tst_extension::tags_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("name");

    // The rows include both neighbours of 0x02 and an unlisted value, 0x70, for the fallback name.
    // Three different tags share the Display Transfer Characteristics name, so a decoder that knew
    // just one of them would fail.
    const struct {
        int tag;
        const char *name;
    } rows[] = {
        {0x00, "Timing Extension"},
        {0x10, "Video Timing Block Extension"},
        {0x20, "EDID 2.0 Extension"},
        {0x40, "Display Information Extension"},
        {0x50, "Localized String Extension"},
        {0x60, "Digital Packet Video Link Extension"},
        {0xA7, "Display Transfer Characteristics Extension"},
        {0xAF, "Display Transfer Characteristics Extension"},
        {0xBF, "Display Transfer Characteristics Extension"},
        {0xF0, "Extension Block Map"},
        {0xFF, "Display Manufacturer Definition"},
        {0x01, "Unknown Extension"},
        {0x03, "Unknown Extension"},
        {0x70, "Unknown Extension"},
    };
    // The row name is built from the tag in hexadecimal, so a failing run shows for example 0xA7.
    for (const auto &row : rows)
        QTest::addRow("0x%02X", row.tag) << row.tag << QString::fromLatin1(row.name);
}

void tst_extension::tags()
{
    QFETCH(int, tag);
    QFETCH(QString, name);
    // A video block of two entries: 0x42 is tag 2 with length 2. Together with the timing put at
    // 150 it gives the decoder something to find if it went on past the name.
    bytes b = withblocks({0x42, 0x84, 0x05});
    fixture::put(b, 150, fixture::timing1080p());
    // Written last, over the tag that the CEA fixture set. Everything behind it stays a CEA
    // extension.
    b[128] = static_cast<unsigned char>(tag);
    const auto decoder = fixture::decode(b);
    const auto plain = fixture::decode(fixture::base());

    const QStringList lines = decoder->reportlines();
    // The length of the plain report marks where the extension's part starts. The first comparison
    // shows the base block's lines unchanged, the second that exactly one line follows them.
    QCOMPARE(lines.mid(0, plain->reportlines().size()), plain->reportlines());
    QCOMPARE(lines.mid(plain->reportlines().size()), QStringList{QLatin1Char(' ') + name});
    QVERIFY(decoder->cearevision.isEmpty());
    QVERIFY(decoder->extensiontimings.isEmpty());
    QVERIFY(decoder->videodescriptors.isEmpty());
}

// What each CEA revision decodes, seen through the lines of depth 2 or less.
void tst_extension::revisions_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("cearevision");
    QTest::addColumn<QStringList>("expected");

    // All five lines come from byte 131, which these rows leave at zero: no flag set and a native
    // count of 0.
    const QStringList capabilities = {
        QStringLiteral("  Underscan\tnot supported\t131,1"), QStringLiteral("  Basic Audio\tnot supported\t131,1"),
        QStringLiteral("  YCbCr 4:4:4\tnot supported\t131,1"), QStringLiteral("  YCbCr 4:2:2\tnot supported\t131,1"),
        QStringLiteral("  Total Native Formats\t0\t131,1")};
    auto version = [](const char *text) { return QStringLiteral("  CEA Version\t%1\t129,1").arg(QLatin1StringView(text)); };
    const QString timing = QStringLiteral("  Timing Descriptor 1");
    const QString video = QStringLiteral("  Video Data Blocks");

    // Every row: a video block at 132 (3 bytes), a timing at 136.
    QTest::newRow("1, d = 8: no capabilities, no data blocks")
        << 1 << 8 << QStringLiteral("1") << QStringList{ceatitle, version("1"), timing};
    // `+` binds tighter than `<<`, so the lists are joined first and reach the row as one value.
    // Revision 2 adds the capability lines to what revision 1 shows, but the video block at 132
    // stays unread.
    QTest::newRow("2, d = 8: no data blocks")
        << 2 << 8 << QStringLiteral("2") << QStringList{ceatitle, version("2")} + capabilities + QStringList{timing};
    QTest::newRow("3, d = 8: timings before data blocks")
        << 3 << 8 << QStringLiteral("3")
        << QStringList{ceatitle, version("3")} + capabilities + QStringList{timing, video};
    // With d = 4 the walk reads the video block's bytes as timings (at 132
    // and, inside the timing at 136, at 150), but no data block.
    QTest::newRow("3, d = 4: no data blocks")
        << 3 << 4 << QStringLiteral("3")
        << QStringList{ceatitle, version("3")} + capabilities
               + QStringList{timing, QStringLiteral("  Timing Descriptor 2")};
    // d = 0 turns off both the timings and the collection. The capability lines stay, since byte
    // 131 is read whatever d is.
    QTest::newRow("3, d = 0: neither timings nor data blocks")
        << 3 << 0 << QStringLiteral("3") << QStringList{ceatitle, version("3")} + capabilities;
    // Outside revisions 1 to 3 decoding stops after the version line, although d = 8 points at a
    // valid timing. The rows take the values next to the range on both sides and the largest byte.
    QTest::newRow("0: unknown") << 0 << 8 << QStringLiteral("unknown") << QStringList{ceatitle, version("unknown")};
    QTest::newRow("4: unknown") << 4 << 8 << QStringLiteral("unknown") << QStringList{ceatitle, version("unknown")};
    QTest::newRow("255: unknown") << 255 << 8 << QStringLiteral("unknown") << QStringList{ceatitle, version("unknown")};
}

void tst_extension::revisions()
{
    QFETCH(int, revision);
    QFETCH(int, d);
    QFETCH(QString, cearevision);
    QFETCH(QStringList, expected);

    // With d = 8 the collection covers 132 to 135 and the first timing starts at 128 + 8 = 136,
    // exactly where it is put below. The image is the same in each row but for the revision and d.
    bytes b = fixture::cea(revision, d);
    fixture::put(b, 132, {0x42, 0x84, 0x05});
    fixture::put(b, 136, fixture::timing1080p());
    const auto decoder = fixture::decode(b);
    // Depth is the number of leading spaces. Cutting at 2 keeps the titles and drops entries such
    // as "   Block 1", so the rows need not spell out a timing's details.
    QCOMPARE(fixture::outline(extensionlines(*decoder), 2), expected);
    QCOMPARE(decoder->cearevision, cearevision);
    // Ties the records to the report: video records exist exactly in the rows that expect the
    // video title.
    QCOMPARE(decoder->videodescriptors.isEmpty(), !expected.contains(QStringLiteral("  Video Data Blocks")));
}

void tst_extension::capabilities()
{
    // d = 0 keeps timings out of the report, and revision 2 reads no data blocks, so the list can
    // be compared as a whole.
    bytes b = fixture::cea(2, 0);
    // 0xA5 is 1010 0101 in binary. From bit 7 down the flags read on, off, on, off, in the order
    // of the four lines below, so two swapped neighbours would show. The low four bits give the
    // count, 5.
    b[131] = 0xA5;
    const auto decoder = fixture::decode(b);
    QCOMPARE(extensionlines(*decoder), QStringList({
        ceatitle,
        QStringLiteral("  CEA Version\t2\t129,1"),
        QStringLiteral("  Underscan\tsupported\t131,1"),
        QStringLiteral("  Basic Audio\tnot supported\t131,1"),
        QStringLiteral("  YCbCr 4:4:4\tsupported\t131,1"),
        QStringLiteral("  YCbCr 4:2:2\tnot supported\t131,1"),
        QStringLiteral("  Total Native Formats\t5\t131,1"),
    }));
}

// The walk over the collection: how each tag advances and what each block writes.
void tst_extension::datablocks_data()
{
    // A block starts with a header byte: the top three bits are the tag, the low five the length.
    // 0x26 is tag 1 with length 6, 0x42 tag 2 with length 2. The first header is at 132, so the
    // first payload byte shows as 133.
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<QStringList>("expected");

    // The first descriptor byte holds the format above the channels minus one: 0x15 is format 2
    // with 5 + 1 = 6 channels. The third byte is a rate in units of 8 kbit/s for AC-3 and DTS, so
    // 0x50 = 80 gives 640. The second header, at 139, starts no new title, and its descriptors go
    // on as Blocks 3 and 4.
    QTest::newRow("two audio blocks of two descriptors")
        << QList<int>{0x26, 0x09, 0x07, 0x07, 0x15, 0x07, 0x50, 0x26, 0x3D, 0x07, 0xBC, 0x01, 0x7F, 0x00}
        << QStringList{
               QStringLiteral("  Audio Data Blocks"),
               QStringLiteral("   Block 1"),
               QStringLiteral("    Maximum Channel Count\t2\t133,1"),
               QStringLiteral("    Audio Format\tLinear PCM (uncompressed)\t133,1"),
               QStringLiteral("    Supported Sampling Frequencies\t48 kHz, 44 kHz, 32 kHz\t134,1"),
               QStringLiteral("    Supported Audio Qualities\t24 bit, 20 bit, 16 bit\t135,1"),
               QStringLiteral("   Block 2"),
               QStringLiteral("    Maximum Channel Count\t6\t136,1"),
               QStringLiteral("    Audio Format\tAC-3\t136,1"),
               QStringLiteral("    Supported Sampling Frequencies\t48 kHz, 44 kHz, 32 kHz\t137,1"),
               QStringLiteral("    Maximum Bit Rate\t640 kbit/s\t138,1"),
               QStringLiteral("   Block 3"),
               QStringLiteral("    Maximum Channel Count\t6\t140,1"),
               QStringLiteral("    Audio Format\tDTS\t140,1"),
               QStringLiteral("    Supported Sampling Frequencies\t48 kHz, 44 kHz, 32 kHz\t141,1"),
               QStringLiteral("    Maximum Bit Rate\t1504 kbit/s\t142,1"),
               QStringLiteral("   Block 4"),
               QStringLiteral("    Maximum Channel Count\t2\t143,1"),
               QStringLiteral("    Audio Format\tReserved\t143,1"),
               QStringLiteral("    Supported Sampling Frequencies\t192 kHz, 176 kHz, 96 kHz, 88 kHz, 48 kHz, 44 kHz, 32 kHz\t144,1"),
           };
    // Length 4 still takes a whole second descriptor; the next block starts at 139.
    QTest::newRow("audio length not a multiple of 3")
        << QList<int>{0x24, 0x09, 0x07, 0x01, 0x7F, 0x00, 0xFF, 0x41, 0x10}
        << QStringList{
               QStringLiteral("  Audio Data Blocks"),
               QStringLiteral("   Block 1"),
               QStringLiteral("    Maximum Channel Count\t2\t133,1"),
               QStringLiteral("    Audio Format\tLinear PCM (uncompressed)\t133,1"),
               QStringLiteral("    Supported Sampling Frequencies\t48 kHz, 44 kHz, 32 kHz\t134,1"),
               QStringLiteral("    Supported Audio Qualities\t16 bit\t135,1"),
               QStringLiteral("   Block 2"),
               QStringLiteral("    Maximum Channel Count\t8\t136,1"),
               QStringLiteral("    Audio Format\tReserved\t136,1"),
               QStringLiteral("    Supported Sampling Frequencies\t\t137,1"),
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\t1920x1080(p) 59.94/60Hz 16:9\t140,1"),
           };
    // The title comes from the first audio header even though its length is 0. The header at 133
    // then adds none, and its descriptor is still Block 1. A rate byte of 0 is printed as 0
    // kbit/s, not left out.
    QTest::newRow("empty audio block, then one descriptor: one title")
        << QList<int>{0x20, 0x23, 0x11, 0x40, 0x00}
        << QStringList{
               QStringLiteral("  Audio Data Blocks"),
               QStringLiteral("   Block 1"),
               QStringLiteral("    Maximum Channel Count\t2\t134,1"),
               QStringLiteral("    Audio Format\tAC-3\t134,1"),
               QStringLiteral("    Supported Sampling Frequencies\t192 kHz\t135,1"),
               QStringLiteral("    Maximum Bit Rate\t0 kbit/s\t136,1"),
           };
    // Unlike audio, each video block gets a title of its own and counts from 1 again. Bit 7 of an
    // entry is the native flag and the low seven bits the format number: 0x84 is native format 4,
    // 0xA2 native format 34. 0x41 = 65 and 0x7F = 127 lie beyond the table and read as reserved.
    QTest::newRow("two video blocks")
        << QList<int>{0x42, 0x84, 0x05, 0x44, 0x41, 0x00, 0x7F, 0xA2}
        << QStringList{
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\t1280x720(p) 59.94/60Hz 16:9 (native)\t133,1"),
               QStringLiteral("   Block 2\t1920x1080(i) 59.94/60Hz 16:9\t134,1"),
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\treserved\t136,1"),
               QStringLiteral("   Block 2\tno video code available\t137,1"),
               QStringLiteral("   Block 3\treserved\t138,1"),
               QStringLiteral("   Block 4\t1920x1080(p) 29.97/30Hz 16:9 (native)\t139,1"),
           };
    // A vendor block shorter than its identifier still shows one and takes 4 bytes.
    QTest::newRow("vendor blocks")
        << QList<int>{0x65, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x63, 0x1A, 0x2B, 0x3C, 0x61, 0xAB, 0xCD, 0xEF, 0x41, 0x01}
        << QStringList{
               QStringLiteral("  Vendor Specific Data Blocks"),
               QStringLiteral("   IEEE Registration Identifier\t000C03\t133,3"),
               QStringLiteral("   Block 1\t10\t136,1"),
               QStringLiteral("   Block 2\t00\t137,1"),
               QStringLiteral("  Vendor Specific Data Blocks"),
               QStringLiteral("   IEEE Registration Identifier\t3C2B1A\t139,3"),
               QStringLiteral("  Vendor Specific Data Blocks"),
               QStringLiteral("   IEEE Registration Identifier\tEFCDAB\t143,3"),
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\t640x480(p) 59.94/60Hz 4:3\t147,1"),
           };
    // 0x81 says length 1, yet the walk goes from 132 to 136. If it followed the length it would go
    // to 134, and the video header would be reached only by way of the zero bytes.
    QTest::newRow("speaker block takes 4 bytes whatever its length")
        << QList<int>{0x81, 0x01, 0x00, 0x00, 0x41, 0x02}
        << speakerlines(133, QStringLiteral("Front Left/Right;")) + QStringList{
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\t720x480(p) 59.94/60Hz 4:3\t137,1"),
           };
    // 0x1F is tag 0 with length 31. Honouring that length would jump over the video block;
    // stepping one byte finds its header at 133.
    QTest::newRow("tag 0 skips its header alone")
        << QList<int>{0x1F, 0x41, 0x10}
        << QStringList{
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\t1920x1080(p) 59.94/60Hz 16:9\t134,1"),
           };
    // 0xE2 has length 2, so skipping the block would land on the header 0x41 at 137 and print a
    // second video block. The expected list has just the first.
    QTest::newRow("tag 7 ends the walk")
        << QList<int>{0x41, 0x10, 0xE2, 0x00, 0x00, 0x41, 0x10}
        << QStringList{
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\t1920x1080(p) 59.94/60Hz 16:9\t133,1"),
           };
    // Here the very first header stops the walk, so not even a title is printed. As with tag 7, a
    // valid video block follows to show that it is not reached.
    QTest::newRow("tag 5 ends the walk") << QList<int>{0xA1, 0x00, 0x41, 0x10} << QStringList();
    QTest::newRow("tag 6 ends the walk") << QList<int>{0xC1, 0x00, 0x41, 0x10} << QStringList();
}

void tst_extension::datablocks()
{
    QFETCH(QList<int>, blocks);
    QFETCH(QStringList, expected);
    const auto decoder = fixture::decode(withblocks(blocks));
    QCOMPARE(blocklines(*decoder), expected);
}

// Each bit of the speaker byte shows on its own line; bit 7 on none.
void tst_extension::speakerbits_data()
{
    // The names carry the closing semicolon that speakerlines() searches for.
    QTest::addColumn<int>("speakers");
    QTest::addColumn<QString>("supported");

    QTest::newRow("bit 0") << 0x01 << QStringLiteral("Front Left/Right;");
    QTest::newRow("bit 1") << 0x02 << QStringLiteral("Low Frequency Effect;");
    QTest::newRow("bit 2") << 0x04 << QStringLiteral("Front Center;");
    QTest::newRow("bit 3") << 0x08 << QStringLiteral("Rear Left/Right;");
    QTest::newRow("bit 4") << 0x10 << QStringLiteral("Rear Center;");
    QTest::newRow("bit 5") << 0x20 << QStringLiteral("Front Left/Right Center;");
    QTest::newRow("bit 6") << 0x40 << QStringLiteral("Rear Left/Right Center;");
    // No name is listed, so speakerlines() expects "not supported" on each of its seven lines.
    QTest::newRow("bit 7") << 0x80 << QString();
}

void tst_extension::speakerbits()
{
    QFETCH(int, speakers);
    QFETCH(QString, supported);
    // The leading 0x00 is skipped as tag 0 and moves the speaker byte from 133 to 134. A position
    // that did not follow the walk would fail here.
    const auto decoder = fixture::decode(withblocks({0x00, 0x83, speakers, 0x00, 0x00}));
    QCOMPARE(blocklines(*decoder), speakerlines(134, supported));
    QCOMPARE(decoder->speakerposition, 134);
}

// The format table and the interlace flag of every format number 0-61, and
// the records in block order.
void tst_extension::videoformats()
{
    // The index is the format number. The 35 entries cover 0 to 34; the loop below expects
    // "reserved" for the rest.
    const QStringList table = {
        QStringLiteral("no video code available"),
        QStringLiteral("640x480(p) 59.94/60Hz 4:3"),
        QStringLiteral("720x480(p) 59.94/60Hz 4:3"),
        QStringLiteral("720x480(p) 59.94/60Hz 16:9"),
        QStringLiteral("1280x720(p) 59.94/60Hz 16:9"),
        QStringLiteral("1920x1080(i) 59.94/60Hz 16:9"),
        QStringLiteral("720x480(i) 59.94/60Hz 4:3"),
        QStringLiteral("720x480(i) 59.94/60Hz 16:9"),
        QStringLiteral("720x240(p) 59.94/60Hz 4:3"),
        QStringLiteral("720x240(p) 59.94/60Hz 16:9"),
        QStringLiteral("2880x480(i) 59.94/60Hz 4:3"),
        QStringLiteral("2880x480(i) 59.94/60Hz 16:9"),
        QStringLiteral("2880x240(p) 59.94/60Hz 4:3"),
        QStringLiteral("2880x240(p) 59.94/60Hz 16:9"),
        QStringLiteral("1440x480(p) 59.94/60Hz 4:3"),
        QStringLiteral("1440x480(p) 59.94/60Hz 16:9"),
        QStringLiteral("1920x1080(p) 59.94/60Hz 16:9"),
        QStringLiteral("720x576(p) 50Hz 4:3"),
        QStringLiteral("720x576(p) 50Hz 16:9"),
        QStringLiteral("1280x720(p) 50Hz 16:9"),
        QStringLiteral("1920x1080(i) 50Hz 16:9"),
        QStringLiteral("720x576(i) 50Hz 4:3"),
        QStringLiteral("720x576(i) 50Hz 16:9"),
        QStringLiteral("720x288(p) 50Hz 4:3"),
        QStringLiteral("720x288(p) 50Hz 16:9"),
        QStringLiteral("2880x576(i) 50Hz 4:3"),
        QStringLiteral("2880x576(i) 50Hz 16:9"),
        QStringLiteral("2880x288(p) 50Hz 4:3"),
        QStringLiteral("2880x288(p) 50Hz 16:9"),
        QStringLiteral("1440x576(p) 50Hz 4:3"),
        QStringLiteral("1440x576(p) 50Hz 16:9"),
        QStringLiteral("1920x1080(p) 50Hz 16:9"),
        QStringLiteral("1920x1080(p) 23.97/24Hz 16:9"),
        QStringLiteral("1920x1080(p) 25Hz 16:9"),
        QStringLiteral("1920x1080(p) 29.97/30Hz 16:9"),
    };
    // The formats marked (i) in the table, listed separately so that the record's flag is checked
    // on its own and not read off the text.
    const QList<int> interlaced = {5, 6, 7, 10, 11, 20, 21, 22, 25, 26};

    // Formats 0-30 in one block, 31-61 with the native bit in a second one.
    QList<int> blocks = {0x5F};
    // The length field has five bits, so 31 entries are the most one block can hold, and 62
    // formats need two.
    for (int format = 0; format < 31; ++format)
        blocks.append(format);
    // This header falls on 132 + 1 + 31 = 164. It pushes the later entries back by one byte, hence
    // 134 + format instead of 133 + format in the offset check.
    blocks.append(0x5F);
    for (int format = 31; format < 62; ++format)
        blocks.append(0x80 | format);
    const auto decoder = fixture::decode(withblocks(blocks));

    // A failed QCOMPARE leaves the test, so the at() calls in the loop cannot run past the end of
    // a shorter list.
    QCOMPARE(decoder->videodescriptors.size(), 62);
    for (int format = 0; format < 62; ++format) {
        const videodescriptor &v = *decoder->videodescriptors.at(format);
        QCOMPARE(v.offset, format < 31 ? 133 + format : 134 + format);
        QCOMPARE(v.format, format < table.size() ? table.at(format) : QStringLiteral("reserved"));
        QCOMPARE(v.native, format < 31 ? QString() : QStringLiteral(" (native)"));
        QCOMPARE(v.interlaced, interlaced.contains(format));
    }
    const QStringList lines = blocklines(*decoder);
    QCOMPARE(lines.at(1), QStringLiteral("   Block 1\tno video code available\t133,1"));
    QCOMPARE(lines.at(33), QStringLiteral("   Block 1\t1920x1080(p) 50Hz 16:9 (native)\t165,1"));
    QCOMPARE(lines.at(36), QStringLiteral("   Block 4\t1920x1080(p) 29.97/30Hz 16:9 (native)\t168,1"));
    QCOMPARE(lines.at(37), QStringLiteral("   Block 5\treserved (native)\t169,1"));
}

// Every audio format code, with the fields that apply to it.
void tst_extension::audioformats()
{
    // The index is the format code, 0 to 8. Codes 9 to 15 are expected as "Reserved", the same
    // text as code 0.
    const QStringList table = {
        QStringLiteral("Reserved"), QStringLiteral("Linear PCM (uncompressed)"), QStringLiteral("AC-3"),
        QStringLiteral("MPEG-1 (Layers 1&2)"), QStringLiteral("MP3 (MPEG-1 Layer 3)"),
        QStringLiteral("MPEG-2 (multichannel)"), QStringLiteral("AAC"), QStringLiteral("DTS"), QStringLiteral("ATRAC"),
    };
    // Codes 0-9 in one block, 10-15 in a second; channels = code % 8 + 1,
    // sampling 0x41 (192 and 32 kHz), third byte code + 1.
    QList<int> blocks = {0x3E};
    // 0x3E is tag 1 with length 30, ten whole descriptors, the most that fit under the limit of
    // 31. The remaining six go behind 0x32, tag 1 with length 18.
    for (int code = 0; code < 16; ++code) {
        if (code == 10)
            blocks.append(0x32);
        // `%` binds before `<<`, and `<<` before `|`, so the code lands in bits 3 to 6 and the
        // channels minus one in bits 0 to 2. Code 9 gives 72 | 1 = 0x49, which is two channels.
        blocks.append(code << 3 | code % 8);
        blocks.append(0x41);
        blocks.append(code + 1);
    }
    const auto decoder = fixture::decode(withblocks(blocks));

    QCOMPARE(decoder->audiodescriptors.size(), 16);
    for (int code = 0; code < 16; ++code) {
        const audiodescriptor &a = *decoder->audiodescriptors.at(code);
        // The second header sits at 163, so code 10 starts at 164 = 134 + 3 * 10.
        QCOMPARE(a.offset, code < 10 ? 133 + 3 * code : 134 + 3 * code);
        QCOMPARE(a.format, code < table.size() ? table.at(code) : QStringLiteral("Reserved"));
        QCOMPARE(a.channels, code % 8 + 1);
        QCOMPARE(a.sampling, QStringLiteral("192 kHz, 32 kHz"));
        // code 1 has the third byte 2: only bit 1, 20 bit
        QCOMPARE(a.qualities, code == 1 ? QStringLiteral("20 bit") : QString());
        // The third byte is code + 1 and counts 8 kbit/s each: code 8 gives 9 * 8 = 72. Codes 0, 1
        // and from 9 on must leave the rate empty although their third byte is not zero.
        QCOMPARE(a.bitrate, code >= 2 && code <= 8 ? QStringLiteral("%1 kbit/s").arg((code + 1) * 8) : QString());
    }
    const QStringList lines = blocklines(*decoder);
    // Two audio headers but one title, and the numbering runs through to 16.
    QCOMPARE(lines.count(QStringLiteral("  Audio Data Blocks")), 1);
    QVERIFY(lines.contains(QStringLiteral("   Block 16")));
    // Code 8 starts at 133 + 24 = 157, and its rate is the third byte, 159.
    QVERIFY(lines.contains(QStringLiteral("    Maximum Bit Rate\t72 kbit/s\t159,1")));
}

// Blocks that run into byte 255: decoded up to their last whole item; with
// d = 255 the collection nominally reaches byte 382.
void tst_extension::truncated_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("block");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("speakerposition");

    // The header at 250 promises ten entries, but only 251 to 255 exist, so five are shown. Byte
    // 255, the place of the block's checksum, is read as data like the others.
    QTest::newRow("video block of 10 at 250")
        << 255 << 250 << QList<int>{0x4A, 0x01, 0x02, 0x03, 0x04, 0x05}
        << QStringList{
               QStringLiteral("  Video Data Blocks"),
               QStringLiteral("   Block 1\t640x480(p) 59.94/60Hz 4:3\t251,1"),
               QStringLiteral("   Block 2\t720x480(p) 59.94/60Hz 4:3\t252,1"),
               QStringLiteral("   Block 3\t720x480(p) 59.94/60Hz 16:9\t253,1"),
               QStringLiteral("   Block 4\t1280x720(p) 59.94/60Hz 16:9\t254,1"),
               QStringLiteral("   Block 5\t1920x1080(i) 59.94/60Hz 16:9\t255,1"),
           }
        << 0;
    // The second descriptor would take 254 to 256. Two of its three bytes are there, but it is
    // dropped whole.
    QTest::newRow("audio block of 9 at 250")
        << 255 << 250 << QList<int>{0x29, 0x09, 0x07, 0x07, 0x09, 0x07}
        << QStringList{
               QStringLiteral("  Audio Data Blocks"),
               QStringLiteral("   Block 1"),
               QStringLiteral("    Maximum Channel Count\t2\t251,1"),
               QStringLiteral("    Audio Format\tLinear PCM (uncompressed)\t251,1"),
               QStringLiteral("    Supported Sampling Frequencies\t48 kHz, 44 kHz, 32 kHz\t252,1"),
               QStringLiteral("    Supported Audio Qualities\t24 bit, 20 bit, 16 bit\t253,1"),
           }
        << 0;
    // The only descriptor would need 254 to 256. The title still appears, as it depends on the
    // header alone.
    QTest::newRow("audio descriptor cut at 255")
        << 255 << 253 << QList<int>{0x23, 0x09, 0x07} << QStringList{QStringLiteral("  Audio Data Blocks")} << 0;
    // The three identifier bytes are stored lowest first, so 03 0C 00 prints as 000C03. They just
    // fit at 253 to 255; the seven payload bytes the length still promises lie outside and give no
    // lines.
    QTest::newRow("vendor identifier ending on 255")
        << 255 << 252 << QList<int>{0x6A, 0x03, 0x0C, 0x00}
        << QStringList{QStringLiteral("  Vendor Specific Data Blocks"),
                       QStringLiteral("   IEEE Registration Identifier\t000C03\t253,3")}
        << 0;
    QTest::newRow("vendor identifier cut at 255")
        << 255 << 253 << QList<int>{0x6A, 0x03, 0x0C}
        << QStringList{QStringLiteral("  Vendor Specific Data Blocks")} << 0;
    // The flags are in the first payload byte, so the block is decoded in full although its other
    // two bytes would be past the end. The lines still say length 3.
    QTest::newRow("speaker byte at 255")
        << 255 << 254 << QList<int>{0x83, 0x01} << speakerlines(255, QStringLiteral("Front Left/Right;")) << 255;
    // The flag byte would be at 256, so only the title is printed and speakerposition keeps its
    // value of 0.
    QTest::newRow("speaker header at 255")
        << 255 << 255 << QList<int>{0x83} << QStringList{QStringLiteral("  Speaker Allocation Data Block")} << 0;
    // The collection ends before 128 + d. With d = 128 that is 256, so the header at 255 still
    // counts and prints its title, but its entry would be outside. With d = 127, in the next row,
    // the end is 255 and the header is not read.
    QTest::newRow("header at 255 inside the collection")
        << 128 << 255 << QList<int>{0x41} << QStringList{QStringLiteral("  Video Data Blocks")} << 0;
    QTest::newRow("header at 255 behind the collection") << 127 << 255 << QList<int>{0x41} << QStringList() << 0;
}

void tst_extension::truncated()
{
    QFETCH(int, d);
    QFETCH(int, position);
    QFETCH(QList<int>, block);
    QFETCH(QStringList, expected);
    QFETCH(int, speakerposition);

    // The walk starts at 132 and has to get to `position` first. The expected lists show nothing
    // for the bytes between, so these must read as tag 0, which is passed one byte at a time.
    bytes b = fixture::cea(3, d);
    for (qsizetype i = 0; i < block.size(); ++i)
        b[position + i] = static_cast<unsigned char>(block.at(i));
    const auto decoder = fixture::decode(b);
    QCOMPARE(blocklines(*decoder), expected);
    QCOMPARE(decoder->speakerposition, speakerposition);
    // The smallest d in the table is 127, which puts the first timing at 255 or later, where its
    // 18 bytes cannot fit.
    QVERIFY(decoder->extensiontimings.isEmpty());
    // Checks the records themselves, since a record beyond the block would be wrong even where the
    // report lines match. An audio record must have all three of its bytes inside.
    for (const videodescriptor *v : decoder->videodescriptors)
        QVERIFY(v->offset <= 255);
    for (const audiodescriptor *a : decoder->audiodescriptors)
        QVERIFY(a->offset + 2 <= 255);
}

// Checked by hand against the bytes:
// - digital-nec-nec68d6-0cf358.bin: d = 193 (no timings, the collection runs to
//   byte 255), two speaker blocks between tag-0 bytes, a vendor block with a
//   non-HDMI identifier, an audio block of length 0, then tag 7.
// - digital-acer-acr02ff-57c7a0.bin: video, audio, speaker and HDMI vendor
//   blocks; two bytes before the timings at 164 start a second audio block of
//   length 24 that runs into the timings.
void tst_extension::realedid()
{
    {
        const auto decoder = fixture::decode(fixture::corpusfile(QStringLiteral("real/digital-nec-nec68d6-0cf358.bin")));
        QStringList expected = {
            ceatitle,
            QStringLiteral("  CEA Version\t3\t129,1"),
            QStringLiteral("  Underscan\tnot supported\t131,1"),
            QStringLiteral("  Basic Audio\tsupported\t131,1"),
            QStringLiteral("  YCbCr 4:4:4\tnot supported\t131,1"),
            QStringLiteral("  YCbCr 4:2:2\tnot supported\t131,1"),
            QStringLiteral("  Total Native Formats\t3\t131,1"),
        };
        // The first speaker header is at 132 and takes four bytes; tag-0 bytes lead to the next
        // one at 139. Each block prints a title and seven lines of its own.
        expected += speakerlines(133, QStringLiteral("Front Center;"));
        expected += speakerlines(140, QStringLiteral("Front Left/Right;"));
        expected += QStringList{QStringLiteral("  Vendor Specific Data Blocks"),
                                QStringLiteral("   IEEE Registration Identifier\t1ED051\t147,3")};
        // The payload of the vendor block, in hexadecimal as the report shows it. The header at
        // 146 and the identifier at 147 to 149 come first, so these fifteen bytes run from 150 to
        // 164.
        const char *const payload[] = {"20", "6E", "28", "55", "00", "07", "44", "21",
                                       "00", "00", "1E", "8C", "0A", "D0", "8A"};
        for (int i = 0; i < 15; ++i)
            expected.append(QStringLiteral("   Block %1\t%2\t%3,1").arg(QString::number(i + 1), QLatin1StringView(payload[i]),
                                                                       QString::number(150 + i)));
        // The audio block of length 0 leaves just its title, and nothing may follow it because tag
        // 7 ends the walk.
        expected.append(QStringLiteral("  Audio Data Blocks"));
        QCOMPARE(extensionlines(*decoder), expected);
        QCOMPARE(decoder->cearevision, QStringLiteral("3"));
        // With two speaker blocks the record keeps the position of the later one, 140 and not 133.
        QCOMPARE(decoder->speakerposition, 140);
        QVERIFY(decoder->audiodescriptors.isEmpty());
        QVERIFY(decoder->extensiontimings.isEmpty());
    }
    {
        const auto decoder = fixture::decode(fixture::corpusfile(QStringLiteral("real/digital-acer-acr02ff-57c7a0.bin")));
        const QStringList lines = extensionlines(*decoder);
        const qsizetype video = lines.indexOf(QStringLiteral("  Video Data Blocks"));
        // indexOf() gives -1 when the title is missing, and the slices below would then start in
        // the wrong place. 0 is ruled out as well, since the extension's own title stands there.
        QVERIFY(video > 0);
        const QStringList videolines = lines.mid(video + 1, 15);
        QCOMPARE(videolines.at(7), QStringLiteral("   Block 8\t1920x1080(p) 59.94/60Hz 16:9 (native)\t140,1"));
        QCOMPARE(videolines.at(14), QStringLiteral("   Block 15\t1920x1080(p) 50Hz 16:9\t147,1"));
        QStringList expected = {
            QStringLiteral("  Audio Data Blocks"),
            QStringLiteral("   Block 1"),
            QStringLiteral("    Maximum Channel Count\t2\t149,1"),
            QStringLiteral("    Audio Format\tLinear PCM (uncompressed)\t149,1"),
            QStringLiteral("    Supported Sampling Frequencies\t48 kHz, 44 kHz, 32 kHz\t150,1"),
            QStringLiteral("    Supported Audio Qualities\t24 bit, 20 bit, 16 bit\t151,1"),
        };
        // The audio block ends at 151, so the speaker header is at 152 and its flags at 153. Four
        // bytes on, at 156, the vendor block starts.
        expected += speakerlines(153, QStringLiteral("Front Left/Right;"));
        // The second "Block 2" is an audio entry, not vendor payload: the header at 162 opens
        // another audio block, which prints no title and continues the audio numbering. Its
        // position, 163, tells the two apart.
        expected += QStringList{
            QStringLiteral("  Vendor Specific Data Blocks"),
            QStringLiteral("   IEEE Registration Identifier\t000C03\t157,3"),
            QStringLiteral("   Block 1\t10\t160,1"),
            QStringLiteral("   Block 2\t00\t161,1"),
            QStringLiteral("   Block 2"),
            QStringLiteral("    Maximum Channel Count\t6\t163,1"),
            QStringLiteral("    Audio Format\tMPEG-2 (multichannel)\t163,1"),
            QStringLiteral("    Supported Sampling Frequencies\t44 kHz\t164,1"),
            QStringLiteral("    Maximum Bit Rate\t464 kbit/s\t165,1"),
        };
        // video + 16 skips the video title and its fifteen entries.
        QCOMPARE(lines.mid(video + 16, expected.size()), expected);
        QCOMPARE(decoder->videodescriptors.size(), 15);
        // One descriptor from the first audio block and 24 / 3 = 8 from the second. Those start at
        // 163 and every three bytes after it, so the last is at 163 + 7 * 3 = 184, well inside the
        // timings: a block that starts within the collection is followed past its end.
        QCOMPARE(decoder->audiodescriptors.size(), 9);
        QCOMPARE(decoder->audiodescriptors.last()->offset, 184);
        QCOMPARE(decoder->speakerposition, 153);
        // The report ends with this audio line and not with a timing, because timings are printed
        // before data blocks. 185 is the second byte of the descriptor at 184.
        QCOMPARE(lines.last(), QStringLiteral("    Supported Sampling Frequencies\t96 kHz, 88 kHz\t185,1"));
    }
}

// Supplies main() with a core application and no GUI. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_extension)
#include "tst_extension.moc"
