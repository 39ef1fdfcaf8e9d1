#include "rawtable.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

rawtable::rawtable(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A table is hidden until it is shown.
    fitcontents(false);
}

void rawtable::fitgrid()
{
    // Measured the way a shown table fits its cells, as the grid always was.
    horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // Two pixels for the frame around the cells.
    int width = verticalHeader()->sizeHint().width() + 2;
    for (int column = 0; column < model()->columnCount(); ++column)
        width += columnWidth(column);
    int height = 2;
    shortest = 2;
    for (int row = 0; row < model()->rowCount(); ++row) {
        height += rowHeight(row);
        if (row < minimumrows)
            shortest += rowHeight(row);
    }
    grid = QSize(width, height);
    // A longer EDID brings more rows: the table keeps the grid of blocks 0
    // and 1 and scrolls through the others.
    connect(model(), &QAbstractItemModel::modelReset, this, &rawtable::followheight, Qt::UniqueConnection);
    setMinimumHeight(shortest);
    setMaximumHeight(grid.height());
    // Until a layout says otherwise the table has the whole grid.
    resize(grid);
    followheight();
}

QSize rawtable::sizeHint() const
{
    if (grid.isEmpty())
        return QTableView::sizeHint();
    return QSize(maximumWidth(), grid.height());
}

QSize rawtable::minimumSizeHint() const
{
    if (grid.isEmpty())
        return QTableView::minimumSizeHint();
    return QSize(maximumWidth(), shortest);
}

void rawtable::holdfit()
{
    if (isVisible())
        fitcontents(false);
}

void rawtable::releasefit()
{
    if (isVisible())
        fitcontents(true);
}

void rawtable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    followheight();
}

void rawtable::showEvent(QShowEvent *event)
{
    fitcontents(true);
    QTableView::showEvent(event);
}

void rawtable::hideEvent(QHideEvent *event)
{
    QTableView::hideEvent(event);
    fitcontents(false);
}

void rawtable::fitcontents(bool fit)
{
    // Fitting measures every cell, which a switch of the source would pay for
    // twice (new bytes, then the highlight cleared) even with the table
    // hidden.
    const QHeaderView::ResizeMode mode = fit ? QHeaderView::ResizeToContents : QHeaderView::Fixed;
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(mode);
        if (fit)
            header->resizeSections(mode);
    }
    // The scroll ranges follow the new sizes at once, as they would have
    // followed sizes fitted long before the table was shown.
    if (fit)
        updateGeometries();
}

void rawtable::followheight()
{
    if (grid.isEmpty())
        return;
    // Every row counts: those of a longer EDID than the grid was fitted to too.
    int content = 2;
    for (int row = 0; row < model()->rowCount(); ++row)
        content += rowHeight(row);
    const bool scrolling = height() < std::max(grid.height(), content);
    setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedWidth(grid.width() + (scrolling ? verticalScrollBar()->sizeHint().width() : 0));
}

void rawtable::showbytes(int offset, int length)
{
    const QAbstractItemModel *cells = model();
    const int columns = cells ? cells->columnCount() : 0;
    if (length <= 0 || offset < 0 || columns <= 0)
        return;
    const int last = std::min((offset + length - 1) / columns, cells->rowCount() - 1);
    const int first = std::min(offset / columns, last);
    if (first < 0)
        return;
    // The last row first, then the first: a range taller than the table
    // shows from its start.
    scrollTo(cells->index(last, 0), QAbstractItemView::EnsureVisible);
    scrollTo(cells->index(first, 0), QAbstractItemView::EnsureVisible);
}
