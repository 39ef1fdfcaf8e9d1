// The window itself: actions, menus, toolbar, the advanced panel, the tree
// expansion, the maximised margins, the about dialog and the close question.
#include "windowfixture.h"
#include "windowprobe.h"

#include "edidmodel.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

using namespace fixture;

namespace {
// Writes each separator as "|", so a single list comparison checks the order of a menu's entries
// and their grouping as well.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions)
        list.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return list;
}
} // namespace

// Qt Test calls the private slots in the order they are declared. A slot with a partner ending in
// _data runs once for every row that partner adds. Each test builds the windows or widgets it
// needs on its own stack, so only the recorder and the temporary folder outlive a single test.
class tst_window : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, so a test that counts boxes starts
    // from zero. The answer is not reset here, so a test that depends on it sets it itself.
    void init() { box.boxes.clear(); }

    void actions_data();
    void actions();
    void menusandtoolbar();
    void layout();
    void advancedpanel();
    void expandlist();
    void maximisedmargins();
    void aboutdialog();
    void closewithmodifiedentry_data();
    void closewithmodifiedentry();
    void centerdialog_data();
    void centerdialog();
    void rawtablefits_data();
    void rawtablefits();

private:
    void loadsample(velquin &window);

    // Shared by all tests: they set the answer before a question can come up and read the recorded
    // boxes afterwards.
    boxrecorder box;
    // The directory is removed together with its contents when the test object is destroyed.
    QTemporaryDir folder;
};

// Goes through a real file, so the window takes its normal loading path. Tests that call this on a
// fresh window can rely on exactly one entry afterwards, at index 0.
void tst_window::loadsample(velquin &window)
{
    const QString file = folder.filePath(QStringLiteral("sample.bin"));
    writefile(file, edidbytes(withextension));
    window.loadfile(file);
}

// The values of a row must follow the order and the types of the columns. The name is only a key,
// which the test turns into an action once its window exists.
void tst_window::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("tip");

    QTest::newRow("open") << "open" << "Öffnen" << "Ctrl+O" << false << true
                          << "Läd den Inhalt einer EDID .bin Datei in das Listenfeld";
    QTest::newRow("backups") << "backups" << "Sicherungen…" << "" << false << false
                             << "Öffnet eine Sicherung, die vor dem Senden von einer Anzeige gemacht wurde";
    QTest::newRow("expand") << "expand" << "Liste erweitern" << "F4" << true << true
                            << "Maximiert bzw. minimiert die gesamte Baumstruktur";
    QTest::newRow("save") << "save" << "Speichern" << "Ctrl+S" << false << true
                          << "Speichert die aktuelle EDID Information als .txt, oder als .bin Datei ab";
    QTest::newRow("paste") << "paste" << "EDID einfügen" << "Ctrl+V" << false << false
                           << "Fügt jede EDID aus dem Text der Zwischenablage als neuen Eintrag in das Listenfeld ein";
    QTest::newRow("copy") << "copy" << "EDID kopieren" << "Ctrl+Shift+C" << false << false
                          << "Kopiert die aktuelle EDID Information als Hex-Text in die Zwischenablage";
    QTest::newRow("send") << "send" << "EDID senden" << "F12" << false << true
                          << "Sendet die aktuelle EDID Information an einen, oder an mehrere angeschlossene Monitore";
    QTest::newRow("refresh") << "refresh" << "Aktualisieren" << "F5" << false << true
                             << "Bereinigt und aktualisiert die Monitorliste";
    QTest::newRow("advanced") << "advanced" << "Erweiterte Einstellungen" << "F8" << true << false
                              << "Erlaubt Änderungen der EDID Rohdaten";
    QTest::newRow("about") << "about" << "Über" << "F1" << false << true << "Über Velquin Writer";
    QTest::newRow("quit") << "quit" << "Beenden" << "Ctrl+Q" << false << false << "Beendet die Anwendung";
}

void tst_window::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, icon);
    QFETCH(QString, tip);

    velquin window(nullptr, {});
    windowprobe probe(window);
    // A new row in the data table needs an entry here too: value() returns a null pointer for an
    // unknown key, and the checks below use the pointer straight away.
    const QMap<QString, QAction *> actions{{"open", probe.openaction()},       {"expand", probe.expandaction()},
                                           {"save", probe.saveaction()},       {"send", probe.sendaction()},
                                           {"refresh", probe.refreshaction()}, {"advanced", probe.advancedaction()},
                                           {"about", probe.aboutaction()},     {"quit", probe.quitaction()},
                                           {"paste", probe.pasteaction()},     {"copy", probe.copyaction()},
                                           {"backups", probe.backupaction()}};
    const QAction *action = actions.value(name);
    QCOMPARE(action->text(), text);
    // Compares parsed key sequences, not the spelling of the strings.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->isChecked());
    QVERIFY(action->isEnabled());
    // Only whether an icon is present is checked, not which one.
    QCOMPARE(!action->icon().isNull(), icon);
    QCOMPARE(action->statusTip(), tip);
    QCOMPARE(action->parent(), &window);
}

void tst_window::menusandtoolbar()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    QCOMPARE(probe.filemenu()->title(), QStringLiteral("&Datei"));
    // The expected list stands in parentheses because the macro would otherwise take the commas
    // between the braces as separators of its own arguments.
    QCOMPARE(texts(probe.filemenu()->actions()),
             (QStringList{"Öffnen", "Sicherungen…", "Speichern", "EDID einfügen", "EDID kopieren",
                          "Als System-EDID verwenden…", "|", "Beenden"}));
    QCOMPARE(probe.optionsmenu()->title(), QStringLiteral("&Optionen"));
    QCOMPARE(texts(probe.optionsmenu()->actions()),
             (QStringList{"Liste erweitern", "Aktualisieren", "EDID senden", "|", "Erweiterte Einstellungen",
                          "CTA-861-H Dekodierung", "|", "Sprache"}));
    QCOMPARE(probe.helpmenu()->title(), QStringLiteral("&?"));
    QCOMPARE(texts(probe.helpmenu()->actions()), QStringList{"Über"});

    QCOMPARE(probe.toolbar()->windowTitle(), QStringLiteral("Toolbar"));
    const QList<QAction *> tools = probe.toolbar()->actions();
    QCOMPARE(texts(tools.mid(0, 8)), (QStringList{"Öffnen", "Speichern", "|", "Liste erweitern", "Aktualisieren", "|",
                                                  "EDID senden", "Als System-EDID verwenden…"}));
    // The filler, the logo and the right margin follow.
    QCOMPARE(tools.size(), 11);
    // Index 8 is the filler, 9 the logo and 10 the margin. The size check above returns from the
    // test when it fails, so at(9) stays in range.
    const auto *logo = qobject_cast<QLabel *>(probe.toolbar()->widgetForAction(tools.at(9)));
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(102, 35));
    QVERIFY(!logo->pixmap().isNull());
}

void tst_window::layout()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Velquin Writer"));
    QVERIFY(window.acceptDrops());
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(probe.sourcebox()->width(), 260);
    QVERIFY(probe.treeview()->isHeaderHidden());
    QVERIFY(probe.treeview()->isColumnHidden(2));
    QVERIFY(!probe.adjustbutton()->isEnabled());
    QCOMPARE(probe.adjustbutton()->text(), QStringLiteral("EDID anpassen"));

    // The whole 32 x 8 grid fits the table, and the table never grows beyond it.
    QTableView *table = probe.rawview();
    // Starts at 2 for the part of the table that is not rows; rawtablefits takes the same amount
    // off the width.
    int height = 2;
    for (int row = 0; row < 32; ++row)
        height += table->rowHeight(row);
    QCOMPARE(table->maximumHeight(), height);
    // The preferred size equals the upper limit, so a layout with enough room gives the table
    // exactly the grid.
    QCOMPARE(table->sizeHint(), table->maximumSize());

    QCOMPARE(probe.edidlabel()->text(), QStringLiteral(" EDID "));
    QCOMPARE(probe.edidlabel()->statusTip(), QStringLiteral("Checksumstatus der EDID"));
    QCOMPARE(probe.extensionlabel()->statusTip(), QStringLiteral("Checksumstatus der Erweiterung"));
}

void tst_window::advancedpanel()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.show();
    // A child widget counts as visible only while its window is shown. Without this step the
    // hidden check below would hold whatever the panel's own state is.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!probe.advancedpanel()->isVisible());

    // Uses the key instead of trigger(), so the shortcut is covered along with the action.
    QTest::keyClick(&window, Qt::Key_F8);
    QVERIFY(probe.advancedaction()->isChecked());
    QVERIFY(probe.advancedpanel()->isVisible());

    QTest::keyClick(&window, Qt::Key_F8);
    QVERIFY(!probe.advancedaction()->isChecked());
    QVERIFY(!probe.advancedpanel()->isVisible());
}

void tst_window::expandlist()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    QTreeView *tree = probe.treeview();

    // Without a source nothing happens. The tree is empty then, so rows are
    // put into it by hand: only rows left shut show that nothing happened.
    auto *rows = qobject_cast<edidmodel *>(tree->model());
    QVERIFY(rows);
    // Leading spaces give the depth: the section belongs under the top row and the field under the
    // section, so there are rows that could open.
    rows->setlines(QStringList{QStringLiteral("EDID"), QStringLiteral(" Section"), QStringLiteral("  Field\tvalue\t8,2")},
                   Qt::EditRole);
    probe.expandaction()->trigger();
    // trigger() flips a checkable action even when the window has nothing to expand.
    QVERIFY(probe.expandaction()->isChecked());
    QVERIFY(!tree->isExpanded(tree->model()->index(0, 0)));
    // Back to unchecked, otherwise the next trigger() would uncheck the action and collapse the
    // tree instead of opening it.
    probe.expandaction()->setChecked(false);

    loadsample(window);
    // Fetched only after loading, because a plain model index must not be kept across a change of
    // the model.
    const QModelIndex top = tree->model()->index(0, 0);
    const QModelIndex section = tree->model()->index(1, 0, top); // " Vendor & Product Identification"
    // The section needs children, or opening and closing it would prove nothing.
    QVERIFY(tree->model()->rowCount(section) > 0);
    QVERIFY(tree->isExpanded(top));
    QVERIFY(!tree->isExpanded(section));

    probe.expandaction()->trigger(); // checks it: everything opens
    QVERIFY(probe.expandaction()->isChecked());
    QVERIFY(tree->isExpanded(section));

    probe.expandaction()->trigger(); // unchecks it: only the top row stays open
    QVERIFY(tree->isExpanded(top));
    QVERIFY(!tree->isExpanded(section));
}

void tst_window::maximisedmargins()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    // The window is never shown. Qt delivers the state change directly from this call, so the
    // margins can be read without running the event loop.
    window.setWindowState(Qt::WindowMaximized);
    QCOMPARE(probe.statusbar()->contentsMargins(), QMargins(19, 0, 19, 0));
    window.setWindowState(Qt::WindowNoState);
    QCOMPARE(probe.statusbar()->contentsMargins(), QMargins(0, 0, 0, 0));
    // Maximised together with another state flag is not "maximised".
    window.setWindowState(Qt::WindowMaximized | Qt::WindowActive);
    QCOMPARE(probe.statusbar()->contentsMargins(), QMargins(0, 0, 0, 0));
}

void tst_window::aboutdialog()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    QDialog &about = probe.aboutdialog();
    QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(about.size(), QSize(250, 360));
    // Equal minimum and maximum mean that the user cannot resize the dialog.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(about.font().family(), QStringLiteral("Arial"));

    bool shown = false;
    // Must be queued before the action is triggered, because trigger() returns only after the
    // dialog has closed. The timer fires inside the dialog's own event loop and closes it from
    // there; queued afterwards, it would never get its turn.
    QTimer::singleShot(0, &about, [&about, &shown]() {
        shown = about.isVisible();
        // Looks for any push button without a name; the text check confirms that it is the closing
        // one.
        auto *close = about.findChild<QPushButton *>();
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("S&chließen"));
        close->click();
    });
    probe.aboutaction()->trigger();
    QVERIFY(shown);
    QVERIFY(!about.isVisible());

    // Only inspected, not opened.
    QDialog &target = probe.targetdialog();
    QCOMPARE(target.windowTitle(), QStringLiteral("EDID senden"));
    // Grown by the source line, the progress bar and the result line.
    QCOMPARE(target.size(), QSize(480, 280));
}

void tst_window::closewithmodifiedentry_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    // The row answers No but still expects the window to close: with nothing modified no question
    // is asked, so the answer is not used.
    QTest::newRow("nothing modified") << false << int(QMessageBox::No) << true;
    QTest::newRow("modified, No") << true << int(QMessageBox::No) << false;
    QTest::newRow("modified, Yes") << true << int(QMessageBox::Yes) << true;
}

void tst_window::closewithmodifiedentry()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);

    velquin window(nullptr, {});
    windowprobe probe(window);
    loadsample(window);
    // Sets the flag directly instead of editing a byte, since closing is what is tested here. It
    // has to follow loading, which creates the entry.
    probe.entries().at(0)->modified = modified;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set before quitting, because the question is asked and answered while trigger() runs.
    box.answer = answer;

    probe.quitaction()->trigger();
    QCOMPARE(box.boxes.size(), modified ? 1 : 0);
    // Without a modification the list is empty, and at(0) would be out of range.
    if (modified) {
        QCOMPARE(box.boxes.at(0).icon, QMessageBox::Question);
        QCOMPARE(box.boxes.at(0).title, QStringLiteral("Velquin Writer: Frage"));
        QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("Änderungen verwerfen?")));
        QCOMPARE(box.boxes.at(0).informative,
                 QStringLiteral("Einige EDID Daten wurden noch nicht gespeichert und gehen verloren."));
    }
    QCOMPARE(window.isVisible(), !closes);
    // A kept window keeps its data.
    QCOMPARE(probe.entries().size(), 1);
}

void tst_window::centerdialog_data()
{
    // Each coordinate is the anchor's plus half the size difference. For the first row x is 100 +
    // (401 - 100) / 2 = 250 and y is 200 + (301 - 50) / 2 = 325.
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("position");
    // Halves of odd differences are cut toward zero, also below zero.
    QTest::newRow("smaller dialog") << QRect(100, 200, 401, 301) << QSize(100, 50) << QPoint(250, 325);
    // Here the differences are negative: -199 / 2 gives -99, so x is 1, and -99 / 2 gives -49, so
    // y is 151. Rounding down would give 0 and 150.
    QTest::newRow("larger dialog") << QRect(100, 200, 101, 51) << QSize(300, 150) << QPoint(1, 151);
    QTest::newRow("same size") << QRect(-40, 30, 250, 360) << QSize(250, 360) << QPoint(-40, 30);
}

// Neither widget is shown, so no window frame shifts pos() against the geometry that was set.
void tst_window::centerdialog()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, position);
    QWidget outer;
    outer.setGeometry(anchor);
    QWidget inner;
    inner.resize(dialog);
    velquin::centerdialog(&outer, &inner);
    QCOMPARE(inner.pos(), position);
}

void tst_window::rawtablefits_data()
{
    QTest::addColumn<QSize>("windowsize");
    QTest::addColumn<bool>("whole");
    // A roomy screen shows the whole grid; a window made as small as it goes
    // (a 1366 x 768 screen leaves about 700 px below the title bar and the
    // desktop's panel) shows part of it and scrolls.
    QTest::newRow("1600 x 1000") << QSize(1600, 1000) << true;
    QTest::newRow("smallest") << QSize(1, 1) << false;
}

void tst_window::rawtablefits()
{
    QFETCH(QSize, windowsize);
    QFETCH(bool, whole);

    velquin window(nullptr, {});
    windowprobe probe(window);
    loadsample(window);
    QTableView *table = probe.rawview();
    // The maximum size is the size of the whole grid, as layout() checks for the height, so it
    // serves as the reference below.
    const QSize grid = table->maximumSize();
    // Measures the least height while the panel is still closed, so this has to run before the
    // action is checked. Hiding the window again lets the real run start with a fresh show.
    const int smallest = [&window, &probe]() {
        window.show();
        window.resize(1, 1);
        QCoreApplication::processEvents();
        const int height = window.frameGeometry().height();
        window.hide();
        return height;
    }();
    probe.advancedaction()->setChecked(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(windowsize);
    // Lets the pending layout work finish, so the sizes read below are the final ones.
    QCoreApplication::processEvents();

    // Opening the panel never makes the window taller than it must be anyway.
    if (!whole) {
        QCOMPARE(window.frameGeometry().height(), smallest);
        QVERIFY2(window.frameGeometry().height() <= 700, qPrintable(QString::number(window.height())));
        QVERIFY(window.frameGeometry().width() <= 1366);
    }

    QScrollBar *bar = table->verticalScrollBar();
    // The columns keep their room, with or without the scroll bar.
    QCOMPARE(table->viewport()->width(), grid.width() - 2 - table->verticalHeader()->width());
    if (whole) {
        // Exactly the grid: no scroll bar, no space beside or below it.
        QCOMPARE(table->size(), grid);
        QVERIFY(!bar->isVisible());
    } else {
        QVERIFY(table->height() < grid.height());
        QVERIFY(bar->isVisible());
        // The table widens by exactly the bar's width, which is how the viewport above keeps its
        // width while the bar is showing.
        QCOMPARE(table->width(), grid.width() + bar->width());
        // The last byte can be scrolled into view.
        const QModelIndex last = table->model()->index(31, 7);
        // Row 31, column 7 is byte 31 * 8 + 7 = 255, the last of the 256 in the grid. The check
        // after it wants the whole cell inside the viewport, not just a part.
        table->scrollTo(last);
        QVERIFY(table->viewport()->rect().contains(table->visualRect(last)));
    }
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_window)
#include "tst_window.moc"
