// The EDID the system uses: where the kernel's copy of a display differs from
// what the bus gives (over the blocks each declares), the list gets an entry
// "(System)" after the displays, which is never a send target.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using namespace fixture;

namespace {

} // namespace

// Builds a folder of two simulated displays, lets the window refresh from it, and compares the
// resulting source list, status messages and tooltips with what the kernel's copies should cause.
// One test runs over a table of image and kernel-copy pairs and follows a system entry as it is
// selected and left; the other gives both displays a differing copy and reads the send targets.
// The folder has to be filled and put to use before the refresh is triggered.
class tst_systemedid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row too, so a box recorded in one row can't fail the
    // empty check of the next.
    void init() { box.boxes.clear(); }
    void systementry_data();
    void systementry();
    void neverasendtarget();

private:
    boxrecorder box;
};

void tst_systemedid::systementry_data()
{
    QTest::addColumn<QByteArray>("image");  // display b's EEPROM
    QTest::addColumn<QByteArray>("system"); // the kernel's copy of b; null: none given (the image)
    QTest::addColumn<bool>("differs");

    const QByteArray base = corpusfile(baseonly).left(128);
    QByteArray baseread = base + QByteArray(128, char(0xFF)); // the bus gives 256 bytes
    const QByteArray full = edidbytes(withextension);

    QTest::newRow("no system file") << full << QByteArray() << false;
    QTest::newRow("the same 256 bytes") << full << full << false;
    // The bus read has 128 filler bytes after the base block, the kernel's copy has none. The
    // lengths differ, 256 against 128, yet no entry is expected.
    QTest::newRow("128 bytes read as 256") << baseread << base << false;
    QTest::newRow("another EDID") << baseread << full << true;
    QByteArray onebyte = full;
    // Index 200 lies in the second block (128 to 255), so a comparison of the base block alone
    // would miss this single flipped bit.
    onebyte[200] = char(onebyte.at(200) ^ 1);
    QTest::newRow("one byte of the extension") << full << onebyte << true;
    // The 128 bytes present are equal; only the absent second block makes the difference.
    QTest::newRow("extension cut off") << full << full.left(128) << true;
}

void tst_systemedid::systementry()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, system);
    QFETCH(bool, differs);

    displayfolder folder;
    const QByteArray first = edidbytes(withextension);
    folder.add(QStringLiteral("a.bin"), first);
    folder.add(QStringLiteral("b.bin"), image);
    // Null, not merely empty, marks the row without a kernel copy; b.bin then gets no config
    // section at all.
    if (!system.isNull()) {
        folder.add(QStringLiteral("b.system"), system);
        folder.config("[b.bin]\nsystem=b.system\n");
    }
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    // No events are processed after the trigger, so the list must be complete when trigger()
    // returns.
    QVERIFY(box.boxes.isEmpty());

    // The monitor count stays at 2 even where the box holds 3 entries.
    QCOMPARE(probe.monitorcount(), 2);
    QCOMPARE(probe.sourcebox()->count(), differs ? 3 : 2);
    QCOMPARE(probe.entries().size(), probe.sourcebox()->count());
    QCOMPARE(probe.entries().size(), probe.sourcebox()->count());
    QCOMPARE(probe.sourcebox()->currentIndex(), 0);
    QCOMPARE(probe.entries().at(0)->systemof, 0);
    QCOMPARE(probe.entries().at(1)->systemof, 0);
    if (!differs) {
        QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Liste aktualisiert."));
        // Without a difference there is no entry at index 2 for the checks below to read.
        return;
    }
    const sourceentry *entry = probe.entries().at(2);
    QCOMPARE(entry->systemof, 2);
    QVERIFY(!entry->isfile());
    QCOMPARE(entry->bytes().left(256), padded(system));
    // The name after the colon comes from the kernel's bytes, not from the display's own.
    QCOMPARE(probe.sourcebox()->itemText(2), QStringLiteral("Anzeige 2 (System) : ") + displayname(padded(system)));
    QCOMPARE(probe.statusbar()->currentMessage(),
             QStringLiteral("Das System verwendet für Anzeige 2 eine andere EDID, als die Anzeige enthält."));

    // Whenever it is current, the entry says what it is; the displays say nothing.
    const QString note = QStringLiteral(
        "Die EDID, die der Kernel für Anzeige 2 verwendet; sie unterscheidet sich von der EEPROM-EDID.");
    // The second round comes from entry 1, whose selection cleared the message, so the note has to
    // be set anew each time.
    for (int round = 0; round < 2; ++round) {
        probe.sourcebox()->setCurrentIndex(2);
        QCOMPARE(probe.statusbar()->currentMessage(), note);
        QCOMPARE(probe.sourcebox()->toolTip(), probe.sourcebox()->itemText(2) + QLatin1Char('\n') + note);
        QCOMPARE(probe.sourcebox()->itemData(2, Qt::ToolTipRole).toString(),
                 probe.sourcebox()->itemText(2) + QLatin1Char('\n') + note);
        probe.sourcebox()->setCurrentIndex(1);
        QVERIFY(probe.statusbar()->currentMessage().isEmpty());
        QCOMPARE(probe.sourcebox()->toolTip(), probe.sourcebox()->itemText(1));
    }
}

void tst_systemedid::neverasendtarget()
{
    displayfolder folder;
    const QByteArray first = edidbytes(withextension);
    const QByteArray second = edidbytes(baseonly);
    folder.add(QStringLiteral("a.bin"), first);
    folder.add(QStringLiteral("b.bin"), second);
    // The copies are swapped, so each display differs from its own and the list grows to 2 + 2 = 4
    // entries.
    folder.add(QStringLiteral("a.system"), second);
    folder.add(QStringLiteral("b.system"), first);
    folder.config("[a.bin]\nsystem=a.system\n[b.bin]\nsystem=b.system\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QCOMPARE(probe.sourcebox()->count(), 4);
    QCOMPARE(probe.sourcebox()->itemText(2), QStringLiteral("Anzeige 1 (System) : ") + displayname(second));
    QCOMPARE(probe.sourcebox()->itemText(3), QStringLiteral("Anzeige 2 (System) : ") + displayname(first));
    QCOMPARE(probe.statusbar()->currentMessage(),
             QStringLiteral("Das System verwendet für Anzeige 1, 2 eine andere EDID, als die Anzeige enthält."));

    // Even with a system entry shown, the targets are the displays alone.
    probe.sourcebox()->setCurrentIndex(3);
    // The whole list is compared, order included, and the names come from the displays' own
    // images, so a system entry or a name taken from a kernel copy would fail here.
    QCOMPARE(sendtargets(probe), QStringList({QStringLiteral("Anzeige 1 : ") + displayname(first),
                                              QStringLiteral("Anzeige 2 : ") + displayname(second)}));
}

QTEST_MAIN(tst_systemedid)
#include "tst_systemedid.moc"
