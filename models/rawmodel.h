#ifndef RAWMODEL_H
#define RAWMODEL_H

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

// The EDID bytes as a grid of 8 columns of hex texts, 16 rows a block and at
// least the 32 rows of blocks 0 and 1; block 0 (and the others when byte 126
// announces an extension) bold, the bytes of the chosen field yellow. Blocks
// 2 and beyond are told apart by a grey ground on every second one.
class rawmodel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int rows = 32; // blocks 0 and 1, the rows every EDID has
    static constexpr int columns = 8;
    static constexpr int blockrows = 16;

    rawmodel();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // New cell texts when role is Qt::EditRole; signals a change of the whole table whatever the role.
    void setdata(const QVariant &value, int role);

public slots:
    void lockedData(int start, int length);

private:
    void changedall();
    int rowsfor(qsizetype count) const;

    QStringList rowheaders;
    QStringList columnheaders;
    QStringList cells;
    int lockstart = 0;
    int locklength = 0;
};

#endif
