/*
 * Shows a list of hex texts as a table, where cell n sits at row n / 8 and column n % 8. New
 * texts, change marks and the highlighted range come in through setdata(), setchanged() and
 * lockedData(), and each of them tells the views to redraw. The marks and the range are kept apart
 * from the texts and may not match their length, so data() checks each against n. Typed input
 * takes the other way: setData() only checks it and emits a signal, and the cell keeps its text
 * until setdata() brings another list.
 */
#include "rawmodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

constexpr int extensionflag = 126;
constexpr int headerlength = 8;
const auto centred = Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter);
const QColor blockground(232, 232, 232);
const QColor changedtext(200, 0, 0);

} // namespace

rawmodel::rawmodel()
    : QAbstractTableModel(nullptr)
{
    // Two-digit labels from 0x00 to 0xF8 for the 32 fixed rows; headerData() makes its own for a
    // longer table. The cells start as 256 texts of 00, so the grid is full before any data
    // arrives.
    rowheaders.reserve(rows);
    for (int row = 0; row < rows; ++row)
        rowheaders.append(QLatin1String("0x") + QString::number(row * columns, 16).toUpper().rightJustified(2, QLatin1Char('0')));
    columnheaders.reserve(columns);
    for (int column = 1; column <= columns; ++column)
        columnheaders.append(QString::number(column));
    cells.reserve(rows * columns);
    for (int i = 0; i < rows * columns; ++i)
        cells.append(QStringLiteral("00"));
}

QModelIndex rawmodel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), which are 0 below a cell, so a cell
    // as parent gives no index.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

int rawmodel::rowsfor(qsizetype count) const
{
    // Rounds up to whole rows, but never below 32: 384 texts give 48 rows, 257 give 33, and an
    // empty list still gives 32.
    return qMax<int>(rows, int((count + columns - 1) / columns));
}

int rawmodel::rowCount(const QModelIndex &parent) const
{
    // A cell has no children; a view asking for them must get none.
    return parent.isValid() ? 0 : rowsfor(cells.size());
}

int rawmodel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant rawmodel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int n = index.row() * columns + index.column();
    switch (role) {
    case Qt::DisplayRole:
        // A shorter list than 256 texts leaves the missing cells empty.
        return n < cells.size() ? QVariant(cells.at(n)) : QVariant();
    case Qt::FontRole:
        // Rows 0 to 15 are block 0. The other rows turn bold only when text 126 is there and is
        // not 00, hence the size check before at().
        if (index.row() < rows / 2
            || (extensionflag < cells.size() && cells.at(extensionflag) != QLatin1String("00"))) {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(centred);
    case Qt::EditRole:
        return n < cells.size() ? QVariant(cells.at(n)) : QVariant();
    case changedrole:
        // The marks may be shorter than the table, or empty before the first setchanged(); cells
        // beyond them count as unchanged.
        return n < changed.size() && changed.testBit(n);
    case Qt::ForegroundRole:
        if (n < changed.size() && changed.testBit(n))
            return QBrush(changedtext);
        return QVariant();
    case Qt::BackgroundRole: {
        // The end is added in 64 bits so that a large start and length cannot overflow int. Start
        // 54 with length 18 lights cells 54 to 71, from row 6, column 6 to row 8, column 7.
        const bool lit = lockstart >= headerlength && n >= lockstart && qint64(n) < qint64(lockstart) + locklength;
        // Blocks 2, 4, ... grey, so that each block of a longer EDID shows
        // where it starts and ends; blocks 0 and 1 look as they always have.
        const int block = index.row() / blockrows;
        // Row 32 is the first of block 2 and grey, row 48 the first of block 3 and not. A
        // highlighted cell skips this, so yellow wins over grey.
        if (block >= 2 && block % 2 == 0 && !lit)
            return QBrush(blockground);
        // A range inside the header (or none at all) shows nothing highlighted.
        if (lockstart < headerlength)
            return QBrush(Qt::white);
        if (lit)
            return QBrush(Qt::yellow);
        return QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant rawmodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Vertical && rowCount() > rows) {
            // Three hex digits up to 16 blocks (0x7F8), four beyond.
            if (section < 0 || section >= rowCount())
                return QVariant();
            // The width follows the whole table, so all labels are equally wide. 512 rows end at
            // 0xFF8 and fit three digits; one row more starts at 0x1000 and brings four.
            const int digits = rowCount() * columns > 0x1000 ? 4 : 3;
            return QString(QLatin1String("0x")
                           + QString::number(section * columns, 16).toUpper().rightJustified(digits, QLatin1Char('0')));
        }
        const QStringList &headers = orientation == Qt::Horizontal ? columnheaders : rowheaders;
        if (section >= 0 && section < headers.size())
            return headers.at(section);
        return QVariant();
    }
    if (orientation == Qt::Vertical && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(centred);
    return QVariant();
}

Qt::ItemFlags rawmodel::flags(const QModelIndex &index) const
{
    // Cells are never selected; the invisible root is no cell.
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int n = index.row() * columns + index.column();
    // Cells past the end of a short list are drawn empty and take no input, as no byte stands
    // behind them.
    if (editable && n < cells.size())
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled;
}

bool rawmodel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() decides alone which cells take input, so an invalid index, a cell without a text and
    // a table not made editable all end here, without a signal.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int n = index.row() * columns + index.column();
    const QString text = value.toString().trimmed();
    bool hex = false;
    // Exactly two characters are wanted: "5" leaves hex false and is refused, "fF" gives 255.
    const int byte = text.size() == 2 ? text.toInt(&hex, 16) : 0;
    // toInt takes a sign as well: only the two digits make a byte.
    if (!hex || text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) {
        emit byterefused(n);
        return false;
    }
    // True means that the byte was handed on. The cells are unchanged, so no dataChanged goes out
    // here.
    emit bytetyped(n, byte);
    return true;
}

void rawmodel::seteditable(bool on)
{
    editable = on;
}

void rawmodel::setchanged(const QBitArray &marks)
{
    changed = marks;
    changedall();
}

void rawmodel::setdata(const QVariant &value, int role)
{
    if (role == Qt::EditRole) {
        QStringList texts = value.toStringList();
        // A longer or shorter EDID than the one shown has other rows.
        if (rowsfor(texts.size()) != rowsfor(cells.size())) {
            beginResetModel();
            cells = std::move(texts);
            endResetModel();
            return;
        }
        cells = std::move(texts);
    }
    changedall();
}

void rawmodel::lockedData(int start, int length)
{
    lockstart = start;
    locklength = length;
    changedall();
}

void rawmodel::changedall()
{
    // There are at least 32 rows, so both corners are valid indexes even with an empty list.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
}
