// The walk over the base block's four descriptor slots and every display
// descriptor kind except the range limits (tst_rangelimits.cpp).
#include "edidfixture.h"

#include <QTest>

namespace {

using fixture::bytes;

// A display descriptor at slot `o`: bytes 0-2 zero, the tag, byte 4 zero,
// then the payload from byte 5.
bytes descriptor(int o, int tag, std::initializer_list<int> payload, bytes b = fixture::base())
{
    // Only the five header bytes and the payload given are written, so a payload shorter than 13
    // bytes leaves the rest of the slot as it was in `b`. Because `b` comes in by value and the
    // result is returned, calls can be nested to fill several slots, the innermost call running
    // first.
    b = fixture::sequence(o, {0, 0, 0, tag, 0}, b);
    return fixture::sequence(o + 5, payload, b);
}

// A text descriptor whose 13 payload bytes are `text`, padded with NUL bytes.
bytes textdescriptor(int o, int tag, const QByteArray &text, bytes b = fixture::base())
{
    // The empty payload writes just the header; the loop then sets each payload byte, so nothing
    // of the old slot contents stays visible in the text.
    b = descriptor(o, tag, {}, b);
    // The payload is bytes 5 to 17 of the 18-byte slot. Text beyond 13 characters is cut off, and
    // the cast keeps a character such as 0xE9 from arriving as a negative number where char is
    // signed.
    for (int i = 0; i < 13; ++i)
        b[o + 5 + i] = static_cast<unsigned char>(i < text.size() ? text[i] : 0);
    return b;
}

// A detailed timing: only a non-zero pixel clock matters to the walk.
bytes timing(int o, bytes b = fixture::base())
{
    // The clock is the little-endian word in bytes 0 and 1: 0x1D01 = 7425 steps of 10 kHz, or
    // 74.25 MHz. The other 16 bytes keep what `b` held.
    return fixture::sequence(o, {0x01, 0x1D}, b);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with `_data` first
// to fill its table. Most tests here share one table shape, EDID bytes against expected report
// lines, so their bodies are just compare() and the substance sits in the rows.
class tst_descriptors : public QObject
{
    Q_OBJECT

private:
    // Adds one row in the column order set by columns(), which must have run before. An expected
    // line is a label, a value and, where the report gives one, a position "offset,length", parted
    // by tabs: "54,18" is the whole slot at byte 54.
    static void addrow(const char *name, const bytes &b, const QStringList &expected)
    {
        QTest::newRow(name) << fixture::tobytearray(b) << expected;
    }
    static void columns()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("expected");
    }
    // Compares the complete list, so a surplus, missing or reordered line fails the row just as a
    // wrong value does. An empty expected list therefore states that no display descriptor is
    // reported at all.
    static void compare()
    {
        // QFETCH finds a column by the variable's name and type, so both must agree with
        // columns().
        QFETCH(QByteArray, data);
        QFETCH(QStringList, expected);
        const auto decoder = fixture::decode(data);
        QCOMPARE(fixture::displaydescriptorlines(decoder->reportlines()), expected);
    }

private slots:
    void sectiontitle_data();
    void sectiontitle();
    // The rows live in walkrows(), which sets no columns itself; columns() has to come first.
    void walk_data() { columns(); walkrows(); }
    void walk() { compare(); }
    void texts_data();
    void texts() { compare(); }
    void simplekinds_data();
    void simplekinds() { compare(); }
    void established3_data();
    void established3() { compare(); }
    void standardtimings_data();
    void standardtimings() { compare(); }
    void cvtcodes_data();
    void cvtcodes() { compare(); }
    void colourpoints_data();
    void colourpoints() { compare(); }
    void realedids_data();
    void realedids();
    void nothingoutsidetheblock();

private:
    // Kept out of the slots section, since Qt Test would otherwise run it as a test of its own.
    static void walkrows();
};

void tst_descriptors::sectiontitle_data()
{
    QTest::addColumn<QByteArray>("data");
    // The nested calls fill the slots from 108 back to 54, each adding to the block the inner one
    // returned.
    QTest::newRow("four timings") << fixture::tobytearray(timing(54, timing(72, timing(90, timing(108)))));
    QTest::newRow("four empty slots") << fixture::tobytearray(fixture::base());
}

void tst_descriptors::sectiontitle()
{
    QFETCH(QByteArray, data);
    const QStringList lines = fixture::decode(data)->reportlines();
    // The title has to appear exactly once: not once per slot, and not dropped when every slot is
    // empty.
    QCOMPARE(lines.count(QStringLiteral(" Detailed Descriptor Definitions")), 1);
    // Neither a timing nor a slot with tag 0 may produce a display descriptor line.
    QVERIFY(fixture::displaydescriptorlines(lines).isEmpty());
}

// Numbers count display descriptors, not slots, so the one at byte 90 can be number 1 or 2. In the
// last row byte 72 is 0 and byte 73 is 1: the clock word is 0x0100, not zero, so a test of the
// first byte alone would wrongly report a product name.
void tst_descriptors::walkrows()
{
    // tag 0 in slot 72 is neither shown nor counted
    addrow("tag 0 between two", textdescriptor(54, 0xFC, "A", descriptor(90, 0x10, {})),
           {"   Display Descriptor 1", "    Display Product Name\tA\t54,18", "   Display Descriptor 2",
            "    Dummy Descriptor\tunused space\t90,18"});
    // detailed timings take no display descriptor number
    addrow("after timings", timing(54, timing(72, descriptor(90, 0x10, {}, descriptor(108, 0x10, {})))),
           {"   Display Descriptor 1", "    Dummy Descriptor\tunused space\t90,18", "   Display Descriptor 2",
            "    Dummy Descriptor\tunused space\t108,18"});
    // a pixel clock byte of its own makes the slot a timing, whatever its tag
    addrow("second clock byte", fixture::with({{73, 1}}, descriptor(72, 0xFC, {'X'})), {});
}

void tst_descriptors::texts_data()
{
    columns();
    // Thirteen bytes: three letters, the line feed and nine blanks. The line feed is dropped but
    // does not end the text, so the name comes out as "ABC" with nine blanks.
    const QByteArray padded("ABC\n         ");
    addrow("name keeps blanks", textdescriptor(54, 0xFC, padded),
           {"   Display Descriptor 1", "    Display Product Name\tABC         \t54,18"});
    addrow("text keeps blanks", textdescriptor(90, 0xFE, padded),
           {"   Display Descriptor 1", "    Alphanumeric Data String (ASCII)\tABC         \t90,18"});
    // The same bytes under the serial number tag lose the blanks as well as the line feed.
    addrow("serial drops padding", textdescriptor(72, 0xFF, padded),
           {"   Display Descriptor 1", "    Display Product Serial Number\tABC\t72,18"});
    // The digit after the line feed is kept, so for a serial number too the line feed is skipped
    // rather than taken as the end.
    addrow("serial drops inner blanks", textdescriptor(108, 0xFF, "  AB 12\n  3  "),
           {"   Display Descriptor 1", "    Display Product Serial Number\tAB123\t108,18"});
    // The literal is split because a hex escape takes in every hex digit that follows: "\x01B"
    // would be a single escape. The NUL padding is dropped along with the other control bytes.
    addrow("control bytes dropped anywhere", textdescriptor(54, 0xFC, "A\x01" "B\nC\x1F" "D"),
           {"   Display Descriptor 1", "    Display Product Name\tABCD\t54,18"});
    // Each byte becomes the one character with the same code; read as UTF-8, a lone 0xE9 or 0xFF
    // would be invalid. The literal is split again because "e" is a hex digit.
    addrow("latin-1", textdescriptor(54, 0xFE, "Gr\xE9" "e\xFF"),
           {"   Display Descriptor 1",
            QStringLiteral("    Alphanumeric Data String (ASCII)\tGr%1e%2\t54,18").arg(QChar(0xE9)).arg(QChar(0xFF))});
    // markers in the bytes must come out as they are
    addrow("markers in a name", textdescriptor(54, 0xFC, "%1 %2"),
           {"   Display Descriptor 1", "    Display Product Name\t%1 %2\t54,18"});
    // Reversed markers catch a report line built by chained arg() calls, where a later call would
    // replace a marker that came in with the text.
    addrow("markers in a serial", textdescriptor(54, 0xFF, "%2%1"),
           {"   Display Descriptor 1", "    Display Product Serial Number\t%2%1\t54,18"});
    // No terminator and no padding: the text must end by length. In the last slot it fills bytes
    // 113 to 125, and reading on would pick up bytes 126 and 127, which are not part of any slot.
    addrow("all thirteen bytes", textdescriptor(108, 0xFC, "ABCDEFGHIJKLM"),
           {"   Display Descriptor 1", "    Display Product Name\tABCDEFGHIJKLM\t108,18"});
}

void tst_descriptors::simplekinds_data()
{
    columns();
    // The payload is not zero, yet it changes nothing in the output.
    addrow("dummy", descriptor(72, 0x10, {1, 2, 3}),
           {"   Display Descriptor 1", "    Dummy Descriptor\tunused space\t72,18"});
    addrow("unspecified", descriptor(90, 0x0F, {}),
           {"   Display Descriptor 1", "    Unspecified\tinvalid data\t90,18"});
    addrow("unspecified high", descriptor(108, 0xF6, {}),
           {"   Display Descriptor 1", "    Unspecified\tinvalid data\t108,18"});
    // The title and the coefficient line carry no position, unlike the other kinds in this table.
    addrow("colour management", descriptor(54, 0xF9, {3, 1, 2, 3}),
           {"   Display Descriptor 1", "    Display Color Management (DCM) Data",
            "     Polynomial coefficients\tnot implemented yet"});
}

void tst_descriptors::established3_data()
{
    columns();
    // Payload byte 0 is not a bit field; the timing bits start at slot byte 6, here byte 60, most
    // significant bit first. So 0x80 in byte 60 is timing 1 and 0x01 in byte 61 is timing 16.
    addrow("two bits", descriptor(54, 0xF7, {10, 0x80, 0x01}),
           {"   Display Descriptor 1", "    Established Timings III", "     Timing 1\t640 x 350 (85Hz)\t60,1",
            "     Timing 16\t1280 x 1024 (85Hz)\t61,1"});
    // bits 3-0 of byte 11 (positions 45-48) are reserved: no line
    addrow("reserved bits only", descriptor(72, 0xF7, {10, 0, 0, 0, 0, 0, 0x0F}),
           {"   Display Descriptor 1", "    Established Timings III"});
    // The number is 8 * i + 8 - bit, with i counted from slot byte 6. Bit 6 of byte 117 (i = 3)
    // gives 24 + 2 = 26, and bit 4 of byte 119 (i = 5) gives 44. The other four bits of that 0x1F
    // are reserved and add no line.
    addrow("byte boundaries", descriptor(108, 0xF7, {10, 0x01, 0x80, 0, 0x40, 0, 0x1F}),
           {"   Display Descriptor 1", "    Established Timings III", "     Timing 8\t1152 x 864 (75Hz)\t114,1",
            "     Timing 9\t1280 x 768 (60Hz) reduced blanking\t115,1",
            "     Timing 26\t1680 x 1050 (60Hz) reduced blanking\t117,1",
            "     Timing 44\t1920 x 1440 (75Hz)\t119,1"});
}

void tst_descriptors::standardtimings_data()
{
    columns();
    // Width is (byte + 31) * 8: 0xD1 gives 240 * 8 = 1920. The top two bits of the second byte
    // choose the aspect ratio and the low six are the rate less 60. An unused pair 01 01 prints
    // nothing but keeps its number, hence 1 and then 3. The first entry's position takes in the
    // five header bytes, so it is 7 long; the third starts at 90 + 5 + 4 = 99.
    addrow("first pair, gaps", descriptor(90, 0xFA, {0xD1, 0xC0, 0x01, 0x01, 0x81, 0x80, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}),
           {"   Display Descriptor 1", "    Additional Standard Timings",
            "     Standard Timing 1\t1920 x 1080 (60Hz)\t90,7", "     Standard Timing 3\t1280 x 1024 (60Hz)\t99,2"});
    // The top bits 00, 01, 10 and 11 stand for 16:10, 4:3, 5:4 and 16:9. 0x8F is 5:4 at 60 + 15 =
    // 75 Hz. The last pair, 01 02, shows that a first byte of 1 alone does not make an entry
    // unused: it is 32 * 8 = 256 wide at 62 Hz.
    addrow("aspect codes and rates",
           descriptor(54, 0xFA, {0x81, 0x00, 0x81, 0xC0, 0xA9, 0x40, 0x81, 0x8F, 0x01, 0x01, 0x01, 0x02}),
           {"   Display Descriptor 1", "    Additional Standard Timings",
            "     Standard Timing 1\t1280 x 800 (60Hz)\t54,7", "     Standard Timing 2\t1280 x 720 (60Hz)\t61,2",
            "     Standard Timing 3\t1600 x 1200 (60Hz)\t63,2", "     Standard Timing 4\t1280 x 1024 (75Hz)\t65,2",
            "     Standard Timing 6\t256 x 160 (62Hz)\t69,2"});
    // two standard timings in the base block, then two descriptors
    const bytes twobase = fixture::sequence(38, {0x81, 0x80, 0xD1, 0xC0});
    // Six unused entries print nothing but use up six numbers. With the two timings of the base
    // block, the next descriptor starts at 2 + 6 + 1 = 9 and its sixth entry is 14.
    const bytes empty = descriptor(54, 0xFA, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, twobase);
    addrow("numbers go on", descriptor(72, 0xFA, {0xA9, 0x40, 1, 1, 1, 1, 1, 1, 1, 1, 0xD1, 0xC0}, empty),
           {"   Display Descriptor 1", "    Additional Standard Timings", "   Display Descriptor 2",
            "    Additional Standard Timings", "     Standard Timing 9\t1600 x 1200 (60Hz)\t72,7",
            "     Standard Timing 14\t1920 x 1080 (60Hz)\t87,2"});
}

void tst_descriptors::cvtcodes_data()
{
    columns();
    // Indexed with the negated bit test: a set bit gives index 0, "supported".
    const QStringList rates = {"supported", "not supported"};
    // Builds the eight lines for the three-byte code at offset `c`. The image size spans the first
    // two bytes, the aspect ratio sits in the second, and the preferred rate and the five rate
    // flags share the third. `bits` is the low five bits of that third byte; the preferred rate,
    // from bits 6-5, is passed as text.
    auto code = [&](int c, const char *image, const char *aspect, const char *preferred, int bits) {
        const QString rate = QString::number(c + 2);
        return QStringList{
            QStringLiteral("     Addressable Image (H/V)\t%1\t%2,2").arg(QLatin1String(image), QString::number(c)),
            QStringLiteral("     Aspect Ratio\t%1\t%2,1").arg(QLatin1String(aspect), QString::number(c + 1)),
            QStringLiteral("     Preferred Vertical Rate\t%1\t%2,1").arg(QLatin1String(preferred), rate),
            QStringLiteral("     50 Hz with Standard Blanking (CRT Style)\t%1\t%2,1").arg(rates[!(bits & 0x10)], rate),
            QStringLiteral("     60 Hz with Standard Blanking (CRT Style)\t%1\t%2,1").arg(rates[!(bits & 0x08)], rate),
            QStringLiteral("     75 Hz with Standard Blanking (CRT Style)\t%1\t%2,1").arg(rates[!(bits & 0x04)], rate),
            QStringLiteral("     85 Hz with Standard Blanking (CRT Style)\t%1\t%2,1").arg(rates[!(bits & 0x02)], rate),
            QStringLiteral("     60 Hz with Reduced Blanking (CVT Standard)\t%1\t%2,1").arg(rates[!(bits & 0x01)], rate)};
    };
    // Lines are (L + 1) * 2, where L takes its upper four bits from the top of the second byte:
    // 0x1B, 0x24 gives 0x21B = 539, so 1080 lines. Bits 3-2 of that byte choose the aspect ratio.
    // Width is rounded down to a multiple of 8: 768 lines at 16:9 make 1365, shown as 1360. The
    // code at byte 66 is skipped though its third byte is 0x7F, since its first two are zero.
    const QStringList title = {"   Display Descriptor 1", "    CVT Timing Codes"};
    // L = 539 and 383 at 16:9, an empty code, L = 383 at 4:3
    addrow("16:9 and 4:3", descriptor(54, 0xF8, {1, 0x1B, 0x24, 0x29, 0x7F, 0x14, 0x00, 0, 0, 0x7F, 0x7F, 0x10, 0x7F}),
           title + code(60, "1920 Pixel / 1080 Lines", "16:9", "60 Hz", 0x09)
               + code(63, "1360 Pixel / 768 Lines", "16:9", "50 Hz", 0x00)
               + code(69, "1024 Pixel / 768 Lines", "4:3", "85 Hz", 0x1F));
    // L = 599 at 16:10, L = 383 at 15:9, L = 4095 (largest field) at 16:9
    addrow("16:10, 15:9, largest",
           descriptor(72, 0xF8, {1, 0x57, 0x28, 0x40, 0x7F, 0x1C, 0x10, 0xFF, 0xF4, 0x04}),
           title + code(78, "1920 Pixel / 1200 Lines", "16:10", "75 Hz", 0x00)
               + code(81, "1280 Pixel / 768 Lines", "15:9", "50 Hz", 0x10)
               + code(84, "14560 Pixel / 8192 Lines", "16:9", "50 Hz", 0x04));
}

void tst_descriptors::colourpoints_data()
{
    columns();
    // Index 0 marks the first point as unused although its other bytes are set. In the second,
    // 0x09 holds the low two bits of x (10) and of y (01): x = 0x50 * 4 + 2 = 322, and 322 / 1024
    // = 0.314; y = 337 / 1024 = 0.329. Gamma is (120 + 100) / 100 = 2.200.
    const bytes first = descriptor(54, 0xFB, {0, 0x0F, 0xFF, 0xFF, 0xFF, 2, 0x09, 0x50, 0x54, 120});
    addrow("only the second slot", first,
           {"   Display Descriptor 1", "    Additional Color Point Definition",
            "     Color Point 2 (xy-White)\t0.314 / 0.329\t65,3", "      Gamma\t2.200\t68,1"});
    // a second descriptor numbers its points 3 and 4
    addrow("numbers over descriptors", descriptor(90, 0xFB, {1, 0x0F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}, first),
           {"   Display Descriptor 1", "    Additional Color Point Definition",
            "     Color Point 2 (xy-White)\t0.314 / 0.329\t65,3", "      Gamma\t2.200\t68,1",
            "   Display Descriptor 2", "    Additional Color Point Definition",
            "     Color Point 3 (xy-White)\t0.999 / 0.999\t96,3", "      Gamma\t3.550\t99,1"});
    // The stored indexes 5 and 7 are shown as points 1 and 2, so the number comes from the place
    // in the block. Each point sets low bits of one coordinate only, which would expose x and y
    // being swapped: 0x08 adds 2 to x, 2 / 1024 = 0.002, while 0x01 adds 1 to y.
    addrow("x and y apart", descriptor(108, 0xFB, {5, 0x08, 0x00, 0x00, 0, 7, 0x01, 0xA3, 0x00, 1}),
           {"   Display Descriptor 1", "    Additional Color Point Definition",
            "     Color Point 1 (xy-White)\t0.002 / 0.000\t114,3", "      Gamma\t1.000\t117,1",
            "     Color Point 2 (xy-White)\t0.637 / 0.001\t119,3", "      Gamma\t1.010\t122,1"});
}

// Checked by hand against the bytes (slot by slot, tag by tag).
void tst_descriptors::realedids_data()
{
    // These rows name a file instead of holding bytes, so they need columns of their own and
    // realedids() loads the data. In the row with text in the timings, 328 x 205 at 92 Hz is what
    // a line feed and a blank decode to: (0x0A + 31) * 8 = 328 and 60 + 0x20 = 92.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    // established timings III without a set bit, range limits, name with a quote
    QTest::newRow("chr0608") << "real/digital-au-optronics-chr0608-e22c52.bin"
                             << QStringList{"   Display Descriptor 1", "    Established Timings III",
                                            "   Display Descriptor 2", "    Display Range Limits",
                                            "     Vertical Rate\t56 Hz - 76 Hz\t90,7",
                                            "     Horizontal Rate\t30 kHz - 83 kHz\t97,2",
                                            "     Maximal Pixel Clock\t170 MHz\t99,1",
                                            "     Video Timing Support\tDefault GTF\t100,8",
                                            "   Display Descriptor 3", "    Display Product Name\t23\" AIO     \t108,18"};
    // colour management
    QTest::newRow("led2968") << "real/analog-others-led2968-a6aa4a.bin"
                             << QStringList{"   Display Descriptor 1", "    Display Product Name\tLED TV      \t90,18",
                                            "   Display Descriptor 2", "    Display Color Management (DCM) Data",
                                            "     Polynomial coefficients\tnot implemented yet"};
    // additional standard timings, all six entries empty; serial and name
    QTest::newRow("nso5605") << "real/analog-neso-nso5605-906395.bin"
                             << QStringList{"   Display Descriptor 1", "    Additional Standard Timings",
                                            "   Display Descriptor 2", "    Display Range Limits",
                                            "     Vertical Rate\t50 Hz - 75 Hz\t72,7",
                                            "     Horizontal Rate\t30 kHz - 61 kHz\t79,2",
                                            "     Maximal Pixel Clock\t80 MHz\t81,1",
                                            "     Video Timing Support\tDefault GTF\t82,8",
                                            "   Display Descriptor 3", "    Display Product Serial Number\t01199\t90,18",
                                            "   Display Descriptor 4", "    Display Product Name\tLD530       \t108,18"};
    // additional standard timings filled with text by the maker: decoded as they stand
    QTest::newRow("hzb3132") << "real/digital-others-hzb3132-70f71e.bin"
                             << QStringList{"   Display Descriptor 1", "    Additional Standard Timings",
                                            "     Standard Timing 1\t328 x 205 (92Hz)\t90,7",
                                            "     Standard Timing 2\t504 x 315 (92Hz)\t97,2",
                                            "     Standard Timing 3\t504 x 315 (62Hz)\t99,2",
                                            "     Standard Timing 4\t248 x 155 (92Hz)\t101,2",
                                            "     Standard Timing 5\t504 x 315 (92Hz)\t103,2",
                                            "     Standard Timing 6\t504 x 315 (92Hz)\t105,2",
                                            "   Display Descriptor 2", "    Display Product Name\tHDMI88      \t108,18"};
    // unspecified tag 0x0F, two text strings
    QTest::newRow("auo435c") << "real/digital-au-optronics-auo435c-a233a4.bin"
                             << QStringList{"   Display Descriptor 1", "    Unspecified\tinvalid data\t72,18",
                                            "   Display Descriptor 2",
                                            "    Alphanumeric Data String (ASCII)\tAUO         \t90,18",
                                            "   Display Descriptor 3",
                                            "    Alphanumeric Data String (ASCII)\tB116XAN04.3 \t108,18"};
    // two dummy descriptors
    QTest::newRow("appa03e") << "real/digital-apple-appa03e-470199.bin"
                             << QStringList{"   Display Descriptor 1", "    Display Product Name\tColor LCD   \t72,18",
                                            "   Display Descriptor 2", "    Dummy Descriptor\tunused space\t90,18",
                                            "   Display Descriptor 3", "    Dummy Descriptor\tunused space\t108,18"};
}

void tst_descriptors::realedids()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    // The helper keeps range limits lines too, so the rows must list them although their decoding
    // is tested elsewhere.
    const auto decoder = fixture::decode(fixture::corpusfile(file));
    QCOMPARE(fixture::displaydescriptorlines(decoder->reportlines()), expected);
}

// Every slot holding every kind, with all payload bits set, decodes
// without touching anything beyond the 256 bytes (the sanitizer build
// watches the reads).
void tst_descriptors::nothingoutsidetheblock()
{
    // An int counter, because an unsigned char would wrap from 0xFF to 0 and never end the loop.
    for (int tag = 0; tag <= 0xFF; ++tag) {
        bytes b;
        b.fill(0xFF);
        for (const int o : {54, 72, 90, 108})
            b = fixture::sequence(o, {0, 0, 0, tag}, b);
        // The header and checksum bytes are 0xFF as well, and the descriptor section is still
        // expected in the report.
        const QStringList lines = fixture::decode(b)->reportlines();
        QVERIFY(lines.contains(QStringLiteral(" Detailed Descriptor Definitions")));
        // Reaching number 4 proves that each of the four slots was taken as a display descriptor,
        // for unassigned tags too. Tag 0 is exempt because the walk does not count it.
        QVERIFY(tag == 0 || fixture::displaydescriptorlines(lines).contains(QStringLiteral("   Display Descriptor 4")));
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_descriptors)
#include "tst_descriptors.moc"
