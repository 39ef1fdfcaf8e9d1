// EDIDs longer than 256 bytes keep every block they declare on every road
// through the window: loading, pasting, saving, copying, reading a display,
// the system's copy and the backup before a send. What cannot be kept (a
// block the source lacks, bytes after the last block, blocks 2 and beyond on
// the way into an EEPROM) is said.
#include "edidtext.h"
#include "overridedialog.h"
#include "overridehelper.h"
#include "windowfixture.h"
#include "windowprobe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

using namespace fixture;

namespace {

QByteArray fixturefile(const QString &name)
{
    return readfile(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/") + name);
}

QByteArray entrybytes(const sourceentry *entry)
{
    return entry->bytes();
}

QByteArray decoderbytes(const edid *decoder)
{
    return QByteArray(reinterpret_cast<const char *>(decoder->bytes()), decoder->length());
}

} // namespace

class tst_longedid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { instantpauses(); }
    void init() { box.boxes.clear(); }
    void everyroad_data();
    void everyroad();
    void shortandlongfiles_data();
    void shortandlongfiles();
    void pastedshort();
    void systemcopyblocks_data();
    void systemcopyblocks();
    void unreadablesegment();
    void sendoffersthesystem();
    void missingblockasks();

private:
    boxrecorder box;
};

void tst_longedid::everyroad_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("384 bytes") << "peers/acer-xv273k-dp.bin";
    QTest::newRow("512 bytes, EEODB") << "long/digital-samsung-sam71ec-112120.bin";
    QTest::newRow("512 bytes") << "long/digital-apple-appae22-7a77cd.bin";
    QTest::newRow("896 bytes") << "peers/di-apple-xdr-dp.bin";
}

void tst_longedid::everyroad()
{
    QFETCH(QString, name);
    const QByteArray bytes = fixturefile(name);
    QVERIFY(bytes.size() > 256);

    // A display whose EEPROM holds the EDID, and whose kernel copy is it as well.
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), bytes);
    folder.add(QStringLiteral("b.bin"), edidbytes(withextension));
    folder.add(QStringLiteral("b.system"), bytes);
    folder.config("[b.bin]\nsystem=b.system\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    datafolder data;
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QVERIFY(box.boxes.isEmpty());

    // Read from the display: every block, over the further segments.
    QCOMPARE(probe.sourcebox()->count(), 3);
    QCOMPARE(entrybytes(probe.entries().at(0)), bytes);
    QCOMPARE(probe.entries().at(0)->firstmissing, -1);
    QCOMPARE(probe.entries().at(0)->displaybytes,
             bytes);
    QCOMPARE(decoderbytes(&probe.entries().at(0)->decoder()), bytes);
    // The raw table has 16 rows a block.
    QCOMPARE(probe.rawview()->model()->rowCount(), bytes.size() / 8);
    QCOMPARE(probe.rawview()->model()->index(bytes.size() / 8 - 1, 7).data().toString(),
             QString::fromLatin1(bytes.right(1).toHex().toUpper()));

    // The system's copy of display 2: every block too.
    QCOMPARE(probe.entries().at(2)->systemof, 2);
    QCOMPARE(entrybytes(probe.entries().at(2)), bytes);

    // Loaded from a file, saved again: the same bytes.
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.bin"));
    writefile(in, bytes);
    QVERIFY(window.loadfile(in));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID eingelesen"));
    const int loaded = probe.sourcebox()->count() - 1;
    QCOMPARE(entrybytes(probe.entries().at(loaded)), bytes);
    dialogrecorder dialogs;
    dialogs.saveanswer = dir.filePath(QStringLiteral("out.bin"));
    probe.saveaction()->trigger();
    QCOMPARE(readfile(dialogs.saveanswer), bytes);

    // The report holds what the report tool prints for the file.
    dialogs.saveanswer = dir.filePath(QStringLiteral("out.txt"));
    probe.saveaction()->trigger();
    QProcess tool;
    tool.start(QStringLiteral(VELQUIN_BINARY_DIR "/edidreport"), {in});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(readfile(dialogs.saveanswer), tool.readAllStandardOutput());

    // Copied as hex, pasted back: the same bytes, and the hex has them all.
    probe.copyaction()->trigger();
    const QString hex = QGuiApplication::clipboard()->text();
    QCOMPARE(QByteArray::fromHex(hex.toLatin1()), bytes);
    probe.pasteaction()->trigger();
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID eingelesen"));
    QCOMPARE(entrybytes(probe.entries().last()), bytes);
    QCOMPARE(decoderbytes(&probe.entries().last()->decoder()), bytes);

    // Report tool: --bin and --hex write every block.
    tool.start(QStringLiteral(VELQUIN_BINARY_DIR "/edidreport"), {QStringLiteral("--bin"), in});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.readAllStandardOutput(), bytes);
    tool.start(QStringLiteral(VELQUIN_BINARY_DIR "/edidreport"), {QStringLiteral("--hex"), QStringLiteral("-")});
    QVERIFY(tool.waitForStarted());
    tool.write(hex.toLatin1());
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.readAllStandardOutput(), edidtext::hexlines(bytes));
    QCOMPARE(tool.readAllStandardError(), QByteArray());

    // The backup before a send holds every block the display returns.
    probe.sourcebox()->setCurrentIndex(1); // display 2's 256 bytes, sent to display 1
    QTimer::singleShot(0, &probe.targetdialog(), [&]() {
        probe.targetbox()->setCurrentIndex(0);
        probe.sendbutton()->click();
        probe.targetclose()->click();
    });
    probe.sendaction()->trigger();
    const QStringList backups = data.backupnames();
    QCOMPARE(backups.size(), 1);
    QCOMPARE(readfile(QDir(data.backups()).filePath(backups.first())), bytes);
}

// A file that lacks declared blocks is padded and says which; one with more
// keeps the declared blocks and says how many bytes it left out.
void tst_longedid::shortandlongfiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("firstmissing");
    QTest::addColumn<QString>("message");

    const QByteArray four = fixturefile(QStringLiteral("long/digital-samsung-sam71ec-112120.bin"));
    QTest::newRow("block 3 missing") << four.left(384) << four.left(384) + QByteArray(128, '\0') << 3
                                     << "Block 3 fehlt: mit Nullen aufgefüllt";
    QTest::newRow("blocks 2 and 3 missing") << four.left(300) << four.left(300) + QByteArray(212, '\0') << 2
                                            << "Blöcke 2 bis 3 fehlen: mit Nullen aufgefüllt";
    QTest::newRow("100 bytes after") << four + QByteArray(100, 'x') << four << -1
                                     << "100 Bytes hinter der EDID nicht übernommen";
    const QByteArray two = edidbytes(withextension);
    QTest::newRow("block 1 missing") << two.left(128) << two.left(128) + QByteArray(128, '\0') << 1
                                     << "Block 1 fehlt: mit Nullen aufgefüllt";
    // As it always was: 256 bytes of a 1-block EDID need no word.
    const QByteArray one = corpusfile(baseonly).left(128) + QByteArray(128, char(0x5A));
    QTest::newRow("1 block in 256 bytes") << one << one << -1 << "EDID eingelesen";
}

void tst_longedid::shortandlongfiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, entry);
    QFETCH(int, firstmissing);
    QFETCH(QString, message);

    displayfolder folder;
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    QTemporaryDir dir;
    writefile(dir.filePath(QStringLiteral("a.bin")), file);
    QVERIFY(window.loadfile(dir.filePath(QStringLiteral("a.bin"))));
    QCOMPARE(entrybytes(probe.entries().last()), entry);
    QCOMPARE(probe.entries().last()->firstmissing, firstmissing);
    QCOMPARE(probe.statusbar()->currentMessage(), message);
}

// A 128-byte EDID in text whose byte 126 announces an extension: padded, and
// said to be.
void tst_longedid::pastedshort()
{
    displayfolder folder;
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    const QByteArray two = edidbytes(withextension);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(edidtext::hexlines(two.left(128))));
    probe.pasteaction()->trigger();
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(entrybytes(probe.entries().last()), two.left(128) + QByteArray(128, '\0'));
    QCOMPARE(probe.entries().last()->firstmissing, 1);
    QCOMPARE(probe.statusbar()->currentMessage(),
             QStringLiteral("Zwischenablage 1: Block 1 fehlt: mit Nullen aufgefüllt"));
}

// The system's entry comes from whole blocks only.
void tst_longedid::systemcopyblocks_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("entry"); // null: no entry

    const QByteArray three = fixturefile(QStringLiteral("peers/acer-xv273k-dp.bin"));
    QTest::newRow("1 byte") << three.left(1) << QByteArray();
    QTest::newRow("127 bytes") << three.left(127) << QByteArray();
    QTest::newRow("128 bytes") << three.left(128) << three.left(128) + QByteArray(256, '\0');
    QTest::newRow("200 bytes") << three.left(200) << three.left(128) + QByteArray(256, '\0');
    QTest::newRow("384 bytes") << three << three;
    QTest::newRow("383 bytes") << three.left(383) << three.left(256) + QByteArray(128, '\0');
}

void tst_longedid::systemcopyblocks()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, entry);
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(baseonly));
    folder.add(QStringLiteral("a.system"), system);
    folder.config("[a.bin]\nsystem=a.system\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QCOMPARE(probe.sourcebox()->count(), entry.isNull() ? 1 : 2);
    if (!entry.isNull())
        QCOMPARE(entrybytes(probe.entries().at(1)), entry);
}

// A display that does not take the segment pointer: its first two blocks,
// zeros for the others, and the status bar says so.
void tst_longedid::unreadablesegment()
{
    const QByteArray three = fixturefile(QStringLiteral("peers/acer-xv273k-dp.bin"));
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), three);
    folder.config("[a.bin]\nsegmentnack=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(entrybytes(probe.entries().at(0)), three.left(256) + QByteArray(128, '\0'));
    QCOMPARE(probe.entries().at(0)->firstmissing, 2);
    // The kernel's copy has them all, and so differs: its entry holds every block.
    QCOMPARE(probe.sourcebox()->count(), 2);
    QCOMPARE(entrybytes(probe.entries().at(1)), three);
    QCOMPARE(probe.statusbar()->currentMessage(),
             QStringLiteral("Anzeige 1: Block 2 und folgende nicht lesbar, mit Nullen aufgefüllt. Das System "
                            "verwendet für Anzeige 1 eine andere EDID, als die Anzeige enthält."));
}

// "EDID senden" with an EDID longer than an EEPROM at 0x50 takes: nothing is
// written; the question offers the system's EDID, which gets every block.
void tst_longedid::sendoffersthesystem()
{
    const QByteArray seven = fixturefile(QStringLiteral("peers/di-apple-xdr-dp.bin"));
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    folder.config("[simulation]\npersist=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QTemporaryDir dir;
    writefile(dir.filePath(QStringLiteral("x.bin")), seven);
    QVERIFY(window.loadfile(dir.filePath(QStringLiteral("x.bin"))));

    // No: nothing opens, nothing is written.
    box.answer = QMessageBox::No;
    bool opened = false;
    QTimer::singleShot(0, qApp, [&]() {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    probe.sendaction()->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QCOMPARE(box.boxes.size(), 1);
    QVERIFY2(box.boxes.first().text.contains(QStringLiteral("Diese EDID hat 7 Blöcke. Die Blöcke 2 bis 6 kann dieses "
                                                    "Programm nicht über DDC in eine Anzeige schreiben; es "
                                                    "schreibt keine gekürzte EDID.")), qPrintable(box.boxes.first().text));
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("a.bin"))), edidbytes(withextension));

    // Yes: the override dialog, whose helper gets all 896 bytes.
    box.answer = QMessageBox::Yes;
    QList<QByteArray> inputs;
    setoverriderunner([&](const QStringList &, const QByteArray &input, const std::function<void(const QString &)> &) {
        inputs.append(input);
        return 0;
    });
    bool seen = false;
    QTimer::singleShot(0, qApp, [&]() {
        auto *dialog = qobject_cast<overridedialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        dialog->applybutton()->click();
        dialog->closebutton()->click();
    });
    probe.sendaction()->trigger();
    setoverriderunner({});
    QVERIFY(seen);
    QCOMPARE(inputs, QList<QByteArray>{seven});
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("a.bin"))), edidbytes(withextension));
}

// An entry with a block in zeros that its source lacked is sent only after
// the question says so.
void tst_longedid::missingblockasks()
{
    displayfolder folder;
    folder.add(QStringLiteral("a.bin"), edidbytes(withextension));
    QCOMPARE(folder.use(), LUMBRA_OK);
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(edidtext::hexlines(edidbytes(withextension).left(128))));
    probe.pasteaction()->trigger();

    box.answer = QMessageBox::No;
    bool opened = false;
    QTimer::singleShot(0, qApp, [&]() {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    probe.sendaction()->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QCOMPARE(box.boxes.size(), 1);
    QVERIFY2(box.boxes.first().text.contains(QStringLiteral("Block 1 fehlt: die Quelle enthielt ihn nicht, an "
                                                            "seiner Stelle stehen Nullen. Trotzdem senden?")),
             qPrintable(box.boxes.first().text));

    box.answer = QMessageBox::Yes;
    opened = false;
    QTimer::singleShot(0, &probe.targetdialog(), [&]() {
        opened = true;
        probe.targetclose()->click();
    });
    probe.sendaction()->trigger();
    QVERIFY(opened);
}

QTEST_MAIN(tst_longedid)
#include "tst_longedid.moc"
