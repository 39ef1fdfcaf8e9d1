// Sending an EDID to a simulated display: the target list, the backup of the
// display's EDID before the first page, the questions before a write without
// one or to a display that changed, the pages that reach the EEPROM with
// corrected checksums, the write failures, the verification by reading back,
// the dialog's source, progress and result, and the display's entry read
// again afterwards. Pauses go through the seam and are counted.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "backupfile.h"
#include "backuplist.h"
#include "backupsdialog.h"
#include "checksum.h"
#include "handover.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include <cerrno>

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

QByteArray withbyte(QByteArray bytes, int offset, int value)
{
    bytes[offset] = char(value);
    return bytes;
}

QByteArray entrybytes(const sourceentry *entry)
{
    return entry->bytes().left(256);
}

QByteArray decoderbytes(const edid *decoder)
{
    QByteArray bytes(256, '\0');
    decoder->rawdata(bytes.data());
    return bytes;
}

QByteArray displaybytes(const sourceentry *entry)
{
    return entry->displaybytes.left(sourceentry::size);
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
    QString sourceline;
    QList<int> pauses;           // every pause during the send, in ms
    QList<int> progressinpause;  // the progress bar's value at each pause
    bool enabledinpause = false; // "&Senden" was enabled during any pause
    int progressmaximum = -1;
    int progressafter = -1;
    QString result;              // the result line after the send
    QColor resultcolour;
    bool openafter = false;
    bool enabledafter = false;
    QWidget *focusafter = nullptr;
};

// What the test does inside the dialog besides sending.
struct visithooks
{
    std::function<void()> beforesend; // with the dialog open, before "&Senden"
    std::function<void()> firstpause; // at the pause after the first page
};

// Opens the dialog through "EDID senden" and, inside its own event loop,
// records it, sends to target once when target >= 0, and closes it.
dialogvisit visitdialog(velquin &window, windowprobe &probe, int target, const visithooks &hooks = {})
{
    dialogvisit visit;
    QDialog &dialog = probe.targetdialog();
    setpausehandler([&visit, &probe, &hooks](int milliseconds) {
        if (visit.pauses.isEmpty() && hooks.firstpause)
            hooks.firstpause();
        visit.pauses.append(milliseconds);
        visit.progressinpause.append(probe.progressbar()->value());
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
        if (hooks.beforesend)
            hooks.beforesend();
        visit.sourceline = probe.sourceline()->text();
        if (target >= 0) {
            box->setCurrentIndex(target);
            probe.sendbutton()->click();
            visit.progressmaximum = probe.progressbar()->maximum();
            visit.progressafter = probe.progressbar()->value();
            visit.result = probe.resultline()->toPlainText();
            visit.resultcolour = probe.resultline()->palette().color(QPalette::Text);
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

// Makes the library read the folder again, as if the displays had been
// unplugged and plugged in: the images are read afresh, under the same handles.
void reconnect(const displayfolder &folder)
{
    QCOMPARE(folder.use(), LUMBRA_OK);
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), LUMBRA_OK);
}

// One send to display 2 of 3.
struct sendcase
{
    QByteArray source;          // sent from a loaded file, or display 1's image
    bool fromdisplay = false;
    QByteArray display;         // display 2's image when the list is read; empty: the Samsung
    QByteArray faults;          // display 2's section of the ini
    QByteArray later;           // added to that section after the list was read
    QByteArray changed;         // display 2's image replaced after the list was read
    QString folder;             // the backups folder: "", "blocked" (a file in the way of its parent),
                                // "a file" (a file under its own name), "unsynced" (fsync fails)
    int answer = QMessageBox::No; // to every question
    QByteArray sent;            // what the EEPROM should receive
    int written = 0;            // bytes that reach the EEPROM
    int pages = 0;              // page writes, one pause each
    int accepted = 0;           // pages the display answered with 0
    int total = 32;             // the progress bar's end
    QStringList boxes;          // a part of each box's text in order; %1: the target's item text
    QString message;            // %1: the target's item text; empty: the status bar stays as it was
    int time = 3000;
    QString result;             // the result line; %1: the target's item text, %2: the backup's path
    QString colour;             // "green", "red" or "" (the window's text colour)
    bool backup = true;         // a backup of display 2's bytes before the send
};


// What "Sicherungen…" and, for a restore, the send dialog after it showed.
struct backupvisit
{
    bool listed = false;   // the backups dialog was open
    bool sendshown = false;
    QString sourceline;
    int target = -2;
    int pauses = 0;
    QString result;
};

// Opens "Sicherungen…" and lets act choose in it; a send dialog that a
// restore opens is looked at and closed once its send is done.
backupvisit visitbackups(velquin &window, windowprobe &probe, const std::function<void(backupsdialog &)> &act)
{
    backupvisit visit;
    setpausehandler([&visit](int) { ++visit.pauses; });
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&]() {
        if (!probe.targetdialog().isVisible() || probe.resultline()->toPlainText().isEmpty())
            return;
        visit.sendshown = true;
        visit.sourceline = probe.sourceline()->text();
        visit.target = probe.targetbox()->currentIndex();
        visit.result = probe.resultline()->toPlainText();
        probe.targetclose()->click();
    });
    QTimer::singleShot(0, &window, [&]() {
        auto *dialog = window.findChild<backupsdialog *>();
        if (!dialog)
            return;
        visit.listed = dialog->isVisible();
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
        watcher.start();
    });
    probe.backupaction()->trigger();
    watcher.stop();
    setpausehandler({});
    return visit;
}

} // namespace

Q_DECLARE_METATYPE(sendcase)

class tst_send : public QObject
{
    Q_OBJECT

private slots:
    void init() { box.boxes.clear(); box.answer = QMessageBox::Ok; }

    void targetlist();
    void send_data();
    void send();
    void rereadcurrent();
    void restore();
    void restoretarget_data();
    void restoretarget();
    void backupsopen();
    void keepstarget();
    void nodisplays();
    void twosends();
    void adaptedtarget_data();
    void adaptedtarget();
    void resultfits();
    void handover();
    void guards_data();
    void guards();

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
    probe.entries().at(1)->name += QLatin1Char('*');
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
        QCOMPARE(visit.sourceline, QStringLiteral("Quelle: Datei : file.bin"));
    }
    QVERIFY(!probe.targetdialog().isVisible());
    QVERIFY(box.boxes.isEmpty());
}

void tst_send::send_data()
{
    QTest::addColumn<sendcase>("c");

    const QByteArray full = samplefile(dell);
    const QByteArray base = samplefile(analog);
    const QByteArray second = samplefile(samsung);
    const QString success = QStringLiteral("Das Schreiben von %1 war erfolgreich.");
    const QString failure =
        QStringLiteral("Das Schreiben von %1 war nicht erfolgreich. Eventuell ist die Ziel-Hardware schreibgeschützt.");
    const QString writeerror = QStringLiteral("I2C Schreibfehler.");
    const QString notdone = QStringLiteral("Das Beschreiben von %1 konnte nicht durchgeführt werden.");
    const QString protectedic = QStringLiteral("Der IC von %1 ist schreibgeschützt.");
    const QString wayback = QStringLiteral(" Die vorherige EDID liegt in %2. Zum Wiederherstellen: Datei → "
                                           "Sicherungen…, die Sicherung wählen, zurückschreiben.");
    const QString partial = QStringLiteral(" Die ersten %3 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt "
                                           "eine unvollständige EDID.")
                            + wayback;
    const QString saved = success + QStringLiteral(" Gesichert: %2");
    const QString notsent = QStringLiteral("Nichts gesendet: %1 bleibt unverändert.");
    const QString unsaved = QStringLiteral("Die aktuelle EDID von %1 konnte nicht gesichert werden (");
    const QString unreadable =
        QStringLiteral("Die aktuelle EDID von %1 konnte nicht gesichert werden (I2C Lesefehler). Trotzdem senden?");
    const QString otherdisplay = QStringLiteral(
        "Anzeige 2 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?");
    const int wrong127 = (quint8(full[127]) + 1) % 256;
    const int changed254 = (quint8(full[254]) + 5) % 256;
    // Byte 126 = 2, block 0 still summing to 0.
    // Another week of manufacture: the same model, another EEPROM content.
    const QByteArray replaced = withbyte(second, 16, quint8(second[16]) ^ 0x01);

    sendcase c;
    c.source = full;
    c.sent = full;
    c.written = 256;
    c.pages = 32;
    c.accepted = 32;
    c.message = success;
    c.result = saved;
    c.colour = QStringLiteral("green");
    const sendcase sent = c; // a whole send of the Dell to display 2

    QTest::newRow("with extension: 32 pages") << c;

    c.source = base;
    c.sent = padded(base);
    c.written = 128;
    c.pages = c.accepted = c.total = 16;
    QTest::newRow("without extension: 16 pages, 128 bytes compared") << c;

    // A 256-byte EDID whose byte 126 announces two extensions is no longer
    // cut into the EEPROM: tst_longedid checks the question that stops it.

    c = sent;
    c.source = withbyte(full, 127, wrong127);
    QTest::newRow("wrong block-0 checksum is sent corrected") << c;

    c = sent;
    c.source = withbyte(full, 254, changed254);
    c.sent = withbyte(withbyte(full, 254, changed254), 255, (quint8(full[255]) + 256 - 5) % 256);
    QTest::newRow("wrong block-1 checksum is corrected over byte 254") << c;

    c = sent;
    // The backup is read before page 0, which differs here: an EEPROM
    // without the header (erased, or a send broken off in page 0 before).
    c.display = QByteArray(256, char(0xFF));
    QTest::newRow("display without header: backed up before page 0") << c;
    c.display.clear();

    c.faults = "writeprotect=true\n";
    c.written = 0;
    c.pages = 1;
    c.accepted = 0;
    c.boxes = QStringList{writeerror};
    c.message = c.result = protectedic;
    c.colour = QStringLiteral("red");
    QTest::newRow("write-protected IC") << c;

    // Only the very first page tells a write-protected IC.
    c.faults = "writefault=0x70000012\nwritefaultat=8\n";
    c.written = 8;
    c.pages = 2;
    c.accepted = 1;
    c.message = QStringLiteral("I2C Schreibfehler bei Adresse 0x8.");
    c.result = QStringLiteral("I2C Schreibfehler bei Speicherstelle 0x8 (Byte 8).") + QString(partial).replace(
        QLatin1String("%3"), QLatin1String("8"));
    QTest::newRow("write error at offset 8") << c;

    c.faults = "writefault=0x70000012\nwritefaultat=24\n";
    c.written = 24;
    c.pages = 4;
    c.accepted = 3;
    c.message = QStringLiteral("I2C Schreibfehler bei Adresse 0x18.");
    c.result = QStringLiteral("I2C Schreibfehler bei Speicherstelle 0x18 (Byte 24).") + QString(partial).replace(
        QLatin1String("%3"), QLatin1String("24"));
    QTest::newRow("write error at offset 24") << c;

    c.faults = "writefault=0x70000012\nwritefaultat=250\n";
    c.written = 248;
    c.pages = 32;
    c.accepted = 31;
    c.message = QStringLiteral("I2C Schreibfehler bei Adresse 0xf8.");
    c.result = QStringLiteral("I2C Schreibfehler bei Speicherstelle 0xf8 (Byte 248).") + QString(partial).replace(
        QLatin1String("%3"), QLatin1String("248"));
    QTest::newRow("write error in the last page, lower-case hex") << c;

    c.faults = "writefault=0x70000018\n";
    c.written = 0;
    c.pages = 1;
    c.accepted = 0;
    c.boxes = QStringList{QStringLiteral("Ungültiges Gerät.")};
    c.message = c.result = notdone;
    QTest::newRow("other code on the first page") << c;

    c.faults = "writefault=0x60000001\nwritefaultat=40\n";
    c.written = 40;
    c.pages = 6;
    c.accepted = 5;
    c.boxes = QStringList{QStringLiteral("Treiber nicht verfügbar.")};
    c.result = notdone + QString(partial).replace(QLatin1String("%3"), QLatin1String("40"));
    QTest::newRow("other code at offset 40") << c;

    c = sent;
    c.faults = "ignorewrites=true\n";
    c.written = 0;
    c.message = failure;
    c.result = failure + wayback;
    c.time = 6000;
    c.colour = QStringLiteral("red");
    QTest::newRow("display ignores the writes") << c;

    // Only block 1 tells the read-back from what was sent.
    c.display = full.left(128) + second.mid(128);
    QTest::newRow("display ignores the writes, block 0 the same") << c;

    c = sent;
    c.later = "readfault=0x70000011\n";
    c.answer = QMessageBox::Yes;
    c.boxes = QStringList{unreadable};
    c.message = failure;
    c.result = failure + QStringLiteral(" Von der vorherigen EDID gibt es keine Sicherung.");
    c.time = 6000;
    c.colour = QStringLiteral("red");
    c.backup = false;
    QTest::newRow("no backup and no read-back: sent after Yes") << c;

    // A failed read-back leaves zeros, which equal what a blank EEPROM sends.
    c.source = c.sent = QByteArray(256, '\0');
    c.fromdisplay = true;
    c.written = 128;
    c.pages = c.accepted = c.total = 16;
    // Zeros have no header: asked about first, before the dialog opens.
    c.boxes.prepend(QStringLiteral("Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem senden?"));
    QTest::newRow("no backup and no read-back, zeros sent") << c;

    c = sent;
    c.later = "readfault=0x70000011\n";
    c.boxes = QStringList{unreadable};
    c.written = c.pages = c.accepted = 0;
    c.message.clear();
    c.result = notsent;
    c.colour.clear();
    c.backup = false;
    const sendcase refused = c; // a question answered with No

    QTest::newRow("display unreadable: No writes nothing") << c;

    // The list was read from the kernel's copy; the backup may only come
    // from the EEPROM itself.
    c.later.clear();
    c.faults = "busfault=0x70000011\n";
    QTest::newRow("bus does not answer, the kernel's copy does: No writes nothing") << c;
    c.faults.clear();

    c.later.clear();
    c.folder = QStringLiteral("blocked");
    c.boxes = QStringList{unsaved + QStringLiteral("Ordner ")};
    QTest::newRow("backups folder cannot be made: No writes nothing") << c;

    c.folder = QStringLiteral("a file");
    c.boxes = QStringList{unsaved + QStringLiteral("Ordner ")};
    QTest::newRow("backups folder is a file: No writes nothing") << c;

    c.folder = QStringLiteral("unsynced");
    c.boxes = QStringList{unsaved + QStringLiteral("%3 kann nicht geschrieben werden: Input/output error")};
    QTest::newRow("backup cannot be synced: No writes nothing") << c;

    c = sent;
    c.folder = QStringLiteral("blocked");
    c.answer = QMessageBox::Yes;
    c.boxes = QStringList{unsaved + QStringLiteral("Ordner ")};
    c.backup = false;
    c.result = success;
    QTest::newRow("backups folder cannot be made: Yes sends") << c;

    c = refused;
    c.later.clear();
    c.changed = replaced;
    c.boxes = QStringList{otherdisplay};
    QTest::newRow("display changed since the list was read: No writes nothing") << c;

    c.changed = withbyte(second, 200, quint8(second[200]) ^ 0x01);
    QTest::newRow("display changed in block 1 only: No writes nothing") << c;

    c = sent;
    c.changed = replaced;
    c.answer = QMessageBox::Yes;
    c.boxes = QStringList{otherdisplay};
    QTest::newRow("display changed since the list was read: Yes backs up and sends") << c;
}

// Display 2 of 3 is the target in every case; the others and the source
// entry never change.
void tst_send::send()
{
    QFETCH(sendcase, c);

    // Ways a backup fails that hold for root as well.
    datafolder data;
    if (c.folder == QLatin1String("blocked")) {
        writefile(data.dir.filePath(QStringLiteral("Velquin")), "in the way");
    } else if (c.folder == QLatin1String("a file")) {
        QVERIFY(QDir().mkpath(data.dir.filePath(QStringLiteral("Velquin"))));
        writefile(data.backups(), "in the way");
    } else if (c.folder == QLatin1String("unsynced")) {
        backupfile::setsync([](int) {
            errno = EIO;
            return -1;
        });
    }
    const auto syncback = qScopeGuard([]() { backupfile::setsync({}); });

    const QByteArray first = c.fromdisplay ? c.source : samplefile(dell);
    const QByteArray second = c.display.isEmpty() ? samplefile(samsung) : c.display;
    const QByteArray third = samplefile(laptop);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), first);
    folder.add(QStringLiteral("02.bin"), second);
    folder.add(QStringLiteral("03.bin"), third);
    folder.config("persist=true\n[02.bin]\n" + c.faults);
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QCOMPARE(probe.monitorcount(), 3);
    QTemporaryDir files;
    if (c.fromdisplay) {
        probe.sourcebox()->setCurrentIndex(0);
    } else {
        const QString file = files.filePath(QStringLiteral("sent.bin"));
        writefile(file, c.source);
        window.loadfile(file);
    }
    const int current = probe.sourcebox()->currentIndex();
    QCOMPARE(current, c.fromdisplay ? 0 : 3);
    QCOMPARE(entrybytes(probe.entries().at(current)), padded(c.source));
    const QString sourcetext = probe.sourcebox()->itemText(current);
    const QString targetname = probe.sourcebox()->itemText(1);
    QCOMPARE(displaybytes(probe.entries().at(1)), second);
    const QStringList hexbefore = probe.entries().at(1)->decoder().hextexts();

    if (!c.later.isEmpty() || !c.changed.isEmpty()) {
        if (!c.changed.isEmpty())
            folder.add(QStringLiteral("02.bin"), c.changed);
        folder.config("persist=true\n[02.bin]\n" + c.faults + c.later);
        reconnect(folder);
    }
    const QByteArray before = c.changed.isEmpty() ? second : c.changed;
    box.answer = c.answer;
    const QString statusbefore = probe.statusbar()->currentMessage();

    // The backup is whole before the first page is written.
    QStringList atfirstpause;
    visithooks hooks;
    hooks.firstpause = [&]() {
        for (const QString &name : data.backupnames())
            atfirstpause.append(QString::fromLatin1(readfile(QDir(data.backups()).filePath(name)).toHex()));
    };
    const dialogvisit visit = visitdialog(window, probe, 1, hooks);

    QCOMPARE(visit.sourceline, QStringLiteral("Quelle: ") + sourcetext);
    QCOMPARE(visit.pauses, QList<int>(c.pages, 50));
    QList<int> counted;
    for (int page = 0; page < c.pages; ++page)
        counted.append(page);
    QCOMPARE(visit.progressinpause, counted);
    QCOMPARE(visit.progressmaximum, c.total);
    QCOMPARE(visit.progressafter, c.accepted);
    QVERIFY(!visit.enabledinpause);
    QVERIFY(visit.openafter);
    QVERIFY(visit.enabledafter);
    QCOMPARE(visit.focusafter, static_cast<QWidget *>(probe.targetclose()));

    QCOMPARE(box.boxes.size(), c.boxes.size());
    for (int shown = 0; shown < c.boxes.size(); ++shown)
        QVERIFY2(box.boxes.at(shown).text.contains(QString(c.boxes.at(shown))
                                                       .replace(QLatin1String("%1"), targetname)
                                                       .replace(QLatin1String("%3"), data.backups())),
                 qPrintable(box.boxes.at(shown).text));
    if (c.message.isEmpty()) {
        QCOMPARE(probe.statusbar()->currentMessage(), statusbefore);
    } else {
        QCOMPARE(probe.statusbar()->currentMessage(), QString(c.message).replace(QLatin1String("%1"), targetname));
        QCOMPARE(messagetime(probe.statusbar()), c.time);
    }

    // A backup holds the display's bytes from before the send, under a name
    // of the time and the display.
    const QStringList backups = c.folder == QLatin1String("a file") ? QStringList() : data.backupnames();
    QString backuppath;
    if (c.backup) {
        QCOMPARE(backups.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d{6}_Anzeige-2_[A-Za-z0-9.-]+"
                                                   "@card0-Virtual-2\\.bin$"))
                     .match(backups.at(0))
                     .hasMatch(),
                 qPrintable(backups.at(0)));
        backuppath = QDir(data.backups()).filePath(backups.at(0));
        QCOMPARE(readfile(backuppath), before);
        if (c.pages > 0)
            QCOMPARE(atfirstpause, QStringList{QString::fromLatin1(before.toHex())});
    } else {
        QCOMPARE(backups, QStringList());
    }

    QCOMPARE(visit.result,
             QString(c.result).replace(QLatin1String("%1"), targetname).replace(QLatin1String("%2"), backuppath));
    const QColor text = probe.targetdialog().palette().color(QPalette::WindowText);
    QCOMPARE(visit.resultcolour, c.colour == QLatin1String("green") ? QColor(0, 128, 0)
                                 : c.colour == QLatin1String("red") ? QColor(192, 0, 0)
                                                                    : text);

    // persist=true: each display's file is its EEPROM.
    const QByteArray image = readfile(folder.dir.filePath(QStringLiteral("02.bin")));
    QCOMPARE(image.toHex(' '), (c.sent.left(c.written) + before.mid(c.written)).toHex(' '));
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("01.bin"))), first);
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("03.bin"))), third);
    QCOMPARE(entrybytes(probe.entries().at(current)), padded(c.source));
    QCOMPARE(decoderbytes(&probe.entries().at(current)->decoder()), padded(c.source));

    // Once a page has reached the display, its entry shows what it holds
    // now, as far as it can still be read; the list stays where it was.
    QCOMPARE(probe.sourcebox()->currentIndex(), current);
    if (c.accepted > 0 && c.later.isEmpty()) {
        const edid now(reinterpret_cast<const unsigned char *>(image.constData()));
        QCOMPARE(probe.entries().at(1)->decoder().hextexts(), now.hextexts());
        QCOMPARE(displaybytes(probe.entries().at(1)), image);
        QString name;
        now.displayname(name);
        QCOMPARE(probe.sourcebox()->itemText(1), QStringLiteral("Anzeige 2 : ") + name);
    } else {
        QCOMPARE(probe.entries().at(1)->decoder().hextexts(), hexbefore);
        QCOMPARE(displaybytes(probe.entries().at(1)), second);
        QCOMPARE(probe.sourcebox()->itemText(1), targetname);
    }
}

// The target is the entry on show, adapted and unsaved: afterwards tree,
// table and checksum labels show what the display holds, without the "*".
void tst_send::rereadcurrent()
{
    datafolder data;
    const QByteArray second = samplefile(samsung);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(dell));
    folder.add(QStringLiteral("02.bin"), second);
    folder.config("persist=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    const QString item = probe.sourcebox()->itemText(1);
    probe.sourcebox()->setCurrentIndex(1);
    probe.removeextension()->click();
    probe.adjustbutton()->click();
    QCOMPARE(probe.sourcebox()->itemText(1), item + QLatin1Char('*'));
    QCOMPARE(probe.extensionlabel()->toolTip(), QStringLiteral("nicht vorhanden"));

    const dialogvisit visit = visitdialog(window, probe, 1);
    QCOMPARE(visit.pauses.size(), 16);
    QVERIFY(box.boxes.isEmpty());

    // Block 0 without the extension flag, the old block 1 behind it.
    const QByteArray image = readfile(folder.dir.filePath(QStringLiteral("02.bin")));
    QCOMPARE(image.mid(128), second.mid(128));
    QCOMPARE(image.at(126), '\0');
    const edid now(reinterpret_cast<const unsigned char *>(image.constData()));
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QCOMPARE(probe.sourcebox()->itemText(1), item);
    QVERIFY(!probe.entries().at(1)->modified);
    QCOMPARE(probe.entries().at(1)->decoder().reportlines(), now.reportlines());
    QCOMPARE(tabletexts(probe), now.hextexts());
    QCOMPARE(probe.edidlabel()->toolTip(), QStringLiteral("Prüfsumme gültig"));
    QCOMPARE(probe.extensionlabel()->toolTip(), QStringLiteral("nicht vorhanden"));
    QCOMPARE(displaybytes(probe.entries().at(1)), image);

    // The next send compares with the bytes read after this one: no question.
    visitdialog(window, probe, 1);
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(data.backupnames().size(), 2);
}

// A write broken off at offset 24 leaves a half-written display; its backup,
// chosen in "Sicherungen…" and written back in one step, restores it byte for
// byte: all 256 bytes, although its byte 126 says that no extension follows.
void tst_send::restore()
{
    datafolder data;
    // An EEPROM whose block 1 holds what an earlier EDID left there, both
    // checksums wrong: it goes back exactly as it was, nothing corrected.
    QByteArray original = padded(samplefile(laptop));
    original.replace(128, 128, samplefile(samsung).mid(128));
    original[127] = char(quint8(original[127]) + 1);
    original[255] = char(quint8(original[255]) + 1);
    QCOMPARE(original.at(126), '\0');
    const QByteArray full = samplefile(dell);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), full);
    folder.add(QStringLiteral("02.bin"), original);
    folder.config("persist=true\n[02.bin]\nconnector=card0-DP-3\nwritefault=0x70000012\nwritefaultat=24\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    probe.sourcebox()->setCurrentIndex(0);
    const dialogvisit broken = visitdialog(window, probe, 1);
    const QString image = folder.dir.filePath(QStringLiteral("02.bin"));
    QCOMPARE(readfile(image), full.left(24) + original.mid(24));
    const QStringList first = data.backupnames();
    QCOMPARE(first.size(), 1);
    QVERIFY(first.at(0).endsWith(QLatin1String("@card0-DP-3.bin")));
    const QString backup = QDir(data.backups()).filePath(first.at(0));
    QVERIFY(broken.result.contains(QStringLiteral("Die ersten 24 Bytes wurden bereits geschrieben")));
    QVERIFY(broken.result.endsWith(QStringLiteral("Die vorherige EDID liegt in ") + backup
                                   + QStringLiteral(". Zum Wiederherstellen: Datei → Sicherungen…, die Sicherung "
                                                    "wählen, zurückschreiben.")));

    // The faulty page mended; the list says where the backup comes from.
    folder.config("persist=true\n[02.bin]\nconnector=card0-DP-3\n");
    reconnect(folder);
    box.boxes.clear();
    box.answer = QMessageBox::Yes;
    const QString halfwritten = probe.sourcebox()->itemText(1);
    QStringList row;
    const backupvisit restored = visitbackups(window, probe, [&](backupsdialog &dialog) {
        QTableView *table = windowprobe::backuptable(dialog);
        for (int column = 0; column < table->model()->columnCount(); ++column)
            row.append(table->model()->index(0, column).data().toString());
        windowprobe::restorebutton(dialog)->click();
    });
    QCOMPARE(row.mid(0, 3), QStringList({QStringLiteral("Anzeige 2"), QStringLiteral("card0-DP-3"),
                                         QStringLiteral("AUO (D291)")}));
    QCOMPARE(row.at(4), QStringLiteral("256 Bytes"));
    QCOMPARE(row.at(5), first.at(0));

    // Bytes 8 to 15 of the half-written display are the Dell's: asked first.
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).informative,
             QStringLiteral("An card0-DP-3 hängt jetzt %1, die Sicherung stammt von AUO (D291). Trotzdem dorthin "
                            "zurückschreiben?")
                 .arg(halfwritten));
    QVERIFY(restored.sendshown);
    QCOMPARE(restored.sourceline, QStringLiteral("Quelle: Sicherung : ") + first.at(0));
    QCOMPARE(restored.target, 1);
    QCOMPARE(restored.pauses, 32);
    QVERIFY2(restored.result.startsWith(QStringLiteral("Das Schreiben von ") + halfwritten
                                        + QStringLiteral(" war erfolgreich. Gesichert: ")),
             qPrintable(restored.result));
    QCOMPARE(readfile(image).toHex(' '), original.toHex(' '));
    // The half-written EDID was backed up in its turn; the first backup stays.
    QCOMPARE(data.backupnames().size(), 2);
    QCOMPARE(readfile(backup), original);
    QCOMPARE(displaybytes(probe.entries().at(1)), original);
}

void tst_send::restoretarget_data()
{
    QTest::addColumn<QByteArray>("ini");        // display 2's section after the backup
    QTest::addColumn<QString>("answerwith");    // "Yes", "No" or "" (no question expected)
    QTest::addColumn<QString>("question");      // a part of the box's text; empty: none
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("replaced");         // another display on display 2's connector

    QTest::newRow("same connector, same display: no question") << QByteArray("connector=card0-DP-3\n") << ""
                                                               << "" << true << false;
    QTest::newRow("moved to another connector: asked, Yes")
        << QByteArray("connector=card0-HDMI-A-1\n") << "Yes"
        << "Die Sicherung stammt von SAM (05CD) an card0-DP-3; dieselbe Anzeige hängt jetzt als Anzeige 2 : "
           "SAM (05CD) an card0-HDMI-A-1. Dorthin zurückschreiben?"
        << true << false;
    QTest::newRow("moved to another connector: asked, No") << QByteArray("connector=card0-HDMI-A-1\n") << "No"
                                                           << "Dorthin zurückschreiben?" << false << false;
    QTest::newRow("same connector, another display: asked, No")
        << QByteArray("connector=card0-DP-3\n") << "No"
        << "An card0-DP-3 hängt jetzt Anzeige 2 : AUO (D291), die Sicherung stammt von SAM (05CD). Trotzdem dorthin "
           "zurückschreiben?"
        << false << true;
    QTest::newRow("same connector, another display: asked, Yes") << QByteArray("connector=card0-DP-3\n") << "Yes"
                                                                 << "An card0-DP-3 hängt jetzt" << true << true;
}

// The backup goes to the display it came from: by connector, else by maker,
// product and serial number; asked where the two disagree.
void tst_send::restoretarget()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, answerwith);
    QFETCH(QString, question);
    QFETCH(bool, written);
    QFETCH(bool, replaced);

    datafolder data;
    const QByteArray second = samplefile(samsung);
    const QByteArray full = samplefile(dell);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(laptop));
    folder.add(QStringLiteral("02.bin"), second);
    folder.config("persist=true\n[02.bin]\nconnector=card0-DP-3\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    // A backup of display 2, then a send of an EDID of the same display with other contents.
    QByteArray changed = withbyte(second, 20, quint8(second[20]) ^ 0x01);
    changed[127] = char(checksum(1, reinterpret_cast<const unsigned char *>(changed.constData())));
    QTemporaryDir files;
    writefile(files.filePath(QStringLiteral("changed.bin")), changed);
    window.loadfile(files.filePath(QStringLiteral("changed.bin")));
    visitdialog(window, probe, 1);
    const QString image = folder.dir.filePath(QStringLiteral("02.bin"));
    QCOMPARE(readfile(image), changed);
    const QByteArray before = replaced ? padded(samplefile(laptop)) : changed;
    folder.add(QStringLiteral("02.bin"), before);
    folder.config("persist=true\n[02.bin]\n" + ini);
    reconnect(folder);
    probe.refreshaction()->trigger();
    QCOMPARE(data.backupnames().size(), 1);

    box.boxes.clear();
    box.answer = answerwith == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No;
    const backupvisit visit = visitbackups(window, probe, [](backupsdialog &dialog) {
        windowprobe::restorebutton(dialog)->click();
    });
    if (question.isEmpty()) {
        QVERIFY(box.boxes.isEmpty());
    } else {
        QCOMPARE(box.boxes.size(), 1);
        QVERIFY2(box.boxes.at(0).informative.contains(question), qPrintable(box.boxes.at(0).informative));
    }
    QCOMPARE(visit.sendshown, written);
    QCOMPARE(readfile(image), written ? second : before);
}

// "Öffnen" loads the chosen backup as an entry; a backup that no display
// matches is refused with a word, and nothing is written.
void tst_send::backupsopen()
{
    datafolder data;
    QVERIFY(QDir().mkpath(data.backups()));
    const QByteArray older = samplefile(dell);
    const QByteArray newer = padded(samplefile(analog));
    writefile(QDir(data.backups()).filePath(QStringLiteral("2026-12-16_143501_Anzeige-1_DEL-4065@card0-DP-1.bin")),
              older);
    writefile(QDir(data.backups()).filePath(QStringLiteral("2026-12-17_090000_Anzeige-1_DEL-4047@card0-DP-9.bin")),
              newer);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(samsung));
    folder.config("persist=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    QStringList files;
    visitbackups(window, probe, [&](backupsdialog &dialog) {
        QTableView *table = windowprobe::backuptable(dialog);
        for (int item = 0; item < table->model()->rowCount(); ++item)
            files.append(table->model()->index(item, backuplist::filecolumn).data().toString());
        table->selectRow(1);
        windowprobe::openbutton(dialog)->click();
    });
    QCOMPARE(files.size(), 2);
    QVERIFY(files.at(0).startsWith(QLatin1String("2026-12-17")));
    QCOMPARE(probe.sourcebox()->count(), 2);
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
    QCOMPARE(probe.sourcebox()->itemText(1), QStringLiteral("Datei : ") + files.at(1));
    QCOMPARE(entrybytes(probe.entries().at(1)), older);

    // The newest is selected when the list opens; no display is its own.
    box.boxes.clear();
    const backupvisit visit = visitbackups(window, probe, [](backupsdialog &dialog) {
        windowprobe::restorebutton(dialog)->click();
    });
    QVERIFY(!visit.sendshown);
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).text, QStringLiteral("<b><font size=4>Keine angeschlossene Anzeige passt zu der "
                                                  "Sicherung %1.</font></b>")
                                       .arg(files.at(0)));
    QCOMPARE(box.boxes.at(0).informative, QStringLiteral("Die Sicherung stammt von DEL (4047) an card0-DP-9."));
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("01.bin"))), samplefile(samsung));
    QCOMPARE(data.backupnames().size(), 2);
}

// The dialog opens on the display of the last send, found by its connector
// wherever the refilled list has it; before any send on the display whose
// entry is current, and on none for a file. "&Senden" waits for a target.
void tst_send::keepstarget()
{
    datafolder data;
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(dell));
    folder.add(QStringLiteral("02.bin"), samplefile(samsung));
    folder.add(QStringLiteral("03.bin"), samplefile(laptop));
    const QByteArray connectors = "persist=true\n[01.bin]\nconnector=card0-DP-1\n[02.bin]\nconnector=card0-DP-2\n"
                                  "[03.bin]\nconnector=card0-HDMI-A-1\n";
    folder.config(connectors);
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("file.bin"));
    writefile(file, samplefile(analog));

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();

    struct seen
    {
        int selected = -2;
        bool enabled = false;
        QString hint;
    };
    const auto look = [&]() {
        seen now;
        visithooks hooks;
        hooks.beforesend = [&]() {
            now.selected = probe.targetbox()->currentIndex();
            now.enabled = probe.sendbutton()->isEnabled();
            now.hint = probe.hintline()->isVisibleTo(&probe.targetdialog()) ? probe.hintline()->text() : QString();
        };
        visitdialog(window, probe, -1, hooks);
        return now;
    };
    const QString none = QStringLiteral("Keine Anzeige gewählt: wählen Sie unter „Ziel-Hardware“ die Anzeige, die die "
                                        "EDID erhalten soll.");

    // Before any send: the current display, and nothing for a file.
    probe.sourcebox()->setCurrentIndex(1);
    seen now = look();
    QCOMPARE(now.selected, 1);
    QVERIFY(now.enabled);
    QCOMPARE(now.hint, QString());
    window.loadfile(file);
    now = look();
    QCOMPARE(now.selected, -1);
    QVERIFY(!now.enabled);
    QCOMPARE(now.hint, none);

    // A send to display 3; the file stays current, the target stays chosen.
    visitdialog(window, probe, 2);
    probe.sourcebox()->setCurrentIndex(0);
    now = look();
    QCOMPARE(now.selected, 2);
    QVERIFY(now.enabled);

    // The connectors change places: the list is refilled, the display of
    // card0-HDMI-A-1 is listed first now.
    folder.config("persist=true\n[01.bin]\nconnector=card0-HDMI-A-1\n[02.bin]\nconnector=card0-DP-2\n"
                  "[03.bin]\nconnector=card0-DP-1\n");
    reconnect(folder);
    probe.refreshaction()->trigger();
    probe.sourcebox()->setCurrentIndex(1);
    now = look();
    QCOMPARE(now.selected, 0);

    // Its connector gone: nothing is chosen, whatever is current.
    folder.config("persist=true\n[01.bin]\nconnector=card0-DP-7\n");
    reconnect(folder);
    probe.refreshaction()->trigger();
    probe.sourcebox()->setCurrentIndex(1);
    now = look();
    QCOMPARE(now.selected, -1);
    QVERIFY(!now.enabled);
    QCOMPARE(now.hint, none);
    QVERIFY(box.boxes.isEmpty());
}

// Started with a file and no display read: nothing to choose, and the dialog says why.
void tst_send::nodisplays()
{
    datafolder data;
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(samsung));
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("file.bin"));
    writefile(file, samplefile(dell));

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    window.loadfile(file);
    bool enabled = true;
    QString hint;
    visithooks hooks;
    hooks.beforesend = [&]() {
        enabled = probe.sendbutton()->isEnabled();
        hint = probe.hintline()->isVisibleTo(&probe.targetdialog()) ? probe.hintline()->text() : QString();
        probe.sendbutton()->click();
    };
    const dialogvisit visit = visitdialog(window, probe, -1, hooks);
    QCOMPARE(visit.targets, QStringList());
    QVERIFY(!enabled);
    QCOMPARE(hint, QStringLiteral("Keine Anzeige gelesen — F5 liest die Anzeigen."));
    QVERIFY(visit.pauses.isEmpty());
    QVERIFY(!QFileInfo::exists(data.backups()));
}

// Two sends in one opening: the second compares with what the first left
// on the display and backs that up.
void tst_send::twosends()
{
    datafolder data;
    const QByteArray full = samplefile(dell);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(laptop));
    folder.add(QStringLiteral("02.bin"), samplefile(samsung));
    folder.config("persist=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    writefile(files.filePath(QStringLiteral("sent.bin")), full);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    window.loadfile(files.filePath(QStringLiteral("sent.bin")));
    QStringList results;
    visithooks hooks;
    hooks.beforesend = [&]() {
        probe.targetbox()->setCurrentIndex(1);
        probe.sendbutton()->click();
        results.append(probe.resultline()->toPlainText());
    };
    const dialogvisit visit = visitdialog(window, probe, 1, hooks);
    results.append(visit.result);
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(visit.pauses.size(), 64);
    const QStringList backups = data.backupnames();
    QCOMPARE(backups.size(), 2);
    QCOMPARE(readfile(QDir(data.backups()).filePath(backups.at(0))), samplefile(samsung));
    QCOMPARE(readfile(QDir(data.backups()).filePath(backups.at(1))), full);
    for (const QString &result : results)
        QVERIFY2(result.startsWith(QStringLiteral("Das Schreiben von ")), qPrintable(result));
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("02.bin"))), full);
}

void tst_send::adaptedtarget_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sendsitself");
    QTest::newRow("No keeps the adaptation") << int(QMessageBox::No) << false;
    QTest::newRow("Yes sends") << int(QMessageBox::Yes) << false;
    QTest::newRow("the adaptation itself is sent: no question") << int(QMessageBox::Yes) << true;
}

// A send re-reads its target's entry: an adaptation of it that is not saved
// and not what is sent is lost, so the user is asked first.
void tst_send::adaptedtarget()
{
    QFETCH(int, answer);
    QFETCH(bool, sendsitself);

    datafolder data;
    const QByteArray second = samplefile(samsung);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(dell));
    folder.add(QStringLiteral("02.bin"), second);
    folder.config("persist=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    probe.sourcebox()->setCurrentIndex(1);
    probe.removeextension()->click();
    probe.adjustbutton()->click();
    QVERIFY(probe.entries().at(1)->modified);
    if (!sendsitself)
        probe.sourcebox()->setCurrentIndex(0);

    box.answer = answer;
    const dialogvisit visit = visitdialog(window, probe, 1);
    const QByteArray image = readfile(folder.dir.filePath(QStringLiteral("02.bin")));
    if (sendsitself) {
        QVERIFY(box.boxes.isEmpty());
        QCOMPARE(image.at(126), '\0');
        return;
    }
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).text, QStringLiteral("<b><font size=4>Änderungen verwerfen?</font></b>"));
    QCOMPARE(box.boxes.at(0).informative,
             QStringLiteral("Die Änderungen an Anzeige 2 gehen verloren: nach dem Senden zeigt ihr Eintrag, was die "
                            "Anzeige enthält."));
    if (answer == QMessageBox::No) {
        QVERIFY(visit.pauses.isEmpty());
        QCOMPARE(image, second);
        QVERIFY(probe.entries().at(1)->modified);
        QVERIFY(probe.sourcebox()->itemText(1).endsWith(QLatin1Char('*')));
        QVERIFY(data.backupnames().isEmpty());
    } else {
        QCOMPARE(visit.pauses.size(), 32);
        QCOMPARE(image, samplefile(dell));
        QVERIFY(!probe.entries().at(1)->modified);
    }
}

// The longest result, with the longest backup path, shows whole in the
// dialog; the dialog's boxes stand over the dialog, not over the screen.
void tst_send::resultfits()
{
    datafolder data;
    // The path of a user with a long name and deep folders.
    const QString deep = data.dir.filePath(QString(60, QLatin1Char('d')) + QLatin1Char('/')
                                           + QString(60, QLatin1Char('e')));
    QVERIFY(QDir().mkpath(deep));
    qputenv("XDG_DATA_HOME", deep.toLocal8Bit());
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(dell));
    folder.add(QStringLiteral("02.bin"), samplefile(samsung));
    folder.config("persist=true\n[02.bin]\nwritefault=0x70000012\nwritefaultat=200\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    window.setGeometry(200, 150, 1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    probe.refreshaction()->trigger();
    probe.sourcebox()->setCurrentIndex(0);

    QPoint boxcentre;
    QPoint dialogcentre;
    box.visit = [&](QMessageBox &shown) {
        shown.show();
        boxcentre = shown.frameGeometry().center();
        dialogcentre = probe.targetdialog().frameGeometry().center();
        shown.hide();
    };
    int scrollrange = -1;
    int textheight = 0;
    visithooks hooks;
    hooks.beforesend = [&]() {
        probe.targetbox()->setCurrentIndex(1);
        probe.sendbutton()->click();
        QCoreApplication::sendPostedEvents();
        QPlainTextEdit *line = probe.resultline();
        scrollrange = line->verticalScrollBar()->maximum();
        textheight = int(line->document()->documentLayout()->documentSize().height())
                     * line->fontMetrics().lineSpacing();
    };
    const dialogvisit visit = visitdialog(window, probe, -1, hooks);
    Q_UNUSED(visit);
    QCOMPARE(box.boxes.size(), 1);
    QVERIFY2(std::abs(boxcentre.x() - dialogcentre.x()) <= 1 && std::abs(boxcentre.y() - dialogcentre.y()) <= 1,
             qPrintable(QStringLiteral("box at %1,%2, dialog at %3,%4")
                            .arg(boxcentre.x())
                            .arg(boxcentre.y())
                            .arg(dialogcentre.x())
                            .arg(dialogcentre.y())));
    QVERIFY2(probe.resultline()->toPlainText().contains(deep), qPrintable(probe.resultline()->toPlainText()));
    QCOMPARE(scrollrange, 0);
    QVERIFY2(textheight <= probe.resultline()->viewport()->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(textheight).arg(probe.resultline()->viewport()->height())));
}

// A second start hands a file over while the dialog is open: it becomes
// current behind the dialog, but the send writes what the dialog opened with.
void tst_send::handover()
{
    datafolder data;
    const QByteArray full = samplefile(dell);
    const QByteArray base = samplefile(analog);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), samplefile(laptop));
    folder.add(QStringLiteral("02.bin"), samplefile(samsung));
    folder.config("persist=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    QTemporaryDir files;
    const QString shown = files.filePath(QStringLiteral("shown.bin"));
    const QString late = files.filePath(QStringLiteral("late.bin"));
    writefile(shown, full);
    writefile(late, base);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    window.loadfile(shown);
    QCOMPARE(probe.sourcebox()->currentIndex(), 2);

    visithooks hooks;
    hooks.beforesend = [&]() {
        probe.receivemessage(encodehandover({"/usr/bin/Velquin", QFile::encodeName(late)}, QByteArray()));
        QCOMPARE(probe.sourcebox()->currentIndex(), 3);
    };
    const dialogvisit visit = visitdialog(window, probe, 1, hooks);
    QCOMPARE(visit.sourceline, QStringLiteral("Quelle: Datei : shown.bin"));
    QCOMPARE(visit.pauses.size(), 32);
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("02.bin"))), full);
}

void tst_send::guards_data()
{
    QTest::addColumn<bool>("source");
    QTest::addColumn<bool>("target");
    QTest::newRow("no source") << false << true;
    QTest::newRow("no target") << true << false;
}

// Without a source or without a target "&Senden" cannot be clicked, and a
// send does nothing at all.
void tst_send::guards()
{
    QFETCH(bool, source);
    QFETCH(bool, target);

    datafolder data;
    const QByteArray second = samplefile(samsung);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), second);
    folder.config("persist=true\n");
    QCOMPARE(folder.use(), LUMBRA_OK);
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    senddialog &dialog = probe.targetdialog();
    QList<senddialog::target> targets;
    if (target)
        targets.append({QStringLiteral("Anzeige 1 : SAM"), handle, second, QString(), false});
    dialog.prepare(source ? samplefile(dell) : QByteArray(), QStringLiteral("Datei : x.bin"), targets,
                   target ? 0 : -1);
    QVERIFY(!probe.sendbutton()->isEnabled());
    const QString statusbefore = probe.statusbar()->currentMessage();

    QList<int> pauses;
    setpausehandler([&pauses](int milliseconds) { pauses.append(milliseconds); });
    dialog.send();
    setpausehandler({});

    QVERIFY(pauses.isEmpty());
    QVERIFY(box.boxes.isEmpty());
    QVERIFY(!probe.sendbutton()->isEnabled());
    QCOMPARE(probe.resultline()->toPlainText(), QString());
    QCOMPARE(probe.statusbar()->currentMessage(), statusbefore);
    QVERIFY(!QFileInfo::exists(data.backups()));
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("01.bin"))), second);
}

QTEST_MAIN(tst_send)
#include "tst_send.moc"
