// The clipboard: EDIDs pasted as text (hex dumps, xrandr output, C arrays,
// base64, ...) become entries of the source list, and the current entry is
// copied out as hex text, which the paste, other EDID tools and "xxd -r -p"
// read back.
#include "velquin.h"

#include "edid.h"
#include "edidlength.h"
#include "edidtext.h"
#include "exception.h"
#include "sourceentry.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QStatusBar>

#include <algorithm>
#include <iterator>

namespace {

// The most EDIDs one paste adds. No xrandr output, log or post holds as many;
// a text of a whole collection would otherwise flood the list, and every entry
// is decoded at once and again at each language switch.
constexpr qsizetype maxpasted = 32;

// The longest clipboard text that is read (in characters). The reader's work
// grows with the text: 128 MB held the window still for many seconds. A whole
// X server log or kernel log is far shorter.
constexpr qsizetype maxtext = qsizetype(16) << 20;

} // namespace

void velquin::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.size() > maxtext) {
        exception(tr("Der Text in der Zwischenablage ist zu lang."),
                  tr("Gelesen werden höchstens %1 Zeichen (%2 MiB).")
                      .arg(QString::number(maxtext), QString::number(maxtext >> 20)),
                  1, this);
        statusbar->showMessage(tr("Einlesen abgebrochen"), 3000);
        return;
    }
    const edidtext::result parsed = edidtext::parse(text);
    try {
        if (parsed.edids.isEmpty())
            throw exception(tr("Die Zwischenablage enthält keine lesbare EDID Information."),
                            text.isEmpty() ? tr("Die Zwischenablage enthält keinen Text.")
                                           : tr("Grund: %1.").arg(edidtext::problemtext(parsed.why)),
                            1, this);
    } catch (exception &) {
        statusbar->showMessage(tr("Einlesen abgebrochen"), 3000);
        return;
    }

    const qsizetype taken = std::min(parsed.edids.size(), maxpasted);
    const int first = sourcebox->count();
    QStringList shortened; // entries that lost bytes after their declared blocks
    QStringList padded;    // entries whose text lacked declared blocks
    for (qsizetype i = 0; i < taken; ++i) {
        const edidtext::found &found = parsed.edids.at(i);
        // Blocks the text lacks are zeros, as a short file's are.
        edidlength::fitting note;
        const QByteArray bytes = edidlength::fit(found.data, &note);
        const QString name = tr("Zwischenablage %1").arg(++pastecount);
        // The entry keeps the bytes as pasted, whatever the decoder makes of them.
        auto *entry = new sourceentry(sourceentry::origin::pasted, bytes);
        entry->name = name;
        entry->firstmissing = note.firstmissing;
        appendsource(entry, tr("Datei : %1").arg(name), QStringLiteral("edid.png"));
        if (found.leftout() > 0)
            shortened.append(name);
        if (note.padded())
            padded.append(QStringLiteral("%1: %2").arg(name, edidlength::fitnotice(note)));
    }
    sourcebox->setCurrentIndex(first);
    expandaction->setEnabled(true);
    advancedaction->setEnabled(true);
    saveaction->setEnabled(true);
    copyaction->setEnabled(true);
    if (padded.isEmpty())
        statusbar->showMessage(tr("EDID eingelesen"), 3000);
    else
        statusbar->showMessage(padded.join(QStringLiteral("; ")), 6000);

    // The entries cannot show what was not taken, so it is said here.
    QStringList notes;
    if (!shortened.isEmpty())
        notes.append(tr("Nur die angegebenen Blöcke übernommen: %1.").arg(shortened.join(QStringLiteral(", "))));
    if (parsed.edids.size() > taken)
        notes.append(tr("Nur die ersten %1 von %2 EDIDs übernommen.")
                         .arg(QString::number(taken), QString::number(parsed.edids.size())));
    if (parsed.why != edidtext::none)
        notes.append(tr("Ein weiterer Teil wurde nicht gelesen: %1.").arg(edidtext::problemtext(parsed.why)));
    if (!notes.isEmpty())
        exception(tr("Nicht alles aus der Zwischenablage wurde übernommen."), notes.join(QLatin1Char('\n')), 1, this);
}

void velquin::copy()
{
    const int index = sourcebox->currentIndex();
    if (index < 0 || index >= entries.size())
        return;
    // The bytes a ".bin" save writes, so that a copy and a saved file agree,
    // but only the blocks the EDID declares: other tools refuse a block 1
    // that byte 126 does not announce.
    const edid *decoder = &entries.at(index)->decoder();
    const QByteArrayView bytes(reinterpret_cast<const char *>(decoder->bytes()), decoder->length());
    const QByteArray hex = edidtext::hexlines(edidtext::declaredblocks(bytes));
    QGuiApplication::clipboard()->setText(QString::fromLatin1(hex));
    statusbar->showMessage(tr("EDID in die Zwischenablage kopiert"), 3000);
}
