// One entry of the source list on its own: the bytes it keeps from each kind
// of source, what counts as changed and as unsaved, and a new start.
#include "windowfixture.h"

#include "bytecommand.h"
#include "edid.h"
#include "sourceentry.h"

#include <QUndoStack>

using namespace fixture;

namespace {

// Block 0 of a real EDID without extension, and a block 1 of leftovers.
QByteArray leftovers()
{
    QByteArray bytes = edidbytes(baseonly).left(128);
    bytes.append(QByteArray(128, '\x5A'));
    return bytes;
}

} // namespace

class tst_sourceentry : public QObject
{
    Q_OBJECT

private slots:
    void keptbytes_data();
    void keptbytes();
    void sizes_data();
    void sizes();
    void changedmarks();
    void unsaved();
    void restart();
    void steps();
};

void tst_sourceentry::keptbytes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("asgiven");
    QTest::newRow("display") << int(sourceentry::origin::display) << false;
    QTest::newRow("system") << int(sourceentry::origin::system) << false;
    QTest::newRow("file") << int(sourceentry::origin::file) << true;
    QTest::newRow("pasted") << int(sourceentry::origin::pasted) << true;
}

// A display's entry holds what the decoder holds (no block 1 without an
// extension); a file's holds the bytes as read.
void tst_sourceentry::keptbytes()
{
    QFETCH(int, from);
    QFETCH(bool, asgiven);
    const QByteArray given = leftovers();
    const sourceentry entry(sourceentry::origin(from), given);
    const QByteArray expected = asgiven ? given : given.left(128) + QByteArray(128, '\0');
    QCOMPARE(entry.bytes(), expected);
    QCOMPARE(entry.original(), expected);
    QCOMPARE(entry.isfile(), asgiven);
    QCOMPARE(entry.decodings(), 1);
    QVERIFY(!entry.modified);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(entry.decoder().bytes()), entry.decoder().length()),
             given.left(128) + QByteArray(128, '\0'));
}

void tst_sourceentry::sizes_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    QTest::newRow("nothing") << 0 << 256;
    QTest::newRow("one block") << 128 << 256;
    QTest::newRow("two blocks") << 256 << 256;
    QTest::newRow("three blocks") << 384 << 384;
    QTest::newRow("the longest") << sourceentry::maxsize << sourceentry::maxsize;
    QTest::newRow("longer") << sourceentry::maxsize + 128 << sourceentry::maxsize;
}

void tst_sourceentry::sizes()
{
    QFETCH(int, given);
    QFETCH(int, kept);
    QByteArray bytes(given, '\x11');
    sourceentry entry(sourceentry::origin::file, bytes);
    QCOMPARE(entry.length(), kept);
    QCOMPARE(entry.bytes().left(given), bytes.left(kept));
    QCOMPARE(entry.bytes().mid(given), QByteArray(qMax(0, kept - given), '\0'));
    entry.setbytes(bytes);
    QCOMPARE(entry.length(), kept);
}

// A byte counts as changed where it differs from the original one or lies
// beyond the original bytes.
void tst_sourceentry::changedmarks()
{
    const QByteArray original = edidbytes(withextension);
    sourceentry entry(sourceentry::origin::file, original);
    QCOMPARE(entry.changed(), QBitArray(256));

    QByteArray bytes = original;
    bytes[0] = '\x01';
    bytes[255] = static_cast<char>(bytes.at(255) + 1);
    bytes.append(QByteArray(128, '\0'));
    entry.setbytes(bytes);
    const QBitArray marks = entry.changed();
    QCOMPARE(marks.size(), 384);
    QCOMPARE(marks.count(true), 2 + 128);
    QVERIFY(marks.testBit(0) && marks.testBit(255) && marks.testBit(256) && marks.testBit(383));
    QVERIFY(!marks.testBit(1) && !marks.testBit(254));

    entry.setbytes(original);
    QCOMPARE(entry.changed(), QBitArray(256));
}

// Unsaved: the bytes differ from those last saved, or before any save from
// the original ones.
void tst_sourceentry::unsaved()
{
    const QByteArray original = edidbytes(withextension);
    QByteArray edited = original;
    edited[21] = '\x20';
    sourceentry entry(sourceentry::origin::display, original);
    const int decodings = entry.decodings();
    entry.setbytes(edited);
    QVERIFY(entry.modified);
    QCOMPARE(entry.decodings(), decodings + 1);
    QCOMPARE(entry.decoder().bytes()[21], 0x20);
    entry.setbytes(original);
    QVERIFY(!entry.modified);
    entry.setbytes(edited);
    entry.saved();
    QVERIFY(!entry.modified);
    QCOMPARE(entry.original(), original);
    entry.setbytes(original);
    QVERIFY(entry.modified);
    entry.decode();
    QCOMPARE(entry.decodings(), decodings + 5);
    QVERIFY(entry.modified);
}

// Read again, the entry starts anew: new original bytes, nothing to undo,
// nothing unsaved.
void tst_sourceentry::restart()
{
    const QByteArray original = edidbytes(withextension);
    QByteArray edited = original;
    edited[21] = '\x20';
    sourceentry entry(sourceentry::origin::display, original);
    entry.undostack().push(new bytecommand(QStringLiteral("x"), original, edited,
                                           [&entry](const QByteArray &bytes) { entry.setbytes(bytes); }));
    QVERIFY(entry.modified);
    QCOMPARE(entry.undostack().count(), 1);

    const QByteArray answer = leftovers();
    entry.restart(answer);
    QCOMPARE(entry.undostack().count(), 0);
    QVERIFY(!entry.modified);
    // A display's bytes, as the decoder holds them.
    QCOMPARE(entry.bytes(), answer.left(128) + QByteArray(128, '\0'));
    QCOMPARE(entry.original(), entry.bytes());
    QCOMPARE(entry.changed(), QBitArray(256));
}

// A step hands the bytes after it on when done, those before when undone.
void tst_sourceentry::steps()
{
    QList<QByteArray> put;
    QUndoStack stack;
    stack.push(new bytecommand(QStringLiteral("Schritt"), QByteArray("a"), QByteArray("b"),
                               [&put](const QByteArray &bytes) { put.append(bytes); }));
    QCOMPARE(stack.undoText(), QStringLiteral("Schritt"));
    stack.undo();
    stack.redo();
    QCOMPARE(put, QList<QByteArray>({"b", "a", "b"}));
    const auto *step = static_cast<const bytecommand *>(stack.command(0));
    QCOMPARE(step->before(), QByteArray("a"));
    QCOMPARE(step->after(), QByteArray("b"));
}

QTEST_MAIN(tst_sourceentry)
#include "tst_sourceentry.moc"
