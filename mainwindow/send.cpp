// Sending, the window's side: the dialog takes the current entry and the
// displays when it opens, and a display that a send reached shows afterwards
// what it answered.
#include "velquin.h"

#include "edid.h"
#include "sourceentry.h"

#include <QComboBox>

#include <algorithm>
#include <utility>

void velquin::write()
{
    // The source is fixed here: a file handed over or pasted while the
    // dialog is open becomes current behind it, but is not what gets sent.
    const int source = sourcebox->currentIndex();
    QByteArray bytes;
    QString sourcetext;
    if (source >= 0 && source < decoders.size()) {
        bytes = QByteArray(sourceentry::size, '\0');
        decoders.at(source)->rawdata(bytes.data());
        sourcetext = sourcebox->itemText(source);
    }

    // Target t is display t, whose handle is handles[t].
    QList<senddialog::target> targets;
    for (int index = 0; index < sources.size() && targets.size() < monitorcount; ++index) {
        const sourceentry *entry = sources.at(index);
        // Only a display takes an EDID; the system's copy of one is no display.
        if (entry->isfile || entry->systemof > 0)
            continue;
        QString text = sourcebox->itemText(index);
        // An adapted display entry is still the same display.
        if (text.endsWith(QLatin1Char('*')))
            text.chop(1);
        targets.append({text, handles[targets.size()],
                        QByteArray(reinterpret_cast<const char *>(entry->displaybytes), sourceentry::size)});
    }

    targetdialog.prepare(bytes, sourcetext, targets);
    centerdialog(this, &targetdialog);
    targetdialog.exec();
}

void velquin::displayread(int target, const QByteArray &bytes)
{
    if (bytes.size() != sourceentry::size)
        return;
    int index = 0;
    for (int displays = -1; index < sources.size(); ++index) {
        if (!sources.at(index)->isfile && sources.at(index)->systemof == 0 && ++displays == target)
            break;
    }
    if (index >= sources.size())
        return;

    // The entry now holds what the display holds: an adaptation that was sent
    // is on the display, one that was not is overwritten there as well.
    sourceentry *entry = sources.at(index);
    const auto *raw = reinterpret_cast<const unsigned char *>(bytes.constData());
    std::copy(raw, raw + sourceentry::size, entry->displaybytes);
    auto *decoder = new edid(raw);
    decoder->rawdata(reinterpret_cast<char *>(entry->data));
    delete std::exchange(decoders[index], decoder);
    decoder->displayname(entry->name);
    entry->modified = false;
    entry->readerror = 0; // a display that could not be read has answered now
    sourcebox->setItemText(index, tr("Anzeige %1 : ").arg(target + 1) + entry->name);
    notesfollow();
    if (index == shownentry)
        combochanged(index);
}
