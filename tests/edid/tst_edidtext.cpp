// EDIDs as text. The reader is given real texts in the shapes the tools write
// (text/, each made from a real EDID of the repository, see text/README.md)
// and must give exactly the EDID's bytes; texts without an EDID must give
// their reason; the hex text the copy writes must read back to the bytes.
#include "edidtext.h"

#include <QByteArrayList>
#include <QFile>
#include <QtTest>

Q_DECLARE_METATYPE(edidtext::problem)

namespace {

QByteArray filebytes(const QString &relativepath)
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/") + relativepath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(relativepath));
    return file.readAll();
}

QString fixture(const QString &name)
{
    return QString::fromUtf8(filebytes(QStringLiteral("tests/edid/text/") + name));
}

QByteArray dellu3011() { return filebytes(QStringLiteral("samples/displays/01-dell-u3011-del4065.bin")); }
QByteArray samsung() { return filebytes(QStringLiteral("samples/displays/02-samsung-syncmaster-sam05cd.bin")); }
QByteArray dell1908() { return filebytes(QStringLiteral("samples/displays/03-dell-1908fp-analog-del4047.bin")); }
QByteArray auo() { return filebytes(QStringLiteral("samples/displays/04-auo-b140uan02-laptop-auod291.bin")); }
QByteArray ancor() { return filebytes(QStringLiteral("tests/edid/golden/ancor-aci24a1-hdmi.bin")); }
QByteArray hjw() { return filebytes(QStringLiteral("tests/edid/golden/hjw-hjw0001-hdmi.bin")); }
QByteArray hp() { return filebytes(QStringLiteral("tests/edid/golden/hp-hwp0c02-vga.bin")); }
QByteArray lgdisplay() { return filebytes(QStringLiteral("tests/edid/golden/lgdisplay-lgd0555-edp.bin")); }
QByteArray nec() { return filebytes(QStringLiteral("tests/edid/golden/nec-nec79f6-vga.bin")); }
QByteArray acer384() { return filebytes(QStringLiteral("tests/fixtures/peers/acer-xv273k-dp.bin")); }
// Records of the packed data set with the header's bytes after byte 0: inside
// the extension, and block 0 repeated as block 1 (byte 126 = 1).
QByteArray headerat248() { return filebytes(QStringLiteral("tests/fixtures/packed/record-100584-header-at-248.bin")); }
QByteArray block0twice() { return filebytes(QStringLiteral("tests/fixtures/packed/record-19457-block0-twice.bin")); }

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(edidtext::hexlines(bytes));
}

// The layout of a registry export ("EDID"=hex:...), 25 bytes a line.
QString registryexport(const QByteArray &bytes)
{
    QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                  "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\LGD0555\\4&1\\Device Parameters]\r\n"
                                  "\"EDID\"=hex:");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text += QString::asprintf("%02x", static_cast<unsigned char>(bytes[i]));
        if (i + 1 < bytes.size())
            text += (i % 25 == 24) ? QStringLiteral(",\\\r\n  ") : QStringLiteral(",");
    }
    return text + QStringLiteral("\r\n");
}

// A dump with a marked offset column and a character column, composed in
// the layout of i2cdump ("%02x: ") or of tools that write "+%04x".
QString offsetdump(const QByteArray &bytes, const char *offsetformat, const QString &head)
{
    QString text = head;
    for (qsizetype line = 0; line < bytes.size(); line += 16) {
        QString hexpart;
        QString characters;
        for (qsizetype i = line; i < line + 16 && i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            hexpart += QString::asprintf(i == line ? "%02x" : " %02x", b);
            characters += (b >= 0x20 && b < 0x7F) ? QChar(b) : QChar(u'.');
        }
        text += QString::asprintf(offsetformat, int(line)) + hexpart + QStringLiteral("    ") + characters + u'\n';
    }
    return text;
}

// Plain hex in groups of 8 bytes written without blanks, `groups` a line.
QString hexgroups(const QByteArray &bytes, int groups)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size(); i += 8) {
        text += QString::fromLatin1(bytes.mid(i, 8).toHex());
        text += (i / 8) % groups == groups - 1 ? u'\n' : u' ';
    }
    return text;
}

// The base64 of bytes broken into two lines before character `at`.
QString base64lines(const QByteArray &bytes, qsizetype at)
{
    const QString text = QString::fromLatin1(bytes.toBase64());
    return text.left(at) + u'\n' + text.mid(at) + u'\n';
}

// "hexdump -C" of one 128-byte block whose last line repeats (a "*") up to
// `gap` bytes further on, where the dump ends.
QString repeateddump(const QByteArray &block, qsizetype gap)
{
    QString text;
    for (qsizetype line = 0; line < block.size(); line += 16) {
        text += QString::asprintf("%08x ", unsigned(line));
        for (qsizetype i = line; i < line + 16; ++i)
            text += QString::asprintf(i == line + 8 ? "  %02x" : " %02x", static_cast<unsigned char>(block[i]));
        text += QStringLiteral("  |................|\n");
    }
    return text + QStringLiteral("*\n") + QString::asprintf("%08x\n", unsigned(block.size() + gap));
}

QString withoutline(const QString &text, const QString &start)
{
    QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start)) {
            lines.removeAt(i);
            break;
        }
    return lines.join(u'\n');
}

} // namespace

class tst_edidtext : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void badtexts_data();
    void badtexts();
    void longedid();
    void repeatbound_data();
    void repeatbound();
    void longrepeatkeepsthebefore();
    void headeroffgrid_data();
    void headeroffgrid();
    void longedids();
    void hexlines();
};

void tst_edidtext::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArrayList>("edids");
    QTest::addColumn<edidtext::problem>("why");

    const auto none = edidtext::none;
    QTest::newRow("xrandr --props, two outputs with EDID")
        << fixture(QStringLiteral("xrandr-props-dell-u3011-samsung-sam05cd.txt")) << QByteArrayList{dellu3011(), samsung()} << none;
    QTest::newRow("hexdump -C") << fixture(QStringLiteral("hexdump-c-ancor-aci24a1.txt")) << QByteArrayList{ancor()} << none;
    // The zero block of a saved 128-byte EDID is one line and a "*".
    QTest::newRow("hexdump -C with a repeat line")
        << fixture(QStringLiteral("hexdump-c-dell-1908fp-saved.txt")) << QByteArrayList{dell1908() + QByteArray(128, '\0')} << none;
    QTest::newRow("xxd") << fixture(QStringLiteral("xxd-hjw-hjw0001.txt")) << QByteArrayList{hjw()} << none;
    QTest::newRow("xxd -p") << fixture(QStringLiteral("xxd-p-nec-nec79f6.txt")) << QByteArrayList{nec()} << none;
    QTest::newRow("edid-decode, whole output")
        << fixture(QStringLiteral("edid-decode-dell-u3011.txt")) << QByteArrayList{dellu3011()} << none;
    QTest::newRow("edid-decode C array")
        << fixture(QStringLiteral("carray-edid-decode-auo-b140uan02.txt")) << QByteArrayList{auo()} << none;
    QTest::newRow("edid-decode XML") << fixture(QStringLiteral("xml-edid-decode-hjw-hjw0001.txt")) << QByteArrayList{hjw()} << none;
    QTest::newRow("xxd -i C array")
        << fixture(QStringLiteral("carray-xxd-i-lgdisplay-lgd0555.txt")) << QByteArrayList{lgdisplay()} << none;
    QTest::newRow("base64") << fixture(QStringLiteral("base64-hp-hwp0c02.txt")) << QByteArrayList{hp()} << none;
    QTest::newRow("hex with Windows line ends")
        << fixture(QStringLiteral("hex-crlf-samsung-sam05cd.txt")) << QByteArrayList{samsung()} << none;
    QTest::newRow("od -A x -t x1z") << fixture(QStringLiteral("od-x1z-dell-u3011.txt")) << QByteArrayList{dellu3011()} << none;
    QTest::newRow("od -t x1, octal offsets")
        << fixture(QStringLiteral("od-x1-samsung-sam05cd.txt")) << QByteArrayList{samsung()} << none;
    QTest::newRow("X server log") << fixture(QStringLiteral("xorg-log-auo-b140uan02.txt")) << QByteArrayList{auo()} << none;

    const QString xxd = fixture(QStringLiteral("xxd-hjw-hjw0001.txt"));
    QTest::newRow("two xxd dumps one after the other") << xxd + xxd << QByteArrayList{hjw(), hjw()} << none;
    QTest::newRow("hex on one line, no blanks")
        << hex(ancor()).remove(u' ').remove(u'\n') << QByteArrayList{ancor()} << none;
    // A header further on starts the next EDID, also without a line between.
    QTest::newRow("two EDIDs in one stretch of hex") << hex(nec() + hp()) << QByteArrayList{nec(), hp()} << none;
    QTest::newRow("offsets with a colon, i2cdump layout")
        << offsetdump(ancor(), "%02x: ",
                      QStringLiteral("     0  1  2  3  4  5  6  7  8  9  a  b  c  d  e  f    0123456789abcdef\n"))
        << QByteArrayList{ancor()} << none;
    QTest::newRow("offsets marked with +")
        << offsetdump(dell1908(), "   +%04x   ", QStringLiteral("EDID hex dump:\n")) << QByteArrayList{dell1908()} << none;
    // Two 128-byte EDIDs: the second header is the block after the only one
    // that byte 126 announces.
    QTest::newRow("two 128-byte EDIDs back to back")
        << hex(dell1908() + hp()) << QByteArrayList{dell1908(), hp()} << none;
    QTest::newRow("two 128-byte EDIDs as one line") << hex(hp() + dell1908()).remove(u'\n').remove(u' ')
                                                      << QByteArrayList{hp(), dell1908()} << none;
    // The header's bytes inside an announced block are data, not a new EDID.
    QTest::newRow("header inside the extension") << hex(headerat248()) << QByteArrayList{headerat248()} << none;
    QTest::newRow("block 0 again as the announced block 1")
        << hex(block0twice()) << QByteArrayList{block0twice()} << none;
    QTest::newRow("both after a 128-byte EDID")
        << hex(hp() + block0twice() + headerat248()) << QByteArrayList{hp(), block0twice(), headerat248()} << none;
    // The next header after all the blocks an EDID declares starts the next
    // EDID (what "edidreport --hex" writes of several EDIDs); so does one
    // from block 2 on inside them, where an EDID was copied short (what
    // "edidreport --hex" writes of the packed set's 256-byte records).
    QTest::newRow("after a 384-byte EDID")
        << hex(acer384() + samsung()) << QByteArrayList{acer384(), samsung()} << none;
    QTest::newRow("after 256 bytes of a 384-byte EDID")
        << hex(acer384().left(256) + samsung()) << QByteArrayList{acer384().left(256), samsung()} << none;
    // Plain hex in groups of 16 digits is no dump with an offset column.
    QTest::newRow("hex in 8-byte groups, two a line") << hexgroups(dellu3011(), 2) << QByteArrayList{dellu3011()} << none;
    QTest::newRow("hex in 8-byte groups, one a line") << hexgroups(hp(), 1) << QByteArrayList{hp()} << none;
    // "//" in base64, at the start and at the end of a line, is no comment.
    QTest::newRow("base64, a line starting with //") << base64lines(block0twice(), 172) << QByteArrayList{block0twice()} << none;
    QTest::newRow("base64, a line ending with //") << base64lines(block0twice(), 174) << QByteArrayList{block0twice()} << none;
    // A tail cut off in copying loses only itself: the EDIDs before it stay.
    QTest::newRow("an odd digit after an EDID")
        << hex(dell1908()) + QStringLiteral("00 ff f\n") << QByteArrayList{dell1908()} << edidtext::odddigits;
    QTest::newRow("an odd digit after two EDIDs")
        << hex(dellu3011() + hp()) + QStringLiteral("00 ff ff f") << QByteArrayList{dellu3011(), hp()} << edidtext::odddigits;
    QTest::newRow("a lone digit after an EDID") << hex(samsung()) + QStringLiteral("0") << QByteArrayList{samsung()}
                                                << edidtext::odddigits;
    QTest::newRow("a cut header after an EDID")
        << hex(dell1908()) + QStringLiteral("00 ff ff\n") << QByteArrayList{dell1908()} << edidtext::partblock;
    QTest::newRow("registry export") << registryexport(lgdisplay()) << QByteArrayList{lgdisplay()} << none;
    QTest::newRow("no-break spaces and a byte order mark")
        << QChar(0xFEFF) + hex(ancor()).replace(u' ', QChar(0x00A0)) << QByteArrayList{ancor()} << none;
    // The second output lost a line in copying: the first is still taken,
    // and the result says why the other was not.
    QTest::newRow("xrandr, second EDID a line short")
        << withoutline(fixture(QStringLiteral("xrandr-props-dell-u3011-samsung-sam05cd.txt")),
                       QStringLiteral("\t\t001e8c0ad090204031200c405500a05a"))
        << QByteArrayList{dellu3011()} << edidtext::partblock;
}

void tst_edidtext::texts()
{
    QFETCH(QString, text);
    QFETCH(QByteArrayList, edids);
    QFETCH(edidtext::problem, why);

    const edidtext::result result = edidtext::parse(text);
    QCOMPARE(result.edids.size(), edids.size());
    for (qsizetype i = 0; i < edids.size(); ++i) {
        QCOMPARE(result.edids[i].data, edids[i]);
        QCOMPARE(result.edids[i].size, edids[i].size());
        QCOMPARE(result.edids[i].leftout(), 0);
    }
    QCOMPARE(result.why, why);
}

void tst_edidtext::badtexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<edidtext::problem>("why");
    QTest::addColumn<QString>("reason");

    const QString hexdump = fixture(QStringLiteral("hexdump-c-ancor-aci24a1.txt"));
    QString base64 = QString::fromLatin1(ancor().toBase64());
    base64.remove(40, 1);

    QTest::newRow("empty") << QString() << edidtext::nohexdigits << QStringLiteral("no hex digits");
    QTest::newRow("words") << QStringLiteral("Hello, world.\n") << edidtext::nohexdigits << QStringLiteral("no hex digits");
    QTest::newRow("a path") << QStringLiteral("/home/user/edid.bin") << edidtext::nohexdigits << QStringLiteral("no hex digits");
    QTest::newRow("a digit lost") << hex(ancor()).chopped(2) << edidtext::odddigits << QStringLiteral("odd number of digits");
    // Block 1 announced but cut: no EDID is whole.
    QTest::newRow("an odd digit inside the announced block 1")
        << hex(ancor().left(130)) + QStringLiteral("0") << edidtext::odddigits << QStringLiteral("odd number of digits");
    QTest::newRow("extension block alone")
        << hex(ancor().mid(128)) << edidtext::noheader << QStringLiteral("no EDID header at byte 0");
    QTest::newRow("200 bytes") << hex(ancor().left(200)) << edidtext::partblock
                               << QStringLiteral("not a whole number of 128-byte blocks");
    QTest::newRow("base64, a character lost") << base64 << edidtext::badbase64 << QStringLiteral("not valid base64");
    QTest::newRow("hexdump -C, a line lost")
        << withoutline(hexdump, QStringLiteral("00000050")) << edidtext::offsetgap << QStringLiteral("dump offsets out of sequence");
    QTest::newRow("hexdump -C, last line lost")
        << withoutline(hexdump, QStringLiteral("000000f0")) << edidtext::offsetgap << QStringLiteral("dump offsets out of sequence");
}

void tst_edidtext::badtexts()
{
    QFETCH(QString, text);
    QFETCH(edidtext::problem, why);
    QFETCH(QString, reason);

    const edidtext::result result = edidtext::parse(text);
    QVERIFY(result.edids.isEmpty());
    QCOMPARE(result.why, why);
    QCOMPARE(edidtext::problemtext(result.why), reason);
}

// More than 256 bytes: the first 256 are taken, and the rest is counted.
void tst_edidtext::longedid()
{
    const QByteArray bytes = ancor() + ancor().mid(128);
    const edidtext::result result = edidtext::parse(hex(bytes));
    QCOMPARE(result.edids.size(), 1);
    QCOMPARE(result.edids[0].data, ancor());
    QCOMPARE(result.edids[0].size, 384);
    QCOMPARE(result.edids[0].leftout(), 128);
    QCOMPARE(result.why, edidtext::none);
}

void tst_edidtext::repeatbound_data()
{
    QTest::addColumn<qsizetype>("gap");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<edidtext::problem>("why");
    QTest::newRow("no repeat") << qsizetype(0) << qsizetype(128) << edidtext::none;
    QTest::newRow("a block") << qsizetype(128) << qsizetype(256) << edidtext::none;
    QTest::newRow("32 KiB, the largest EDID's bytes") << qsizetype(32768) << qsizetype(32896) << edidtext::none;
    QTest::newRow("32 KiB and one line more") << qsizetype(32768 + 16) << qsizetype(128) << edidtext::longrepeat;
    QTest::newRow("32 KiB and a block more") << qsizetype(32768 + 128) << qsizetype(128) << edidtext::longrepeat;
}

// A "*" repeats the line before by at most the largest EDID's bytes (256
// blocks): a farther one is no part of an EDID. The EDID before it is whole
// and taken; the repeat is reported as not taken.
void tst_edidtext::repeatbound()
{
    QFETCH(qsizetype, gap);
    QFETCH(qsizetype, size);
    QFETCH(edidtext::problem, why);

    const edidtext::result result = edidtext::parse(repeateddump(dell1908(), gap));
    QCOMPARE(result.why, why);
    QCOMPARE(result.edids.size(), 1);
    QCOMPARE(result.edids[0].size, size);
    QCOMPARE(result.edids[0].data.left(128), dell1908());
    QCOMPARE(result.edids[0].data.mid(128), dell1908().right(16).repeated((qMin<qsizetype>(size, 256) - 128) / 16));
}

// The repeat that runs too far ends the dump: the EDIDs before it stay, and
// the repeat and the lines after it are reported as not taken.
void tst_edidtext::longrepeatkeepsthebefore()
{
    // The 384 bytes whole, then one line repeated far past 32 KiB, then more lines.
    QString text;
    const QByteArray bytes = acer384();
    for (qsizetype line = 0; line < bytes.size(); line += 16) {
        text += QString::asprintf("%08x ", unsigned(line));
        for (qsizetype i = line; i < line + 16; ++i)
            text += QString::asprintf(i == line + 8 ? "  %02x" : " %02x", static_cast<unsigned char>(bytes[i]));
        text += QStringLiteral("  |................|\n");
    }
    text += QStringLiteral("*\n");
    text += QString::asprintf("%08x  10 20 30 40 50 60 70 80  11 22 33 44 55 66 77 88  |................|\n", 40000u);
    text += QString::asprintf("%08x\n", 40016u);
    const edidtext::result result = edidtext::parse(text);
    QCOMPARE(result.edids.size(), 1);
    QCOMPARE(result.edids[0].data, bytes);
    QCOMPARE(result.edids[0].size, 384);
    QCOMPARE(result.why, edidtext::longrepeat);
    QCOMPARE(edidtext::problemtext(result.why), QStringLiteral("a repeated dump line (*) runs past 32 KiB"));
}

// A header inside a run off the 128-byte grid: the part before it is broken
// (not whole blocks), the EDID from the header on is taken.
void tst_edidtext::headeroffgrid_data()
{
    QTest::addColumn<int>("junk");
    QTest::newRow("8 bytes before") << 8;
    QTest::newRow("127 bytes before") << 127;
    QTest::newRow("129 bytes before") << 129;
}

void tst_edidtext::headeroffgrid()
{
    QFETCH(int, junk);
    QByteArray before = acer384().left(junk); // starts with the header, then ends off the grid
    const edidtext::result result = edidtext::parse(hex(before + samsung()));
    QCOMPARE(result.edids.size(), 1);
    QCOMPARE(result.edids[0].data, samsung());
    QCOMPARE(result.why, edidtext::partblock);
}

// Every block that the EDID declares is taken, as far as the text holds
// them: 384 and 896 bytes whole, and two long EDIDs one after the other.
void tst_edidtext::longedids()
{
    const QByteArray seven = filebytes(QStringLiteral("tests/fixtures/peers/di-apple-xdr-dp.bin"));
    const edidtext::result result = edidtext::parse(hex(acer384() + seven + acer384()));
    QCOMPARE(result.edids.size(), 3);
    QCOMPARE(result.edids[0].data, acer384());
    QCOMPARE(result.edids[1].data, seven);
    QCOMPARE(result.edids[1].size, 896);
    QCOMPARE(result.edids[1].leftout(), 0);
    QCOMPARE(result.edids[2].data, acer384());
    QCOMPARE(result.why, edidtext::none);

    // The EEODB counts four blocks where byte 126 says one; blocks 2 and 3
    // repeat blocks 0 and 1, header included, and are no second EDID.
    const QByteArray eeodb = filebytes(QStringLiteral("tests/fixtures/long/digital-samsung-sam71ec-112120.bin"));
    const edidtext::result counted = edidtext::parse(hex(eeodb + acer384()));
    QCOMPARE(counted.edids.size(), 2);
    QCOMPARE(counted.edids[0].data, eeodb);
    QCOMPARE(counted.edids[1].data, acer384());
    // A block 2 that starts with the header but is no copy of block 0 starts the next EDID.
    QByteArray other = eeodb;
    other[256 + 20] = char(other.at(256 + 20) ^ 1);
    const edidtext::result second = edidtext::parse(hex(other));
    QCOMPARE(second.edids.size(), 2);
    QCOMPARE(second.edids[0].data, eeodb.left(256));
    QCOMPARE(second.edids[1].data, other.mid(256));

    // A 128-byte EDID that announces an extension: block 0 alone, the
    // caller pads it (and says so).
    const edidtext::result alone = edidtext::parse(hex(samsung().left(128)));
    QCOMPARE(alone.edids.size(), 1);
    QCOMPARE(alone.edids[0].data, samsung().left(128));
    QCOMPARE(alone.why, edidtext::none);

    // Copied out: every declared block.
    QCOMPARE(edidtext::declaredblocks(seven + QByteArray(128, '\0')).size(), 896);
    QCOMPARE(edidtext::declaredblocks(eeodb).size(), 512);
    QCOMPARE(edidtext::declaredblocks(dell1908() + QByteArray(128, 'x')).size(), 128);
}

// What the copy writes: 16 lines of 16 lower-case bytes; it reads back whole.
void tst_edidtext::hexlines()
{
    const QByteArray text = edidtext::hexlines(dellu3011());
    const QList<QByteArray> lines = text.split('\n');
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines.first(), QByteArray("00 ff ff ff ff ff ff 00 10 ac 65 40 4c 33 33 33"));
    QCOMPARE(lines[15], QByteArray("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 77"));
    QVERIFY(lines.last().isEmpty());

    for (const QByteArray &bytes : {dellu3011(), samsung(), dell1908() + QByteArray(128, '\0'), hp() + QByteArray(128, '\0')}) {
        const edidtext::result result = edidtext::parse(QString::fromLatin1(edidtext::hexlines(bytes)));
        QCOMPARE(result.edids.size(), 1);
        QCOMPARE(result.edids[0].data, bytes);
    }
}

QTEST_GUILESS_MAIN(tst_edidtext)
#include "tst_edidtext.moc"
