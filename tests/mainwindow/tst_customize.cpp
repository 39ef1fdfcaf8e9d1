// "EDID anpassen": the button follows the two check boxes; the entry's bytes
// change, it gets a new decoder, shows it and carries one "*" until saved.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

using namespace fixture;

namespace {

// Real EDIDs of the repository: one with a CEA-861 revision 3 extension
// holding interlaced modes, audio and speaker blocks; one analog EDID of
// 128 bytes with nothing to adapt.
const QString extensionfile = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin");
const QString analogfile = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/03-dell-1908fp-analog-del4047.bin");

const QString changedtext = QStringLiteral("EDID Information wurde geändert.");
const QString unchangedtext = QStringLiteral("Es sind keine Änderungen an der EDID Information nötig.");

QByteArray entrybytes(const windowprobe &probe, int index)
{
    return probe.entries().at(index)->bytes().left(256);
}

// Every row of the tree as its name and value, depth first.
void treerows(const QAbstractItemModel *model, const QModelIndex &parent, QStringList &out)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex name = model->index(row, 0, parent);
        out.append(name.data().toString() + QLatin1Char('|') + model->index(row, 1, parent).data().toString());
        treerows(model, name, out);
    }
}

QStringList treerows(const windowprobe &probe)
{
    QStringList out;
    treerows(probe.treeview()->model(), QModelIndex(), out);
    return out;
}

// The same from report lines: name and value, blanks around them dropped.
QStringList linerows(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        const QStringList parts = line.trimmed().split(QLatin1Char('\t'));
        out.append(parts.at(0) + QLatin1Char('|') + parts.value(1));
    }
    return out;
}

} // namespace

class tst_customize : public QObject
{
    Q_OBJECT

private slots:
    void enabling_data();
    void enabling();
    void customize_data();
    void customize();
    void markedonce();
    void removedextensionbytes();
    void noentry();

private:
    boxrecorder box;
};

void tst_customize::enabling_data()
{
    QTest::addColumn<QString>("clicks"); // r = removeextension, e = extenderfit
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("remove extension") << "r" << true;
    QTest::newRow("extender") << "e" << true;
    QTest::newRow("both") << "re" << true;
    QTest::newRow("ticked and unticked") << "rr" << false;
    QTest::newRow("one of two unticked") << "rer" << true;
    QTest::newRow("ticked again after both were unticked") << "eerre" << true;
    QTest::newRow("all unticked again") << "reer" << false;
}

void tst_customize::enabling()
{
    QFETCH(QString, clicks);
    QFETCH(bool, enabled);
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(extensionfile);
    for (const QChar c : clicks)
        (c == QLatin1Char('r') ? probe.removeextension() : probe.extenderfit())->click();
    QCOMPARE(probe.adjustbutton()->isEnabled(), enabled);
}

void tst_customize::customize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("adapt");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QByteArray>("expected"); // the entry's bytes afterwards; empty: as before

    // Byte 126 cleared and added to byte 127; bytes 128 to 255 kept.
    const QByteArray removed = QByteArray::fromHex(
        "00ffffffffffff0010ac65404c3333331b150104b54028783a8d85ad4f35b125"
        "0e5054a54b00714f81008180a940d100d14001010101e26800a0a0402e603020"
        "360081912100001a000000ff005048354e593137373333334c0a000000fc0044"
        "454c4c2055333031310a2020000000fd0031561d711c000a202020202020002b"
        "02031df15090050403020716010611121513141f20230d7f07830f0000023a80"
        "1871382d40582c450081912100001e011d8018711c1620582c25008191210000"
        "9e011d007251d01e206e28550081912100001e8c0ad08a20e02d10103e960081"
        "9121000018000000000000000000000000000000000000000000000000000077");
    // Interlaced modes, audio and speaker blocks and the flags of byte 131 gone;
    // the checksums at 127 and 255 set again.
    const QByteArray adapted = QByteArray::fromHex(
        "00ffffffffffff0010ac65404c3333331b150104b54028783a8d85ad4f35b125"
        "0e5054a54b00714f81008180a940d100d14001010101e26800a0a0402e603020"
        "360081912100001a000000ff005048354e593137373333334c0a000000fc0044"
        "454c4c2055333031310a2020000000fd0031561d711c000a202020202020012a"
        "02030f014a90040302011112131f20023a801871382d40582c45008191210000"
        "1e011d007251d01e206e28550081912100001e8c0ad08a20e02d10103e960081"
        "9121000018000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000007");
    // Both: block 0 without the extension flag, block 1 adapted from the old
    // extension all the same.
    const QByteArray both = removed.left(128) + adapted.mid(128);
    QTest::newRow("remove extension") << extensionfile << true << false << true << removed;
    QTest::newRow("adapt for an extender") << extensionfile << false << true << true << adapted;
    QTest::newRow("both") << extensionfile << true << true << true << both;
    QTest::newRow("no extension to remove") << analogfile << true << false << false << QByteArray();
    QTest::newRow("nothing to adapt") << analogfile << false << true << false << QByteArray();
}

void tst_customize::customize()
{
    QFETCH(QString, file);
    QFETCH(bool, remove);
    QFETCH(bool, adapt);
    QFETCH(bool, changes);
    QFETCH(QByteArray, expected);

    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(analogfile);
    window.loadfile(file); // the second entry is the current one
    const QByteArray before = entrybytes(probe, 1);
    const QStringList rowsbefore = treerows(probe);
    const QString itembefore = probe.sourcebox()->itemText(1);
    const edid *olddecoder = &probe.entries().at(1)->decoder();

    if (remove)
        probe.removeextension()->click();
    if (adapt)
        probe.extenderfit()->click();
    probe.adjustbutton()->click();

    QVERIFY(box.boxes.isEmpty());
    QVERIFY(!probe.removeextension()->isChecked());
    QVERIFY(!probe.extenderfit()->isChecked());
    QVERIFY(!probe.adjustbutton()->isEnabled());
    QCOMPARE(probe.statusbar()->currentMessage(), changes ? changedtext : unchangedtext);
    QCOMPARE(messagetime(probe.statusbar()), 3000);
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QCOMPARE(probe.entries().at(1)->modified, changes);
    QCOMPARE(probe.sourcebox()->itemText(1), changes ? itembefore + QLatin1Char('*') : itembefore);
    QCOMPARE(probe.entries().at(0)->modified, false);

    // The entry holds what "EDID anpassen" makes of its bytes.
    if (expected.isEmpty())
        expected = before;
    QCOMPARE(entrybytes(probe, 1).toHex(' '), expected.toHex(' '));
    if (!changes) {
        QCOMPARE(&probe.entries().at(1)->decoder(), olddecoder);
        QCOMPARE(treerows(probe), rowsbefore);
        return;
    }

    // A new decoder of the new bytes, shown in the tree and the table.
    const edid *decoder = &probe.entries().at(1)->decoder();
    const edid fresh(reinterpret_cast<const unsigned char *>(expected.constData()));
    QCOMPARE(decoder->reportlines(), fresh.reportlines());
    QCOMPARE(treerows(probe), linerows(fresh.reportlines()));
    QVERIFY(treerows(probe) != rowsbefore);
    QCOMPARE(tabletexts(probe), fresh.hextexts());
    QCOMPARE(probe.edidlabel()->toolTip(), QStringLiteral("Prüfsumme gültig"));
    QCOMPARE(probe.extensionlabel()->toolTip(),
             remove ? QStringLiteral("nicht vorhanden") : QStringLiteral("Prüfsumme gültig"));
    if (adapt) {
        const QStringList rows = treerows(probe);
        QVERIFY(!rows.contains(QStringLiteral("Signal Interface Type|Interlaced")));
        QVERIFY(!rows.contains(QStringLiteral("Audio Data Blocks|")));
        QVERIFY(!rows.contains(QStringLiteral("Speaker Allocation Data Block|")));
    }
}

// A second change keeps the one "*"; saving as ".bin" takes it away again.
void tst_customize::markedonce()
{
    dialogrecorder dialogs;
    QTemporaryDir folder;
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(extensionfile);
    const QString item = probe.sourcebox()->itemText(0);
    const QString name = probe.entries().at(0)->name;

    probe.extenderfit()->click();
    probe.adjustbutton()->click();
    probe.removeextension()->click();
    probe.adjustbutton()->click();
    QCOMPARE(probe.statusbar()->currentMessage(), changedtext);
    QCOMPARE(probe.sourcebox()->itemText(0), item + QLatin1Char('*'));
    QCOMPARE(probe.entries().at(0)->name, name + QLatin1Char('*'));
    QVERIFY(probe.entries().at(0)->modified);

    dialogs.saveanswer = folder.filePath(QStringLiteral("adapted.bin"));
    probe.saveaction()->trigger();
    QCOMPARE(probe.sourcebox()->itemText(0), item);
    QCOMPARE(probe.entries().at(0)->name, name);
    QVERIFY(!probe.entries().at(0)->modified);
    // What was saved is the adjusted EDID with a zero second block.
    const QByteArray saved = readfile(dialogs.saveanswer);
    QCOMPARE(saved.left(128), entrybytes(probe, 0).left(128));
    QCOMPARE(saved.mid(128), QByteArray(128, '\0'));
}

// Without its extension the entry keeps bytes 128-254 while the new decoder,
// and so the table and the status label, shows block 1 as absent and zero.
void tst_customize::removedextensionbytes()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(extensionfile);
    const QByteArray before = entrybytes(probe, 0);
    QVERIFY(before.at(126) != 0);

    probe.removeextension()->click();
    probe.adjustbutton()->click();

    const QByteArray after = entrybytes(probe, 0);
    QCOMPARE(after.at(126), '\0');
    QCOMPARE(blocksum(after, 0), 0);
    QCOMPARE(after.mid(128, 127), before.mid(128, 127));
    QCOMPARE(probe.extensionlabel()->toolTip(), QStringLiteral("nicht vorhanden"));
    QCOMPARE(tabletexts(probe).mid(128), QStringList(128, QStringLiteral("00")));
    QVERIFY(!probe.entries().at(0)->decoder().hasextension());
}

// Without an entry "EDID anpassen" only unticks the boxes.
void tst_customize::noentry()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    QCOMPARE(probe.sourcebox()->count(), 0);
    probe.removeextension()->click();
    probe.extenderfit()->click();
    probe.adjustbutton()->click();
    QVERIFY(!probe.removeextension()->isChecked());
    QVERIFY(!probe.extenderfit()->isChecked());
    QVERIFY(!probe.adjustbutton()->isEnabled());
    QCOMPARE(probe.statusbar()->currentMessage(), QString());
    QVERIFY(probe.entries().isEmpty());
    QVERIFY(box.boxes.isEmpty());
}

QTEST_MAIN(tst_customize)
#include "tst_customize.moc"
