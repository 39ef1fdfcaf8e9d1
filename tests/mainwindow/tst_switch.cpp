// What a switch of the source leaves on the screen, for real EDIDs: the
// tree's columns as wide as opening every branch and fitting the columns
// makes them, the branches open as the setting says, the view at its top,
// and the raw table's cells fitted to the bytes, at once while it shows and
// the moment it is shown when it was hidden.
#include "windowfixture.h"
#include "windowprobe.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

using namespace fixture;

namespace {

QStringList fixturefiles()
{
    QStringList files;
    for (const char *folder : {"/tests/fixtures/real", "/tests/fixtures/peers"}) {
        const QDir dir(QStringLiteral(VELQUIN_SOURCE_DIR) + QLatin1String(folder));
        for (const QString &name : dir.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name))
            files.append(dir.filePath(name));
    }
    return files;
}

// Another entry to switch away from: one that differs from the file.
QString otherfile(const QString &file)
{
    const QString first = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/real/") + QLatin1String(withextension);
    return file == first ? QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/real/") + QLatin1String(baseonly)
                         : first;
}

// The view's own measure of a column over the rows it has laid out.
int viewhint(const QAbstractItemView &view, int column)
{
    return view.sizeHintForColumn(column);
}

struct cellsizes
{
    QList<int> columns;
    QList<int> rows;
    bool operator==(const cellsizes &other) const { return columns == other.columns && rows == other.rows; }
};

cellsizes sizesof(const QTableView *table)
{
    cellsizes sizes;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        sizes.columns.append(table->columnWidth(column));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        sizes.rows.append(table->rowHeight(row));
    return sizes;
}

// Qt Test prints a failed comparison of sizes with this.
char *toString(const cellsizes &sizes)
{
    QStringList columns;
    for (int width : sizes.columns)
        columns.append(QString::number(width));
    QStringList rows;
    for (int height : sizes.rows)
        rows.append(QString::number(height));
    return qstrdup(qPrintable(QStringLiteral("columns %1; rows %2").arg(columns.join(QLatin1Char(' ')),
                                                                        rows.join(QLatin1Char(' ')))));
}

// A shown window with the file as entry 0 and another file as entry 1, which
// is current after loading; `file` is then shown by a switch to entry 0.
void switchto(velquin &window, const QString &file)
{
    windowprobe probe(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.loadfile(file));
    QVERIFY(window.loadfile(otherfile(file)));
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    probe.sourcebox()->setCurrentIndex(0);
}

} // namespace

class tst_switch : public QObject
{
    Q_OBJECT

private slots:
    void treeasifopened_data();
    void treeasifopened();
    void rawtablewhenshown_data();
    void rawtablewhenshown();

private:
    boxrecorder box;
};

void tst_switch::treeasifopened_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("expanded");
    for (const QString &file : fixturefiles()) {
        const QByteArray name = QFileInfo(file).fileName().toLatin1();
        QTest::newRow(name + " closed") << file << false;
        QTest::newRow(name + " open") << file << true;
    }
}

void tst_switch::treeasifopened()
{
    QFETCH(QString, file);
    QFETCH(bool, expanded);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.expandaction()->setChecked(expanded);
    // As narrow as the window goes, so that long values pass the tree's edge.
    window.resize(1, 1);
    switchto(window, file);
    QCoreApplication::processEvents();
    QVERIFY(box.boxes.isEmpty());

    detailtree *tree = probe.treeview();
    const QAbstractItemModel *rows = tree->model();
    const QModelIndex top = rows->index(0, 0);
    QVERIFY(rows->rowCount(top) > 0);
    // Open as the setting says: everything, or the top row alone.
    QList<QModelIndex> pending{top};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        QCOMPARE(tree->isExpanded(parent), expanded || parent == top);
        for (int row = 0; row < rows->rowCount(parent); ++row) {
            const QModelIndex child = rows->index(row, 0, parent);
            if (rows->hasChildren(child))
                pending.append(child);
        }
    }
    QCOMPARE(tree->verticalScrollBar()->value(), 0);
    QCOMPARE(tree->horizontalScrollBar()->value(), 0);
    const int namewidth = tree->columnWidth(0);
    const int valuewidth = tree->columnWidth(1);
    const int length = tree->header()->length();

    // The same view measured by opening every branch first.
    tree->expandAll();
    QCOMPARE(tree->contentwidth(0), viewhint(*tree, 0));
    QCOMPARE(tree->contentwidth(1), viewhint(*tree, 1));
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    QCOMPARE(namewidth, tree->columnWidth(0));
    QCOMPARE(valuewidth, tree->columnWidth(1));
    QCOMPARE(length, tree->header()->length());
}

void tst_switch::rawtablewhenshown_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    for (const QString &file : fixturefiles()) {
        const QByteArray name = QFileInfo(file).fileName().toLatin1();
        QTest::newRow(name + " shown") << file << true;
        QTest::newRow(name + " hidden") << file << false;
    }
}

void tst_switch::rawtablewhenshown()
{
    QFETCH(QString, file);
    QFETCH(bool, shown);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.advancedaction()->setChecked(shown);
    switchto(window, file);
    QCoreApplication::processEvents();
    QTableView *table = probe.rawview();
    // What fitting every row and column to the cells' contents gives, as
    // the table's headers did on every change of the bytes.
    const auto fitted = [table]() {
        const cellsizes sizes = sizesof(table);
        for (QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()})
            header->resizeSections(QHeaderView::ResizeToContents);
        return sizes;
    };

    // A table hidden during the switch fits when it is shown.
    probe.advancedaction()->setChecked(true);
    cellsizes sizes = fitted();
    QCOMPARE(sizes, sizesof(table));

    // Hidden again, switched to the other entry and shown: it fits that
    // entry's bytes.
    probe.advancedaction()->setChecked(false);
    probe.sourcebox()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    probe.advancedaction()->setChecked(true);
    sizes = fitted();
    QCOMPARE(sizes, sizesof(table));
}

QTEST_MAIN(tst_switch)
#include "tst_switch.moc"
