#include "velquin.h"

#include "customizeentry.h"
#include "edid.h"
#include "edidlength.h"
#include "sourceentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <iterator>
#include <utility>

void velquin::enablecustom()
{
    adjustbutton->setEnabled(removeextension->isChecked() || extenderfit->isChecked());
}

void velquin::customize()
{
    const int index = sourcebox->currentIndex();
    const bool remove = removeextension->isChecked();
    const bool adapt = extenderfit->isChecked();
    removeextension->setChecked(false);
    extenderfit->setChecked(false);
    adjustbutton->setEnabled(false);
    if (index < 0 || index >= decoders.size() || sources.at(index)->readerror != 0)
        return;

    // The decoder still describes the bytes before any change, so the
    // adaptation works on the old extension even when it is being removed.
    sourceentry *entry = sources.at(index);
    if (!customizeentry(*decoders.at(index), entry->data, remove, adapt)) {
        statusbar->showMessage(tr("Es sind keine Änderungen an der EDID Information nötig."), 3000);
        return;
    }

    // Removing the extension leaves block 0 alone: the blocks behind it go.
    entry->length = edidlength::keptlength(entry->data, entry->length);
    std::fill(entry->data + entry->length, std::end(entry->data), static_cast<unsigned char>(0));
    delete std::exchange(decoders[index], new edid(entry->data, entry->length));
    if (!entry->modified) {
        sourcebox->setItemText(index, sourcebox->itemText(index) + QLatin1Char('*'));
        entry->name += QLatin1Char('*');
        entry->modified = true;
    }
    combochanged(index);
    statusbar->showMessage(tr("EDID Information wurde geändert."), 3000);
}
