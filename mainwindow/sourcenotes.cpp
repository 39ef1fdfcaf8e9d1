// Entries of the source list that need a word of their own: a display that
// could not be read (listed all the same, so that the displays behind it
// show and it can still be sent an EDID), and the EDID the kernel uses for a
// display where it differs from the display's own. The word is the entry's
// tooltip and, while the entry is current, the status bar's message.
#include "velquin.h"

#include "edid.h"
#include "exception.h"
#include "sourcecombo.h"
#include "sourceentry.h"

#include <QAction>
#include <QRegularExpression>
#include <QStatusBar>

namespace {

// The library's text for a result code without its markup and final stop,
// to stand inside a sentence: "I2C Lesefehler".
QString errorphrase(unsigned code)
{
    QString text;
    exception::errortext(code, text);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

void velquin::appendunreadable(int number, unsigned code)
{
    // An entry of zeros: nothing shows or uses its decoder.
    auto *entry = new sourceentry(sourceentry::origin::display, QByteArray());
    entry->readerror = code;
    appendsource(entry, tr("Anzeige %1 : nicht lesbar").arg(number), QStringLiteral("monitor.png"));
}

QString velquin::entrynote(int index) const
{
    if (index < 0 || index >= entries.size())
        return QString();
    const sourceentry *entry = entries.at(index);
    // Displays come first, so a display's number is its place in the list.
    if (entry->readerror != 0)
        return tr("Anzeige %1 konnte nicht gelesen werden: %2.")
            .arg(QString::number(index + 1), errorphrase(entry->readerror));
    if (entry->systemof > 0)
        return tr("Die EDID, die der Kernel für Anzeige %1 verwendet; sie unterscheidet sich von der EEPROM-EDID.")
            .arg(entry->systemof);
    return QString();
}

void velquin::notesfollow()
{
    auto *list = static_cast<sourcecombo *>(sourcebox);
    for (int index = 0; index < list->count(); ++index)
        list->setitemnote(index, entrynote(index));
}

bool velquin::shownote(int index)
{
    const QString note = entrynote(index);
    if (note.isEmpty()) {
        // The note of the entry shown before is no longer true of this one.
        if (!notemessage.isEmpty() && statusbar->currentMessage() == notemessage)
            statusbar->clearMessage();
        notemessage.clear();
        return false;
    }
    // Without a time: it holds as long as the entry is current.
    statusbar->showMessage(note);
    notemessage = note;
    return true;
}

void velquin::entryactions(int index)
{
    if (index < 0 || index >= entries.size())
        return;
    const bool readable = entries.at(index)->readerror == 0;
    saveaction->setEnabled(readable);
    copyaction->setEnabled(readable);
    sendaction->setEnabled(readable);
    overrideaction->setEnabled(readable);
}
