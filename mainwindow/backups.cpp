// "Sicherungen…": the list of the backups that sending makes. A backup goes
// back to the display it came from in one step, or opens like any EDID file.
#include "velquin.h"

#include "backupfile.h"
#include "backuplist.h"
#include "backupsdialog.h"
#include "exception.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Maker, product and serial number: bytes 8 to 15 tell one display from another.
QByteArray identity(const QByteArray &bytes)
{
    return bytes.mid(8, 8);
}

} // namespace

void velquin::openbackup()
{
    backupsdialog dialog(this, backupfile::folder());
    centerdialog(this, &dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.chosen() == backupsdialog::choice::open)
        loadfile(dialog.chosenpath());
    else if (dialog.chosen() == backupsdialog::choice::restore)
        restorebackup(dialog.chosenpath());
}

void velquin::restorebackup(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(backupfile::size + 1);
    // Only a whole backup goes back: anything else would leave part of the
    // EEPROM as it is now.
    if (bytes.size() != backupfile::size) {
        exception(tr("%1 ist keine Sicherung von 256 Bytes.").arg(name), QString(), 1, this);
        return;
    }

    int current = -1;
    const QList<senddialog::target> targets = sendtargets(-1, current);
    const QString connector = backupfile::parse(name).connector;
    const QString product = backuplist::product(bytes);
    int target = -1;
    for (int index = 0; index < targets.size() && target < 0; ++index) {
        if (!connector.isEmpty() && targets.at(index).connector == connector)
            target = index;
    }

    if (target >= 0) {
        // The same connector with another display on it, or with an EEPROM
        // that a broken send left without its identity.
        const senddialog::target &display = targets.at(target);
        if (identity(display.listed) != identity(bytes)) {
            const exception question(
                tr("Zurückschreiben?"),
                tr("An %1 hängt jetzt %2, die Sicherung stammt von %3. Trotzdem dorthin zurückschreiben?")
                    .arg(connector, display.name, product.isEmpty() ? tr("einer unbekannten Anzeige") : product),
                3, this);
            if (question.answer() != QMessageBox::Yes)
                return;
        }
    } else {
        // The display moved to another connector, or the backup names none.
        for (int index = 0; index < targets.size() && target < 0; ++index) {
            if (identity(targets.at(index).listed) == identity(bytes))
                target = index;
        }
        if (target < 0) {
            exception(tr("Keine angeschlossene Anzeige passt zu der Sicherung %1.").arg(name),
                      tr("Die Sicherung stammt von %1 an %2.")
                          .arg(product.isEmpty() ? tr("einer unbekannten Anzeige") : product,
                               connector.isEmpty() ? tr("einem unbekannten Anschluss") : connector),
                      1, this);
            return;
        }
        const senddialog::target &display = targets.at(target);
        const exception question(
            tr("Zurückschreiben?"),
            tr("Die Sicherung stammt von %1 an %2; dieselbe Anzeige hängt jetzt als %3 an %4. Dorthin "
               "zurückschreiben?")
                .arg(product, connector.isEmpty() ? tr("einem unbekannten Anschluss") : connector, display.name,
                     display.connector),
            3, this);
        if (question.answer() != QMessageBox::Yes)
            return;
    }

    targetdialog.preparerestore(bytes, tr("Sicherung : %1").arg(name), targets, target);
    centerdialog(this, &targetdialog);
    // Sent as soon as the dialog is up, which shows how it goes.
    QMetaObject::invokeMethod(&targetdialog, &senddialog::send, Qt::QueuedConnection);
    targetdialog.exec();
}
