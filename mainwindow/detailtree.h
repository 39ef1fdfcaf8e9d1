#ifndef DETAILTREE_H
#define DETAILTREE_H

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QTreeView>

class QAbstractItemDelegate;
class QStyleOptionViewItem;

// The tree of the decoded report. Its columns fit the widest entry of the
// whole tree, the rows of closed branches included, without opening a branch:
// a switch of the source fits them first and then opens only what the user
// wants open, so no row is laid out for nothing.
class detailtree : public QTreeView
{
    Q_OBJECT

public:
    explicit detailtree(QWidget *parent = nullptr);

    // Gives the column the width resizeColumnToContents() gives it once every
    // branch is open: the widest size hint of its entries (in the tree's
    // column with each entry's indentation added), at least the header's hint
    // while the header shows, and 0 for a tree without rows.
    void fitcolumn(int column);
    // That width without the header, not applied; -1 for a tree without rows.
    int contentwidth(int column) const;

protected:
    void changeEvent(QEvent *event) override;
    // The tree follows the keyboard's current entry; a click leaves the view
    // where it is (automatic scrolling stays off for it).
    void keyPressEvent(QKeyEvent *event) override;

private:
    int measure(const QStyleOptionViewItem &option, const QModelIndex &entry) const;

    // The delegate's widths of the texts measured so far, one table for the
    // view's font and one for each font the entries name (the report's bold
    // titles): a report repeats many names and values, and so do the reports
    // of the sources a user switches between. Emptied when the view's font
    // or style changes, on which the widths depend.
    struct measuredtexts
    {
        QFont font;
        QHash<QString, int> widths;
    };
    mutable QHash<QString, int> plainwidths;
    mutable QList<measuredtexts> fontwidths;
    mutable qsizetype measuredcount = 0;
};

#endif
