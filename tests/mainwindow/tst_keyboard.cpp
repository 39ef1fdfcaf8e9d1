// The window without a mouse: the arrow keys light a field's bytes as a click
// does, the tree follows the keyboard's current entry, the raw table scrolls
// to the lit bytes, and Ctrl+Q quits.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include <QAction>
#include <QTableView>
#include <QTreeView>

using namespace fixture;

namespace {

QList<int> range(int offset, int length)
{
    QList<int> bytes;
    for (int n = offset; n < offset + length; ++n)
        bytes.append(n);
    return bytes;
}

// The field's bytes as the tree's hidden column names them ("offset,length").
QList<int> fieldbytes(const QModelIndex &entry)
{
    const QStringList parts = entry.siblingAtColumn(2).data().toString().split(QLatin1Char(','));
    if (parts.size() != 2)
        return {};
    return range(parts.at(0).toInt(), parts.at(1).toInt());
}

// The entry's row lies wholly within the view's height.
bool visible(const QAbstractItemView *view, const QModelIndex &entry)
{
    const QRect shown = view->visualRect(entry);
    return shown.isValid() && shown.top() >= 0 && shown.bottom() < view->viewport()->height();
}

} // namespace

class tst_keyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    void init() { box.boxes.clear(); }

    void arrowslightfields();
    void treefollowscurrent();
    void rawtableshowslitbytes_data();
    void rawtableshowslitbytes();
    void quitshortcut();

private:
    void loadsample(velquin &window);

    boxrecorder box;
    QTemporaryDir folder;
    QTemporaryDir config; // closing writes the settings
};

void tst_keyboard::loadsample(velquin &window)
{
    const QString file = folder.filePath(QStringLiteral("sample.bin"));
    writefile(file, edidbytes(withextension));
    QVERIFY(window.loadfile(file));
}

void tst_keyboard::arrowslightfields()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    loadsample(window);
    QTreeView *tree = probe.treeview();
    QAbstractItemModel *model = tree->model();

    // From the vendor name field (bytes 8 and 9) down, in the value column:
    // each row lights its own bytes, a row without bytes none.
    tree->expandAll();
    QModelIndex vendor;
    for (const QModelIndex &found : model->match(model->index(0, 2, model->index(0, 0)), Qt::DisplayRole,
                                                 QStringLiteral("8,2"), 1, Qt::MatchExactly | Qt::MatchRecursive))
        vendor = found;
    QVERIFY(vendor.isValid());
    tree->setCurrentIndex(vendor.siblingAtColumn(1));
    QCOMPARE(litbytes(probe.rawview()), range(8, 2));
    int lit = 0;
    for (int step = 1; step <= 4; ++step) {
        const QModelIndex before = tree->currentIndex();
        QTest::keyClick(tree, Qt::Key_Down);
        QVERIFY(tree->currentIndex() != before);
        QCOMPARE(tree->currentIndex().column(), 1);
        QCOMPARE(litbytes(probe.rawview()), fieldbytes(tree->currentIndex()));
        lit += fieldbytes(tree->currentIndex()).isEmpty() ? 0 : 1;
    }
    QVERIFY(lit >= 2);
    // Left and Right move as the toolkit's tree does; whatever they reach is
    // lit as a click on it would light it: a field's bytes, by its value or
    // by its name.
    bool name = false;
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}) {
        QTest::keyClick(tree, key);
        const QModelIndex current = tree->currentIndex();
        name = name || current.column() == 0;
        QCOMPARE(litbytes(probe.rawview()), fieldbytes(current));
    }
    QVERIFY(name);
}

void tst_keyboard::treefollowscurrent()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    loadsample(window);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeView *tree = probe.treeview();
    tree->expandAll();
    tree->setCurrentIndex(tree->model()->index(0, 0));
    QVERIFY(visible(tree, tree->currentIndex()));

    for (int step = 0; step < 40; ++step)
        QTest::keyClick(tree, Qt::Key_Down);
    // Forty rows are more than the tree shows at this height.
    QVERIFY(!visible(tree, tree->model()->index(0, 0)));
    QVERIFY(visible(tree, tree->currentIndex()));
    for (int step = 0; step < 40; ++step)
        QTest::keyClick(tree, Qt::Key_Up);
    QVERIFY(visible(tree, tree->currentIndex()));
    QCOMPARE(tree->currentIndex(), tree->model()->index(0, 0));
}

void tst_keyboard::rawtableshowslitbytes_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstrow");
    QTest::addColumn<int>("lastrow");
    QTest::addColumn<bool>("first"); // the table's first scroll since it showed

    QTest::newRow("field at 219,4: row 27") << 219 << 4 << 27 << 27 << false;
    QTest::newRow("field across rows 30 and 31") << 246 << 4 << 30 << 30 + 1 << false;
    QTest::newRow("last byte") << 255 << 1 << 31 << 31 << false;
    QTest::newRow("back at the top") << 8 << 2 << 1 << 1 << false;
    QTest::newRow("first scroll: field at 219,4") << 219 << 4 << 27 << 27 << true;
    QTest::newRow("first scroll: last byte") << 255 << 1 << 31 << 31 << true;
}

void tst_keyboard::rawtableshowslitbytes()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(int, firstrow);
    QFETCH(int, lastrow);
    QFETCH(bool, first);

    velquin window(nullptr, {});
    windowprobe probe(window);
    loadsample(window);
    probe.advancedaction()->setChecked(true);
    // A small screen: the table is shorter than its 32 rows.
    window.resize(900, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView *table = probe.rawview();
    QVERIFY(!visible(table, table->model()->index(31, 0)));

    // Start at the other end, so that every row has to scroll there.
    if (!first)
        emit window.transmitdata(firstrow > 16 ? 8 : 250, 1);
    emit window.transmitdata(offset, length);
    QCOMPARE(litbytes(table), range(offset, length));
    for (int row = firstrow; row <= lastrow; ++row) {
        const QRect cell = table->visualRect(table->model()->index(row, offset % 8));
        QVERIFY2(visible(table, table->model()->index(row, offset % 8)),
                 qPrintable(QStringLiteral("row %1 at %2,%3 %4x%5 in %6 high").arg(row).arg(cell.x()).arg(cell.y())
                                .arg(cell.width()).arg(cell.height()).arg(table->viewport()->height())));
        QVERIFY(visible(table, table->model()->index(row, (offset + length - 1) % 8)));
    }
}

void tst_keyboard::quitshortcut()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
