#include "velquin.h"

#include "edid.h"
#include "edidfile.h"
#include "exception.h"
#include "filedialogs.h"
#include "handover.h"
#include "reportwriter.h"
#include "sourceentry.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QStatusBar>
#include <QUrl>

namespace {
bool isbinfile(const QString &path)
{
    return QFileInfo(path).suffix().toUpper() == QLatin1String("BIN");
}

QString filename(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The boxes show their text as rich text; a file name may hold "<" or "&",
// which must reach the reader as written, not as markup.
QString shownpath(const QString &path)
{
    return path.toHtmlEscaped();
}
} // namespace

void velquin::open()
{
    const QString path = askopenfilename(this, tr("Öffne existierende EDID Information"), lastdir.absolutePath(),
                                         tr("EDID Files (*.bin)"));
    if (path.isEmpty())
        return;
    loadfile(path);
}

bool velquin::loadfile(const QString &path)
{
    if (path.isNull())
        return false;
    lastdir = QFileInfo(path).absoluteDir();

    edidlength::fitting note;
    try {
        // Every block the EDID declares: a shorter file leaves zeros behind
        // its end, bytes after the last block are left out.
        QByteArray buffer;
        switch (edidfile::readall(path, buffer, &note)) {
        case edidfile::loaded:
            break;
        case edidfile::unreadable:
            throw exception(tr("%1 konnte zum Lesen nicht geöffnet werden.").arg(shownpath(path)),
                            tr("Entweder ist kein lesender Zugriff auf die Datei erlaubt, oder im Dateipfad befinden "
                               "sich ungültige Zeichen."),
                            1, this);
        case edidfile::noheader:
            throw exception(tr("%1 konnte nicht gelesen werden.").arg(shownpath(path)),
                            tr("Entweder beinhaltet die Datei keine EDID Information, oder es handelt sich um ein "
                               "Formatierungsproblem."),
                            1, this);
        }

        // The entry keeps the bytes as read, whatever the decoder makes of them.
        auto *entry = new sourceentry(sourceentry::origin::file, buffer);
        entry->name = filename(path);
        entry->firstmissing = note.firstmissing;
        appendsource(entry, tr("Datei : %1").arg(entry->name), QStringLiteral("edid.png"));
        sourcebox->setCurrentIndex(sourcebox->count() - 1);
    } catch (exception &) {
        statusbar->showMessage(tr("Einlesen abgebrochen"), 3000);
        return false;
    }
    expandaction->setEnabled(true);
    advancedaction->setEnabled(true);
    saveaction->setEnabled(true);
    copyaction->setEnabled(true);
    // What the entry cannot show: blocks that were not in the file, bytes after the last.
    const QString notice = edidlength::fitnotice(note);
    statusbar->showMessage(notice.isEmpty() ? tr("EDID eingelesen") : notice, notice.isEmpty() ? 3000 : 6000);
    return true;
}

void velquin::save()
{
    const int index = sourcebox->currentIndex();
    if (index < 0 || index >= entries.size())
        return;
    const QString path = asksavefilename(this, tr("Speichere aktuelle EDID Information"), lastdir.absolutePath(),
                                         tr("EDID File (*.bin);;EDID Report (*.txt)"));
    if (path.isEmpty())
        return;
    lastdir = QFileInfo(path).absoluteDir();

    const bool raw = QFileInfo(path).suffix().toLower() == QLatin1String("bin");
    // Written to a temporary file and renamed over the old one only when every
    // byte is on disk, so a failed save never destroys the file it replaces.
    QSaveFile file(path);
    try {
        const auto refuse = [this, &path]() {
            return exception(tr("%1 konnte zum Schreiben nicht geöffnet werden.").arg(shownpath(filename(path))),
                             tr("Möglicherweise ist kein schreibender Zugriff auf die Datei erlaubt."), 1, this);
        };
        if (!file.open(QIODevice::WriteOnly))
            throw refuse();

        const edid *decoder = &entries.at(index)->decoder();
        if (raw) {
            // Every block the decoder holds: the declared ones, at least two.
            QByteArray bytes(decoder->length(), '\0');
            decoder->rawdata(bytes.data());
            QDataStream stream(&file);
            if (stream.writeRawData(bytes.constData(), int(bytes.size())) != bytes.size())
                throw refuse();
        } else {
            QStringList report;
            decoder->textreport(report);
            const QByteArray text = reportwriter::encode(report);
            if (file.write(text) != text.size())
                throw refuse();
        }
        // commit() alone would rename a file whose buffered tail failed to
        // reach the disk (a full disk), so the flush is checked first.
        if (!file.flush() || !file.commit())
            throw refuse();
    } catch (exception &) {
        file.cancelWriting();
        statusbar->showMessage(tr("Speichern abgebrochen"), 3000);
        return;
    }

    if (raw) {
        sourceentry *entry = entries.at(index);
        entry->saved();
        if (entry->name.endsWith(QLatin1Char('*'))) {
            entry->name.chop(1);
            sourcebox->setItemText(index, tr("Datei : %1").arg(entry->name));
        }
    }
    statusbar->showMessage(tr("Datei gespeichert"), 3000);
}

void velquin::receiveMessage(const QString &message)
{
    activateWindow();
    QStringList files = decodehandover(message);
    if (files.size() < 2)
        return;
    files.removeFirst(); // the program's own path

    // A ".bin" file that cannot be loaded is as much left out as another
    // suffix; counting only the suffix would report "EDID eingelesen" for it.
    int rejected = 0;
    for (const QString &file : std::as_const(files)) {
        if (!isbinfile(file) || !loadfile(file))
            ++rejected;
    }

    if (rejected == 0)
        statusbar->showMessage(tr("EDID eingelesen"), 3000);
    else if (rejected == 1 && files.size() == 1)
        statusbar->showMessage(tr("Die Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar)."), 4000);
    else if (rejected == 1)
        statusbar->showMessage(tr("Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar)."), 4000);
    else
        statusbar->showMessage(tr("Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar)."), 4000);
}

void velquin::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && isbinfile(urls.first().toLocalFile())) {
        event->acceptProposedAction();
        return;
    }
    statusbar->showMessage(tr("Es können nur .bin Dateien geöffnet werden."), 3000);
}

void velquin::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (isbinfile(path)) {
            loadfile(path);
            event->acceptProposedAction();
        }
    }
}
