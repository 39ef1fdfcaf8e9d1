#include "velquin.h"

#include "customizeentry.h"
#include "edid.h"
#include "edidlength.h"
#include "sourceentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>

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
    if (index < 0 || index >= entries.size() || entries.at(index)->readerror != 0)
        return;

    // The adaptation works on a decoder of the entry's bytes as they are,
    // which still describes them before any change: so it works on the old
    // extension even when that is being removed. The entry's own decoder
    // is left alone until the edit path replaces it.
    const sourceentry *entry = entries.at(index);
    QByteArray bytes = entry->bytes();
    edid decoder(reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()), edid::positions);
    if (!customizeentry(decoder, reinterpret_cast<unsigned char *>(bytes.data()), remove, adapt)) {
        statusbar->showMessage(tr("Es sind keine Änderungen an der EDID Information nötig."), 3000);
        return;
    }

    // Removing the extension leaves block 0 alone: the blocks behind it go.
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    bytes.truncate(edidlength::keptlength(data, bytes.size()));
    applyedit(index, bytes, tr("EDID anpassen"), 0, 0);
    statusbar->showMessage(tr("EDID Information wurde geändert."), 3000);
}
