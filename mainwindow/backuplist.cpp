/*
 * Turns a folder of backups into table rows in two stages, so that opening the list stays cheap.
 * load() takes what the file names tell and sorts the rows; data() calls readhead() for the size
 * and product cells, which opens that row's file once and keeps the result in the row's mutable
 * fields. path() joins the loaded folder with a row's name, and both the tooltip and readhead()
 * rely on it. Row numbers hold only until the next load().
 */
#include "backuplist.h"

#include "backupfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes 0 to 11: the header, then maker and product.
constexpr int headbytes = 12;
// The shape that load() also gives to a time taken from a file name, so both kinds of row look
// alike.
const QString timeformat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const char header[8] = {'\0', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\0'};

// Maps 1 to 26 to A to Z; the other values a five-bit field can hold, 0 and 27 to 31, become a
// space.
QChar letter(int code)
{
    return code >= 1 && code <= 26 ? QChar(u'A' + code - 1) : QChar(u' ');
}

// The first bytes of a file and its size, without blocking on a FIFO or
// reading a device.
QByteArray head(const QString &path, qint64 &size)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return QByteArray();
    QByteArray bytes(headbytes, '\0');
    struct stat info {};
    ssize_t count = -1;
    // The kind is checked on the open descriptor, so it is the very file that is read. For
    // anything but a regular file, size keeps the caller's value and count stays -1.
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        size = qint64(info.st_size);
        do
            count = ::pread(descriptor, bytes.data(), headbytes, 0);
        while (count < 0 && errno == EINTR);
    }
    ::close(descriptor);
    // A failed read gives an empty array and a short file gives fewer than 12 bytes; product()
    // answers both with an empty string.
    bytes.resize(std::max<ssize_t>(count, 0));
    return bytes;
}

} // namespace

backuplist::backuplist(QObject *parent) : QAbstractTableModel(parent) {}

QString backuplist::product(const QByteArray &bytes)
{
    if (bytes.size() < headbytes || !bytes.startsWith(QByteArray(header, sizeof header)))
        return QString();
    const auto byte = [&bytes](int offset) { return int(static_cast<unsigned char>(bytes.at(offset))); };
    // Three letters of five bits each, packed from the high bits down across two bytes. 0x4C 0x2D
    // gives 19, 1 and 13, which is "SAM"; the middle letter takes two bits from the first byte and
    // three from the second.
    const QChar letters[3] = {letter((byte(8) >> 2) & 0x1F), letter(((byte(8) & 0x03) << 3) | (byte(9) >> 5)),
                              letter(byte(9) & 0x1F)};
    // The low byte comes first: CD 05 is 0x05CD, shown with leading zeros as "05CD".
    const int code = byte(10) | (byte(11) << 8);
    return QStringLiteral("%1 (%2)").arg(QString(letters, 3), QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
}

void backuplist::load(const QString &path)
{
    // Everything up to endResetModel() happens inside one reset, so attached views drop their old
    // indexes and ask again. Clearing the rows also discards what readhead() had kept.
    beginResetModel();
    folder = path;
    backups.clear();

    // readdir alone: the kind of each entry comes with its name, and a
    // backup's name holds its time. QDir would stat every file, which costs
    // more than the rest of the list together.
    DIR *listing = ::opendir(QFile::encodeName(path).constData());
    if (listing) {
        backups.reserve(1024);
        const int descriptor = ::dirfd(listing);
        while (const dirent *entry = ::readdir(listing)) {
            // The leading dot also rules out "." and "..".
            if (entry->d_name[0] == '.' || (entry->d_type != DT_REG && entry->d_type != DT_LNK
                                            && entry->d_type != DT_UNKNOWN))
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            if (!name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
                continue;
            const backupfile::nameparts parts = backupfile::parse(name);
            // A link or a file system that does not say: asked, as is the
            // time of a file whose name has none.
            struct stat info {};
            // info is filled only here, and a row without a stamp always passes through here, so
            // its st_mtim is valid below. With flags 0 a link is followed: one to a regular file
            // is listed, a dangling one is skipped.
            if ((entry->d_type != DT_REG || parts.stamp.isEmpty())
                && (::fstatat(descriptor, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)))
                continue;
            backup item;
            item.name = name;
            // "Anzeige-2_SAM-05CD": the display's number is the part before
            // the first "_"; maker and product come from the bytes.
            item.display = parts.display.section(QLatin1Char('_'), 0, 0);
            item.display.replace(QLatin1Char('-'), QLatin1Char(' '));
            item.connector = parts.connector;
            // A file of another name is dated by its last change.
            if (parts.stamp.isEmpty()) {
                const QDateTime changed = QDateTime::fromSecsSinceEpoch(qint64(info.st_mtim.tv_sec));
                item.time = changed.toString(timeformat);
                item.order = changed.toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong();
            } else {
                // The digits in reading order make one number: "2026-12-16_143501" becomes
                // 20261216143501, comparable with the order of a row dated by its last change.
                for (const QChar c : std::as_const(parts.stamp)) {
                    if (c.isDigit())
                        item.order = item.order * 10 + c.digitValue();
                }
                // Relies on the stamp's fixed 17 characters. The later colon goes in first, at 15,
                // so that position 13 is still right for the other one: "2026-12-16 1435:01", then
                // "2026-12-16 14:35:01".
                item.time = parts.stamp;
                item.time[10] = QLatin1Char(' ');
                item.time.insert(15, QLatin1Char(':'));
                item.time.insert(13, QLatin1Char(':'));
            }
            item.number = parts.number;
            backups.append(std::move(item));
        }
        ::closedir(listing);
    }

    // Within one second the higher number is the later backup and stands first. The name settles
    // what is left, so the order does not depend on how the folder is read.
    std::sort(backups.begin(), backups.end(), [](const backup &a, const backup &b) {
        if (a.order != b.order)
            return a.order > b.order;
        if (a.number != b.number)
            return a.number > b.number;
        return a.name > b.name;
    });
    endResetModel();
}

int backuplist::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(backups.size());
}

int backuplist::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

const backuplist::backup *backuplist::row(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= backups.size())
        return nullptr;
    return &backups.at(index.row());
}

QVariant backuplist::data(const QModelIndex &index, int role) const
{
    const backup *item = row(index);
    if (!item || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    // Answered for each column without opening the file.
    if (role == Qt::ToolTipRole)
        return path(index.row());
    switch (index.column()) {
    case displaycolumn:
        return item->display;
    case connectorcolumn:
        return item->connector;
    case productcolumn:
        // Must come before product is used, which is empty until the file has been read.
        readhead(*item, index.row());
        return item->product;
    case timecolumn:
        return item->time;
    case sizecolumn:
        readhead(*item, index.row());
        // The size is still -1 when the file could not be opened or is no longer a regular file;
        // the cell then stays empty.
        return item->size < 0 ? QVariant() : QVariant(tr("%1 Bytes").arg(item->size));
    case filecolumn:
        return item->name;
    default:
        return QVariant();
    }
}

void backuplist::readhead(const backup &item, int row) const
{
    if (item.read)
        return;
    // head() writes the size through its reference while product() decodes the bytes it returns.
    // The row counts as read even after a failure, so an unreadable file is tried once per load(),
    // not at each repaint.
    item.product = product(head(path(row), item.size));
    item.read = true;
}

QVariant backuplist::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case displaycolumn:
        return tr("Anzeige");
    case connectorcolumn:
        return tr("Anschluss");
    case productcolumn:
        return tr("Hersteller und Produkt");
    case timecolumn:
        return tr("Datum");
    case sizecolumn:
        return tr("Größe");
    case filecolumn:
        return tr("Datei");
    default:
        return QVariant();
    }
}

QString backuplist::path(int row) const
{
    if (row < 0 || row >= backups.size())
        return QString();
    return folder + QLatin1Char('/') + backups.at(row).name;
}

QString backuplist::connector(int row) const
{
    return row < 0 || row >= backups.size() ? QString() : backups.at(row).connector;
}
