// The 24C02 model: page writes wrap inside their 8-byte page.
#include "eeprom.h"

#include <QtTest>

using lumbra::eeprom;

// The model is driven directly here, without a folder, handles or the exported functions, so a
// failure points at the page arithmetic or at load itself.
class tst_eeprom : public QObject
{
    Q_OBJECT

private slots:
    void pagewrite_data();
    void pagewrite();
    void loadpadsandcuts();
};

// The targets are written out by hand rather than computed, so the test does not repeat the
// formula it checks.
void tst_eeprom::pagewrite_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    // offsets that receive data byte 0, 1, 2, ... in turn
    QTest::addColumn<QList<int>>("targets");

    QTest::newRow("whole first page") << 0 << 8 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("whole page 16") << 128 << 8 << QList<int>{128, 129, 130, 131, 132, 133, 134, 135};
    QTest::newRow("inside a page") << 13 << 3 << QList<int>{13, 14, 15};
    QTest::newRow("one byte at the page end") << 7 << 1 << QList<int>{7};
    QTest::newRow("wraps to the page start") << 6 << 8 << QList<int>{6, 7, 0, 1, 2, 3, 4, 5};
    QTest::newRow("wraps in the middle of the memory") << 61 << 5 << QList<int>{61, 62, 63, 56, 57};
    // 250 lies in the page 248 to 255: six bytes fit up to 255 and the last two go to 248 and 249.
    QTest::newRow("last page wraps, never to offset 0") << 250 << 8
                                                        << QList<int>{250, 251, 252, 253, 254, 255, 248, 249};
}

void tst_eeprom::pagewrite()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QList<int>, targets);

    eeprom memory;
    uint8_t before[eeprom::size];
    // Every offset starts with a value of its own, so bytes that were moved or swapped show up in
    // the comparison.
    for (int i = 0; i < int(eeprom::size); ++i)
        before[i] = uint8_t(0x80 ^ i);
    memory.load(before, sizeof before);

    // The first byte is the start offset and up to eight data bytes follow, as on the wire.
    uint8_t page[9] = {uint8_t(start)};
    for (int i = 0; i < count; ++i)
        page[1 + i] = uint8_t(0xA0 + i);
    // The length counts the offset byte too, hence count + 1.
    memory.write(page, std::size_t(count + 1));

    QByteArray expected(reinterpret_cast<const char *>(before), sizeof before);
    for (int i = 0; i < targets.size(); ++i)
        expected[targets[i]] = char(0xA0 + i);
    const QByteArray actual(reinterpret_cast<const char *>(memory.data().data()), int(memory.data().size()));
    QCOMPARE(actual.toHex(' '), expected.toHex(' '));
}

void tst_eeprom::loadpadsandcuts()
{
    eeprom memory;
    QByteArray shortimage(128, char(0x11));
    memory.load(reinterpret_cast<const uint8_t *>(shortimage.constData()), 128);
    QCOMPARE(memory.data()[127], uint8_t(0x11));
    QCOMPARE(memory.data()[128], uint8_t(0));
    QCOMPARE(memory.data()[255], uint8_t(0));

    // Byte 255 differs from its neighbours, which shows that the first 256 bytes are kept and not
    // the last ones. This second load also replaces what the first left behind.
    QByteArray longimage(384, char(0x22));
    longimage[255] = char(0x33);
    memory.load(reinterpret_cast<const uint8_t *>(longimage.constData()), 384);
    QCOMPARE(memory.data()[0], uint8_t(0x22));
    QCOMPARE(memory.data()[255], uint8_t(0x33));
}

QTEST_APPLESS_MAIN(tst_eeprom)
#include "tst_eeprom.moc"
