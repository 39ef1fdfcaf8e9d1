#include "detailtree.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <vector>

namespace {
// Enough for the texts of many reports; past it the table starts again, so
// that a long session does not keep every serial number it ever showed.
constexpr qsizetype measuredlimit = 20000;
} // namespace

detailtree::detailtree(QWidget *parent)
    : QTreeView(parent)
{
}

void detailtree::fitcolumn(int column)
{
    // A layout still pending is done first, as resizeColumnToContents() does:
    // it sets the header's geometry, on which a stretched last column depends.
    // With the branches closed it is a short one.
    executeDelayedItemsLayout();
    if (column < 0 || column >= header()->count())
        return;
    const int hint = header()->isHidden() ? 0 : header()->sectionSizeHint(column);
    header()->resizeSection(column, std::max(contentwidth(column), hint));
}

int detailtree::contentwidth(int column) const
{
    const QAbstractItemModel *rows = model();
    if (!rows || rows->rowCount(rootIndex()) == 0)
        return -1;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int treecolumn = treePosition() < 0 ? header()->logicalIndex(0) : treePosition();
    // Top-level entries sit one step in when the root shows its branch marks.
    const int firstlevel = rootIsDecorated() ? 1 : 0;
    const int step = indentation();

    // Every entry an open tree would show; rows the view hides are left out
    // with their branches, as the view never lays them out.
    struct branch
    {
        QModelIndex parent;
        int level;
    };
    std::vector<branch> pending{{rootIndex(), firstlevel}};
    int widest = 0;
    while (!pending.empty()) {
        const branch current = pending.back();
        pending.pop_back();
        const int count = rows->rowCount(current.parent);
        for (int row = 0; row < count; ++row) {
            if (isRowHidden(row, current.parent))
                continue;
            const QModelIndex first = rows->index(row, 0, current.parent);
            // A row spanning all columns gives the view no size hint to go by.
            if (!isFirstColumnSpanned(row, current.parent)) {
                const QModelIndex entry = column == 0 ? first : first.siblingAtColumn(column);
                int width = measure(option, entry);
                if (column == treecolumn)
                    width += current.level * step;
                widest = std::max(widest, width);
            }
            if (!(first.flags() & Qt::ItemNeverHasChildren) && rows->hasChildren(first))
                pending.push_back({first, current.level + 1});
        }
    }
    return widest;
}

int detailtree::measure(const QStyleOptionViewItem &option, const QModelIndex &entry) const
{
    QAbstractItemDelegate *delegate = itemDelegateForIndex(entry);
    // Only the view's own delegate is known to size an entry by its text and
    // font alone, and only when the entry asks for no size, icon or check box.
    if (delegate != itemDelegate() || entry.data(Qt::SizeHintRole).isValid()
        || entry.data(Qt::DecorationRole).isValid() || entry.data(Qt::CheckStateRole).isValid())
        return delegate->sizeHint(option, entry).width();

    QHash<QString, int> *widths = &plainwidths;
    const QVariant font = entry.data(Qt::FontRole);
    if (font.isValid()) {
        const QFont named = font.value<QFont>();
        auto known = std::find_if(fontwidths.begin(), fontwidths.end(),
                                  [&named](const measuredtexts &texts) { return texts.font == named; });
        if (known == fontwidths.end())
            known = fontwidths.insert(fontwidths.end(), measuredtexts{named, {}});
        widths = &known->widths;
    }
    const QString text = entry.data(Qt::DisplayRole).toString();
    const auto found = widths->constFind(text);
    if (found != widths->constEnd())
        return *found;

    const int width = delegate->sizeHint(option, entry).width();
    if (measuredcount >= measuredlimit) {
        plainwidths.clear();
        fontwidths.clear();
        measuredcount = 0;
        return width;
    }
    widths->insert(text, width);
    ++measuredcount;
    return width;
}

void detailtree::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        plainwidths.clear();
        fontwidths.clear();
        measuredcount = 0;
    }
    QTreeView::changeEvent(event);
}

void detailtree::keyPressEvent(QKeyEvent *event)
{
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after != before)
        scrollTo(after);
}
