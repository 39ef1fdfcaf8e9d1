// The language menu and switching languages at run time: the start language
// from the system locale, the files found and the stored choice; every text
// the retranslation re-sets; the decoders rebuilt in the new language; the
// toolkit's own buttons following along.
#include "languagefolder.h"
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "edid.h"
#include "edidtext.h"
#include "exception.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace fixture;

namespace {

// The two files that make up the usual set of languages in these tests. German comes before
// English, which is also the order the menu entries are expected in. With no further file in the
// list, a locale such as fr_FR has to fall back to a language that is there.
const QStringList bothfiles{QStringLiteral("Velquin_de.qm"), QStringLiteral("Velquin_en.qm")};

// The macro has to be a string literal, because it is joined with the folder path at compile time.
// The name is read as Latin-1.
QByteArray sample(const char *name)
{
    return readfile(QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/") + QLatin1String(name));
}

// Looks an entry up by the language code in its data, not by its text, because a file may give its
// entry an empty label. Callers trigger the result without a null check: a code that is not in the
// menu ends the whole test program here.
QAction *languageaction(windowprobe &probe, const QString &code)
{
    for (QAction *action : probe.languagemenu()->actions()) {
        if (action->data().toString() == code)
            return action;
    }
    qFatal("no language action %s", qPrintable(code));
}

// Every open branch of the tree, by row path.
QList<QList<int>> openbranches(const QTreeView *tree, const QModelIndex &parent = {}, const QList<int> &path = {})
{
    QList<QList<int>> open;
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex entry = model->index(row, 0, parent);
        // Only open entries are descended into. An entry still marked as expanded below a closed
        // parent is therefore not listed.
        if (tree->isExpanded(entry)) {
            // A parent is added before its own branches and rows go in ascending order, so two
            // results can be compared with ==. With the top entry open and its third child open,
            // the result is {0}, {0, 2}.
            open.append(path + QList<int>{row});
            open.append(openbranches(tree, entry, path + QList<int>{row}));
        }
    }
    return open;
}

// The name of the first field below "EDID" as the tree shows it.
QString firstfield(windowprobe &probe)
{
    const QAbstractItemModel *model = probe.treeview()->model();
    // The inner index is the top entry, the outer one its first child. The model is read anew on
    // each call, so the answer reflects the tree after a switch.
    return model->index(0, 0, model->index(0, 0)).data().toString();
}

// Which of the two texts the about box holds (both or neither: empty).
QString abouthas(windowprobe &probe, const QString &german, const QString &english)
{
    const QString text = probe.aboutlabel()->text();
    const bool de = text.contains(german);
    const bool en = text.contains(english);
    // Equal flags mean that both texts are there or neither is. The null string returned then
    // matches neither expected text, so a box that keeps the old statement beside the new one
    // fails the comparison as well.
    return de == en ? QString() : de ? german : english;
}

} // namespace

// Each private slot is a test function, apart from the _data slots, which supply the rows for the
// test of the same name, and initTestCase() and cleanup(). The tests build their own folder and
// window, but translators and the decoding mode belong to the whole program and would carry over
// from one test to the next.
class tst_languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { instantpauses(); }
    // Qt Test calls this after each test function and each data row, also after a failed one. The
    // decoding is shared by the whole program and systementry() ends in classic mode, while its
    // first step expects CTA-861-H again in the next row.
    void cleanup() { edid::setdecoding(edid::cta861h); }
    void startlanguage_data();
    void startlanguage();
    void switchlanguage();
    void switchkeepsplace();
    void samelanguage();
    void incompletelanguage();
    void retranslated_data();
    void retranslated();
    void toolkitbuttons();
    void pastedentries();
    void systementry_data();
    void systementry();
};

void tst_languages::startlanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("stored"); // null: no "Language" stored
    QTest::addColumn<QStringList>("labels");
    // Code of the menu entry with the check mark. It stays null where no entry is checked, as
    // happens when the chosen language has no file.
    QTest::addColumn<QString>("checked");
    // Text of the about action, which tells three states apart: "Info" with the German file
    // loaded, "About" with the English one, and "Über", the text built into the window, with
    // neither.
    QTest::addColumn<QString>("about");
    // One report text as the application translates it. Its built-in form is English, unlike the
    // window's texts, so without a translation it reads " Standard Timings" even where the window
    // is German.
    QTest::addColumn<QString>("report");
    // The "Language" value expected in the settings once the window has closed, whether or not one
    // was stored before.
    QTest::addColumn<QString>("written");

    // Labels in the order of the file names, de before en.
    const QStringList both{"Deutsch", "English"};
    QTest::newRow("de_DE: German, by file name de first")
        << "de_DE" << bothfiles << QString() << both << "de" << "Info" << " Standard-Timings" << "de";
    QTest::newRow("fr_FR: no file for it, English")
        << "fr_FR" << bothfiles << QString() << both << "en" << "About" << " Standard Timings" << "en";
    QTest::newRow("locale without _: English")
        << "C" << bothfiles << QString() << both << "en" << "About" << " Standard Timings" << "en";
    // Without a file the window shows its built-in German texts, yet the code stored on closing is
    // en, not the de of the locale.
    QTest::newRow("no files: German texts, menu hidden, en stored")
        << "de_DE" << QStringList() << QString() << QStringList() << QString() << "Über" << " Standard Timings"
        << "en";
    QTest::newRow("stored en wins over de_DE")
        << "de_DE" << bothfiles << "en" << both << "en" << "About" << " Standard Timings" << "en";
    // With no file for pt the stored code drops out and the locale decides, so closing the window
    // replaces pt by de.
    QTest::newRow("stored code without a file is ignored")
        << "de_DE" << bothfiles << "pt" << both << "de" << "Info" << " Standard-Timings" << "de";
    // The empty first label belongs to the da entry, which still gets its place in the menu and
    // its check mark. "Info" in place of the built-in "Über" shows that the window is not left
    // with its untranslated texts.
    QTest::newRow("file without Language: entry without label")
        << "da_DK" << QStringList{"Velquin_da.qm", "Velquin_de.qm", "Velquin_en.qm"} << QString()
        << QStringList{"", "Deutsch", "English"} << "da" << "Info" << " Standardtiminger" << "da";
    // The German file is present but not used: the about action reads "Über", not the file's
    // "Info". No entry is checked, since the menu has only de and the chosen language is en.
    QTest::newRow("no English file: en chosen all the same, texts German")
        << "fr_FR" << QStringList{"Velquin_de.qm"} << QString() << QStringList{"Deutsch"} << QString() << "Über"
        << " Standard Timings" << "en";
}

void tst_languages::startlanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, files);
    QFETCH(QString, stored);
    QFETCH(QStringList, labels);
    QFETCH(QString, checked);
    QFETCH(QString, about);
    QFETCH(QString, report);
    QFETCH(QString, written);

    // The folder with its locale and files, and the stored choice below, have to be in place
    // before the window is built, because the language is checked right after construction with no
    // further call in between.
    languagefolder folder(locale, files);
    // Null and empty differ here: only a null string leaves the setting out.
    if (!stored.isNull())
        folder.store(QStringLiteral("Language"), stored);
    {
        // The window lives in a block of its own so that it is destroyed before the last two
        // checks, which look at what it leaves behind in the settings and in the application.
        velquin window(nullptr, {});
        windowprobe probe(window);
        QStringList shown;
        QString checkedcode;
        for (const QAction *action : probe.languagemenu()->actions()) {
            shown.append(action->text());
            if (action->isChecked())
                checkedcode = action->data().toString();
        }
        QCOMPARE(shown, labels);
        QCOMPARE(checkedcode, checked);
        // The menu's own action decides whether the menu appears in the menu bar. It must be
        // hidden exactly when there is no language file to choose from.
        QCOMPARE(probe.languagemenu()->menuAction()->isVisible(), !files.isEmpty());
        QCOMPARE(probe.aboutaction()->text(), about);
        // Asks the application instead of a widget, so this shows which translators are installed
        // at the moment.
        QCOMPARE(QCoreApplication::translate("edid", " Standard Timings"), report);
        QVERIFY(window.close());
    }
    QCOMPARE(folder.stored(QStringLiteral("Language")).toString(), written);
    // The window's translators leave with it.
    QCOMPARE(QCoreApplication::translate("edid", " Standard Timings"), QStringLiteral(" Standard Timings"));
}

// Starts in German with two displays and one file, then switches to English and back. After each
// switch the status message, the list with its tooltips, the tree, the entries' bytes and the
// report are checked.
void tst_languages::switchlanguage()
{
    languagefolder folder(QStringLiteral("de_DE"), bothfiles);
    displayfolder displays;
    displays.add(QStringLiteral("01.bin"), sample("01-dell-u3011-del4065.bin"));
    displays.add(QStringLiteral("02.bin"), sample("02-samsung-syncmaster-sam05cd.bin"));
    QCOMPARE(displays.use(), lumbra_result(LUMBRA_OK));
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("third.bin"));
    writefile(file, sample("03-dell-1908fp-analog-del4047.bin"));

    velquin window(nullptr, {});
    windowprobe probe(window);
    // Refreshing first puts the two displays at positions 0 and 1. The file loaded afterwards is
    // added at 2 and becomes the current entry.
    probe.refreshaction()->trigger();
    window.loadfile(file);
    QCOMPARE(probe.sourcebox()->count(), 3);
    QCOMPARE(probe.sourcebox()->currentIndex(), 2);
    // Names are copied before the first switch and used in the expected texts of both languages:
    // only the words around a display's name are translated, not the name.
    const QString first = probe.entries().at(0)->name;
    const QString second = probe.entries().at(1)->name;

    struct language
    {
        QString code;
        QString message;
        QStringList items;
        QString field;
        QString reportline;
    };
    // The report line is only the start of the line: label and dots, with the value following.
    const language english{"en", "Language changed.",
                           {"Display 1 : " + first, "Display 2 : " + second, "File : third.bin"},
                           "Structure Version/Revision", " Structure Version/Revision......"};
    const language german{"de", "Sprache geändert.",
                          {"Anzeige 1 : " + first, "Anzeige 2 : " + second, "Datei : third.bin"},
                          "EDID-Version/Revision", " EDID-Version/Revision......"};
    // English comes first because the window starts in German, and choosing the language already
    // in use changes nothing (see samelanguage()). Both passes are therefore real switches.
    for (const language &next : {english, german}) {
        languageaction(probe, next.code)->trigger();
        QCOMPARE(probe.statusbar()->currentMessage(), next.message);
        QCOMPARE(itemtexts(probe.sourcebox()), next.items);
        QCOMPARE(messagetime(probe.statusbar()), 3000);
        QCOMPARE(itemtexts(probe.sourcebox(), Qt::ToolTipRole), next.items);
        // The entry the user was reading stays the current one, shown in the new language.
        QCOMPARE(probe.sourcebox()->currentIndex(), 2);
        QCOMPARE(firstfield(probe), next.field);
        QCOMPARE(probe.entries().size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The buffer holds 256 bytes, two EDID blocks of 128, and is not a terminated string.
            // The length is passed to QByteArray explicitly, since EDID data contains zero bytes.
            // The comparison needs samples of at least 256 bytes, because left() returns less for
            // shorter ones.
            char bytes[256];
            probe.entries().at(i)->decoder().rawdata(bytes);
            QCOMPARE(QByteArray(bytes, 256), probe.entries().at(i)->bytes().left(256));
        }
        // A report saved now comes out in the new language.
        QStringList report;
        probe.entries().at(2)->decoder().textreport(report);
        // The label is looked for in the second line of the report. The line itself is printed on
        // failure, as the check alone would not show which language it was in.
        QVERIFY2(report.at(1).startsWith(next.reportline), qPrintable(report.at(1)));
    }
}

// Puts the window into a state that a plain rebuild would lose (a chosen entry, open and closed
// branches, a selected field, lit bytes, a scroll position), then switches twice: once with the
// highlight, once after Escape has removed it.
void tst_languages::switchkeepsplace()
{
    languagefolder folder(QStringLiteral("de_DE"), bothfiles);
    displayfolder displays;
    displays.add(QStringLiteral("01.bin"), sample("01-dell-u3011-del4065.bin"));
    displays.add(QStringLiteral("02.bin"), sample("02-samsung-syncmaster-sam05cd.bin"));
    displays.add(QStringLiteral("03.bin"), sample("03-dell-1908fp-analog-del4047.bin"));
    QCOMPARE(displays.use(), lumbra_result(LUMBRA_OK));

    velquin window(nullptr, {});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    // The middle one of three entries: falling back to the first or jumping to the last would both
    // be noticed.
    probe.sourcebox()->setCurrentIndex(1);
    // A fixed size keeps the tree too short for its rows. The window also has to be on screen, as
    // the scroll position is only meaningful once the tree is laid out.
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Branches open and closed, a field deep in the second branch chosen,
    // the tree scrolled down to it.
    QTreeView *tree = probe.treeview();
    const QAbstractItemModel *model = tree->model();
    const QModelIndex top = model->index(0, 0);
    // Rows of the first two entries below the top that have children. The first is closed and the
    // second holds the chosen field, so the sample must have at least two.
    QList<int> branches;
    for (int row = 0; row < model->rowCount(top) && branches.size() < 2; ++row) {
        if (model->hasChildren(model->index(row, 0, top)))
            branches.append(row);
    }
    QCOMPARE(branches.size(), 2);
    // Everything open but the first branch with rows of its own.
    tree->expandAll();
    tree->collapse(model->index(branches.at(0), 0, top));
    const QModelIndex branch = model->index(branches.at(1), 0, top);
    // Its last field with bytes of its own.
    QModelIndex field;
    // Runs over all rows without stopping at the first match, so the last suitable one wins and
    // lies as far down the branch as possible. A row suits if it has a value in column 1 and a
    // comma in column 2, that is, more than one item listed there.
    for (int row = 0; row < model->rowCount(branch); ++row) {
        const QModelIndex entry = model->index(row, 1, branch);
        if (!entry.data().isNull() && entry.siblingAtColumn(2).data().toString().contains(QLatin1Char(',')))
            field = entry;
    }
    QVERIFY(field.isValid());
    tree->setCurrentIndex(field);
    // setCurrentIndex() moves the selection but does not emit clicked(), so the click is sent by
    // hand, as a user's click would.
    emit tree->clicked(field);
    tree->scrollTo(field, QAbstractItemView::PositionAtTop);
    const QList<int> lit = litbytes(probe.rawview());
    QVERIFY(!lit.isEmpty());
    const QList<QList<int>> open = openbranches(tree);
    const int scrolled = tree->verticalScrollBar()->value();
    // At position 0 the later comparison would also pass for a tree that jumped back to the top,
    // so the test insists on a scrolled tree.
    QVERIFY(scrolled > 0);
    // Read as text before the switch, because the entry behind this index may be replaced when the
    // tree is filled again. Later code asks the old index only for its row, a number stored in the
    // index itself.
    const QString value = field.data().toString();

    languageaction(probe, QStringLiteral("en"))->trigger();
    // Ten characters cover "Display 2 " with the blank after the number; the display's name
    // follows the colon and is not part of this check.
    QCOMPARE(probe.sourcebox()->currentText().left(10), QStringLiteral("Display 2 "));
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QCOMPARE(firstfield(probe), QStringLiteral("Structure Version/Revision"));
    QCOMPARE(openbranches(tree), open);
    const QModelIndex current = tree->currentIndex();
    QCOMPARE(current.row(), field.row());
    QCOMPARE(current.column(), 1);
    QCOMPARE(current.parent().row(), branches.at(1));
    // Exactly one cell may be selected, the current one. A second selected cell left over from
    // before the switch would fail here.
    QCOMPARE(tree->selectionModel()->selectedIndexes(), QModelIndexList{current});
    QCOMPARE(litbytes(probe.rawview()), lit);
    QCOMPARE(tree->verticalScrollBar()->value(), scrolled);
    // F12 and Ctrl+S act on the second display.
    QCOMPARE(probe.entries().size(), 3);

    // Escape dropped the highlight: a switch brings none back.
    QTest::keyClick(&window, Qt::Key_Escape);
    languageaction(probe, QStringLiteral("de"))->trigger();
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QVERIFY(litbytes(probe.rawview()).isEmpty());
    QVERIFY(!tree->selectionModel()->hasSelection());
    QCOMPARE(openbranches(tree), open);
    QCOMPARE(tree->verticalScrollBar()->value(), scrolled);
    QVERIFY(value != QString()); // the field had a value to light
}

// Choosing the language already in use must do nothing: no message, no change of entry, the same
// report lines.
void tst_languages::samelanguage()
{
    languagefolder folder(QStringLiteral("de_DE"), bothfiles);
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("one.bin"));
    writefile(file, sample("01-dell-u3011-del4065.bin"));
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(file);
    // Loading the same file twice gives two entries. The second one is current, so a rebuild that
    // fell back to the first would show.
    window.loadfile(file);
    // Loading may have left a message. With the bar emptied first, a message found after the
    // trigger can only come from the switch.
    probe.statusbar()->clearMessage();
    const QStringList lines = probe.entries().at(1)->decoder().reportlines();

    languageaction(probe, QStringLiteral("de"))->trigger();
    QVERIFY(probe.statusbar()->currentMessage().isEmpty());
    // Nothing rebuilt: the second entry is still the one shown.
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QCOMPARE(probe.entries().at(1)->decoder().reportlines(), lines);
}

void tst_languages::incompletelanguage()
{
    // The Danish file translates one report line and no window text: those
    // keep their German source form instead of staying English.
    languagefolder folder(QStringLiteral("C"), {"Velquin_da.qm", "Velquin_de.qm", "Velquin_en.qm"});
    velquin window(nullptr, {});
    windowprobe probe(window);
    // Confirms the English start, so that the German text after the switch is a change and not
    // just the text from the beginning.
    QCOMPARE(probe.openaction()->text(), QStringLiteral("Open"));
    languageaction(probe, QStringLiteral("da"))->trigger();
    QCOMPARE(probe.openaction()->text(), QStringLiteral("Öffnen"));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Sprache geändert."));
    QCOMPARE(QCoreApplication::translate("edid", " Standard Timings"), QStringLiteral(" Standardtiminger"));
}

// The first column is a key into the table in retranslated(): a plain name stands for a text or
// title, a name with " tip" for a status tip. A new row needs an entry with the same key there.
void tst_languages::retranslated_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    QTest::newRow("group monitors") << "monitorgroup" << "Monitore" << "Monitors";
    QTest::newRow("group raw data") << "rawgroup" << "Rohdaten" << "Raw data";
    QTest::newRow("group options") << "optionsgroup" << "Erweiterte Optionen" << "Advanced options";
    QTest::newRow("menu file") << "filemenu" << "&Datei" << "&File";
    QTest::newRow("menu options") << "optionsmenu" << "&Optionen" << "&Options";
    QTest::newRow("menu language") << "languagemenu" << "&Sprache" << "&Language";
    // The same text in both languages, so this row shows only that the title survives the
    // switches.
    QTest::newRow("menu help") << "helpmenu" << "&?" << "&?";
    QTest::newRow("open") << "open" << "Öffnen" << "Open";
    QTest::newRow("expand") << "expand" << "Liste erweitern" << "Expand list";
    QTest::newRow("save") << "save" << "Speichern" << "Save";
    QTest::newRow("paste") << "paste" << "EDID einfügen" << "Paste EDID";
    QTest::newRow("copy") << "copy" << "EDID kopieren" << "Copy EDID";
    QTest::newRow("send") << "send" << "EDID senden" << "Send EDID";
    QTest::newRow("refresh") << "refresh" << "Aktualisieren" << "Refresh";
    QTest::newRow("about") << "about" << "Info" << "About";
    QTest::newRow("quit") << "quit" << "Beenden" << "Quit";
    QTest::newRow("advanced") << "advanced" << "Erweiterte Einstellungen" << "Advanced settings";
    QTest::newRow("tip open") << "open tip" << "Läd den Inhalt einer EDID .bin Datei in das Listenfeld"
                              << "Loads the content of an EDID .bin file into the list";
    QTest::newRow("tip expand") << "expand tip" << "Maximiert bzw. minimiert die gesamte Baumstruktur"
                                << "Expands or collapses the whole tree";
    QTest::newRow("tip save") << "save tip"
                              << "Speichert die aktuelle EDID Information als .txt, oder als .bin Datei ab"
                              << "Saves the current EDID information as a .txt or a .bin file";
    QTest::newRow("tip paste") << "paste tip"
                               << "Fügt jede EDID aus dem Text der Zwischenablage als neuen Eintrag in das Listenfeld ein"
                               << "Adds every EDID in the clipboard's text to the list as a new entry";
    QTest::newRow("tip copy") << "copy tip"
                              << "Kopiert die aktuelle EDID Information als Hex-Text in die Zwischenablage"
                              << "Copies the current EDID information to the clipboard as hex text";
    QTest::newRow("tip send") << "send tip"
                              << "Sendet die aktuelle EDID Information an einen, oder an mehrere angeschlossene Monitore"
                              << "Sends the current EDID information to one or more connected monitors";
    QTest::newRow("tip about") << "about tip" << "Über Velquin Writer" << "About Velquin Writer";
    QTest::newRow("tip quit") << "quit tip" << "Beendet die Anwendung" << "Quits the application";
    QTest::newRow("tip edid label") << "edidlabel tip" << "Checksumstatus der EDID" << "Checksum state of the EDID";
    QTest::newRow("tip extension label") << "extensionlabel tip" << "Checksumstatus der Erweiterung"
                                         << "Checksum state of the extension";
    QTest::newRow("tip advanced") << "advanced tip" << "Erlaubt Änderungen der EDID Rohdaten"
                                  << "Allows changes to the EDID raw data";
    QTest::newRow("tip refresh") << "refresh tip" << "Bereinigt und aktualisiert die Monitorliste"
                                 << "Clears and refreshes the monitor list";
    QTest::newRow("target warning")
        << "warninglabel"
        << "Bevor Sie die EDID Information absenden, vergewissern Sie sich bitte, dass das Zielgerät nicht "
           "schreibgeschützt ist!"
        << "Before you send the EDID information, please make sure that the target device is not write-protected!";
    QTest::newRow("target group") << "targetgroup" << "Ziel-Hardware" << "Target hardware";
    QTest::newRow("target send") << "sendbutton" << "&Senden" << "&Send";
    QTest::newRow("target close") << "targetclose" << "S&chließen" << "&Close";
    QTest::newRow("target title") << "targetdialog" << "EDID senden" << "Send EDID";
    QTest::newRow("about close") << "aboutclose" << "S&chließen" << "&Close";
    QTest::newRow("about title") << "aboutdialog" << "Info" << "About";
    QTest::newRow("remove extension") << "removeextension" << "Erweiterungsblock löschen" << "Remove extension block";
    QTest::newRow("remove extension tip") << "removeextension tip" << "Entfernt den Erweiterungsblock"
                                          << "Removes the extension block";
    QTest::newRow("extender") << "extenderfit" << "Extender-Anpassung der EDID Information"
                              << "Adapt the EDID information to the extender";
    QTest::newRow("extender tip") << "extenderfit tip"
                                  << "Passt die EDID Information an die unterstützten Modi des Extenders an"
                                  << "Adapts the EDID information to the modes the extender supports";
    QTest::newRow("adjust") << "adjustbutton" << "EDID anpassen" << "Adapt EDID";
    // This row and the next hold parts of a longer text, so retranslated() searches for them in
    // the about box instead of comparing the whole label.
    QTest::newRow("about statement") << "about statement" << "Freie Software, ohne jede Gewährleistung."
                                     << "Free software, without any warranty.";
    QTest::newRow("about purpose") << "about purpose" << "EDID-Werkzeug für Linux" << "EDID tool for Linux";
}

// One row checks one text in three states: German at the start, English after a switch, German
// after switching back. The way back catches texts that are set in one direction only.
void tst_languages::retranslated()
{
    QFETCH(QString, what);
    QFETCH(QString, german);
    QFETCH(QString, english);

    languagefolder folder(QStringLiteral("de_DE"), bothfiles);
    velquin window(nullptr, {});
    windowprobe probe(window);
    // Functions, not strings: each reads its widget when called, so the same entry gives the text
    // before and after a switch. They capture by reference and must not outlive the window and
    // probe above.
    const QMap<QString, std::function<QString()>> texts{
        {"monitorgroup", [&] { return probe.monitorgroup()->title(); }},
        {"rawgroup", [&] { return probe.rawgroup()->title(); }},
        {"optionsgroup", [&] { return probe.optionsgroup()->title(); }},
        {"filemenu", [&] { return probe.filemenu()->title(); }},
        {"optionsmenu", [&] { return probe.optionsmenu()->title(); }},
        {"languagemenu", [&] { return probe.languagemenu()->title(); }},
        {"helpmenu", [&] { return probe.helpmenu()->title(); }},
        {"open", [&] { return probe.openaction()->text(); }},
        {"expand", [&] { return probe.expandaction()->text(); }},
        {"save", [&] { return probe.saveaction()->text(); }},
        {"paste", [&] { return probe.pasteaction()->text(); }},
        {"copy", [&] { return probe.copyaction()->text(); }},
        {"paste tip", [&] { return probe.pasteaction()->statusTip(); }},
        {"copy tip", [&] { return probe.copyaction()->statusTip(); }},
        {"send", [&] { return probe.sendaction()->text(); }},
        {"refresh", [&] { return probe.refreshaction()->text(); }},
        {"about", [&] { return probe.aboutaction()->text(); }},
        {"quit", [&] { return probe.quitaction()->text(); }},
        {"advanced", [&] { return probe.advancedaction()->text(); }},
        {"open tip", [&] { return probe.openaction()->statusTip(); }},
        {"expand tip", [&] { return probe.expandaction()->statusTip(); }},
        {"save tip", [&] { return probe.saveaction()->statusTip(); }},
        {"send tip", [&] { return probe.sendaction()->statusTip(); }},
        {"about tip", [&] { return probe.aboutaction()->statusTip(); }},
        {"quit tip", [&] { return probe.quitaction()->statusTip(); }},
        {"edidlabel tip", [&] { return probe.edidlabel()->statusTip(); }},
        {"extensionlabel tip", [&] { return probe.extensionlabel()->statusTip(); }},
        {"advanced tip", [&] { return probe.advancedaction()->statusTip(); }},
        {"refresh tip", [&] { return probe.refreshaction()->statusTip(); }},
        {"warninglabel", [&] { return probe.warninglabel()->text(); }},
        {"targetgroup", [&] { return probe.targetgroup()->title(); }},
        {"sendbutton", [&] { return probe.sendbutton()->text(); }},
        {"targetclose", [&] { return probe.targetclose()->text(); }},
        {"targetdialog", [&] { return probe.targetdialog().windowTitle(); }},
        {"aboutclose", [&] { return probe.aboutclose()->text(); }},
        {"aboutdialog", [&] { return probe.aboutdialog().windowTitle(); }},
        {"removeextension", [&] { return probe.removeextension()->text(); }},
        {"removeextension tip", [&] { return probe.removeextension()->statusTip(); }},
        {"extenderfit", [&] { return probe.extenderfit()->text(); }},
        {"extenderfit tip", [&] { return probe.extenderfit()->statusTip(); }},
        {"adjustbutton", [&] { return probe.adjustbutton()->text(); }},
        // The about box's own statements, found in its text.
        {"about statement", [&] { return abouthas(probe, german, english); }},
        {"about purpose", [&] { return abouthas(probe, german, english); }},
    };
    // value() returns an empty function for an unknown key, and calling that would throw. This
    // check turns a misspelled key into an ordinary failure.
    QVERIFY(texts.contains(what));
    const auto text = texts.value(what);

    QCOMPARE(text(), german);
    languageaction(probe, QStringLiteral("en"))->trigger();
    QCOMPARE(text(), english);
    languageaction(probe, QStringLiteral("de"))->trigger();
    QCOMPARE(text(), german);
}

// The toolkit's own button texts come from qt_de.qm, listed beside the two window languages. There
// is no such file for English, so "&Yes" appears only if the German toolkit texts are taken out
// again on the switch.
void tst_languages::toolkitbuttons()
{
    languagefolder folder(QStringLiteral("de_DE"), {"Velquin_de.qm", "Velquin_en.qm", "qt_de.qm"});
    velquin window(nullptr, {});
    windowprobe probe(window);

    // Opens a new message box at each call and returns the text of its Yes button, so the answer
    // reflects the language in use at that moment.
    const auto yesbutton = [&window] {
        QString text;
        // Stands in for the user: it notes the button's text and answers No. It holds a reference
        // to the local text, so it must not be called once this lambda has returned.
        setboxrunner([&text](QMessageBox &box) {
            text = box.button(QMessageBox::Yes)->text();
            return int(QMessageBox::No);
        });
        exception(QStringLiteral("?"), QString(), 3, &window);
        guardboxes();
        return text;
    };
    QCOMPARE(yesbutton(), QStringLiteral("&Ja"));
    languageaction(probe, QStringLiteral("en"))->trigger();
    QCOMPARE(yesbutton(), QStringLiteral("&Yes"));
    languageaction(probe, QStringLiteral("de"))->trigger();
    QCOMPARE(yesbutton(), QStringLiteral("&Ja"));
}

// Pasted entries are files in every language; each keeps the name it got
// when it was pasted, as a file keeps its file name.
void tst_languages::pastedentries()
{
    languagefolder folder(QStringLiteral("de_DE"), bothfiles);
    displayfolder displays;
    displays.add(QStringLiteral("01.bin"), sample("01-dell-u3011-del4065.bin"));
    QCOMPARE(displays.use(), lumbra_result(LUMBRA_OK));
    velquin window(nullptr, {});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    const QString display = probe.entries().at(0)->name;
    const QString text = QString::fromLatin1(edidtext::hexlines(sample("02-samsung-syncmaster-sam05cd.bin")));
    QGuiApplication::clipboard()->setText(text);
    probe.pasteaction()->trigger();

    languageaction(probe, QStringLiteral("en"))->trigger();
    // The clipboard still holds the same text, so the same EDID becomes a second entry. Its number
    // goes on from the first, while its name is formed in the language now in use.
    probe.pasteaction()->trigger();
    // Only the word before the colon follows the language. The first entry keeps the German name
    // it was given, the second got an English one.
    QCOMPARE(itemtexts(probe.sourcebox()),
             (QStringList{"Display 1 : " + display, "File : Zwischenablage 1", "File : Clipboard 2"}));
    languageaction(probe, QStringLiteral("de"))->trigger();
    QCOMPARE(itemtexts(probe.sourcebox()),
             (QStringList{"Anzeige 1 : " + display, "Datei : Zwischenablage 1", "Datei : Clipboard 2"}));
    QVERIFY(probe.entries().at(1)->isfile());
    QVERIFY(probe.entries().at(2)->isfile());
}

// The entry of the system's EDID is named again at each switch of language
// or decoding, with its "(System)" and the number of its display, among
// display and file entries that keep their own forms.
void tst_languages::systementry_data()
{
    // The number counts displays from 1, as the list shows them, not list positions from 0.
    QTest::addColumn<int>("display");
    QTest::newRow("of display 1") << 1;
    QTest::newRow("of display 2") << 2;
}

void tst_languages::systementry()
{
    QFETCH(int, display);
    languagefolder folder(QStringLiteral("de_DE"), bothfiles);
    displayfolder displays;
    displays.add(QStringLiteral("01.bin"), sample("01-dell-u3011-del4065.bin"));
    displays.add(QStringLiteral("02.bin"), sample("02-samsung-syncmaster-sam05cd.bin"));
    displays.add(QStringLiteral("kernel.system"), sample("04-auo-b140uan02-laptop-auod291.bin"));
    // For display 2 this gives "[02.bin]" followed by "system=kernel.system", which ties the
    // kernel's EDID to that display's file.
    displays.config(QStringLiteral("[0%1.bin]\nsystem=kernel.system\n").arg(display).toLatin1());
    QCOMPARE(displays.use(), lumbra_result(LUMBRA_OK));
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("third.bin"));
    writefile(file, sample("03-dell-1908fp-analog-del4047.bin"));

    velquin window(nullptr, {});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    window.loadfile(file);
    // Two displays, one system entry and the loaded file. The kernel.system file adds no display
    // of its own, and its entry stands at 2 in both data rows, after both displays whichever one
    // it belongs to.
    QCOMPARE(probe.sourcebox()->count(), 4);
    QCOMPARE(probe.entries().at(2)->systemof, display);
    QVERIFY(probe.entries().at(3)->isfile());
    const QString first = probe.entries().at(0)->name;
    const QString second = probe.entries().at(1)->name;
    const QString system = probe.entries().at(2)->name;
    QVERIFY(system != second);
    // The system entry is the one read, so it is decoded and shown again too.
    probe.sourcebox()->setCurrentIndex(2);

    const QString number = QString::number(display);
    const QStringList german{"Anzeige 1 : " + first, "Anzeige 2 : " + second,
                             "Anzeige " + number + " (System) : " + system, "Datei : third.bin"};
    const QStringList english{"Display 1 : " + first, "Display 2 : " + second,
                              "Display " + number + " (system) : " + system, "File : third.bin"};
    const QString germannote = "Die EDID, die der Kernel für Anzeige " + number
                               + " verwendet; sie unterscheidet sich von der EEPROM-EDID.";
    const QString englishnote = "The EDID the kernel uses for display " + number
                                + "; it differs from the EDID in the display's EEPROM.";
    QCOMPARE(itemtexts(probe.sourcebox()), german);

    QAction *decoding = nullptr;
    // The action is found by the start of its text, as its data is not known here. The pointer is
    // fetched once in German and used through all the steps, so the action has to outlast the
    // language switches.
    for (QAction *action : probe.optionsmenu()->actions()) {
        if (action->isCheckable() && action->text().startsWith(QLatin1String("CTA-861-H ")))
            decoding = action;
    }
    QVERIFY(decoding);

    // A step switches to a language, or (no code) flips the decoding.
    const struct
    {
        const char *step;
        QString code;
        QStringList items;
        edid::decoding mode;
    } steps[] = {
        {"English", "en", english, edid::cta861h},
        {"classic decoding in English", {}, english, edid::classic},
        {"German", "de", german, edid::classic},
        {"CTA-861-H decoding in German", {}, german, edid::cta861h},
        {"classic decoding in German", {}, german, edid::classic},
        {"English again", "en", english, edid::classic},
        {"German again", "de", german, edid::classic},
    };
    for (const auto &step : steps) {
        (step.code.isEmpty() ? decoding : languageaction(probe, step.code))->trigger();
        // These steps are not data rows, so a failure would not say which one it was; the step's
        // name is passed along for that.
        QVERIFY2(edid::currentdecoding() == step.mode, step.step);
        const QStringList items = itemtexts(probe.sourcebox());
        QVERIFY2(items == step.items, qPrintable(QLatin1String(step.step) + QLatin1String(": ") + items.join(" | ")));
        QStringList tips = step.items;
        // Tooltips repeat the list texts, except that the system entry gets a second line
        // explaining where its EDID comes from. The two lists differ, so comparing with the German
        // one is enough to pick the language of the note.
        tips[2] += QLatin1Char('\n') + (step.items == german ? germannote : englishnote);
        QCOMPARE(itemtexts(probe.sourcebox(), Qt::ToolTipRole), tips);
        QCOMPARE(probe.sourcebox()->currentIndex(), 2);
        QCOMPARE(probe.sourcebox()->currentText(), step.items.at(2));
        QCOMPARE(probe.entries().at(2)->systemof, display);
        QCOMPARE(probe.entries().size(), 4);
        // Whatever the language or decoding, the rebuilt decoder must still hold the kernel's
        // bytes and not those of the display it belongs to.
        char bytes[256];
        probe.entries().at(2)->decoder().rawdata(bytes);
        QCOMPARE(QByteArray(bytes, 256), probe.entries().at(2)->bytes().left(256));
    }
}

// Supplies main() with the application object the widgets need. The moc file has to be included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_languages)
#include "tst_languages.moc"
