#include "rawtable.h"

#include <QHeaderView>
#include <QScrollBar>

rawtable::rawtable(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void rawtable::fitgrid()
{
    resizeColumnsToContents();
    resizeRowsToContents();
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

void rawtable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    followheight();
}

void rawtable::followheight()
{
    if (grid.isEmpty())
        return;
    const bool scrolling = height() < grid.height();
    setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedWidth(grid.width() + (scrolling ? verticalScrollBar()->sizeHint().width() : 0));
}
