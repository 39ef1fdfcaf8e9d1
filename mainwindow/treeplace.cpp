#include "treeplace.h"

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace {

// The first byte of an "offset,length" text, -1 for none.
int firstbyte(const QString &range)
{
    const qsizetype comma = range.lastIndexOf(QLatin1Char(','));
    if (comma <= 0)
        return -1;
    bool number = false;
    const int offset = range.left(comma).toInt(&number);
    return number ? offset : -1;
}

// The keys a row is looked for by, best first: a key that the row lacks
// (a range it has not) gives no match.
constexpr int keycount = 7;

bool samekey(int key, const treeplace::rowid &a, const treeplace::rowid &b)
{
    switch (key) {
    case 0:
        return a.name == b.name && a.range == b.range && a.block == b.block;
    case 1:
        return a.name == b.name && a.range == b.range;
    case 2:
        return !a.range.isEmpty() && a.range == b.range && a.block == b.block;
    case 3:
        return !a.range.isEmpty() && a.range == b.range;
    case 4:
        return a.name == b.name && a.block == b.block;
    case 5:
        return a.name == b.name;
    default:
        // A title renamed: the fields below it start at the same byte.
        return a.start >= 0 && a.start == b.start && a.depth == b.depth;
    }
}

// The same rows in the same places: the report in another language.
bool sameshape(const QList<treeplace::rowid> &a, const QList<treeplace::rowid> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const treeplace::rowid &x, const treeplace::rowid &y) {
                          return x.depth == y.depth && x.range == y.range;
                      });
}

} // namespace

QList<treeplace::rowid> treeplace::rowsof(const QAbstractItemModel &model, QList<QModelIndex> *indexes)
{
    QList<rowid> rows;
    QList<qsizetype> parents;
    // Walks a branch, answering the first byte of its fields.
    const std::function<int(const QModelIndex &, qsizetype, int)> walk = [&](const QModelIndex &parent,
                                                                               qsizetype parentrow, int depth) {
        int first = -1;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex entry = model.index(row, 0, parent);
            rowid id;
            id.name = entry.data().toString().trimmed();
            id.range = entry.siblingAtColumn(2).data().toString();
            id.depth = depth;
            const qsizetype at = rows.size();
            rows.append(id);
            parents.append(parentrow);
            if (indexes)
                indexes->append(entry);
            const int below = walk(entry, at, depth + 1);
            const int own = firstbyte(id.range);
            const int start = own >= 0 ? own : below;
            rows[at].start = start;
            if (start >= 0 && (first < 0 || start < first))
                first = start;
        }
        return first;
    };
    walk(QModelIndex(), -1, 0);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].block = parents.at(i) >= 0 ? rows.at(parents.at(i)).start : -1;
    return rows;
}

treeplace treeplace::of(const QTreeView &view)
{
    treeplace where;
    const QAbstractItemModel *model = view.model();
    if (!model)
        return where;
    QList<QModelIndex> indexes;
    where.rows = rowsof(*model, &indexes);
    // The branches open and in view: a branch open below a closed one is
    // not part of what the user sees.
    const auto shown = [&view](const QModelIndex &entry) {
        for (QModelIndex up = entry.parent(); up.isValid(); up = up.parent()) {
            if (!view.isExpanded(up))
                return false;
        }
        return true;
    };
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (view.isExpanded(indexes.at(i)) && shown(indexes.at(i)))
            where.expanded.append(int(i));
    }
    const auto rowof = [&indexes](const QModelIndex &entry) {
        return entry.isValid() ? int(indexes.indexOf(entry.siblingAtColumn(0))) : -1;
    };
    const QModelIndex current = view.currentIndex();
    where.current = rowof(current);
    where.currentcolumn = current.column();
    where.currentshown = current.isValid() && shown(current)
                         && view.viewport()->rect().intersects(view.visualRect(current));
    const QModelIndexList chosen =
        view.selectionModel() ? view.selectionModel()->selectedIndexes() : QModelIndexList();
    if (!chosen.isEmpty()) {
        where.selected = rowof(chosen.first());
        where.selectedcolumn = chosen.first().column();
    }
    const QModelIndex top = view.indexAt(QPoint(0, 0));
    where.top = rowof(top);
    where.topoffset = top.isValid() ? view.visualRect(top).top() : 0;
    where.vertical = view.verticalScrollBar()->value();
    where.horizontal = view.horizontalScrollBar()->value();
    return where;
}

QModelIndex treeplace::find(const QAbstractItemModel &model, int row) const
{
    QList<QModelIndex> indexes;
    const qsizetype at = match(rowsof(model, &indexes), row);
    return at < 0 ? QModelIndex() : indexes.at(at);
}

qsizetype treeplace::match(const QList<rowid> &now, int row) const
{
    if (row < 0 || row >= rows.size())
        return -1;
    if (sameshape(rows, now))
        return row;
    const rowid &wanted = rows.at(row);
    for (int key = 0; key < keycount; ++key) {
        if (!samekey(key, wanted, wanted))
            continue;
        // Among the rows alike, the one in the same order.
        qsizetype order = 0;
        for (int before = 0; before < row; ++before)
            order += samekey(key, wanted, rows.at(before)) ? 1 : 0;
        QList<qsizetype> alike;
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (samekey(key, wanted, now.at(i)))
                alike.append(i);
        }
        if (!alike.isEmpty())
            return alike.at(std::min(order, alike.size() - 1));
    }
    return -1;
}

QModelIndex treeplace::restore(QTreeView &view, bool expandall) const
{
    const QAbstractItemModel *model = view.model();
    if (!model)
        return QModelIndex();
    QList<QModelIndex> indexes;
    const QList<rowid> now = rowsof(*model, &indexes);
    const bool same = sameshape(rows, now);
    const auto found = [&](int row, int column) {
        // The same rows in the same places (the bytes edited, another
        // language) need no search, which for every open branch would cost
        // a walk over all rows.
        const qsizetype at = same ? (row >= 0 && row < now.size() ? row : -1) : match(now, row);
        return at < 0 ? QModelIndex() : indexes.at(at).siblingAtColumn(column);
    };

    // A branch open in view is found again in view: the branches it lies in
    // open with it, whatever they are called now.
    const auto reveal = [&view](const QModelIndex &entry) {
        for (QModelIndex up = entry; up.isValid(); up = up.parent())
            view.expand(up.siblingAtColumn(0));
    };
    view.collapseAll();
    if (expandall) {
        view.expandAll();
    } else {
        for (const int row : expanded) {
            const QModelIndex branch = found(row, 0);
            if (branch.isValid())
                reveal(branch);
        }
        const QModelIndex now = found(current, 0);
        if (currentshown && now.isValid())
            reveal(now.parent());
    }
    QModelIndex chosen;
    if (QItemSelectionModel *selection = view.selectionModel()) {
        const QModelIndex now = found(current, currentcolumn);
        if (now.isValid())
            selection->setCurrentIndex(now, QItemSelectionModel::NoUpdate);
        chosen = found(selected, selectedcolumn);
        if (chosen.isValid())
            selection->select(chosen, QItemSelectionModel::ClearAndSelect);
        else
            selection->clearSelection();
    }
    // The scroll ranges follow the rows only once they are laid out.
    view.doItemsLayout();
    QScrollBar *bar = view.verticalScrollBar();
    if (same) {
        bar->setValue(vertical);
    } else {
        // The row that was at the top is at the top again; the current
        // entry, if it was in view, stays in view.
        const QModelIndex first = found(top, 0);
        if (first.isValid()) {
            view.scrollTo(first, QAbstractItemView::PositionAtTop);
            if (view.verticalScrollMode() == QAbstractItemView::ScrollPerPixel)
                bar->setValue(bar->value() - topoffset);
        }
        const QModelIndex now = view.currentIndex();
        if (currentshown && now.isValid())
            view.scrollTo(now, QAbstractItemView::EnsureVisible);
    }
    view.horizontalScrollBar()->setValue(horizontal);
    return chosen;
}
