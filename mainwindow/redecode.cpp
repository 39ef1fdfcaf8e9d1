#include "velquin.h"

#include "detailtree.h"
#include "edid.h"
#include "edidmodel.h"
#include "rawmodel.h"
#include "sourceentry.h"
#include "treeplace.h"

#include <QAction>
#include <QComboBox>

QString velquin::sourcetext(int index) const
{
    const sourceentry *entry = entries.at(index);
    // The entry's own kind decides: a display's name may well hold ".bin",
    // and a file chosen in the dialog need not.
    if (entry->isfile())
        return tr("Datei : %1").arg(entry->name);
    if (entry->systemof > 0)
        return tr("Anzeige %1 (System) : %2").arg(QString::number(entry->systemof), entry->name);
    if (entry->readerror != 0)
        return tr("Anzeige %1 : nicht lesbar").arg(index + 1);
    return tr("Anzeige %1 : ").arg(index + 1) + entry->name;
}

void velquin::redecode()
{
    if (entries.isEmpty())
        return;

    // The user's place in the tree is found again in the new report, which
    // has the same fields (same bytes), if not always the same rows (another
    // decoding): an F12 or Ctrl+S right after acts on the entry and field the
    // user was reading.
    const int current = sourcebox->currentIndex();
    const bool shown = current >= 0 && current == shownentry;
    const treeplace where = treeplace::of(*treeview);
    const QPoint lit = litrange;

    for (sourceentry *entry : std::as_const(entries))
        entry->decode();

    // Renamed in place: the current entry stays current.
    for (int i = 0; i < sourcebox->count(); ++i)
        sourcebox->setItemText(i, sourcetext(i));
    notesfollow();

    if (!shown)
        return;
    if (entries.at(current)->readerror != 0) {
        combochanged(current); // nothing to keep a place in
        return;
    }
    const edid *decoder = &entries.at(current)->decoder();
    tablemodel->setdata(decoder->hextexts(), Qt::EditRole);
    treemodel->setlines(decoder->reportlines(), Qt::EditRole);
    treeview->fitcolumn(0);
    treeview->fitcolumn(1);
    // Branches the report did not have before open as "Liste erweitern" says.
    where.restore(*treeview, expandaction->isChecked());
    // The bytes are the same, so the lit ones stay lit: those of the field
    // the user chose, by its value or by its name, or none after Escape.
    emit transmitdata(lit.x(), lit.y());
    checksumstate(current);
    showcheck(current);
}
