// The check of an EDID: each rule on a small EDID that breaks it (and only
// it), the byte range of the finding, and the summary for the status bar.
#include "edidcheck.h"
#include "edidfixture.h"
#include "fieldcodec.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

using fixture::bytes;

// A sound EDID 1.3: a real analog one, with right checksums.
QByteArray sound()
{
    // Only the base block is kept, so offsets 0 to 127 are the whole EDID unless a row appends an
    // extension.
    QByteArray b = fixture::tobytearray(fixture::corpusfile(QStringLiteral("real/analog-acer-acr0019-0c20e1.bin")));
    return b.left(128);
}

// A sound EDID with a CTA-861 extension (video block: VICs 16, 4, 31 at 132-135, timings at 136).
QByteArray withextension()
{
    // Byte 2 of the extension is 8, so its timings start at 128 + 8 = 136. The data block header
    // 0x43 means tag 2 with 3 bytes of payload, which fills 133 to 135 and ends exactly at that
    // offset. Rows that change the length or the offset rely on this tight fit.
    QByteArray b = sound();
    b[126] = 1;
    QByteArray ext(128, '\0');
    const unsigned char head[] = {0x02, 0x03, 0x08, 0x00, 0x43, 0x90, 0x04, 0x1F};
    for (int i = 0; i < 8; ++i)
        ext[i] = char(head[i]);
    b += ext;
    fieldcodec::fixchecksums(b, 0, 1);
    return b;
}

// Recomputes the checksum of each whole block, so that a changed byte does not add a checksum
// finding to the one a row is after. For 256 bytes the last block index is 256 / 128 - 1 = 1.
void fix(QByteArray &b)
{
    fieldcodec::fixchecksums(b, 0, int(b.size() / 128) - 1);
}

// Flattens findings to "kind offset,length", for example "header 0,8", so a failed comparison
// prints readably. Level and text are left out here; rules() checks them separately.
QStringList kinds(const QList<finding> &findings)
{
    QStringList out;
    for (const finding &f : findings)
        out.append(QStringLiteral("%1 %2,%3").arg(QLatin1String(f.kind)).arg(f.offset).arg(f.length));
    return out;
}

} // namespace

class tst_check : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void summary();
    void english();
};

// Each row holds an EDID and the exact, ordered list of findings expected for it. A row with an
// empty list shows where a rule must stay silent.
void tst_check::rules_data()
{
    QTest::addColumn<QByteArray>("edid");
    QTest::addColumn<QStringList>("expected");

    // The two unmodified EDIDs must give no findings; otherwise the other rows could not attribute
    // a finding to their own change.
    QTest::newRow("sound") << sound() << QStringList();
    QTest::newRow("sound with extension") << withextension() << QStringList();
    {
        QByteArray b = sound();
        b[3] = 0;
        fix(b);
        QTest::newRow("header") << b << QStringList{"header 0,8"};
    }
    {
        QByteArray b = withextension();
        // The checksums are deliberately not recomputed here: the changed byte makes the sum of
        // block 1 wrong, reported at its last byte, 128 + 127 = 255.
        b[200] = 1;
        QTest::newRow("checksum of block 1") << b << QStringList{"checksum 255,1"};
    }
    {
        QByteArray b = sound();
        b[126] = 1;
        fix(b);
        QTest::newRow("declared block missing") << b << QStringList{"blocks 126,1"};
        // Of block 1 only 72 bytes remain. The cut block counts as missing and gets no checksum
        // finding.
        QTest::newRow("declared block cut") << withextension().left(200) << QStringList{"blocks 126,1"};
        QByteArray c = withextension();
        c[126] = 2;
        fix(c);
        QTest::newRow("two declared, one held") << c << QStringList{"blocks 126,1"};
    }
    {
        QByteArray b = sound();
        b[24] = char(b[24] & ~0x02);
        fix(b);
        QTest::newRow("1.3 without the preferred bit") << b << QStringList{"preferred 24,1"};
        QByteArray c = sound();
        // A pixel clock of 0 in bytes 54 and 55 turns the first timing into a display descriptor,
        // whose tag is in byte 57.
        c[54] = 0;
        c[55] = 0;
        c[57] = 0x10; // tag of a dummy descriptor
        fix(c);
        QTest::newRow("1.3 with a descriptor first") << c << QStringList{"preferred 54,18"};
        QByteArray d = c;
        d[19] = 4;
        fix(d);
        QTest::newRow("1.4 may start with a descriptor") << d << QStringList{};
    }
    {
        QByteArray b = sound();
        // The blanking stays at 408, so the back porch only grows, to 408 - 0 - 112 = 296, and no
        // backporch finding joins this one.
        b[62] = 0; // horizontal front porch 48 -> 0
        fix(b);
        QTest::newRow("zero front porch") << b << QStringList{"timingzero 54,18"};
        QByteArray c = sound();
        c[63] = 0; // horizontal sync 112 -> 0
        fix(c);
        QTest::newRow("zero sync") << c << QStringList{"timingzero 54,18"};
        QByteArray d = sound();
        // Front porch 296 (bits 9-8 in byte 65) and sync 112 fill the blanking of 408.
        d[62] = char(296 - 256);
        // 0x40 sets the two upper bits of the front porch to 1: 256 + 40 = 296, and 408 - 296 -
        // 112 leaves a back porch of 0.
        d[65] = char(d[65] | 0x40);
        fix(d);
        QTest::newRow("no back porch") << d << QStringList{"backporch 54,18"};
    }
    {
        QByteArray b = sound();
        // The limit is stored in steps of 10 MHz. The finding names the timing at 54 that breaks
        // the limit, not the descriptor holding it.
        b[81] = 10; // maximum pixel clock 100 MHz, the timing needs 108
        fix(b);
        QTest::newRow("clock above the limit") << b << QStringList{"rangelimits 54,18"};
        QByteArray c = sound();
        c[77] = 61; // vertical rate from 61 Hz, the timing has 60.02
        fix(c);
        QTest::newRow("rate below the limit") << c << QStringList{"rangelimits 54,18"};
        QByteArray d = sound();
        d[77] = 61;
        d[19] = 4;
        d[76] = 0x03; // EDID 1.4: 61+255 .. 75+255 Hz
        fix(d);
        QTest::newRow("rate offsets of 1.4") << d << QStringList{"rangelimits 54,18"};
    }
    {
        QByteArray b = sound();
        b[21] = 30; // 338 mm wide image on a 30 cm screen
        fix(b);
        QTest::newRow("image wider than the screen") << b << QStringList{"imagesize 66,3"};
        QByteArray c = sound();
        // 338 mm exceeds 330 mm by 8 mm, less than the centimetre to which the screen size is
        // rounded.
        c[21] = 33; // 338 mm on 33 cm: within a centimetre
        fix(c);
        QTest::newRow("image within a centimetre") << c << QStringList{};
    }
    {
        QByteArray b = sound();
        b[117] = 0; // "V173" 0x0A, then blanks: a 0 among them
        fix(b);
        QTest::newRow("text padded with 0") << b << QStringList{"text 113,13"};
        QByteArray c = sound();
        c[117] = ' '; // no 0x0A left: the name ends in blanks
        fix(c);
        QTest::newRow("text without its end") << c << QStringList{"text 113,13"};
        QByteArray d = sound();
        // The letters A to M fill all of 113 to 125, leaving no room for a 0x0A.
        for (int i = 0; i < 13; ++i)
            d[113 + i] = char('A' + i);
        fix(d);
        QTest::newRow("thirteen characters need no end") << d << QStringList{};
    }
    {
        QByteArray b = sound();
        b[40] = 0;
        b[41] = 0;
        // The pair 20 20 must draw no finding; only the 00 00 before it is reported.
        b[42] = 0x20;
        b[43] = 0x20;
        fix(b);
        QTest::newRow("unused standard timing 00 00") << b << QStringList{"standardunused 40,2"};
        QByteArray c = sound();
        c[52] = 1;
        c[53] = 0;
        fix(c);
        QTest::newRow("unused standard timing 01 00") << c << QStringList{"standardunused 52,2"};
    }
    {
        QByteArray b = withextension();
        // Byte 133 already holds 0x90; the finding points at the repetition, not at the first
        // entry.
        b[135] = char(0x90); // VIC 16 again, marked native
        fix(b);
        QTest::newRow("duplicate VIC") << b << QStringList{"duplicatevic 135,1"};
        QByteArray c = withextension();
        // Header and four bytes now cover 132 to 136, one byte past the start of the timings at
        // 136.
        c[132] = 0x44; // four VICs: the block runs into the timings' offset
        fix(c);
        QTest::newRow("block past the offset") << c << QStringList{"blockpastoffset 132,5"};
        QByteArray d = withextension();
        // An offset of 2 points into the extension's own four header bytes.
        d[130] = 2;
        fix(d);
        QTest::newRow("offset inside the header") << d << QStringList{"timingoffset 130,1"};
    }
    {
        QByteArray b = withextension();
        // A timing of the extension without blanking.
        const unsigned char dtd[18] = {0x01, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18};
        // The clock bytes must not be 0, or the entry would not count as a timing. With active,
        // blanking, porch and sync all 0, both timing rules report the same 18 bytes.
        for (int i = 0; i < 18; ++i)
            b[136 + i] = char(dtd[i]);
        fix(b);
        QTest::newRow("zero timing in the extension") << b << QStringList{"timingzero 136,18", "backporch 136,18"};
    }
}

void tst_check::rules()
{
    QFETCH(QByteArray, edid);
    QFETCH(QStringList, expected);
    const QList<finding> findings = edidcheck::run(edid);
    QCOMPARE(kinds(findings), expected);
    for (const finding &f : findings) {
        QVERIFY(!f.text.isEmpty());
        // Ties each kind to its level: the kinds listed here must be errors and those of the other
        // rows, such as rangelimits or text, must not be.
        QCOMPARE(f.level == finding::error,
                 QByteArray("header checksum blocks preferred timingzero backporch blockpastoffset timingoffset")
                     .split(' ')
                     .contains(QByteArray(f.kind)));
    }
    QCOMPARE(edidcheck::haserror(findings),
             std::any_of(findings.cbegin(), findings.cend(), [](const finding &f) { return f.level == finding::error; }));
}

void tst_check::summary()
{
    // Builds findings directly, so the wording is tested without an EDID; only the number of each
    // level varies.
    const auto list = [](int errors, int warnings) {
        QList<finding> findings;
        for (int i = 0; i < errors; ++i)
            findings.append(finding{finding::error, "checksum", 127, 1, QString()});
        for (int i = 0; i < warnings; ++i)
            findings.append(finding{finding::warning, "text", 113, 13, QString()});
        return findings;
    };
    // Without a translator the German source texts appear. A count of 0 is left out, and one
    // warning takes the singular.
    QCOMPARE(edidcheck::summary(list(0, 0)), QStringLiteral("keine Fehler"));
    QCOMPARE(edidcheck::summary(list(2, 1)), QStringLiteral("2 Fehler, 1 Warnung"));
    QCOMPARE(edidcheck::summary(list(1, 0)), QStringLiteral("1 Fehler"));
    QCOMPARE(edidcheck::summary(list(0, 3)), QStringLiteral("3 Warnungen"));
    QVERIFY(!edidcheck::haserror(list(0, 3)));
    QVERIFY(edidcheck::haserror(list(1, 3)));
}

void tst_check::english()
{
    // The checksum is left unrepaired on purpose: the changed header byte then yields two errors,
    // and the list doubled below gives the plural "4 errors".
    QByteArray b = sound();
    b[3] = 0;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELQUIN_BINARY_DIR "/Languages/Velquin_en.qm")));
    QCoreApplication::installTranslator(&english);
    const QList<finding> findings = edidcheck::run(b);
    QList<finding> two = findings;
    two.append(findings);
    const QString summary = edidcheck::summary(two);
    // The texts compared below were already translated while the translator was installed, so
    // removing it does not change them.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(0).text, QStringLiteral("The header is not 00 FF FF FF FF FF FF 00."));
    QCOMPARE(findings.at(1).text, QStringLiteral("The checksum of block 0 is wrong."));
    QCOMPARE(summary, QStringLiteral("4 errors"));
}

QTEST_GUILESS_MAIN(tst_check)
#include "tst_check.moc"
