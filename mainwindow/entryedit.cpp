// The edit path: every change of an entry's bytes (a field edited in the
// tree, a byte typed into the raw table, "EDID anpassen", discarding the
// changes) is one step of the entry's own undo stack. A step decodes only
// its entry again and, where that entry is shown, keeps the user's place.
#include "velquin.h"

#include "bytecommand.h"
#include "detailtree.h"
#include "edid.h"
#include "edidmodel.h"
#include "fieldcodec.h"
#include "rawmodel.h"
#include "rawtable.h"
#include "sourceentry.h"
#include "treeplace.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

constexpr int blocksize = 128;

// "0x7E", as the raw table's rows count.
QString hexoffset(int offset)
{
    return QLatin1String("0x") + QString::number(offset, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

void velquin::buildediting()
{
    undogroup = new QUndoGroup(this);
    // The texts come from settexts().
    undoaction = new QAction(this);
    undoaction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    connect(undoaction, &QAction::triggered, undogroup, &QUndoGroup::undo);
    redoaction = new QAction(this);
    redoaction->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(redoaction, &QAction::triggered, undogroup, &QUndoGroup::redo);
    discardaction = new QAction(this);
    connect(discardaction, &QAction::triggered, this, &velquin::discardchanges);
    connect(undogroup, &QUndoGroup::indexChanged, this, &velquin::editactions);
    connect(undogroup, &QUndoGroup::activeStackChanged, this, &velquin::editactions);

    editmenu = menuBar()->addMenu(QString());
    editmenu->addAction(undoaction);
    editmenu->addAction(redoaction);
    editmenu->addSeparator();
    editmenu->addAction(discardaction);
    editactions();

    // Two hex digits typed into a cell (F2, a double click or simply typing).
    tablemodel->seteditable(true);
    rawview->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    connect(tablemodel, &rawmodel::bytetyped, this, &velquin::bytetyped);
    connect(tablemodel, &rawmodel::byterefused, this, &velquin::byterefused);
}

QByteArray velquin::currentbytes() const
{
    const int index = sourcebox->currentIndex();
    if (index < 0 || index >= entries.size() || entries.at(index)->readerror != 0)
        return QByteArray();
    return entries.at(index)->bytes();
}

void velquin::applyedit(int index, const QByteArray &bytes, const QString &what, int offset, int length)
{
    if (index < 0 || index >= entries.size())
        return;
    sourceentry *entry = entries.at(index);
    if (entry->readerror != 0 || bytes.size() < sourceentry::size || bytes.size() > sourceentry::maxsize
        || bytes == entry->bytes())
        return;
    // The step names its entry, not its place in the list.
    const sourceentry *target = entry;
    entry->undostack().push(new bytecommand(what, entry->bytes(), bytes,
                                            [this, target, offset, length](const QByteArray &now) {
                                                putbytes(target, now, offset, length);
                                            }));
}

void velquin::putbytes(const sourceentry *target, const QByteArray &bytes, int offset, int length)
{
    const int index = int(entries.indexOf(target));
    if (index < 0)
        return;
    sourceentry *entry = entries.at(index);
    const bool shown = index == shownentry && index == sourcebox->currentIndex();
    const treeplace where = shown ? treeplace::of(*treeview) : treeplace();
    const bool wasmarked = entry->modified;
    entry->setbytes(bytes);
    markunsaved(index, wasmarked);
    if (shown) {
        auto *table = static_cast<rawtable *>(rawview);
        table->holdfit();
        const edid &decoder = entry->decoder();
        tablemodel->setdata(decoder.hextexts(), Qt::EditRole);
        tablemodel->setchanged(entry->changed());
        treemodel->setlines(decoder.reportlines(), Qt::EditRole);
        treeview->fitcolumn(0);
        treeview->fitcolumn(1);
        where.restore(*treeview, expandaction->isChecked());
        emit transmitdata(offset, length);
        table->releasefit();
        checksumstate(index);
    }
    entrychanged(index);
}

void velquin::entrychanged(int index)
{
    if (index == sourcebox->currentIndex()) {
        editactions();
        showcheck(index);
    }
}

void velquin::markunsaved(int index, bool wasmarked)
{
    sourceentry *entry = entries.at(index);
    if (entry->modified == wasmarked)
        return;
    QString item = sourcebox->itemText(index);
    if (entry->modified) {
        entry->name += QLatin1Char('*');
        item += QLatin1Char('*');
    } else {
        // Undone back to the bytes last saved or read: nothing is unsaved.
        entry->name.chop(1);
        item.chop(1);
    }
    sourcebox->setItemText(index, item);
}

void velquin::editactions()
{
    const int index = sourcebox ? sourcebox->currentIndex() : -1;
    sourceentry *entry =
        index >= 0 && index < entries.size() && entries.at(index)->readerror == 0 ? entries.at(index) : nullptr;
    QUndoStack *stack = entry ? &entry->undostack() : nullptr;
    if (undogroup->activeStack() != stack)
        undogroup->setActiveStack(stack);
    undoaction->setEnabled(undogroup->canUndo());
    redoaction->setEnabled(undogroup->canRedo());
    discardaction->setEnabled(entry && entry->bytes() != entry->original());
}

void velquin::discardchanges()
{
    const int index = sourcebox->currentIndex();
    if (index < 0 || index >= entries.size())
        return;
    const sourceentry *entry = entries.at(index);
    if (entry->bytes() == entry->original())
        return;
    applyedit(index, entry->original(), tr("Alle Änderungen verwerfen"), 0, 0);
    statusbar->showMessage(tr("Alle Änderungen verworfen."), 3000);
}

void velquin::bytetyped(int offset, int value)
{
    QByteArray bytes = currentbytes();
    if (offset < 0 || offset >= bytes.size())
        return;
    bytes[offset] = static_cast<char>(value);
    // The block keeps a right checksum; a checksum byte typed is the byte
    // the user wants, and stays as typed.
    const int block = offset / blocksize;
    if (offset % blocksize != blocksize - 1)
        fieldcodec::fixchecksums(bytes, block, block);
    applyedit(sourcebox->currentIndex(), bytes, tr("Byte %1").arg(hexoffset(offset)), offset, 1);
}

void velquin::byterefused(int offset)
{
    statusbar->showMessage(tr("Byte %1: nur zwei Hexadezimalziffern (00 bis FF) möglich.").arg(hexoffset(offset)),
                           3000);
}
