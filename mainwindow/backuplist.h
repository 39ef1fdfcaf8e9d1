#ifndef BACKUPLIST_H
#define BACKUPLIST_H

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The backups of the backups folder as a table, newest first: the display
// and the connector they came from, the display's maker and product, the
// time and the size, and the file's full name. Listing the folder reads the
// folder only; a row's file is looked at (its size, the bytes that give maker
// and product) when the row is first asked for, so that a folder of ten
// thousand backups lists at once.
// QtCore only.
class backuplist : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum column { displaycolumn, connectorcolumn, productcolumn, timecolumn, sizecolumn, filecolumn, columns };

    explicit backuplist(QObject *parent = nullptr);

    // Lists the .bin files of the folder (hidden ones left out: a backup
    // being written); a folder that is not there lists nothing.
    void load(const QString &folder);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString path(int row) const;
    QString connector(int row) const;

    // "SAM (05CD)": the maker's three letters and the product code of an
    // EDID's bytes 8 to 11, as the source list names a display; empty for
    // fewer than 12 bytes or a block that does not start with the EDID header.
    static QString product(const QByteArray &bytes);

private:
    struct backup
    {
        QString name;
        QString display;   // "Anzeige 2"
        QString connector;
        QString time;      // "2026-12-16 14:35:01"
        qint64 order = 0;  // 20261216143501: the newest first
        int number = 1;
        // Read with the first bytes when the row is first shown.
        mutable bool read = false;
        mutable qint64 size = -1;
        mutable QString product;
    };

    const backup *row(const QModelIndex &index) const;
    void readhead(const backup &item, int row) const;

    QString folder;
    QList<backup> backups;
};

#endif
