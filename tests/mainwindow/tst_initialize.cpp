// The start-up routine: library check, displays or command-line files, the
// splash texts with their pauses and the closing status-bar message.
#include "windowfixture.h"
#include "windowprobe.h"

#include "splash.h"

#include <QComboBox>
#include <QLabel>
#include <QSplashScreen>
#include <QAction>
#include <QStatusBar>
#include <QTextDocument>

using namespace fixture;

namespace {
using shown = QPair<QString, int>; // splash text, pause after it

// The splash text as a person reads it: the label is rich text.
QString plain(const QString &label)
{
    // The label's own markup is dropped here, so the expected texts can be written plainly. A name
    // such as "m<b>.bin" survives only if it was escaped before it was put into the label.
    QTextDocument document;
    document.setHtml(label);
    return document.toPlainText();
}
} // namespace

// init() sets up a splash screen, a working folder and a simulated display. A test then runs
// initialize() and compares the recorded splash texts, the boxes and the window's state.
class tst_initialize : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutarguments();
    void files_data();
    void files();
    void libraryresult_data();
    void libraryresult();

private:
    QList<shown> splashtexts;
    QScopedPointer<splash> splashscreen;
    QScopedPointer<QTemporaryDir> folder;
    // Lives as long as the test object, so what one test puts into it is seen by the next unless
    // cleanup() takes it out.
    displayfolder displays;
    boxrecorder box;
    QString startfolder;
};

void tst_initialize::init()
{
    box.boxes.clear();
    splashtexts.clear();
    splashscreen.reset(new splash);
    // Called at each pause with its length, this notes what the label shows at that moment. A text
    // that is replaced before a pause comes is not recorded.
    setpausehandler([this](int milliseconds) {
        splashtexts.append({plain(splashscreen->messagelabel->text()), milliseconds});
    });
    folder.reset(new QTemporaryDir);
    // Remembered before the change below. The tests name their files relative to the current
    // folder, which is why it has to be the temporary one.
    startfolder = QDir::currentPath();
    QDir::setCurrent(folder->path());
    displays.add(QStringLiteral("a.bin"), edidbytes(withextension));
    // Points the library at the folder with the sample display; it has to be set before
    // initialize() runs.
    qputenv("LUMBRA_SIMULATION", displays.dir.path().toLocal8Bit());
}

void tst_initialize::cleanup()
{
    // Left first, because the next init() deletes the temporary folder and the process should not
    // still be standing in it.
    QDir::setCurrent(startfolder);
    // The ini file would otherwise carry the result code of one libraryresult row over to the next
    // test.
    QFile::remove(displays.dir.filePath(QStringLiteral("lumbra-sim.ini")));
    // The handler captures this object, so an empty one takes its place as soon as the test is
    // over.
    setpausehandler({});
}

void tst_initialize::withoutarguments()
{
    velquin window(splashscreen.get(), {QStringLiteral("/usr/bin/Velquin")});
    windowprobe probe(window);
    QVERIFY(window.initialize());

    const QList<shown> expected{{QStringLiteral("Initializing application...done."), 200},
                                {QStringLiteral("Reading monitor setup..."), 200},
                                {QStringLiteral("Reading monitor setup...done."), 200}};
    QCOMPARE(splashtexts, expected);
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(probe.sourcebox()->count(), 1);
    // With only the program path given, the start reads the displays, so the single entry is a
    // display and not a file.
    QVERIFY(!probe.entries().at(0)->isfile());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Bereit"));
    // No file was opened, so the last folder is still the home folder and not the current one.
    QCOMPARE(probe.lastdir(), QDir::homePath());
}

void tst_initialize::files_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("message");

    const QString done = QStringLiteral("Reading files...done.");
    const QString ready = QStringLiteral("Bereit");

    // The splash shows only the last 12 characters of an argument: "sub/monitor-left.bin" becomes
    // "tor-left.bin". The list entry shows the whole name without its folder.
    QTest::newRow("one .bin") << QStringList{QStringLiteral("sub/monitor-left.bin")}
                              << QStringList{QStringLiteral("Reading files...tor-left.bin"), done}
                              << QStringList{QStringLiteral("Datei : monitor-left.bin")} << ready;
    // Shorter than 12 characters, so the name is shown as it is.
    QTest::newRow("short path") << QStringList{QStringLiteral("x.bin")}
                                << QStringList{QStringLiteral("Reading files...x.bin"), done}
                                << QStringList{QStringLiteral("Datei : x.bin")} << ready;
    // On Linux a backslash is a character of the name, not a folder
    // separator: the file named is opened, not back/slash.bin beside it.
    QTest::newRow("backslash") << QStringList{QStringLiteral("back\\slash.bin")}
                               << QStringList{QStringLiteral("Reading files...ck\\slash.bin"), done}
                               << QStringList{QStringLiteral("Datei : back\\slash.bin")} << ready;
    QTest::newRow("markup in the name") << QStringList{QStringLiteral("m<b>.bin")}
                                        << QStringList{QStringLiteral("Reading files...m<b>.bin"), done}
                                        << QStringList{QStringLiteral("Datei : m<b>.bin")} << ready;
    // A refused file still gets its own splash text, which names the suffix instead of the file,
    // and the closing text follows even though nothing was loaded.
    QTest::newRow("a.txt alone")
        << QStringList{QStringLiteral("a.txt")} << QStringList{QStringLiteral("Reading files...no txt files."), done}
        << QStringList() << QStringLiteral("Die Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).");
    // The suffix is put into lower case for the splash: a.TXT gives "no txt files."
    QTest::newRow(".bin and .TXT")
        << QStringList{QStringLiteral("x.bin"), QStringLiteral("a.TXT")}
        << QStringList{QStringLiteral("Reading files...x.bin"), QStringLiteral("Reading files...no txt files."), done}
        << QStringList{QStringLiteral("Datei : x.bin")}
        << QStringLiteral("Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).");
    // b.dat is never written by files(), so it is refused by its suffix before anything tries to
    // open it.
    QTest::newRow("two non-.bin")
        << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.dat")}
        << QStringList{QStringLiteral("Reading files...no txt files."), QStringLiteral("Reading files...no dat files."),
                       done}
        << QStringList() << QStringLiteral("Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar).");
    // Three separate files where the file system tells case apart, each loaded under its own
    // spelling and in the order given.
    QTest::newRow("suffix in any case")
        << QStringList{QStringLiteral("X.BIN"), QStringLiteral("x.Bin"), QStringLiteral("x.bin")}
        << QStringList{QStringLiteral("Reading files...X.BIN"), QStringLiteral("Reading files...x.Bin"),
                       QStringLiteral("Reading files...x.bin"), done}
        << QStringList{QStringLiteral("Datei : X.BIN"), QStringLiteral("Datei : x.Bin"), QStringLiteral("Datei : x.bin")}
        << ready;
}

void tst_initialize::files()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, loaded);
    QFETCH(QString, message);

    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("sub")));
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("back")));
    // back/slash.bin exists as well, so a backslash taken for a separator would open a real file
    // and show up as a wrong list entry, not as an error.
    for (const char *name : {"sub/monitor-left.bin", "x.bin", "X.BIN", "x.Bin", "m<b>.bin", "back\\slash.bin", "back/slash.bin"})
        writefile(folder->filePath(QLatin1String(name)), edidbytes(baseonly));
    writefile(folder->filePath(QStringLiteral("a.txt")), "text");

    velquin window(splashscreen.get(), QStringList{QStringLiteral("/usr/bin/Velquin")} + arguments);
    windowprobe probe(window);
    QVERIFY(window.initialize());

    // This text opens each start that gets past the library check; the rows list only what comes
    // after it.
    QList<shown> expected{{QStringLiteral("Initializing application...done."), 200}};
    for (const QString &text : std::as_const(texts))
        expected.append({text, 200});
    QCOMPARE(splashtexts, expected);
    QVERIFY(box.boxes.isEmpty());
    // The displays are not read when files are named.
    QStringList items;
    for (int i = 0; i < probe.sourcebox()->count(); ++i)
        items.append(probe.sourcebox()->itemText(i));
    QCOMPARE(items, loaded);
    QCOMPARE(probe.statusbar()->currentMessage(), message);
    // Saving and the rest need an entry, as after a refresh that found none.
    const bool any = !loaded.isEmpty();
    QCOMPARE(probe.saveaction()->isEnabled(), any);
    QCOMPARE(probe.expandaction()->isEnabled(), any);
    QCOMPARE(probe.advancedaction()->isEnabled(), any);
    QCOMPARE(probe.sendaction()->isEnabled(), any);
}

void tst_initialize::libraryresult_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("starts");
    // Of the two codes in the 0x6 range only this one lets the program start. The last row is one
    // higher and must already fail, so the check cannot accept the whole range.
    QTest::newRow("driver not available: goes on") << QByteArray("0x60000001") << true;
    QTest::newRow("driver not installed: fails") << QByteArray("0x70000005") << false;
    QTest::newRow("just above the warning: fails") << QByteArray("0x60000002") << false;
}

void tst_initialize::libraryresult()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, starts);
    // Gives a line such as "init=0x70000005". It has to be written before initialize(), which asks
    // the library for its result.
    displays.config("init=" + code + "\n");

    velquin window(splashscreen.get(), {QStringLiteral("/usr/bin/Velquin")});
    windowprobe probe(window);
    QCOMPARE(window.initialize(), starts);

    if (starts) {
        QVERIFY(box.boxes.isEmpty());
        // value(0) returns an empty pair when nothing was recorded, so the comparison fails with a
        // message where at(0) would stop the program.
        QCOMPARE(splashtexts.value(0), shown(QStringLiteral("Initializing application...done."), 200));
        QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Bereit"));
        return;
    }
    QCOMPARE(box.boxes.size(), 1);
    // The failure text stays for 1000 milliseconds, five times as long as the others, and the
    // closing text is the last: no reading of displays or files follows.
    const QList<shown> expected{{QStringLiteral("Initializing application...failed."), 1000},
                                {QStringLiteral("Closing application..."), 200}};
    QCOMPARE(splashtexts, expected);
    // Nothing was read and the window was never shown.
    QCOMPARE(probe.sourcebox()->count(), 0);
    QVERIFY(!window.isVisible());
    // The box's icon, title and text are checked for this code alone; for the other failing code
    // one box and the splash texts are enough.
    if (code == "0x70000005") {
        QCOMPARE(box.boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(box.boxes.at(0).title, QStringLiteral("Velquin Writer: Fehler"));
        QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("Treiber nicht installiert.")));
    }
}

QTEST_MAIN(tst_initialize)
#include "tst_initialize.moc"
