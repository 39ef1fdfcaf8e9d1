/*
 * Serves a tree of treeitem rows to Qt's item views. An index made here carries the pointer of its
 * row's treeitem, and itemat() turns it back into the item the other methods work on. A new report
 * enters through setlines(), which empties the root and lets buildtree() fill it again within one
 * model reset. The root itself is never shown as a row: its values are the column headers, and its
 * column count stands for the whole table.
 */
#include "edidmodel.h"

#include "treeitem.h"

#include <QFont>
#include <QVector>

edidmodel::edidmodel()
    : QAbstractItemModel(nullptr),
      rootitem(new treeitem({QStringLiteral("Content"), QStringLiteral("Details"), QStringLiteral("Rawdata")}))
{
}

edidmodel::~edidmodel()
{
    // Each item deletes its own children, so this frees the whole tree.
    delete rootitem;
}

treeitem *edidmodel::itemat(const QModelIndex &index) const
{
    // No index, or one of another model, stands for the root; that is how the calls without a
    // parent reach the top-level rows. A foreign internalPointer() must not be cast, hence the
    // model comparison first.
    if (index.isValid() && index.model() == this) {
        if (auto *item = static_cast<treeitem *>(index.internalPointer()))
            return item;
    }
    return rootitem;
}

QModelIndex edidmodel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    // childat() answers null for a row outside the list, which becomes the invalid index here.
    treeitem *child = itemat(parent)->childat(row);
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex edidmodel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    treeitem *item = itemat(index);
    treeitem *parentitem = item->parent();
    // The root has no index of its own, so a top-level row must report an invalid parent. Deeper
    // rows name column 0 of the parent, the only column that index() and rowCount() give children.
    if (item == rootitem || !parentitem || parentitem == rootitem)
        return QModelIndex();
    return createIndex(parentitem->rowinparent(), 0, parentitem);
}

int edidmodel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 carries children: index() refuses other parents, so
    // their row count must agree and be 0.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return itemat(parent)->childcount();
}

int edidmodel::columnCount(const QModelIndex &) const
{
    return rootitem->columncount();
}

QVariant edidmodel::data(const QModelIndex &index, int role) const
{
    // itemat() would turn an invalid index into the root and show the header texts as data.
    if (!index.isValid())
        return QVariant();
    const treeitem *item = itemat(index);
    switch (role) {
    case Qt::DisplayRole:
        return item->value(index.column());
    case Qt::FontRole:
        // Title rows have no value; they are bold in every column.
        if (item->value(1).isNull()) {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant edidmodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootitem->value(section);
    return QVariant();
}

bool edidmodel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal)
        return false;
    // The header texts are the root's values, so a section outside them is refused by setvalue()
    // and no signal goes out.
    if (!rootitem->setvalue(section, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool edidmodel::insertRows(int position, int rows, const QModelIndex &parent)
{
    treeitem *item = itemat(parent);
    // A refused insertion must not be announced, or attached views go wrong.
    if (rows <= 0 || position < 0 || position > item->childcount())
        return false;
    // Qt wants the first and the last new row, both included: 3 rows at position 2 are announced
    // as 2 to 4. The tree may change only between the begin and end calls.
    beginInsertRows(parent, position, position + rows - 1);
    // New rows take the header's column count and start with empty values.
    const bool done = item->insertchildren(position, rows, rootitem->columncount());
    endInsertRows();
    return done;
}

bool edidmodel::insertColumns(int position, int columns, const QModelIndex &parent)
{
    if (columns <= 0 || position < 0 || position > rootitem->columncount())
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    // The root passes the insertion down to its descendants, so one call widens headers and rows
    // together.
    const bool done = rootitem->insertcolumns(position, columns);
    endInsertColumns();
    return done;
}

bool edidmodel::removeRows(int position, int rows, const QModelIndex &parent)
{
    treeitem *item = itemat(parent);
    if (rows <= 0 || position < 0 || position + rows > item->childcount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    const bool done = item->removechildren(position, rows);
    endRemoveRows();
    return done;
}

bool edidmodel::removeColumns(int position, int columns, const QModelIndex &parent)
{
    if (columns <= 0 || position < 0 || position + columns > rootitem->columncount())
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool done = rootitem->removecolumns(position, columns);
    endRemoveColumns();
    // Without columns the rows have nothing left to show, so the top-level rows go, each with its
    // subtree. removeRows() announces its own change and therefore has to wait until
    // endRemoveColumns() has closed this one.
    if (rootitem->columncount() == 0)
        removeRows(0, rootitem->childcount());
    return done;
}

Qt::ItemFlags edidmodel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    // A title row has a null value in column 1 and so never opens an editor, even when editing is
    // on.
    if (valueseditable && index.column() == 1 && !itemat(index)->value(1).isNull())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void edidmodel::setvalueseditable(bool editable)
{
    // No signal goes out; flags() reads the new setting the next time it is asked.
    valueseditable = editable;
}

void edidmodel::setlines(const QVariant &value, int role)
{
    if (role == Qt::EditRole) {
        // The whole tree is replaced: a reset tells attached views to drop
        // every index they hold before the new rows appear.
        beginResetModel();
        rootitem->removechildren(0, rootitem->childcount());
        buildtree(value.toStringList(), rootitem);
        endResetModel();
    }
    // Counted after the rebuild: an empty report leaves no corner cells that dataChanged could
    // name.
    const int rows = rootitem->childcount();
    const int columns = rootitem->columncount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

// Hangs each line below the nearest earlier line with less indentation, using a stack of open
// parents. It changes the items directly and announces nothing, so setlines() calls it inside a
// reset. For "A", "  B", "  C", "D", the second line pushes A with indentation 2, C finds A still
// on top, and D pops it and lands beside A.
void edidmodel::buildtree(const QStringList &lines, treeitem *parent)
{
    // The two vectors grow and shrink together: entry i of one belongs to entry i of the other.
    // The first pair, the given parent at 0, is never popped, as no line starts before position 0.
    QVector<treeitem *> parents{parent};
    QVector<int> indentations{0};
    parents.reserve(8);
    indentations.reserve(8);

    for (const QString &line : lines) {
        int position = 0;
        while (position < line.size() && line.at(position) == QLatin1Char(' '))
            ++position;
        // Trimming also takes tabs off both ends, so an empty column survives only between two
        // texts.
        const QString text = line.mid(position).trimmed();
        if (text.isEmpty())
            continue;
        // Empty parts are kept so that later columns stay in place: a name, two tabs and a byte
        // range give three parts with the range in column 2.
        const QStringList parts = text.split(QLatin1Char('\t'), Qt::KeepEmptyParts);

        // A deeper line belongs to the last row added under the current parent. If there is none
        // yet, as with an indented first line, the parent stays as it is.
        if (position > indentations.last()) {
            treeitem *top = parents.last();
            if (top->childcount() > 0) {
                parents.append(top->childat(top->childcount() - 1));
                indentations.append(position);
            }
        } else {
            while (position < indentations.last() && !parents.isEmpty()) {
                parents.removeLast();
                indentations.removeLast();
            }
        }

        treeitem *top = parents.last();
        // The row gets as many columns as the line has parts, so every setvalue() below finds its
        // column. A line without tabs has only column 0, and value(1) then answers null, which
        // data() shows in bold.
        top->insertchildren(top->childcount(), 1, int(parts.size()));
        treeitem *row = top->childat(top->childcount() - 1);
        for (int column = 0; column < parts.size(); ++column)
            row->setvalue(column, parts.at(column));
    }
}
