// The decoder frame: bytes, hex texts, the text report layout and the name of an entry.
#include "edidfixture.h"

#include <QtTest>

// Checks what the decoder gives back for a block of bytes: the indented report lines, the hex
// texts, the raw copy, the padded text report, and the bit readers underneath. A slot ending in
// _data fills a table, and Qt Test runs the slot of the same name once per row, fetching columns
// by name. Each test builds its own decoder, so order does not matter. The display name and text
// report layout tests overwrite decoder fields after decoding, which leaves only the formatting
// under test.
class tst_frame : public QObject
{
    Q_OBJECT

private slots:
    void rootline_data();
    void rootline();
    void hextexts_data();
    void hextexts();
    void withoutextensionclearsblock1();
    void withextensionkeepsblock1();
    void samebytessameresult();
    void length_data();
    void length();
    void displayname_data();
    void displayname();
    void textreport_data();
    void textreport();
    void textreportkeepsorder();
    void padzeros_data();
    void padzeros();
    void bitfields();
};

// The whole buffer gets one value, so header, version and extension count are all meaningless. The
// report must keep its shape even then.
void tst_frame::rootline_data()
{
    QTest::addColumn<int>("fill");
    QTest::newRow("zeros") << 0x00;
    QTest::newRow("ones") << 0xFF;
    QTest::newRow("pattern") << 0x5A;
}

void tst_frame::rootline()
{
    QFETCH(int, fill);
    fixture::bytes b;
    b.fill(static_cast<unsigned char>(fill));
    const auto decoder = fixture::decode(b);
    const QStringList lines = decoder->reportlines();
    // first() needs a non-empty list, so this check has to come before it.
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("EDID"));
    // Starts at 1: each later line needs at least one leading blank, which makes "EDID" the single
    // root of the tree.
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(QLatin1Char(' ')), qPrintable(lines.at(i)));
}

void tst_frame::hextexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "00";
    // Values below 16 keep a leading zero, and the digits are upper case.
    QTest::newRow("10") << 10 << "0A";
    QTest::newRow("15") << 15 << "0F";
    QTest::newRow("16") << 16 << "10";
    QTest::newRow("171") << 171 << "AB";
    QTest::newRow("255") << 255 << "FF";
}

void tst_frame::hextexts()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    // Byte 126 set so that block 1 is kept; the byte is checked in both blocks.
    const auto decoder = fixture::decode(fixture::with({{20, value}, {126, 1}, {200, value}}));
    const QStringList hex = decoder->hextexts();
    // One text per byte, and the guard for the at() calls below.
    QCOMPARE(hex.size(), 256);
    QCOMPARE(hex.at(20), text);
    QCOMPARE(hex.at(200), text);
    // Bytes 0 and 1 belong to the fixed EDID header, so they show that the list index is the byte
    // offset.
    QCOMPARE(hex.at(0), QStringLiteral("00"));
    QCOMPARE(hex.at(1), QStringLiteral("FF"));
}

void tst_frame::withoutextensionclearsblock1()
{
    fixture::bytes b = fixture::base();
    // Each byte of block 1 holds its own offset, 128 to 255. None is zero, so a byte that was not
    // cleared shows up.
    for (int i = 128; i < 256; ++i)
        b[i] = static_cast<unsigned char>(i);
    const auto decoder = fixture::decode(b);
    QVERIFY(!decoder->hasextension());

    char out[256];
    // Filled with 0x55 first, so a zero found in block 1 must have been written by rawdata().
    std::memset(out, 0x55, sizeof out);
    decoder->rawdata(out);
    const QStringList hex = decoder->hextexts();
    for (int i = 0; i < 128; ++i)
        QCOMPARE(static_cast<unsigned char>(out[i]), b[i]);
    for (int i = 128; i < 256; ++i) {
        QCOMPARE(out[i], '\0');
        QCOMPARE(hex.at(i), QStringLiteral("00"));
    }
}

void tst_frame::withextensionkeepsblock1()
{
    // The counterpart of the test above: the same block 1, but byte 126 announces an extension, so
    // all 256 bytes must survive.
    fixture::bytes b = fixture::with({{126, 1}});
    for (int i = 128; i < 256; ++i)
        b[i] = static_cast<unsigned char>(i);
    const auto decoder = fixture::decode(b);
    QVERIFY(decoder->hasextension());
    char out[256];
    decoder->rawdata(out);
    QVERIFY(std::memcmp(out, b.data(), 256) == 0);
    QCOMPARE(decoder->hextexts().at(255), QStringLiteral("FF"));
}

// Both decoders are alive at once, so a result that leaked from one object into the other would
// show as a difference.
void tst_frame::samebytessameresult()
{
    const fixture::bytes b = fixture::corpusfile(QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"));
    const auto first = fixture::decode(b);
    const auto second = fixture::decode(b);
    QCOMPARE(first->reportlines(), second->reportlines());
    QCOMPARE(first->hextexts(), second->hextexts());
    QVERIFY(std::memcmp(first->raw, second->raw, 256) == 0);
    QStringList firstreport, secondreport;
    first->textreport(firstreport);
    second->textreport(secondreport);
    QCOMPARE(firstreport, secondreport);
}

void tst_frame::length_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("held");
    QTest::newRow("three blocks") << 384 << 384;
    QTest::newRow("the largest EDID") << edid::maxsize << edid::maxsize;
    // Input past the limit is cut to edid::maxsize rather than refused.
    QTest::newRow("beyond the largest") << edid::maxsize + 128 << edid::maxsize;
    // 300 is two blocks of 128 plus 44 bytes; the incomplete third block is dropped.
    QTest::newRow("part of a block is cut") << 300 << 256;
    // Two blocks are the least a decoder holds, so a lone base block gets 128 zero bytes behind
    // it.
    QTest::newRow("one block is padded") << 128 << 256;
}

void tst_frame::length()
{
    QFETCH(int, given);
    QFETCH(int, held);
    QByteArray in(given, '\0');
    // The step of 7 is odd, so the pattern runs through 256 different values before it repeats and
    // a shifted copy cannot match.
    for (int i = 0; i < given; ++i)
        in[i] = char(i * 7 + 1);
    // Nonzero so that the blocks behind the base block are kept. It is 2 in each row, so the held
    // length has to follow the number of bytes given.
    in[126] = 2;
    const edid decoder(reinterpret_cast<const unsigned char *>(in.constData()), given);
    QCOMPARE(decoder.length(), held);
    QCOMPARE(decoder.hextexts().size(), held);
    QByteArray out(held, '\x55');
    decoder.rawdata(out.data());
    // Splits the output into copied bytes and zero padding: 300 given keeps 256 with no padding,
    // 128 given keeps 128 and pads 128.
    const int kept = qMin(given, held);
    QCOMPARE(out.left(kept), in.left(kept));
    QCOMPARE(out.mid(kept), QByteArray(held - kept, '\0'));
    // The uchar cast stops a byte above 127 from turning negative. For 300 given, the last byte
    // held is 255 * 7 + 1 = 1786, which is 250 modulo 256, so "FA".
    QCOMPARE(decoder.hextexts().last(), QStringLiteral("%1").arg(uchar(out.back()), 2, 16, QLatin1Char('0')).toUpper());
}

void tst_frame::displayname_data()
{
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("productcode");
    QTest::addColumn<QString>("name");
    QTest::newRow("no product code") << "ABC" << "" << "ABC";
    QTest::newRow("product code") << "ABC" << "1234" << "ABC (1234)";
    // arg() also replaces markers inside text that an earlier arg() inserted, so a code containing
    // "%1" must come through untouched.
    QTest::newRow("marker in code") << "DEL" << "%1 %2" << "DEL (%1 %2)";
}

void tst_frame::displayname()
{
    QFETCH(QString, manufacturer);
    QFETCH(QString, productcode);
    QFETCH(QString, name);
    auto decoder = fixture::decode(fixture::base());
    decoder->manufacturer = manufacturer;
    decoder->productcode = productcode;
    // The old content must be replaced, not extended.
    QString out = QStringLiteral("old");
    decoder->displayname(out);
    QCOMPARE(out, name);
}

// Layout rules: a line without a TAB stays as it is. Otherwise the name is filled with dots to 60
// characters, with at least one dot, and the byte range is dropped when there is a value.
void tst_frame::textreport_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    const QString name70 = QString(70, QLatin1Char('n'));
    const QString name59 = QString(59, QLatin1Char('n'));
    const QString name60 = QString(60, QLatin1Char('n'));
    QTest::newRow("root") << "EDID" << "EDID";
    QTest::newRow("title") << " Vendor & Product Identification" << " Vendor & Product Identification";
    // The name has 19 characters with its two blanks, which leaves 41 dots.
    QTest::newRow("range dropped")
        << "  Manufacturer Name\tABC\t8,2"
        << QStringLiteral("  Manufacturer Name") + QString(60 - 19, QLatin1Char('.')) + QStringLiteral("\tABC");
    QTest::newRow("aspect ratio")
        << "   Aspect Ratio\t16:9\t21,2" << QStringLiteral("   Aspect Ratio") + QString(45, QLatin1Char('.')) + QStringLiteral("\t16:9");
    QTest::newRow("no range") << "  Product Code\tX Y Z"
                              << QStringLiteral("  Product Code") + QString(46, QLatin1Char('.')) + QStringLiteral("\tX Y Z");
    // With an empty value the rest of the line is kept, range included.
    QTest::newRow("empty value keeps range") << " Name\t\t8,2"
                                             << QStringLiteral(" Name") + QString(55, QLatin1Char('.')) + QStringLiteral("\t\t8,2");
    QTest::newRow("name of 59") << name59 + "\tv\t1,1" << name59 + ".\tv";
    // Already 60 wide, yet one dot is still added, giving 61.
    QTest::newRow("name of 60") << name60 + "\tv\t1,1" << name60 + ".\tv";
    QTest::newRow("name of 70") << name70 + "\tv\t1,1" << name70 + ".\tv";
    QTest::newRow("empty name") << "\tv" << QString(60, QLatin1Char('.')) + QStringLiteral("\tv");
    QTest::newRow("tab at end") << " A\t" << QStringLiteral(" A") + QString(58, QLatin1Char('.')) + QStringLiteral("\t");
    QTest::newRow("markers unchanged") << " %1\t%2\t3,1" << QStringLiteral(" %1") + QString(57, QLatin1Char('.')) + QStringLiteral("\t%2");
}

void tst_frame::textreport()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    auto decoder = fixture::decode(fixture::base());
    // Swaps the decoded lines for the one under test.
    decoder->lines.clear();
    decoder->lines.append(line);
    QStringList out{QStringLiteral("stale")};
    decoder->textreport(out);
    QCOMPARE(out, QStringList{expected});
}

void tst_frame::textreportkeepsorder()
{
    const auto decoder = fixture::decode(fixture::corpusfile(QStringLiteral("peers/dell-p2415q-hdmi2.0.bin")));
    QStringList report;
    decoder->textreport(report);
    const QStringList lines = decoder->reportlines();
    QCOMPARE(report.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        // section() returns the whole line when there is no TAB, so titles are compared in full.
        const QString name = lines.at(i).section(QLatin1Char('\t'), 0, 0);
        QVERIFY(report.at(i).startsWith(name));
    }
}

void tst_frame::padzeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << "101" << 8 << "00000101";
    QTest::newRow("exact") << "10101010" << 8 << "10101010";
    // A text wider than the field is returned whole, never cut.
    QTest::newRow("longer") << "123456789" << 8 << "123456789";
    QTest::newRow("empty") << "" << 2 << "00";
}

void tst_frame::padzeros()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(edid::padzeros(text, width), expected);
}

// bitfield() counts its start from bit 7 downwards, while bit() takes the usual bit number. A
// start of 6 with 4 bits therefore has only bits 1-0 left, binary 10, which gives 2.
void tst_frame::bitfields()
{
    // 0xA6 = 1010 0110
    const auto decoder = fixture::decode(fixture::with({{20, 0xA6}}));
    QCOMPARE(decoder->bits(20), QStringLiteral("10100110"));
    QCOMPARE(decoder->bits(21), QStringLiteral("00000000"));
    QCOMPARE(decoder->bitfield(20, 0, 1), 1); // bit 7
    QCOMPARE(decoder->bitfield(20, 1, 3), 2); // bits 6-4: 010
    QCOMPARE(decoder->bitfield(20, 4, 4), 6); // bits 3-0: 0110
    QCOMPARE(decoder->bitfield(20, 0, 8), 0xA6);
    QVERIFY(decoder->bit(20, 7));
    QVERIFY(!decoder->bit(20, 6));
    QVERIFY(decoder->bit(20, 1));
    QVERIFY(!decoder->bit(20, 0));
    // Reads outside the 256 bytes or past bit 0 stay inside the byte.
    QCOMPARE(decoder->bitfield(20, 6, 4), 2);
    QCOMPARE(decoder->bitfield(256, 0, 8), 0);
    QVERIFY(!decoder->bit(-1, 0));
    QVERIFY(!decoder->bit(20, 8));
}

// Runs without a GUI. The moc include below is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(tst_frame)
#include "tst_frame.moc"
