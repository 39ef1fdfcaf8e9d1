// The edit path: a change of an entry's bytes is one step of the entry's own
// undo stack; it decodes only that entry, keeps the user's place in the tree,
// marks the changed bytes in the raw table and gives the entry its "*".
// Bearbeiten undoes, redoes and discards; "EDID anpassen" and hex typed into
// the raw table go the same way.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "edid.h"
#include "fieldcodec.h"
#include "fieldtable.h"
#include "rawmodel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>

using namespace fixture;

namespace {

// A CTA-861 revision 3 EDID with interlaced modes, audio and speaker blocks,
// and an analog EDID of 128 bytes.
const QString extensionfile = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin");
// The macro has to expand to a plain string literal, because the compiler joins it with the rest
// of the path inside QStringLiteral.
const QString analogfile = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/03-dell-1908fp-analog-del4047.bin");

// The bytes with the field `key` set to `value`, checksums corrected.
QByteArray withfield(const QByteArray &bytes, const char *key, const QVariant &value, field *which = nullptr)
{
    // The field list is derived from the bytes passed in, so a field at a position that depends on
    // the content is looked up afresh for each call. Callers that need two changes chain the calls
    // and pass the result of the first as `bytes` to the second.
    const QList<field> all = fieldtable::fields(bytes);
    for (const field &f : all) {
        if (qstrcmp(f.def->key, key) != 0)
            continue;
        // The codec writes into a copy; the caller's bytes stay as they were and serve as the
        // "before" side of later comparisons.
        QByteArray changed = bytes;
        // A refused value ends the whole test program. QVERIFY and QCOMPARE are no use here: on
        // failure they return without a value, which a function returning QByteArray cannot do.
        if (!fieldcodec::write(f, changed, value).ok)
            qFatal("%s refused", key);
        if (which)
            *which = f;
        return changed;
    }
    // qFatal does not return, so the function needs no return value after it. A misspelt key
    // therefore stops the run instead of handing back unchanged bytes.
    qFatal("no field %s", key);
}

// The tree row whose hidden byte range is `range`, depth first.
QModelIndex rowwithrange(const QAbstractItemModel *model, const QString &range,
                         const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex name = model->index(row, 0, parent);
        // Column 2 holds the range as text, first byte and length: "21,1" is one byte at offset
        // 21. The match is on the whole text, and the result is the index in column 0, so callers
        // that want the value go on to column 1.
        if (model->index(row, 2, parent).data().toString() == range)
            return name;
        const QModelIndex below = rowwithrange(model, range, name);
        if (below.isValid())
            return below;
    }
    // An invalid index means no row has this range; the recursion relies on it to go on with the
    // next sibling.
    return QModelIndex();
}

// The offsets the raw table marks as changed.
QList<int> changedcells(const QTableView *table)
{
    QList<int> marked;
    const QAbstractItemModel *cells = table->model();
    // Counts byte offsets through a table of eight columns: offset 127 is row 15, column 7. With
    // another column count the division below would no longer fit the bound.
    for (int n = 0; n < cells->rowCount() * cells->columnCount(); ++n) {
        const QModelIndex cell = cells->index(n / 8, n % 8);
        if (cell.data(rawmodel::changedrole).toBool()) {
            marked.append(n);
            // The mark is checked twice, as the role and as the red the user sees; a marked cell
            // in another colour ends the run.
            if (cell.data(Qt::ForegroundRole).value<QBrush>().color() != QColor(200, 0, 0))
                qFatal("changed byte %d not red", n);
        }
    }
    return marked;
}

// Offsets at which two byte arrays differ, in ascending order. Where one array is longer, each
// offset past the end of the shorter counts as different: 128 against 256 equal-starting bytes
// gives 128 to 255.
QList<int> differing(const QByteArray &a, const QByteArray &b)
{
    QList<int> out;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        // The length tests come first so that at() is not reached with an offset outside either
        // array.
        if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i))
            out.append(i);
    }
    return out;
}

// The lines of edid-decode's "Failures:" section.
QStringList failures(const QString &path)
{
    QProcess decode;
    decode.start(QStringLiteral("edid-decode"), {QStringLiteral("--check"), path});
    // This is false for a program that could not be started as well as for one still running after
    // 30 seconds.
    if (!decode.waitForFinished(30000))
        qFatal("edid-decode did not finish");
    const QStringList lines = QString::fromUtf8(decode.readAllStandardOutput()).split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(QStringLiteral("Failures:"));
    QStringList found;
    // Without a "Failures:" line the loop starts at the end and the result is empty, which means
    // no failures. Otherwise it begins on the line after the heading.
    for (qsizetype i = start < 0 ? lines.size() : start + 1; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("EDID conformity")))
            break;
        // Entries of the section are indented by two spaces; trimming them lets the lists of two
        // files be compared by text.
        if (lines.at(i).startsWith(QLatin1String("  ")))
            found.append(lines.at(i).trimmed());
    }
    return found;
}

} // namespace

// Qt Test runs the private slots as test functions, with init before each one and hexinput once
// per row of hexinput_data. Each test builds its own window, so entries and undo stacks are not
// carried over; what the tests share is the recorder of message boxes. Most tests follow one
// pattern: load samples, build new bytes with withfield, hand them to applyedit or use the menu,
// then compare the entry, its undo stack and the widgets reached through the probe.
class tst_edit : public QObject
{
    Q_OBJECT

private slots:
    // The recorder outlives the single test, so it is emptied here; the checks for exactly one box
    // or for none count from this point.
    void init() { box.boxes.clear(); }
    void editmenu();
    void edit();
    void undoredo();
    void discard();
    void adjustmentundo();
    void switchesstack();
    void hexinput_data();
    void hexinput();
    void onlyeditedentrydecoded();
    void refusededit();
    void saveedited();

private:
    boxrecorder box;
};

// Bearbeiten lies between Datei and Optionen; nothing to undo at first.
void tst_edit::editmenu()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    const QList<QAction *> menus = window.menuBar()->actions();
    // Compares positions in the menu bar instead of fixed numbers, so menus added before Datei or
    // after Optionen do not disturb the test.
    QCOMPARE(menus.indexOf(probe.editmenu()->menuAction()), menus.indexOf(probe.filemenu()->menuAction()) + 1);
    QCOMPARE(menus.indexOf(probe.optionsmenu()->menuAction()), menus.indexOf(probe.editmenu()->menuAction()) + 1);
    QCOMPARE(probe.editmenu()->title(), QStringLiteral("&Bearbeiten"));
    QCOMPARE(probe.undoaction()->text(), QStringLiteral("&Rückgängig"));
    QCOMPARE(probe.redoaction()->text(), QStringLiteral("&Wiederherstellen"));
    QCOMPARE(probe.discardaction()->text(), QStringLiteral("Alle Änderungen &verwerfen"));
    QCOMPARE(probe.undoaction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(probe.redoaction()->shortcuts(),
             QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
    // Loading is not a step: with an entry present there is still nothing to undo, redo or
    // discard.
    window.loadfile(extensionfile);
    QVERIFY(!probe.undoaction()->isEnabled());
    QVERIFY(!probe.redoaction()->isEnabled());
    QVERIFY(!probe.discardaction()->isEnabled());
}

// One edit: the bytes, the checksum, the tree where the user left it, the
// marks and the lit field in the raw table, the "*".
void tst_edit::edit()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.resize(900, 600);
    window.show();
    // Two entries are loaded so that the edit goes to index 1 while entry 0 can be checked for
    // staying unmodified. The file loaded last is the one shown.
    window.loadfile(analogfile);
    window.loadfile(extensionfile);
    probe.advancedaction()->setChecked(true);
    sourceentry *entry = probe.entries().at(1);
    const QByteArray before = entry->bytes();
    const QString item = probe.sourcebox()->itemText(1);

    // The user's place: a branch open far down, a line chosen, scrolled.
    QTreeView *tree = probe.treeview();
    // Found by byte range and not by title, so the row is the one the edit of offset 21 must bring
    // back as current.
    const QModelIndex size = rowwithrange(tree->model(), QStringLiteral("21,1"));
    QVERIFY(size.isValid());
    const QModelIndex last = tree->model()->index(tree->model()->rowCount(QModelIndex()) - 1, 0);
    const QModelIndex branch = tree->model()->index(tree->model()->rowCount(last) - 1, 0, last);
    tree->expand(last);
    tree->expand(branch);
    // The value column is made current, not the name, because the column is part of the place that
    // has to survive the edit.
    tree->setCurrentIndex(size.siblingAtColumn(1));
    // Half way down, since a position at the top would also be what a tree shows after losing its
    // scroll value.
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum() / 2);
    const int scrolled = tree->verticalScrollBar()->value();
    // Only the text is kept. A plain QModelIndex must not be relied on once the model has changed,
    // so the branch is looked up again after the edit.
    const QString branchname = branch.data().toString();

    const QByteArray after = withfield(before, "screen.width", 80.0);
    window.entrychanged(1); // harmless on its own
    // The arguments are the entry's index, its complete new bytes, the text of the undo step, and
    // the first byte and length of the field to light in the raw table.
    window.applyedit(1, after, QStringLiteral("Bildbreite"), 21, 1);

    QCOMPARE(entry->bytes(), after);
    // The 128 bytes of an EDID block, its last byte being the checksum, must add up to 0 modulo
    // 256.
    QCOMPARE(blocksum(entry->bytes(), 0), 0);
    QCOMPARE(entry->decoder().bytes()[21], 80);
    // One field edit changes two bytes: the width at 21 and the block's checksum at 127. Both are
    // marked as changed, but the lit field below is 21 alone.
    QCOMPARE(differing(before, after), QList<int>({21, 127}));
    QCOMPARE(changedcells(probe.rawview()), QList<int>({21, 127}));
    QCOMPARE(litbytes(probe.rawview()), QList<int>({21}));
    // 80 is 0x50, and the cells show hex without a prefix.
    QCOMPARE(tabletexts(probe).at(21), QStringLiteral("50"));
    QCOMPARE(probe.edidlabel()->toolTip(), QStringLiteral("Prüfsumme gültig"));

    // The tree shows the new value where the user was.
    const QModelIndex current = tree->currentIndex();
    QCOMPARE(current.siblingAtColumn(2).data().toString(), QStringLiteral("21,1"));
    QCOMPARE(current.column(), 1);
    QVERIFY(current.data().toString().startsWith(QLatin1String("80")));
    // The same path as before the edit, last top-level row and its last child, walked again with
    // fresh indexes.
    const QModelIndex lastnow = tree->model()->index(tree->model()->rowCount(QModelIndex()) - 1, 0);
    const QModelIndex branchnow = tree->model()->index(tree->model()->rowCount(lastnow) - 1, 0, lastnow);
    QCOMPARE(branchnow.data().toString(), branchname);
    QVERIFY(tree->isExpanded(branchnow));
    QCOMPARE(tree->verticalScrollBar()->value(), scrolled);

    QVERIFY(entry->modified);
    // Compared with the text saved before the edit, so nothing but the star may have been added.
    QCOMPARE(probe.sourcebox()->itemText(1), item + QLatin1Char('*'));
    QVERIFY(entry->name.endsWith(QLatin1Char('*')));
    QVERIFY(!probe.entries().at(0)->modified);
    QVERIFY(probe.undoaction()->isEnabled());
    QVERIFY(!probe.redoaction()->isEnabled());
    QVERIFY(probe.discardaction()->isEnabled());
    QCOMPARE(entry->undostack().undoText(), QStringLiteral("Bildbreite"));

    // A second edit keeps the one "*"; leaving asks.
    window.applyedit(1, withfield(after, "screen.height", 41.0), QStringLiteral("Bildhöhe"), 22, 1);
    // Equality with a single star rules out one star per edit.
    QCOMPARE(probe.sourcebox()->itemText(1), item + QLatin1Char('*'));
    // Marks add up over the edits because they compare with the bytes as loaded, not with the
    // previous step; 127 was changed by both edits and appears once.
    QCOMPARE(changedcells(probe.rawview()), QList<int>({21, 22, 127}));
    // The answer has to be set before close(), which asks while it runs. No refuses the closing,
    // so close() returns false.
    box.answer = QMessageBox::No;
    QVERIFY(!window.close());
    QCOMPARE(box.boxes.size(), 1);
    QVERIFY(box.boxes.first().text.contains(QStringLiteral("Änderungen verwerfen?")));
}

// Two steps undone by Ctrl+Z and done again by Ctrl+Shift+Z and Ctrl+Y.
void tst_edit::undoredo()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.show();
    // The keys below reach the actions as shortcuts, and Qt delivers those to the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.loadfile(extensionfile);
    sourceentry *entry = probe.entries().at(0);
    const QByteArray original = entry->bytes();
    const QString item = probe.sourcebox()->itemText(0);
    const QStringList hexoriginal = entry->decoder().hextexts();
    const QByteArray one = withfield(original, "screen.width", 70.0);
    // Built on `one`, so the second step holds both changes. Undoing it must give exactly `one`,
    // with the checksum that belongs to it.
    const QByteArray two = withfield(one, "screen.height", 35.0);
    window.applyedit(0, one, QStringLiteral("eins"), 21, 1);
    window.applyedit(0, two, QStringLiteral("zwei"), 22, 1);
    QCOMPARE(entry->bytes(), two);

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry->bytes(), one);
    // Undo lights the field of the step it takes back, here the height at 22, not the field of the
    // step that is now on top.
    QCOMPARE(litbytes(probe.rawview()), QList<int>({22}));
    QVERIFY(entry->modified);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry->bytes(), original);
    // The texts are compared as well as the bytes: the decoder and the table must follow an undo,
    // not just the stored array.
    QCOMPARE(entry->decoder().hextexts(), hexoriginal);
    QCOMPARE(tabletexts(probe), hexoriginal);
    QCOMPARE(changedcells(probe.rawview()), QList<int>());
    // Back at the bytes as loaded: nothing is unsaved.
    QVERIFY(!entry->modified);
    QCOMPARE(probe.sourcebox()->itemText(0), item);
    QVERIFY(!probe.undoaction()->isEnabled());
    QVERIFY(probe.redoaction()->isEnabled());
    // Discard depends on whether the bytes differ from the original, not on whether the stack
    // holds steps: two of them still wait to be redone here.
    QVERIFY(!probe.discardaction()->isEnabled());

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entry->bytes(), one);
    QCOMPARE(probe.sourcebox()->itemText(0), item + QLatin1Char('*'));
    // The second redo goes through the other shortcut, so both are exercised in one run.
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(entry->bytes(), two);
    // Height 35 is 0x23.
    QCOMPARE(tabletexts(probe).at(22), QStringLiteral("23"));
    QVERIFY(!probe.redoaction()->isEnabled());
    QVERIFY(box.boxes.isEmpty());
}

// "Alle Änderungen verwerfen" goes back to the original bytes as one step,
// which itself can be undone.
void tst_edit::discard()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(extensionfile);
    sourceentry *entry = probe.entries().at(0);
    const QByteArray original = entry->bytes();
    const QByteArray one = withfield(original, "screen.width", 70.0);
    const QByteArray two = withfield(one, "screen.height", 35.0);
    window.applyedit(0, one, QStringLiteral("eins"), 21, 1);
    window.applyedit(0, two, QStringLiteral("zwei"), 22, 1);

    // Two steps lie on the stack at this point, and discarding must jump over both to the original
    // bytes.
    probe.discardaction()->trigger();
    QCOMPARE(entry->bytes(), original);
    QVERIFY(!entry->modified);
    QVERIFY(!probe.sourcebox()->itemText(0).endsWith(QLatin1Char('*')));
    QCOMPARE(changedcells(probe.rawview()), QList<int>());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Alle Änderungen verworfen."));
    QVERIFY(!probe.discardaction()->isEnabled());
    // Two edits and the discard itself: the stack grows to three and is not cleared.
    QCOMPARE(entry->undostack().count(), 3);

    // A single undo brings back `two` with both changes, not `one`, because the discard was one
    // step.
    probe.undoaction()->trigger();
    QCOMPARE(entry->bytes(), two);
    QVERIFY(entry->modified);
    QVERIFY(probe.discardaction()->isEnabled());
}

// "EDID anpassen" is a step like an edit: undone, the entry is as before.
void tst_edit::adjustmentundo()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(extensionfile);
    sourceentry *entry = probe.entries().at(0);
    const QByteArray before = entry->bytes();
    const QStringList rowsbefore = entry->decoder().reportlines();
    const QString item = probe.sourcebox()->itemText(0);
    // The decodings are counted from here, so the ones caused by loading do not matter.
    const int decodings = entry->decodings();

    probe.extenderfit()->click();
    probe.removeextension()->click();
    // The two choices above are applied together by this button.
    probe.adjustbutton()->click();
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID Information wurde geändert."));
    // Byte 126 of an EDID's base block gives the number of extension blocks; with the extension
    // removed it must be 0.
    QCOMPARE(entry->bytes().at(126), '\0');
    QVERIFY(entry->bytes() != before);
    // Across all three clicks the entry is decoded once, so the choices arrive as one change and a
    // single undo takes them all back.
    QCOMPARE(entry->decodings(), decodings + 1);
    QCOMPARE(entry->undostack().undoText(), QStringLiteral("EDID anpassen"));
    QCOMPARE(probe.sourcebox()->itemText(0), item + QLatin1Char('*'));

    probe.undoaction()->trigger();
    QCOMPARE(entry->bytes(), before);
    QCOMPARE(entry->decoder().reportlines(), rowsbefore);
    QCOMPARE(probe.extensionlabel()->toolTip(), QStringLiteral("Prüfsumme gültig"));
    QCOMPARE(probe.sourcebox()->itemText(0), item);
    QVERIFY(!entry->modified);

    // Redo must restore the state without the extension from the stack, without the button being
    // pressed again.
    probe.redoaction()->trigger();
    QCOMPARE(entry->bytes().at(126), '\0');
    QCOMPARE(probe.extensionlabel()->toolTip(), QStringLiteral("nicht vorhanden"));
}

// Each entry has its own steps: the menu follows the current entry.
void tst_edit::switchesstack()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(analogfile);
    window.loadfile(extensionfile);
    const QByteArray first = probe.entries().at(0)->bytes();
    const QByteArray second = probe.entries().at(1)->bytes();
    // Entry 1 is edited while it is shown; entry 0 keeps an empty stack.
    window.applyedit(1, withfield(second, "screen.width", 70.0), QStringLiteral("eins"), 21, 1);
    QVERIFY(probe.undoaction()->isEnabled());

    probe.sourcebox()->setCurrentIndex(0);
    QVERIFY(!probe.undoaction()->isEnabled());
    QVERIFY(!probe.discardaction()->isEnabled());
    QCOMPARE(changedcells(probe.rawview()), QList<int>());
    // With entry 0 current, this must change neither entry: the next two lines check that 0 is as
    // loaded and that 1 still has its edit.
    probe.undoaction()->trigger();
    QCOMPARE(probe.entries().at(0)->bytes(), first);
    QVERIFY(probe.entries().at(1)->bytes() != second);

    probe.sourcebox()->setCurrentIndex(1);
    QVERIFY(probe.undoaction()->isEnabled());
    // The marks belong to the entry, so coming back shows them again: the width and the checksum
    // of its block.
    QCOMPARE(changedcells(probe.rawview()), QList<int>({21, 127}));
    probe.undoaction()->trigger();
    QCOMPARE(probe.entries().at(1)->bytes(), second);
}

// Rows for hexinput, which fetches the columns by these names. Offsets are in hex: 0x15 is byte 21
// and 0x16 byte 22, both in the first block.
void tst_edit::hexinput_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("byte"); // the byte afterwards; -1: as before (refused)
    QTest::newRow("two digits") << 0x15 << "4B" << 0x4B;
    QTest::newRow("lower case") << 0x16 << "2f" << 0x2F;
    // 0x83 is byte 131, in the second block, so it is that block's checksum at 255 that has to
    // follow.
    QTest::newRow("extension block") << 0x83 << "00" << 0x00;
    QTest::newRow("one digit") << 0x15 << "4" << -1;
    QTest::newRow("no hex") << 0x15 << "zz" << -1;
    // Refused as a whole, not cut down to its first two digits.
    QTest::newRow("three digits") << 0x15 << "4B1" << -1;
    // Two characters long, so a check of the length alone would let it through.
    QTest::newRow("sign") << 0x15 << "-1" << -1;
    // The checksum byte stays as typed: it is the byte the user wants.
    QTest::newRow("checksum byte") << 0x7F << "00" << 0x00;
}

// A cell takes two hex digits by keyboard (F2, typing, Enter); the block's
// checksum is corrected; anything else is refused and said so.
void tst_edit::hexinput()
{
    QFETCH(int, offset);
    QFETCH(QString, typed);
    QFETCH(int, byte);

    velquin window(nullptr, {});
    windowprobe probe(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.loadfile(extensionfile);
    QTest::keyClick(&window, Qt::Key_F8);
    // The table must be on screen before it can take the focus and the keys.
    QVERIFY(probe.rawview()->isVisible());
    sourceentry *entry = probe.entries().at(0);
    const QByteArray before = entry->bytes();

    QTableView *table = probe.rawview();
    table->setFocus();
    // Eight bytes to a row: 0x83 is 131, row 16, column 3.
    table->setCurrentIndex(table->model()->index(offset / 8, offset % 8));
    QTest::keyClick(table, Qt::Key_F2);
    // While a cell is being edited, indexWidget() returns its editor; a null pointer here means F2
    // opened none.
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
    QVERIFY(editor);
    QCOMPARE(editor->text(), tabletexts(probe).at(offset));
    // Selects the old digits so that the typed ones replace them instead of being added.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits what Return ends on its next turn.
    QTRY_VERIFY(!table->indexWidget(table->currentIndex()));

    // Integer division: offset 131 is in block 1, whose bytes run from 128 to 255.
    const int block = offset / 128;
    if (byte < 0) {
        QCOMPARE(entry->bytes(), before);
        QVERIFY(!entry->modified);
        // The message names the offset as two upper-case hex digits, so 21 reads "Byte 0x15".
        QCOMPARE(probe.statusbar()->currentMessage(),
                 QStringLiteral("Byte 0x%1: nur zwei Hexadezimalziffern (00 bis FF) möglich.")
                     .arg(QString::number(offset, 16).toUpper().rightJustified(2, QLatin1Char('0'))));
        // A refusal leaves no empty step on the stack, and the remaining checks are for accepted
        // input, hence the return.
        QVERIFY(entry->undostack().count() == 0);
        return;
    }
    // The cast matters because char may be signed, in which case a byte from 0x80 up would compare
    // as negative.
    QCOMPARE(static_cast<unsigned char>(entry->bytes().at(offset)), byte);
    // The cell shows its value in upper case and padded: "2f" typed becomes "2F", and 0 becomes
    // "00".
    QCOMPARE(tabletexts(probe).at(offset), QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')));
    QCOMPARE(litbytes(probe.rawview()), offset >= 8 ? QList<int>({offset}) : QList<int>());
    // For a checksum byte, correcting the sum would overwrite what was typed. So just this byte
    // differs, the block no longer adds up to 0, and the label says so.
    if (offset % 128 == 127) {
        QCOMPARE(differing(before, entry->bytes()), QList<int>({offset}));
        QVERIFY(blocksum(entry->bytes(), block * 128) != 0);
        QCOMPARE(probe.edidlabel()->toolTip(), QStringLiteral("Prüfsumme ungültig"));
    } else {
        QCOMPARE(blocksum(entry->bytes(), block * 128), 0);
        // The typed byte and the checksum of its own block: 21 gives {21, 127}, 131 gives {131,
        // 255}.
        QList<int> expected{offset, block * 128 + 127};
        if (static_cast<unsigned char>(before.at(offset)) == byte)
            expected = {};
        QCOMPARE(differing(before, entry->bytes()), expected);
        QCOMPARE(changedcells(probe.rawview()), expected);
    }
    QVERIFY(entry->modified);
    // One undo takes back the typed byte together with the corrected checksum.
    probe.undoaction()->trigger();
    QCOMPARE(entry->bytes(), before);
}

// An edit decodes its own entry once and no other; an entry that is not
// shown changes without touching what is shown.
void tst_edit::onlyeditedentrydecoded()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(analogfile);
    window.loadfile(extensionfile);
    // The analog file is loaded a second time, so entries 0 and 2 start from the same file and
    // must still be kept apart when one is edited.
    window.loadfile(analogfile);
    QList<int> decodings;
    for (const sourceentry *entry : probe.entries())
        decodings.append(entry->decodings());

    const QByteArray bytes = probe.entries().at(2)->bytes();
    // Entry 2 was loaded last and is the one shown.
    window.applyedit(2, withfield(bytes, "screen.width", 50.0), QStringLiteral("eins"), 21, 1);
    QCOMPARE(probe.entries().at(0)->decodings(), decodings.at(0));
    QCOMPARE(probe.entries().at(1)->decodings(), decodings.at(1));
    QCOMPARE(probe.entries().at(2)->decodings(), decodings.at(2) + 1);

    // Entry 1, not shown: decoded, marked, but the table still shows entry 2.
    const QStringList shown = tabletexts(probe);
    // The bytes are taken from entry 1 itself, because an edit replaces the complete bytes of its
    // entry.
    const QByteArray other = withfield(probe.entries().at(1)->bytes(), "screen.width", 90.0);
    window.applyedit(1, other, QStringLiteral("zwei"), 21, 1);
    QCOMPARE(probe.entries().at(0)->decodings(), decodings.at(0));
    QCOMPARE(probe.entries().at(1)->decodings(), decodings.at(1) + 1);
    // Still one more than at the start, from its own edit; the edit of entry 1 added nothing.
    QCOMPARE(probe.entries().at(2)->decodings(), decodings.at(2) + 1);
    QCOMPARE(probe.entries().at(1)->bytes(), other);
    QVERIFY(probe.sourcebox()->itemText(1).endsWith(QLatin1Char('*')));
    QCOMPARE(tabletexts(probe), shown);
    QCOMPARE(probe.sourcebox()->currentIndex(), 2);
}

// What the edit path takes no step for: no change, bytes of the wrong size,
// no entry, an entry that holds no EDID.
void tst_edit::refusededit()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    // No file is loaded yet, so index 0 is already out of range.
    window.applyedit(0, QByteArray(256, '\0'), QStringLiteral("x"), 0, 0);
    window.loadfile(extensionfile);
    sourceentry *entry = probe.entries().at(0);
    const QByteArray bytes = entry->bytes();
    const int decodings = entry->decodings();
    // Identical bytes: a step that changes nothing is not recorded.
    window.applyedit(0, bytes, QStringLiteral("x"), 0, 0);
    // 255 bytes do not make whole blocks of 128, while the size in the next call does but is one
    // block over the limit.
    window.applyedit(0, bytes.left(255), QStringLiteral("x"), 0, 0);
    window.applyedit(0, QByteArray(sourceentry::maxsize + 128, '\0'), QStringLiteral("x"), 0, 0);
    // With one entry loaded, 1 is the first index past the end; the next call tries a negative
    // one.
    window.applyedit(1, QByteArray(256, '\0'), QStringLiteral("x"), 0, 0);
    window.applyedit(-1, QByteArray(256, '\0'), QStringLiteral("x"), 0, 0);
    // Checked once after all the calls, since a single accepted one would leave a step, a decoding
    // or the modified flag behind.
    QCOMPARE(entry->undostack().count(), 0);
    QCOMPARE(entry->decodings(), decodings);
    QVERIFY(!entry->modified);
    QCOMPARE(window.currentbytes(), bytes);
    // The longest EDID is taken.
    QByteArray longest = bytes;
    longest.append(QByteArray(sourceentry::maxsize - longest.size(), '\0'));
    window.applyedit(0, longest, QStringLiteral("x"), 0, 0);
    // The limit is inclusive: exactly maxsize bytes are accepted, while one block more was refused
    // above.
    QCOMPARE(entry->bytes().size(), sourceentry::maxsize);
}

// Saved as .bin, an edited entry writes the edited bytes and loses its "*";
// edid-decode finds no failure in them that the original did not have.
void tst_edit::saveedited()
{
    // The result is judged by an external program, so without it the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("edid-decode")).isEmpty())
        QSKIP("edid-decode is not installed");
    dialogrecorder dialogs;
    // The folder and the file saved in it are deleted when this object goes out of scope.
    QTemporaryDir folder;
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(extensionfile);
    sourceentry *entry = probe.entries().at(0);
    const QString item = probe.sourcebox()->itemText(0);
    field name;
    // withfield also hands out the field it wrote, so the range to light comes from the field
    // itself and is not repeated here as numbers.
    QByteArray bytes = withfield(entry->bytes(), "descriptor.name", QStringLiteral("VELQUIN 30"), &name);
    window.applyedit(0, bytes, QStringLiteral("Name"), name.linestart(), name.linelength());
    // Starts from the bytes with the new name, so the saved file must contain both edits.
    bytes = withfield(bytes, "screen.width", 66.0);
    window.applyedit(0, bytes, QStringLiteral("Breite"), 21, 1);
    QCOMPARE(probe.sourcebox()->itemText(0), item + QLatin1Char('*'));

    // The path the recorded save dialog answers with; it must be set before the action is
    // triggered.
    dialogs.saveanswer = folder.filePath(QStringLiteral("edited.bin"));
    probe.saveaction()->trigger();
    QCOMPARE(readfile(dialogs.saveanswer), bytes);
    // Saving moves the clean state to the current step, although the bytes differ from the file
    // that was loaded.
    QVERIFY(!entry->modified);
    QCOMPARE(probe.sourcebox()->itemText(0), item);
    QVERIFY(box.boxes.isEmpty());
    // A later change is unsaved again, and undoing it returns to the saved bytes.
    window.applyedit(0, withfield(bytes, "screen.width", 67.0), QStringLiteral("Breite"), 21, 1);
    QVERIFY(entry->modified);
    // Undo stops at the saved bytes, not at the loaded ones, and that is enough for the entry to
    // count as unmodified.
    probe.undoaction()->trigger();
    QVERIFY(!entry->modified);

    // The sample may have failures of its own, so the saved file is measured against it: each
    // failure found after the edits must have been there before.
    const QStringList before = failures(extensionfile);
    const QStringList after = failures(dialogs.saveanswer);
    for (const QString &failure : after)
        QVERIFY2(before.contains(failure), qPrintable(failure));
    // A second run without --check, whose output is searched for the two edited values.
    QProcess decode;
    decode.start(QStringLiteral("edid-decode"), {dialogs.saveanswer});
    QVERIFY(decode.waitForFinished(30000));
    const QString report = QString::fromUtf8(decode.readAllStandardOutput());
    QVERIFY(report.contains(QLatin1String("Display Product Name: 'VELQUIN 30'")));
    QVERIFY(report.contains(QLatin1String("Maximum image size: 66 cm")));
}

// Supplies main() with the application object the widgets need. The .moc file is included because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_edit)
#include "tst_edit.moc"
