// EDIDs through the clipboard: "EDID einfügen" turns every EDID of the
// clipboard's text into a file-like entry, "EDID kopieren" puts the current
// entry on it as hex text.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "edidtext.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

using namespace fixture;

namespace {

QByteArray sourcefile(const QString &path)
{
    const QByteArray bytes = readfile(QStringLiteral(VELQUIN_SOURCE_DIR "/") + path);
    if (bytes.isEmpty())
        qFatal("test fixture %s missing", qPrintable(path));
    return bytes;
}

QByteArray entrybytes(const windowprobe &probe, int index)
{
    return probe.entries().at(index)->bytes().left(256);
}

// The bytes the raw table shows.
QByteArray tablebytes(const windowprobe &probe)
{
    const QAbstractItemModel *model = probe.rawview()->model();
    QByteArray hex;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            hex += model->index(row, column).data().toString().toLatin1();
    }
    return QByteArray::fromHex(hex);
}

void setclipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString hextext(const QByteArray &bytes)
{
    return QString::fromLatin1(edidtext::hexlines(bytes));
}

const QString dell = QStringLiteral("samples/displays/01-dell-u3011-del4065.bin");
const QString samsung = QStringLiteral("samples/displays/02-samsung-syncmaster-sam05cd.bin");
const QString xrandr = QStringLiteral("tests/edid/text/xrandr-props-dell-u3011-samsung-sam05cd.txt");

} // namespace

class tst_clipboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        box.boxes.clear();
        QGuiApplication::clipboard()->clear();
    }

    void pastexrandr();
    void pastewithoutedid_data();
    void pastewithoutedid();
    void pastenotes_data();
    void pastenotes();
    void pastecap_data();
    void pastecap();
    void copypaste();
    void neverasendtarget();

private:
    boxrecorder box;
    QTemporaryDir folder;
};

// Two outputs give two entries after the loaded file, numbered on across
// pastes, and the first of them is shown.
void tst_clipboard::pastexrandr()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    const QString file = folder.filePath(QStringLiteral("loaded.bin"));
    writefile(file, edidbytes(withextension));
    QVERIFY(window.loadfile(file));

    setclipboard(QString::fromUtf8(sourcefile(xrandr)));
    probe.pasteaction()->trigger();
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(itemtexts(probe.sourcebox()),
             (QStringList{"Datei : loaded.bin", "Datei : Zwischenablage 1", "Datei : Zwischenablage 2"}));
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID eingelesen"));
    QCOMPARE(messagetime(probe.statusbar()), 3000);
    QCOMPARE(entrybytes(probe, 1), padded(sourcefile(dell)));
    QCOMPARE(entrybytes(probe, 2), padded(sourcefile(samsung)));
    for (int i = 1; i <= 2; ++i) {
        QVERIFY(probe.entries().at(i)->isfile());
        QVERIFY(!probe.entries().at(i)->modified);
        QCOMPARE(probe.entries().at(i)->name, QStringLiteral("Zwischenablage %1").arg(i));
    }
    QCOMPARE(tablebytes(probe), padded(sourcefile(dell)));

    // Numbering goes on across pastes and after the list was cleared.
    probe.refreshaction()->trigger();
    setclipboard(hextext(sourcefile(samsung)));
    probe.pasteaction()->trigger();
    QCOMPARE(itemtexts(probe.sourcebox()), QStringList{"Datei : Zwischenablage 3"});
    QCOMPARE(probe.sourcebox()->currentIndex(), 0);
    QVERIFY(probe.copyaction()->isEnabled());
    QVERIFY(probe.saveaction()->isEnabled());
}

void tst_clipboard::pastewithoutedid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    const QString header = QStringLiteral("00 ff ff ff ff ff ff 00\n");
    QTest::newRow("empty clipboard") << QString() << "Die Zwischenablage enthält keinen Text.";
    QTest::newRow("prose") << "Please paste the EDID here." << "Grund: no hex digits.";
    QTest::newRow("odd digits") << header + "0" << "Grund: odd number of digits.";
    QTest::newRow("no header") << hextext(QByteArray(128, '\x11')) << "Grund: no EDID header at byte 0.";
    QTest::newRow("half a block") << hextext(sourcefile(dell).left(64))
                                  << "Grund: not a whole number of 128-byte blocks.";
}

// Nothing is added, the box names the reason, and no number is used up.
void tst_clipboard::pastewithoutedid()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);

    velquin window(nullptr, {});
    windowprobe probe(window);
    setclipboard(text);
    probe.pasteaction()->trigger();

    QCOMPARE(probe.sourcebox()->count(), 0);
    QVERIFY(probe.entries().isEmpty());
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).icon, QMessageBox::Warning);
    QCOMPARE(box.boxes.at(0).title, QStringLiteral("Velquin Writer: Warnung"));
    QVERIFY2(box.boxes.at(0).text.contains(QStringLiteral("Die Zwischenablage enthält keine lesbare EDID Information.")),
             qPrintable(box.boxes.at(0).text));
    QCOMPARE(box.boxes.at(0).informative, reason);
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Einlesen abgebrochen"));
    QCOMPARE(messagetime(probe.statusbar()), 3000);

    setclipboard(QString::fromUtf8(sourcefile(xrandr)));
    probe.pasteaction()->trigger();
    QCOMPARE(probe.entries().value(0)->name, QStringLiteral("Zwischenablage 1"));
}

void tst_clipboard::pastenotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QByteArray>("last"); // the last entry's bytes
    QTest::addColumn<QString>("notes");   // the box's informative text; empty: no box

    const QByteArray acer = readfile(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/peers/acer-xv273k-dp.bin"));
    QCOMPARE(acer.size(), 384);
    QTest::newRow("384 bytes") << hextext(acer) << 1 << acer << QString();
    QTest::newRow("384 bytes and a block") << hextext(acer + acer.left(128).replace(0, 1, "\x01")) << 1 << acer
                                           << "Nur die angegebenen Blöcke übernommen: Zwischenablage 1.";

    QString many;
    for (int i = 0; i < 33; ++i)
        many += hextext(padded(sourcefile(i % 2 ? samsung : dell)));
    QTest::newRow("33 EDIDs") << many << 32 << padded(sourcefile(samsung))
                              << "Nur die ersten 32 von 33 EDIDs übernommen.";

    // A second EDID cut short in copying.
    QTest::newRow("broken second")
        << hextext(padded(sourcefile(dell))) + hextext(sourcefile(samsung).left(100)) << 1
        << padded(sourcefile(dell)) << "Ein weiterer Teil wurde nicht gelesen: not a whole number of 128-byte blocks.";

    QTest::newRow("all of it") << hextext(padded(sourcefile(dell))) + hextext(padded(sourcefile(samsung))) << 2
                               << padded(sourcefile(samsung)) << QString();
}

// What a paste leaves out is said after the rest has been added.
void tst_clipboard::pastenotes()
{
    QFETCH(QString, text);
    QFETCH(int, entries);
    QFETCH(QByteArray, last);
    QFETCH(QString, notes);

    velquin window(nullptr, {});
    windowprobe probe(window);
    setclipboard(text);
    probe.pasteaction()->trigger();

    QCOMPARE(probe.sourcebox()->count(), entries);
    const sourceentry *entry = probe.entries().at(entries - 1);
    QCOMPARE(entry->bytes(), last);
    QCOMPARE(probe.sourcebox()->currentIndex(), 0);
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID eingelesen"));
    QCOMPARE(messagetime(probe.statusbar()), 3000);
    if (notes.isEmpty()) {
        QVERIFY(box.boxes.isEmpty());
        return;
    }
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).icon, QMessageBox::Warning);
    QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("Nicht alles aus der Zwischenablage wurde übernommen.")));
    QCOMPARE(box.boxes.at(0).informative, notes);
}

void tst_clipboard::pastecap_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("taken");
    const qsizetype cap = qsizetype(16) << 20;
    QTest::newRow("16 MiB characters") << cap << true;
    QTest::newRow("one character more") << cap + 1 << false;
}

// A text beyond the cap is not read at all: a box names the cap, nothing is
// added. Up to the cap it is read (here an EDID and blanks).
void tst_clipboard::pastecap()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, taken);

    velquin window(nullptr, {});
    windowprobe probe(window);
    QString text = hextext(sourcefile(samsung));
    text += QString(length - text.size(), u' ');
    setclipboard(text);
    text.clear();
    probe.pasteaction()->trigger();

    if (taken) {
        QVERIFY(box.boxes.isEmpty());
        QCOMPARE(probe.sourcebox()->count(), 1);
        QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID eingelesen"));
        return;
    }
    QCOMPARE(probe.sourcebox()->count(), 0);
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).icon, QMessageBox::Warning);
    QVERIFY2(box.boxes.at(0).text.contains(QStringLiteral("Der Text in der Zwischenablage ist zu lang.")),
             qPrintable(box.boxes.at(0).text));
    QCOMPARE(box.boxes.at(0).informative, QStringLiteral("Gelesen werden höchstens 16777216 Zeichen (16 MiB)."));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Einlesen abgebrochen"));
}

// The copy is the hex text of what saving ".bin" writes, of the blocks the
// EDID declares, and pasting it gives those bytes back.
void tst_clipboard::copypaste()
{
    dialogrecorder dialogs;
    displayfolder displays; // no displays
    QCOMPARE(displays.use(), lumbra_result(LUMBRA_OK));
    velquin window(nullptr, {});
    windowprobe probe(window);
    // Without an entry a copy leaves the clipboard alone; once the list is
    // known to be empty, copying is disabled and pasting is not.
    setclipboard(QStringLiteral("kept"));
    probe.copyaction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    probe.refreshaction()->trigger(); // the box that no display was found
    box.boxes.clear();
    QVERIFY(!probe.copyaction()->isEnabled());
    QVERIFY(probe.pasteaction()->isEnabled());

    // Without an extension the ".bin" save writes block 1 as zeros, whatever
    // the file held there.
    QByteArray stale = edidbytes(withextension);
    stale[126] = 0;
    const QString file = folder.filePath(QStringLiteral("stale.bin"));
    writefile(file, stale);
    QVERIFY(window.loadfile(file));
    QVERIFY(probe.copyaction()->isEnabled());
    probe.copyaction()->trigger();
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID in die Zwischenablage kopiert"));

    dialogs.saveanswer = folder.filePath(QStringLiteral("saved.bin"));
    probe.saveaction()->trigger();
    const QByteArray saved = readfile(dialogs.saveanswer);
    QCOMPARE(saved.size(), 256);
    QCOMPARE(saved.mid(128), QByteArray(128, '\0'));
    // The copy holds only the block the EDID declares: other tools refuse an
    // extension that byte 126 does not announce.
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, hextext(saved.left(128)));
    QCOMPARE(copied.count(QLatin1Char('\n')), 8);
    QCOMPARE(copied.section(QLatin1Char('\n'), 0, 0), QStringLiteral("00 ff ff ff ff ff ff 00 05 e3 01 24 d9 b4 05 00"));

    probe.pasteaction()->trigger();
    QCOMPARE(probe.sourcebox()->count(), 2);
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QCOMPARE(entrybytes(probe, 1), saved);
    QVERIFY(box.boxes.isEmpty());

    // With an extension announced, both blocks go.
    const QString extended = folder.filePath(QStringLiteral("extended.bin"));
    writefile(extended, edidbytes(withextension));
    QVERIFY(window.loadfile(extended));
    probe.copyaction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), hextext(padded(edidbytes(withextension))));
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 16);
}

// Pasted entries are files: the send dialog offers only the displays.
void tst_clipboard::neverasendtarget()
{
    displayfolder displays;
    displays.add(QStringLiteral("01.bin"), sourcefile(dell));
    displays.add(QStringLiteral("02.bin"), sourcefile(samsung));
    QCOMPARE(displays.use(), lumbra_result(LUMBRA_OK));
    velquin window(nullptr, {});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QCOMPARE(probe.sourcebox()->count(), 2);
    const QStringList expected = itemtexts(probe.sourcebox());

    setclipboard(QString::fromUtf8(sourcefile(xrandr)));
    probe.pasteaction()->trigger();
    QCOMPARE(probe.sourcebox()->count(), 4);
    QCOMPARE(probe.sourcebox()->currentIndex(), 2);
    QCOMPARE(sendtargets(probe), expected);
}

QTEST_MAIN(tst_clipboard)
#include "tst_clipboard.moc"
