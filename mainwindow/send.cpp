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
    // Target t is display t, whose handle is handles[t]. Only a display
    // takes an EDID; the system's copy of one is no display.
    current = -1;
    QList<senddialog::target> targets;
    for (int display = 0; display < monitorcount; ++display) {
        const int index = displayentry(display);
        if (index < 0)
            break;
        const sourceentry *entry = entries.at(index);
        if (index == source)
            current = display;
        QString text = sourcebox->itemText(index);
        // An adapted display entry is still the same display.
        if (text.endsWith(QLatin1Char('*')))
            text.chop(1);
        const lumbra_handle handle = handles[display];
        char connector[128] = {};
        if (GetConnectorName(handle, connector, sizeof connector) != LUMBRA_OK)
            connector[0] = '\0';
        QByteArray listed = entry->displaybytes.left(sourceentry::size);
        listed.append(QByteArray(sourceentry::size - listed.size(), '\0'));
        targets.append({text, handle, listed, QString::fromLatin1(connector), entry->modified});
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
    if (source >= 0 && source < entries.size()) {
        const edid *decoder = &entries.at(source)->decoder();
        if (!sendable(decoder->length(), entries.at(source)->firstmissing) || !errorsaccepted(source, true))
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
    const int index = displayentry(target);
    if (index < 0)
        return;

    // The entry now holds what the display holds: an adaptation or edit
    // that was sent is on the display, one that was not is overwritten
    // there as well. It starts anew from these bytes, without steps to undo.
    sourceentry *entry = entries.at(index);
    entry->displaybytes = bytes;
    entry->restart(bytes);
    entry->firstmissing = -1;
    entry->decoder().displayname(entry->name);
    entry->readerror = 0; // a display that could not be read has answered now
    sourcebox->setItemText(index, tr("Anzeige %1 : ").arg(target + 1) + entry->name);
    notesfollow();
    if (index == shownentry)
        combochanged(index);
    entrychanged(index);
}
