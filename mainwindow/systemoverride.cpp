// "Als System-EDID verwenden…": the entry's EDID for the kernel to use in
// place of a display's own, through the helper; the dialog is its own class.
#include "velquin.h"

#include "edid.h"
#include "edidblocks.h"
#include "imageresources.h"
#include "overridedialog.h"
#include "sourceentry.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>

#include <unistd.h>

void velquin::buildoverrideaction()
{
    // Its texts come from settexts().
    overrideaction = new QAction(QIcon(imagefile(QStringLiteral("edid.png"))), QString(), this);
    connect(overrideaction, &QAction::triggered, this, &velquin::useassystem);

    // In "Datei" after the entries that take an EDID somewhere, before "Beenden".
    const QList<QAction *> fileactions = filemenu->actions();
    const qsizetype copyat = fileactions.indexOf(copyaction);
    filemenu->insertAction(fileactions.value(copyat + 1), overrideaction);
    // In the toolbar beside "EDID senden".
    const QList<QAction *> toolactions = toolbar->actions();
    toolbar->insertAction(toolactions.value(toolactions.indexOf(sendaction) + 1), overrideaction);
}

void velquin::useassystem()
{
    const int source = sourcebox->currentIndex();
    if (source < 0 || source >= entries.size() || !errorsaccepted(source, false))
        return;
    // Every block the entry declares, checksums corrected: the kernel takes
    // an EDID of any length, and its firmware loader wants exactly these.
    const edid *decoder = &entries.at(source)->decoder();
    const QByteArray blocks = correctedblocks(decoder->bytes(), decoder->length());

    QStringList targets;
    QStringList connectors;
    for (int display = 0; display < monitorcount; ++display) {
        QString text = sourcebox->itemText(displayentry(display));
        if (text.endsWith(QLatin1Char('*')))
            text.chop(1);
        targets << text;
        char name[128] = {};
        connectors << (GetConnectorName(handles[display], name, sizeof name) == LUMBRA_OK
                           ? QString::fromLatin1(name)
                           : QString());
    }
    overridedialog dialog(this, sourcebox->itemText(source), blocks,
                          targets, connectors, geteuid() == 0);
    dialog.adjustSize();
    centerdialog(this, &dialog);
    dialog.exec();
}
