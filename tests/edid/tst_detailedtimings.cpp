// Detailed timing descriptors: the lines and records of one descriptor, their
// numbering over both blocks, and the walk over the extension's timing slots.
#include "edidfixture.h"

#include <QRegularExpression>
#include <QTest>

using fixture::bytes;

namespace {

// The lines of the first timing descriptor of a CEA revision 1 extension
// whose only timing sits at 132 (title excluded).
QStringList extensiontiminglines(const edid &decoder)
{
    // Exact match, indentation included: two spaces make it the extension's title, as base block
    // titles carry three.
    const QStringList lines = decoder.reportlines();
    const qsizetype title = lines.indexOf(QStringLiteral("  Timing Descriptor 1"));
    // Fifteen lines follow a title: ten with values (pixel clock to vertical border), then
    // interlace, stereo and three sync lines. A missing title gives an empty list, so the caller's
    // comparison fails instead of looking at unrelated lines.
    return title < 0 ? QStringList() : lines.mid(title + 1, 15);
}

// A CEA revision 1 extension whose only timing, `timing`, sits at 132.
bytes extensionwith(const fixture::timingbytes &timing)
{
    // Revision 1 with d = 4, the distance from byte 128 to the first timing slot: 128 + 4 = 132.
    // The offset passed to put is absolute, so it has to change together with d.
    bytes b = fixture::cea(1, 4);
    fixture::put(b, 132, timing);
    return b;
}

QStringList timingtitles(const QStringList &lines)
{
    // Three spaces match base block titles, two match extension titles. The filter keeps report
    // order and indentation, so a comparison also shows which block a title was printed for.
    static const QRegularExpression title(QStringLiteral("^ {2,3}Timing Descriptor "));
    return lines.filter(title);
}

// Fixed order for comparing the flag fields of a record as one list. Vertical polarity comes
// before horizontal here, while the report prints the horizontal line first; expected lists have
// to follow this order.
QStringList recordfields(const timingrecord &r)
{
    return {r.interlace, r.stereo, r.analogsync, r.serration, r.syncsignal, r.digitalsync, r.vpolarity, r.hpolarity};
}

} // namespace

// Each test builds EDID bytes, decodes them and compares the report lines, the timing records or
// both. Qt Test runs the private slots as tests and pairs a slot with the one named like it plus
// _data, which supplies its rows; renaming one of a pair breaks the link.
class tst_detailedtimings : public QObject
{
    Q_OBJECT

private slots:
    void baseblock();
    void extensionblock();
    void values_data();
    void values();
    void flags_data();
    void flags();
    void titles_data();
    void titles();
    void extensionwalk_data();
    void extensionwalk();
    void realedid();
};

// Slot 54 with the preferred timing bit: the full block, indented one step
// deeper than in the extension, and the record the adaptation reads.
void tst_detailedtimings::baseblock()
{
    // Bit 1 of byte 24 (0x02) is what adds "(Preferred Timing)" to the title of slot 54.
    bytes b = fixture::with({{24, 0x02}});
    fixture::put(b, 54, fixture::timing1080p());
    const auto decoder = fixture::decode(b);
    // The last column is "offset,length" in bytes. A range spans from the first to the last byte a
    // value needs: addressable pixels use the low bytes at 56 and 59 and the high nibbles at 58
    // and 61, hence 56,6. The frequency line is computed from several fields and has no range:
    // 148.5 MHz / 2200 = 67.50 kHz, and that / 1125 = 60.00 Hz.
    const QStringList expected = {
        QStringLiteral(" Detailed Descriptor Definitions"),
        QStringLiteral("   Timing Descriptor 1 (Preferred Timing)"),
        QStringLiteral("    Pixel Clock\t148.500 MHz\t54,2"),
        QStringLiteral("    Addressable Pixel (H/V)\t1920 Pixel x 1080 Pixel\t56,6"),
        QStringLiteral("    Blanking Pixel (H/V)\t280 Pixel x 45 Pixel\t57,5"),
        QStringLiteral("    Total Pixel (H/V)\t2200 Pixel x 1125 Pixel\t56,6"),
        QStringLiteral("    Frequency (H/V)\t67.50 kHz / 60.00 Hz"),
        QStringLiteral("    Front Porch (H/V)\t88 Pixel x 4 Lines\t62,4"),
        QStringLiteral("    Sync Pulse Width\t44 Pixel x 5 Lines\t63,3"),
        QStringLiteral("    Addressable Image\t531 mm x 299 mm\t66,3"),
        QStringLiteral("    Right/Left Horizontal Border\tundefined\t69,1"),
        QStringLiteral("    Top/Bottom Vertical Border\tundefined\t70,1"),
        QStringLiteral("    Signal Interface Type\tNon-Interlaced\t71,1"),
        QStringLiteral("    Stereo Viewing Support (3D)\tNormal Display - No Stereo Viewing Capability\t71,1"),
        QStringLiteral("    Horizontal Sync\tPositive\t71,1"),
        QStringLiteral("    Vertical Sync\tPositive\t71,1"),
        QStringLiteral("    Digital Sync Type\tSeparate Sync\t71,1"),
    };
    // The whole section is compared, so an additional, missing or reordered line fails as well as
    // a wrong value.
    QCOMPARE(fixture::section(decoder->reportlines(), expected.first()), expected);

    // A failed QCOMPARE returns from the test function, so this size check also protects the
    // first() call below from an empty list.
    QCOMPARE(decoder->basetimings.size(), 1);
    QVERIFY(decoder->extensiontimings.isEmpty());
    const timingrecord &r = *decoder->basetimings.first();
    QCOMPARE(r.offset, 54);
    // The record keeps horizontal and vertical values apart, each with its own unit, where the
    // report joins them in one line. Its title has no indentation.
    const QStringList fields = {r.pixelclock, r.hactive, r.hblank, r.htotal, r.vactive, r.vblank, r.vtotal,
                                r.hfrontporch, r.vfrontporch, r.hsyncwidth, r.vsyncwidth, r.hsize, r.vsize,
                                r.hborder, r.vborder, r.title};
    const QStringList expectedfields = {
        QStringLiteral("148.500 MHz"), QStringLiteral("1920 Pixel"), QStringLiteral("280 Pixel"),
        QStringLiteral("2200 Pixel"), QStringLiteral("1080 Pixel"), QStringLiteral("45 Pixel"),
        QStringLiteral("1125 Pixel"), QStringLiteral("88 Pixel"), QStringLiteral("4 Lines"),
        QStringLiteral("44 Pixel"), QStringLiteral("5 Lines"), QStringLiteral("531 mm"),
        QStringLiteral("299 mm"), QStringLiteral("undefined"), QStringLiteral("undefined"),
        QStringLiteral("Timing Descriptor 1 (Preferred Timing)"),
    };
    QCOMPARE(fields, expectedfields);
    // The three empty entries are analog sync, serration and sync signal, which do not apply to
    // digital separate sync. A null and an empty QString compare equal, so either passes.
    QCOMPARE(recordfields(r), QStringList({QStringLiteral("Non-Interlaced"),
                                           QStringLiteral("Normal Display - No Stereo Viewing Capability"),
                                           QString(), QString(), QString(), QStringLiteral("Separate Sync"),
                                           QStringLiteral("Positive"), QStringLiteral("Positive")}));
}

// The same bytes in the extension: one step less indentation, absolute offsets.
void tst_detailedtimings::extensionblock()
{
    const auto decoder = fixture::decode(extensionwith(fixture::timing1080p()));
    // Ranges are those of the base block moved by 132 - 54 = 78, for example the flags byte: 71 +
    // 78 = 149. The title is number 1 because no base timing was counted before it.
    const QStringList expected = {
        QStringLiteral(" CEA 861 Series Extension"),
        QStringLiteral("  CEA Version\t1\t129,1"),
        QStringLiteral("  Timing Descriptor 1"),
        QStringLiteral("   Pixel Clock\t148.500 MHz\t132,2"),
        QStringLiteral("   Addressable Pixel (H/V)\t1920 Pixel x 1080 Pixel\t134,6"),
        QStringLiteral("   Blanking Pixel (H/V)\t280 Pixel x 45 Pixel\t135,5"),
        QStringLiteral("   Total Pixel (H/V)\t2200 Pixel x 1125 Pixel\t134,6"),
        QStringLiteral("   Frequency (H/V)\t67.50 kHz / 60.00 Hz"),
        QStringLiteral("   Front Porch (H/V)\t88 Pixel x 4 Lines\t140,4"),
        QStringLiteral("   Sync Pulse Width\t44 Pixel x 5 Lines\t141,3"),
        QStringLiteral("   Addressable Image\t531 mm x 299 mm\t144,3"),
        QStringLiteral("   Right/Left Horizontal Border\tundefined\t147,1"),
        QStringLiteral("   Top/Bottom Vertical Border\tundefined\t148,1"),
        QStringLiteral("   Signal Interface Type\tNon-Interlaced\t149,1"),
        QStringLiteral("   Stereo Viewing Support (3D)\tNormal Display - No Stereo Viewing Capability\t149,1"),
        QStringLiteral("   Horizontal Sync\tPositive\t149,1"),
        QStringLiteral("   Vertical Sync\tPositive\t149,1"),
        QStringLiteral("   Digital Sync Type\tSeparate Sync\t149,1"),
    };
    QCOMPARE(fixture::section(decoder->reportlines(), expected.first()), expected);
    QVERIFY(decoder->basetimings.isEmpty());
    QCOMPARE(decoder->extensiontimings.size(), 1);
    // The record's offset is absolute too, 132 and not 4 or 0, so it can be compared directly with
    // the ranges in the report.
    QCOMPARE(decoder->extensiontimings.first()->offset, 132);
    QCOMPARE(decoder->extensiontimings.first()->title, QStringLiteral("Timing Descriptor 1"));
}

// Field extraction, units and the frequency texts, for the ten lines from
// the pixel clock to the vertical border.
void tst_detailedtimings::values_data()
{
    // The 18 bytes of a descriptor, written at 132 by values(). Byte 17 is 0x1E in each row and
    // plays no part in the ten lines compared.
    QTest::addColumn<fixture::timingbytes>("timing");
    QTest::addColumn<QStringList>("expected");

    // Shows which nibble or bit pair belongs to which value. Clock: 0x1234 = 4660 steps of 10 kHz
    // = 46.600 MHz. Byte 4 (0x12) gives the high nibbles 1 for active and 2 for blanking: 0x140 =
    // 320, 0x250 = 592. Byte 11 (0x9C = 10 01 11 00) gives the top two bits of H porch, H sync, V
    // porch and V sync: 0x211 = 529, 0x122 = 290, 0x35 = 53, 0x0A = 10. Byte 14 (0x21) extends the
    // image size: 0x233 = 563, 0x144 = 324.
    QTest::newRow("every nibble different")
        << fixture::timingbytes{0x34, 0x12, 0x40, 0x50, 0x12, 0x60, 0x70, 0x34, 0x11,
                                0x22, 0x5A, 0x9C, 0x33, 0x44, 0x21, 0x05, 0x06, 0x1E}
        << QStringList{
               QStringLiteral("   Pixel Clock\t46.600 MHz\t132,2"),
               QStringLiteral("   Addressable Pixel (H/V)\t320 Pixel x 864 Pixel\t134,6"),
               QStringLiteral("   Blanking Pixel (H/V)\t592 Pixel x 1136 Pixel\t135,5"),
               QStringLiteral("   Total Pixel (H/V)\t912 Pixel x 2000 Pixel\t134,6"),
               QStringLiteral("   Frequency (H/V)\t51.10 kHz / 25.55 Hz"),
               QStringLiteral("   Front Porch (H/V)\t529 Pixel x 53 Lines\t140,4"),
               QStringLiteral("   Sync Pulse Width\t290 Pixel x 10 Lines\t141,3"),
               QStringLiteral("   Addressable Image\t563 mm x 324 mm\t144,3"),
               QStringLiteral("   Right/Left Horizontal Border\t5 Pixel\t147,1"),
               QStringLiteral("   Top/Bottom Vertical Border\t6 Lines\t148,1"),
           };
    // Upper limits of the fields: 16 bits for the clock, 12 for pixels and image size, 10 for
    // horizontal and 6 for vertical porch and sync, 8 for borders. The totals, 4095 + 4095 = 8190,
    // no longer fit in 12 bits, so the sum must not be masked to the width of its parts.
    QTest::newRow("every bit set")
        << fixture::timingbytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1E}
        << QStringList{
               QStringLiteral("   Pixel Clock\t655.350 MHz\t132,2"),
               QStringLiteral("   Addressable Pixel (H/V)\t4095 Pixel x 4095 Pixel\t134,6"),
               QStringLiteral("   Blanking Pixel (H/V)\t4095 Pixel x 4095 Pixel\t135,5"),
               QStringLiteral("   Total Pixel (H/V)\t8190 Pixel x 8190 Pixel\t134,6"),
               QStringLiteral("   Frequency (H/V)\t80.02 kHz / 9.77 Hz"),
               QStringLiteral("   Front Porch (H/V)\t1023 Pixel x 63 Lines\t140,4"),
               QStringLiteral("   Sync Pulse Width\t1023 Pixel x 63 Lines\t141,3"),
               QStringLiteral("   Addressable Image\t4095 mm x 4095 mm\t144,3"),
               QStringLiteral("   Right/Left Horizontal Border\t255 Pixel\t147,1"),
               QStringLiteral("   Top/Bottom Vertical Border\t255 Lines\t148,1"),
           };
    // Catches a vertical frequency taken from the rounded horizontal one: 25170 / 800 = 31.4625
    // kHz, and 31462.5 / 525 gives 59.93 Hz, while the printed 31.46 kHz would give 59.92. Border
    // 1 is the smallest that prints as a number, since 0 prints "undefined"; the unit stays
    // "Lines" even for 1.
    QTest::newRow("640x480, clock 2517, borders 1")
        << fixture::timingbytes{0xD5, 0x09, 0x80, 0xA0, 0x20, 0xE0, 0x2D, 0x10, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x1E}
        << QStringList{
               QStringLiteral("   Pixel Clock\t25.170 MHz\t132,2"),
               QStringLiteral("   Addressable Pixel (H/V)\t640 Pixel x 480 Pixel\t134,6"),
               QStringLiteral("   Blanking Pixel (H/V)\t160 Pixel x 45 Pixel\t135,5"),
               QStringLiteral("   Total Pixel (H/V)\t800 Pixel x 525 Pixel\t134,6"),
               QStringLiteral("   Frequency (H/V)\t31.46 kHz / 59.93 Hz"),
               QStringLiteral("   Front Porch (H/V)\t0 Pixel x 0 Lines\t140,4"),
               QStringLiteral("   Sync Pulse Width\t0 Pixel x 0 Lines\t141,3"),
               QStringLiteral("   Addressable Image\t0 mm x 0 mm\t144,3"),
               QStringLiteral("   Right/Left Horizontal Border\t1 Pixel\t147,1"),
               QStringLiteral("   Top/Bottom Vertical Border\t1 Lines\t148,1"),
           };
    // A zero total must not divide: both frequencies depend on H total.
    QTest::newRow("H total 0")
        << fixture::timingbytes{0x01, 0x00, 0x00, 0x00, 0x00, 0x38, 0x2D, 0x40, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E}
        << QStringList{
               QStringLiteral("   Pixel Clock\t0.010 MHz\t132,2"),
               QStringLiteral("   Addressable Pixel (H/V)\t0 Pixel x 1080 Pixel\t134,6"),
               QStringLiteral("   Blanking Pixel (H/V)\t0 Pixel x 45 Pixel\t135,5"),
               QStringLiteral("   Total Pixel (H/V)\t0 Pixel x 1125 Pixel\t134,6"),
               QStringLiteral("   Frequency (H/V)\tundefined / undefined"),
               QStringLiteral("   Front Porch (H/V)\t0 Pixel x 0 Lines\t140,4"),
               QStringLiteral("   Sync Pulse Width\t0 Pixel x 0 Lines\t141,3"),
               QStringLiteral("   Addressable Image\t0 mm x 0 mm\t144,3"),
               QStringLiteral("   Right/Left Horizontal Border\tundefined\t147,1"),
               QStringLiteral("   Top/Bottom Vertical Border\tundefined\t148,1"),
           };
    // Only the vertical frequency needs V total, so the horizontal one is still printed: 148.5 MHz
    // / 2200 = 67.50 kHz.
    QTest::newRow("V total 0")
        << fixture::timingbytes{0x02, 0x3A, 0x80, 0x18, 0x71, 0x00, 0x00, 0x00, 0x58,
                                0x2C, 0x45, 0x00, 0x13, 0x2B, 0x21, 0x00, 0x00, 0x1E}
        << QStringList{
               QStringLiteral("   Pixel Clock\t148.500 MHz\t132,2"),
               QStringLiteral("   Addressable Pixel (H/V)\t1920 Pixel x 0 Pixel\t134,6"),
               QStringLiteral("   Blanking Pixel (H/V)\t280 Pixel x 0 Pixel\t135,5"),
               QStringLiteral("   Total Pixel (H/V)\t2200 Pixel x 0 Pixel\t134,6"),
               QStringLiteral("   Frequency (H/V)\t67.50 kHz / undefined"),
               QStringLiteral("   Front Porch (H/V)\t88 Pixel x 4 Lines\t140,4"),
               QStringLiteral("   Sync Pulse Width\t44 Pixel x 5 Lines\t141,3"),
               QStringLiteral("   Addressable Image\t531 mm x 299 mm\t144,3"),
               QStringLiteral("   Right/Left Horizontal Border\tundefined\t147,1"),
               QStringLiteral("   Top/Bottom Vertical Border\tundefined\t148,1"),
           };
}

void tst_detailedtimings::values()
{
    // The types named in QFETCH must match those given to addColumn exactly, otherwise the test
    // aborts at run time.
    QFETCH(fixture::timingbytes, timing);
    QFETCH(QStringList, expected);
    const auto decoder = fixture::decode(extensionwith(timing));
    // Keeps the ten value lines; the five lines that depend on byte 17 are left to flags().
    QCOMPARE(extensiontiminglines(*decoder).mid(0, 10), expected);
}

// Byte 17: interlace, stereo and the sync lines after the stereo line, with
// the record fields that apply (all others stay empty).
void tst_detailedtimings::flags_data()
{
    // Byte 17 of the descriptor as a number; the expected column holds the last five report lines,
    // and the fields column the eight entries in the order of recordfields().
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("fields");

    const QString normal = QStringLiteral("Normal Display - No Stereo Viewing Capability");
    const QString non = QStringLiteral("Non-Interlaced");
    // Builds the five report lines that come from byte 17. All share one range, 132 + 17 = 149
    // with length 1. The entries in sync hold "name, tab, value" and get only the indentation and
    // the range added.
    auto lines = [](const QString &interlace, const QString &stereo, const QStringList &sync) {
        QStringList out = {QStringLiteral("   Signal Interface Type\t%1\t149,1").arg(interlace),
                           QStringLiteral("   Stereo Viewing Support (3D)\t%1\t149,1").arg(stereo)};
        for (const QString &line : sync)
            out.append(QStringLiteral("   ") + line + QStringLiteral("\t149,1"));
        return out;
    };
    // Shared by the rows whose sync bits are those of 0x18, so that these rows differ in the
    // interlace or stereo text alone.
    const QStringList separatenegative = {QStringLiteral("Horizontal Sync\tNegative"),
                                          QStringLiteral("Vertical Sync\tNegative"),
                                          QStringLiteral("Digital Sync Type\tSeparate Sync")};
    // The six entries after interlace and stereo: analog sync, serration and sync signal empty,
    // then digital sync, vertical and horizontal polarity.
    const QStringList separatenegativefields = {QString(), QString(), QString(),
                                                QStringLiteral("Separate Sync"), QStringLiteral("Negative"),
                                                QStringLiteral("Negative")};
    auto fields = [](const QString &interlace, const QString &stereo, const QStringList &sync) {
        return QStringList{interlace, stereo} + sync;
    };

    // 0x1E = 0001 1110: bits 4-3 = 11 select digital separate sync, bit 2 is the vertical and bit
    // 1 the horizontal polarity, set meaning positive.
    QTest::newRow("0x1E digital separate, both positive")
        << 0x1E
        << lines(non, normal, {QStringLiteral("Horizontal Sync\tPositive"), QStringLiteral("Vertical Sync\tPositive"),
                               QStringLiteral("Digital Sync Type\tSeparate Sync")})
        << fields(non, normal, {QString(), QString(), QString(), QStringLiteral("Separate Sync"),
                                QStringLiteral("Positive"), QStringLiteral("Positive")});
    QTest::newRow("0x18 digital separate, both negative")
        << 0x18 << lines(non, normal, separatenegative) << fields(non, normal, separatenegativefields);
    // Bit 2 clear, bit 1 set. The only row where the two polarities differ, so the only one that
    // notices them being swapped. The report lists horizontal first, the record fields vertical
    // first.
    QTest::newRow("0x1A vertical negative, horizontal positive")
        << 0x1A
        << lines(non, normal, {QStringLiteral("Horizontal Sync\tPositive"), QStringLiteral("Vertical Sync\tNegative"),
                               QStringLiteral("Digital Sync Type\tSeparate Sync")})
        << fields(non, normal, {QString(), QString(), QString(), QStringLiteral("Separate Sync"),
                                QStringLiteral("Negative"), QStringLiteral("Positive")});
    // 0x16 = 0001 0110: bits 4-3 = 10 select digital composite sync. Bit 2 now means serrations
    // instead of vertical polarity, so the serration line takes the place of the vertical sync
    // line and the record's vertical polarity stays empty.
    QTest::newRow("0x16 digital composite with serrations")
        << 0x16
        << lines(non, normal, {QStringLiteral("Horizontal Sync\tPositive"),
                               QStringLiteral("Serration\tWith Serrations (H-Sync during V-Sync)"),
                               QStringLiteral("Digital Sync Type\tComposite Sync")})
        << fields(non, normal, {QString(), QStringLiteral("With Serrations (H-Sync during V-Sync)"), QString(),
                                QStringLiteral("Composite Sync"), QString(), QStringLiteral("Positive")});
    // Bit 4 clear selects analog sync, whose three lines replace the digital ones. Bits 3, 2 and 1
    // choose bipolar, serrations and sync on all signals; here all are clear.
    QTest::newRow("0x00 analog composite")
        << 0x00
        << lines(non, normal, {QStringLiteral("Composite Sync Type\tAnalog Composite Sync"),
                               QStringLiteral("Serration\tWithout Serrations"),
                               QStringLiteral("Sync Type\tSync on Green Signal only")})
        << fields(non, normal, {QStringLiteral("Analog Composite Sync"), QStringLiteral("Without Serrations"),
                                QStringLiteral("Sync on Green Signal only"), QString(), QString(), QString()});
    // 0x0E = 0000 1110: the same three bits, all set, turn each of the analog texts into its other
    // value.
    QTest::newRow("0x0E analog bipolar, serrations, all signals")
        << 0x0E
        << lines(non, normal, {QStringLiteral("Composite Sync Type\tBipolar Analog Composite Sync"),
                               QStringLiteral("Serration\tWith Serrations (H-Sync during V-Sync)"),
                               QStringLiteral("Sync Type\tSync on all RGB Video Signals")})
        << fields(non, normal, {QStringLiteral("Bipolar Analog Composite Sync"),
                                QStringLiteral("With Serrations (H-Sync during V-Sync)"),
                                QStringLiteral("Sync on all RGB Video Signals"), QString(), QString(), QString()});
    // 0x98 is 0x18 with bit 7 added, so nothing but the interlace text may change.
    QTest::newRow("0x98 interlaced")
        << 0x98 << lines(QStringLiteral("Interlaced"), normal, separatenegative)
        << fields(QStringLiteral("Interlaced"), normal, separatenegativefields);

    // Stereo: bits 6-5 = 00 mean no stereo whatever bit 0 holds.
    const struct {
        // Each value is 0x18 or 0x19 plus the stereo bits 6-5, which keeps the sync part at
        // digital separate, both negative. Bits 6, 5 and 0 together select the text: 0x38 is 01
        // with bit 0 clear, field sequential; 0x39 is 01 with bit 0 set, 2-way interleaved.
        int flags;
        const char *text;
    } stereo[] = {
        {0x19, "Normal Display - No Stereo Viewing Capability"},
        {0x38, "Field Sequential Stereo - Right Image when Stereo Sync = 1"},
        {0x58, "Field Sequential Stereo - Left Image when Stereo Sync = 1"},
        {0x39, "2-way Interleaved Stereo - Right Image on even Lines"},
        {0x59, "2-way Interleaved Stereo - Left Image on even Lines"},
        {0x78, "4-way Interleaved Stereo"},
        {0x79, "Side-by-Side Interleaved Stereo"},
    };
    for (const auto &row : stereo) {
        const QString text = QLatin1StringView(row.text);
        // addRow formats the name like printf, giving names such as "stereo 0x19"; a distinct name
        // tells which row failed.
        QTest::addRow("stereo 0x%02X", row.flags)
            << row.flags << lines(non, text, separatenegative) << fields(non, text, separatenegativefields);
    }
}

void tst_detailedtimings::flags()
{
    QFETCH(int, flags);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, fields);
    // The other 17 bytes stay those of a valid timing. Its clock must not be zero, or the slot
    // would be skipped and there would be no lines to compare.
    fixture::timingbytes timing = fixture::timing1080p();
    timing[17] = flags;
    const auto decoder = fixture::decode(extensionwith(timing));
    // From the eleventh line on: interlace, stereo and the three sync lines.
    QCOMPARE(extensiontiminglines(*decoder).mid(10), expected);
    // Has to come before first(), which must not be called on an empty list.
    QCOMPARE(decoder->extensiontimings.size(), 1);
    QCOMPARE(recordfields(*decoder->extensiontimings.first()), fields);
}

// Numbering runs over both blocks; only slot 54 can carry "(Preferred Timing)".
void tst_detailedtimings::titles_data()
{
    QTest::addColumn<int>("features");          // byte 24
    QTest::addColumn<QList<int>>("baseslots");  // base slots holding a timing
    QTest::addColumn<bool>("name54");           // slot 54 holds a product name descriptor
    QTest::addColumn<QList<int>>("extslots");   // extension slots holding a timing (d = 4)
    QTest::addColumn<QStringList>("expected");

    // A typed empty list: the value streamed into a row must have the column's type, QList<int>.
    const QList<int> none;
    // The preferred bit belongs to slot 54 alone; the timing in 72 is numbered on without the
    // suffix.
    QTest::newRow("preferred at 54, next at 72")
        << 0x02 << QList<int>{54, 72} << false << none
        << QStringList{QStringLiteral("   Timing Descriptor 1 (Preferred Timing)"),
                       QStringLiteral("   Timing Descriptor 2")};
    QTest::newRow("preferred bit clear")
        << 0x00 << QList<int>{54} << false << none << QStringList{QStringLiteral("   Timing Descriptor 1")};
    // Numbers count timings, not slots: the name descriptor in 54 uses up no number, so 72 becomes
    // number 1. The suffix does not move on to it although the preferred bit is set.
    QTest::newRow("slot 54 a display descriptor")
        << 0x02 << QList<int>{72} << true << none << QStringList{QStringLiteral("   Timing Descriptor 1")};
    // The extension continues after the two base timings with number 3. The jump from slot 54 to
    // 90 leaves no gap in the numbers.
    QTest::newRow("two in the base block, three in the extension")
        << 0x02 << QList<int>{54, 90} << false << QList<int>{132, 150, 168}
        << QStringList{QStringLiteral("   Timing Descriptor 1 (Preferred Timing)"),
                       QStringLiteral("   Timing Descriptor 2"), QStringLiteral("  Timing Descriptor 3"),
                       QStringLiteral("  Timing Descriptor 4"), QStringLiteral("  Timing Descriptor 5")};
    // The first timing of the whole EDID sits in the extension here: it gets number 1, but no
    // suffix, even with the preferred bit set.
    QTest::newRow("extension timings never preferred")
        << 0x02 << none << true << QList<int>{132}
        << QStringList{QStringLiteral("  Timing Descriptor 1")};
}

void tst_detailedtimings::titles()
{
    QFETCH(int, features);
    QFETCH(QList<int>, baseslots);
    QFETCH(bool, name54);
    QFETCH(QList<int>, extslots);
    QFETCH(QStringList, expected);

    // Order matters: the base bytes first, then the extension built around them, then the slots.
    // cea() receives b and its result replaces b, so slots in the extension can be written only
    // afterwards.
    bytes b = fixture::with({{24, features}});
    if (!extslots.isEmpty())
        b = fixture::cea(1, 4, b);
    // A zero clock (the first two bytes) marks a display descriptor rather than a timing; 0xFC is
    // the tag of a product name, and 0x0A ends its text.
    if (name54)
        fixture::put(b, 54, {0, 0, 0, 0xFC, 0, 'A', 'B', 'C', 0x0A});
    for (const int slot : baseslots)
        fixture::put(b, slot, fixture::timing1080p());
    for (const int slot : extslots)
        fixture::put(b, slot, fixture::timing1080p());
    const auto decoder = fixture::decode(b);

    QCOMPARE(timingtitles(decoder->reportlines()), expected);
    QCOMPARE(decoder->basetimings.size(), baseslots.size());
    QCOMPARE(decoder->extensiontimings.size(), extslots.size());
    QStringList recordtitles;
    QList<int> offsets;
    // Base records first, then extension records, the order in which the titles are numbered and
    // printed.
    for (const timingrecord *r : decoder->basetimings + decoder->extensiontimings) {
        recordtitles.append(r->title);
        offsets.append(r->offset);
    }
    // Ties each record to the slot it was read from. The slot lists in the rows have to be
    // ascending, because the records are expected in slot order.
    QCOMPARE(offsets, baseslots + extslots);
    QStringList trimmed;
    // The report titles without their indentation must equal the record titles, suffix included,
    // so both outputs agree on the numbering.
    for (const QString &title : expected)
        trimmed.append(title.trimmed());
    QCOMPARE(recordtitles, trimmed);
}

// The extension's slots: every 18 bytes from 128 + d, while the slot ends at
// byte 255 at the latest; zero-clock slots are skipped without a line.
void tst_detailedtimings::extensionwalk_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<QList<int>>("placed");  // 1920x1080 timings written here
    QTest::addColumn<bool>("fill");          // bytes 131-255 all 0x01 instead
    QTest::addColumn<QList<int>>("expected"); // offsets of the decoded timings

    const QList<int> none;
    QTest::newRow("one timing") << 4 << QList<int>{132} << false << QList<int>{132};
    // Slots 150, 186 and 204 have a zero clock. The walk has to step over them and go on; stopping
    // at the first empty slot would lose 168 and 222.
    QTest::newRow("after a gap of zero slots") << 4 << QList<int>{132, 168, 222} << false << QList<int>{132, 168, 222};
    // The slot at 129 covers the header's own version and d bytes. Both are 1, so the clock is not
    // zero and the slot is decoded as a timing.
    QTest::newRow("d = 1 starts in the header") << 1 << none << false << QList<int>{129};
    // 128 + 110 = 238, and 238 + 17 = 255: the last start at which 18 bytes still fit.
    QTest::newRow("d = 110: last slot ends on the checksum") << 110 << QList<int>{238} << false << QList<int>{238};
    // Six slots, the last covering 222 to 239. The next would start at 240 and end at 257, so the
    // 16 bytes left over are ignored although they are set.
    QTest::newRow("d = 4, every byte set") << 4 << none << true << QList<int>{132, 150, 168, 186, 204, 222};
    // Seven slots, the most among these rows: 130 + 6 * 18 = 238, which ends exactly on byte 255.
    QTest::newRow("d = 2, every byte set") << 2 << none << true << QList<int>{130, 148, 166, 184, 202, 220, 238};
    // One more than the last fitting d: 239 + 17 = 256. In this and the next three rows the bytes
    // are filled, so a slot wrongly read inside the block would have a nonzero clock and show up
    // as a timing.
    QTest::newRow("d = 111: no slot fits") << 111 << none << true << none;
    QTest::newRow("d = 127") << 127 << none << true << none;
    // 128 + 200 = 328 lies behind the last byte, 255, so the walk must check the bound before it
    // reads the first slot.
    QTest::newRow("d = 200: beyond the block") << 200 << none << true << none;
    QTest::newRow("d = 255") << 255 << none << true << none;
}

void tst_detailedtimings::extensionwalk()
{
    QFETCH(int, d);
    QFETCH(QList<int>, placed);
    QFETCH(bool, fill);
    QFETCH(QList<int>, expected);

    bytes b = fixture::cea(1, d);
    // Starts at 131 so that the tag, the version and d at 128 to 130 keep their values;
    // overwriting d would change where the walk begins.
    if (fill)
        for (int i = 131; i < 256; ++i)
            b[i] = 0x01;
    for (const int slot : placed)
        fixture::put(b, slot, fixture::timing1080p());
    const auto decoder = fixture::decode(b);

    QList<int> offsets;
    QStringList titles;
    for (const timingrecord *r : decoder->extensiontimings) {
        offsets.append(r->offset);
        titles.append(r->title);
    }
    QCOMPARE(offsets, expected);
    QStringList expectedtitles;
    // Numbers start at 1 and have no gaps, as skipped slots are not counted.
    for (int i = 1; i <= expected.size(); ++i)
        expectedtitles.append(QStringLiteral("Timing Descriptor %1").arg(i));
    QCOMPARE(titles, expectedtitles);

    // Name, version and 16 lines per timing; no range reaches behind byte 255.
    const QStringList lines = fixture::section(decoder->reportlines(), QStringLiteral(" CEA 861 Series Extension"));
    // For example 2 + 16 * 6 = 98 lines for six timings, and just name and version when no slot
    // fits. A skipped slot that left a title or an empty line behind would break the count.
    QCOMPARE(lines.size(), 2 + 16 * expected.size());
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // Block name, titles and the frequency line have no range column and are passed over.
        if (parts.size() < 3)
            continue;
        const QStringList range = parts.at(2).split(QLatin1Char(','));
        // Offset plus length is the first byte behind the range, so 256 is allowed: the flags byte
        // of a slot at 238 has the range 255,1.
        QVERIFY2(range.at(0).toInt() + range.at(1).toInt() <= 256, qPrintable(line));
    }
}

// Checked by hand against the bytes: digital-others-cto9a13-086f49.bin (base
// block: two digital timings, then a timing with H total 0, borders, analog
// sync and field sequential stereo in slot 108) and
// digital-acer-acr02ff-57c7a0.bin (four timings in the CEA extension from 164).
void tst_detailedtimings::realedid()
{
    {
        const auto decoder = fixture::decode(fixture::corpusfile(QStringLiteral("real/digital-others-cto9a13-086f49.bin")));
        const QStringList lines = decoder->reportlines();
        // Compared first, so that the index lookups below are known to find their titles.
        QCOMPARE(timingtitles(lines), QStringList({QStringLiteral("   Timing Descriptor 1 (Preferred Timing)"),
                                                   QStringLiteral("   Timing Descriptor 2"),
                                                   QStringLiteral("   Timing Descriptor 3")}));
        const qsizetype first = lines.indexOf(QStringLiteral("   Timing Descriptor 1 (Preferred Timing)"));
        // Reduced blanking keeps the totals small: 138.5 MHz / 2080 = 66.59 kHz, and that / 1110 =
        // 59.99 Hz.
        QCOMPARE(lines.mid(first + 1, 5), QStringList({
            QStringLiteral("    Pixel Clock\t138.500 MHz\t54,2"),
            QStringLiteral("    Addressable Pixel (H/V)\t1920 Pixel x 1080 Pixel\t56,6"),
            QStringLiteral("    Blanking Pixel (H/V)\t160 Pixel x 30 Pixel\t57,5"),
            QStringLiteral("    Total Pixel (H/V)\t2080 Pixel x 1110 Pixel\t56,6"),
            QStringLiteral("    Frequency (H/V)\t66.59 kHz / 59.99 Hz"),
        }));
        const qsizetype third = lines.indexOf(QStringLiteral("   Timing Descriptor 3"));
        // Title and all 15 lines of a descriptor with odd values. H total 0 makes both frequencies
        // undefined although V total is 835, and the nonzero borders print as numbers.
        QCOMPARE(lines.mid(third, 16), QStringList({
            QStringLiteral("   Timing Descriptor 3"),
            QStringLiteral("    Pixel Clock\t200.170 MHz\t108,2"),
            QStringLiteral("    Addressable Pixel (H/V)\t0 Pixel x 2 Pixel\t110,6"),
            QStringLiteral("    Blanking Pixel (H/V)\t0 Pixel x 833 Pixel\t111,5"),
            QStringLiteral("    Total Pixel (H/V)\t0 Pixel x 835 Pixel\t110,6"),
            QStringLiteral("    Frequency (H/V)\tundefined / undefined"),
            QStringLiteral("    Front Porch (H/V)\t30 Pixel x 1 Lines\t116,4"),
            QStringLiteral("    Sync Pulse Width\t0 Pixel x 2 Lines\t117,3"),
            QStringLiteral("    Addressable Image\t0 mm x 266 mm\t120,3"),
            QStringLiteral("    Right/Left Horizontal Border\t26 Pixel\t123,1"),
            QStringLiteral("    Top/Bottom Vertical Border\t32 Lines\t124,1"),
            QStringLiteral("    Signal Interface Type\tNon-Interlaced\t125,1"),
            QStringLiteral("    Stereo Viewing Support (3D)\tField Sequential Stereo - Right Image when Stereo Sync = 1\t125,1"),
            QStringLiteral("    Composite Sync Type\tAnalog Composite Sync\t125,1"),
            QStringLiteral("    Serration\tWithout Serrations\t125,1"),
            QStringLiteral("    Sync Type\tSync on Green Signal only\t125,1"),
        }));
        QCOMPARE(decoder->basetimings.size(), 3);
    }
    {
        const auto decoder = fixture::decode(fixture::corpusfile(QStringLiteral("real/digital-acer-acr02ff-57c7a0.bin")));
        // The change from three to two spaces shows where the extension begins; the numbers run on
        // from 1 to 5 across it.
        QCOMPARE(timingtitles(decoder->reportlines()), QStringList({
            QStringLiteral("   Timing Descriptor 1 (Preferred Timing)"), QStringLiteral("  Timing Descriptor 2"),
            QStringLiteral("  Timing Descriptor 3"), QStringLiteral("  Timing Descriptor 4"),
            QStringLiteral("  Timing Descriptor 5")}));
        QList<int> offsets;
        QStringList clocks;
        QStringList interlace;
        for (const timingrecord *r : decoder->extensiontimings) {
            offsets.append(r->offset);
            clocks.append(r->pixelclock);
            interlace.append(r->interlace);
        }
        // Steps of 18 bytes. A slot at 236 would still fit, ending at 253, but yields no timing.
        QCOMPARE(offsets, QList<int>({164, 182, 200, 218}));
        QCOMPARE(clocks, QStringList({QStringLiteral("148.500 MHz"), QStringLiteral("74.250 MHz"),
                                      QStringLiteral("74.250 MHz"), QStringLiteral("27.000 MHz")}));
        // Tells apart the two timings with the same 74.250 MHz clock: the one at 182 is
        // interlaced, the one at 200 is not.
        QCOMPARE(interlace, QStringList({QStringLiteral("Non-Interlaced"), QStringLiteral("Interlaced"),
                                         QStringLiteral("Non-Interlaced"), QStringLiteral("Non-Interlaced")}));
        const QStringList lines = decoder->reportlines();
        const qsizetype fifth = lines.indexOf(QStringLiteral("  Timing Descriptor 5"));
        // 27 MHz / 858 = 31.47 kHz, and that / 525 = 59.94 Hz.
        QCOMPARE(lines.mid(fifth + 1, 5), QStringList({
            QStringLiteral("   Pixel Clock\t27.000 MHz\t218,2"),
            QStringLiteral("   Addressable Pixel (H/V)\t720 Pixel x 480 Pixel\t220,6"),
            QStringLiteral("   Blanking Pixel (H/V)\t138 Pixel x 45 Pixel\t221,5"),
            QStringLiteral("   Total Pixel (H/V)\t858 Pixel x 525 Pixel\t220,6"),
            QStringLiteral("   Frequency (H/V)\t31.47 kHz / 59.94 Hz"),
        }));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_detailedtimings)
#include "tst_detailedtimings.moc"
