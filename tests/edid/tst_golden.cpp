// Whole reports of real EDIDs against golden files in golden/. Each EDID is
// loaded as the program loads a ".bin" file and decoded; its text report must
// equal the ".txt" beside it (the report as saved) and its report lines the
// ".lines" file (names, values and byte ranges as the tree gets them).
//
// Every line of these golden files was checked by hand against the EDID bytes
// (values, templates, blanks and dots, byte ranges, numbering and order):
//   ancor-aci24a1-hdmi     EDID 1.3 digital, CEA-861 rev. 3 (audio, video,
//                          vendor, speaker blocks, five extension DTDs)
//   nec-nec79f6-vga        EDID 1.3 analog, default GTF, standard timings,
//                          extension tag 0x10
//   lgdisplay-lgd0555-edp  EDID 1.4 laptop panel, 128 bytes, CVT range limits
//   hjw-hjw0001-hdmi       EDID 1.4, established timings III, CEA-861 rev. 3
//                          with reserved video formats and a tag-7 block
//   hp-hwp0c02-vga         EDID 1.0 analog, 128 bytes, 0x01 filler as a DTD
// A failing comparison is a decoder fault until a person has checked the new
// line: never regenerate a golden file just to make this test pass.
#include "edid.h"
#include "edidfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

const QString goldendir = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/edid/golden/");

// The golden EDIDs, all checked by hand (see above).
const char *const checkedbyhand[] = {
    "ancor-aci24a1-hdmi",
    "nec-nec79f6-vga",
    "lgdisplay-lgd0555-edp",
    "hjw-hjw0001-hdmi",
    "hp-hwp0c02-vga",
    // CTA-861-H decoding (golden/cta/, see its README), each extension
    // checked against what edid-decode prints for the same bytes:
    "cta/tv-4k-hdr",         // 4K HDR: VICs 93-97, HDR static, colorimetry, HDMI, HDMI Forum, AMD
    "cta/monitor-hdmiforum", // HDMI Forum block, 4:2:0 map, AMD refresh range
    "cta/ycbcr420-map",      // YCbCr 4:2:0 video and capability map blocks
    "cta/vendor-video",      // Dolby Vision vendor-specific video block, vendor-specific audio
    "cta/hdmi-audio",        // an AV receiver: HDMI audio block, many audio formats and speakers
    "cta/displayport",       // DisplayPort monitor with a CTA-861 extension
    // EDIDs longer than 256 bytes, decoded whole (golden/long/, see its
    // README), every block behind block 1 checked against edid-decode:
    "long/tiled-displayid", // tiled monitor: CTA block, DisplayID 1.2 with Type I timings and tile topology
    "long/displayid2",      // DisplayID 2.0 block with Type VII timings
    "long/two-cta",         // two CTA blocks and a DisplayID 1.2 block
};

// The lines of a golden file, which ends every line with LF; false when the
// file cannot be read.
bool readlines(const QString &path, QStringList &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (!data.isEmpty() && !data.endsWith('\n'))
        return false;
    out = QString::fromUtf8(data).split(QLatin1Char('\n'));
    out.removeLast();
    return true;
}

// TABs made visible, so a misplaced column shows in the failure message.
QString shown(const QString &line)
{
    return QLatin1Char('"') + QString(line).replace(QLatin1Char('\t'), QLatin1String("\\t")) + QLatin1Char('"');
}

// Empty when both lists are equal, else where they first differ.
QString firstdifference(const QString &file, const QStringList &expected, const QStringList &actual)
{
    const qsizetype common = qMin(expected.size(), actual.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (expected.at(i) != actual.at(i))
            return QStringLiteral("%1 line %2:\n   expected %3\n   actual   %4")
                .arg(file, QString::number(i + 1), shown(expected.at(i)), shown(actual.at(i)));
    }
    if (expected.size() > common)
        return QStringLiteral("%1 line %2: expected %3, the decoder wrote no more lines")
            .arg(file, QString::number(common + 1), shown(expected.at(common)));
    if (actual.size() > common)
        return QStringLiteral("%1 line %2: the decoder wrote %3 after the last expected line")
            .arg(file, QString::number(common + 1), shown(actual.at(common)));
    return QString();
}

void addrows()
{
    QTest::addColumn<QString>("name");
    for (const char *name : checkedbyhand)
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

class tst_golden : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { edid::setdecoding(edid::cta861h); }
    void everyfilehasarow();
    void textreport_data();
    void textreport();
    void reportlines_data();
    void reportlines();

private:
    // Loads golden/NAME.bin through the file loader and decodes it.
    static std::unique_ptr<edid> load(const QString &name);
};

std::unique_ptr<edid> tst_golden::load(const QString &name)
{
    // The longer EDIDs are decoded from all their bytes.
    if (name.startsWith(QLatin1String("long/"))) {
        QFile file(goldendir + name + QStringLiteral(".bin"));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray data = file.readAll();
        edid::setdecoding(edid::cta861h);
        return std::make_unique<edid>(reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    }
    unsigned char bytes[edidfile::size];
    QString error;
    if (edidfile::read(goldendir + name + QStringLiteral(".bin"), bytes, &error) != edidfile::loaded) {
        qWarning("%s.bin: %s", qPrintable(name), qPrintable(error));
        return nullptr;
    }
    // The reports in golden/cta/ are of the CTA-861-H decoding, the others of the classic one.
    edid::setdecoding(name.startsWith(QLatin1String("cta/")) ? edid::cta861h : edid::classic);
    return std::make_unique<edid>(bytes);
}

// A golden EDID added to the folder without a hand-checked row would never be
// compared; one listed here without its files would fail quietly elsewhere.
void tst_golden::everyfilehasarow()
{
    QStringList listed;
    for (const char *name : checkedbyhand)
        listed.append(QString::fromLatin1(name));
    for (const QString &folder : {QString(), QStringLiteral("cta/"), QStringLiteral("long/")}) {
        const QStringList files = QDir(goldendir + folder).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            QVERIFY2(listed.contains(folder + QFileInfo(file).completeBaseName()),
                     qPrintable(folder + file + QStringLiteral(" has no row in tst_golden")));
    }
    for (const QString &name : listed) {
        for (const char *suffix : {".bin", ".txt", ".lines"})
            QVERIFY2(QFileInfo::exists(goldendir + name + QLatin1String(suffix)),
                     qPrintable(name + QLatin1String(suffix) + QStringLiteral(" is missing")));
    }
}

void tst_golden::textreport_data()
{
    addrows();
}

void tst_golden::textreport()
{
    QFETCH(QString, name);
    const auto decoder = load(name);
    QVERIFY(decoder);
    QStringList expected;
    QVERIFY2(readlines(goldendir + name + QStringLiteral(".txt"), expected), qPrintable(name + QStringLiteral(".txt")));
    QStringList actual;
    decoder->textreport(actual);
    const QString difference = firstdifference(name + QStringLiteral(".txt"), expected, actual);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_golden::reportlines_data()
{
    addrows();
}

void tst_golden::reportlines()
{
    QFETCH(QString, name);
    const auto decoder = load(name);
    QVERIFY(decoder);
    QStringList expected;
    QVERIFY2(readlines(goldendir + name + QStringLiteral(".lines"), expected),
             qPrintable(name + QStringLiteral(".lines")));
    const QString difference = firstdifference(name + QStringLiteral(".lines"), expected, decoder->reportlines());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(tst_golden)
#include "tst_golden.moc"
