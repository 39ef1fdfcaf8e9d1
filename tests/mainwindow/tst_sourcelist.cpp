// The display list: refresh through the simulated library, the combo box,
// the checksum labels and the link from a tree row to the raw bytes.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "sourcecombo.h"
#include "splash.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QSplashScreen>
#include <QTreeView>

#include <memory>

using namespace fixture;

namespace {
// Draws the resource the way an icon of 16 x 16 is drawn and converts it to one fixed format,
// since QImage's comparison takes the format into account as well as the pixels.
QImage resourceimage(const char *file)
{
    return QIcon(QStringLiteral(":/images/Images/Tesk/") + QLatin1String(file))
        .pixmap(16, 16)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The state of a checksum label is read from the text colour in its palette.
QColor textcolour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// Finds the first tree row below `parent` whose range column equals `range`.
QModelIndex findrange(const QAbstractItemModel *model, const QString &range, const QModelIndex &parent = {})
{
    // Depth first: a row is tested before the rows below it, and those before its next sibling, so
    // the result is the first match from the top of the tree.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex name = model->index(row, 0, parent);
        // The range is compared in column 2, but the index handed back is that of column 0,
        // because only column 0 has children to descend into. Callers reach the value with
        // siblingAtColumn(1).
        if (model->index(row, 2, parent).data().toString() == range)
            return name;
        const QModelIndex below = findrange(model, range, name);
        if (below.isValid())
            return below;
    }
    // An invalid index means that no row has this range; the recursion relies on it to go on with
    // the next row.
    return {};
}
} // namespace

// Most cases follow one path: files put into a displayfolder act as the connected displays, use()
// hands the folder to the simulated library, and the refresh action makes the window read them.
// The results are then compared in the combo box, the tree, the raw table, the labels and the
// status bar through windowprobe. Message boxes do not wait for a user: the member box records
// them and gives the prepared answer, so a case has to set the answer before the step that asks.
class tst_sourcelist : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each data row. The recorder is a member and lives through the whole
    // run, so without the clearing, the counts of one row would include the boxes of the row
    // before. Its answer and its visit function are not reset here.
    void init() { box.boxes.clear(); }

    void refreshreadsdisplays_data();
    void refreshreadsdisplays();
    void enumerationfailure();
    void unreadabledisplaylisted_data();
    void unreadabledisplaylisted();
    void refreshasks_data();
    void refreshasks();
    void codeboxplacement_data();
    void codeboxplacement();
    void longtextselided();
    void limitof256displays();
    void refreshremovesfiles();
    void selectionfillsviews();
    void checksumlabels_data();
    void checksumlabels();
    void clickhighlightsbytes();
    void pickingcurrententryshowsit();
    void highlightendswithentry_data();
    void highlightendswithentry();
    void newsourceshownfromtop();

private:
    boxrecorder box;
};

// The empty folder is a row of its own, because the window treats it as a failed reading and not
// as an empty list.
void tst_sourcelist::refreshreadsdisplays_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no display") << 0;
    QTest::newRow("one display") << 1;
    QTest::newRow("two displays") << 2;
}

void tst_sourcelist::refreshreadsdisplays()
{
    QFETCH(int, count);
    displayfolder folder;
    const QByteArray first = edidbytes(withextension);
    const QByteArray second = edidbytes(baseonly);
    // The names decide which display is which: a.bin is expected as the first entry and b.bin as
    // the second.
    if (count > 0)
        folder.add(QStringLiteral("a.bin"), first);
    if (count > 1)
        folder.add(QStringLiteral("b.bin"), second);
    // use() comes after the files have been added and before the refresh, and its result is
    // checked so that a faulty set-up is not mistaken for a fault of the window.
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();

    QCOMPARE(probe.sourcebox()->count(), count);
    QCOMPARE(probe.entries().size(), count);
    QCOMPARE(probe.entries().size(), count);
    QCOMPARE(probe.monitorcount(), count);
    // Sending, expanding, the advanced view and saving depend on there being an entry, so one flag
    // serves for all four.
    const bool any = count > 0;
    QCOMPARE(probe.sendaction()->isEnabled(), any);
    QCOMPARE(probe.expandaction()->isEnabled(), any);
    QCOMPARE(probe.advancedaction()->isEnabled(), any);
    QCOMPARE(probe.saveaction()->isEnabled(), any);

    if (count == 0) {
        // The simulated library answers an empty folder like a machine without displays.
        QCOMPARE(box.boxes.size(), 1);
        QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Lesen der EDID Information abgebrochen."));
        return;
    }
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Liste aktualisiert."));
    QCOMPARE(probe.sourcebox()->currentIndex(), 0);
    // The numbers shown count from 1, the indexes of the list from 0.
    QCOMPARE(probe.sourcebox()->itemText(0), QStringLiteral("Anzeige 1 : ") + displayname(first));
    QCOMPARE(iconimage(probe.sourcebox()->itemIcon(0)), resourceimage("monitor.png"));
    // This display delivers two blocks, 2 x 128 = 256 bytes, and they must arrive unchanged.
    QCOMPARE(probe.entries().at(0)->bytes().left(256), first);
    QVERIFY(!probe.entries().at(0)->isfile());
    QVERIFY(!probe.entries().at(0)->modified);
    if (count == 2) {
        QCOMPARE(probe.sourcebox()->itemText(1), QStringLiteral("Anzeige 2 : ") + displayname(second));
        QCOMPARE(probe.entries().at(1)->name, displayname(second));
    }
}

// The folder does hold a display, so the empty list at the end comes from the error set for the
// first enumeration step and not from a lack of displays.
void tst_sourcelist::enumerationfailure()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.config("enumfirst=0x70000016\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();

    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).icon, QMessageBox::Critical);
    QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("Keine weiteren unterstützten Geräte.")));
    QCOMPARE(probe.sourcebox()->count(), 0);
    QVERIFY(!probe.saveaction()->isEnabled());
    QVERIFY(!probe.sendaction()->isEnabled());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Lesen der EDID Information abgebrochen."));
}

// The number is the index of the failing display, counted from 0. The first place differs from the
// others, since the first entry is the one shown after a refresh.
void tst_sourcelist::unreadabledisplaylisted_data()
{
    QTest::addColumn<int>("broken");
    QTest::newRow("first of three") << 0;
    QTest::newRow("second of three") << 1;
    QTest::newRow("last of three") << 2;
}

void tst_sourcelist::unreadabledisplaylisted()
{
    QFETCH(int, broken);
    const QList<QByteArray> bytes{edidbytes(withextension), edidbytes(baseonly), edidbytes(withextension)};
    displayfolder folder;
    for (int i = 0; i < 3; ++i)
        folder.add(QStringLiteral("%1.bin").arg(i), bytes.at(i));
    // The section carries the name of one file, so the read fault strikes that display alone.
    folder.config(QStringLiteral("[%1.bin]\nreadfault=0x70000011\n").arg(broken).toLatin1());
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    // Switched on before the refresh so that the check further down can tell whether a failure on
    // one display has switched it off.
    probe.expandaction()->setChecked(true);
    probe.refreshaction()->trigger();

    // The code box says which display failed; the reading goes on behind it.
    QCOMPARE(box.boxes.size(), 1);
    QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("I2C Lesefehler.")));
    QCOMPARE(box.boxes.at(0).informative, QStringLiteral("Anzeige %1").arg(broken + 1));
    // The unreadable display keeps its place in the list and is counted, so the numbers of those
    // behind it do not shift.
    QCOMPARE(probe.monitorcount(), 3);
    QCOMPARE(probe.entries().size(), 3);
    QCOMPARE(probe.entries().size(), 3);
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        // The expected texts, built once and used for the combo box, the tooltips and the send
        // targets. With broken = 1 the second one is "Anzeige 2 : nicht lesbar".
        texts << (i == broken ? QStringLiteral("Anzeige %1 : nicht lesbar").arg(i + 1)
                              : QStringLiteral("Anzeige %1 : ").arg(i + 1) + displayname(bytes.at(i)));
        if (i != broken)
            QCOMPARE(probe.entries().at(i)->bytes().left(256), bytes.at(i));
        QVERIFY(!probe.entries().at(i)->isfile());
    }
    QCOMPARE(itemtexts(probe.sourcebox()), texts);
    // The entry keeps the very code the library reported, the one written into the configuration
    // above.
    QCOMPARE(probe.entries().at(broken)->readerror, 0x70000011u);
    // Nothing went wrong for the rest: "Liste erweitern" stays as it was.
    QVERIFY(probe.expandaction()->isChecked());

    // Shown, the display has no tree and no bytes, and says why.
    const QString note = QStringLiteral("Anzeige %1 konnte nicht gelesen werden: I2C Lesefehler.").arg(broken + 1);
    // The first entry is shown right after the refresh. If that is the broken one, its note takes
    // the place of the usual message; otherwise the note waits until the entry is picked.
    if (broken == 0)
        QCOMPARE(probe.statusbar()->currentMessage(), note);
    else
        QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Liste aktualisiert."));
    // For the first row this index is current already and the call changes nothing, so the checks
    // below then examine what the refresh itself left behind.
    probe.sourcebox()->setCurrentIndex(broken);
    QCOMPARE(probe.treeview()->model()->rowCount(), 0);
    QCOMPARE(probe.rawview()->model()->index(0, 0).data().toString(), QString());
    QCOMPARE(probe.statusbar()->currentMessage(), note);
    QCOMPARE(messagetime(probe.statusbar()), -1); // for as long as it is current
    QCOMPARE(probe.sourcebox()->itemData(broken, Qt::ToolTipRole).toString(), texts.at(broken) + '\n' + note);
    QCOMPARE(probe.sourcebox()->toolTip(), texts.at(broken) + '\n' + note);
    QCOMPARE(probe.edidlabel()->toolTip(), QStringLiteral("nicht vorhanden"));
    QCOMPARE(probe.extensionlabel()->toolTip(), QStringLiteral("nicht vorhanden"));
    // No bytes to save, copy, send or give the system.
    QVERIFY(!probe.saveaction()->isEnabled());
    QVERIFY(!probe.copyaction()->isEnabled());
    QVERIFY(!probe.sendaction()->isEnabled());
    QVERIFY(!probe.overrideaction()->isEnabled());

    // Another entry is shown whole and can be sent, to any display.
    const int other = (broken + 1) % 3;
    probe.sourcebox()->setCurrentIndex(other);
    QCOMPARE(probe.treeview()->model()->rowCount(), 1);
    // The note belongs to the broken entry and has to go as soon as another one is shown.
    QVERIFY(probe.statusbar()->currentMessage().isEmpty());
    QCOMPARE(probe.sourcebox()->toolTip(), texts.at(other));
    QVERIFY(probe.saveaction()->isEnabled());
    QVERIFY(probe.sendaction()->isEnabled());
    // The targets include the display that could not be read: a failed reading does not rule it
    // out as a destination.
    QCOMPARE(sendtargets(probe), texts);
}

void tst_sourcelist::codeboxplacement_data()
{
    QTest::addColumn<bool>("startup");
    QTest::newRow("at start-up: over the splash") << true;
    QTest::newRow("refresh: over the window") << false;
}

// The same read fault is raised twice over: by initialize() with a splash on the screen, and by
// the refresh action with the window shown. The box must be centred on whichever of the two is
// there.
void tst_sourcelist::codeboxplacement()
{
    QFETCH(bool, startup);
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.bin"), edidbytes(baseonly));
    // The second display fails, so one good entry has been read by the time the box appears.
    folder.config("[b.bin]\nreadfault=0x70000011\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    instantpauses();

    // The box is sized to its texts as it is shown, and places itself then.
    QRect frame;
    // Runs while the box is being handled: showing it gives it its final size and place, the frame
    // is noted, and hiding it lets the case go on.
    box.visit = [&frame](QMessageBox &shown) {
        shown.show();
        frame = shown.frameGeometry();
        shown.hide();
    };
    std::unique_ptr<splash> screen;
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    QRect anchor;
    if (startup) {
        screen = std::make_unique<splash>();
        screen->screen->move(10, 20);
        // Taken after the move, so that it is the place the splash has when the box appears.
        anchor = screen->screen->frameGeometry();
        QVERIFY(window.initialize());
    } else {
        window.setGeometry(101, 57, 1001, 601);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame is read only once the window is exposed; before that, its margins may not be
        // known.
        anchor = window.frameGeometry();
        probe.refreshaction()->trigger();
    }
    // The function holds a reference to the local frame, while the recorder outlives this case.
    // Left in place, it would write to a variable that is gone when the next box comes.
    box.visit = nullptr;

    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).informative, QStringLiteral("Anzeige 2"));
    // QRectF keeps halves that QRect::center() would round away.
    const QPointF centre = QRectF(anchor).center();
    const QPointF shown = QRectF(frame).center();
    // One pixel of play, as a window sits on whole pixels: a box 300 wide centred on a width of
    // 1001 would need a margin of 350.5.
    QVERIFY2(qAbs(shown.x() - centre.x()) <= 1 && qAbs(shown.y() - centre.y()) <= 1,
             qPrintable(QStringLiteral("box centred on (%1, %2), not (%3, %4)")
                            .arg(shown.x()).arg(shown.y()).arg(centre.x()).arg(centre.y())));
    // The entry read before the failure is shown with its tree, the one
    // that failed is listed.
    QCOMPARE(probe.sourcebox()->count(), 2);
    QCOMPARE(probe.sourcebox()->itemText(1), QStringLiteral("Anzeige 2 : nicht lesbar"));
    QCOMPARE(probe.treeview()->model()->rowCount(), 1);
}

void tst_sourcelist::longtextselided()
{
    // A file name far longer than the box: both ends of the text show, the
    // kind of entry in front and the mark of changes behind.
    QTemporaryDir files;
    const QString name = QStringLiteral("02-samsung-syncmaster-sam05cd-with-a-long-name.bin");
    writefile(files.filePath(name), edidbytes(withextension));
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    QVERIFY(window.loadfile(files.filePath(name)));
    // The cast is needed for showntext(), which a plain QComboBox lacks; it gives null if the
    // window uses some other kind of box.
    auto *list = qobject_cast<sourcecombo *>(probe.sourcebox());
    QVERIFY(list);
    const QString full = QStringLiteral("Datei : ") + name;
    QCOMPARE(list->currentText(), full);
    QCOMPARE(list->itemData(0, Qt::ToolTipRole).toString(), full);
    QCOMPARE(list->toolTip(), full);

    // An adjusted entry gets its "*" in place; the tooltips follow.
    list->setItemText(0, full + QLatin1Char('*'));
    // Only the item text was set, so the tooltip has to be brought up to date by the combo box
    // itself.
    QCOMPARE(list->itemData(0, Qt::ToolTipRole).toString(), full + QLatin1Char('*'));
    QCOMPARE(list->toolTip(), full + QLatin1Char('*'));
    const QString shown = list->showntext();
    // The text with its "*" is one character longer than the name compared here, so being shorter
    // proves that something was left out.
    QVERIFY2(shown.size() < full.size(), qPrintable(shown));
    QVERIFY2(shown.startsWith(QStringLiteral("Datei : ")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QLatin1Char('*')), qPrintable(shown));
    // U+2026 is the ellipsis; with both ends checked above, it can only stand somewhere between
    // them.
    QVERIFY(shown.contains(QChar(0x2026)));
    // The popup list elides the same way.
    QCOMPARE(list->view()->textElideMode(), Qt::ElideMiddle);

    // A short text shows whole.
    list->setItemText(0, QStringLiteral("Datei : a.bin"));
    QCOMPARE(list->showntext(), QStringLiteral("Datei : a.bin"));
}

void tst_sourcelist::limitof256displays()
{
    // One display more than the window takes: reading it would need a
    // further EnumGetNext, which must not happen.
    displayfolder folder;
    const QByteArray bytes = edidbytes(baseonly);
    // The loop runs up to and including the limit, which makes 257 files, d000.bin to d256.bin.
    // Three digits with leading zeros keep the order of the names equal to that of the numbers.
    for (int i = 0; i <= velquin::maxdisplays; ++i)
        folder.add(QStringLiteral("d%1.bin").arg(i, 3, 10, QLatin1Char('0')), bytes);
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();

    QCOMPARE(box.boxes.size(), 1);
    // A warning and not an error: the displays up to the limit are kept, and the refresh ends with
    // its usual message.
    QCOMPARE(box.boxes.at(0).icon, QMessageBox::Warning);
    QCOMPARE(box.boxes.at(0).title, QStringLiteral("Velquin Writer: Warnung"));
    QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("Maximal unterstützte Monitoranzahl erreicht.")));
    QCOMPARE(box.boxes.at(0).informative,
             QStringLiteral("Es können nur EDID Informationen von bis zu 256 Monitoren aufgenommen werden."));
    QCOMPARE(probe.monitorcount(), 256);
    QCOMPARE(probe.sourcebox()->count(), 256);
    // Index 255 is the last entry, and its prefix "Anzeige 256 : " is 14 characters long.
    QCOMPARE(probe.sourcebox()->itemText(255).left(14), QStringLiteral("Anzeige 256 : "));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Liste aktualisiert."));
}

// A refresh builds the list anew from the displays, so an entry loaded from a file does not
// survive it.
void tst_sourcelist::refreshremovesfiles()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    writefile(files.filePath(QStringLiteral("x.bin")), edidbytes(baseonly));

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    window.loadfile(files.filePath(QStringLiteral("x.bin")));
    QCOMPARE(probe.sourcebox()->count(), 2);

    probe.refreshaction()->trigger();
    QCOMPARE(probe.sourcebox()->count(), 1);
    QCOMPARE(probe.entries().size(), 1);
    // One entry is left, and it has to be the display; the count alone would not tell it from the
    // file.
    QVERIFY(!probe.entries().at(0)->isfile());
}

// The second column is the length of the list afterwards: the display and the file after No, the
// display alone after Yes.
void tst_sourcelist::refreshasks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("entries");
    QTest::newRow("No keeps the list") << int(QMessageBox::No) << 2;
    QTest::newRow("Yes reads the displays") << int(QMessageBox::Yes) << 1;
}

void tst_sourcelist::refreshasks()
{
    QFETCH(int, answer);
    QFETCH(int, entries);
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    writefile(files.filePath(QStringLiteral("x.bin")), edidbytes(withextension));

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QVERIFY(window.loadfile(files.filePath(QStringLiteral("x.bin"))));
    // A loaded file alone is dropped without a word.
    probe.refreshaction()->trigger();
    // The file was not changed since it was loaded, so nothing can be lost and there is nothing to
    // ask.
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(probe.sourcebox()->count(), 1);

    QVERIFY(window.loadfile(files.filePath(QStringLiteral("x.bin"))));
    // Taking the extension away and applying that changes the bytes of the loaded file, the
    // current entry. This is what makes the next refresh ask.
    probe.removeextension()->click();
    probe.adjustbutton()->click();
    QVERIFY(probe.entries().at(1)->modified);
    box.answer = answer;
    probe.refreshaction()->trigger();
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).icon, QMessageBox::Question);
    QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("Änderungen verwerfen?")));
    QCOMPARE(box.boxes.at(0).informative,
             QStringLiteral("Einige EDID Daten wurden noch nicht gespeichert und gehen verloren."));
    QCOMPARE(probe.sourcebox()->count(), entries);
    QCOMPARE(probe.entries().size(), entries);
    // After No the entry must still count as unsaved, or the next refresh would drop the change
    // without asking.
    if (entries == 2)
        QVERIFY(probe.entries().at(1)->modified);
}

void tst_sourcelist::selectionfillsviews()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.bin"), edidbytes(baseonly));
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    probe.sourcebox()->setCurrentIndex(1);

    const QAbstractItemModel *tree = probe.treeview()->model();
    const QAbstractItemModel *table = probe.rawview()->model();
    // The raw view is compared with the texts of the entry's own decoder, so the test needs no hex
    // values of its own.
    const QStringList hex = probe.entries().at(1)->decoder().hextexts();
    QCOMPARE(tree->rowCount(), 1);
    QCOMPARE(tree->index(0, 0).data().toString(), QStringLiteral("EDID"));
    QVERIFY(tree->rowCount(tree->index(0, 0)) > 0);
    // The table has 8 bytes to a row: byte 126 is in row 15, column 6, and byte 200 in row 25,
    // column 0. The picks cover the start, the end of block 0 and the second block.
    for (int n : {0, 8, 126, 127, 200})
        QCOMPARE(table->index(n / 8, n % 8).data().toString(), hex.at(n));
    // Collapsed: only the top-level row is open, its sections stay shut.
    const QModelIndex top = tree->index(0, 0);
    const QModelIndex section = tree->index(1, 0, top); // " Vendor & Product Identification"
    // A section without children could not be seen open or shut, so this makes the last check mean
    // something.
    QVERIFY(tree->rowCount(section) > 0);
    QVERIFY(probe.treeview()->isExpanded(top));
    QVERIFY(!probe.treeview()->isExpanded(section));
}

void tst_sourcelist::pickingcurrententryshowsit()
{
    // The second display cannot be read; the first is shown all the same,
    // and picking it shows it again.
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.bin"), edidbytes(baseonly));
    folder.config("[b.bin]\nreadfault=0x70000011\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QCOMPARE(probe.sourcebox()->currentIndex(), 0);
    QCOMPARE(probe.treeview()->model()->rowCount(), 1);

    // Emitted by hand, since setCurrentIndex(0) on an index that is current already sends no
    // signal, whereas a user's pick of the same entry does activate it.
    emit probe.sourcebox()->activated(0);
    const QAbstractItemModel *tree = probe.treeview()->model();
    QCOMPARE(tree->rowCount(), 1);
    QCOMPARE(tree->index(0, 0).data().toString(), QStringLiteral("EDID"));
    QVERIFY(tree->rowCount(tree->index(0, 0)) > 0);
    QVERIFY(probe.treeview()->isExpanded(tree->index(0, 0)));
}

// Four ways in which the entry shown can change; the string selects the branch in the test.
void tst_sourcelist::highlightendswithentry_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another entry") << QStringLiteral("select");
    QTest::newRow("refresh") << QStringLiteral("refresh");
    QTest::newRow("refresh that fails") << QStringLiteral("failing refresh");
    QTest::newRow("loaded file") << QStringLiteral("load");
}

void tst_sourcelist::highlightendswithentry()
{
    QFETCH(QString, change);
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.bin"), edidbytes(baseonly));
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    writefile(files.filePath(QStringLiteral("x.bin")), edidbytes(baseonly));

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    const QAbstractItemModel *table = probe.rawview()->model();
    // Byte n lies in row n / 8 and column n % 8. The model is fetched once, before the change, and
    // used again after it, so the check relies on the raw view keeping the same model throughout.
    const auto yellow = [table](int n) {
        return table->index(n / 8, n % 8).data(Qt::BackgroundRole).value<QBrush>().color() == QColor(Qt::yellow);
    };
    // The vendor name field, bytes 8 and 9: a field every EDID has.
    QTreeView *tree = probe.treeview();
    emit tree->clicked(findrange(tree->model(), QStringLiteral("8,2")).siblingAtColumn(1));
    // The highlight has to be there first, or its absence at the end would prove nothing.
    QVERIFY(yellow(8) && yellow(9));

    if (change == QLatin1String("select")) {
        probe.sourcebox()->setCurrentIndex(1);
    } else if (change == QLatin1String("refresh")) {
        probe.refreshaction()->trigger();
    } else if (change == QLatin1String("failing refresh")) {
        folder.config("enumfirst=0x70000016\n");
        // The changed configuration is handed over again so that the coming refresh meets the
        // error.
        QCOMPARE(folder.use(), LUMBRA_OK);
        probe.refreshaction()->trigger();
        // No entry is left to take over the views here, so the highlight has to be cleared without
        // a new one being shown.
        QCOMPARE(probe.sourcebox()->count(), 0);
    } else {
        window.loadfile(files.filePath(QStringLiteral("x.bin")));
        // The loaded file goes behind the two displays and becomes the current entry, so the views
        // change without a pick in the list.
        QCOMPARE(probe.sourcebox()->currentIndex(), 2);
    }
    QVERIFY(!yellow(8) && !yellow(9));
}

void tst_sourcelist::newsourceshownfromtop()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.bin"), edidbytes(baseonly));
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    // A fixed, modest size, so that the opened tree does not fit and there is something to scroll.
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    probe.expandaction()->setChecked(true); // both trees open in full, taller than the view
    probe.refreshaction()->trigger();
    QScrollBar *bar = probe.treeview()->verticalScrollBar();
    // Item views lay themselves out late, so the range of the scroll bar is right only after the
    // pending events have been handled.
    QCoreApplication::processEvents();
    QVERIFY(bar->maximum() > 0);
    // Scrolled to the end, as far as possible from the position expected later.
    bar->setValue(bar->maximum());

    probe.sourcebox()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // The second tree must be scrollable too; with nothing to scroll, the value would be 0 by
    // necessity.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
}

// Each row gives the bytes and, for both labels, the colour and the tooltip expected. The invalid
// ones are made from one good EDID, so that just one checksum is wrong at a time.
void tst_sourcelist::checksumlabels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QColor>("edidcolour");
    QTest::addColumn<QString>("ediddtip");
    QTest::addColumn<QColor>("extensioncolour");
    QTest::addColumn<QString>("extensiontip");

    const QColor green(0, 180, 0);
    const QColor red(180, 0, 0);
    const QString valid = QStringLiteral("Prüfsumme gültig");
    const QString invalid = QStringLiteral("Prüfsumme ungültig");

    const QByteArray good = edidbytes(withextension);
    // Secures the starting point: both blocks must sum to zero, and byte 126, the number of
    // extensions, must not be zero. Otherwise the rows made from these bytes would test something
    // else.
    QVERIFY(blocksum(good, 0) == 0 && blocksum(good, 128) == 0 && good.at(126) != 0);
    QTest::newRow("both valid") << good << green << valid << green << valid;

    QByteArray badbase = good;
    // Byte 127 is the checksum of block 0. Raising it by one leaves a remainder of 1 modulo 256,
    // even where the byte wraps from 0xFF to 0, and touches neither the fields nor the extension.
    badbase[127] = static_cast<char>(badbase.at(127) + 1);
    QTest::newRow("base invalid") << badbase << red << invalid << green << valid;

    QByteArray badextension = good;
    // The same at the last byte of block 1, so the base block stays valid.
    badextension[255] = static_cast<char>(badextension.at(255) + 1);
    QTest::newRow("extension invalid") << badextension << green << valid << red << invalid;

    // A missing extension is not an error: its label is black, neither green nor red, and its
    // tooltip says that there is none.
    QTest::newRow("no extension") << edidbytes(baseonly) << green << valid << QColor(0, 0, 0)
                                  << QStringLiteral("nicht vorhanden");
}

void tst_sourcelist::checksumlabels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, edidcolour);
    QFETCH(QString, ediddtip);
    QFETCH(QColor, extensioncolour);
    QFETCH(QString, extensiontip);

    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), bytes);
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    // The refresh shows the first entry at once, so the labels can be read without picking it.
    probe.refreshaction()->trigger();

    QCOMPARE(probe.edidlabel()->text(), QStringLiteral(" EDID "));
    QCOMPARE(probe.extensionlabel()->text(), QStringLiteral("E-EDID"));
    QCOMPARE(textcolour(probe.edidlabel()), edidcolour);
    QCOMPARE(probe.edidlabel()->toolTip(), ediddtip);
    QCOMPARE(textcolour(probe.extensionlabel()), extensioncolour);
    QCOMPARE(probe.extensionlabel()->toolTip(), extensiontip);
}

void tst_sourcelist::clickhighlightsbytes()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();

    QTreeView *tree = probe.treeview();
    const QAbstractItemModel *table = probe.rawview()->model();
    const auto yellow = [table](int n) {
        return table->index(n / 8, n % 8).data(Qt::BackgroundRole).value<QBrush>().color() == QColor(Qt::yellow);
    };
    // Records the arguments of the signal that tells which bytes belong to the clicked row: the
    // first byte and the count. last() then gives those of the latest click.
    QSignalSpy spy(&window, &velquin::transmitdata);

    // The vendor name field: bytes 8 and 9.
    const QModelIndex name = findrange(tree->model(), QStringLiteral("8,2"));
    QVERIFY(name.isValid());
    emit tree->clicked(name.siblingAtColumn(1));
    QCOMPARE(spy.last(), (QVariantList{8, 2}));
    // Bytes 7 and 10 are the neighbours on both sides; they show that the highlight is neither too
    // long nor shifted.
    QVERIFY(yellow(8) && yellow(9) && !yellow(10) && !yellow(7));

    // A click on the field's name lights its bytes as well.
    emit tree->clicked(tree->model()->index(0, 0));
    // The click on the top row has cleared the highlight, so the one found after the next click
    // cannot be a remnant.
    QVERIFY(!yellow(8));
    emit tree->clicked(name);
    QCOMPARE(spy.last(), (QVariantList{8, 2}));
    QVERIFY(yellow(8) && yellow(9) && !yellow(10) && !yellow(7));

    // A title row has no value.
    emit tree->clicked(tree->model()->index(0, 1));
    // For a row without a value the range is 0 and 0, a count of zero and hence no bytes.
    QCOMPARE(spy.last(), (QVariantList{0, 0}));

    // Escape drops the selection and the highlight.
    emit tree->clicked(name.siblingAtColumn(1));
    // Emitting clicked() by hand selects nothing. The selection is made here, so that there is one
    // for Escape to drop.
    tree->setCurrentIndex(name.siblingAtColumn(1));
    QVERIFY(yellow(8));
    // The key goes to the window and not to the tree, so the tree need not have the focus for this
    // to work.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(spy.last(), (QVariantList{0, 0}));
    QVERIFY(!tree->selectionModel()->hasSelection());
    QVERIFY(!yellow(8));
}

QTEST_MAIN(tst_sourcelist)
#include "tst_sourcelist.moc"
