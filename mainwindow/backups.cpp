// "Sicherungen…": the backups that sending makes are opened like any EDID
// file, and sending one restores the display it was taken from.
#include "velquin.h"

#include "backupfile.h"
#include "filedialogs.h"

#include <QDir>
#include <QStatusBar>

void velquin::openbackup()
{
    const QString folder = backupfile::folder();
    // Before the first send there is no folder yet; the dialog opens there all the same.
    if (!QDir().mkpath(folder))
        statusbar->showMessage(tr("Der Ordner der Sicherungen %1 kann nicht angelegt werden.").arg(folder), 6000);
    const QString path =
        askopenfilename(this, tr("Öffne eine Sicherung der EDID einer Anzeige"), folder, tr("EDID Files (*.bin)"));
    if (path.isEmpty())
        return;
    loadfile(path);
}
