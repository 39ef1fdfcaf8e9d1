// "Als System-EDID verwenden…": where the action sits, what the dialog
// names, and what it hands the helper (recorded, never run): the command
// line, the EDID with corrected checksums on standard input, and the
// helper's output shown in the dialog.
#include "overridedialog.h"
#include "overridehelper.h"
#include "overridesteps.h"
#include "windowfixture.h"
#include "windowprobe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTimer>

#include <unistd.h>

using namespace fixture;

namespace {

// One start of the helper as helperrecorder saw it. The tests compare both fields with what they
// expect after the dialog has closed.
struct helpercall
{
    // The whole argument list, program first, as overridecommand() builds it: pkexec in front
    // unless the process is root.
    QStringList command;
    // The bytes meant for the helper's standard input. They stay empty for "reset", which needs no
    // EDID.
    QByteArray input;
};

// Takes the place of the helper: records each start and answers with the
// given output and status.
class helperrecorder
{
public:
    // In the order of the starts. An empty list proves that nothing was started.
    QList<helpercall> calls;
    // The first line is one that overridesteps::word() translates, the second is not, so the
    // dialog's text shows both cases. The recorder reads this at each start, so a test may change
    // it between two clicks.
    QString output = QStringLiteral("connector card0-DVI-I-1\nwriting the EDID\n");
    // The return value of the next start. In outputshown() 0 ends as "Fertig.", 1 as a failure
    // with its number, -1 as a helper that could not be run, and 3 as in force until the reboot.
    int status = 0;

    // Installs the runner for as long as this object lives. It has to exist before a dialog button
    // is clicked, or the click would reach the real helper.
    helperrecorder()
    {
        // The lambda holds this, so the runner is valid just as long as the recorder stays at its
        // address.
        setoverriderunner([this](const QStringList &command, const QByteArray &input,
                                 const std::function<void(const QString &)> &show) {
            calls.append({command, input});
            // In two pieces, the first ending inside a line, as a pipe may give it.
            show(output.left(12));
            // With the default output the pieces are "connector ca" and "rd0-DVI-I-1\nwriting the
            // EDID\n". The dialog can translate the first line only if it joins the pieces before
            // it looks for steps. An empty output gives two empty pieces.
            show(output.mid(12));
            return status;
        });
    }
    // Takes the runner out again, as its captured pointer would otherwise outlive the recorder.
    ~helperrecorder() { setoverriderunner({}); }
    // A copy would not be the object the runner writes to, and its destructor would remove the
    // runner while the first recorder is still in use.
    helperrecorder(const helperrecorder &) = delete;
    helperrecorder &operator=(const helperrecorder &) = delete;
};

// Opens the dialog through the action and hands it to visit inside its event loop.
void visitdialog(windowprobe &probe, const std::function<void(overridedialog &)> &visit)
{
    // Set from inside the dialog's event loop and checked after it, so a dialog that never opened
    // fails the test instead of passing with no checks made.
    bool seen = false;
    // The timer has to be queued before the trigger: trigger() does not return until the dialog is
    // closed, so the callback runs in the dialog's own event loop.
    QTimer::singleShot(0, qApp, [&]() {
        // The cast gives null when no modal widget is active or when it is some other window. Then
        // seen stays false and visit is not called.
        auto *dialog = qobject_cast<overridedialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        visit(*dialog);
        // A failed check in visit returns from visit alone, so this click still comes and ends the
        // event loop. Without it trigger() would wait for a user.
        dialog->closebutton()->click();
    });
    probe.overrideaction()->trigger();
    QVERIFY(seen);
}

} // namespace

// Each test that opens a window builds its own displayfolder, velquin and windowprobe, so they
// share no displays. What they do share is the box member, and the runner while a helperrecorder
// lives.
class tst_systemoverride : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { instantpauses(); }
    void actionplaces();
    void commandline();
    void dialognamessourceandconnector();
    void modes_data();
    void modes();
    void outputshown();
    void stepsworded_data();
    void stepsworded();

private:
    // Records the message boxes and answers them with its answer field. It lives across all tests
    // and rows, so modes() empties it and sets the answer before each row.
    boxrecorder box;
};

void tst_systemoverride::actionplaces()
{
    displayfolder folder;
    // The order used throughout: fill the folder, call use(), then trigger a refresh so that the
    // window lists what the folder now holds.
    QCOMPARE(folder.use(), LUMBRA_OK); // an empty folder: no displays
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    QCOMPARE(probe.overrideaction()->text(), QStringLiteral("Als System-EDID verwenden…"));

    const QList<QAction *> file = probe.filemenu()->actions();
    // Checked before the position is looked up, as indexOf() gives -1 for a missing action and
    // at() must not get a negative index.
    QVERIFY(file.contains(probe.overrideaction()));
    QCOMPARE(file.at(file.indexOf(probe.overrideaction()) - 1), probe.copyaction());
    const QList<QAction *> tools = probe.toolbar()->actions();
    // In the toolbar the action comes directly after sending, while in the file menu it comes
    // directly after copying.
    QCOMPARE(tools.at(tools.indexOf(probe.sendaction()) + 1), probe.overrideaction());

    // Like sending, it needs an entry.
    probe.refreshaction()->trigger();
    // The refresh found an empty folder, so there is no entry that could be a source. After a.bin
    // is added, use() and a second refresh make the same action available.
    QVERIFY(!probe.overrideaction()->isEnabled());
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    probe.refreshaction()->trigger();
    QVERIFY(probe.overrideaction()->isEnabled());
}

// Checks the command alone, without a dialog or a start. The flag says whether the process is
// already root, so both forms are covered whoever runs the test.
void tst_systemoverride::commandline()
{
    const QStringList arguments{QStringLiteral("reset"), QStringLiteral("card0-DVI-I-1")};
    const QString helper = overridehelperpath();
    QVERIFY2(helper.endsWith(QStringLiteral("/velquin-override")), qPrintable(helper));
    // Without root the list is pkexec, the helper's path, "reset", "card0-DVI-I-1". With root the
    // same list starts at the helper's path.
    QCOMPARE(overridecommand(arguments, false), QStringList{QStringLiteral("pkexec")} << helper << arguments);
    QCOMPARE(overridecommand(arguments, true), QStringList{helper} << arguments);
}

void tst_systemoverride::dialognamessourceandconnector()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.bin"), edidbytes(baseonly));
    folder.add(QStringLiteral("b.system"), edidbytes(withextension));
    // Only b.bin gets a section, which gives it a connector and a second EDID in b.system. The
    // dialog later shows card0-Virtual-1 for a.bin, which has none.
    folder.config("[b.bin]\nconnector=card1-DVI-I-1\nsystem=b.system\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    // Two displays and the system's copy for the second make three sources, in the order a.bin,
    // b.bin, b.system.
    QCOMPARE(probe.sourcebox()->count(), 3);
    probe.sourcebox()->setCurrentIndex(2); // the system's copy of display 2 may be the source

    // Installed before the dialog opens, so that even an unwanted start would be recorded and not
    // run.
    helperrecorder helper;
    visitdialog(probe, [&](overridedialog &dialog) {
        // The source line is looked for among all labels by its complete text, so the test does
        // not depend on where the dialog places it.
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *label) {
            return label->text() == QStringLiteral("Quelle: ") + probe.sourcebox()->itemText(2);
        }));
        // The displays alone are targets, each with its connector.
        QCOMPARE(dialog.targetbox()->count(), 2);
        // Targets 0 and 1 carry the texts of sources 0 and 1. The third source has no target, as
        // it is no display of its own.
        QCOMPARE(dialog.targetbox()->itemText(0), probe.sourcebox()->itemText(0));
        QCOMPARE(dialog.targetbox()->itemText(1), probe.sourcebox()->itemText(1));
        // Of two displays none is chosen for the user, and nothing can start.
        QCOMPARE(dialog.targetbox()->currentIndex(), -1);
        QCOMPARE(dialog.connectorlabel()->text(), QStringLiteral("Bitte eine Anzeige wählen."));
        QVERIFY(!dialog.applybutton()->isEnabled());
        QVERIFY(!dialog.resetbutton()->isEnabled());
        // Enter closes; applying takes a click of its own.
        QVERIFY(!dialog.applybutton()->isDefault());
        QVERIFY(!dialog.applybutton()->autoDefault());
        QVERIFY(!dialog.resetbutton()->autoDefault());
        QVERIFY(dialog.closebutton()->isDefault());
        // A chosen target fills in the connector and allows applying. The second choice below
        // proves that the label follows the selection.
        dialog.targetbox()->setCurrentIndex(0);
        QCOMPARE(dialog.connectorlabel()->text(), QStringLiteral("Anschluss: card0-Virtual-1"));
        QVERIFY(dialog.applybutton()->isEnabled());
        dialog.targetbox()->setCurrentIndex(1);
        QCOMPARE(dialog.connectorlabel()->text(), QStringLiteral("Anschluss: card1-DVI-I-1"));
        // The mode that lasts until the reboot is preselected; the lasting one has to be picked on
        // purpose.
        QVERIFY(dialog.immediatebutton()->isChecked());
        QCOMPARE(dialog.immediatebutton()->text(), QStringLiteral("Sofort, bis zum Neustart"));
        QCOMPARE(dialog.permanentbutton()->text(), QStringLiteral("Dauerhaft"));
        QCOMPARE(dialog.resetbutton()->text(), QStringLiteral("&Zurücksetzen"));
    });
    QVERIFY(helper.calls.isEmpty()); // nothing runs before a button says so
}

// One row for each way through the dialog. The helper must run once in every row but the one where
// the question is answered with No.
void tst_systemoverride::modes_data()
{
    // Picks the clicks in modes(): "apply" clicks apply alone, "permanent" picks that mode first,
    // "reset" clicks reset.
    QTest::addColumn<QString>("button");
    // The helper's first argument, or empty when it must not be started at all.
    QTest::addColumn<QString>("mode");
    // Whether the corrected EDID is expected on standard input. A reset is expected to send
    // nothing.
    QTest::addColumn<bool>("withedid");
    QTest::addColumn<int>("answer"); // to the question "Dauerhaft" asks first
    // No question may appear here, so the answer No has no effect; modes() checks that no box was
    // recorded.
    QTest::newRow("immediate") << "apply" << "immediate" << true << int(QMessageBox::No);
    QTest::newRow("permanent") << "permanent" << "permanent" << true << int(QMessageBox::Yes);
    QTest::newRow("permanent, answered No") << "permanent" << QString() << true << int(QMessageBox::No);
    QTest::newRow("reset") << "reset" << "reset" << false << int(QMessageBox::No);
}

void tst_systemoverride::modes()
{
    QFETCH(QString, button);
    QFETCH(QString, mode);
    QFETCH(bool, withedid);
    QFETCH(int, answer);
    // The recorder keeps the boxes of earlier rows, which would spoil the count of one below.
    box.boxes.clear();
    box.answer = answer;

    // A 128-byte EDID with a wrong checksum and junk behind block 0: the
    // helper gets block 0 alone with the checksum a send would write.
    QByteArray display = corpusfile(baseonly).left(128) + QByteArray(128, char(0x5A));
    // Makes the checksum wrong by one. The byte wraps, so this works for 0xFF too, which becomes
    // 0x00.
    display[127] = char(display.at(127) + 1);
    QByteArray expected = display.left(128);
    // Takes the one off again, which gives back the checksum byte of the corpus file. The 128
    // bytes of 0x5A are not part of what is expected.
    expected[127] = char(display.at(127) - 1);
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.bin"), display);
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    // b.bin is the source and a.bin becomes the target below. As they differ, the checks show that
    // the EDID comes from the source and the connector from the target.
    probe.sourcebox()->setCurrentIndex(1);

    helperrecorder helper;
    visitdialog(probe, [&](overridedialog &dialog) {
        // With two displays none is preselected, and both buttons stay disabled until a target is
        // chosen.
        dialog.targetbox()->setCurrentIndex(0);
        if (button == QLatin1String("permanent"))
            dialog.permanentbutton()->setChecked(true);
        if (button == QLatin1String("reset"))
            dialog.resetbutton()->click();
        else
            dialog.applybutton()->click();
        // A run, or a question answered with No, leaves the dialog open and its buttons usable, so
        // the user can read the output or go on.
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.applybutton()->isEnabled());
        QVERIFY(dialog.closebutton()->isEnabled());
    });
    if (button == QLatin1String("permanent")) {
        // What it will touch, said before anything runs.
        QCOMPARE(box.boxes.size(), 1);
        // The question has to come for both answers, Yes and No. Its details name the firmware
        // file after the chosen connector, here velquin-card0-Virtual-1.bin.
        QCOMPARE(box.boxes.at(0).icon, QMessageBox::Question);
        QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("„Dauerhaft“ ändert das System. Fortfahren?")));
        QCOMPARE(box.boxes.at(0).informative,
                 QStringLiteral("Geschrieben werden die Firmware-Datei /usr/lib/firmware/edid/velquin-card0-Virtual-1.bin, "
                                "die Datei mit dem Boot-Argument /etc/default/grub.d/velquin-edid.cfg und der "
                                "initramfs-Hook /etc/initramfs-tools/hooks/velquin-edid; danach laufen update-grub "
                                "und update-initramfs."));
    } else {
        QVERIFY(box.boxes.isEmpty());
    }
    if (mode.isEmpty()) {
        // The user said No, so nothing may have started and there is no call to look at further
        // down.
        QVERIFY(helper.calls.isEmpty());
        return;
    }
    QCOMPARE(helper.calls.size(), 1);
    // The dialog picks the form of the command by the effective user, so the test asks the same
    // question and passes for root as well as for a normal user.
    QCOMPARE(helper.calls.at(0).command,
             overridecommand({mode, QStringLiteral("card0-Virtual-1")}, geteuid() == 0));
    // Compared as hexadecimal text, so that a failure prints readable bytes.
    QCOMPARE(helper.calls.at(0).input.toHex(' '), withedid ? expected.toHex(' ') : QByteArray());
    // The display itself is not written.
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("b.bin"))), display);
}

// Runs the helper four times in one dialog with different endings. The view must keep all runs one
// after the other, each with its command line, its output and a closing sentence.
void tst_systemoverride::outputshown()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();

    helperrecorder helper;
    QString shown;
    visitdialog(probe, [&](overridedialog &dialog) {
        dialog.applybutton()->click();
        // The recorder reads status and output at each start, so these settings count from the
        // next click on.
        helper.status = 1;
        // This output does not end in a newline. The closing sentence must still start on a line
        // of its own.
        helper.output = QStringLiteral("velquin-override: refused; nothing written");
        dialog.applybutton()->click();
        helper.status = -1;
        // The output stays empty for this run and the next, so those show just the command line
        // and the closing sentence.
        helper.output.clear();
        dialog.resetbutton()->click();
        // The helper made it permanent without GRUB: in force, not done.
        helper.status = 3;
        dialog.applybutton()->click();
        // Copied out while the dialog is open and compared after it has closed.
        shown = dialog.outputview()->toPlainText();
    });
    // The command without arguments, joined by spaces, is the part that all four lines starting
    // with "$" share. It takes the place of each %1 below.
    const QString program = overridecommand({}, geteuid() == 0).join(QLatin1Char(' '));
    // One display: it is chosen at once. The helper's steps come in the
    // program's language.
    QCOMPARE(shown, QStringLiteral("$ %1 immediate card0-Virtual-1\n"
                                   "Anschluss card0-DVI-I-1\nwriting the EDID\n"
                                   "Fertig.\n"
                                   "$ %1 immediate card0-Virtual-1\n"
                                   "velquin-override: refused; nothing written\n"
                                   "Fehlgeschlagen (Rückgabewert 1).\n"
                                   "$ %1 reset card0-Virtual-1\n"
                                   "Das Hilfsprogramm konnte nicht ausgeführt werden.\n"
                                   "$ %1 immediate card0-Virtual-1\n"
                                   "Bis zum Neustart in Kraft. Damit es danach bleibt, das oben genannte Argument "
                                   "von Hand in die Kernel-Befehlszeile eintragen.")
                        .arg(program));
}

// Pairs of one helper line, without its newline, and the text the dialog shows for it. Paths,
// sizes and connector names must come through unchanged while the words around them are
// translated.
void tst_systemoverride::stepsworded_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("worded");
    QTest::newRow("connector") << "connector card0-HDMI-A-1" << "Anschluss card0-HDMI-A-1";
    QTest::newRow("check") << "EDID of 256 bytes: header and checksums valid"
                           << "EDID mit 256 Bytes: Kopf und Prüfsummen gültig";
    QTest::newRow("firmware file")
        << "writing the EDID (256 bytes) to /usr/lib/firmware/edid/velquin-card0-HDMI-A-1.bin"
        << "Die EDID (256 Bytes) wird in /usr/lib/firmware/edid/velquin-card0-HDMI-A-1.bin geschrieben";
    QTest::newRow("boot argument file")
        << "writing /etc/default/grub.d/velquin-edid.cfg: drm.edid_firmware=HDMI-A-1:edid/velquin-card0-HDMI-A-1.bin"
        << "/etc/default/grub.d/velquin-edid.cfg wird geschrieben: "
           "drm.edid_firmware=HDMI-A-1:edid/velquin-card0-HDMI-A-1.bin";
    // The quotes around the attribute's value belong to the helper's line and stay as they are,
    // unlike those around "reset" in the rows for a finished run.
    QTest::newRow("attribute") << "writing \"detect\" to /sys/class/drm/card0-HDMI-A-1/status"
                               << "\"detect\" wird in /sys/class/drm/card0-HDMI-A-1/status geschrieben";
    QTest::newRow("hook") << "writing /etc/initramfs-tools/hooks/velquin-edid"
                          << "/etc/initramfs-tools/hooks/velquin-edid wird geschrieben";
    QTest::newRow("command") << "running /usr/sbin/update-initramfs -u"
                             << "/usr/sbin/update-initramfs -u wird ausgeführt";
    QTest::newRow("removed") << "removed /etc/initramfs-tools/hooks/velquin-edid"
                             << "/etc/initramfs-tools/hooks/velquin-edid entfernt";
    QTest::newRow("no firmware file") << "no firmware file for card0-HDMI-A-1"
                                      << "Keine Firmware-Datei für card0-HDMI-A-1";
    // The helper speaks of "reset"; the translation names the dialog's button, „Zurücksetzen“,
    // instead.
    QTest::newRow("done, immediate")
        << "done: card0-HDMI-A-1 uses the EDID until the next reboot; \"reset\" undoes it at once"
        << "Erledigt: card0-HDMI-A-1 verwendet die EDID bis zum nächsten Neustart; „Zurücksetzen“ hebt das sofort auf.";
    QTest::newRow("done, permanent")
        << "done: card0-HDMI-A-1 uses the EDID from /usr/lib/firmware/edid/v.bin, after a reboot too; \"reset\" undoes it"
        << "Erledigt: card0-HDMI-A-1 verwendet die EDID aus /usr/lib/firmware/edid/v.bin, auch nach einem Neustart; "
           "„Zurücksetzen“ hebt das auf.";
    QTest::newRow("done, reset") << "done: card0-HDMI-A-1 uses the display's own EDID"
                                 << "Erledigt: card0-HDMI-A-1 verwendet wieder die EDID der Anzeige.";
    // A path holding a place marker stays as it is.
    QTest::newRow("marker in a path") << "removed /tmp/%1/x" << "/tmp/%1/x entfernt";
    // What the dialog does not know shows as it came: refusals, output of commands.
    QTest::newRow("refusal") << "velquin-override: no connector card9-X; nothing written"
                             << "velquin-override: no connector card9-X; nothing written";
    QTest::newRow("command output") << "Generating grub configuration file ..."
                                    << "Generating grub configuration file ...";
    // A step counts only at the start of a line, so text that merely contains one is left alone.
    QTest::newRow("a step inside a line") << "see: connector card0-X" << "see: connector card0-X";
    QTest::newRow("empty") << "" << "";
}

void tst_systemoverride::stepsworded()
{
    QFETCH(QString, line);
    QFETCH(QString, worded);
    // word() is called directly, one line at a time. How the dialog cuts the helper's output into
    // lines is covered by outputshown().
    QCOMPARE(overridesteps::word(line), worded);
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(tst_systemoverride)
#include "tst_systemoverride.moc"
