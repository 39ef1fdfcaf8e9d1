#ifndef RAWTABLE_H
#define RAWTABLE_H

#include <QSize>
#include <QTableView>

// The view of the raw bytes. Where the window has room it shows the whole
// 32 x 8 grid, no scroll bar and no space beside it; in a smaller window it
// shrinks, down to `minimumrows` rows, and gets a vertical scroll bar, for
// which it widens so that every column stays in view. It never grows beyond
// the grid.
//
// Its rows and columns fit the texts of the cells, as the cells change, but
// only while the table shows: a hidden table keeps its sizes and fits them
// the moment it is shown again, before anything of it is drawn.
class rawtable : public QTableView
{
    Q_OBJECT

public:
    static constexpr int minimumrows = 8;

    explicit rawtable(QWidget *parent = nullptr);

    // Takes the grid's size from the rows and columns as the model shows them
    // now and sets the table's limits from it; called once the model is set.
    void fitgrid();

    // The whole grid: the size a roomy window gives the table.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Several changes of the cells in a row (an edit: new bytes, their marks,
    // the lit field) fit the rows and columns once, at the end, rather than
    // measuring every cell at each change.
    void holdfit();
    void releasefit();

public slots:
    // Scrolls a table shorter than the grid so that the bytes offset to
    // offset + length - 1 show: their first row at least, all of them where
    // they fit. An empty range leaves the table where it is.
    void showbytes(int offset, int length);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Shows the scroll bar exactly while rows are cut off, and widens the
    // table by it.
    void followheight();
    // Fitted sizes while shown, the sizes as they are while hidden.
    void fitcontents(bool fit);

    QSize grid;
    int shortest = 0;
};

#endif
