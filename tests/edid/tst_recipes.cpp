// The recipes of "EDID anpassen" on real EDIDs: each does what its name says,
// keeps the extension well formed and the blocks that point at video formats
// consistent, adds no failure to what edid-decode --check finds, and changes
// nothing more when applied a second time.
#include "ctablocks.h"
#include "editinvariants.h"
#include "recipes.h"
#include "timingdescriptor.h"
#include "victable.h"

#include <QtTest>

using namespace editinvariants;

namespace {

// The directory is fixed at build time through a macro. Only corpus() and its skip check use it;
// recipe() and the other tests get their EDIDs through fixture().
const QString shareddir = QStringLiteral(VELQUIN_SHARED_DIR);

// Paths handed to fixture(). recipe_data() crosses them with the variants, so nine files and six
// variants give 54 rows.
const QStringList fixtures = {
    QStringLiteral("peers/lg-oled55e6v-hdmi.bin"),
    QStringLiteral("peers/samsung-qp82r-8k-hdmi4.bin"),
    QStringLiteral("peers/hdfury-doctorhdmi-3d-hdmi.bin"),
    QStringLiteral("peers/sony-kd55xd-hdmi.bin"),
    QStringLiteral("peers/dell-p2415q-hdmi2.0.bin"),
    QStringLiteral("peers/acer-xv273k-dp.bin"),
    QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"),
    QStringLiteral("real/digital-aoc-aoc2401-653f46.bin"),
    QStringLiteral("real/analog-hp-hwp0c02-383ad8.bin"),
};

// The recipes, and "dvi" once more with the HDMI block kept.
const QStringList variants = {QStringLiteral("1080p-only"), QStringLiteral("stereo-pcm"), QStringLiteral("no-hdr"),
                              QStringLiteral("rgb-only"), QStringLiteral("dvi"), QStringLiteral("dvi+hdmi")};

// "dvi+hdmi" exists only in this test: it stands for the recipe "dvi" with the third argument of
// apply() set. Passed on as a name it would be unknown, as no recipe is called that.
editresult run(const QByteArray &bytes, const QString &variant)
{
    if (variant == QLatin1String("dvi+hdmi"))
        return recipes::apply(bytes, QStringLiteral("dvi"), true);
    return recipes::apply(bytes, variant);
}

bool ishdmi(const block &k)
{
    // Byte 0 is the block header; the HDMI identifier 00-0C-03 follows with its lowest byte first.
    // The explicit length 3 keeps the zero byte in the comparison. A block too short for the
    // identifier yields fewer bytes and does not match.
    return k.tag == 3 && k.bytes.mid(1, 3) == QByteArray("\x03\x0c\x00", 3);
}

// What the recipe promises, on the result of one extension's blocks.
void promises(const QString &variant, const QByteArray &before, const QByteArray &after, int s)
{
    // Both lists are dereferenced unchecked, so s must be an extension whose data blocks can be
    // read before and after the recipe.
    const QList<block> old = *datablocks(before, s);
    const QList<block> now = *datablocks(after, s);
    // The extended tag counts only when it is not negative: has(7, 6) asks for one extended block,
    // has(4, -1) for any block with tag 4.
    const auto has = [&now](int tag, int extended) {
        return std::any_of(now.cbegin(), now.cend(), [=](const block &k) { return k.tag == tag && (extended < 0 || k.extended == extended); });
    };
    if (variant == QLatin1String("1080p-only")) {
        // A VIC the table does not know has no height to judge and passes.
        for (const int v : vics(now))
            QVERIFY2(!victable::find(v) || victable::find(v)->vactive <= 1080, qPrintable(QString::number(v)));
        for (const block &k : now) {
            // In the YCbCr 4:2:0 video block byte 0 is the header and byte 1 the extended tag, so
            // the VICs start at byte 2.
            if (k.tag == 7 && k.extended == 14)
                for (int i = 2; i < k.bytes.size(); ++i)
                    QVERIFY(victable::find(at(k.bytes, i))->vactive <= 1080);
            if (ishdmi(k) && k.bytes.size() > 8 && (at(k.bytes, 8) & 0x20)) {
                // Two optional pairs of latency bytes come before the video part and shift it.
                // With flags 0x20 p is 9 and the lengths are in byte 10; with 0xE0 p is 13 and
                // they are in byte 14. The upper three bits there count the HDMI VICs, which stand
                // for 4K formats.
                const int p = 9 + ((at(k.bytes, 8) & 0x80) ? 2 : 0) + ((at(k.bytes, 8) & 0x40) ? 2 : 0);
                QCOMPARE(at(k.bytes, p + 1) >> 5, 0);
            }
        }
    } else if (variant == QLatin1String("stereo-pcm")) {
        // Without an audio block before, the recipe promises nothing for this extension.
        if (std::none_of(old.cbegin(), old.cend(), [](const block &k) { return k.tag == 1; }))
            return;
        QCOMPARE(std::count_if(now.cbegin(), now.cend(), [](const block &k) { return k.tag == 1; }), qsizetype(1));
        for (const block &k : now) {
            if (k.tag == 1) {
                QCOMPARE(k.bytes.size(), 4);
                // The format code sits above bit 2 and the channel count less one below it: 1 << 3
                // | 1 is 0x09.
                QCOMPARE(at(k.bytes, 1), 0x09); // LPCM, 2 channels
                QCOMPARE(at(k.bytes, 2), 0x07); // 32, 44.1, 48 kHz
                // Bits 0 to 2 are the sample sizes 16, 20 and 24 bits: at least one must remain,
                // and no other bit may be set.
                QVERIFY(at(k.bytes, 3) >= 1 && at(k.bytes, 3) <= 7);
            }
            // 0x83 is tag 4 with three bytes of payload; 0x01 leaves only the front left and right
            // speakers.
            if (k.tag == 4)
                QCOMPARE(k.bytes.toHex(), QByteArray("83010000"));
        }
        const bool hadspeakers = std::any_of(old.cbegin(), old.cend(), [](const block &k) { return k.tag == 4; });
        // A speaker block takes four bytes. It may be missing only if there was none before and
        // the original extension had fewer than four bytes free.
        QVERIFY(has(4, -1) || (!hadspeakers && ctablocks::freebytes(before, s) < 4));
    } else if (variant == QLatin1String("no-hdr")) {
        // Extended tags 6 and 7 are the static and the dynamic HDR metadata.
        QVERIFY(!has(7, 6));
        QVERIFY(!has(7, 7));
    } else if (variant == QLatin1String("rgb-only")) {
        QVERIFY(!has(7, 14));
        QVERIFY(!has(7, 15));
        // Bits 5 and 4 announce YCbCr 4:4:4 and 4:2:2 for the whole extension, apart from any data
        // block.
        QCOMPARE(at(after, s + 3) & 0x30, 0);
        // Only a digital input of EDID 1.4 or later keeps its colour encodings in these bits of
        // byte 24; otherwise they describe the display type and are not checked.
        if ((at(after, 20) & 0x80) && at(after, 19) >= 4)
            QCOMPARE(at(after, 24) & 0x18, 0);
    } else {
        QVERIFY(!has(1, -1));
        QVERIFY(!has(4, -1));
        // Both DVI variants end here. These extended tags carry audio as well: vendor audio, HDMI
        // audio, room configuration and speaker location.
        for (const int ext : {17, 18, 19, 20})
            QVERIFY(!has(7, ext));
        QCOMPARE(at(after, s + 3) & 0x40, 0);
        const bool hadhdmi = std::any_of(old.cbegin(), old.cend(), ishdmi);
        const bool hashdmi = std::any_of(now.cbegin(), now.cend(), ishdmi);
        // The HDMI block survives only in "dvi+hdmi", and only where there was one: the recipe
        // must not add it.
        QCOMPARE(hashdmi, hadhdmi && variant == QLatin1String("dvi+hdmi"));
        // A minimal HDMI block ends after the physical address with six bytes and has no byte 6.
        // Bit 7 of that byte announces packets that go with audio.
        for (const block &k : now)
            if (ishdmi(k) && k.bytes.size() > 6)
                QCOMPARE(at(k.bytes, 6) & 0x80, 0);
    }
}

} // namespace

// recipe() checks the fixtures closely, with promises() and a second run; corpus() covers many
// more files but checks only the general invariants and edid-decode. Qt Test runs initTestCase()
// first and feeds each test from the slot of the same name ending in _data.
class tst_recipes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void names();
    void recipe_data();
    void recipe();
    void fullhdpreferred();
    void unknown();
    void corpus_data();
    void corpus();
};

void tst_recipes::initTestCase()
{
    // A failure here stops the whole class, so no test runs without the tool.
    QVERIFY2(haveedidDecode(), "edid-decode (Debian package edid-decode) is needed to check the edited EDIDs");
}

void tst_recipes::names()
{
    QStringList names, titles;
    for (const recipes::recipe &r : recipes::all()) {
        names << QLatin1String(r.name);
        titles << recipes::title(r);
    }
    // The order counts too, in both lists.
    QCOMPARE(names, QStringList({"1080p-only", "stereo-pcm", "no-hdr", "rgb-only", "dvi"}));
    QCOMPARE(titles, QStringList({"Nur 1080p (4K-Formate entfernen)", "Nur Stereo-PCM", "Ohne HDR", "Nur RGB", "DVI (ohne Audio)"}));
}

void tst_recipes::recipe_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("variant");
    for (const QString &file : fixtures)
        for (const QString &variant : variants)
            QTest::addRow("%s %s", qPrintable(file), qPrintable(variant)) << file << variant;
}

void tst_recipes::recipe()
{
    QFETCH(QString, file);
    QFETCH(QString, variant);
    const QByteArray before = fixture(file);
    const editresult result = run(before, variant);
    // Unlike in corpus(), a refusal is a failure here: every fixture must accept every variant.
    QVERIFY2(result.ok(), qPrintable(result.refusal));
    const QStringList wrong = problems(before, result.bytes, variant == QLatin1String("1080p-only"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    const QStringList added = newfailures(before, result.bytes);
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
    for (const int s : ctaextensions(before)) {
        promises(variant, before, result.bytes, s);
        // A failed check inside promises() returns only from promises(), so the failure has to be
        // asked for here to end the test.
        if (QTest::currentTestFailed())
            return;
    }
    // A second time there is nothing left to change.
    QCOMPARE(run(result.bytes, variant).bytes.toHex(' '), result.bytes.toHex(' '));
}

// A 4K preferred timing becomes VIC 16 with the image size it had; the
// native count no longer claims it.
void tst_recipes::fullhdpreferred()
{
    const QByteArray before = fixture(QStringLiteral("peers/samsung-qp82r-8k-hdmi4.bin"));
    // The first of four descriptors of 18 bytes each starts at byte 54 and holds the preferred
    // timing.
    const auto *slot = reinterpret_cast<const unsigned char *>(before.constData()) + 54;
    QVERIFY(timingdescriptor::decode(slot)->vactive > 1080);
    const editresult result = recipes::apply(before, QStringLiteral("1080p-only"));
    QVERIFY(result.ok());
    const auto *now = reinterpret_cast<const unsigned char *>(result.bytes.constData()) + 54;
    const videotiming timing = *timingdescriptor::decode(now);
    QCOMPARE(timing.hactive, 1920);
    QCOMPARE(timing.vactive, 1080);
    // With the totals below this gives 60 Hz: 148500000 / (2200 * 1125).
    QCOMPARE(timing.pixelclock, qint64(148500000));
    QCOMPARE(timing.htotal(), 2200);
    QCOMPARE(timing.vtotal(), 1125);
    QVERIFY(timing.hpositive && timing.vpositive);
    QCOMPARE(result.bytes.mid(66, 3), before.mid(66, 3)); // image size
    // Three descriptors of 18 bytes, from byte 72 to 125.
    QCOMPARE(result.bytes.mid(72, 54), before.mid(72, 54)); // the other descriptors
    // Byte 131 is byte 3 of the first extension. Its low four bits count the native detailed
    // timings; the upper bits are flags and are masked out.
    QCOMPARE(at(result.bytes, 131) & 0x0F, 0);
    // A preferred timing of 1080 lines stays as it is.
    const QByteArray fullhd = fixture(QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"));
    QCOMPARE(timingdescriptor::decode(reinterpret_cast<const unsigned char *>(fullhd.constData()) + 54)->vactive, 1080);
    // Only the preferred timing is compared, as the recipe may change other parts of this EDID.
    QCOMPARE(recipes::apply(fullhd, QStringLiteral("1080p-only")).bytes.mid(54, 18), fullhd.mid(54, 18));
}

void tst_recipes::unknown()
{
    const QByteArray before = fixture(QStringLiteral("peers/lg-oled55e6v-hdmi.bin"));
    const editresult result = recipes::apply(before, QStringLiteral("4k-only"));
    QVERIFY(!result.ok());
    QCOMPARE(result.bytes, before);
}

// Every recipe over the whole shared corpus, each result against
// edid-decode; an extension whose data blocks cannot be edited is refused
// and left as it is.
void tst_recipes::corpus_data()
{
    QTest::addColumn<QString>("variant");
    for (const QString &variant : variants)
        QTest::addRow("%s", qPrintable(variant)) << variant;
}

void tst_recipes::corpus()
{
    QFETCH(QString, variant);
    if (!QFileInfo::exists(shareddir + QStringLiteral("/corpus/README.md")))
        QSKIP("the shared EDID corpus (../shared/corpus) is not beside the checkout");
    // Faults are gathered over all files and reported together at the end, so one bad file does
    // not hide the others.
    QStringList faults;
    int changed = 0, refused = 0;
    for (const QString &folder : {QStringLiteral("real"), QStringLiteral("peers")}) {
        const QDir dir(shareddir + QStringLiteral("/corpus/") + folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.bin")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray before = file.readAll();
            const editresult result = run(before, variant);
            if (!result.ok()) {
                ++refused;
                if (result.bytes != before)
                    faults << name + QStringLiteral(": refused, but changed");
                continue;
            }
            // An unchanged EDID cannot have gained a problem, which also spares a check with
            // edid-decode.
            if (result.bytes == before)
                continue;
            ++changed;
            for (const QString &problem : problems(before, result.bytes, variant == QLatin1String("1080p-only")))
                faults << name + QStringLiteral(": ") + problem;
            for (const QString &failure : newfailures(before, result.bytes))
                faults << name + QStringLiteral(": edid-decode: ") + failure;
        }
    }
    qInfo("%d EDIDs changed, %d refused", changed, refused);
    // Guards against a pass in which nearly every file was refused or left unchanged; it holds for
    // each variant on its own.
    QVERIFY(changed > 20);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_recipes)
#include "tst_recipes.moc"
