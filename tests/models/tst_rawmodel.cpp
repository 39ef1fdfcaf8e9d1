// The raw byte table: cell texts, bold blocks, the yellow range and its
// consistency under QAbstractItemModelTester.
#include "rawmodel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A cell whose FontRole holds no valid font counts as not bold, so a model may leave the font out
// or hand on a plain one and both read the same here.
bool isbold(const QAbstractItemModel &model, int row, int column)
{
    const QVariant font = model.index(row, column).data(Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
}

// Builds 256 texts in which each cell spells its own position in two upper-case hex digits, so a
// cell shown in the wrong place is noticed: position 171 gives "AB". Position 126 would give "7E"
// but takes extensionflag instead, because byte 126 of an EDID's first block counts the extension
// blocks that follow.
QStringList cells(int extensionflag)
{
    QStringList texts;
    for (int i = 0; i < 256; ++i)
        texts.append(QString::number(i, 16).toUpper().rightJustified(2, QLatin1Char('0')));
    texts[126] = QString::number(extensionflag, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return texts;
}

// Which of the 256 cells have a yellow background; every other cell must
// be white (whiteall) or have no background.
QList<int> yellowcells(const QAbstractItemModel &model, bool &whiteall)
{
    QList<int> yellow;
    whiteall = true;
    for (int n = 0; n < 256; ++n) {
        // Byte n sits in row n / 8, column n % 8: byte 126 is row 15, column 6.
        const QVariant background = model.index(n / 8, n % 8).data(Qt::BackgroundRole);
        if (background.isValid() && background.value<QBrush>() == QBrush(Qt::yellow))
            yellow.append(n);
        // An invalid background clears whiteall just as a yellow one does, so an empty yellow list
        // with whiteall false means that some cells have no white brush at all. The rows "8,0
        // nothing" and "0,0 cleared" of locked_data differ in exactly this.
        if (!background.isValid() || background.value<QBrush>() != QBrush(Qt::white))
            whiteall = false;
    }
    return yellow;
}

} // namespace

// Qt Test runs the private slots one after another; a slot ending in _data fills the table from
// which its partner fetches, and the partner then runs once for each row. Every test builds its
// own rawmodel, so no state passes between them and their order doesn't matter.
class tst_rawmodel : public QObject
{
    Q_OBJECT

private slots:
    void fresh();
    void headers();
    void setdata_data();
    void setdata();
    void setdatawithotherrole();
    void shortlist();
    void locked_data();
    void locked();
    void alignmentandflags();
    void longedid_data();
    void longedid();
    void tester();
    void changedmarks();
    void typed_data();
    void typed();
};

void tst_rawmodel::fresh()
{
    rawmodel model;
    QCOMPARE(model.rowCount(), 32);
    QCOMPARE(model.columnCount(), 8);
    for (int row = 0; row < 32; ++row) {
        for (int column = 0; column < 8; ++column) {
            QCOMPARE(model.index(row, column).data().toString(), QStringLiteral("00"));
            // 16 rows of 8 cells are the 128 bytes of block 0, which is bold even before any data
            // is set.
            QCOMPARE(isbold(model, row, column), row < 16);
        }
    }
    bool whiteall = false;
    QVERIFY(yellowcells(model, whiteall).isEmpty());
    QVERIFY(whiteall);
}

void tst_rawmodel::headers()
{
    rawmodel model;
    // A row's label is the offset of its first byte, row * 8 in hex: row 21 starts at 168, which
    // is 0xA8. The columns count from 1 instead, so label and column number can't simply be added
    // to get an offset.
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("0x00"));
    QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("0x08"));
    QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("0x10"));
    QCOMPARE(model.headerData(21, Qt::Vertical).toString(), QStringLiteral("0xA8"));
    QCOMPARE(model.headerData(31, Qt::Vertical).toString(), QStringLiteral("0xF8"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("1"));
    QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("8"));
    QVERIFY(!model.headerData(8, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(32, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(-1, Qt::Vertical).isValid());
    // 0x84 is Qt::AlignHCenter (0x04) together with Qt::AlignVCenter (0x80). Only the vertical
    // header answers this role; the horizontal one must leave it invalid, as checked below.
    QCOMPARE(qvariant_cast<Qt::Alignment>(model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole)),
             Qt::Alignment(0x84));
    QVERIFY(!model.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
    QVERIFY(!model.headerData(3, Qt::Vertical, Qt::FontRole).isValid());
}

void tst_rawmodel::setdata_data()
{
    QTest::addColumn<int>("extensionflag");
    QTest::addColumn<bool>("block1bold");
    QTest::newRow("no extension") << 0 << false;
    QTest::newRow("one extension") << 1 << true;
    // With a count of 0xFF but only 256 bytes given, block 1 must still be bold: what matters is
    // that byte 126 isn't zero, not that it is 1 or fits the length of the list.
    QTest::newRow("odd count") << 0xFF << true;
}

void tst_rawmodel::setdata()
{
    QFETCH(int, extensionflag);
    QFETCH(bool, block1bold);
    rawmodel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setdata(cells(extensionflag), Qt::EditRole);
    // The list has as many bytes as the table has cells, so the model reports one dataChanged from
    // the first cell to the last. A list that changes the number of rows resets the model instead,
    // see longedid.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(31, 7));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("01"));
    QCOMPARE(model.index(21, 3).data().toString(), QStringLiteral("AB"));
    QCOMPARE(model.index(31, 7).data().toString(), QStringLiteral("FF"));
    for (int row = 0; row < 32; ++row)
        QCOMPARE(isbold(model, row, row % 8), row < 16 || block1bold);
}

void tst_rawmodel::setdatawithotherrole()
{
    rawmodel model;
    model.setdata(cells(1), Qt::EditRole);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // For a role other than EditRole the signal still comes, but the texts given are dropped: cell
    // 1 keeps "01" and doesn't become "11".
    model.setdata(QStringList(256, QStringLiteral("11")), Qt::DisplayRole);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("01"));
}

void tst_rawmodel::shortlist()
{
    // Fewer texts than cells must not read past the list.
    rawmodel model;
    model.setdata(QStringList{QStringLiteral("AA")}, Qt::EditRole);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("AA"));
    // A cell past the end of the list has no text at all, which differs from the "00" of a fresh
    // model. Its font still follows the block: cell 1 is bold as part of block 0, while block 1
    // stays plain because a list of one text has no byte 126 to announce it.
    QVERIFY(!model.index(0, 1).data().isValid());
    QVERIFY(isbold(model, 0, 1));
    QVERIFY(!isbold(model, 16, 0));
}

void tst_rawmodel::locked_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("yellow");
    QTest::addColumn<bool>("whiteall");

    QList<int> eighttoseventeen;
    for (int n = 8; n < 18; ++n)
        eighttoseventeen.append(n);
    QTest::newRow("8,10") << 8 << 10 << eighttoseventeen << false;
    QTest::newRow("126,1") << 126 << 1 << QList<int>{126} << false;
    // 250 + 10 would end at 260, so the range is cut off at the last cell, 255.
    QTest::newRow("250,10 ends at the table") << 250 << 10 << QList<int>{250, 251, 252, 253, 254, 255} << false;
    QTest::newRow("8,0 nothing") << 8 << 0 << QList<int>() << false;
    QTest::newRow("4,2 in header") << 4 << 2 << QList<int>() << true;
    // The start alone decides: a range that begins below 8, inside the eight bytes of the EDID
    // header, lights nothing, even though 7,4 reaches on to byte 10. The negative start below
    // follows the same rule, although -5 + 20 would end within the table.
    QTest::newRow("7,4 starts in header") << 7 << 4 << QList<int>() << true;
    QTest::newRow("0,0 cleared") << 0 << 0 << QList<int>() << true;
    QTest::newRow("negative start") << -5 << 20 << QList<int>() << true;
}

void tst_rawmodel::locked()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QList<int>, yellow);
    QFETCH(bool, whiteall);
    rawmodel model;
    model.lockedData(20, 30); // an earlier range must not linger
    // Made after the first lockedData call, so that the one signal counted below belongs to the
    // second.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.lockedData(start, length);
    QCOMPARE(changed.count(), 1);
    bool white = false;
    QCOMPARE(yellowcells(model, white), yellow);
    QCOMPARE(white, whiteall);
}

void tst_rawmodel::alignmentandflags()
{
    rawmodel model;
    for (const QModelIndex &index : {model.index(0, 0), model.index(17, 5), model.index(31, 7)}) {
        QCOMPARE(qvariant_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole)), Qt::Alignment(0x84));
        QCOMPARE(model.flags(index), Qt::ItemFlags(Qt::ItemIsEnabled));
        QVERIFY(!index.data(Qt::ToolTipRole).isValid());
        // Without seteditable(true) the model takes no text, not even two valid hex digits.
        QVERIFY(!model.setData(index, QStringLiteral("12")));
    }
    QVERIFY(!model.index(32, 0).isValid());
    QVERIFY(!model.index(0, 8).isValid());
    // The table is flat: a cell has no rows below it, as a table model must answer for a valid
    // parent.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void tst_rawmodel::longedid_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("lastlabel");
    // The last label is the size less 8, in hex: 384 - 8 = 376 = 0x178. 4 KiB still ends at 0xFF8
    // with three digits; one block more ends at 0x1078 and needs four.
    QTest::newRow("384 bytes") << 384 << "0x178";
    QTest::newRow("512 bytes") << 512 << "0x1F8";
    QTest::newRow("896 bytes") << 896 << "0x378";
    QTest::newRow("4 KiB") << 4096 << "0xFF8";
    QTest::newRow("4 KiB and a block") << 4096 + 128 << "0x1078";
    QTest::newRow("32 KiB") << 32768 << "0x7FF8";
}

// A longer EDID: 16 rows a block, labels of three (then four) hex digits,
// every block's cells shown, lit and changed; blocks 2, 4, ... grey.
void tst_rawmodel::longedid()
{
    QFETCH(int, size);
    QFETCH(QString, lastlabel);

    rawmodel model;
    // Attached before the data is set, so it checks the model through every reset that follows;
    // the QtTest mode turns what it finds into failures of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList texts = cells(1);
    // The texts repeat every 251 bytes and not every 256, so byte 256 reads "05" and a model that
    // wrapped round to the first 256 bytes would show "00" there.
    for (int i = 256; i < size; ++i)
        texts.append(QString::number(i % 251, 16).toUpper().rightJustified(2, QLatin1Char('0')));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setdata(texts, Qt::EditRole);
    QCOMPARE(reset.count(), 1);
    const int rows = size / 8;
    // The rows follow the length of the list, not byte 126: cells(1) announces one extension
    // whatever the size.
    QCOMPARE(model.rowCount(), rows);
    // A label of six characters, such as "0x1078", has four digits. The width is shared by all
    // rows, so the first label then widens too, from "0x000" to "0x0000".
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), lastlabel.size() == 6 ? "0x0000" : "0x000");
    QCOMPARE(model.headerData(31, Qt::Vertical).toString(), lastlabel.size() == 6 ? "0x00F8" : "0x0F8");
    QCOMPARE(model.headerData(rows - 1, Qt::Vertical).toString(), lastlabel);
    QVERIFY(!model.headerData(rows, Qt::Vertical).isValid());
    QCOMPARE(model.index(rows - 1, 7).data().toString(), texts.last());
    QVERIFY(!model.index(rows, 0).isValid());
    QVERIFY(isbold(model, rows - 1, 7));

    // Block 2 grey, block 3 not.
    const QBrush grey(QColor(232, 232, 232));
    // Block 2 is bytes 256 to 383, rows 32 to 47; the rows on either side of it must stay white.
    // With 384 bytes there is no row 48 to look at.
    QCOMPARE(model.index(32, 0).data(Qt::BackgroundRole).value<QBrush>(), grey);
    QCOMPARE(model.index(47, 7).data(Qt::BackgroundRole).value<QBrush>(), grey);
    QCOMPARE(model.index(31, 7).data(Qt::BackgroundRole).value<QBrush>(), QBrush(Qt::white));
    if (rows > 48)
        QCOMPARE(model.index(48, 0).data(Qt::BackgroundRole).value<QBrush>(), QBrush(Qt::white));

    // A field in block 2 and beyond lights, whole.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.lockedData(size - 10, 10);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(1).value<QModelIndex>(), model.index(rows - 1, 7));
    // Begins one byte before the range, so the cell next to it is seen to stay unlit: for 384
    // bytes 373 is not yellow, 374 to 383 are.
    for (int n = size - 11; n < size; ++n) {
        const QBrush brush = model.index(n / 8, n % 8).data(Qt::BackgroundRole).value<QBrush>();
        QCOMPARE(brush == QBrush(Qt::yellow), n >= size - 10);
    }
    model.lockedData(260, 4);
    // 260 is row 32, column 4. Its neighbour 259 shows that an unlit cell of block 2 falls back to
    // grey, not to white.
    QCOMPARE(model.index(32, 4).data(Qt::BackgroundRole).value<QBrush>(), QBrush(Qt::yellow));
    QCOMPARE(model.index(32, 3).data(Qt::BackgroundRole).value<QBrush>(), grey);

    // Back to 256 bytes: the rows and labels of today.
    model.setdata(cells(0), Qt::EditRole);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 32);
    QCOMPARE(model.headerData(31, Qt::Vertical).toString(), QStringLiteral("0xF8"));
}

void tst_rawmodel::tester()
{
    rawmodel model;
    // There are no checks of its own below: QAbstractItemModelTester examines the model at each
    // signal and fails the test. The steps go through filling, lighting, clearing, an empty list
    // and filling again.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setdata(cells(1), Qt::EditRole);
    model.lockedData(8, 10);
    model.setdata(cells(0), Qt::EditRole);
    model.lockedData(0, 0);
    model.setdata(QStringList(), Qt::EditRole);
    model.setdata(cells(0), Qt::EditRole);
}

// The bytes that differ from the original ones: their role says so and their
// text is red; the others have neither.
void tst_rawmodel::changedmarks()
{
    rawmodel model;
    model.setdata(QStringList(384, QStringLiteral("01")), Qt::EditRole);
    QBitArray marks(384);
    // The marks sit at edges: 8 starts the second row, 255 ends block 1 and 383 is the last cell
    // of the third block.
    marks.setBit(8);
    marks.setBit(255);
    marks.setBit(383);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setchanged(marks);
    QCOMPARE(changed.size(), 1);
    for (int n = 0; n < 384; ++n) {
        const QModelIndex cell = model.index(n / 8, n % 8);
        QCOMPARE(cell.data(rawmodel::changedrole).toBool(), marks.testBit(n));
        QCOMPARE(cell.data(Qt::ForegroundRole).isValid(), marks.testBit(n));
    }
    QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(200, 0, 0));
    // An empty array has no bit for any cell; the model must take that as nothing changed and not
    // look up a bit that isn't there.
    model.setchanged(QBitArray());
    QVERIFY(!model.index(1, 0).data(rawmodel::changedrole).toBool());
}

void tst_rawmodel::typed_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte"); // -1: refused
    QTest::newRow("upper case") << 9 << "4B" << 0x4B;
    QTest::newRow("lower case") << 9 << "ff" << 0xFF;
    QTest::newRow("blanks around") << 9 << " 0a " << 0x0A;
    QTest::newRow("last cell") << 255 << "80" << 0x80;
    QTest::newRow("one digit") << 9 << "4" << -1;
    QTest::newRow("three digits") << 9 << "100" << -1;
    QTest::newRow("no hex") << 9 << "g1" << -1;
    // "+1" and "-1" have the right length, and QString::toInt with base 16 would take them as
    // numbers, so neither a length check nor that conversion is enough to refuse them.
    QTest::newRow("sign") << 9 << "+1" << -1;
    QTest::newRow("minus") << 9 << "-1" << -1;
    QTest::newRow("empty") << 9 << "" << -1;
}

// Made editable, a cell hands on two hex digits and refuses anything else;
// it never keeps the text itself: the bytes are not the model's.
void tst_rawmodel::typed()
{
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(int, byte);
    rawmodel model;
    const QModelIndex index = model.index(cell / 8, cell % 8);
    QVERIFY(!(model.flags(index) & Qt::ItemIsEditable));
    model.seteditable(true);
    QCOMPARE(model.flags(index), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(index.data(Qt::EditRole).toString(), QStringLiteral("00"));
    QSignalSpy typed(&model, &rawmodel::bytetyped);
    QSignalSpy refused(&model, &rawmodel::byterefused);
    QCOMPARE(model.setData(index, text), byte >= 0);
    // A wrong role is turned down without a signal: the counts below still allow for the first
    // call only.
    QCOMPARE(model.setData(index, text, Qt::DisplayRole), false);
    QCOMPARE(index.data().toString(), QStringLiteral("00"));
    if (byte >= 0) {
        QCOMPARE(typed.size(), 1);
        // The signal carries the cell's number and the byte's value, not the text: "4B" typed into
        // cell 9 arrives as 9 and 75.
        QCOMPARE(typed.first(), QVariantList({cell, byte}));
        QCOMPARE(refused.size(), 0);
    } else {
        QCOMPARE(typed.size(), 0);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first(), QVariantList({cell}));
    }
    // A cell without a byte takes nothing.
    model.setdata(QStringList(100, QStringLiteral("00")), Qt::EditRole);
    // 100 texts fill cells 0 to 99, so row 12, column 4, which is cell 100, is the first one
    // without a byte. It isn't editable although the model still is.
    QCOMPARE(model.flags(model.index(12, 4)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QVERIFY(!model.setData(model.index(12, 4), QStringLiteral("12")));
}

// QTEST_MAIN creates the application object, which QFont needs in a program with Qt GUI.
QTEST_MAIN(tst_rawmodel)
#include "tst_rawmodel.moc"
