#ifndef TREEITEM_H
#define TREEITEM_H

#include <QList>
#include <QVariant>
#include <QVector>

// One row of the detail tree: a value per column, the child rows it owns and
// a pointer back to its parent. Plain data; the item model adapts it.
class treeitem
{
public:
    treeitem(const QVector<QVariant> &values, treeitem *parent = nullptr);
    ~treeitem();

    treeitem(const treeitem &) = delete;
    treeitem &operator=(const treeitem &) = delete;

    treeitem *childat(int row) const;
    int childcount() const;
    int rowinparent() const;
    int columncount() const;
    QVariant value(int column) const;
    bool setvalue(int column, const QVariant &v);
    bool insertchildren(int position, int count, int columns);
    bool removechildren(int position, int count);
    bool insertcolumns(int position, int count);
    bool removecolumns(int position, int count);
    treeitem *parent() const { return parentitem; }

    QVector<QVariant> values;
    QList<treeitem *> children;
    treeitem *parentitem;
};

#endif
