/*
 * Puts an EDID in place for one display's connector, or takes it back, by running a helper and
 * showing its output. The row chosen in the display box is the shared state: targetchanged turns
 * it into the connector text and the enabled buttons, and both click handlers look the connector
 * up by it again. Each handler ends in runhelper, which locks the buttons, fills the output view
 * line by line, words the exit status and calls targetchanged to unlock what still applies.
 */
#include "overridedialog.h"

#include "exception.h"
#include "imageresources.h"
#include "overridehelper.h"
#include "overridesteps.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

overridedialog::overridedialog(QWidget *parent, const QString &source, const QByteArray &bytes,
                               const QStringList &targetnames, const QStringList &connectornames, bool root)
    : QDialog(parent), edid(bytes), connectors(connectornames), asroot(root)
{
    setWindowTitle(tr("Als System-EDID verwenden"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto *sourcelabel = new QLabel(tr("Quelle: %1").arg(source));
    sourcelabel->setTextFormat(Qt::PlainText); // a name from the bytes shows as it is

    auto *targetgroup = new QGroupBox(tr("Anzeige"));
    targets = new QComboBox;
    const QIcon monitor(imagefile(QStringLiteral("monitor.png")));
    // Row i here and entry i of connectors mean the same display, so the box must keep this order:
    // sorting it would send the EDID to another connector.
    for (const QString &name : targetnames)
        targets->addItem(monitor, name);
    connector = new QLabel;
    connector->setTextFormat(Qt::PlainText);
    connector->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *targetlayout = new QVBoxLayout(targetgroup);
    targetlayout->addWidget(targets);
    targetlayout->addWidget(connector);

    auto *modegroup = new QGroupBox(tr("Dauer"));
    immediate = new QRadioButton(tr("Sofort, bis zum Neustart"));
    permanent = new QRadioButton(tr("Dauerhaft"));
    immediate->setChecked(true);
    // The layout makes both buttons children of modegroup, and radio buttons with the same parent
    // exclude each other without a button group.
    auto *modelayout = new QVBoxLayout(modegroup);
    modelayout->addWidget(immediate);
    modelayout->addWidget(permanent);

    auto *note = new QLabel(tr("Der EEPROM der Anzeige bleibt unverändert. „Zurücksetzen“ hebt beides für "
                               "diesen Anschluss auf und entfernt die angelegten Dateien."));
    note->setWordWrap(true);

    output = new QPlainTextEdit;
    output->setReadOnly(true); // selectable: a kernel argument is copied from here
    output->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    output->setMinimumSize(520, 160);

    apply = new QPushButton(tr("&Anwenden"));
    reset = new QPushButton(tr("&Zurücksetzen"));
    closer = new QPushButton(tr("S&chließen"));
    // Enter closes the dialog; changing the system takes a deliberate click.
    apply->setAutoDefault(false);
    reset->setAutoDefault(false);
    closer->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(reset);
    buttons->addWidget(closer);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sourcelabel);
    layout->addWidget(targetgroup);
    layout->addWidget(modegroup);
    layout->addWidget(note);
    layout->addWidget(output, 1);
    layout->addLayout(buttons);

    // Connected only after the box is filled: adding the first item already selects row 0, and
    // that change is not to reach the slot while the dialog is being built.
    connect(targets, &QComboBox::currentIndexChanged, this, &overridedialog::targetchanged);
    connect(apply, &QPushButton::clicked, this, &overridedialog::applychosen);
    connect(reset, &QPushButton::clicked, this, &overridedialog::resetchosen);
    connect(closer, &QPushButton::clicked, this, &QDialog::accept);
    // Of several displays the user picks one; none is chosen for him.
    if (targets->count() > 1)
        targets->setCurrentIndex(-1);
    // With one display, row 0 was selected before the connection existed, and with none the index
    // was -1 all along. Neither case sends a signal here, so the first state is set by hand.
    targetchanged(targets->currentIndex());
}

void overridedialog::targetchanged(int index)
{
    // A missing entry counts like an empty one: the connector is unknown and both buttons stay
    // off.
    const QString name = index >= 0 && index < connectors.size() ? connectors.at(index) : QString();
    if (index < 0)
        connector->setText(tr("Bitte eine Anzeige wählen."));
    else
        connector->setText(name.isEmpty() ? tr("Anschluss: unbekannt") : tr("Anschluss: %1").arg(name));
    // Without a connector the helper has nothing to work on.
    apply->setEnabled(!name.isEmpty() && !edid.isEmpty());
    // Resetting needs no EDID, so it stays possible for an entry without bytes, where applying is
    // off.
    reset->setEnabled(!name.isEmpty());
}

void overridedialog::applychosen()
{
    // value() gives an empty string for row -1 instead of failing as at() would; the button is
    // enabled only for a row with a connector name.
    const QString name = connectors.value(targets->currentIndex());
    if (permanent->isChecked()) {
        // Before anything is written, the user learns what it is and says yes.
        const exception question(
            tr("„Dauerhaft“ ändert das System. Fortfahren?"),
            tr("Geschrieben werden die Firmware-Datei %1, die Datei mit dem Boot-Argument %2 und der "
               "initramfs-Hook %3; danach laufen update-grub und update-initramfs.")
                .arg(QStringLiteral("/usr/lib/firmware/edid/velquin-%1.bin").arg(name),
                     QStringLiteral("/etc/default/grub.d/velquin-edid.cfg"),
                     QStringLiteral("/etc/initramfs-tools/hooks/velquin-edid")),
            3, this);
        if (question.answer() != QMessageBox::Yes)
            return;
    }
    // The helper's arguments are the mode and the connector, such as "immediate" and "DP-1"; the
    // EDID itself goes to its standard input.
    const QString mode = permanent->isChecked() ? QStringLiteral("permanent") : QStringLiteral("immediate");
    runhelper({mode, name}, edid);
}

void overridedialog::resetchosen()
{
    // The chosen duration plays no part, and nothing is asked first. The empty input means the
    // helper reads the end of its input at once.
    runhelper({QStringLiteral("reset"), connectors.value(targets->currentIndex())}, QByteArray());
}

void overridedialog::runhelper(const QStringList &arguments, const QByteArray &input)
{
    // Joined with spaces for the eye only: the helper is started from the list, so no argument is
    // split or quoted again.
    const QStringList command = overridecommand(arguments, asroot);
    output->appendPlainText(QStringLiteral("$ ") + command.join(QLatin1Char(' ')));
    // The dialog waits for the helper; nothing is started twice meanwhile.
    apply->setEnabled(false);
    reset->setEnabled(false);
    closer->setEnabled(false);
    // Holds the unfinished last line between two pieces of output. After "running upd" nothing is
    // shown; "ate-grub\ndone" then completes "running update-grub", the line break is at 19, 20
    // characters are removed and "done" waits. The lambda may hold it by reference because the
    // call returns only after the last piece.
    QString pending;
    const int status = runoverridecommand(command, input, [this, &pending](const QString &text) {
        // Whole lines only: appendPlainText starts a paragraph each time.
        pending += text;
        const qsizetype end = pending.lastIndexOf(QLatin1Char('\n'));
        if (end < 0)
            return;
        // The helper's steps in the program's language, line by line.
        const QStringList lines = pending.left(end).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            output->appendPlainText(overridesteps::word(line));
        pending.remove(0, end + 1);
        output->verticalScrollBar()->setValue(output->verticalScrollBar()->maximum());
    });
    // Output that ends without a line break would otherwise never be shown.
    if (!pending.isEmpty())
        output->appendPlainText(overridesteps::word(pending));
    if (status == 0)
        output->appendPlainText(tr("Fertig."));
    else if (status == 3) // permanent without GRUB: nothing written for the boot
        output->appendPlainText(tr("Bis zum Neustart in Kraft. Damit es danach bleibt, das oben genannte Argument "
                                   "von Hand in die Kernel-Befehlszeile eintragen."));
    else if (status < 0)
        output->appendPlainText(tr("Das Hilfsprogramm konnte nicht ausgeführt werden."));
    else
        output->appendPlainText(tr("Fehlgeschlagen (Rückgabewert %1).").arg(status));
    closer->setEnabled(true);
    // Works the two buttons out anew from the current row instead of just enabling them, so the
    // rules for an unknown connector or an empty EDID hold after a run too.
    targetchanged(targets->currentIndex());
    closer->setFocus();
}
