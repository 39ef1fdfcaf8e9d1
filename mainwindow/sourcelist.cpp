#include "velquin.h"

#include "checksum.h"
#include "detailtree.h"
#include "edid.h"
#include "edidmodel.h"
#include "exception.h"
#include "imageresources.h"
#include "rawmodel.h"
#include "sourceentry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QStatusBar>
#include <QUndoGroup>

#include <algorithm>
#include <iterator>

namespace {
void showstate(QLabel *label, const QColor &colour, const QString &tip)
{
    QPalette palette(QColor(255, 255, 255));
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setToolTip(tip);
}
} // namespace

void velquin::clearsources()
{
    // The list goes first: its signals must not reach entries being deleted.
    shownentry = -1;
    if (sourcebox)
        sourcebox->clear();
    qDeleteAll(entries);
    entries.clear();
}

void velquin::appendsource(sourceentry *entry, const QString &itemtext, const QString &icon)
{
    entries.append(entry);
    undogroup->addStack(&entry->undostack());
    // Adding the first item makes it current, which shows it at once.
    sourcebox->addItem(QIcon(imagefile(icon)), itemtext);
}

int velquin::displayentry(int display) const
{
    // Displays come first, the unreadable ones among them; the system's
    // copies of them and the files follow.
    int displays = -1;
    for (int index = 0; index < entries.size(); ++index) {
        const sourceentry *entry = entries.at(index);
        if (entry->from() == sourceentry::origin::display && ++displays == display)
            return display < monitorcount ? index : -1;
    }
    return -1;
}

void velquin::refresh()
{
    monitorcount = 0;
    clearsources();
    // Display numbers and the kernel's copies that differ from their display.
    QList<QPair<int, QByteArray>> systemcopies;
    QStringList unreadblocks; // displays whose further blocks could not be read
    try {
        lumbra_result result = EnumGetFirst(&handles[0]);
        if (result != LUMBRA_OK)
            throw exception(result, QString(), this);
        for (;;) {
            // Every block the display declares; blocks that cannot be read
            // are zeros and said so below.
            QByteArray buffer;
            int firstmissing = -1;
            result = readdisplay(handles[monitorcount], buffer, firstmissing);
            if (result != LUMBRA_OK) {
                // The box names the display, as the code alone does not say
                // which of several failed. The display keeps its place in the
                // list (it may be the one to repair by sending it an EDID),
                // and the displays behind it are read all the same.
                const exception box(result, tr("Anzeige %1").arg(monitorcount + 1), this);
                appendunreadable(monitorcount + 1, result);
            } else {
                auto *entry = new sourceentry(sourceentry::origin::display, buffer);
                entry->decoder().displayname(entry->name);
                entry->firstmissing = firstmissing;
                entry->displaybytes = buffer;
                appendsource(entry, tr("Anzeige %1 : ").arg(monitorcount + 1) + entry->name,
                             QStringLiteral("monitor.png"));
                if (firstmissing >= 0)
                    unreadblocks.append(tr("Anzeige %1: Block %2 und folgende nicht lesbar, mit Nullen aufgefüllt.")
                                            .arg(QString::number(monitorcount + 1), QString::number(firstmissing)));
                QByteArray copy;
                if (systemcopy(handles[monitorcount], buffer, copy))
                    systemcopies.append({monitorcount + 1, copy});
            }

            ++monitorcount;
            if (monitorcount == maxdisplays)
                throw exception(tr("Maximal unterstützte Monitoranzahl erreicht."),
                                tr("Es können nur EDID Informationen von bis zu 256 Monitoren aufgenommen werden."),
                                1, this);
            if (EnumGetNext(&handles[monitorcount]) != LUMBRA_OK)
                break;
        }
    } catch (exception &) {
        endreading();
    }
    for (const auto &[number, copy] : std::as_const(systemcopies))
        appendsystementry(number, copy);
    notesfollow();

    if (sourcebox->count() == 0) {
        setsourceactions(false);
    } else {
        setsourceactions(true);
        entryactions(sourcebox->currentIndex());
        // A display that could not be read, when it is the one shown, says so
        // rather than that all went well.
        if (shownote(sourcebox->currentIndex()))
            return;
        QStringList notices = unreadblocks;
        if (!systemnotice().isEmpty())
            notices << systemnotice();
        const QString notice = notices.join(QLatin1Char(' '));
        if (notice.isEmpty())
            statusbar->showMessage(tr("Liste aktualisiert."), 3000);
        else
            statusbar->showMessage(notice, 6000);
    }
}

void velquin::endreading()
{
    expandaction->setChecked(false);
    advancedaction->setChecked(false);
    // The displays read before the failure stay usable: the current one keeps
    // its tree, now with only its first branch open as the unchecked "Liste
    // erweitern" has it. Without any, the tree shows nothing.
    if (entries.isEmpty()) {
        treemodel->setlines(QStringList(), Qt::EditRole);
        shownentry = -1;
        emit transmitdata(0, 0);
    } else {
        expand();
    }
    statusbar->showMessage(tr("Lesen der EDID Information abgebrochen."), 3000);
}

void velquin::combochanged(int index)
{
    showcheck(index);
    if (index < 0 || index >= entries.size())
        return;
    // A display that could not be read has no bytes to show.
    const sourceentry *entry = entries.at(index);
    const bool readable = entry->readerror == 0;
    const edid *decoder = &entry->decoder();
    tablemodel->setdata(readable ? decoder->hextexts() : QStringList(), Qt::EditRole);
    tablemodel->setchanged(readable ? entry->changed() : QBitArray());
    treemodel->setlines(readable ? decoder->reportlines() : QStringList(), Qt::EditRole);
    // A highlighted range belonged to a field of the entry shown before.
    emit transmitdata(0, 0);
    showtree();
    checksumstate(index);
    entryactions(index);
    shownote(index);
    shownentry = index;
    editactions();
}

void velquin::pickentry(int index)
{
    // A pick of another entry has already shown it through the index change.
    if (index != shownentry)
        combochanged(index);
}

void velquin::showtree()
{
    // The widths take in the rows of closed branches too, so they do not
    // change when the user opens one; measured from the model, no branch has
    // to be opened for it and closed again.
    treeview->fitcolumn(0);
    treeview->fitcolumn(1);
    if (expandaction->isChecked()) {
        treeview->expandAll();
    } else {
        treeview->collapseAll();
        treeview->expand(treemodel->index(0, 0, QModelIndex()));
    }
    // Another source starts at its top, not where the last one was left.
    treeview->scrollToTop();
    treeview->horizontalScrollBar()->setValue(0);
}

void velquin::checksumstate(int index)
{
    if (entries.at(index)->readerror != 0) {
        showstate(edidlabel, QColor(0, 0, 0), tr("nicht vorhanden"));
        showstate(extensionlabel, QColor(0, 0, 0), tr("nicht vorhanden"));
        return;
    }
    // Blocks 0 and 1 have a label each; the bytes are the decoder's own.
    const edid *decoder = &entries.at(index)->decoder();
    const unsigned char *bytes = decoder->bytes();

    const QColor valid(0, 180, 0);
    const QColor invalid(180, 0, 0);
    if (checksumvalid(1, bytes))
        showstate(edidlabel, valid, tr("Prüfsumme gültig"));
    else
        showstate(edidlabel, invalid, tr("Prüfsumme ungültig"));

    if (!decoder->hasextension())
        showstate(extensionlabel, QColor(0, 0, 0), tr("nicht vorhanden"));
    else if (checksumvalid(2, bytes))
        showstate(extensionlabel, valid, tr("Prüfsumme gültig"));
    else
        showstate(extensionlabel, invalid, tr("Prüfsumme ungültig"));
}

void velquin::custindex(const QModelIndex &index)
{
    // A field's name stands for its bytes as much as its value does; a row
    // without a value (a title) has none.
    if (!index.isValid() || index.siblingAtColumn(1).data().isNull()) {
        emit transmitdata(0, 0);
        return;
    }
    // The hidden third column holds the field's bytes as "offset,length".
    const QString range = index.siblingAtColumn(2).data().toString();
    const qsizetype comma = range.lastIndexOf(QLatin1Char(','));
    if (comma < 0) {
        emit transmitdata(0, 0);
        return;
    }
    emit transmitdata(range.left(comma).toInt(), range.mid(comma + 1).toInt());
}
