// The editors of the tree's values in the window: a field changed in the tree
// becomes a step of the current entry, a refusal and the help of the current
// line go to the status bar.
#include "velquin.h"

#include "detailtree.h"
#include "edidmodel.h"
#include "fieldeditor.h"

#include <QComboBox>
#include <QStatusBar>

void velquin::buildfieldediting()
{
    fieldeditors = new fieldeditor([this] { return currentbytes(); }, this);
    treemodel->setvalueseditable(true);
    fieldeditors->attach(treeview);
    connect(fieldeditors, &fieldeditor::edited, this,
            [this](const QByteArray &bytes, const QString &what, int offset, int length) {
                applyedit(sourcebox->currentIndex(), bytes, what, offset, length);
            });
    connect(fieldeditors, &fieldeditor::refused, this,
            [this](const QString &reason) { statusbar->showMessage(reason, 3000); });
    // The help stays while its line is current; a line without help takes
    // away only the help, not another message shown since.
    connect(fieldeditors, &fieldeditor::help, this, [this, shown = QString()](const QString &text) mutable {
        if (!text.isEmpty())
            statusbar->showMessage(text);
        else if (!shown.isEmpty() && statusbar->currentMessage() == shown)
            statusbar->clearMessage();
        shown = text;
    });
}
