// Identification and basic display parameters: bytes 8-34 of the base block.
#include "edidfixture.h"

#include "lumbra.h"

#include <QTest>

using fixture::bytes;
using fixture::tobytearray;
using fixture::with;

namespace {
// A base block of the given revision with (offset, value) changes.
QByteArray revision(int rev, std::initializer_list<std::pair<int, int>> changes = {})
{
    // The inner with() sets byte 19 on the plain base block and the outer one applies the changes
    // on top of it, so a change to byte 19 would win over rev.
    return tobytearray(with(changes, with({{19, rev}})));
}

// What the display-access library itself answers for these bytes, or an empty text.
QString librarytext(const bytes &b, int option)
{
    // Zeroed so that the text is terminated and reads as empty if nothing is written to it.
    char text[128] = {};
    // A result above 0x70000000 counts as a failure. Tests use the empty text this gives to tell
    // that the library has no answer for an option.
    if (GetEDIDOption(b.data(), uint32_t(option), text, sizeof text) > 0x70000000u)
        return QString();
    return QString::fromLatin1(text);
}

// Decodes the data afresh and returns the title line together with the lines below it in the tree.
// The title must carry its leading blanks, because they are part of the report line and set its
// depth.
QStringList section(const QByteArray &data, const char *title)
{
    return fixture::subtree(fixture::decode(data)->reportlines(), QString::fromLatin1(title));
}
}

// Each table row holds an EDID or the bytes to change in one, and the test of the same name
// decodes it and compares report lines exactly. A line is its depth in blanks, a name, a TAB, a
// value, and after another TAB the byte range as first byte and count: "8,2" is bytes 8 and 9.
// Titles have no TAB, and texts that come from the display-access library have no range. Many rows
// differ only in the revision in byte 19, since revision 4 gives several bytes a new meaning.
class tst_identification : public QObject
{
    Q_OBJECT

private slots:
    void version_data();
    void version();
    void manufacturer_data();
    void manufacturer();
    void weekandyear_data();
    void weekandyear();
    void vendorlinesandlibrarytexts();
    void videoinput_data();
    void videoinput();
    void screen_data();
    void screen();
    void optimalresolution();
    void gamma_data();
    void gamma();
    void features_data();
    void features();
    void colour_data();
    void colour();
    void realedids_data();
    void realedids();
};

void tst_identification::version_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("line");
    QTest::newRow("1.3") << revision(3) << " Structure Version/Revision\t1.3\t18,2";
    QTest::newRow("1.4") << revision(4) << " Structure Version/Revision\t1.4\t18,2";
    // Byte 18 is changed here too, which needs with() directly. Both numbers are printed in plain
    // decimal, so 255 and 0 give "255.0".
    QTest::newRow("255.0") << tobytearray(with({{18, 255}, {19, 0}})) << " Structure Version/Revision\t255.0\t18,2";
    // Neither this row nor the next has a valid header, yet the root, the version and the vendor
    // title must still be written in order.
    QTest::newRow("all zero") << QByteArray(256, '\0') << " Structure Version/Revision\t0.0\t18,2";
    QTest::newRow("all 0xFF") << QByteArray(256, '\xFF') << " Structure Version/Revision\t255.255\t18,2";
}

void tst_identification::version()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, line);
    const auto e = fixture::decode(data);
    const QStringList lines = e->reportlines();
    // value() returns an empty text for a missing index, so a report that is too short fails the
    // comparison instead of running past the end of the list.
    QCOMPARE(lines.value(0), QStringLiteral("EDID"));
    // The version comes before the vendor section although its bytes follow it.
    QCOMPARE(lines.value(1), line);
    QCOMPARE(lines.value(2), QStringLiteral(" Vendor & Product Identification"));
}

// The three letters are five-bit codes packed into bytes 8 and 9, high bits first, with 1 for A
// and 26 for Z. For 0x04 0x43 the bits are 0 00001 00 and 010 00011, which gives the codes 1, 2, 3
// and so "ABC".
void tst_identification::manufacturer_data()
{
    QTest::addColumn<int>("byte8");
    QTest::addColumn<int>("byte9");
    QTest::addColumn<QString>("letters");
    QTest::newRow("ABC") << 0x04 << 0x43 << "ABC";
    // Blanks are kept as characters, so the name is three letters wide whatever the codes are.
    QTest::newRow("codes 0 are blanks") << 0x00 << 0x00 << "   ";
    // 0x84 is 0x04 with the top bit set. That bit is not part of the first letter.
    QTest::newRow("bit 7 of byte 8 is ignored") << 0x84 << 0x43 << "ABC";
    // Code 26 is the last that gives a letter. The next row has 27 as its first code, just past
    // the limit.
    QTest::newRow("ZZZ") << 0x6B << 0x5A << "ZZZ";
    QTest::newRow("code 27 is a blank") << 0x6C << 0x21 << " AA";
    QTest::newRow("codes 31 are blanks") << 0xFF << 0xFF << "   ";
    // The middle code takes bits 1-0 of byte 8 and bits 7-5 of byte 9: 10 from 0x22 and 111 from
    // 0xF0 make 10111, which is 23, "W". The outer codes are 8 and 16, "H" and "P".
    QTest::newRow("middle letter spans both bytes") << 0x22 << 0xF0 << "HWP";
}

void tst_identification::manufacturer()
{
    QFETCH(int, byte8);
    QFETCH(int, byte9);
    QFETCH(QString, letters);
    const auto e = fixture::decode(with({{8, byte8}, {9, byte9}}));
    QCOMPARE(e->manufacturer, letters);
    // Compared as a whole list, so a missing line and a repeated line both fail. The arg() call
    // keeps the blanks of letters such as " AA".
    QCOMPARE(fixture::linesstartingwith(e->reportlines(), QStringLiteral("  Manufacturer Name")),
             QStringList{QStringLiteral("  Manufacturer Name\t%1\t8,2").arg(letters)});
}

// The year is 1990 plus byte 17. Weeks 1 to 53 are printed as numbers and other values as "not
// specified", except that from revision 4 on week 255 turns the year into a model year and removes
// the week line.
void tst_identification::weekandyear_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("year");
    const QString notspecified = QStringLiteral("  Week of Manufacture\tnot specified\t16,1");
    QTest::newRow("1.3 week 0, year 0") << revision(3, {{16, 0}, {17, 0}})
                                        << QStringList{notspecified, "  Year of Manufacture\t1990\t17,1"} << 1990;
    // Before revision 4 the value 255 is just another week out of range, so both lines stay and
    // the year is 1990 + 20 = 2010.
    QTest::newRow("1.3 week 255 has no model year") << revision(3, {{16, 255}, {17, 20}})
                                                    << QStringList{notspecified, "  Year of Manufacture\t2010\t17,1"}
                                                    << 2010;
    // 54 is the first value above the range of valid weeks.
    QTest::newRow("1.3 week 54") << revision(3, {{16, 54}, {17, 20}})
                                 << QStringList{notspecified, "  Year of Manufacture\t2010\t17,1"} << 2010;
    QTest::newRow("1.3 week 1") << revision(3, {{16, 1}, {17, 13}})
                                << QStringList{"  Week of Manufacture\t1\t16,1", "  Year of Manufacture\t2003\t17,1"}
                                << 2003;
    // Both upper limits at once: 53 is the last valid week, and 1990 + 255 = 2245 is the latest
    // year one byte can give.
    QTest::newRow("1.4 week 53, year 255")
        << revision(4, {{16, 53}, {17, 255}})
        << QStringList{"  Week of Manufacture\t53\t16,1", "  Year of Manufacture\t2245\t17,1"} << 2245;
    // One below the model year marker, so it must not be taken for it.
    QTest::newRow("1.4 week 254") << revision(4, {{16, 254}, {17, 30}})
                                  << QStringList{notspecified, "  Year of Manufacture\t2020\t17,1"} << 2020;
    QTest::newRow("1.4 week 0") << revision(4, {{16, 0}, {17, 30}})
                                << QStringList{notspecified, "  Year of Manufacture\t2020\t17,1"} << 2020;
    // A single line is expected. The range names byte 17 alone, although byte 16 decided which
    // kind of year it is.
    QTest::newRow("1.4 week 255 is a model year") << revision(4, {{16, 255}, {17, 20}})
                                                  << QStringList{"  Model Year\t2010\t17,1"} << 2010;
    // Shows that the rule applies to revision 4 and above, not to 4 alone. Year byte 0 gives 1990.
    QTest::newRow("1.255 week 255 is a model year") << revision(255, {{16, 255}, {17, 0}})
                                                    << QStringList{"  Model Year\t1990\t17,1"} << 1990;
}

void tst_identification::weekandyear()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    QFETCH(int, year);
    const auto e = fixture::decode(data);
    QStringList dates;
    // Keeps the date lines alone, in report order, so the product code and serial number texts of
    // the library do not affect this test. All three prefixes are needed, or a model year printed
    // next to a week line would go unnoticed.
    for (const QString &line : fixture::subtree(e->reportlines(), QStringLiteral(" Vendor & Product Identification")))
        if (line.startsWith(QLatin1String("  Week")) || line.startsWith(QLatin1String("  Year"))
            || line.startsWith(QLatin1String("  Model")))
            dates.append(line);
    QCOMPARE(dates, expected);
    // The number is checked apart from the text, because the decoder also keeps it as a field.
    QCOMPARE(e->yearvalue, year);
}

void tst_identification::vendorlinesandlibrarytexts()
{
    // Product code and serial number are the library's texts, without a byte range, in this order.
    const bytes withserial = with({{8, 0x04}, {9, 0x43}, {10, 0x34}, {11, 0x12}, {12, 0x78}, {13, 0x56}, {16, 7},
                                   {17, 25}});
    // The expected texts are asked from the library for the same bytes instead of being written
    // here, so the test checks that the decoder passes them on unchanged.
    const QString product = librarytext(withserial, LUMBRA_OPTION_PRODUCTCODE);
    const QString serial = librarytext(withserial, LUMBRA_OPTION_SERIALNUMBER);
    // Without these two checks an empty answer would make the comparisons below say nothing about
    // the texts.
    QVERIFY(!product.isEmpty());
    QVERIFY(!serial.isEmpty());
    auto e = fixture::decode(withserial);
    // The full section is compared, which fixes the order of its lines and the missing byte ranges
    // of the two library texts. The year is 1990 + 25 = 2015.
    QCOMPARE(fixture::subtree(e->reportlines(), QStringLiteral(" Vendor & Product Identification")),
             (QStringList{" Vendor & Product Identification", "  Manufacturer Name\tABC\t8,2",
                          "  Product Code\t" + product, "  Serial Number\t" + serial,
                          "  Week of Manufacture\t7\t16,1", "  Year of Manufacture\t2015\t17,1"}));
    QCOMPARE(e->productcode, product);
    QCOMPARE(e->serialnumber, serial);
    QString name;
    e->displayname(name);
    // Ties the fields to the entry name: manufacturer letters, then the product code in brackets.
    QCOMPARE(name, QStringLiteral("ABC (%1)").arg(product));

    // The library has no serial number for bytes 12-15 all zero: the line is left out.
    const bytes noserial = with({{8, 0x04}, {9, 0x43}, {16, 7}, {17, 25}});
    // Confirms the premise first: the line may be left out only because the library has no text
    // for it.
    QVERIFY(librarytext(noserial, LUMBRA_OPTION_SERIALNUMBER).isEmpty());
    e = fixture::decode(noserial);
    QVERIFY(fixture::linesstartingwith(e->reportlines(), QStringLiteral("  Serial Number")).isEmpty());
    QVERIFY(e->serialnumber.isEmpty());
    // The week line behind the gap must still be there once, so leaving out the serial number does
    // not end the section early.
    QCOMPARE(fixture::linesstartingwith(e->reportlines(), QStringLiteral("  Week of Manufacture")).size(), 1);
}

// Byte 20 is digital when bit 7 is set. A digital input then has only bit 0 reported before
// revision 4. From revision 4 on, bits 6-4 give the colour depth and bits 3-0 the interface.
// Analog inputs are read the same way in both revisions.
void tst_identification::videoinput_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("signalinterface");
    QTest::addColumn<QStringList>("expected");
    const QString title = QStringLiteral("  Video Input Definition");
    QTest::newRow("1.3 digital, DFP") << revision(3, {{20, 0x81}}) << "Digital"
                                      << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                                                     "   DFP 1.x compatible\tactive\t20,1"};
    // 0xA4 is 1010 0100. Bit 0 is clear, so DFP is not active, and the bits that would mean a
    // depth and an interface in revision 4 must leave no lines.
    QTest::newRow("1.3 digital, no DFP, 1.4 bits ignored")
        << revision(3, {{20, 0xA4}}) << "Digital"
        << QStringList{title, "   Video Signal Interface\tDigital\t20,1", "   DFP 1.x compatible\tnot active\t20,1"};
    // 0xA5 is 1 010 0101: depth code 2 and interface code 5. Depth codes 1 to 6 stand for 4 + 2 *
    // code bits, here 8.
    QTest::newRow("1.4 8 bits, DisplayPort")
        << revision(4, {{20, 0xA5}}) << "Digital"
        << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                       "   Color Bit Depth\t8 Bits per primary color\t20,1",
                       "   Digital Video Interface Standard\tDisplayPort Support\t20,1"};
    // Depth code 7 and interface code 6 are the first codes past the defined ones. Both lines stay
    // in the report with "undefined" as their value.
    QTest::newRow("1.4 depth 7, interface 6") << revision(4, {{20, 0xF6}}) << "Digital"
                                              << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                                                             "   Color Bit Depth\tundefined\t20,1",
                                                             "   Digital Video Interface Standard\tundefined\t20,1"};
    // The lower end: code 0 is undefined in both fields, although the input itself is still
    // reported as digital.
    QTest::newRow("1.4 depth 0, interface 0") << revision(4, {{20, 0x80}}) << "Digital"
                                              << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                                                             "   Color Bit Depth\tundefined\t20,1",
                                                             "   Digital Video Interface Standard\tundefined\t20,1"};
    QTest::newRow("1.4 6 bits, DVI") << revision(4, {{20, 0x91}}) << "Digital"
                                     << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                                                    "   Color Bit Depth\t6 Bits per primary color\t20,1",
                                                    "   Digital Video Interface Standard\tDVI Support\t20,1"};
    // 0xE4 is 1 110 0100: depth code 6 is the highest defined one, 4 + 2 * 6 = 16 bits.
    QTest::newRow("1.4 16 bits, MDDI") << revision(4, {{20, 0xE4}}) << "Digital"
                                       << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                                                      "   Color Bit Depth\t16 Bits per primary color\t20,1",
                                                      "   Digital Video Interface Standard\tMDDI Support\t20,1"};
    QTest::newRow("1.4 14 bits, HDMI-b") << revision(4, {{20, 0xD3}}) << "Digital"
                                         << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                                                        "   Color Bit Depth\t14 Bits per primary color\t20,1",
                                                        "   Digital Video Interface Standard\tHDMI-b Support\t20,1"};
    // 0xCF is 1 100 1111: a defined depth next to an undefined interface, so the two fields must
    // be judged separately.
    QTest::newRow("1.4 interface 15") << revision(4, {{20, 0xCF}}) << "Digital"
                                      << QStringList{title, "   Video Signal Interface\tDigital\t20,1",
                                                     "   Color Bit Depth\t12 Bits per primary color\t20,1",
                                                     "   Digital Video Interface Standard\tundefined\t20,1"};
    // 0x1E is 0 00 1 1110: level code 0 in bits 6-5, setup in bit 4, the three sync types in bits
    // 3 to 1, and serration in the clear bit 0.
    QTest::newRow("analog 0x1E")
        << revision(3, {{20, 0x1E}}) << "Analog"
        << QStringList{title,
                       "   Video Signal Interface\tAnalog\t20,1",
                       "   Signal Level Standard\tVideo : 0.700V, Sync : 0.300V, Total : 1.000V\t20,1",
                       "   Video Setup\tBlank-to-Black setup or pedestal\t20,1",
                       "   Synchronization Types",
                       "    Separate Horizontal & Vertical Sync Signals\tsupported\t20,1",
                       "    Composite Sync Signal on Horizontal\tsupported\t20,1",
                       "    Composite Sync Signal on Green Video\tsupported\t20,1",
                       "   Serration on Vertical Sync\tnot supported\t20,1"};
    // 0x61 is 0 11 0 0001, close to the reverse of the row above: level code 3, no setup, no sync
    // type, but serration.
    QTest::newRow("analog 0x61, same rules for 1.4")
        << revision(4, {{20, 0x61}}) << "Analog"
        << QStringList{title,
                       "   Video Signal Interface\tAnalog\t20,1",
                       "   Signal Level Standard\tVideo : 0.700V, Sync : 0.000V, Total : 0.700V\t20,1",
                       "   Video Setup\tBlank Level = Black Level\t20,1",
                       "   Synchronization Types",
                       "    Separate Horizontal & Vertical Sync Signals\tnot supported\t20,1",
                       "    Composite Sync Signal on Horizontal\tnot supported\t20,1",
                       "    Composite Sync Signal on Green Video\tnot supported\t20,1",
                       "   Serration on Vertical Sync\tsupported\t20,1"};
    // 0x28 is 0 01 0 1000: level code 1, and bit 3 alone must reach the separate sync line. With a
    // single bit set, a mix-up between neighbouring sync lines shows.
    QTest::newRow("analog levels 1, sync bit 3 only")
        << revision(3, {{20, 0x28}}) << "Analog"
        << QStringList{title,
                       "   Video Signal Interface\tAnalog\t20,1",
                       "   Signal Level Standard\tVideo : 0.714V, Sync : 0.286V, Total : 1.000V\t20,1",
                       "   Video Setup\tBlank Level = Black Level\t20,1",
                       "   Synchronization Types",
                       "    Separate Horizontal & Vertical Sync Signals\tsupported\t20,1",
                       "    Composite Sync Signal on Horizontal\tnot supported\t20,1",
                       "    Composite Sync Signal on Green Video\tnot supported\t20,1",
                       "   Serration on Vertical Sync\tnot supported\t20,1"};
    // 0x42 is 0 10 0 0010: level code 2, and bit 1 alone must reach the line for sync on green,
    // the last of the three types.
    QTest::newRow("analog level 2, composite on green only")
        << revision(3, {{20, 0x42}}) << "Analog"
        << QStringList{title,
                       "   Video Signal Interface\tAnalog\t20,1",
                       "   Signal Level Standard\tVideo : 1.000V, Sync : 0.400V, Total : 1.400V\t20,1",
                       "   Video Setup\tBlank Level = Black Level\t20,1",
                       "   Synchronization Types",
                       "    Separate Horizontal & Vertical Sync Signals\tnot supported\t20,1",
                       "    Composite Sync Signal on Horizontal\tnot supported\t20,1",
                       "    Composite Sync Signal on Green Video\tsupported\t20,1",
                       "   Serration on Vertical Sync\tnot supported\t20,1"};
}

void tst_identification::videoinput()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, signalinterface);
    QFETCH(QStringList, expected);
    const auto e = fixture::decode(data);
    const QStringList lines = e->reportlines();
    // The video input lines are the first children of the basic parameters title.
    const qsizetype title = lines.indexOf(QStringLiteral(" Basic Display Parameters & Features"));
    // indexOf() gives -1 for a missing title, and index 0 is the root line, so a valid position is
    // above 0.
    QVERIFY(title > 0);
    QCOMPARE(lines.mid(title + 1, expected.size()), expected);
    // mid() would hide surplus lines behind the expected ones. The next line must be back at depth
    // 2, the start of the following section, which rules out an extra line under the video input
    // title.
    QCOMPARE(fixture::depth(lines.value(title + 1 + expected.size())), 2);
    QCOMPARE(e->signalinterface, signalinterface);
    // Both word pairs are filled for digital and analog inputs alike, with the positive word
    // first.
    QCOMPARE(e->supporttexts, (QStringList{"supported", "not supported"}));
    QCOMPARE(e->activetexts, (QStringList{"active", "not active"}));
}

// Before revision 4, bytes 21 and 22 are sizes in centimetres and no ratio is printed. From
// revision 4 on, two nonzero bytes are sizes with a ratio line, and one zero byte turns the other
// into a landscape or portrait ratio. The row names give the ratio at the edge of each band.
void tst_identification::screen_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    const QString title3 = QStringLiteral("  Screen Size");
    const QString title4 = QStringLiteral("  Screen Size & Aspect Ratio");
    // Each size line names its own byte, also when the value is "undefined".
    const auto sizes = [](const QString &h, const QString &v) {
        return QStringList{"   Horizontal Screen Size\t" + h + "\t21,1", "   Vertical Screen Size\t" + v + "\t22,1"};
    };
    // The ratio depends on both bytes, hence the range 21,2, even where one of them is zero.
    const auto ratio = [](const QString &r) { return "   Aspect Ratio\t" + r + "\t21,2"; };
    // The orientation line points at the byte that holds the ratio: 21 for landscape, 22 for
    // portrait.
    const QString landscape = QStringLiteral("   Screen Orientation\tLandscape\t21,1");
    const QString portrait = QStringLiteral("   Screen Orientation\tPortrait\t22,1");
    const QString undefined = QStringLiteral("undefined");

    QTest::newRow("1.3 52 x 32") << revision(3, {{21, 52}, {22, 32}})
                                 << (QStringList{title3} << sizes("52 cm", "32 cm"));
    // One zero byte makes both sizes undefined before revision 4, even though the other byte holds
    // a number.
    QTest::newRow("1.3 52 x 0 is undefined, no ratio")
        << revision(3, {{21, 52}, {22, 0}}) << (QStringList{title3} << sizes(undefined, undefined));
    QTest::newRow("1.3 0 x 32 is undefined") << revision(3, {{21, 0}, {22, 32}})
                                             << (QStringList{title3} << sizes(undefined, undefined));
    QTest::newRow("1.3 255 x 255") << revision(3, {{21, 255}, {22, 255}})
                                   << (QStringList{title3} << sizes("255 cm", "255 cm"));

    // 52 / 32 = 1.625, which falls in the 16:10 band. The ratio is a named one near the measured
    // value, not the reduced fraction.
    QTest::newRow("1.4 52 x 32 is 16:10") << revision(4, {{21, 52}, {22, 32}})
                                          << (QStringList{title4} << sizes("52 cm", "32 cm") << ratio("16:10"));
    // A square screen, ratio 1.0, is the lowest value that gets a name, and that name is 5:4.
    QTest::newRow("1.4 30 x 30 is 5:4") << revision(4, {{21, 30}, {22, 30}})
                                        << (QStringList{title4} << sizes("30 cm", "30 cm") << ratio("5:4"));
    QTest::newRow("1.4 40 x 30 is 4:3") << revision(4, {{21, 40}, {22, 30}})
                                        << (QStringList{title4} << sizes("40 cm", "30 cm") << ratio("4:3"));
    QTest::newRow("1.4 48 x 27 is 16:9") << revision(4, {{21, 48}, {22, 27}})
                                         << (QStringList{title4} << sizes("48 cm", "27 cm") << ratio("16:9"));
    // 100 / 50 = 2.0 lies just past the 16:9 band, so the two sizes themselves are printed as the
    // ratio, without being reduced.
    QTest::newRow("1.4 ratio 2.0 is outside the bands")
        << revision(4, {{21, 100}, {22, 50}}) << (QStringList{title4} << sizes("100 cm", "50 cm") << ratio("100:50"));
    // With both sizes given, a tall screen gets neither an orientation line nor a portrait name:
    // 34 / 60 is below 1.0 and so outside the bands.
    QTest::newRow("1.4 ratio below 1.0") << revision(4, {{21, 34}, {22, 60}})
                                         << (QStringList{title4} << sizes("34 cm", "60 cm") << ratio("34:60"));

    // A lone ratio byte means (byte + 99) / 100. For 79 that is 1.78, which is 16:9. The size
    // lines are missing because no sizes are known.
    QTest::newRow("1.4 landscape 79 is 16:9") << revision(4, {{21, 79}, {22, 0}})
                                              << QStringList{title4, landscape, ratio("16:9")};
    QTest::newRow("1.4 landscape 34 is 4:3") << revision(4, {{21, 34}, {22, 0}})
                                             << QStringList{title4, landscape, ratio("4:3")};
    // The smallest nonzero byte: (1 + 99) / 100 = 1.00, the lower end of the 5:4 band.
    QTest::newRow("1.4 landscape 1 is 5:4") << revision(4, {{21, 1}, {22, 0}})
                                            << QStringList{title4, landscape, ratio("5:4")};
    // This row and the next seven stand on both sides of each band limit: 4:3 starts at 1.30,
    // 16:10 at 1.47, 16:9 at 1.69, and the names end at 2.00. A change to a limit or to the
    // rounding breaks one of them.
    QTest::newRow("1.4 landscape 30 (1.29) is 5:4") << revision(4, {{21, 30}, {22, 0}})
                                                    << QStringList{title4, landscape, ratio("5:4")};
    QTest::newRow("1.4 landscape 31 (1.30) is 4:3") << revision(4, {{21, 31}, {22, 0}})
                                                    << QStringList{title4, landscape, ratio("4:3")};
    QTest::newRow("1.4 landscape 47 (1.46) is 4:3") << revision(4, {{21, 47}, {22, 0}})
                                                    << QStringList{title4, landscape, ratio("4:3")};
    QTest::newRow("1.4 landscape 48 (1.47) is 16:10") << revision(4, {{21, 48}, {22, 0}})
                                                      << QStringList{title4, landscape, ratio("16:10")};
    QTest::newRow("1.4 landscape 69 (1.68) is 16:10") << revision(4, {{21, 69}, {22, 0}})
                                                      << QStringList{title4, landscape, ratio("16:10")};
    QTest::newRow("1.4 landscape 70 (1.69) is 16:9") << revision(4, {{21, 70}, {22, 0}})
                                                     << QStringList{title4, landscape, ratio("16:9")};
    QTest::newRow("1.4 landscape 100 (1.99) is 16:9") << revision(4, {{21, 100}, {22, 0}})
                                                      << QStringList{title4, landscape, ratio("16:9")};
    // 101 + 99 = 200, so the ratio is exactly 2.00 and is written as hundredths over 100.
    QTest::newRow("1.4 landscape 101 (2.00) outside the bands") << revision(4, {{21, 101}, {22, 0}})
                                                                << QStringList{title4, landscape, ratio("200:100")};
    // The largest byte: 255 + 99 = 354.
    QTest::newRow("1.4 landscape 255") << revision(4, {{21, 255}, {22, 0}})
                                       << QStringList{title4, landscape, ratio("354:100")};

    // Portrait uses the same formula and bands on byte 22 and swaps the two numbers of the name:
    // 1.78 gives 9:16.
    QTest::newRow("1.4 portrait 79 is 9:16") << revision(4, {{21, 0}, {22, 79}})
                                             << QStringList{title4, portrait, ratio("9:16")};
    QTest::newRow("1.4 portrait 34 is 3:4") << revision(4, {{21, 0}, {22, 34}})
                                            << QStringList{title4, portrait, ratio("3:4")};
    QTest::newRow("1.4 portrait 1 is 4:5") << revision(4, {{21, 0}, {22, 1}})
                                           << QStringList{title4, portrait, ratio("4:5")};
    // 60 + 99 = 159, so 1.59 lies in the 16:10 band, printed as 10:16.
    QTest::newRow("1.4 portrait 60 is 10:16") << revision(4, {{21, 0}, {22, 60}})
                                              << QStringList{title4, portrait, ratio("10:16")};
    // Outside the bands the unnamed ratio is swapped as well, so 100 comes first.
    QTest::newRow("1.4 portrait 101 outside the bands") << revision(4, {{21, 0}, {22, 101}})
                                                        << QStringList{title4, portrait, ratio("100:200")};
    QTest::newRow("1.4 portrait 255") << revision(4, {{21, 0}, {22, 255}})
                                      << QStringList{title4, portrait, ratio("100:354")};

    // With both bytes zero there is no orientation to report. The size lines return, and the ratio
    // is undefined along with them.
    QTest::newRow("1.4 0 x 0 is undefined")
        << revision(4, {{21, 0}, {22, 0}}) << (QStringList{title4} << sizes(undefined, undefined) << ratio(undefined));
}

// The first expected line doubles as the title to look up, so one test serves both titles. If the
// decoder wrote the title of the other revision, the section would not be found and the comparison
// would fail.
void tst_identification::screen()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    // Byte 54-55 stay 0: the library has no optimal resolution, so the section ends with the sizes.
    QCOMPARE(section(data, qPrintable(expected.first())), expected);
}

void tst_identification::optimalresolution()
{
    // A first descriptor slot with a detailed timing of 1920 x 1080: the library knows the resolution.
    const bytes timing = with({{19, 4}, {21, 52}, {22, 32}, {54, 0x02}, {55, 0x3A}, {56, 0x80}, {58, 0x70},
                               {59, 0x38}, {61, 0x40}});
    // The width and height are taken as the library answers them. Bytes 54-55 hold a nonzero pixel
    // clock, which makes the slot a timing, and the high half of byte 61 with byte 59 gives 0x438,
    // the 1080 checked below.
    const QString h = librarytext(timing, LUMBRA_OPTION_HRESOLUTION);
    const QString v = librarytext(timing, LUMBRA_OPTION_VRESOLUTION);
    QCOMPARE(v, QStringLiteral("1080"));
    // The resolution line comes last and has no byte range, since it is a library text and not
    // read from bytes 21 and 22.
    QCOMPARE(section(tobytearray(timing), "  Screen Size & Aspect Ratio"),
             (QStringList{"  Screen Size & Aspect Ratio", "   Horizontal Screen Size\t52 cm\t21,1",
                          "   Vertical Screen Size\t32 cm\t22,1", "   Aspect Ratio\t16:10\t21,2",
                          "   Optimal Resolution (H/V)\t" + h + " x " + v}));

    // The same for revision 3: the line closes the "Screen Size" section.
    const bytes timing3 = with({{19, 3}}, timing);
    // Only byte 19 differs from the timing above, so the same width and height are expected here.
    QCOMPARE(section(tobytearray(timing3), "  Screen Size").last(), "   Optimal Resolution (H/V)\t" + h + " x " + v);
}

// Gamma is (value + 100) / 100, always printed with two decimals: 120 gives 2.20. The values 0 and
// 255 are kept out of the formula and read "undefined", which makes 1 and 254 the limits of the
// valid range.
void tst_identification::gamma_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("gamma");
    QTest::newRow("0") << 0 << "undefined";
    QTest::newRow("255") << 255 << "undefined";
    QTest::newRow("120") << 120 << "2.20";
    QTest::newRow("1") << 1 << "1.01";
    QTest::newRow("78") << 78 << "1.78";
    QTest::newRow("254") << 254 << "3.54";
}

void tst_identification::gamma()
{
    QFETCH(int, value);
    QFETCH(QString, gamma);
    // The prefix stops before "(Gamma)", so the comparison below checks the full name, the value
    // and that there is one such line.
    const QStringList found = fixture::linesstartingwith(fixture::decode(with({{23, value}}))->reportlines(),
                                                         QStringLiteral("  Display Transfer Characteristic"));
    QCOMPARE(found, QStringList{"  Display Transfer Characteristic (Gamma)\t" + gamma + "\t23,1"});
}

// Byte 24 holds standby, suspend and active off in bits 7 to 5, the colour type in bits 4-3, and
// the sRGB default, the preferred timing and the last feature in bits 2 to 0. The revision decides
// the name of the last feature, and together with bit 7 of byte 20 it decides how the colour type
// is read.
void tst_identification::features_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("featuretexts");
    QTest::addColumn<bool>("preferred");
    // Builds the section from six texts in the order of the bits they come from: v[0] to v[2] for
    // power management, v[3] to v[5] for the other features. The same list serves as the expected
    // featuretexts, so the report and the field cannot drift apart.
    const auto lines = [](const QStringList &v, const QString &colour, const QString &lastname) {
        return QStringList{"  Feature Support",
                           "   Display Power Management",
                           "    Standby Mode\t" + v[0] + "\t24,1",
                           "    Suspend Mode\t" + v[1] + "\t24,1",
                           "    Active Off\t" + v[2] + "\t24,1",
                           "   Display Color Information\t" + colour + "\t24,1",
                           "   Other Feature Support",
                           "    Standard Default Color Space\t" + v[3] + "\t24,1",
                           "    Preferred Timing Mode\t" + v[4] + "\t24,1",
                           "    " + lastname + "\t" + v[5] + "\t24,1"};
    };
    // Bit 0 has one name before revision 4 and the other from 4 on. Its value is read the same way
    // in both.
    const QString gtf = QStringLiteral("Generalized Timing Formula");
    const QString continuous = QStringLiteral("Continuous Frequency");
    const QStringList nonepreferred{"not supported", "not supported", "not supported",
                                    "not active",    "active",        "not active"};
    const QStringList all{"supported", "supported", "supported", "active", "active", "active"};
    const QStringList none{"not supported", "not supported", "not supported",
                           "not active",    "not active",    "not active"};
    const QStringList powerandsrgb{"supported", "not supported", "supported", "active", "not active", "not active"};

    // 0x0A is 000 01 010: colour type 1 and the preferred timing bit. This row and the next two
    // use the same byte and differ only in how it is read.
    QTest::newRow("1.3 0x0A") << revision(3, {{24, 0x0A}}) << lines(nonepreferred, "RGB Color Display", gtf)
                              << nonepreferred << true;
    // For a digital input of revision 4, colour type 1 means encodings instead of a kind of
    // display.
    QTest::newRow("1.4 digital 0x0A") << revision(4, {{20, 0xA5}, {24, 0x0A}})
                                      << lines(nonepreferred, "RGB 4:4:4 & YCbCr 4:4:4", continuous)
                                      << nonepreferred << true;
    // Revision 4 alone is not enough for the encodings: an analog input keeps the older colour
    // types, while the last feature already has its new name.
    QTest::newRow("1.4 analog 0x0A") << revision(4, {{20, 0x1E}, {24, 0x0A}})
                                     << lines(nonepreferred, "RGB Color Display", continuous) << nonepreferred
                                     << true;
    // 0x18 sets both colour bits. A digital input before revision 4 still uses the older types,
    // where 3 is undefined.
    QTest::newRow("1.3 digital uses the colour types") << revision(3, {{20, 0x81}, {24, 0x18}})
                                                       << lines(none, "Display Color Type is undefined", gtf) << none
                                                       << false;
    // Each encoding bit adds its own part to the text: bit 3 YCbCr 4:4:4 and bit 4 YCbCr 4:2:2, so
    // both bits list both.
    QTest::newRow("1.4 digital 0xFF") << revision(4, {{20, 0x80}, {24, 0xFF}})
                                      << lines(all, "RGB 4:4:4 & YCbCr 4:4:4 & YCbCr 4:2:2", continuous) << all
                                      << true;
    // RGB 4:4:4 needs no bit and is listed even for 0x00.
    QTest::newRow("1.4 digital 0x00") << revision(4, {{20, 0x80}, {24, 0x00}})
                                      << lines(none, "RGB 4:4:4", continuous) << none << false;
    QTest::newRow("1.4 digital 0x10") << revision(4, {{20, 0x80}, {24, 0x10}})
                                      << lines(none, "RGB 4:4:4 & YCbCr 4:2:2", continuous) << none << false;
    // 0xA4 is 101 00 100. Standby and active off are set without suspend between them, so swapped
    // power lines would show. Colour type 0 is the monochrome display.
    QTest::newRow("1.3 0xA4") << revision(3, {{24, 0xA4}}) << lines(powerandsrgb, "Monochrome/Grayscale Display", gtf)
                              << powerandsrgb << false;
    // 0x51 is 010 10 001, the complement of the row above in the power bits, with colour type 2
    // and bit 0 as the only other feature.
    QTest::newRow("1.3 0x51") << revision(3, {{24, 0x51}})
                              << lines(QStringList{"not supported", "supported", "not supported", "not active",
                                                   "not active", "active"},
                                       "Non-RGB Color Display", gtf)
                              << QStringList{"not supported", "supported", "not supported", "not active", "not active",
                                             "active"}
                              << false;
}

void tst_identification::features()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, featuretexts);
    QFETCH(bool, preferred);
    const auto e = fixture::decode(data);
    QCOMPARE(fixture::subtree(e->reportlines(), QStringLiteral("  Feature Support")), expected);
    // The texts are also kept as a field, and the preferred timing as a plain flag. Both have to
    // agree with the lines just checked.
    QCOMPARE(e->featuretexts, featuretexts);
    QCOMPARE(e->preferredtiming, preferred);
}

// Each coordinate is a 10-bit number divided by 1024. Its high eight bits have a byte of their own
// in 27 to 34, and its low two bits are packed four to a byte in 25 and 26. Red x in the mixed row
// is 0xA3 with the top pair of 0xE4: 163 * 4 + 3 = 655, and 655 / 1024 rounds to 0.640.
void tst_identification::colour_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("coordinates");
    QTest::newRow("all zero") << tobytearray(with({}))
                              << QStringList{"0.000 / 0.000", "0.000 / 0.000", "0.000 / 0.000", "0.000 / 0.000"};
    QByteArray ones = tobytearray(with({}));
    // Covers all ten colour bytes, both ends included. The result is 1023 / 1024, so the highest
    // value prints as 0.999 and never as 1.000.
    for (int i = 25; i <= 34; ++i)
        ones[i] = '\xFF';
    QTest::newRow("all ones") << ones
                              << QStringList{"0.999 / 0.999", "0.999 / 0.999", "0.999 / 0.999", "0.999 / 0.999"};
    // Every low-bit pair differs, so a pair taken from the wrong place shows.
    QTest::newRow("low bits in their places")
        << tobytearray(with({{25, 0xE4}, {26, 0x1B}, {27, 0xA3}, {28, 0x54}, {29, 0x4C}, {30, 0x99}, {31, 0x26},
                             {32, 0x0F}, {33, 0x50}, {34, 0x54}}))
        << QStringList{"0.640 / 0.330", "0.298 / 0.598", "0.148 / 0.060", "0.314 / 0.331"};
    // With only bytes 25 and 26 set, each coordinate is 3 / 1024, which rounds to 0.003. Losing
    // the low bits would print 0.000.
    QTest::newRow("only low bits") << tobytearray(with({{25, 0xFF}, {26, 0xFF}}))
                                   << QStringList{"0.003 / 0.003", "0.003 / 0.003", "0.003 / 0.003", "0.003 / 0.003"};
}

void tst_identification::colour()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, coordinates);
    // All four lines carry the range 25,10, because the bits of a colour are spread over the
    // shared low-bit bytes and its own two bytes.
    QCOMPARE(section(data, " Color Characteristics (xy-Coordinates)"),
             (QStringList{" Color Characteristics (xy-Coordinates)", "  Red\t" + coordinates[0] + "\t25,10",
                          "  Green\t" + coordinates[1] + "\t25,10", "  Blue\t" + coordinates[2] + "\t25,10",
                          "  White\t" + coordinates[3] + "\t25,10"}));
}

// Two real EDIDs of tests/fixtures, decoded by hand from their bytes:
// analog-hp-hwp0c02-383ad8.bin (EDID 1.0, analog, sync types, 31 x 23 cm) and
// digital-others-clb1234-cf24d4.bin (EDID 1.4, digital HDMI-a, portrait, model year).
void tst_identification::realedids_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    // Revision 0 follows the rules below revision 4: a "Screen Size" title without a ratio, a week
    // line, and the older colour types. The resolution line shows that the library found a timing
    // in these bytes.
    QTest::newRow("hp hwp0c02") << "real/analog-hp-hwp0c02-383ad8.bin"
                                << QStringList{"EDID",
                                               " Structure Version/Revision\t1.0\t18,2",
                                               " Vendor & Product Identification",
                                               "  Manufacturer Name\tHWP\t8,2",
                                               "  Product Code\t@6",
                                               "  Serial Number\t@5",
                                               "  Week of Manufacture\t19\t16,1",
                                               "  Year of Manufacture\t1996\t17,1",
                                               " Basic Display Parameters & Features",
                                               "  Video Input Definition",
                                               "   Video Signal Interface\tAnalog\t20,1",
                                               "   Signal Level Standard\tVideo : 0.714V, Sync : 0.286V, Total : 1.000V\t20,1",
                                               "   Video Setup\tBlank Level = Black Level\t20,1",
                                               "   Synchronization Types",
                                               "    Separate Horizontal & Vertical Sync Signals\tsupported\t20,1",
                                               "    Composite Sync Signal on Horizontal\tsupported\t20,1",
                                               "    Composite Sync Signal on Green Video\tsupported\t20,1",
                                               "   Serration on Vertical Sync\tnot supported\t20,1",
                                               "  Screen Size",
                                               "   Horizontal Screen Size\t31 cm\t21,1",
                                               "   Vertical Screen Size\t23 cm\t22,1",
                                               "   Optimal Resolution (H/V)\t640 x 480",
                                               "  Display Transfer Characteristic (Gamma)\t2.13\t23,1",
                                               "  Feature Support",
                                               "   Display Power Management",
                                               "    Standby Mode\tsupported\t24,1",
                                               "    Suspend Mode\tsupported\t24,1",
                                               "    Active Off\tsupported\t24,1",
                                               "   Display Color Information\tRGB Color Display\t24,1",
                                               "   Other Feature Support",
                                               "    Standard Default Color Space\tnot active\t24,1",
                                               "    Preferred Timing Mode\tnot active\t24,1",
                                               "    Generalized Timing Formula\tnot active\t24,1",
                                               " Color Characteristics (xy-Coordinates)",
                                               "  Red\t0.625 / 0.340\t25,10",
                                               "  Green\t0.274 / 0.604\t25,10",
                                               "  Blue\t0.149 / 0.064\t25,10",
                                               "  White\t0.282 / 0.298\t25,10"};
    // The model year replaces the week and year lines, and the portrait orientation replaces the
    // sizes, so this sample takes the revision 4 branches that the first one does not reach. Its
    // feature lines correspond to 111 11 011 in byte 24.
    QTest::newRow("clb1234") << "real/digital-others-clb1234-cf24d4.bin"
                             << QStringList{"EDID",
                                            " Structure Version/Revision\t1.4\t18,2",
                                            " Vendor & Product Identification",
                                            "  Manufacturer Name\tCLB\t8,2",
                                            "  Product Code\t@6",
                                            "  Serial Number\t@5",
                                            "  Model Year\t2016\t17,1",
                                            " Basic Display Parameters & Features",
                                            "  Video Input Definition",
                                            "   Video Signal Interface\tDigital\t20,1",
                                            "   Color Bit Depth\t8 Bits per primary color\t20,1",
                                            "   Digital Video Interface Standard\tHDMI-a Support\t20,1",
                                            "  Screen Size & Aspect Ratio",
                                            "   Screen Orientation\tPortrait\t22,1",
                                            "   Aspect Ratio\t4:5\t21,2",
                                            "   Optimal Resolution (H/V)\t1920 x 1080",
                                            "  Display Transfer Characteristic (Gamma)\t2.20\t23,1",
                                            "  Feature Support",
                                            "   Display Power Management",
                                            "    Standby Mode\tsupported\t24,1",
                                            "    Suspend Mode\tsupported\t24,1",
                                            "    Active Off\tsupported\t24,1",
                                            "   Display Color Information\tRGB 4:4:4 & YCbCr 4:4:4 & YCbCr 4:2:2\t24,1",
                                            "   Other Feature Support",
                                            "    Standard Default Color Space\tnot active\t24,1",
                                            "    Preferred Timing Mode\tactive\t24,1",
                                            "    Continuous Frequency\tactive\t24,1",
                                            " Color Characteristics (xy-Coordinates)",
                                            "  Red\t0.638 / 0.330\t25,10",
                                            "  Green\t0.312 / 0.623\t25,10",
                                            "  Blue\t0.150 / 0.068\t25,10",
                                            "  White\t0.313 / 0.329\t25,10"};
}

void tst_identification::realedids()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    const bytes b = fixture::corpusfile(file);
    // Checks the start of the EDID header first, so that unusable sample data fails here and not
    // in the long comparison below.
    QCOMPARE(b[0], 0x00);
    QCOMPARE(b[1], 0xFF);
    // "@N" stands for the library's own text of option N.
    for (QString &line : expected) {
        // Matching the TAB and the end of the line limits the exchange to lines whose whole value
        // is the placeholder and which have no byte range.
        if (line.endsWith(QLatin1String("\t@6")))
            line.replace(QLatin1String("@6"), librarytext(b, LUMBRA_OPTION_PRODUCTCODE));
        else if (line.endsWith(QLatin1String("\t@5")))
            line.replace(QLatin1String("@5"), librarytext(b, LUMBRA_OPTION_SERIALNUMBER));
    }
    // Only the start of the report is compared, up to the white point. The sections behind it are
    // not part of this test.
    QCOMPARE(fixture::decode(b)->reportlines().mid(0, expected.size()), expected);
}

// The tests need no window, so a plain core application is enough.
QTEST_GUILESS_MAIN(tst_identification)
#include "tst_identification.moc"
