#include "velquin.h"

#include "exception.h"
#include "pause.h"
#include "splash.h"

#include <QComboBox>
#include <QFileInfo>
#include <QStatusBar>

void velquin::splashmessage(const QString &text, int milliseconds)
{
    // The splash label is rich text; a file name must show as written.
    if (splashscreen)
        splashscreen->showmessage(text.toHtmlEscaped());
    pause(milliseconds);
}

bool velquin::initialize()
{
    lastdir = QDir::home();

    try {
        // The library reports a missing driver (0x60000001) as a mere warning
        // that does not stop the start.
        const lumbra_result result = InitLumbra();
        if (result > LUMBRA_DRIVER_NOT_AVAILABLE)
            throw exception(result);
    } catch (exception &) {
        splashmessage(QStringLiteral("Initializing application...failed."), 1000);
        splashmessage(QStringLiteral("Closing application..."), 200);
        return false;
    }
    splashmessage(QStringLiteral("Initializing application...done."), 200);

    if (arguments.size() < 2) {
        splashmessage(QStringLiteral("Reading monitor setup..."), 200);
        refresh();
        splashmessage(QStringLiteral("Reading monitor setup...done."), 200);
        // That the system uses another EDID than a display holds, or that the
        // display shown could not be read, outweighs "ready".
        if (systemnotice().isEmpty() && entrynote(sourcebox->currentIndex()).isEmpty())
            statusbar->showMessage(tr("Bereit"), 3000);
        return true;
    }

    arguments.removeFirst(); // the program's own path
    int refused = 0;
    for (const QString &argument : std::as_const(arguments)) {
        const QString suffix = QFileInfo(argument).suffix();
        if (suffix.toUpper() == QLatin1String("BIN")) {
            // A backslash is an ordinary character of a name here, not a
            // folder separator: the file is opened by the name given.
            splashmessage(QStringLiteral("Reading files...%1").arg(argument.right(12)), 200);
            loadfile(argument);
        } else {
            ++refused;
            splashmessage(QStringLiteral("Reading files...no %1 files.").arg(suffix.toLower()), 200);
        }
    }
    splashmessage(QStringLiteral("Reading files...done."), 200);
    // No display was read, so nothing else disables the actions that need an
    // entry; without one, saving would have nothing to write.
    if (sourcebox->count() == 0)
        setsourceactions(false);

    if (refused == 1 && arguments.size() == 1)
        statusbar->showMessage(tr("Die Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar)."), 4000);
    else if (refused == 1)
        statusbar->showMessage(tr("Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar)."), 4000);
    else if (refused > 1)
        statusbar->showMessage(tr("Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar)."), 4000);
    else
        statusbar->showMessage(tr("Bereit"), 3000);
    return true;
}
