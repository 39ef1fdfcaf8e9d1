#include "velquin.h"

#include "detailtree.h"
#include "edid.h"
#include "edidmodel.h"
#include "rawmodel.h"
#include "sourceentry.h"

#include <QComboBox>

QString velquin::sourcetext(int index) const
{
    const sourceentry *entry = sources.at(index);
    // The entry's own kind decides: a display's name may well hold ".bin",
    // and a file chosen in the dialog need not.
    if (entry->isfile)
        return tr("Datei : %1").arg(entry->name);
    if (entry->systemof > 0)
        return tr("Anzeige %1 (System) : %2").arg(QString::number(entry->systemof), entry->name);
    return tr("Anzeige %1 : ").arg(index + 1) + entry->name;
}

void velquin::redecode()
{
    if (decoders.isEmpty())
        return;

    // The new report has the rows of the old one (same bytes), so the user's
    // place in the tree fits it again: an F12 or Ctrl+S right after acts on
    // the entry and field the user was reading.
    const int current = sourcebox->currentIndex();
    const bool shown = current >= 0 && current == shownentry;
    const detailtree::place where = treeview->currentplace();

    qDeleteAll(decoders);
    decoders.clear();
    for (const sourceentry *entry : std::as_const(sources))
        decoders.append(new edid(entry->data, entry->length));

    // Renamed in place: the current entry stays current.
    for (int i = 0; i < sourcebox->count(); ++i)
        sourcebox->setItemText(i, sourcetext(i));

    if (!shown)
        return;
    const edid *decoder = decoders.at(current);
    tablemodel->setdata(decoder->hextexts(), Qt::EditRole);
    treemodel->setlines(decoder->reportlines(), Qt::EditRole);
    treeview->fitcolumn(0);
    treeview->fitcolumn(1);
    const QModelIndex chosen = treeview->restoreplace(where);
    // The lit bytes are those of the selected field, as before.
    if (chosen.isValid())
        custindex(chosen);
    else
        emit transmitdata(0, 0);
    checksumstate(current);
}
