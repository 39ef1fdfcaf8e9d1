// GetEDIDOption: the texts both backends derive from the EDID bytes alone.
#include "lumbra.h"

#include <QtTest>

#include <cstring>
#include <utility>
#include <vector>

using patch = std::vector<std::pair<int, int>>;
// The alias is needed here because the macro takes one argument and the comma inside
// std::pair<int, int> would split it in two. Registering the type lets addColumn and QFETCH carry
// the list through a QVariant.
Q_DECLARE_METATYPE(patch)

class tst_edidoption : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void realpanel();
    void smallbuffer();
    void nullpointers();
};

// Each row lists only the bytes that differ from a block of 256 zeros, as pairs of offset and
// value, so a row shows exactly which bytes its answer depends on.
void tst_edidoption::options_data()
{
    QTest::addColumn<patch>("bytes");
    QTest::addColumn<uint>("option");
    QTest::addColumn<uint>("result");
    QTest::addColumn<QByteArray>("text");

    const uint ok = LUMBRA_OK;
    const uint none = LUMBRA_DATA_NOT_FOUND;
    const uint unknown = LUMBRA_UNKNOWN_OPTION;

    // The low byte comes first: 0x7A at 10 and 0x21 at 11 make 0x217A.
    QTest::newRow("product code 7A 21") << patch{{10, 0x7A}, {11, 0x21}} << 6u << ok << QByteArray("217A");
    QTest::newRow("product code 0 keeps 4 digits") << patch{} << 6u << ok << QByteArray("0000");
    QTest::newRow("product code upper case") << patch{{10, 0xcd}, {11, 0xab}} << 6u << ok << QByteArray("ABCD");
    // 0x01 + 0x02 * 256 = 513, printed in decimal, unlike the product code.
    QTest::newRow("serial little-endian") << patch{{12, 0x01}, {13, 0x02}} << 5u << ok << QByteArray("513");
    QTest::newRow("serial all bits, unsigned")
        << patch{{12, 0xFF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF}} << 5u << ok << QByteArray("4294967295");
    // 1 << 24 = 16777216. A check for zero that looked at the lower bytes alone would take this
    // serial as missing.
    QTest::newRow("serial only in the top byte") << patch{{15, 0x01}} << 5u << ok << QByteArray("16777216");
    QTest::newRow("serial 0: not found") << patch{} << 5u << none << QByteArray();
    // 1920 x 1080: H active 0x780 (byte 56 = 0x80, byte 58 high nibble 7), V 0x438
    const patch fullhd{{54, 0x02}, {55, 0x3A}, {56, 0x80}, {58, 0x70}, {59, 0x38}, {61, 0x40}};
    QTest::newRow("horizontal of the first timing") << fullhd << 3u << ok << QByteArray("1920");
    QTest::newRow("vertical of the first timing") << fullhd << 4u << ok << QByteArray("1080");
    // Byte 61 is 0x0F, so its high nibble adds nothing and the height is 0x10 = 16. Taking the low
    // nibble instead would give 0xF10 = 3856.
    QTest::newRow("low nibbles are not pixels") << patch{{54, 1}, {56, 0x20}, {58, 0x0F}, {59, 0x10}, {61, 0x0F}}
                                                << 4u << ok << QByteArray("16");
    // A slot is a timing when bytes 54 and 55 are not both zero. Here 54 is zero, so testing it
    // alone would miss the timing; the width is 0x40 + (1 << 8) = 320.
    QTest::newRow("pixel clock only in byte 55") << patch{{55, 1}, {56, 0x40}, {58, 0x10}} << 3u << ok
                                                 << QByteArray("320");
    // With a pixel clock of zero the slot holds a text descriptor, whose bytes must not be read as
    // a resolution.
    QTest::newRow("descriptor in slot 54: not found (3)") << patch{{57, 0xFC}} << 3u << none << QByteArray();
    QTest::newRow("descriptor in slot 54: not found (4)") << patch{{57, 0xFC}} << 4u << none << QByteArray();
    QTest::newRow("option 0") << patch{} << 0u << unknown << QByteArray();
    QTest::newRow("option 2") << patch{} << 2u << unknown << QByteArray();
    QTest::newRow("option 7") << patch{} << 7u << unknown << QByteArray();
    QTest::newRow("option 0xFFFFFFFF") << patch{} << 0xFFFFFFFFu << unknown << QByteArray();
}

void tst_edidoption::options()
{
    QFETCH(patch, bytes);
    QFETCH(uint, option);
    QFETCH(uint, result);
    QFETCH(QByteArray, text);

    uint8_t edid[256] = {};
    for (const auto &[offset, value] : bytes)
        edid[offset] = uint8_t(value);
    char buffer[128];
    // The filler makes any write by a failing call visible.
    std::memset(buffer, '#', sizeof buffer);

    QCOMPARE(GetEDIDOption(edid, option, buffer, sizeof buffer), result);
    if (result == LUMBRA_OK)
        QCOMPARE(QByteArray(buffer), text);
    else
        QCOMPARE(buffer[0], '#'); // a failure writes nothing
}

void tst_edidoption::realpanel()
{
    // A laptop panel: 1920 x 1200 in its first detailed timing, product code D291.
    QFile file(VELQUIN_SOURCE_DIR "/samples/displays/04-auo-b140uan02-laptop-auod291.bin");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // GetEDIDOption gets a pointer without a length, so a shorter sample is padded to a full 256
    // bytes first.
    bytes.resize(256, '\0');
    const auto *edid = reinterpret_cast<const uint8_t *>(bytes.constData());
    char text[128];
    QCOMPARE(GetEDIDOption(edid, LUMBRA_OPTION_PRODUCTCODE, text, sizeof text), uint(LUMBRA_OK));
    QCOMPARE(QByteArray(text), QByteArray("D291"));
    QCOMPARE(GetEDIDOption(edid, LUMBRA_OPTION_HRESOLUTION, text, sizeof text), uint(LUMBRA_OK));
    QCOMPARE(QByteArray(text), QByteArray("1920"));
    QCOMPARE(GetEDIDOption(edid, LUMBRA_OPTION_VRESOLUTION, text, sizeof text), uint(LUMBRA_OK));
    QCOMPARE(QByteArray(text), QByteArray("1200"));
}

// The size passed is smaller than the real array, so a write past the stated size lands in filler
// that can be checked instead of in foreign memory.
void tst_edidoption::smallbuffer()
{
    uint8_t edid[256] = {};
    edid[10] = 0x7A;
    edid[11] = 0x21;
    char text[8];
    std::memset(text, '#', sizeof text);
    // "217A" needs 5 bytes with its NUL
    QCOMPARE(GetEDIDOption(edid, 6, text, 4), uint(LUMBRA_BUFFER_TOO_SMALL));
    QCOMPARE(GetEDIDOption(edid, 6, text, 0), uint(LUMBRA_BUFFER_TOO_SMALL));
    QCOMPARE(QByteArray(text, sizeof text), QByteArray(sizeof text, '#'));
    // Five bytes is the exact fit, four digits and the NUL; text[5] is the first byte that must
    // stay untouched.
    QCOMPARE(GetEDIDOption(edid, 6, text, 5), uint(LUMBRA_OK));
    QCOMPARE(QByteArray(text), QByteArray("217A"));
    QCOMPARE(text[5], '#');
}

void tst_edidoption::nullpointers()
{
    uint8_t edid[256] = {};
    char text[128];
    QCOMPARE(GetEDIDOption(nullptr, 6, text, sizeof text), uint(LUMBRA_INVALID_PARAMETER));
    // The stated size is ample, so the null pointer is the one thing left to refuse.
    QCOMPARE(GetEDIDOption(edid, 6, nullptr, 128), uint(LUMBRA_INVALID_PARAMETER));
}

QTEST_APPLESS_MAIN(tst_edidoption)
#include "tst_edidoption.moc"
