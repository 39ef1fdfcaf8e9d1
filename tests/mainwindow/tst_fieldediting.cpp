// The field editors in the window, by keyboard alone: a technician finds a
// line by typing its name, changes it with F2, sees the raw table follow,
// undoes steps, saves, and edid-decode reads the saved file with the new
// values and right checksums. The status bar says what a line means.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>

using namespace fixture;

namespace {

// A digital EDID 1.4 with two detailed timings, a name, range limits and a CTA-861 extension.
const QString monitorfile = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/real/digital-aoc-aoc2401-653f46.bin");

// Puts the tree's current line on the first line named `name` below the
// top, typing the name as a user would, and checks it got there.
void gotoline(QTreeView *tree, const QString &name)
{
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Home);
    // Typing searches the column of the current line: the names'.
    if (tree->currentIndex().column() != 0)
        QTest::keyClick(tree, Qt::Key_Left);
    // A new search, as after the pause between two searches of a user.
    tree->keyboardSearch(QString());
    QTest::keyClicks(tree, name);
    QCOMPARE(tree->currentIndex().siblingAtColumn(0).data().toString(), name);
}

// Types `value` into the field of the current line and takes it with Enter.
void typevalue(QTreeView *tree, const QString &value)
{
    QTest::keyClick(tree, Qt::Key_F2);
    QWidget *input = QApplication::focusWidget();
    QVERIFY(input && tree->isAncestorOf(input));
    QTest::keyClicks(input, value);
    QTest::keyClick(input, Qt::Key_Return);
}

QString decoded(const QString &path, bool check)
{
    QProcess decode;
    QStringList arguments{path};
    if (check)
        arguments.prepend(QStringLiteral("--check"));
    decode.start(QStringLiteral("edid-decode"), arguments);
    if (!decode.waitForFinished(30000))
        qFatal("edid-decode did not finish");
    return QString::fromUtf8(decode.readAllStandardOutput());
}

QStringList failures(const QString &output)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(QStringLiteral("Failures:"));
    QStringList found;
    for (qsizetype i = start < 0 ? lines.size() : start + 1; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("EDID conformity")))
            break;
        if (lines.at(i).startsWith(QLatin1String("  ")))
            found.append(lines.at(i).trimmed());
    }
    return found;
}

} // namespace

class tst_fieldediting : public QObject
{
    Q_OBJECT

private slots:
    void byKeyboard();
    void helpInStatusBar();

private:
    boxrecorder box;
};

void tst_fieldediting::byKeyboard()
{
    if (QStandardPaths::findExecutable(QStringLiteral("edid-decode")).isEmpty())
        QSKIP("edid-decode is not installed (Debian package edid-decode)");
    dialogrecorder dialogs;
    QTemporaryDir folder;
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.resize(1000, 700);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.loadfile(monitorfile));
    sourceentry *entry = probe.entries().at(0);
    const QByteArray original = entry->bytes();
    const QString item = probe.sourcebox()->itemText(0);
    QTreeView *tree = probe.treeview();

    // Every line open (F4), the raw table shown (F8).
    QTest::keyClick(&window, Qt::Key_F4);
    QTest::keyClick(&window, Qt::Key_F8);
    QVERIFY(probe.rawview()->isVisible());

    gotoline(tree, QStringLiteral("Display Product Name"));
    typevalue(tree, QStringLiteral("Bench 24"));
    gotoline(tree, QStringLiteral("Horizontal Screen Size"));
    typevalue(tree, QStringLiteral("53"));
    gotoline(tree, QStringLiteral("Pixel Clock"));
    typevalue(tree, QStringLiteral("148.35"));
    gotoline(tree, QStringLiteral("Maximal Pixel Clock"));
    typevalue(tree, QStringLiteral("340"));
    QCOMPARE(entry->undostack().count(), 4);
    QCOMPARE(probe.sourcebox()->itemText(0), item + QLatin1Char('*'));

    // The raw table shows the new bytes, and the last field's bytes are lit.
    const QStringList cells = tabletexts(probe);
    QCOMPARE(cells.mid(95, 9), QStringList({"42", "65", "6E", "63", "68", "20", "32", "34", "0A"}));
    QCOMPARE(cells.at(21), QStringLiteral("35"));
    QCOMPARE(cells.mid(54, 2), QStringList({"F3", "39"})); // 14835 x 10 kHz
    QCOMPARE(cells.at(117), QStringLiteral("22"));
    QCOMPARE(litbytes(probe.rawview()), QList<int>({117}));
    QCOMPARE(blocksum(entry->bytes(), 0), 0);
    // The tree shows the new value where the user was.
    QCOMPARE(tree->currentIndex().siblingAtColumn(0).data().toString(), QStringLiteral("Maximal Pixel Clock"));
    QCOMPARE(tree->currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("340 MHz"));

    // Two steps back: the clocks are as they were, the name and size stay.
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry->undostack().index(), 2);
    QCOMPARE(entry->bytes().mid(54, 2), original.mid(54, 2));
    QCOMPARE(entry->bytes().at(117), original.at(117));
    QCOMPARE(entry->bytes().at(21), char(53));

    dialogs.saveanswer = folder.filePath(QStringLiteral("edited.bin"));
    QTest::keyClick(tree, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readfile(dialogs.saveanswer), entry->bytes());
    QCOMPARE(probe.sourcebox()->itemText(0), item);
    QVERIFY(box.boxes.isEmpty());

    const QString report = decoded(dialogs.saveanswer, false);
    QVERIFY(report.contains(QLatin1String("Display Product Name: 'Bench 24'")));
    QVERIFY(report.contains(QLatin1String("Maximum image size: 53 cm x 29 cm")));
    QVERIFY(report.contains(QLatin1String("148.500000 MHz (521 mm x 293 mm)")));
    QVERIFY(report.contains(QLatin1String("max dotclock 330 MHz")));
    QVERIFY2(!report.contains(QLatin1String("should be")), qPrintable(report)); // a checksum edid-decode disagrees with
    const QStringList before = failures(decoded(monitorfile, true));
    for (const QString &failure : failures(decoded(dialogs.saveanswer, true)))
        QVERIFY2(before.contains(failure), qPrintable(QStringLiteral("new failure: ") + failure));
}

void tst_fieldediting::helpInStatusBar()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.loadfile(monitorfile));
    QTreeView *tree = probe.treeview();
    QTest::keyClick(&window, Qt::Key_F4);

    gotoline(tree, QStringLiteral("Blanking Pixel (H/V)"));
    const QString help = probe.statusbar()->currentMessage();
    QCOMPARE(help, QStringLiteral("Horizontale Austastlücke in Pixeln: die Zeit ohne Bildinhalt zwischen zwei Zeilen. "
                                  "Erlaubt: 0 bis 4095 Pixel. Vertikale Austastlücke in Zeilen: die Zeit ohne "
                                  "Bildinhalt zwischen zwei Bildern. Erlaubt: 0 bis 4095 Zeilen."));
    QCOMPARE(messagetime(probe.statusbar()), -1); // it stays while the line is current

    // A refusal is said in the status bar; the editor stays for another try.
    QTest::keyClick(tree, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4096"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Erlaubt: 0 bis 4095 Pixel"));
    QVERIFY(qobject_cast<QAbstractSpinBox *>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(probe.entries().at(0)->undostack().count(), 0);

    // A line without a field takes the help away.
    gotoline(tree, QStringLiteral("Total Pixel (H/V)"));
    QCOMPARE(probe.statusbar()->currentMessage(), QString());
}

QTEST_MAIN(tst_fieldediting)
#include "tst_fieldediting.moc"
