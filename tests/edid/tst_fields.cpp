// The table of fields, one kind of encoding at a time: where the value lies,
// how a new one is written (checksum included), which values are refused and
// why, and the help in both languages.
#include "edidfixture.h"
#include "fieldcodec.h"
#include "fieldtable.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// The first field with this key.
field find(const QList<field> &all, const char *key, int nth = 0)
{
    for (const field &f : all)
        if (QByteArray(f.def->key) == key && nth-- == 0)
            return f;
    return field{};
}

// A real EDID: analog 1.3 with a range limits descriptor, a name and a serial.
QByteArray analog()
{
    return fixture::tobytearray(fixture::corpusfile(QStringLiteral("real/analog-acer-acr0019-0c20e1.bin")));
}

int sum(const QByteArray &bytes, int block)
{
    int s = 0;
    for (int i = block * 128; i < block * 128 + 128; ++i)
        s += static_cast<unsigned char>(bytes[i]);
    return s & 0xFF;
}

} // namespace

class tst_fields : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void refuse_data();
    void refuse();
    void textpadding();
    void rateoffset();
    void truncated();
    void online();
    void help();
};

void tst_fields::write_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("offset"); // the first byte the value changes
    QTest::addColumn<QByteArray>("expected"); // those bytes afterwards

    // Pixel clock 0.01 MHz steps, little endian: 148.5 MHz = 14850 = 0x3A02.
    QTest::newRow("plain two bytes") << QByteArray("timing.clock") << QVariant(148.5) << 54 << QByteArray("\x02\x3A", 2);
    // 12 bits split over byte 56 and the upper nibble of byte 58 (lower nibble kept: 0x98 & 0x0F).
    QTest::newRow("nibble split") << QByteArray("timing.hactive") << QVariant(1920.0) << 56 << QByteArray("\x80", 1);
    QTest::newRow("six bits over two bytes") << QByteArray("timing.vfrontporch") << QVariant(35.0) << 64
                                             << QByteArray("\x33", 1);
    QTest::newRow("offset") << QByteArray("id.year") << QVariant(2024.0) << 17 << QByteArray("\x22", 1);
    QTest::newRow("scaled") << QByteArray("screen.gamma") << QVariant(2.4) << 23 << QByteArray("\x8C", 1);
    QTest::newRow("scaled by ten") << QByteArray("range.clock") << QVariant(170.0) << 81 << QByteArray("\x11", 1);
    QTest::newRow("letters") << QByteArray("id.manufacturer") << QVariant(QStringLiteral("DEL")) << 8
                             << QByteArray("\x10\xAC", 2);
    QTest::newRow("text") << QByteArray("descriptor.name") << QVariant(QStringLiteral("AB")) << 113
                          << QByteArray("AB\n          ", 13);
    QTest::newRow("choice") << QByteArray("input.level") << QVariant(2) << 20 << QByteArray("\x48", 1);
    QTest::newRow("flag") << QByteArray("feature.standby") << QVariant(false) << 24 << QByteArray("\x6A", 1);
}

void tst_fields::write()
{
    QFETCH(QByteArray, key);
    QFETCH(QVariant, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    QByteArray bytes = analog();
    const QByteArray before = bytes;
    const field f = find(fieldtable::fields(bytes), key.constData());
    QVERIFY(f.def);
    QVERIFY(fieldcodec::editable(f, bytes));
    const fieldcodec::outcome result = fieldcodec::write(f, bytes, value);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(bytes.mid(offset, expected.size()).toHex(' '), expected.toHex(' '));
    // Nothing else changed but the field's bytes and the checksum, which is right again.
    for (int i = 0; i < 127; ++i)
        if (i < f.first() || i > f.last())
            QCOMPARE(bytes[i], before[i]);
    QCOMPARE(sum(bytes, 0), 0);
    // Read back as written.
    const QVariant back = fieldcodec::read(f, bytes);
    if (value.typeId() == QMetaType::Double)
        QVERIFY(qFuzzyCompare(back.toDouble(), value.toDouble()));
    else
        QCOMPARE(back, value);
}

void tst_fields::refuse_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("reason");

    QTest::newRow("above 4095") << QByteArray("timing.hactive") << QVariant(4096.0) << "Erlaubt: 0 bis 4095 Pixel";
    QTest::newRow("below 0") << QByteArray("timing.hblank") << QVariant(-1.0) << "Erlaubt: 0 bis 4095 Pixel";
    QTest::newRow("porch above 1023") << QByteArray("timing.hfrontporch") << QVariant(1024.0)
                                      << "Erlaubt: 0 bis 1023 Pixel";
    QTest::newRow("vertical sync above 63") << QByteArray("timing.vsync") << QVariant(64.0) << "Erlaubt: 0 bis 63 Zeilen";
    QTest::newRow("clock between steps") << QByteArray("timing.clock") << QVariant(148.505)
                                         << "Erlaubt: 0.01 bis 655.35 MHz";
    QTest::newRow("clock 0") << QByteArray("timing.clock") << QVariant(0.0) << "Erlaubt: 0.01 bis 655.35 MHz";
    QTest::newRow("screen 256 cm") << QByteArray("screen.width") << QVariant(256.0) << "Erlaubt: 1 bis 255 cm";
    QTest::newRow("gamma 0.99") << QByteArray("screen.gamma") << QVariant(0.99) << "Erlaubt: 1.00 bis 3.54";
    QTest::newRow("week 55") << QByteArray("id.week") << QVariant(55.0) << "Erlaubt: 0 bis 54";
    QTest::newRow("year 1989") << QByteArray("id.year") << QVariant(1989.0) << "Erlaubt: 1990 bis 2245";
    QTest::newRow("year 2246") << QByteArray("id.year") << QVariant(2246.0) << "Erlaubt: 1990 bis 2245";
    QTest::newRow("range clock not a step") << QByteArray("range.clock") << QVariant(175.0)
                                            << "Erlaubt: 10 bis 2550 MHz";
    QTest::newRow("vertical rate 0") << QByteArray("range.vmin") << QVariant(0.0) << "Erlaubt: 1 bis 255 Hz";
    QTest::newRow("rate offset needs 1.4") << QByteArray("range.vmax") << QVariant(256.0) << "Erlaubt: 1 bis 255 Hz";
    QTest::newRow("lower-case letters") << QByteArray("id.manufacturer") << QVariant(QStringLiteral("del"))
                                        << "Erlaubt: drei Buchstaben A bis Z";
    QTest::newRow("four letters") << QByteArray("id.manufacturer") << QVariant(QStringLiteral("DELL"))
                                  << "Erlaubt: drei Buchstaben A bis Z";
    QTest::newRow("14 characters") << QByteArray("descriptor.name") << QVariant(QStringLiteral("ABCDEFGHIJKLMN"))
                                   << "Erlaubt: bis zu 13 druckbare ASCII-Zeichen";
    QTest::newRow("not ASCII") << QByteArray("descriptor.name") << QVariant(QStringLiteral("Schön"))
                               << "Erlaubt: bis zu 13 druckbare ASCII-Zeichen";
    QTest::newRow("code not in the list") << QByteArray("range.support") << QVariant(3)
                                          << "Erlaubt: Default GTF, Range Limits Only, Secondary GTF, Coordinated Video Timing (CVT)";
    QTest::newRow("flag from a number") << QByteArray("feature.standby") << QVariant(1)
                                        << "Erlaubt: gesetzt oder nicht gesetzt";
    QTest::newRow("chromaticity 1") << QByteArray("colour.redx") << QVariant(1.0)
                                    << "Erlaubt: 0 bis 1 in Schritten von 1/1024";
    QTest::newRow("not a number") << QByteArray("timing.hsize") << QVariant(QStringLiteral("wide"))
                                  << "Erlaubt: 0 bis 4095 mm";
}

void tst_fields::refuse()
{
    QFETCH(QByteArray, key);
    QFETCH(QVariant, value);
    QFETCH(QString, reason);
    QByteArray bytes = analog();
    const QByteArray before = bytes;
    const field f = find(fieldtable::fields(bytes), key.constData());
    QVERIFY(f.def);
    const fieldcodec::outcome result = fieldcodec::write(f, bytes, value);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, reason);
    QCOMPARE(bytes, before);
}

// A text is stored with 0x0A after it and blanks up to 13 bytes; 13 characters need no end.
void tst_fields::textpadding()
{
    QByteArray bytes = analog();
    const field f = find(fieldtable::fields(bytes), "descriptor.name");
    QVERIFY(fieldcodec::write(f, bytes, QStringLiteral("")).ok);
    QCOMPARE(bytes.mid(113, 13), QByteArray("\n            "));
    QVERIFY(fieldcodec::write(f, bytes, QStringLiteral("ABCDEFGHIJKLM")).ok);
    QCOMPARE(bytes.mid(113, 13), QByteArray("ABCDEFGHIJKLM"));
    QCOMPARE(fieldcodec::read(f, bytes).toString(), QStringLiteral("ABCDEFGHIJKLM"));
    // Reading stops at 0x0A.
    bytes[115] = '\n';
    QCOMPARE(fieldcodec::read(f, bytes).toString(), QStringLiteral("AB"));
}

// In EDID 1.4 a rate above 255 sets its offset flag (byte 4 of the descriptor), and back.
void tst_fields::rateoffset()
{
    QByteArray bytes = analog();
    bytes[19] = 4;
    const QList<field> all = fieldtable::fields(bytes);
    const field vmax = find(all, "range.vmax");
    const field hmax = find(all, "range.hmax");
    QVERIFY(fieldcodec::write(vmax, bytes, 300.0).ok);
    QCOMPARE(int(static_cast<unsigned char>(bytes[78])), 45);
    QCOMPARE(int(bytes[76]), 0x02);
    QCOMPARE(fieldcodec::read(vmax, bytes).toDouble(), 300.0);
    // 255 keeps the flag (0 + 255), 100 clears it.
    QVERIFY(fieldcodec::write(vmax, bytes, 255.0).ok);
    QCOMPARE(int(bytes[76]), 0x02);
    QCOMPARE(int(bytes[78]), 0);
    QVERIFY(fieldcodec::write(vmax, bytes, 100.0).ok);
    QCOMPARE(int(bytes[76]), 0);
    QCOMPARE(int(bytes[78]), 100);
    QVERIFY(fieldcodec::write(hmax, bytes, 510.0).ok);
    QCOMPARE(int(bytes[76]), 0x08);
    QCOMPARE(int(static_cast<unsigned char>(bytes[80])), 255);
    const fieldcodec::outcome above = fieldcodec::write(hmax, bytes, 511.0);
    QVERIFY(!above.ok);
    QCOMPARE(above.reason, QStringLiteral("Erlaubt: 1 bis 510 kHz"));
    QCOMPARE(sum(bytes, 0), 0);

    // Before EDID 1.4 byte 4 is reserved: read as no offset, and left alone.
    bytes[19] = 3;
    QCOMPARE(fieldcodec::read(hmax, bytes).toDouble(), 255.0);
    QVERIFY(fieldcodec::write(hmax, bytes, 100.0).ok);
    QCOMPARE(int(bytes[76]), 0x08);
    QCOMPARE(int(bytes[80]), 100);
}

// A field of a block the bytes do not hold whole is listed but not editable.
void tst_fields::truncated()
{
    QByteArray bytes = fixture::tobytearray(fixture::corpusfile(QStringLiteral("real/digital-acer-acr02ff-57c7a0.bin")));
    const QList<field> whole = fieldtable::fields(bytes);
    const field clock = find(whole, "timing.clock", 1); // the first timing of the extension
    QVERIFY(clock.def);
    QVERIFY(clock.first() >= 128);
    QVERIFY(fieldcodec::editable(clock, bytes));
    QByteArray cut = bytes.left(clock.last() + 1); // the field is there, the checksum is not
    QVERIFY(!fieldcodec::editable(clock, cut));
    const QByteArray before = cut;
    const fieldcodec::outcome result = fieldcodec::write(clock, cut, 100.0);
    QVERIFY(!result.ok);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(cut, before);
    cut = bytes.left(clock.first() + 1); // half of the field
    QVERIFY(!fieldcodec::read(clock, cut).isValid());
    // The base block stays editable, its checksum corrected alone.
    const field year = find(fieldtable::fields(cut), "id.year");
    QVERIFY(fieldcodec::write(year, cut, 2020.0).ok);
    QCOMPARE(sum(cut, 0), 0);
}

void tst_fields::online()
{
    const QByteArray bytes = analog();
    const QList<field> all = fieldtable::fields(bytes);
    const QList<field> front = fieldtable::online(all, u"Front Porch (H/V)", 62, 4);
    QCOMPARE(front.size(), 2);
    QCOMPARE(QByteArray(front.at(0).def->key), QByteArray("timing.hfrontporch"));
    QCOMPARE(QByteArray(front.at(1).def->key), QByteArray("timing.vfrontporch"));
    QVERIFY(fieldtable::online(all, u"Front Porch (H/V)", 62, 3).isEmpty());
    QCOMPARE(fieldtable::online(all, u"Standard Timing 1", 38, 2).size(), 3);
    QCOMPARE(fieldtable::online(all, u"Display Product Name", 108, 18).size(), 1);
    QCOMPARE(fieldtable::online(all, u"Product Code", -1, 0).size(), 1);
}

void tst_fields::help()
{
    const QByteArray bytes = analog();
    const field hblank = find(fieldtable::fields(bytes), "timing.hblank");
    QCOMPARE(fieldcodec::helptext(*hblank.def),
             QStringLiteral("Horizontale Austastlücke in Pixeln: die Zeit ohne Bildinhalt zwischen zwei Zeilen. "
                            "Erlaubt: 0 bis 4095 Pixel."));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELQUIN_BINARY_DIR "/Languages/Velquin_en.qm")));
    QCoreApplication::installTranslator(&english);
    const QString text = fieldcodec::helptext(*hblank.def);
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(text, QStringLiteral("Horizontal blanking in pixels: the time without picture between two lines. "
                                  "Allowed: 0 to 4095 pixels."));
    // Every row has its help, in both languages.
    QCoreApplication::installTranslator(&english);
    for (const field &f : fieldtable::fields(bytes)) {
        QVERIFY2(f.def->help && *f.def->help, f.def->key);
        const QString translated = QCoreApplication::translate("fieldhelp", f.def->help);
        QVERIFY2(translated != QLatin1String(f.def->help), f.def->key);
    }
    QCoreApplication::removeTranslator(&english);
}

QTEST_GUILESS_MAIN(tst_fields)
#include "tst_fields.moc"
