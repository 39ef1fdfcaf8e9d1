// Editing the data blocks of real CTA-861 extensions: every removal, move,
// addition and change of the video and audio formats keeps the extension
// well formed (lengths, offset byte, padding, checksum, detailed timings),
// keeps the marks of the blocks that point at video formats with their
// formats, and adds no failure to what edid-decode --check finds.
#include "audioformats.h"
#include "ctablocks.h"
#include "editinvariants.h"
#include "videoformats.h"

#include <QtTest>

using namespace editinvariants;

namespace {

const QStringList fixtures = {
    QStringLiteral("peers/lg-oled55e6v-hdmi.bin"), // 3D mask and 2D VIC order, 4:2:0 map, HDR
    QStringLiteral("peers/samsung-qp82r-8k-hdmi4.bin"), // both 4:2:0 blocks, HDMI VICs
    QStringLiteral("peers/hdfury-doctorhdmi-3d-hdmi.bin"), // 3D for all of the first 16 formats
    QStringLiteral("peers/sony-kd55xd-hdmi.bin"), // 3D mask, 4:2:0 video data block
    QStringLiteral("peers/dell-p2415q-hdmi2.0.bin"), // 4:2:0 map
    QStringLiteral("peers/acer-xv273k-dp.bin"), // 384 bytes
    QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"), // detailed timings behind the blocks
    QStringLiteral("real/digital-aoc-aoc2401-653f46.bin"),
};

QList<block> blocksof(const QByteArray &bytes)
{
    return *datablocks(bytes, 128);
}

void verify(const QByteArray &before, const editresult &result)
{
    QVERIFY2(result.ok(), qPrintable(result.refusal));
    const QStringList wrong = problems(before, result.bytes);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    const QStringList added = newfailures(before, result.bytes);
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
}

QList<videoformats::format> formats(std::initializer_list<int> codes)
{
    QList<videoformats::format> list;
    for (const int code : codes)
        list.append({code, false});
    return list;
}

} // namespace

class tst_blockedit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void remove_data();
    void remove();
    void move_data();
    void move();
    void addback_data();
    void addback();
    void videoformats_data();
    void videoformats();
    void ycbcr420mapfollows();
    void threedmaskfollows();
    void allthreedbecomesmask();
    void preferencefollows();
    void audio_data();
    void audio();
    void speakers();
    void freebytes();
    void refusals_data();
    void refusals();
    void brokenextension();
};

void tst_blockedit::initTestCase()
{
    QVERIFY2(haveedidDecode(), "edid-decode (Debian package edid-decode) is needed to check the edited EDIDs");
}

void tst_blockedit::remove_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    for (const QString &file : fixtures) {
        const int count = int(blocksof(fixture(file)).size());
        for (int i = 0; i < count; ++i)
            QTest::addRow("%s #%d", qPrintable(file), i) << file << i;
    }
}

void tst_blockedit::remove()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    const QByteArray before = fixture(file);
    const QList<block> old = blocksof(before);
    const editresult result = ctablocks::remove(before, 128, index);
    QVERIFY2(result.ok(), qPrintable(result.refusal));
    const QStringList wrong = problems(before, result.bytes);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // Without the video capability block edid-decode misses it, without the
    // HDMI block the HDMI Forum block lacks its place behind it: the user's
    // choice, and the only new failures there may be.
    QStringList added = newfailures(before, result.bytes);
    if (old[index].tag == 7 && old[index].extended == 0)
        added.removeAll(QStringLiteral("Missing VCDB, needed for Set Selectable RGB Quantization to avoid interop issues."));
    if (old[index].tag == 3 && old[index].bytes.mid(1, 3) == QByteArray("\x03\x0c\x00", 3))
        added.removeAll(QStringLiteral("Vendor-Specific Data Block (HDMI Forum), OUI C4-5D-D8: HDMI Forum VSDB did not immediately follow the HDMI VSDB."));
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
    QList<QByteArray> expected;
    for (int i = 0; i < old.size(); ++i)
        if (i != index)
            expected << old[i].bytes;
    QList<QByteArray> now;
    for (const block &k : blocksof(result.bytes))
        now << k.bytes;
    // Only blocks pointing at video formats may differ, and only when a video data block went.
    if (old[index].tag != 2) {
        QCOMPARE(now, expected);
        QCOMPARE(at(result.bytes, 130), at(before, 130) - int(old[index].bytes.size()));
    } else {
        QCOMPARE(vics(blocksof(result.bytes)), QList<int>());
        QVERIFY(at(result.bytes, 130) <= at(before, 130) - int(old[index].bytes.size()));
    }
}

void tst_blockedit::move_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (const QString &file : fixtures) {
        const int last = int(blocksof(fixture(file)).size()) - 1;
        QTest::addRow("%s first to last", qPrintable(file)) << file << 0 << last;
        QTest::addRow("%s last to first", qPrintable(file)) << file << last << 0;
        QTest::addRow("%s second up", qPrintable(file)) << file << 1 << 0;
    }
}

void tst_blockedit::move()
{
    QFETCH(QString, file);
    QFETCH(int, from);
    QFETCH(int, to);
    const QByteArray before = fixture(file);
    QList<QByteArray> expected;
    for (const block &k : blocksof(before))
        expected << k.bytes;
    expected.move(from, to);
    const editresult result = ctablocks::move(before, 128, from, to);
    verify(before, result);
    QList<QByteArray> now;
    for (const block &k : blocksof(result.bytes))
        now << k.bytes;
    QCOMPARE(now, expected);
    QCOMPARE(at(result.bytes, 130), at(before, 130));
    // Moving back gives the EDID as it was.
    QCOMPARE(ctablocks::move(result.bytes, 128, to, from).bytes, before);
}

void tst_blockedit::addback_data()
{
    remove_data();
}

// A block taken out and added again where it was gives the original bytes:
// the offset byte, the moved timings and the padding come back exactly.
void tst_blockedit::addback()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    const QByteArray before = fixture(file);
    const QList<block> old = blocksof(before);
    if (old[index].tag == 2)
        QSKIP("a video data block takes the marks of its formats with it");
    const editresult removed = ctablocks::remove(before, 128, index);
    QVERIFY(removed.ok());
    const editresult added = ctablocks::add(removed.bytes, 128, index, ctablocks::datablock{old[index].bytes});
    QVERIFY2(added.ok(), qPrintable(added.refusal));
    QCOMPARE(added.bytes.toHex(' '), before.toHex(' '));
}

void tst_blockedit::videoformats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("change");
    for (const QString &file : fixtures)
        for (const char *change : {"reverse", "drop first", "drop every other", "keep first", "none", "native first"})
            QTest::addRow("%s %s", qPrintable(file), change) << file << QString::fromLatin1(change);
}

void tst_blockedit::videoformats()
{
    QFETCH(QString, file);
    QFETCH(QString, change);
    const QByteArray before = fixture(file);
    QList<videoformats::format> list = videoformats::read(before, 128);
    QVERIFY(!list.isEmpty());
    if (change == QLatin1String("reverse")) {
        std::reverse(list.begin(), list.end());
    } else if (change == QLatin1String("drop first")) {
        list.removeFirst();
    } else if (change == QLatin1String("drop every other")) {
        for (qsizetype i = list.size() - 1; i >= 0; i -= 2)
            list.removeAt(i);
    } else if (change == QLatin1String("keep first")) {
        list.resize(1);
    } else if (change == QLatin1String("none")) {
        list.clear();
    } else {
        // The native format (or the last one) moves to the front with its mark.
        const auto native = std::find_if(list.cbegin(), list.cend(), [](const videoformats::format &f) { return f.native; });
        list.move(native == list.cend() ? list.size() - 1 : native - list.cbegin(), 0);
    }
    const editresult result = videoformats::set(before, 128, list);
    verify(before, result);
    QCOMPARE(videoformats::read(result.bytes, 128), list);
    for (const block &k : blocksof(result.bytes))
        QVERIFY(k.tag != 2 || (k.bytes.size() > 1 && k.bytes.size() <= 32));
    if (change == QLatin1String("native first")) {
        const QList<block> now = blocksof(result.bytes);
        const auto video = std::find_if(now.cbegin(), now.cend(), [](const block &k) { return k.tag == 2; });
        QCOMPARE(at(video->bytes, 1), list.first().vic | (list.first().native ? 0x80 : 0));
    }
}

// The map's bits go with their formats, byte by byte as the bits are packed.
void tst_blockedit::ycbcr420mapfollows()
{
    const QByteArray before = fixture(QStringLiteral("peers/lg-oled55e6v-hdmi.bin"));
    const QList<int> list = vics(blocksof(before));
    const QSet<int> marked = ycbcr420vics(blocksof(before));
    QVERIFY(!marked.isEmpty() && marked.size() < list.size());
    // Take out the first format that has the mark and the first that has
    // none: the marks of all behind them move by one or two places.
    QList<videoformats::format> fewer = videoformats::read(before, 128);
    int firstmarked = -1, firstunmarked = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (marked.contains(list[i]) && firstmarked < 0)
            firstmarked = i;
        if (!marked.contains(list[i]) && firstunmarked < 0)
            firstunmarked = i;
    }
    fewer.removeAt(qMax(firstmarked, firstunmarked));
    fewer.removeAt(qMin(firstmarked, firstunmarked));
    const editresult result = videoformats::set(before, 128, fewer);
    verify(before, result);
    QSet<int> expected = marked;
    expected.remove(list[firstmarked]);
    QCOMPARE(ycbcr420vics(blocksof(result.bytes)), expected);

    // Without any marked format the map says nothing and goes.
    QList<videoformats::format> unmarked;
    for (const int v : list)
        if (!marked.contains(v))
            unmarked.append({v, false});
    const editresult none = videoformats::set(before, 128, unmarked);
    verify(before, none);
    for (const block &k : blocksof(none.bytes))
        QVERIFY(!(k.tag == 7 && k.extended == 15));
}

void tst_blockedit::threedmaskfollows()
{
    const QByteArray before = fixture(QStringLiteral("peers/lg-oled55e6v-hdmi.bin"));
    const threed old = hdmithreed(blocksof(before));
    QVERIFY(old.valid && !old.capable.isEmpty() && !old.entries.isEmpty());
    QList<videoformats::format> list = videoformats::read(before, 128);
    std::reverse(list.begin(), list.end());
    const editresult result = videoformats::set(before, 128, list);
    verify(before, result);
    const threed now = hdmithreed(blocksof(result.bytes));
    QVERIFY(now.valid);
    // Reversed, the formats of positions 0-15 lie at the end; those that stay
    // within the first 16 keep their marks (checked by problems()), and the
    // entries of those that left go.
    for (const auto &entry : now.entries)
        QVERIFY(old.entries.contains(entry));
}

void tst_blockedit::allthreedbecomesmask()
{
    const QByteArray before = fixture(QStringLiteral("peers/hdfury-doctorhdmi-3d-hdmi.bin"));
    const threed old = hdmithreed(blocksof(before));
    const QList<int> list = vics(blocksof(before));
    QCOMPARE(old.capable.size(), list.size());
    QList<videoformats::format> more = videoformats::read(before, 128);
    QVERIFY(!list.contains(2));
    more.prepend({2, false});
    const editresult result = videoformats::set(before, 128, more);
    verify(before, result);
    const threed now = hdmithreed(blocksof(result.bytes));
    QCOMPARE(now.capable, old.capable);
    // The reordered list: still "all", no mask needed.
    QList<videoformats::format> reversed = videoformats::read(before, 128);
    std::reverse(reversed.begin(), reversed.end());
    const editresult same = videoformats::set(before, 128, reversed);
    verify(before, same);
    QCOMPARE(blocksof(same.bytes).size(), blocksof(before).size());
    QCOMPARE(at(same.bytes, 130), at(before, 130));
}

// The preference block names formats by VIC and the detailed timings by
// number; a VIC no longer offered leaves it, the rest stays in its order.
void tst_blockedit::preferencefollows()
{
    const QByteArray original = fixture(QStringLiteral("peers/lg-oled55e6v-hdmi.bin"));
    const QList<int> list = vics(blocksof(original));
    // Make room by taking out the HDR block, then add a preference block.
    const QList<block> old = blocksof(original);
    const auto hdr = std::find_if(old.cbegin(), old.cend(), [](const block &k) { return k.tag == 7 && k.extended == 6; });
    QVERIFY(hdr != old.cend());
    const editresult room = ctablocks::remove(original, 128, int(hdr - old.cbegin()));
    QVERIFY(room.ok());
    const QByteArray svrs = QByteArray(1, char(ctablocks::videopreference)) + char(list[2]) + char(0x81) + char(list[0]);
    const editresult with = ctablocks::add(room.bytes, 128, 0, ctablocks::datablock::make(ctablocks::extendedtag, svrs));
    verify(room.bytes, with);
    QList<videoformats::format> fewer = videoformats::read(with.bytes, 128);
    fewer.removeAt(2);
    const editresult result = videoformats::set(with.bytes, 128, fewer);
    verify(with.bytes, result);
    const block preference = blocksof(result.bytes).first();
    QCOMPARE(preference.bytes.toHex(' '), (QByteArray(1, char(0xE3)) + char(0x0D) + char(0x81) + char(list[0])).toHex(' '));
}

void tst_blockedit::audio_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    for (const QString &file : fixtures)
        for (const int count : {0, 1, 2})
            QTest::addRow("%s %d descriptors", qPrintable(file), count) << file << count;
}

void tst_blockedit::audio()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    const QByteArray before = fixture(file);
    QList<audioformats::descriptor> wanted;
    if (count >= 1)
        wanted.append(audioformats::stereopcm(0x07));
    if (count >= 2)
        wanted.append({0x15, 0x07, 0x50}); // AC-3, 6 channels, 640 kbit/s
    const editresult result = audioformats::set(before, 128, wanted);
    int oldsize = 0;
    for (const block &k : blocksof(before))
        oldsize += k.tag == 1 ? int(k.bytes.size()) : 0;
    const int grows = (count ? 1 + 3 * count : 0) - oldsize;
    if (grows > ctablocks::freebytes(before, 128)) {
        QVERIFY(!result.ok());
        QCOMPARE(result.missing, grows - ctablocks::freebytes(before, 128));
        QCOMPARE(result.bytes, before);
        return;
    }
    verify(before, result);
    QCOMPARE(audioformats::read(result.bytes, 128), wanted);
    const QList<block> now = blocksof(result.bytes);
    QCOMPARE(std::count_if(now.cbegin(), now.cend(), [](const block &k) { return k.tag == 1; }), qsizetype(count > 0));
}

void tst_blockedit::speakers()
{
    const QByteArray before = fixture(QStringLiteral("peers/lg-oled55e6v-hdmi.bin"));
    QCOMPARE(audioformats::speakers(before, 128), -1);
    const editresult added = audioformats::setspeakers(before, 128, audioformats::frontleftright);
    verify(before, added);
    QCOMPARE(audioformats::speakers(added.bytes, 128), 1);
    // It goes behind the audio data block.
    const QList<block> now = blocksof(added.bytes);
    for (int i = 0; i < now.size(); ++i)
        if (now[i].tag == 4)
            QCOMPARE(now[i - 1].tag, 1);
    const editresult changed = audioformats::setspeakers(added.bytes, 128, 0x4F);
    verify(added.bytes, changed);
    QCOMPARE(audioformats::speakers(changed.bytes, 128), 0x4F);
    QCOMPARE(at(changed.bytes, 130), at(added.bytes, 130));
    const editresult gone = audioformats::setspeakers(changed.bytes, 128, 0);
    QCOMPARE(gone.bytes, before);
    QVERIFY(!audioformats::setspeakers(before, 128, 0x1000000).ok());
}

void tst_blockedit::freebytes()
{
    for (const QString &file : fixtures) {
        const QByteArray bytes = fixture(file);
        const int d = at(bytes, 130);
        const int expected = 127 - d - 18 * int(extensiondescriptors(bytes, 128).size());
        QCOMPARE(ctablocks::freebytes(bytes, 128), expected);
        // Exactly that many bytes fit in one more block, one more does not.
        if (expected >= 1 && expected <= 32) {
            const QByteArray payload(expected - 1, '\x01');
            const auto block = ctablocks::datablock::make(ctablocks::vendortag, payload);
            QVERIFY(ctablocks::add(bytes, 128, 0, block).ok());
            const editresult over = ctablocks::add(bytes, 128, 0, ctablocks::datablock::make(ctablocks::vendortag, payload + '\x01'));
            if (expected < 32) {
                QVERIFY(!over.ok());
                QCOMPARE(over.missing, 1);
            }
        }
    }
}

void tst_blockedit::refusals_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("missing");
    QTest::newRow("too big") << "too big" << -1;
    QTest::newRow("32 payload bytes") << "32 payload bytes" << 0;
    QTest::newRow("native VIC 65") << "native VIC 65" << 0;
    QTest::newRow("VIC twice") << "VIC twice" << 0;
    QTest::newRow("VIC 128") << "VIC 128" << 0;
    QTest::newRow("VIC 220") << "VIC 220" << 0;
    QTest::newRow("no such block") << "no such block" << 0;
}

void tst_blockedit::refusals()
{
    QFETCH(QString, what);
    QFETCH(int, missing);
    const QByteArray before = fixture(QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"));
    const int free = ctablocks::freebytes(before, 128);
    editresult result;
    if (what == QLatin1String("too big")) {
        result = ctablocks::add(before, 128, 0, ctablocks::datablock::make(ctablocks::vendortag, QByteArray(30, '\x01')));
        missing = 31 - free;
        QVERIFY(missing > 0);
    } else if (what == QLatin1String("32 payload bytes")) {
        ctablocks::datablock big{QByteArray(1, char(0x7F)) + QByteArray(32, '\x01')};
        result = ctablocks::replace(before, 128, 0, big);
    } else if (what == QLatin1String("native VIC 65")) {
        result = videoformats::set(before, 128, {{16, false}, {65, true}});
    } else if (what == QLatin1String("VIC twice")) {
        result = videoformats::set(before, 128, formats({16, 4, 16}));
    } else if (what == QLatin1String("VIC 128")) {
        result = videoformats::set(before, 128, formats({128}));
    } else if (what == QLatin1String("VIC 220")) {
        result = videoformats::set(before, 128, formats({220}));
    } else {
        result = ctablocks::remove(before, 128, int(blocksof(before).size()));
    }
    QVERIFY(!result.ok());
    QVERIFY(!result.refusal.isEmpty());
    QCOMPARE(result.missing, missing);
    QCOMPARE(result.bytes, before);
}

// Data blocks that do not end at the offset byte are not laid out anew: the
// edit is refused and the bytes stay.
void tst_blockedit::brokenextension()
{
    const QByteArray before = fixture(QStringLiteral("packed/record-109209-speaker-header-at-169.bin"));
    QVERIFY(!datablocks(before, 128));
    QCOMPARE(ctablocks::freebytes(before, 128), -1);
    const editresult result = ctablocks::remove(before, 128, 0);
    QVERIFY(!result.ok());
    QCOMPARE(result.bytes, before);
    QVERIFY(!ctablocks::read(before, 0));
    QVERIFY(!ctablocks::read(before, 256 + 128));
}

QTEST_GUILESS_MAIN(tst_blockedit)
#include "tst_blockedit.moc"
