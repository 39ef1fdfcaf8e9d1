// Sending, the window's side: the dialog takes the current entry and the
// displays when it opens, and a display that a send reached shows afterwards
// what it answered.
#include "velquin.h"

#include "edid.h"
#include "edidlength.h"
#include "exception.h"
#include "sourceentry.h"

#include <QComboBox>
#include <QMessageBox>

#include <algorithm>
#include <utility>

QList<senddialog::target> velquin::sendtargets(int source, int &current) const
{
    // Target t is display t, whose handle is handles[t].
    current = -1;
    QList<senddialog::target> targets;
    for (int index = 0; index < sources.size() && targets.size() < monitorcount; ++index) {
        const sourceentry *entry = sources.at(index);
        // Only a display takes an EDID; the system's copy of one is no display.
        if (entry->isfile || entry->systemof > 0)
            continue;
        if (index == source)
            current = int(targets.size());
        QString text = sourcebox->itemText(index);
        // An adapted display entry is still the same display.
        if (text.endsWith(QLatin1Char('*')))
            text.chop(1);
        const lumbra_handle handle = handles[targets.size()];
        char connector[128] = {};
        if (GetConnectorName(handle, connector, sizeof connector) != LUMBRA_OK)
            connector[0] = '\0';
        targets.append({text, handle,
                        QByteArray(reinterpret_cast<const char *>(entry->displaybytes), sourceentry::size),
                        QString::fromLatin1(connector), entry->modified});
    }
    return targets;
}

void velquin::write()
{
    // The source is fixed here: a file handed over or pasted while the
    // dialog is open becomes current behind it, but is not what gets sent.
    const int source = sourcebox->currentIndex();
    QByteArray bytes;
    QString sourcetext;
    if (source >= 0 && source < decoders.size()) {
        const edid *decoder = decoders.at(source);
        if (!sendable(decoder->length(), sources.at(source)->firstmissing) || !errorsaccepted(source, true))
            return;
        bytes = QByteArray(sourceentry::size, '\0');
        decoder->rawdata(bytes.data());
        sourcetext = sourcebox->itemText(source);
    }

    int current = -1;
    const QList<senddialog::target> targets = sendtargets(source, current);
    targetdialog.prepare(bytes, sourcetext, targets, current);
    centerdialog(this, &targetdialog);
    targetdialog.exec();
}

bool velquin::sendable(int length, int firstmissing)
{
    // Zeros in place of a block the source lacked are no EDID of any display.
    if (firstmissing >= 0) {
        const exception box(tr("Block %1 fehlt: die Quelle enthielt ihn nicht, an seiner Stelle stehen Nullen. "
                               "Trotzdem senden?")
                                .arg(firstmissing),
                            QString(), 3, this);
        if (box.answer() != QMessageBox::Yes)
            return false;
    }
    // The EEPROM at 0x50 takes blocks 0 and 1; a cut EDID would keep a byte
    // 126 that announces blocks the display then does not have.
    if (length > sourceentry::size) {
        const int blocks = length / edidlength::blocksize;
        const exception box(tr("Diese EDID hat %1 Blöcke. Die Blöcke 2 bis %2 kann dieses Programm nicht über "
                               "DDC in eine Anzeige schreiben; es schreibt keine gekürzte EDID.")
                                .arg(QString::number(blocks), QString::number(blocks - 1)),
                            tr("Soll das System diese EDID stattdessen für eine Anzeige verwenden (ohne deren "
                               "EEPROM zu beschreiben)?"),
                            3, this);
        if (box.answer() == QMessageBox::Yes)
            useassystem();
        return false;
    }
    return true;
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
    entry->displaylength = sourceentry::size;
    auto *decoder = new edid(raw);
    decoder->rawdata(reinterpret_cast<char *>(entry->data));
    entry->length = decoder->length();
    entry->firstmissing = -1;
    delete std::exchange(decoders[index], decoder);
    decoder->displayname(entry->name);
    entry->modified = false;
    entry->readerror = 0; // a display that could not be read has answered now
    sourcebox->setItemText(index, tr("Anzeige %1 : ").arg(target + 1) + entry->name);
    notesfollow();
    if (index == shownentry)
        combochanged(index);
}
