/*
 * Keeps the rows of a tree, where each item owns its children and holds a plain pointer to its
 * parent. Positions and counts are checked before anything changes, so a refused call returns
 * false and leaves the item as it was. Column changes run down through the subtree, while row
 * changes touch one child list. No one is told of a change here; the caller has to announce it.
 */
#include "treeitem.h"

treeitem::treeitem(const QVector<QVariant> &values, treeitem *parent)
    : values(values), parentitem(parent)
{
}

treeitem::~treeitem()
{
    qDeleteAll(children);
}

treeitem *treeitem::childat(int row) const
{
    if (row < 0 || row >= children.size())
        return nullptr;
    return children.at(row);
}

int treeitem::childcount() const
{
    return int(children.size());
}

int treeitem::rowinparent() const
{
    if (!parentitem)
        return 0;
    // Searches the parent's list, so the cost grows with the number of siblings. The list holds
    // non-const pointers, hence the cast; nothing is changed through it. An item without a parent
    // answers 0 above.
    return int(parentitem->children.indexOf(const_cast<treeitem *>(this)));
}

int treeitem::columncount() const
{
    return int(values.size());
}

QVariant treeitem::value(int column) const
{
    if (column < 0 || column >= values.size())
        return QVariant();
    return values.at(column);
}

bool treeitem::setvalue(int column, const QVariant &v)
{
    // Never widens the row: a column must exist before it can be set.
    if (column < 0 || column >= values.size())
        return false;
    values[column] = v;
    return true;
}

bool treeitem::insertchildren(int position, int count, int columns)
{
    if (position < 0 || position > children.size() || count < 0)
        return false;
    children.reserve(children.size() + count);
    // A negative column count is taken as 0, giving children without values. Each new child names
    // this item as its parent.
    for (int i = 0; i < count; ++i)
        children.insert(position, new treeitem(QVector<QVariant>(qMax(columns, 0)), this));
    return true;
}

bool treeitem::removechildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > children.size())
        return false;
    // The list closes up after every removal, so the next child to go is again at the same
    // position. Deleting a child frees its subtree too.
    for (int i = 0; i < count; ++i)
        delete children.takeAt(position);
    return true;
}

bool treeitem::insertcolumns(int position, int count)
{
    if (position < 0 || position > values.size() || count < 0)
        return false;
    values.insert(position, count, QVariant());
    // Each child checks the position against its own width, and the result returned speaks for
    // this item alone.
    for (treeitem *child : std::as_const(children))
        child->insertcolumns(position, count);
    return true;
}

bool treeitem::removecolumns(int position, int count)
{
    if (position < 0 || count < 0 || position + count > values.size())
        return false;
    values.remove(position, count);
    for (treeitem *child : std::as_const(children))
        child->removecolumns(position, count);
    return true;
}
