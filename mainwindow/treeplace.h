#ifndef TREEPLACE_H
#define TREEPLACE_H

#include <QList>
#include <QModelIndex>
#include <QString>

class QAbstractItemModel;
class QTreeView;

// Where the user is in the detail tree (the open branches, the current and
// the selected entry, the scroll position), kept by what the rows are, not
// by where they are: the same bytes decoded again may give other rows. The
// report in another language has the same rows, each where it was, and the
// place fits it by position; the other decoding of the extension has rows
// more or fewer, and a row is found again by its identity: its name, its
// byte range and the block it belongs to (the first byte of its parent's
// fields), falling back to fewer of these, and among rows alike to the one
// that comes in the same order.
class treeplace
{
public:
    // The view's place in the model it shows now.
    static treeplace of(const QTreeView &view);

    // Puts the view, which shows a new model by now, at the same place. With
    // expandall every branch opens, else the branches that were open open
    // again. Answers the entry selected again, invalid when none.
    QModelIndex restore(QTreeView &view, bool expandall) const;

    // The row of the model that stands for row `row` of the place (counted
    // depth first from the top), invalid when the model has none like it.
    QModelIndex find(const QAbstractItemModel &model, int row) const;

    // What makes a row the row it is.
    struct rowid
    {
        QString name;
        QString range; // "offset,length", empty for a row without bytes
        int block = -1; // the first byte of the parent's fields, -1 for none
        int start = -1; // the first byte of the row's own fields, -1 for none
        int depth = 0;
    };
    // Every row of the model, depth first, with the index of its first column.
    static QList<rowid> rowsof(const QAbstractItemModel &model, QList<QModelIndex> *indexes = nullptr);

private:
    // The row of `now` that stands for row `row` of the place, -1 for none.
    qsizetype match(const QList<rowid> &now, int row) const;

    QList<rowid> rows;
    QList<int> expanded; // rows, as above
    int current = -1;
    int currentcolumn = 0;
    bool currentshown = false; // the current entry was in view
    int selected = -1;
    int selectedcolumn = 0;
    int top = -1; // the row at the top of the view
    int topoffset = 0; // how far that row reached above the view's top
    int vertical = 0;
    int horizontal = 0;
};

#endif
