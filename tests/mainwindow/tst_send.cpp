// Sending an EDID to a simulated display: the target list, the backup of the
// display's EDID before the first page, the questions before a write without
// one or to a display that changed, the pages that reach the EEPROM with
// corrected checksums, the write failures, the verification by reading back,
// the dialog's source, progress and result, and the display's entry read
// again afterwards. Pauses go through the seam and are counted.
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "handover.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include <unistd.h>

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
    return QByteArray(reinterpret_cast<const char *>(entry->data), sourceentry::size);
}

QByteArray decoderbytes(const edid *decoder)
{
    QByteArray bytes(256, '\0');
    decoder->rawdata(bytes.data());
    return bytes;
}

QByteArray displaybytes(const sourceentry *entry)
{
    return QByteArray(reinterpret_cast<const char *>(entry->displaybytes), sourceentry::size);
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
    QString folder;             // the backups folder: "", "blocked" (a file in the way), "read-only"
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
    const QString partial = QStringLiteral(" Die ersten %3 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt "
                                           "eine unvollständige EDID. Die vorherige EDID liegt in %2.");
    const QString notsent = QStringLiteral("Nichts gesendet: %1 bleibt unverändert.");
    const QString unsaved = QStringLiteral("Die aktuelle EDID von %1 konnte nicht gesichert werden (");
    const QString unreadable =
        QStringLiteral("Die aktuelle EDID von %1 konnte nicht gesichert werden (I2C Lesefehler). Trotzdem senden?");
    const QString otherdisplay = QStringLiteral(
        "Anzeige 2 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?");
    const int wrong127 = (quint8(full[127]) + 1) % 256;
    const int changed254 = (quint8(full[254]) + 5) % 256;
    // Byte 126 = 2, block 0 still summing to 0.
    const QByteArray twoextensions = withbyte(withbyte(full, 126, 2), 127, (quint8(full[127]) + 255) % 256);
    // Another week of manufacture: the same model, another EEPROM content.
    const QByteArray replaced = withbyte(second, 16, quint8(second[16]) ^ 0x01);

    sendcase c;
    c.source = full;
    c.sent = full;
    c.written = 256;
    c.pages = 32;
    c.accepted = 32;
    c.message = success;
    c.result = success;
    c.colour = QStringLiteral("green");
    const sendcase sent = c; // a whole send of the Dell to display 2

    QTest::newRow("with extension: 32 pages") << c;

    c.source = base;
    c.sent = padded(base);
    c.written = 128;
    c.pages = c.accepted = c.total = 16;
    QTest::newRow("without extension: 16 pages, 128 bytes compared") << c;

    c = sent;
    c.source = twoextensions;
    c.sent = twoextensions;
    QTest::newRow("byte 126 = 2: an extension follows, 32 pages") << c;

    c = sent;
    c.source = withbyte(full, 127, wrong127);
    QTest::newRow("wrong block-0 checksum is sent corrected") << c;

    c = sent;
    c.source = withbyte(full, 254, changed254);
    c.sent = withbyte(withbyte(full, 254, changed254), 255, (quint8(full[255]) + 256 - 5) % 256);
    QTest::newRow("wrong block-1 checksum is corrected over byte 254") << c;

    c = sent;
    c.faults = "writeprotect=true\n";
    c.written = 0;
    c.pages = 1;
    c.accepted = 0;
    c.boxes = QStringList{writeerror};
    c.message = c.result = protectedic;
    c.colour = QStringLiteral("red");
    QTest::newRow("write-protected IC") << c;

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
    c.message = c.result = failure;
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
    c.message = c.result = failure;
    c.time = 6000;
    c.colour = QStringLiteral("red");
    c.backup = false;
    QTest::newRow("no backup and no read-back: sent after Yes") << c;

    // A failed read-back leaves zeros, which equal what a blank EEPROM sends.
    c.source = c.sent = QByteArray(256, '\0');
    c.fromdisplay = true;
    c.written = 128;
    c.pages = c.accepted = c.total = 16;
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

    c.later.clear();
    c.folder = QStringLiteral("blocked");
    c.boxes = QStringList{unsaved + QStringLiteral("Ordner ")};
    QTest::newRow("backups folder cannot be made: No writes nothing") << c;

    c.folder = QStringLiteral("read-only");
    c.boxes = QStringList{unsaved};
    QTest::newRow("read-only backups folder: No writes nothing") << c;

    c = sent;
    c.folder = QStringLiteral("blocked");
    c.answer = QMessageBox::Yes;
    c.boxes = QStringList{unsaved + QStringLiteral("Ordner ")};
    c.backup = false;
    QTest::newRow("backups folder cannot be made: Yes sends") << c;

    c = refused;
    c.later.clear();
    c.changed = replaced;
    c.boxes = QStringList{otherdisplay};
    QTest::newRow("display changed since the list was read: No writes nothing") << c;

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
    if (c.folder == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("root writes into a read-only folder");

    datafolder data;
    if (c.folder == QLatin1String("blocked")) {
        writefile(data.dir.filePath(QStringLiteral("Velquin")), "in the way");
    } else if (c.folder == QLatin1String("read-only")) {
        QVERIFY(QDir().mkpath(data.backups()));
        QVERIFY(QFile::setPermissions(data.backups(), QFile::ReadOwner | QFile::ExeOwner));
    }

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
    QCOMPARE(entrybytes(probe.sources().at(current)), padded(c.source));
    const QString sourcetext = probe.sourcebox()->itemText(current);
    const QString targetname = probe.sourcebox()->itemText(1);
    QCOMPARE(displaybytes(probe.sources().at(1)), second);
    const QStringList hexbefore = probe.decoders().at(1)->hextexts();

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
        QVERIFY2(box.boxes.at(shown).text.contains(QString(c.boxes.at(shown)).replace(QLatin1String("%1"), targetname)),
                 qPrintable(box.boxes.at(shown).text));
    if (c.message.isEmpty()) {
        QCOMPARE(probe.statusbar()->currentMessage(), statusbefore);
    } else {
        QCOMPARE(probe.statusbar()->currentMessage(), QString(c.message).replace(QLatin1String("%1"), targetname));
        QCOMPARE(messagetime(probe.statusbar()), c.time);
    }

    // A backup holds the display's bytes from before the send, under a name
    // of the time and the display.
    const QStringList backups = data.backupnames();
    QString backuppath;
    if (c.backup) {
        QCOMPARE(backups.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d{6}_Anzeige-2_[A-Za-z0-9._-]+\\.bin$"))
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
    QCOMPARE(entrybytes(probe.sources().at(current)), padded(c.source));
    QCOMPARE(decoderbytes(probe.decoders().at(current)), padded(c.source));

    // Once a page has reached the display, its entry shows what it holds
    // now, as far as it can still be read; the list stays where it was.
    QCOMPARE(probe.sourcebox()->currentIndex(), current);
    if (c.accepted > 0 && c.later.isEmpty()) {
        const edid now(reinterpret_cast<const unsigned char *>(image.constData()));
        QCOMPARE(probe.decoders().at(1)->hextexts(), now.hextexts());
        QCOMPARE(displaybytes(probe.sources().at(1)), image);
        QString name;
        now.displayname(name);
        QCOMPARE(probe.sourcebox()->itemText(1), QStringLiteral("Anzeige 2 : ") + name);
    } else {
        QCOMPARE(probe.decoders().at(1)->hextexts(), hexbefore);
        QCOMPARE(displaybytes(probe.sources().at(1)), second);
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
    QVERIFY(!probe.sources().at(1)->modified);
    QCOMPARE(probe.decoders().at(1)->reportlines(), now.reportlines());
    QCOMPARE(tabletexts(probe), now.hextexts());
    QCOMPARE(probe.edidlabel()->toolTip(), QStringLiteral("Prüfsumme gültig"));
    QCOMPARE(probe.extensionlabel()->toolTip(), QStringLiteral("nicht vorhanden"));
    QCOMPARE(displaybytes(probe.sources().at(1)), image);

    // The next send compares with the bytes read after this one: no question.
    visitdialog(window, probe, 1);
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(data.backupnames().size(), 2);
}

// A write broken off at offset 24 leaves a half-written display; the backup,
// opened through "Sicherungen…" and sent back, restores it byte for byte.
void tst_send::restore()
{
    datafolder data;
    const QByteArray full = samplefile(dell);
    const QByteArray second = samplefile(samsung);
    displayfolder folder;
    folder.add(QStringLiteral("01.bin"), full);
    folder.add(QStringLiteral("02.bin"), second);
    folder.config("persist=true\n[02.bin]\nwritefault=0x70000012\nwritefaultat=24\n");
    QCOMPARE(folder.use(), LUMBRA_OK);

    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();
    probe.sourcebox()->setCurrentIndex(0);
    const dialogvisit broken = visitdialog(window, probe, 1);
    const QString image = folder.dir.filePath(QStringLiteral("02.bin"));
    QCOMPARE(readfile(image), full.left(24) + second.mid(24));
    const QStringList first = data.backupnames();
    QCOMPARE(first.size(), 1);
    const QString backup = QDir(data.backups()).filePath(first.at(0));
    QVERIFY(broken.result.contains(QStringLiteral("Die ersten 24 Bytes wurden bereits geschrieben")));
    QVERIFY(broken.result.endsWith(QStringLiteral("Die vorherige EDID liegt in ") + backup + QLatin1Char('.')));

    // The faulty page mended.
    folder.config("persist=true\n");
    reconnect(folder);
    dialogrecorder dialogs;
    dialogs.openanswer = backup;
    probe.backupaction()->trigger();
    QCOMPARE(dialogs.directories, QStringList{data.backups()});
    QCOMPARE(probe.sourcebox()->currentIndex(), 2);
    QCOMPARE(probe.sourcebox()->itemText(2), QStringLiteral("Datei : ") + first.at(0));

    box.boxes.clear();
    // The half-written entry names the display by the new bytes 8 to 11.
    const QString halfwritten = probe.sourcebox()->itemText(1);
    const dialogvisit restored = visitdialog(window, probe, 1);
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(restored.result, QStringLiteral("Das Schreiben von ") + halfwritten + QStringLiteral(" war erfolgreich."));
    QCOMPARE(readfile(image), second);
    // The half-written EDID was backed up in its turn; the first backup stays.
    QCOMPARE(data.backupnames().size(), 2);
    QCOMPARE(readfile(backup), second);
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

// Without a source or without a target "&Senden" does nothing at all.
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
        targets.append({QStringLiteral("Anzeige 1 : SAM"), handle, second});
    dialog.prepare(source ? samplefile(dell) : QByteArray(), QStringLiteral("Datei : x.bin"), targets);
    const QString statusbefore = probe.statusbar()->currentMessage();

    QList<int> pauses;
    setpausehandler([&pauses](int milliseconds) { pauses.append(milliseconds); });
    probe.sendbutton()->click();
    setpausehandler({});

    QVERIFY(pauses.isEmpty());
    QVERIFY(box.boxes.isEmpty());
    QVERIFY(probe.sendbutton()->isEnabled());
    QCOMPARE(probe.resultline()->toPlainText(), QString());
    QCOMPARE(probe.statusbar()->currentMessage(), statusbefore);
    QVERIFY(!QFileInfo::exists(data.backups()));
    QCOMPARE(readfile(folder.dir.filePath(QStringLiteral("01.bin"))), second);
}

QTEST_MAIN(tst_send)
#include "tst_send.moc"
