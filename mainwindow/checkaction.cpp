// "Prüfen" in the window: the findings of the current entry in a dialog of
// their own, their count in the status bar, and the question before an EDID
// with errors is sent or given to the system.
#include "velquin.h"

#include "checkdialog.h"
#include "edid.h"
#include "edidblocks.h"
#include "edidcheck.h"
#include "exception.h"
#include "sourceentry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

namespace {

QList<finding> findingsof(const edid *decoder)
{
    return edidcheck::run(QByteArrayView(decoder->bytes(), decoder->length()));
}

int errorcount(const QList<finding> &findings)
{
    int errors = 0;
    for (const finding &f : findings)
        errors += f.level == finding::error ? 1 : 0;
    return errors;
}

} // namespace

void velquin::buildcheck()
{
    // Its texts come from settexts(); the menu it stands in is built elsewhere.
    checkaction = new QAction(this);
    checkaction->setShortcut(QKeySequence(QStringLiteral("F7")));
    checkaction->setEnabled(false);
    connect(checkaction, &QAction::triggered, this, &velquin::opencheck);
    editmenu->addSeparator();
    editmenu->addAction(checkaction);

    checklabel = new QLabel;
    checklabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusbar->insertPermanentWidget(0, checklabel, 0);
    checklabel->hide();

    checkwindow = new checkdialog(this);
    // A finding's bytes light up as a field's do; the raw table shows them.
    connect(checkwindow, &checkdialog::lightbytes, this, [this](int offset, int length) {
        advancedaction->setChecked(true);
        emit transmitdata(offset, length);
    });
}

void velquin::opencheck()
{
    if (!checkwindow->isVisible()) {
        centerdialog(this, checkwindow);
        checkwindow->show();
    }
    showcheck(sourcebox->currentIndex());
    checkwindow->raise();
    checkwindow->activateWindow();
}

void velquin::showcheck(int index)
{
    const bool readable = index >= 0 && index < entries.size()
        && entries.at(index)->readerror == 0;
    checkaction->setEnabled(readable);
    if (!readable) {
        checklabel->hide();
        checklabel->clear();
        checkwindow->setfindings(index >= 0 && index < sourcebox->count() ? sourcebox->itemText(index) : QString(),
                                 QByteArray(), {});
        return;
    }
    const edid *decoder = &entries.at(index)->decoder();
    const QList<finding> findings = findingsof(decoder);
    checklabel->setText(edidcheck::summary(findings));
    checklabel->setStyleSheet(edidcheck::haserror(findings) ? QStringLiteral("color: rgb(180, 0, 0)") : QString());
    checklabel->show();
    // The dialog, while open, follows the entry and each change of it.
    if (checkwindow->isVisible())
        checkwindow->setfindings(sourcebox->itemText(index),
                                 QByteArray(reinterpret_cast<const char *>(decoder->bytes()), decoder->length()),
                                 findings);
}

bool velquin::errorsaccepted(int index, bool sending)
{
    if (index < 0 || index >= entries.size())
        return true;
    // What counts is what goes out: both correct a wrong checksum on the
    // way, and sending takes the blocks the EEPROM holds.
    const edid *decoder = &entries.at(index)->decoder();
    QByteArray used;
    if (sending) {
        used = QByteArray(sourceentry::size, '\0');
        used.truncate(correctedblocks(decoder->bytes(), reinterpret_cast<unsigned char *>(used.data())));
    } else {
        used = correctedblocks(decoder->bytes(), decoder->length());
    }
    const int errors = errorcount(edidcheck::run(used));
    if (errors == 0)
        return true;
    QString question;
    if (sending)
        question = errors == 1 ? tr("Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem senden?")
                               : tr("Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem senden?").arg(errors);
    else
        question = errors == 1 ? tr("Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem verwenden?")
                               : tr("Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem verwenden?").arg(errors);
    const exception box(question, QString(), 3, this);
    return box.answer() == QMessageBox::Yes;
}
