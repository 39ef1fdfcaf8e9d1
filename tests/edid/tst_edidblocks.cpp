// The declared blocks of an EDID: comparing the kernel's copy with the bus
// bytes, and the bytes handed to the system as its EDID.
#include "checksum.h"
#include "edidblocks.h"

#include <QtTest>

#include <array>

using edidbytes = std::array<unsigned char, 256>;
// The tables below store their values by meta type, so the array needs one. The alias also keeps
// the comma of the array's template arguments out of the macro call.
Q_DECLARE_METATYPE(edidbytes)

namespace {

// A valid-looking EDID: header, recognisable bytes, `extensions` in byte 126
// and correct checksums.
edidbytes sample(int extensions, unsigned char seed = 0x21)
{
    edidbytes bytes{};
    // The sum wraps at 256, so with seed 0x21 byte 128 is 0xA1, byte 223 is 0 and byte 255 starts
    // as 0x20. Bytes 128 to 255 get this pattern even with no extension declared.
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<unsigned char>(seed + i);
    const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header, header + 8, bytes.begin());
    bytes[126] = static_cast<unsigned char>(extensions);
    // Byte 126 belongs to block 0, so it has to be set before this sum. Blocks are numbered from 1
    // here: block 1 ends at byte 127, block 2 at byte 255.
    bytes[127] = checksum(1, bytes.data());
    bytes[255] = checksum(2, bytes.data());
    return bytes;
}

} // namespace

class tst_edidblocks : public QObject
{
    Q_OBJECT

private slots:
    void length();
    void same_data();
    void same();
    void corrected_data();
    void corrected();
};

void tst_edidblocks::length()
{
    QCOMPARE(declaredlength(sample(0).data()), 128);
    QCOMPARE(declaredlength(sample(1).data()), 256);
    QCOMPARE(declaredlength(sample(3).data()), 256); // only one extension is kept
}

void tst_edidblocks::same_data()
{
    QTest::addColumn<edidbytes>("left");
    QTest::addColumn<edidbytes>("right");
    QTest::addColumn<bool>("expected");

    const edidbytes one = sample(0);
    edidbytes readas256 = one;
    std::fill(readas256.begin() + 128, readas256.end(), 0xFF); // what a bus gives behind block 0
    edidbytes padded = one;
    std::fill(padded.begin() + 128, padded.end(), 0); // the kernel's 128 bytes, padded
    QTest::newRow("128 bytes read as 256") << readas256 << padded << true;
    QTest::newRow("itself") << one << one << true;

    // The checksum byte takes part in the comparison: one flipped bit there is enough to make two
    // EDIDs differ.
    edidbytes lastbyte = padded;
    lastbyte[127] ^= 1;
    QTest::newRow("byte 127 differs") << readas256 << lastbyte << false;
    edidbytes firstbyte = padded;
    firstbyte[0] = 1;
    QTest::newRow("byte 0 differs") << readas256 << firstbyte << false;

    const edidbytes two = sample(1);
    edidbytes extensionbyte = two;
    extensionbyte[255] ^= 1;
    QTest::newRow("byte 255 of an extension") << two << extensionbyte << false;
    edidbytes cut = two;
    // Only the declared count changes; byte 127 keeps its old value. The two arrays therefore
    // differ in byte 126 alone.
    cut[126] = 0;
    QTest::newRow("one block declared against two") << two << cut << false;
    QTest::newRow("two blocks declared against one") << cut << two << false;
}

void tst_edidblocks::same()
{
    QFETCH(edidbytes, left);
    QFETCH(edidbytes, right);
    QFETCH(bool, expected);
    QCOMPARE(sameedid(left.data(), right.data()), expected);
    // The comparison must not depend on which side is the kernel's copy, so each row runs both
    // ways.
    QCOMPARE(sameedid(right.data(), left.data()), expected);
}

void tst_edidblocks::corrected_data()
{
    QTest::addColumn<edidbytes>("data");
    QTest::addColumn<int>("length");

    QTest::newRow("one block, valid") << sample(0) << 128;
    QTest::newRow("two blocks, valid") << sample(1) << 256;
    edidbytes wrong0 = sample(0);
    // Just one value of byte 127 fits the other 127 bytes, so any flipped bit makes the checksum
    // wrong.
    wrong0[127] ^= 0x40;
    QTest::newRow("one block, wrong checksum") << wrong0 << 128;
    edidbytes wrongboth = sample(1);
    wrongboth[127] ^= 0x40;
    wrongboth[255] ^= 0x01;
    QTest::newRow("two blocks, both wrong") << wrongboth << 256;
}

void tst_edidblocks::corrected()
{
    QFETCH(edidbytes, data);
    QFETCH(int, length);

    edidbytes out;
    // The filler exposes each byte that the call leaves unwritten, including those past the
    // declared blocks that must become 0.
    out.fill(0xAA);
    QCOMPARE(correctedblocks(data.data(), out.data()), length);
    QVERIFY(checksumvalid(1, out.data()));
    if (length == 256)
        QVERIFY(checksumvalid(2, out.data()));
    // Only the checksum bytes may change; nothing is left past the blocks.
    for (int i = 0; i < 256; ++i) {
        // With length 128 this branch also covers byte 255, which must then be 0. The source holds
        // the sample's pattern there, so copying all 256 bytes would fail.
        if (i >= length)
            QCOMPARE(int(out[i]), 0);
        else if (i != 127 && i != 255)
            QCOMPARE(int(out[i]), int(data[i]));
    }
}

QTEST_APPLESS_MAIN(tst_edidblocks)
#include "tst_edidblocks.moc"
