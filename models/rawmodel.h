#ifndef RAWMODEL_H
#define RAWMODEL_H

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

// The 256 EDID bytes as a 32 x 8 grid of hex texts; block 0 (and block 1 when
// byte 126 announces it) bold, the bytes of the chosen field yellow.
class rawmodel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int rows = 32;
    static constexpr int columns = 8;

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

    QStringList rowheaders;
    QStringList columnheaders;
    QStringList cells;
    int lockstart = 0;
    int locklength = 0;
};

#endif
