// Sending an EDID to a simulated display: the target list, the pages that
// reach the EEPROM with corrected checksums, the write failures and the
// verification by reading back. Pauses go through the seam and are counted.
#include "windowfixture.h"
#include "windowprobe.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using namespace fixture;

namespace {

// Real EDIDs of the repository's sample displays.
const char *dell = "01-dell-u3011-del4065.bin";      // 256 bytes, CEA extension
const char *samsung = "02-samsung-syncmaster-sam05cd.bin"; // 256 bytes, CEA extension
const char *analog = "03-dell-1908fp-analog-del4047.bin";  // 128 bytes, no extension
const char *laptop = "04-auo-b140uan02-laptop-auod291.bin"; // 128 bytes, no extension

// The sample file as stored (128 or 256 bytes).
QByteArray samplefile(const char *name)
{
    const QByteArray bytes = readfile(QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/") + QLatin1String(name));
    if (bytes.size() < 128)
        qFatal("sample %s missing", name);
    return bytes;
}

QByteArray padded(QByteArray bytes)
{
    bytes.append(QByteArray(256 - bytes.size(), '\0'));
    return bytes;
}

QByteArray withbyte(QByteArray bytes, int offset, int value)
{
    bytes[offset] = char(value);
    return bytes;
}

QByteArray entrybytes(const sourceentry *entry)
{
    return QByteArray(reinterpret_cast<const char *>(entry->data), sourceentry::size);
}

QByteArray decoderbytes(const edid *decoder)
{
    QByteArray bytes(256, '\0');
    decoder->rawdata(bytes.data());
    return bytes;
}

QImage iconimage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How long the current status message stays: QStatusBar times it with a child timer.
int messagetime(const QStatusBar *bar)
{
    const auto *timer = bar->findChild<QTimer *>();
    return timer && timer->isActive() ? timer->interval() : -1;
}

// What one opening of the target dialog saw.
struct dialogvisit
{
    QStringList targets;
    QList<QImage> icons;
    bool shown = false;
    bool modal = false;
    QPoint position;
    QPoint centred;
    QList<int> pauses;        // every pause during the send, in ms
    bool enabledinpause = false; // "&Senden" was enabled during any pause
    bool openafter = false;
    bool enabledafter = false;
    QWidget *focusafter = nullptr;
};

// Opens the dialog through "EDID senden" and, inside its own event loop,
// records it, sends to target once when target >= 0, and closes it.
dialogvisit visitdialog(velquin &window, windowprobe &probe, int target)
{
    dialogvisit visit;
    QDialog &dialog = probe.targetdialog();
    setpausehandler([&visit, &probe](int milliseconds) {
        visit.pauses.append(milliseconds);
        visit.enabledinpause = visit.enabledinpause || probe.sendbutton()->isEnabled();
    });
    QTimer::singleShot(0, &dialog, [&]() {
        visit.shown = dialog.isVisible();
        visit.modal = dialog.isModal();
        visit.position = dialog.pos();
        const QRect outer = window.frameGeometry();
        const QRect inner = dialog.frameGeometry();
        visit.centred = QPoint(window.x() + (outer.width() - inner.width()) / 2,
                               window.y() + (outer.height() - inner.height()) / 2);
        QComboBox *box = probe.targetbox();
        for (int item = 0; item < box->count(); ++item) {
            visit.targets.append(box->itemText(item));
            visit.icons.append(iconimage(box->itemIcon(item)));
        }
        if (target >= 0) {
            box->setCurrentIndex(target);
            probe.sendbutton()->click();
            visit.openafter = dialog.isVisible();
            visit.enabledafter = probe.sendbutton()->isEnabled();
            visit.focusafter = dialog.focusWidget();
        }
        probe.targetclose()->click();
    });
    probe.sendaction()->trigger();
    setpausehandler({});
    return visit;
}

} // namespace

class tst_send : public QObject
{
    Q_OBJECT

private slots:
    void init() { box.boxes.clear(); }

    void targetlist();
    void send_data();
    void send();

private:
    boxrecorder box;
};

// Only displays are targets, in list order, an adapted one without its "*".
void tst_send::targetlist()
{
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(dell));
    folder.add(QStringLiteral("02.bin"), samplefile(samsung));
    folder.add(QStringLiteral("03.bin"), samplefile(laptop));
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("file.bin"));
    writefile(file, samplefile(analog));

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    window.setGeometry(100, 100, 900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    probe.refreshaction()->trigger();
    window.loadfile(file);
    QCOMPARE(probe.sourcebox()->count(), 4);
    // As "EDID anpassen" leaves an adapted display.
    const QString adapted = probe.sourcebox()->itemText(1);
    probe.sources().at(1)->name += QLatin1Char('*');
    probe.sourcebox()->setItemText(1, adapted + QLatin1Char('*'));

    const QStringList expected{probe.sourcebox()->itemText(0), adapted, probe.sourcebox()->itemText(2)};
    const QImage monitor = iconimage(QIcon(QStringLiteral(":/images/Images/Tesk/monitor.png")));
    // Opened twice: the list is built afresh each time.
    for (int opening = 0; opening < 2; ++opening) {
        const dialogvisit visit = visitdialog(window, probe, -1);
        QVERIFY(visit.shown);
        QVERIFY(visit.modal);
        // Centred by the frame it had when opened: known from the second opening on.
        if (opening > 0)
            QCOMPARE(visit.position, visit.centred);
        QCOMPARE(visit.targets, expected);
        for (const QImage &icon : visit.icons)
            QCOMPARE(icon, monitor);
    }
    QVERIFY(!probe.targetdialog().isVisible());
    QVERIFY(box.boxes.isEmpty());
}

void tst_send::send_data()
{
    QTest::addColumn<QByteArray>("source");   // sent from a loaded file, or display 1's image
    QTest::addColumn<bool>("fromdisplay");
    QTest::addColumn<QByteArray>("faults");   // display 2's section of the ini
    QTest::addColumn<bool>("readbackfault");  // display 2 stops answering reads after the list was read
    QTest::addColumn<QByteArray>("sent");     // what the EEPROM should receive
    QTest::addColumn<int>("written");         // bytes that reach the EEPROM
    QTest::addColumn<int>("pages");           // page writes, one pause each
    QTest::addColumn<QString>("boxtext");     // the code box, empty: none
    QTest::addColumn<QString>("message");     // %1: the target's item text
    QTest::addColumn<int>("time");

    const QByteArray full = samplefile(dell);
    const QByteArray base = samplefile(analog);
    const QByteArray none;
    const QString nobox;
    const QString success = QStringLiteral("Das Schreiben von %1 war erfolgreich.");
    const QString failure =
        QStringLiteral("Das Schreiben von %1 war nicht erfolgreich. Eventuell ist die Ziel-Hardware schreibgeschützt.");
    const QString writeerror = QStringLiteral("I2C Schreibfehler.");
    const QString notdone = QStringLiteral("Das Beschreiben von %1 konnte nicht durchgeführt werden.");
    const int wrong127 = (quint8(full[127]) + 1) % 256;
    const int changed254 = (quint8(full[254]) + 5) % 256;

    QTest::newRow("with extension: 32 pages") << full << false << none << false << full << 256 << 32 << nobox
                                               << success << 3000;
    QTest::newRow("without extension: 16 pages, 128 bytes compared")
        << base << false << none << false << padded(base) << 128 << 16 << nobox << success << 3000;
    QTest::newRow("wrong block-0 checksum is sent corrected")
        << withbyte(full, 127, wrong127) << false << none << false << full << 256 << 32 << nobox << success << 3000;
    QTest::newRow("wrong block-1 checksum is corrected over byte 254")
        << withbyte(full, 254, changed254) << false << none << false
        << withbyte(withbyte(full, 254, changed254), 255, (quint8(full[255]) + 256 - 5) % 256) << 256 << 32 << nobox
        << success << 3000;
    QTest::newRow("write-protected IC") << full << false << QByteArray("writeprotect=true\n") << false << full << 0
                                        << 1 << writeerror << QStringLiteral("Der IC von %1 ist schreibgeschützt.")
                                        << 3000;
    QTest::newRow("write error at offset 24")
        << full << false << QByteArray("writefault=0x70000012\nwritefaultat=24\n") << false << full << 24 << 4
        << writeerror << QStringLiteral("I2C Schreibfehler bei Adresse 0x18.") << 3000;
    QTest::newRow("write error in the last page, lower-case hex")
        << full << false << QByteArray("writefault=0x70000012\nwritefaultat=250\n") << false << full << 248 << 32
        << writeerror << QStringLiteral("I2C Schreibfehler bei Adresse 0xf8.") << 3000;
    QTest::newRow("other code on the first page")
        << full << false << QByteArray("writefault=0x70000018\n") << false << full << 0 << 1
        << QStringLiteral("Ungültiges Gerät.") << notdone << 3000;
    QTest::newRow("other code at offset 40")
        << full << false << QByteArray("writefault=0x60000001\nwritefaultat=40\n") << false << full << 40 << 6
        << QStringLiteral("Treiber nicht verfügbar.") << notdone << 3000;
    QTest::newRow("display ignores the writes") << full << false << QByteArray("ignorewrites=true\n") << false
                                                << full << 0 << 32 << nobox << failure << 6000;
    QTest::newRow("read-back fails") << full << false << none << true << full << 256 << 32 << nobox << failure
                                     << 6000;
    // A failed read-back leaves zeros, which equal what a blank EEPROM sends.
    QTest::newRow("read-back fails, zeros sent") << QByteArray(256, '\0') << true << none << true
                                                 << QByteArray(256, '\0') << 128 << 16 << nobox << failure << 6000;
}

// Display 2 of 3 is the target in every case; the others and the source
// entry never change.
void tst_send::send()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, fromdisplay);
    QFETCH(QByteArray, faults);
    QFETCH(bool, readbackfault);
    QFETCH(QByteArray, sent);
    QFETCH(int, written);
    QFETCH(int, pages);
    QFETCH(QString, boxtext);
    QFETCH(QString, message);
    QFETCH(int, time);

    const QByteArray first = fromdisplay ? source : samplefile(dell);
    const QByteArray second = samplefile(samsung);
    const QByteArray third = samplefile(laptop);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), first);
    folder.add(QStringLiteral("02.bin"), second);
    folder.add(QStringLiteral("03.bin"), third);
    folder.config("persist=true\n[02.bin]\n" + faults);
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QCOMPARE(probe.monitorcount(), 3);
    QTemporaryDir files;
    if (fromdisplay) {
        probe.sourcebox()->setCurrentIndex(0);
    } else {
        const QString file = files.filePath(QStringLiteral("sent.bin"));
        writefile(file, source);
        window.loadfile(file);
    }
    const int current = probe.sourcebox()->currentIndex();
    QCOMPARE(current, fromdisplay ? 0 : 3);
    QCOMPARE(entrybytes(probe.sources().at(current)), padded(source));
    if (readbackfault) {
        folder.config("persist=true\n[02.bin]\nreadfault=0x70000011\n");
        QCOMPARE(folder.use(), LUMBRA_OK);
        lumbra_handle handle = 0;
        QCOMPARE(EnumGetFirst(&handle), LUMBRA_OK); // the same displays under the same handles
    }
    const QString targetname = probe.sourcebox()->itemText(1);

    const dialogvisit visit = visitdialog(window, probe, 1);

    QCOMPARE(visit.pauses, QList<int>(pages, 50));
    QVERIFY(!visit.enabledinpause);
    QVERIFY(visit.openafter);
    QVERIFY(visit.enabledafter);
    QCOMPARE(visit.focusafter, static_cast<QWidget *>(probe.targetclose()));

    if (boxtext.isEmpty()) {
        QVERIFY(box.boxes.isEmpty());
    } else {
        QCOMPARE(box.boxes.size(), 1);
        QVERIFY(box.boxes.at(0).text.contains(boxtext));
    }
    QCOMPARE(probe.statusbar()->currentMessage(), QString(message).replace(QLatin1String("%1"), targetname));
    QCOMPARE(messagetime(probe.statusbar()), time);

    // persist=true: each display's file is its EEPROM.
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("02.bin"))).toHex(' '),
             (sent.left(written) + second.mid(written)).toHex(' '));
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("01.bin"))), first);
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("03.bin"))), third);
    QCOMPARE(entrybytes(probe.sources().at(current)), padded(source));
    QCOMPARE(decoderbytes(probe.decoders().at(current)), padded(source));
}

QTEST_MAIN(tst_send)
#include "tst_send.moc"
