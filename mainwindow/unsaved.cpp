// Entries with unsaved changes ("EDID anpassen" not yet saved as .bin) are
// not dropped without the user's word: neither by closing the window nor by
// a refresh, which empties the list.
#include "velquin.h"

#include "exception.h"
#include "sourceentry.h"

#include <QMessageBox>

#include <algorithm>

bool velquin::discardunsaved()
{
    const bool unsaved = std::any_of(entries.cbegin(), entries.cend(),
                                     [](const sourceentry *entry) { return entry->modified; });
    if (!unsaved)
        return true;
    const exception question(tr("Änderungen verwerfen?"),
                             tr("Einige EDID Daten wurden noch nicht gespeichert und gehen verloren."), 3, this);
    return question.answer() == QMessageBox::Yes;
}

void velquin::refreshasked()
{
    if (discardunsaved())
        refresh();
}
