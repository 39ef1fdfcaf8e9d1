#ifndef RAWMODEL_H
#define RAWMODEL_H

#include <QAbstractTableModel>
#include <QBitArray>
#include <QStringList>
#include <QVariant>

// The EDID bytes as a grid of 8 columns of hex texts, 16 rows a block and at
// least the 32 rows of blocks 0 and 1; block 0 (and the others when byte 126
// announces an extension) bold, the bytes of the chosen field yellow. Blocks
// 2 and beyond are told apart by a grey ground on every second one. Bytes
// that differ from the entry's original ones are marked (changedrole, red
// text). Made editable, a cell takes two hex digits, which the model hands
// on (bytetyped) rather than keeping: the bytes are the entry's.
class rawmodel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int rows = 32; // blocks 0 and 1, the rows every EDID has
    static constexpr int columns = 8;
    static constexpr int blockrows = 16;
    // True for a byte that differs from the entry's original byte.
    static constexpr int changedrole = Qt::UserRole + 1;

    rawmodel();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Two hex digits for a cell that shows a byte: bytetyped; anything else
    // is refused (byterefused) and nothing changes.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Cells that shows a byte take input; none does until this is set.
    void seteditable(bool editable);
    // One flag per byte, set where it differs from the original byte.
    void setchanged(const QBitArray &marks);

    // New cell texts when role is Qt::EditRole; signals a change of the whole table whatever the role.
    void setdata(const QVariant &value, int role);

public slots:
    void lockedData(int start, int length);

signals:
    void bytetyped(int offset, int value);
    void byterefused(int offset);

private:
    void changedall();
    int rowsfor(qsizetype count) const;

    QStringList rowheaders;
    QStringList columnheaders;
    QStringList cells;
    int lockstart = 0;
    int locklength = 0;
    QBitArray changed;
    bool editable = false;
};

#endif
