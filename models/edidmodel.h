#ifndef EDIDMODEL_H
#define EDIDMODEL_H

#include <QAbstractItemModel>
#include <QStringList>
#include <QVariant>

class treeitem;

// The detail tree: parses the decoder's indented report lines into rows of
// name, value and byte range. Read-only for the user.
class edidmodel : public QAbstractItemModel
{
    Q_OBJECT

public:
    edidmodel();
    ~edidmodel() override;

    edidmodel(const edidmodel &) = delete;
    edidmodel &operator=(const edidmodel &) = delete;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows a new report when role is Qt::EditRole; signals a change of the
    // top-level rows whatever the role.
    void setlines(const QVariant &value, int role);
    void buildtree(const QStringList &lines, treeitem *parent);

    // Whether the values of rows that come from bytes (rows with a byte
    // range or a value) may open an editor; off by default. The model itself
    // never changes a value: an editor writes the bytes, and a new report follows.
    void setvalueseditable(bool editable);

private:
    treeitem *itemat(const QModelIndex &index) const;

    treeitem *rootitem;
    bool valueseditable = false;
};

#endif
