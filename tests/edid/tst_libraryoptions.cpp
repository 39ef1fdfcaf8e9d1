// How the decoder uses the display-access library's option texts. This test
// program brings its own GetEDIDOption, which the linker prefers to the one of
// liblumbra.so, so that every answer of the library can be played.
#include "edidfixture.h"

#include "lumbra.h"

#include <QTest>

#include <cstring>
#include <vector>

namespace {
// What the stub returns for one option. A default-constructed entry is a failure with an empty
// text, and callorder() relies on that to reset the table.
struct answer
{
    lumbra_result result = LUMBRA_DATA_NOT_FOUND;
    QByteArray text;
};

// One recorded call. The comparison with the expected bytes is made during the call, so no pointer
// to the decoder's buffer is kept.
struct call
{
    uint32_t option;
    uint32_t size;
    bool samebytes;
};

// Indexed by option number, 0 to 6. The rows of texts() fill only 3 to 6, so 0 to 2 keep failing.
answer answers[7];
std::vector<call> calls;
const unsigned char *expectedbytes = nullptr;
}

extern "C" lumbra_result GetEDIDOption(const uint8_t *edid, uint32_t option, char *text, uint32_t size)
{
    // The null test comes first because only callorder() sets expectedbytes. Both buffers must
    // then have 256 readable bytes.
    calls.push_back({option, size, expectedbytes && std::memcmp(edid, expectedbytes, 256) == 0});
    // Keeps the index inside answers. The call is already recorded, but the text buffer stays
    // untouched.
    if (option >= 7)
        return LUMBRA_UNKNOWN_OPTION;
    // The text is written even for a failing result: the decoder must not take it.
    const QByteArray &value = answers[option].text;
    // Copies at most size bytes: 200 characters for a 128-byte buffer fill it completely, and the
    // NUL below is then left out.
    std::memcpy(text, value.constData(), std::min<size_t>(size, size_t(value.size())));
    if (size_t(value.size()) < size)
        text[value.size()] = '\0';
    return answers[option].result;
}

class tst_libraryoptions : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void callorder();
};

void tst_libraryoptions::texts_data()
{
    // By position: horizontal pixels, vertical pixels, serial number, product code. The texts
    // column has the same order.
    QTest::addColumn<QList<uint>>("results"); // options 3, 4, 5, 6
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("name");
    const uint ok = LUMBRA_OK;
    const uint fail = LUMBRA_DATA_NOT_FOUND;
    // Rows with failing calls use these texts too, so a decoder that ignored the result would show
    // them.
    const QList<QByteArray> plain{"1920", "1080", "12345", "ABCD"};

    QTest::newRow("every call fails") << QList<uint>{fail, fail, fail, fail} << plain << QStringList{} << "ABC";
    QTest::newRow("every call succeeds")
        << QList<uint>{ok, ok, ok, ok} << plain
        << QStringList{"  Product Code\tABCD", "  Serial Number\t12345", "   Optimal Resolution (H/V)\t1920 x 1080"}
        << "ABC (ABCD)";
    // Together with the next row this pins the limit: results up to 0x70000000 count as success,
    // the next higher value as failure.
    QTest::newRow("0x70000000 still counts as success")
        << QList<uint>{0x70000000u, 0x70000000u, 0x60000001u, 0x70000000u} << plain
        << QStringList{"  Product Code\tABCD", "  Serial Number\t12345", "   Optimal Resolution (H/V)\t1920 x 1080"}
        << "ABC (ABCD)";
    QTest::newRow("0x70000001 fails") << QList<uint>{0x70000001u, 0x70000001u, 0x70000001u, 0x70000001u} << plain
                                      << QStringList{} << "ABC";
    QTest::newRow("serial only") << QList<uint>{fail, fail, ok, fail} << plain
                                 << QStringList{"  Serial Number\t12345"} << "ABC";
    // The line depends on the vertical value alone. The 1920 written by the failing call is
    // dropped, which leaves nothing before the " x ".
    QTest::newRow("failed horizontal value is empty")
        << QList<uint>{fail, ok, fail, fail} << plain << QStringList{"   Optimal Resolution (H/V)\t x 1080"} << "ABC";
    QTest::newRow("vertical value not a number") << QList<uint>{ok, ok, fail, fail}
                                                 << QList<QByteArray>{"1920", "n/a", "", ""} << QStringList{} << "ABC";
    QTest::newRow("vertical value empty") << QList<uint>{ok, ok, fail, fail} << QList<QByteArray>{"1920", "", "", ""}
                                          << QStringList{} << "ABC";
    QTest::newRow("horizontal value is not checked")
        << QList<uint>{ok, ok, fail, fail} << QList<QByteArray>{"wide", "768", "", ""}
        << QStringList{"   Optimal Resolution (H/V)\twide x 768"} << "ABC";
    // Texts are taken unchanged: markers stay markers, blanks stay.
    QTest::newRow("texts with markers and blanks")
        << QList<uint>{ok, ok, ok, ok} << QList<QByteArray>{"%2", "600", " %1 ", "%1%2 "}
        << QStringList{"  Product Code\t%1%2 ", "  Serial Number\t %1 ", "   Optimal Resolution (H/V)\t%2 x 600"}
        << "ABC (%1%2 )";
    // A text that fills the whole buffer without its NUL ends inside the buffer.
    QTest::newRow("text without terminator")
        << QList<uint>{fail, fail, fail, ok} << QList<QByteArray>{"", "", "", QByteArray(200, 'X')}
        << QStringList{"  Product Code\t" + QString(127, QLatin1Char('X'))} << "ABC (" + QString(127, QLatin1Char('X')) + ")";
}

void tst_libraryoptions::texts()
{
    QFETCH(QList<uint>, results);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(QStringList, expected);
    QFETCH(QString, name);
    // Must come before decode(), which calls the stub. All four entries are replaced, so nothing
    // is carried over from the previous row.
    for (int i = 0; i < 4; ++i)
        answers[3 + i] = answer{results[i], texts[i]};

    // Bytes 8 and 9 hold the vendor as three 5-bit letters: 0x0443 is 1, 2, 3, hence ABC.
    const auto e = fixture::decode(fixture::with({{8, 0x04}, {9, 0x43}}));
    QStringList found;
    for (const QString &line : e->reportlines())
        if (line.startsWith(QLatin1String("  Product Code")) || line.startsWith(QLatin1String("  Serial Number"))
            || line.startsWith(QLatin1String("   Optimal Resolution")))
            found.append(line);
    QCOMPARE(found, expected);
    QString displayname;
    e->displayname(displayname);
    QCOMPARE(displayname, name);
    // Option 6 is the product code and option 5 the serial number; a failed call must leave the
    // member empty as well as the report.
    if (results[3] > 0x70000000u)
        QVERIFY(e->productcode.isEmpty());
    if (results[2] > 0x70000000u)
        QVERIFY(e->serialnumber.isEmpty());
}

void tst_libraryoptions::callorder()
{
    // The table still holds the last row of texts().
    for (answer &a : answers)
        a = answer{};
    const fixture::bytes b = fixture::with({{8, 0x04}, {9, 0x43}, {12, 1}, {54, 1}});
    // Points into b, so it is valid only while b lives and is set back to null after decoding.
    expectedbytes = b.data();
    // Drops the calls recorded by the rows of texts(), so that index 0 is the first call of this
    // decoder.
    calls.clear();
    fixture::decode(b);
    expectedbytes = nullptr;

    // Four calls per decoder, with its own bytes and a 128-byte text buffer: 6 and 5 for the vendor, 3 and 4
    // for the screen section; other sections may ask further options afterwards.
    QVERIFY(calls.size() >= 4);
    const uint32_t order[4] = {6, 5, 3, 4};
    // The size check above leaves the function when it fails, so these four indices exist.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(calls[i].option, order[i]);
        QCOMPARE(calls[i].size, 128u);
        QVERIFY(calls[i].samebytes);
    }
}

QTEST_GUILESS_MAIN(tst_libraryoptions)
#include "tst_libraryoptions.moc"
