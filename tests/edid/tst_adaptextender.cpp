// The adaptation for a video extender: interlaced modes, audio and speaker
// blocks and the colour and underscan flags leave the bytes; the removal of
// the extension; the decoder without text that both work from.
#include "checksum.h"
#include "customizeentry.h"
#include "edidfixture.h"

#include <QFile>
#include <QTest>

#include <algorithm>

using fixture::bytes;
using fixture::put;

namespace {

// A detailed timing told apart from the others by its first byte.
fixture::timingbytes dtd(int id, bool interlaced = false)
{
    fixture::timingbytes t = fixture::timing1080p();
    t[0] = id;
    if (interlaced)
        t[17] |= 0x80;
    return t;
}

void putdummy(bytes &b, int offset)
{
    for (int i = 0; i < 18; ++i)
        b[offset + i] = 0;
    b[offset + 3] = 0x10;
}

// Base block with four detailed timings 1-4 in the slots 54-108.
bytes fourtimings(bool i1, bool i2, bool i3, bool i4, bytes b = fixture::base())
{
    put(b, 54, dtd(1, i1));
    put(b, 72, dtd(2, i2));
    put(b, 90, dtd(3, i3));
    put(b, 108, dtd(4, i4));
    return b;
}

// A revision 3 extension whose data block collection is `blocks` from 132 on,
// followed by one progressive detailed timing (id 9); byte 131 = `flags`.
bytes revision3(std::initializer_list<int> blocks, int flags = 0, bytes b = fixture::base())
{
    b = fixture::cea(3, 4 + int(blocks.size()), b);
    b[131] = static_cast<unsigned char>(flags);
    put(b, 132, blocks);
    put(b, 132 + int(blocks.size()), dtd(9));
    return b;
}

// A collection up to byte 254 whose last block, a video block, claims byte
// 255 too: formats 1, 2, 3 and 16 in 251-254, and 5 where the checksum is.
bytes checksumvideoblock()
{
    bytes b = fixture::cea(3, 127);
    put(b, 250, {0x45, 0x01, 0x02, 0x03, 0x10, 0x05});
    return b;
}

QByteArray array(const bytes &b)
{
    return fixture::tobytearray(b);
}

bytes frombytearray(const QByteArray &data)
{
    bytes b{};
    for (int i = 0; i < 256; ++i)
        b[i] = static_cast<unsigned char>(data.at(i));
    return b;
}

// The first byte that differs, for a readable failure.
QByteArray difference(const bytes &got, const bytes &expected)
{
    for (int i = 0; i < 256; ++i) {
        if (got[i] != expected[i])
            return QByteArray("byte ") + QByteArray::number(i) + " is " + QByteArray::number(got[i], 16) + ", expected "
                   + QByteArray::number(expected[i], 16);
    }
    return QByteArray();
}

} // namespace

class tst_adaptextender : public QObject
{
    Q_OBJECT

private slots:
    void adapt_data();
    void adapt();
    void removeextension_data();
    void removeextension();
    void bothboxes();
    void positionsonly();
    void classicchecksumbyte();
    void speakerheaderatcollectionend_data();
    void speakerheaderatcollectionend();
};

void tst_adaptextender::adapt_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    {
        bytes in = fourtimings(true, false, false, false, fixture::with({{24, 0x0A}}));
        bytes out = fourtimings(false, false, false, false, fixture::with({{24, 0x08}}));
        put(out, 54, dtd(2));
        put(out, 72, dtd(3));
        put(out, 90, dtd(4));
        putdummy(out, 108);
        QTest::newRow("interlaced preferred first timing") << array(in) << array(out);
    }
    {
        bytes in = fourtimings(false, true, false, true);
        bytes out = fourtimings(false, false, false, false);
        put(out, 72, dtd(3));
        putdummy(out, 90);
        putdummy(out, 108);
        QTest::newRow("interlaced timings in slots 72 and 108") << array(in) << array(out);
    }
    QTest::newRow("interlaced established timing")
        << array(fixture::with({{35, 0x21}, {36, 0x18}})) << array(fixture::with({{35, 0x21}, {36, 0x08}}));
    // Speaker block (132), video block (136) with formats 16, 5 (interlaced) and 4,
    // audio block (140): the speaker goes first, the video block then lies 4
    // bytes earlier, the audio block 5 bytes earlier; byte 130 loses 9.
    QTest::newRow("revision 3: speaker, video, audio")
        << array(revision3({0x83, 0x01, 0, 0, 0x43, 0x10, 0x05, 0x04, 0x23, 0x09, 0x07, 0x07}, 0xF2))
        << array(revision3({0x42, 0x10, 0x04}, 0x02));
    QTest::newRow("all video formats interlaced")
        << array(revision3({0x42, 0x05, 0x94, 0x41, 0x10})) << array(revision3({0x41, 0x10}));
    // Formats 0 and above 34 carry no interlace mark.
    QTest::newRow("formats 0, 35 and 127 stay")
        << array(revision3({0x43, 0x00, 0x23, 0x7F})) << array(revision3({0x43, 0x00, 0x23, 0x7F}));
    {
        bytes in = fixture::cea(1, 4, fixture::with({{131, 0xF0}}));
        put(in, 132, dtd(5, true));
        put(in, 150, dtd(6));
        bytes out = fixture::cea(1, 4, fixture::with({{131, 0xF0}}));
        put(out, 132, dtd(6));
        QTest::newRow("revision 1: timings only, byte 131 stays") << array(in) << array(out);
    }
    QTest::newRow("revision 2: flags") << array(fixture::cea(2, 0, fixture::with({{131, 0xB3}})))
                                       << array(fixture::cea(2, 0, fixture::with({{131, 0x03}})));
    {
        bytes in = fourtimings(false, false, false, false, fixture::with({{24, 0x0A}, {36, 0x08}}));
        in = revision3({0x44, 0x10, 0x04, 0x83, 0x84, 0x63, 0x03, 0x0C, 0x00}, 0x01, in);
        QTest::newRow("nothing to change") << array(in) << array(in);
    }
    // Another kind of extension is left as it is.
    QTest::newRow("unknown revision") << array(fixture::cea(4, 0, fixture::with({{131, 0xF0}})))
                                      << array(fixture::cea(4, 0, fixture::with({{131, 0xF0}})));

    // Each video data block is its own removal: the first keeps format 16, the
    // second (all interlaced) goes with its header.
    QTest::newRow("two video data blocks")
        << array(revision3({0x43, 0x05, 0x10, 0x06, 0x42, 0x14, 0x15})) << array(revision3({0x41, 0x10}));
    // The timing behind the audio block starts with 0x2A, which reads as an
    // audio header: it stays, because the collection ends before it.
    {
        bytes in = revision3({0x23, 0x09, 0x07, 0x07});
        put(in, 136, dtd(0x2A, false));
        bytes out = fixture::cea(3, 4);
        put(out, 132, dtd(0x2A, false));
        QTest::newRow("audio run ends with the collection") << array(in) << array(out);
    }
    // Timings at 220 and 238 (d = 20): the one at 238 ends in the checksum
    // byte; taking it out clears 238-254 and keeps byte 237 of the one before.
    {
        bytes in = fixture::cea(1, 20);
        put(in, 220, dtd(7));
        put(in, 238, dtd(8, true));
        bytes out = fixture::cea(1, 20);
        put(out, 220, dtd(7));
        out[255] = in[255];
        QTest::newRow("timing from 238 on") << array(in) << array(out);
    }
    // A video block whose length reaches byte 255: that byte is the
    // extension's checksum, not a format (5, interlaced, by its value), so it
    // stays, and so do the header and byte 130. The classic decoding differs
    // (classicchecksumbyte).
    {
        const bytes in = checksumvideoblock();
        QTest::newRow("video block reaching the checksum byte") << array(in) << array(in);
    }
    // Two interlaced timings at 132 and 150: the second lies at 132 once the
    // first is out, and goes from there.
    {
        bytes in = fixture::cea(3, 4);
        put(in, 132, dtd(5, true));
        put(in, 150, dtd(6, true));
        put(in, 168, dtd(7));
        bytes out = fixture::cea(3, 4);
        put(out, 132, dtd(7));
        QTest::newRow("two interlaced timings in a row") << array(in) << array(out);
    }
    // Video block (132: formats 16 and 5), audio block (135), then the
    // timings from 139 on: 8 and 10 interlaced, 9 and 11 not. Format 5 and
    // the audio block take out 5 bytes, so the timings start at 134 and each
    // interlaced one is found 5 bytes (and 18 per timing already out) earlier.
    {
        bytes in = fixture::cea(3, 11, fixture::with({{131, 0x40}}));
        put(in, 132, {0x42, 0x10, 0x05, 0x23, 0x09, 0x07, 0x07});
        put(in, 139, dtd(8, true));
        put(in, 157, dtd(9));
        put(in, 175, dtd(10, true));
        put(in, 193, dtd(11));
        bytes out = fixture::cea(3, 6);
        put(out, 132, {0x41, 0x10});
        put(out, 134, dtd(9));
        put(out, 152, dtd(11));
        QTest::newRow("revision 3: interlaced timings behind removed blocks") << array(in) << array(out);
    }
    // An audio block that claims more bytes than byte 130 leaves it: taking
    // out its 11 bytes brings byte 130 down to 0, not below.
    {
        bytes in = fixture::cea(3, 5);
        put(in, 132, {0x2A, 0x09, 0x07, 0x07, 0x09, 0x07, 0x07, 0x09, 0x07, 0x07, 0x00});
        bytes out = fixture::cea(3, 0);
        QTest::newRow("revision 3: audio block longer than the collection") << array(in) << array(out);
    }
}

void tst_adaptextender::adapt()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const bytes in = frombytearray(input);
    const bytes out = frombytearray(expected);
    const bool changes = in != out;

    // The decoder without text records the same positions as the full one.
    for (const edid::content content : {edid::report, edid::positions}) {
        edid decoder(in.data(), content);
        bytes data = in;
        QCOMPARE(decoder.adaptextender(data.data()), changes);
        QCOMPARE(decoder.adapted, changes);
        QVERIFY2(data == out, difference(data, out).constData());
    }

    // As "EDID anpassen" does it: the same bytes with both checksums set.
    bytes entry = in;
    {
        edid decoder(entry.data(), edid::positions);
        QCOMPARE(customizeentry(decoder, entry.data(), false, true), changes);
    }
    if (changes) {
        QVERIFY(checksumvalid(1, entry.data()));
        QVERIFY(checksumvalid(2, entry.data()));
        bytes withsums = out;
        withsums[127] = entry[127];
        withsums[255] = entry[255];
        QVERIFY2(entry == withsums, difference(entry, withsums).constData());
    } else {
        QVERIFY(entry == in);
    }

    // Nothing interlaced, no audio and no flags are left for a second run.
    edid again(entry.data(), edid::positions);
    bytes second = entry;
    QVERIFY(!again.adaptextender(second.data()));
    QVERIFY(second == entry);
}

void tst_adaptextender::removeextension_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("changes");

    bytes with = revision3({0x42, 0x05, 0x10}, 0xF0);
    with[127] = checksum(1, with.data());
    with[255] = checksum(2, with.data());
    QTest::newRow("with extension") << array(with) << true;
    bytes two = with;
    two[126] = 2;
    two[127] = checksum(1, two.data());
    QTest::newRow("two extension blocks") << array(two) << true;
    bytes none = fixture::base();
    none[127] = checksum(1, none.data());
    QTest::newRow("without extension") << array(none) << false;
}

// Only byte 126 changes and block 0 keeps a valid sum; the extension's bytes
// stay in the entry, while a new decoder shows them as zeros.
void tst_adaptextender::removeextension()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, changes);
    bytes entry = frombytearray(input);
    edid decoder(entry.data());
    QCOMPARE(customizeentry(decoder, entry.data(), true, false), changes);
    QCOMPARE(int(entry[126]), 0);
    QVERIFY(checksumvalid(1, entry.data()));
    for (int i = 0; i < 256; ++i) {
        if (i != 126 && i != 127)
            QCOMPARE(entry[i], static_cast<unsigned char>(input.at(i)));
    }
    const edid rebuilt(entry.data());
    QVERIFY(!rebuilt.hasextension());
    QCOMPARE(rebuilt.hextexts().mid(128), QStringList(128, QStringLiteral("00")));
}

// Both boxes: the extension flag goes and the old extension bytes are adapted
// all the same, because the decoder of the unchanged bytes is used.
void tst_adaptextender::bothboxes()
{
    const bytes in = revision3({0x42, 0x05, 0x10, 0x23, 0x09, 0x07, 0x07}, 0xF1);
    bytes entry = in;
    edid decoder(entry.data(), edid::positions);
    QVERIFY(customizeentry(decoder, entry.data(), true, true));

    bytes expected = revision3({0x41, 0x10}, 0x01);
    expected[126] = 0;
    expected[127] = entry[127];
    expected[255] = entry[255];
    QVERIFY2(entry == expected, difference(entry, expected).constData());
    QVERIFY(checksumvalid(1, entry.data()));
    QVERIFY(checksumvalid(2, entry.data()));
}

// The decoder without text: no lines and hex texts, but the same bytes,
// flags, positions and interlace marks.
void tst_adaptextender::positionsonly()
{
    bytes b = fourtimings(true, false, true, false, fixture::with({{24, 0x0A}, {36, 0x10}}));
    b = revision3({0x83, 0x01, 0, 0, 0x42, 0x05, 0x10, 0x23, 0x09, 0x07, 0x07}, 0xF0, b);
    put(b, 161, dtd(11, true));
    const edid full(b.data());
    const edid bare(b.data(), edid::positions);

    QVERIFY(bare.reportlines().isEmpty());
    QVERIFY(bare.hextexts().isEmpty());
    char fullbytes[256];
    char barebytes[256];
    full.rawdata(fullbytes);
    bare.rawdata(barebytes);
    QCOMPARE(QByteArray(barebytes, 256), QByteArray(fullbytes, 256));
    QCOMPARE(bare.hasextension(), true);
    QCOMPARE(bare.preferredtiming, true);
    QCOMPARE(bare.interlacedmode, true);
    QCOMPARE(bare.cearevision, full.cearevision);
    QCOMPARE(bare.speakerposition, full.speakerposition);

    const auto timings = [](const QList<timingrecord *> &records) {
        QStringList out;
        for (const timingrecord *r : records)
            out.append(QString::number(r->offset) + QLatin1Char(' ') + r->interlace);
        return out;
    };
    QCOMPARE(timings(bare.basetimings), timings(full.basetimings));
    QCOMPARE(timings(bare.extensiontimings), timings(full.extensiontimings));
    QCOMPARE(timings(bare.extensiontimings), QStringList({"143 Non-Interlaced", "161 Interlaced"}));
    QVERIFY(bare.basetimings.first()->pixelclock.isEmpty());

    QList<int> fullvideo, barevideo, fullaudio, bareaudio;
    for (const videodescriptor *v : full.videodescriptors)
        fullvideo << v->offset << v->block << v->interlaced;
    for (const videodescriptor *v : bare.videodescriptors)
        barevideo << v->offset << v->block << v->interlaced;
    for (const audiodescriptor *a : full.audiodescriptors)
        fullaudio << a->offset;
    for (const audiodescriptor *a : bare.audiodescriptors)
        bareaudio << a->offset;
    QCOMPARE(barevideo, fullvideo);
    QCOMPARE(barevideo, QList<int>({137, 136, 1, 138, 136, 0}));
    QCOMPARE(bareaudio, fullaudio);
    QCOMPARE(bareaudio, QList<int>({140}));
}

void tst_adaptextender::classicchecksumbyte()
{
    // The classic decoding reads the video block up to the end of the EDID:
    // "format 5" in byte 255 goes, byte 254 (format 16) stays; the header and
    // byte 130 lose one. Its behaviour is kept as it always was.
    edid::setdecoding(edid::classic);
    bytes data = checksumvideoblock();
    edid decoder(data.data(), edid::positions);
    const bool changed = decoder.adaptextender(data.data());
    edid::setdecoding(edid::cta861h);
    bytes out = fixture::cea(3, 126);
    put(out, 250, {0x44, 0x01, 0x02, 0x03, 0x10, 0x05});
    QVERIFY(changed);
    QVERIFY2(data == out, difference(data, out).constData());
}

void tst_adaptextender::speakerheaderatcollectionend_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("classic");
    // Real EDIDs whose last data block byte (169, byte 130 = 42) is 0x8C: a
    // speaker allocation header that claims 12 bytes of the detailed timing
    // at 170. Four timings follow, the one at 188 interlaced.
    for (const char *record : {"109209", "109213", "109906", "136585"}) {
        const QString file = QStringLiteral("tests/fixtures/packed/record-%1-speaker-header-at-169.bin").arg(QLatin1String(record));
        QTest::addRow("record %s", record) << file << false;
        QTest::addRow("record %s, classic", record) << file << true;
    }
}

// The speaker block goes only as far as the data block collection reaches:
// the detailed timings behind it come out whole, the interlaced one gone.
void tst_adaptextender::speakerheaderatcollectionend()
{
    QFETCH(QString, file);
    QFETCH(bool, classic);
    QFile in(QStringLiteral(VELQUIN_SOURCE_DIR "/") + file);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
    const bytes original = frombytearray(in.readAll());
    QCOMPARE(int(original[130]), 42);
    QCOMPARE(int(original[169]), 0x8C);

    edid::setdecoding(classic ? edid::classic : edid::cta861h);
    bytes data = original;
    bool changed = false;
    {
        edid decoder(data.data(), edid::positions);
        QCOMPARE(decoder.speakerposition, 170);
        changed = decoder.adaptextender(data.data());
    }
    edid::setdecoding(edid::cta861h);
    QVERIFY(changed);

    // Six interlaced formats, the audio block (4 bytes) and the lone header
    // byte went; the speaker block at 152 stays (only one is recorded).
    QCOMPARE(int(data[130]), 42 - 6 - 4 - 1);
    bytes expected{};
    int at = 128 + data[130];
    for (const int timing : {170, 206, 224}) {
        std::copy(original.begin() + timing, original.begin() + timing + 18, expected.begin() + at);
        at += 18;
    }
    for (int i = 128 + data[130]; i < 255; ++i)
        QVERIFY2(data[i] == expected[i],
                 qPrintable(QStringLiteral("byte %1 is %2, expected %3")
                                .arg(QString::number(i), QString::number(data[i], 16), QString::number(expected[i], 16))));
}

QTEST_APPLESS_MAIN(tst_adaptextender)
#include "tst_adaptextender.moc"
