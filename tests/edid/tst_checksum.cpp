// The checksum byte of the base block and the extension block.
#include "checksum.h"

#include <QtTest>

#include <array>

class tst_checksum : public QObject
{
    Q_OBJECT

private slots:
    void checksumbyte_data();
    void checksumbyte();
    void otherblocks();
};

using edidbytes = std::array<unsigned char, 256>;
Q_DECLARE_METATYPE(edidbytes)

void tst_checksum::checksumbyte_data()
{
    QTest::addColumn<edidbytes>("data");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("expected");

    edidbytes zeros{};
    QTest::newRow("zeros: 0, not 256") << zeros << 1 << 0;

    edidbytes header{};
    for (int i = 1; i < 7; ++i)
        header[i] = 0xFF; // sum 6 * 255 = 1530 = 0xFA mod 256
    header[127] = 0x55;   // the old checksum byte does not count
    QTest::newRow("header only") << header << 1 << 0x06;

    edidbytes extension{};
    extension[128] = 0x02;
    extension[129] = 0x03;
    extension[254] = 0x10; // byte 254 is part of the sum
    extension[255] = 0x99;
    extension[0] = 0x77; // block 0 does not count for block 2
    QTest::newRow("extension with byte 254") << extension << 2 << 256 - 0x15;

    edidbytes full;
    full.fill(0xFF); // 127 * 255 = 32385 = 0x7E81: 0x81 → 0x7F
    QTest::newRow("all 0xFF") << full << 1 << 0x7F;
    QTest::newRow("all 0xFF, block 2") << full << 2 << 0x7F;
}

void tst_checksum::checksumbyte()
{
    QFETCH(edidbytes, data);
    QFETCH(int, block);
    QFETCH(int, expected);
    QCOMPARE(int(checksum(block, data.data())), expected);

    // With the byte in place the block sums to zero, and only then.
    const int at = block == 1 ? 127 : 255;
    data[at] = checksum(block, data.data());
    QVERIFY(checksumvalid(block, data.data()));
    data[at] = static_cast<unsigned char>(data[at] + 1);
    QVERIFY(!checksumvalid(block, data.data()));
}

void tst_checksum::otherblocks()
{
    edidbytes data;
    data.fill(0x12);
    for (int block : {0, 3, -1})
        QCOMPARE(int(checksum(block, data.data())), 0);
    QVERIFY(!checksumvalid(0, data.data()));
}

QTEST_APPLESS_MAIN(tst_checksum)
#include "tst_checksum.moc"
