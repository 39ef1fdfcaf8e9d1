// The report tree's column fitting: measured from the model with every branch
// closed, it must give the widths that opening every branch and fitting the
// columns gives, whatever the tree's settings and entries.
#include "detailtree.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QtTest>

namespace {

QList<QStandardItem *> row(const QString &name, const QString &value)
{
    return {new QStandardItem(name), new QStandardItem(value)};
}

// A small report: bold titles, branches three levels deep, the widest value
// in a row that some cases hide, the longest name in a row that some span.
void fill(QStandardItemModel &model)
{
    model.setHorizontalHeaderLabels({QStringLiteral("A much longer header than any name"), QStringLiteral("Value")});
    QList<QStandardItem *> top = row(QStringLiteral("EDID"), QString());
    QFont bold;
    bold.setBold(true);
    top.at(0)->setFont(bold);
    QList<QStandardItem *> section = row(QStringLiteral("Section"), QStringLiteral("short"));
    QList<QStandardItem *> field = row(QStringLiteral("Field"), QStringLiteral("a value of middling length"));
    field.at(0)->appendRow(row(QStringLiteral("Deepest field of them all"), QStringLiteral("x")));
    section.at(0)->appendRow(field);
    top.at(0)->appendRow(section);
    top.at(0)->appendRow(row(QStringLiteral("Hidden"), QStringLiteral("the widest value of the whole report, by far")));
    top.at(0)->appendRow(row(QStringLiteral("A spanned row with by far the longest name"), QStringLiteral("y")));
    QList<QStandardItem *> icon = row(QStringLiteral("Icon"), QStringLiteral("with an icon"));
    icon.at(1)->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon));
    top.at(0)->appendRow(icon);
    model.appendRow(top);
    model.appendRow(row(QStringLiteral("Second top"), QStringLiteral("value")));
}

// The view's own measure of a column over the rows it has laid out (public
// in the base class only).
int viewhint(const QAbstractItemView &view, int column)
{
    return view.sizeHintForColumn(column);
}

} // namespace

class tst_detailtree : public QObject
{
    Q_OBJECT

private slots:
    void widthsasifopen_data();
    void widthsasifopen();
    void followsfontchange();
    void emptytree();
};

void tst_detailtree::widthsasifopen_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("header hidden") << "";
    QTest::newRow("header shown") << "header";
    QTest::newRow("root without branch marks") << "undecorated";
    QTest::newRow("row hidden") << "hidden";
    QTest::newRow("first column spanned") << "spanned";
    QTest::newRow("wide indentation") << "indent";
    QTest::newRow("tree in the second column") << "treeposition";
}

void tst_detailtree::widthsasifopen()
{
    QFETCH(QString, setting);
    QStandardItemModel model;
    fill(model);
    const QModelIndex top = model.index(0, 0);

    const auto configure = [&](detailtree &view) {
        view.setModel(&model);
        view.setHeaderHidden(setting != QLatin1String("header"));
        view.setRootIsDecorated(setting != QLatin1String("undecorated"));
        view.setRowHidden(1, top, setting == QLatin1String("hidden"));
        view.setFirstColumnSpanned(2, top, setting == QLatin1String("spanned"));
        if (setting == QLatin1String("indent"))
            view.setIndentation(40);
        if (setting == QLatin1String("treeposition"))
            view.setTreePosition(1);
    };
    detailtree fitted;
    configure(fitted);
    detailtree reference;
    configure(reference);
    reference.expandAll();

    for (int column : {0, 1}) {
        QCOMPARE(fitted.contentwidth(column), viewhint(reference, column));
        fitted.fitcolumn(column);
        reference.resizeColumnToContents(column);
        QCOMPARE(fitted.columnWidth(column), reference.columnWidth(column));
    }
    // Nothing was opened to measure it.
    QVERIFY(!fitted.isExpanded(top));
}

void tst_detailtree::followsfontchange()
{
    QStandardItemModel model;
    fill(model);
    detailtree fitted;
    fitted.setModel(&model);
    detailtree reference;
    reference.setModel(&model);
    reference.expandAll();
    const int before = fitted.contentwidth(1);

    QFont larger = fitted.font();
    larger.setPointSize(larger.pointSize() * 2);
    fitted.setFont(larger);
    reference.setFont(larger);
    QCOMPARE(fitted.contentwidth(1), viewhint(reference, 1));
    QVERIFY(fitted.contentwidth(1) > before);
}

void tst_detailtree::emptytree()
{
    // As an emptied report leaves it: the header hidden, no rows.
    QStandardItemModel model(0, 2);
    detailtree fitted;
    fitted.setModel(&model);
    fitted.setHeaderHidden(true);
    fitted.setColumnWidth(1, 123);
    QCOMPARE(fitted.contentwidth(1), -1);
    fitted.fitcolumn(1);
    QTreeView reference;
    reference.setModel(&model);
    reference.setHeaderHidden(true);
    reference.setColumnWidth(1, 123);
    reference.resizeColumnToContents(1);
    QCOMPARE(fitted.columnWidth(1), reference.columnWidth(1));
}

QTEST_MAIN(tst_detailtree)
#include "tst_detailtree.moc"
