// "Prüfen" in the window: the findings' count in the status bar for the entry
// shown and after a change, the dialog that lists them with their bytes and
// lights them, and the question before an EDID with errors is sent or given
// to the system.
#include "languagefolder.h"
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "checksum.h"
#include "overridedialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

using namespace fixture;

namespace {

// A 128-byte EDID without findings (analog, EDID 1.3).
QByteArray clean()
{
    return corpusfile(baseonly);
}

// Sets the last byte of every whole block so that its 128 bytes add up to 0 modulo 256. The array
// is taken by value, so the caller's bytes stay as they are.
QByteArray withchecksum(QByteArray bytes)
{
    // A rest shorter than 128 bytes is left alone.
    for (int block = 0; block + 128 <= bytes.size(); block += 128) {
        unsigned char sum = 0;
        for (int i = block; i < block + 127; ++i)
            sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(bytes.at(i)));
        // A sum of 0xB7 gives 0x49; a sum of 0 gives 0x100, which the cast turns into 0.
        bytes[block + 127] = char(static_cast<unsigned char>(0x100 - sum));
    }
    return bytes;
}

// Two errors and a warning: the first detailed timing without a horizontal
// sync (54-71), the second standard timing 00 00 in place of 01 01 (40-41),
// and the checksum left as it was (127).
QByteArray broken()
{
    QByteArray bytes = clean();
    // Byte 63 is byte 9 of the timing that starts at 54, the low byte of its sync width.
    bytes[63] = 0;
    bytes[40] = 0;
    bytes[41] = 0;
    return bytes;
}

// Errors that remain after the checksum is corrected on the way out: the
// horizontal sync of `timings` detailed timings cut to zero.
QByteArray witherrors(int timings)
{
    // The timings start at byte 54 and are 18 bytes long, so the bytes cleared are 63 and 81 for
    // two of them. The count must not go beyond the detailed timings the file really has; the
    // tests use 1 and 2.
    QByteArray bytes = clean();
    for (int t = 0; t < timings; ++t)
        bytes[54 + 18 * t + 9] = 0;
    // With the checksum right again, the number of errors is the number of timings cut.
    return withchecksum(bytes);
}

QStringList column(const QTreeWidget *view, int c)
{
    QStringList texts;
    for (int row = 0; row < view->topLevelItemCount(); ++row)
        texts << view->topLevelItem(row)->text(c);
    return texts;
}

// The byte numbers from first on, in the form litbytes() is compared with: range(40, 2) is 40, 41.
QList<int> range(int first, int count)
{
    QList<int> bytes;
    for (int n = first; n < first + count; ++n)
        bytes << n;
    return bytes;
}

} // namespace

class tst_check : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { instantpauses(); }
    // Runs before every test and every data row. Clearing `visit` matters: the tests put a lambda
    // there that refers to a local variable of theirs, which is gone once they return. With No as
    // the standing answer, a question nobody expected is refused.
    void init() { box.boxes.clear(); box.answer = QMessageBox::No; box.visit = {}; }
    void lineforeachentry();
    void linefollowsachange();
    void dialoglistsandlights();
    void dialogfollowstheentry();
    void followsthelanguage();
    void sendasks_data();
    void sendasks();
    void overrideasks_data();
    void overrideasks();

private:
    boxrecorder box;
    // One folder for all tests, which use names such as broken.bin again with bytes of their own.
    QTemporaryDir files;

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        writefile(path, bytes);
        return path;
    }
};

// No display is added to the folder, so the entries here come from loaded files alone.
void tst_check::lineforeachentry()
{
    displayfolder folder;
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    // Nothing to check without an entry.
    QVERIFY(!probe.checkaction()->isEnabled());
    // isHidden() and not isVisible(): this window is never shown, so isVisible() would be false
    // for the label in any case.
    QVERIFY(probe.checklabel()->isHidden());
    QCOMPARE(probe.checkaction()->text(), QStringLiteral("Prüfen"));

    QVERIFY(window.loadfile(file(QStringLiteral("broken.bin"), broken())));
    QCOMPARE(probe.checklabel()->text(), QStringLiteral("2 Fehler, 1 Warnung"));
    QVERIFY(!probe.checklabel()->isHidden());
    QVERIFY(probe.checkaction()->isEnabled());
    // Loading a file adds an entry and selects it, so the line now speaks of the second file.
    QVERIFY(window.loadfile(file(QStringLiteral("clean.bin"), clean())));
    QCOMPARE(probe.checklabel()->text(), QStringLiteral("keine Fehler"));
    // Back to the first entry by the list.
    probe.sourcebox()->setCurrentIndex(0);
    QCOMPARE(probe.checklabel()->text(), QStringLiteral("2 Fehler, 1 Warnung"));

    // A list emptied by a refresh leaves nothing to check.
    probe.refreshaction()->trigger();
    // The refresh drops the loaded files too, and no display takes their place.
    QCOMPARE(probe.sourcebox()->count(), 0);
    QVERIFY(probe.checklabel()->isHidden());
    QVERIFY(!probe.checkaction()->isEnabled());
}

// An adjustment changes the bytes: the line follows at once.
void tst_check::linefollowsachange()
{
    displayfolder folder;
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    QByteArray bytes = corpusfile(withextension);
    // Flipping one bit changes the sum of bytes 128 to 255 while the checksum at 255 stays, which
    // makes exactly one error.
    bytes[200] = char(bytes[200] ^ 0x01); // block 1's checksum now wrong
    QVERIFY(window.loadfile(file(QStringLiteral("extension.bin"), bytes)));
    QCOMPARE(probe.checklabel()->text(), QStringLiteral("1 Fehler, 6 Warnungen"));
    probe.advancedaction()->setChecked(true);
    // This only chooses the removal; the adjust button below carries it out.
    probe.removeextension()->click();
    probe.adjustbutton()->click();
    // The two timings of the base block stay outside its range limits.
    QCOMPARE(probe.checklabel()->text(), QStringLiteral("2 Warnungen"));
}

void tst_check::dialoglistsandlights()
{
    displayfolder folder;
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    // The clicks and the check for a visible dialog need a window that is shown.
    window.show();
    QVERIFY(window.loadfile(file(QStringLiteral("broken.bin"), broken())));
    // Off at the start, so that finding it on after the click shows that the click did it.
    QVERIFY(!probe.advancedaction()->isChecked());

    // trigger() returns while the dialog is open, so the test can go on working with both windows.
    probe.checkaction()->trigger();
    checkdialog *dialog = probe.checkwindow();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Prüfen"));
    // The text of the entry, a colon and the same counts as in the status bar.
    QCOMPARE(dialog->summaryline()->text(), QStringLiteral("Datei : broken.bin: 2 Fehler, 1 Warnung"));
    const QTreeWidget *view = dialog->findingview();
    QCOMPARE(column(view, 0), (QStringList{QStringLiteral("Fehler"), QStringLiteral("Fehler"), QStringLiteral("Warnung")}));
    // Errors stand before warnings, whatever their bytes: 127 comes before 40–41. A range names
    // its first and last byte, a single byte stands alone.
    QCOMPARE(column(view, 1), (QStringList{QStringLiteral("127"), QStringLiteral("54–71"), QStringLiteral("40–41")}));
    // The bytes as the EDID holds them, eight at most.
    QCOMPARE(column(view, 2), (QStringList{QStringLiteral("49"), QStringLiteral("66 21 56 AA 51 00 1E 30 …"),
                                           QStringLiteral("00 00")}));
    QCOMPARE(column(view, 3),
             (QStringList{QStringLiteral("Die Prüfsumme von Block 0 ist falsch."),
                          QStringLiteral("Ein Detailed Timing hat Nullwerte (sichtbar, Austastung, vordere "
                                         "Schwarzschulter oder Sync)."),
                          QStringLiteral("Ein unbenutztes Standard-Timing ist nicht 01 01.")}));

    // A click lights the finding's bytes and shows the raw table.
    const QRect second = view->visualItemRect(view->topLevelItem(1));
    // An item view takes its mouse events in the viewport, and visualItemRect() gives its
    // rectangle in the viewport's coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(litbytes(probe.rawview()), range(54, 18));
    QVERIFY(probe.advancedaction()->isChecked());
    // The keyboard reaches a finding as a click does.
    QTest::keyClick(view->viewport(), Qt::Key_Down);
    // Down moves from the second finding to the third, and its two bytes replace the eighteen lit
    // before.
    QCOMPARE(litbytes(probe.rawview()), range(40, 2));
    QTest::keyClick(view->viewport(), Qt::Key_Home);
    // Home goes to the first finding, the checksum.
    QCOMPARE(litbytes(probe.rawview()), QList<int>{127});

    dialog->closebutton()->click();
    QVERIFY(!dialog->isVisible());
}

void tst_check::dialogfollowstheentry()
{
    displayfolder folder;
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    window.show();
    QVERIFY(window.loadfile(file(QStringLiteral("broken.bin"), broken())));
    // The file loaded last is the current entry, so the dialog opens on the one without findings.
    QVERIFY(window.loadfile(file(QStringLiteral("clean.bin"), clean())));
    probe.checkaction()->trigger();
    checkdialog *dialog = probe.checkwindow();
    // The dialog opens for an EDID without findings too, with an empty list.
    QCOMPARE(dialog->findingview()->topLevelItemCount(), 0);
    QCOMPARE(dialog->summaryline()->text(), QStringLiteral("Datei : clean.bin: keine Fehler"));
    // The dialog stays open here: the change of entry alone has to fill it, without a second
    // trigger.
    probe.sourcebox()->setCurrentIndex(0);
    QCOMPARE(dialog->findingview()->topLevelItemCount(), 3);
    QCOMPARE(dialog->summaryline()->text(), QStringLiteral("Datei : broken.bin: 2 Fehler, 1 Warnung"));
}

// The line, the action and the open dialog take the new language at once.
void tst_check::followsthelanguage()
{
    languagefolder languages(QStringLiteral("C"), {QStringLiteral("Velquin_de.qm"), QStringLiteral("Velquin_en.qm")});
    displayfolder folder;
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    window.show();
    QVERIFY(window.loadfile(file(QStringLiteral("broken.bin"), broken())));
    // Opened before the language changes, so that the checks below see a dialog that was
    // translated while open.
    probe.checkaction()->trigger();
    QAction *english = nullptr;
    // Finds the entry by its data, "en", and not by its text, which may depend on the language.
    // Without a match the pointer stays null, which the check after the loop catches before it is
    // used.
    for (QAction *action : probe.languagemenu()->actions())
        english = action->data().toString() == QLatin1String("en") ? action : english;
    QVERIFY(english);
    english->trigger();

    QCOMPARE(probe.checklabel()->text(), QStringLiteral("2 errors, 1 warning"));
    QCOMPARE(probe.checkaction()->text(), QStringLiteral("Check"));
    checkdialog *dialog = probe.checkwindow();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Check"));
    // The name of the entry is translated as well: "Datei :" becomes "File :".
    QCOMPARE(dialog->summaryline()->text(), QStringLiteral("File : broken.bin: 2 errors, 1 warning"));
    QCOMPARE(column(dialog->findingview(), 0),
             (QStringList{QStringLiteral("Error"), QStringLiteral("Error"), QStringLiteral("Warning")}));
    QCOMPARE(dialog->findingview()->topLevelItem(0)->text(3), QStringLiteral("The checksum of block 0 is wrong."));
}

void tst_check::sendasks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none
    QTest::addColumn<bool>("opened");      // the send dialog

    // One error and several have their own wording ("ihn", "sie"), hence rows with one and with
    // two.
    const QString one = QStringLiteral("Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem senden?");
    const QString two = QStringLiteral("Die EDID hat 2 Fehler (Prüfen zeigt sie). Trotzdem senden?");
    // The rows that expect no question still answer No: if one came up after all, the send dialog
    // would stay closed and the row would fail.
    QTest::newRow("no errors: not asked") << clean() << int(QMessageBox::No) << QString() << true;
    // Sending corrects a wrong checksum: what goes out has no error.
    QTest::newRow("only the checksum wrong: not asked") << withchecksum(clean()).replace(127, 1, "\x01")
                                                        << int(QMessageBox::No) << QString() << true;
    // The sample with an extension has warnings but no errors, and warnings alone must not raise
    // the question.
    QTest::newRow("warnings only: not asked") << withchecksum(corpusfile(withextension)) << int(QMessageBox::No)
                                              << QString() << true;
    QTest::newRow("one error, No") << witherrors(1) << int(QMessageBox::No) << one << false;
    QTest::newRow("one error, Yes") << witherrors(1) << int(QMessageBox::Yes) << one << true;
    QTest::newRow("two errors, No") << witherrors(2) << int(QMessageBox::No) << two << false;
    QTest::newRow("two errors, Yes") << witherrors(2) << int(QMessageBox::Yes) << two << true;
}

// The display from 01.bin is there as a target, while the loaded file is the current entry and so
// the one to be sent.
void tst_check::sendasks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, opened);

    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QVERIFY(window.loadfile(file(QStringLiteral("source.bin"), bytes)));

    // Starts true and can only turn false, so one box with another default button is enough to
    // fail. It is looked at only where a question is expected.
    bool defaultno = true;
    box.visit = [&defaultno](QMessageBox &shown) {
        defaultno = defaultno && shown.defaultButton() == shown.button(QMessageBox::No);
    };
    box.answer = answer;
    bool shown = false;
    // Set up before the trigger, because sending blocks in the dialog's own event loop; the timer
    // fires there, notes that the dialog is visible and closes it. Without this the test would
    // hang in the dialog.
    QTimer::singleShot(0, &probe.targetdialog(), [&]() {
        shown = probe.targetdialog().isVisible();
        probe.targetclose()->click();
    });
    probe.sendaction()->trigger();
    // If no dialog opened, the timer is still waiting. It has to run now, while the local
    // variables it refers to exist.
    if (!opened) // the timer would find the next dialog
        QTest::qWait(0);

    QCOMPARE(shown, opened);
    if (question.isEmpty()) {
        QVERIFY(box.boxes.isEmpty());
    } else {
        QCOMPARE(box.boxes.size(), 1);
        // Looks for the question inside the text, so anything the box puts around it does not
        // matter.
        QVERIFY2(box.boxes.at(0).text.contains(question), qPrintable(box.boxes.at(0).text));
        QCOMPARE(box.boxes.at(0).icon, QMessageBox::Question);
        QVERIFY(defaultno);
    }
    // Nothing reached the display without the dialog.
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("01.bin"))), edidbytes(withextension));
}

// The same cases as for sending, less the one with warnings only, and with "verwenden" in the
// question.
void tst_check::overrideasks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none
    QTest::addColumn<bool>("opened");      // the override dialog

    const QString one = QStringLiteral("Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem verwenden?");
    const QString two = QStringLiteral("Die EDID hat 2 Fehler (Prüfen zeigt sie). Trotzdem verwenden?");
    QTest::newRow("no errors: not asked") << clean() << int(QMessageBox::No) << QString() << true;
    QTest::newRow("only the checksum wrong: not asked") << withchecksum(clean()).replace(127, 1, "\x01")
                                                        << int(QMessageBox::No) << QString() << true;
    QTest::newRow("one error, No") << witherrors(1) << int(QMessageBox::No) << one << false;
    QTest::newRow("one error, Yes") << witherrors(1) << int(QMessageBox::Yes) << one << true;
    QTest::newRow("two errors, No") << witherrors(2) << int(QMessageBox::No) << two << false;
    QTest::newRow("two errors, Yes") << witherrors(2) << int(QMessageBox::Yes) << two << true;
}

// Runs like sendasks(), but the dialog is found in another way: it is the active modal widget at
// the time the timer fires.
void tst_check::overrideasks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, opened);

    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QVERIFY(window.loadfile(file(QStringLiteral("source.bin"), bytes)));

    bool defaultno = true;
    box.visit = [&defaultno](QMessageBox &shown) {
        defaultno = defaultno && shown.defaultButton() == shown.button(QMessageBox::No);
    };
    box.answer = answer;
    bool shown = false;
    QTimer::singleShot(0, qApp, [&]() {
        // The cast gives null if no modal window is open or if it is of another type; `shown` then
        // stays false.
        auto *dialog = qobject_cast<overridedialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        // Closes the dialog so that the trigger below can return.
        dialog->closebutton()->click();
    });
    probe.overrideaction()->trigger();
    // Lets a timer that no dialog has used up run before `shown` is read and goes out of scope.
    if (!opened)
        QTest::qWait(0);

    QCOMPARE(shown, opened);
    if (question.isEmpty()) {
        QVERIFY(box.boxes.isEmpty());
    } else {
        QCOMPARE(box.boxes.size(), 1);
        QVERIFY2(box.boxes.at(0).text.contains(question), qPrintable(box.boxes.at(0).text));
        QVERIFY(defaultno);
    }
}

QTEST_MAIN(tst_check)
#include "tst_check.moc"
