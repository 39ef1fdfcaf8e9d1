// The detail tree: parsing report lines into rows, the model's answers to views,
// and its consistency under QAbstractItemModelTester.
#include "edid.h"
#include "edidmodel.h"
#include "treeitem.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QFont>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One row as "name|value|range" (only the parts the row has), children in brackets.
QString dump(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    // Works depth first: a row's own cells are joined first, then its children are added by a
    // recursive call.
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        // Children hang at column 0 only, so this index serves as the parent for the recursion
        // whichever columns are printed.
        const QModelIndex name = model.index(row, 0, parent);
        QStringList parts;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QVariant value = model.index(row, column, parent).data();
            // An absent cell is left out, but an empty one is kept. That is how "A||8,2" (empty
            // value) differs from "A" (no value at all).
            if (value.isValid())
                parts.append(value.toString());
        }
        QString text = parts.join(QLatin1Char('|'));
        if (model.rowCount(name) > 0)
            text += QLatin1Char('[') + dump(model, name) + QLatin1Char(']');
        rows.append(text);
    }
    return rows.join(QLatin1Char(','));
}

// Checks for a font first: a cell that answers the font role with nothing counts as not bold,
// instead of being judged by a default font.
bool isbold(const QModelIndex &index)
{
    const QVariant font = index.data(Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
}

// Decodes a file below tests/fixtures into report lines. At most 256 bytes are read, and a shorter
// file leaves zeros in the rest of the buffer, so the decoder is given a full 256 bytes either
// way. A missing file ends the program at once.
QStringList corpuslines(const QString &file)
{
    QFile in(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/") + file);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("test fixture %s missing", qPrintable(file));
    unsigned char bytes[256] = {};
    const QByteArray data = in.read(256);
    std::memcpy(bytes, data.constData(), size_t(data.size()));
    return edid(bytes).reportlines();
}

} // namespace

// Tests edidmodel and the treeitem nodes. The test slots build their own objects, so none relies
// on another having run. Qt Test pairs buildtree with buildtree_data by name and runs it once for
// each row added there.
class tst_edidmodel : public QObject
{
    Q_OBJECT

private slots:
    void headers();
    void buildtree_data();
    void buildtree();
    void boldtitles();
    void flags();
    void valueseditable();
    void setlineswithotherrole();
    void setlinesreplaces();
    void removerowsrefused();
    void rowcountoutsidecolumn0();
    void editingoperations();
    void treeitemlimits();
    void tester();
};

// The three columns and their titles exist before any lines are set. Sections outside 0 to 2,
// vertical headers and other roles give an invalid value.
void tst_edidmodel::headers()
{
    edidmodel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Content"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Details"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Rawdata"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
    // Without a role argument setHeaderData uses Qt::EditRole. The same call with Qt::DisplayRole
    // is refused below, although that is the role headerData reads by default.
    QVERIFY(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Wert")));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Wert"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.setHeaderData(3, Qt::Horizontal, QStringLiteral("x")));
    QVERIFY(!model.setHeaderData(0, Qt::Vertical, QStringLiteral("x")));
    QVERIFY(!model.setHeaderData(0, Qt::Horizontal, QStringLiteral("x"), Qt::DisplayRole));
    // Still 1: a refused change must not announce itself to the views.
    QCOMPARE(changed.count(), 1);
}

// Leading blanks set a line's depth and tabs part name, value and range. The expected trees are
// written in the format of dump().
void tst_edidmodel::buildtree_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("tree");

    // A has one blank and goes under EDID, B has two and goes under A, and C with one blank
    // returns to A's level.
    QTest::newRow("example") << QStringList{"EDID", " A", "  B\t1\t8,2", " C"} << "EDID[A[B|1|8,2],C]";
    QTest::newRow("value without range") << QStringList{"EDID", "  Product Code\tX"} << "EDID[Product Code|X]";
    // Lines of white space alone are skipped and leave the depth as it was, so B still lands
    // beside A.
    QTest::newRow("blank and empty lines") << QStringList{"EDID", "", "   ", " A", "\t", " B"} << "EDID[A,B]";
    QTest::newRow("first line indented") << QStringList{" A", "B", "  C"} << "A,B[C]";
    // B, with three blanks, is A's child even though a level is skipped. C has two, fewer than B,
    // which closes B's level; it then becomes A's sibling, although it is indented further than A.
    QTest::newRow("depth jumps") << QStringList{"EDID", " A", "   B", "  C", " D"} << "EDID[A[B],C,D]";
    // D has the same three blanks as B, so it leaves C's level and becomes B's sibling.
    QTest::newRow("deeper by two") << QStringList{"EDID", " A", "   B", "    C", "   D", " E"} << "EDID[A[B[C],D],E]";
    QTest::newRow("back to root") << QStringList{"EDID", " A", "  B", "X"} << "EDID[A[B]],X";
    // Two tabs in a row enclose an empty value, which keeps "8,2" in the range column instead of
    // moving it up.
    QTest::newRow("empty value kept") << QStringList{"EDID", " A\t\t8,2"} << "EDID[A||8,2]";
    QTest::newRow("white space trimmed") << QStringList{"EDID", " A\tv\t1,1 \r\n"} << "EDID[A|v|1,1]";
    QTest::newRow("fourth part hidden") << QStringList{"EDID", " A\t1\t2,3\textra"} << "EDID[A|1|2,3]";
    // Counting stops at the tab, so this line has depth 0 and B becomes a root row in spite of the
    // blanks that follow.
    QTest::newRow("tab ends the blanks") << QStringList{"EDID", " A", "\t  B\tv"} << "EDID[A],B|v";
}

void tst_edidmodel::buildtree()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, tree);
    edidmodel model;
    // Attached before setlines, so it watches the reset and the signals too. In QtTest mode an
    // inconsistency fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setlines(lines, Qt::EditRole);
    QCOMPARE(dump(model), tree);
}

// A row without a value part is a title and is bold in all columns. EDID and A are titles here; B,
// Product Code and C are not.
void tst_edidmodel::boldtitles()
{
    edidmodel model;
    model.setlines(QStringList{"EDID", " A", "  B\t1\t8,2", "  Product Code\tX", " C\t\t9,1"}, Qt::EditRole);
    const QModelIndex root = model.index(0, 0);
    const QModelIndex a = model.index(0, 0, root);
    const QModelIndex b = model.index(0, 0, a);
    const QModelIndex code = model.index(1, 0, a);
    const QModelIndex c = model.index(1, 0, root);
    for (int column = 0; column < 3; ++column) {
        QVERIFY(isbold(model.index(0, column)));
        QVERIFY(isbold(model.index(0, column, root)));
        QVERIFY(!isbold(model.index(0, column, a)));
        QVERIFY(!isbold(model.index(1, column, a)));
        QVERIFY(!isbold(model.index(1, column, root))); // an empty value is still a value
    }
    QCOMPARE(b.siblingAtColumn(2).data().toString(), QStringLiteral("8,2"));
    QVERIFY(!code.siblingAtColumn(2).data().isValid());
    QCOMPARE(code.siblingAtColumn(1).data().toString(), QStringLiteral("X"));
    QCOMPARE(c.siblingAtColumn(1).data().toString(), QString());
    QVERIFY(!model.data(b, Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
}

// By default the name column is enabled but cannot be selected, while value and range can be.
// Nothing is editable, and setData refuses and leaves the cell as it was.
void tst_edidmodel::flags()
{
    edidmodel model;
    model.setlines(QStringList{"EDID", " A\t1\t8,2"}, Qt::EditRole);
    const QModelIndex a = model.index(0, 0, model.index(0, 0));
    QCOMPARE(model.flags(a), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(a.siblingAtColumn(1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QCOMPARE(model.flags(a.siblingAtColumn(2)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
    QVERIFY(!model.setData(a.siblingAtColumn(1), QStringLiteral("changed")));
    QCOMPARE(a.siblingAtColumn(1).data().toString(), QStringLiteral("1"));
}

// Only the values of rows that have one open an editor, and only when asked;
// the model's own cells still never change.
void tst_edidmodel::valueseditable()
{
    edidmodel model;
    // Set before the lines, which shows that the setting survives the reset made by setlines.
    model.setvalueseditable(true);
    model.setlines(QStringList{"EDID", " Title", "  A\t1\t8,2", "  B\t2"}, Qt::EditRole);
    const QModelIndex title = model.index(0, 0, model.index(0, 0));
    const QModelIndex a = model.index(0, 0, title);
    const QModelIndex b = model.index(1, 0, title);
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    QCOMPARE(model.flags(a.siblingAtColumn(1)), editable);
    QCOMPARE(model.flags(b.siblingAtColumn(1)), editable);
    QCOMPARE(model.flags(a), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(a.siblingAtColumn(2)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Title has no value part, so its value cell stays closed to editing even with the setting on.
    QCOMPARE(model.flags(title.siblingAtColumn(1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QVERIFY(!model.setData(a.siblingAtColumn(1), QStringLiteral("changed")));
    QCOMPARE(a.siblingAtColumn(1).data().toString(), QStringLiteral("1"));
    // Switching back takes effect on rows that are already there, with no new setlines call.
    model.setvalueseditable(false);
    QCOMPARE(model.flags(a.siblingAtColumn(1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// Only Qt::EditRole replaces the tree. With another role the lines are ignored, and the model
// merely reports its first root row as changed, from column 0 to 2.
void tst_edidmodel::setlineswithotherrole()
{
    edidmodel model;
    model.setlines(QStringList{"EDID", " A"}, Qt::EditRole);
    // The spies start after the first setlines, so they count the second call alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setlines(QStringList{"OTHER"}, Qt::DisplayRole);
    QCOMPARE(dump(model), QStringLiteral("EDID[A]"));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(0, 2));
}

// Each EditRole call resets the model and starts a new tree, so A and B are gone after the second
// call. A call that leaves rows behind also sends one dataChanged.
void tst_edidmodel::setlinesreplaces()
{
    edidmodel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setlines(QStringList{"EDID", " A", " B"}, Qt::EditRole);
    model.setlines(QStringList{"EDID", " C"}, Qt::EditRole);
    QCOMPARE(dump(model), QStringLiteral("EDID[C]"));
    QCOMPARE(reset.count(), 2);
    QCOMPARE(changed.count(), 2);
    // Emptied: no rows, and no change signal with invalid indexes.
    model.setlines(QStringList(), Qt::EditRole);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.count(), 3);
    QCOMPARE(changed.count(), 2);
}

void tst_edidmodel::removerowsrefused()
{
    edidmodel model;
    model.setlines(QStringList{"EDID", " A", " B"}, Qt::EditRole);
    // Shows that refusals happen before removal begins: a view told of a removal that never
    // follows would lose track of its rows.
    QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QVERIFY(!model.removeRows(0, 0));
    QVERIFY(!model.removeRows(0, -1));
    QVERIFY(!model.removeRows(0, 3, model.index(0, 0))); // only two children
    QVERIFY(!model.removeRows(-1, 1));
    QCOMPARE(removing.count(), 0);
    // Row 1 below EDID is B, so A is what remains.
    QVERIFY(model.removeRows(1, 1, model.index(0, 0)));
    QCOMPARE(dump(model), QStringLiteral("EDID[A]"));
    QCOMPARE(removing.count(), 1);
}

void tst_edidmodel::rowcountoutsidecolumn0()
{
    edidmodel model;
    model.setlines(QStringList{"EDID", " A"}, Qt::EditRole);
    QCOMPARE(model.rowCount(model.index(0, 0)), 1);
    // Children hang at column 0 only; other columns have none and give no index.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    QVERIFY(!model.index(0, 0, model.index(0, 1)).isValid());
    QVERIFY(!model.index(1, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.parent(model.index(0, 0)).isValid());
    // The parent is reported at column 0 even for a child in column 2, as views expect of a tree
    // model.
    QCOMPARE(model.parent(model.index(0, 2, model.index(0, 0))), model.index(0, 0));
}

void tst_edidmodel::editingoperations()
{
    edidmodel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setlines(QStringList{"EDID", " A\t1\t8,2"}, Qt::EditRole);
    const QModelIndex root = model.index(0, 0);

    QVERIFY(model.insertRows(1, 2, root));
    QCOMPARE(model.rowCount(root), 3);
    // Inserted rows exist but hold no values, so their cells answer with an invalid QVariant and
    // not with an empty text.
    QVERIFY(!model.index(1, 0, root).data().isValid());
    // EDID has three children by now, so row 5 lies beyond the end.
    QVERIFY(!model.insertRows(5, 1, root));
    QVERIFY(!model.insertRows(-1, 1, root));

    // Inserting at 3, the current column count, appends a column; the existing cells keep their
    // places.
    QVERIFY(model.insertColumns(3, 1));
    QCOMPARE(model.columnCount(), 4);
    QVERIFY(!model.index(0, 3, root).data().isValid());
    QVERIFY(!model.insertColumns(6, 1));
    QVERIFY(model.removeColumns(3, 1));
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.index(0, 2, root).data().toString(), QStringLiteral("8,2"));
    // Would take columns 2 and 3, but only 0 to 2 exist. The range has to fit entirely, and
    // nothing is removed in part.
    QVERIFY(!model.removeColumns(2, 2));

    // Without columns there is nothing to show: the rows go too.
    QVERIFY(model.removeColumns(0, 3));
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.rowCount(), 0);
}

// Exercises the nodes without the model, where a position out of range must be answered with null,
// an invalid value or false. The initial list gives the root two columns, holding 1 and 2.
void tst_edidmodel::treeitemlimits()
{
    treeitem root({1, 2});
    // An item without a parent reports row 0.
    QCOMPARE(root.rowinparent(), 0);
    QVERIFY(!root.childat(0));
    QVERIFY(!root.childat(-1));
    QVERIFY(!root.value(2).isValid());
    QVERIFY(!root.value(-1).isValid());
    QVERIFY(!root.setvalue(2, 3));
    QVERIFY(root.setvalue(1, 3));
    QCOMPARE(root.value(1).toInt(), 3);

    // The arguments are position, count and columns. There are no children yet, so position 1 is
    // past the end, while 0 is accepted on the next line.
    QVERIFY(!root.insertchildren(1, 1, 2));
    QVERIFY(root.insertchildren(0, 2, 1));
    QVERIFY(root.childat(1)->insertchildren(0, 1, 1));
    QCOMPARE(root.childat(1)->rowinparent(), 1);
    QCOMPARE(root.childat(1)->parent(), &root);

    // Goes down the whole tree: the root grows from two columns to three and the grandchild from
    // one to two.
    QVERIFY(root.insertcolumns(0, 1));
    QCOMPARE(root.columncount(), 3);
    QCOMPARE(root.childat(1)->childat(0)->columncount(), 2);
    QVERIFY(!root.insertcolumns(4, 1));
    // A child with fewer columns refuses silently; the root's removal stands.
    QVERIFY(root.removecolumns(1, 2));
    QCOMPARE(root.columncount(), 1);
    QCOMPARE(root.childat(0)->columncount(), 2);

    // Rows 1 and 2 are asked for, but only 0 and 1 exist.
    QVERIFY(!root.removechildren(1, 2));
    QVERIFY(root.removechildren(1, 1));
    QCOMPARE(root.childcount(), 1);
}

// Takes one model through several replacements, from large reports to an irregular tree, to empty
// and back, with the tester watching all the transitions.
void tst_edidmodel::tester()
{
    edidmodel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setlines(corpuslines(QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin")), Qt::EditRole);
    QVERIFY(model.rowCount() > 0);
    model.setlines(corpuslines(QStringLiteral("real/analog-acer-acr0019-0c20e1.bin")), Qt::EditRole);
    model.setlines(QStringList{"EDID", " A", "    B\tv\t1,2", "  C", "X"}, Qt::EditRole);
    model.setlines(QStringList(), Qt::EditRole);
    QCOMPARE(model.rowCount(), 0);
    // A role that does not rebuild, on an empty model: there is no first row to report as changed,
    // and the lines must not create one.
    model.setlines(QStringList{"EDID"}, Qt::DisplayRole);
    model.setlines(QStringList{"EDID", " A"}, Qt::EditRole);
    QCOMPARE(dump(model), QStringLiteral("EDID[A]"));
}

// The moc include has to follow, because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code from there; without it the program does not link.
QTEST_MAIN(tst_edidmodel)
#include "tst_edidmodel.moc"
