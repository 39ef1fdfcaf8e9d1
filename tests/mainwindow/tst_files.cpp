// EDID files: loading, the open dialog, saving raw data and the report,
// messages of a second start, drag and drop.
#include "../fifo.h"
#include "handover.h"
#include "windowfixture.h"
#include "windowprobe.h"

#include <QAction>
#include <QComboBox>
#include <QMimeData>
#include <QProcess>
#include <QStatusBar>
#include <QTableView>
#include <QTextDocument>
#include <QUrl>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace fixture;

namespace {
// Cuts the entry's buffer to 256 bytes, two blocks of 128, so comparisons cover the base block and
// the first extension and nothing behind them. The index must name an existing entry.
QByteArray entrybytes(const windowprobe &probe, int index)
{
    return probe.entries().at(index)->bytes().left(256);
}

// The text report of a file as the command-line report tool prints it.
QByteArray toolreport(const QString &file)
{
    // The separate tool supplies the expected text, so the report format is not repeated here:
    // savesbytesorreport compares the window's saved report with this output byte for byte.
    QProcess tool;
    tool.start(QStringLiteral(VELQUIN_BINARY_DIR "/edidreport"), {file});
    // waitForFinished also returns false when the tool could not be started, and the exit status
    // and code mean something only after it returned true, hence the order. QVERIFY would return
    // without a value, so the failure ends the program through qFatal.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        qFatal("edidreport failed on %s", qPrintable(file));
    return tool.readAllStandardOutput();
}

// The caller owns the result; both drag tests hold it in a QScopedPointer. The order of the paths
// is kept, and it matters: whether a drag is accepted depends on the first one.
QMimeData *urls(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &path : paths)
        list.append(QUrl::fromLocalFile(path));
    data->setUrls(list);
    return data;
}

// What a person reads in a box whose text is rich text.
QString rendered(const QString &text)
{
    // An unescaped "a<b>c.bin" would come out as "ac.bin", because the parser takes <b> for a tag.
    // Only a name that was escaped for the box reads the same again here.
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Makes every write of this process beyond `bytes` fail, as a full disk would.
class filesizelimit
{
public:
    explicit filesizelimit(rlim_t bytes)
    {
        // Going beyond RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, write() returns an error instead, and that is what the code under test
        // has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard limit stays, since a process without privileges
        // could not raise it again and the destructor could then not restore the old value.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~filesizelimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    // A copy would set the limit back a second time, at its own end of life instead of at the end
    // of the guarded block.
    filesizelimit(const filesizelimit &) = delete;
    filesizelimit &operator=(const filesizelimit &) = delete;

private:
    rlimit saved{};
};

} // namespace

// Each test builds its own window and looks into it through a windowprobe. The recorder for
// message boxes lives as long as the test object, so it is shared by all tests, while the folder
// is replaced for each.
class tst_files : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The boxes must
    // be cleared because the tests compare their exact number.
    void init()
    {
        box.boxes.clear();
        // Resetting the pointer deletes the previous QTemporaryDir, which removes its folder and
        // whatever a test left in it.
        folder.reset(new QTemporaryDir);
        QVERIFY(folder->isValid());
    }

    void shortfileloads();
    void refusedfiles_data();
    void refusedfiles();
    void namesshownasgiven_data();
    void namesshownasgiven();
    void opendialog();
    void savesbytesorreport_data();
    void savesbytesorreport();
    void savingadaptedentry();
    void failedsavekeepsoldfile();
    void unwritablefolder();
    void secondstart_data();
    void secondstart();
    void secondstartnames_data();
    void secondstartnames();
    void secondstartmanyfiles();
    void dropsseveralfiles();
    void dragrefusedwhenfirstisnotbin();

private:
    // Only joins the name to the folder; nothing is created, so a test can also name files and
    // folders that do not exist.
    QString path(const QString &name) const { return folder->filePath(name); }
    QString folderpath() const { return folder->path(); }

    QScopedPointer<QTemporaryDir> folder; // a fresh one for every test

    boxrecorder box;
};

void tst_files::shortfileloads()
{
    const QByteArray bytes = corpusfile(baseonly);
    // Guards the sample itself: the padding checks below mean something only if the file is
    // exactly one block long.
    QCOMPARE(bytes.size(), 128);
    writefile(path(QStringLiteral("short.bin")), bytes);

    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(path(QStringLiteral("short.bin")));

    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(probe.sourcebox()->count(), 1);
    QCOMPARE(probe.sourcebox()->itemText(0), QStringLiteral("Datei : short.bin"));
    // Two QImages of different formats compare as unequal even when they look alike, so both sides
    // are converted to the same format first.
    const QImage icon = probe.sourcebox()->itemIcon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon, QImage(QStringLiteral(":/images/Images/Tesk/edid.png")).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(probe.sourcebox()->currentIndex(), 0);
    QCOMPARE(probe.entries().at(0)->name, QStringLiteral("short.bin"));
    QVERIFY(probe.entries().at(0)->isfile());
    // The entry holds two blocks: the 128 bytes of the file, then 128 zeros in place of the second
    // block.
    QCOMPARE(entrybytes(probe, 0), bytes + QByteArray(128, '\0'));
    // With eight bytes to a row, row 31 and column 7 are byte 31 * 8 + 7 = 255, the last of the
    // 256, so the padding is displayed to its end.
    QCOMPARE(probe.rawview()->model()->index(31, 7).data().toString(), QStringLiteral("00"));
    QVERIFY(probe.saveaction()->isEnabled());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("EDID eingelesen"));
    QCOMPARE(probe.lastdir(), folderpath());
}

void tst_files::refusedfiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    // The %1 stays in the column and is filled in by refusedfiles, since the folder's path is new
    // for each row.
    const QString unreadable = QStringLiteral("%1 konnte zum Lesen nicht geöffnet werden.");
    const QString wrong = QStringLiteral("%1 konnte nicht gelesen werden.");
    const QByteArray good = edidbytes(withextension);
    // An EDID starts with 00 FF FF FF FF FF FF 00. The positions are both ends of the header and
    // both ends of the FF run; flipping one bit turns 00 into 10 and FF into EF, so a single wrong
    // byte must be enough to refuse the file.
    for (int position : {0, 1, 6, 7}) {
        QByteArray bytes = good;
        bytes[position] = static_cast<char>(bytes.at(position) ^ 0x10);
        QTest::addRow("header byte %d", position) << QStringLiteral("bad.bin") << bytes << wrong;
    }
    // An empty file can be opened, so it has to fail on its content and give the second message,
    // not the first.
    QTest::newRow("empty file") << QStringLiteral("empty.bin") << QByteArray() << wrong;
    // The zeros that pad a short file must not complete the header.
    QTest::newRow("seven header bytes") << QStringLiteral("seven.bin") << good.left(7) << wrong;
    // In this row and the next two the content is a keyword for refusedfiles, not data: "dir"
    // makes a directory, "fifo" a named pipe, and "none" leaves the path empty.
    QTest::newRow("directory") << QStringLiteral("folder.bin") << QByteArray("dir") << unreadable;
    // An ordinary blocking open of a FIFO for reading waits until a writer opens the other end. A
    // loader that did so could hang here instead of reporting an error.
    QTest::newRow("FIFO") << QStringLiteral("pipe.bin") << QByteArray("fifo") << unreadable;
    QTest::newRow("missing file") << QStringLiteral("missing.bin") << QByteArray("none") << unreadable;
}

void tst_files::refusedfiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);

    const QString file = path(name);
    QFile::remove(file);
    // Declared at function level so that the fifo object still exists while loadfile runs; inside
    // the branch below it would be gone before.
    std::unique_ptr<fifo> pipe;
    if (content == "dir")
        QVERIFY(QDir(folderpath()).mkpath(name));
    else if (content == "fifo")
        pipe = std::make_unique<fifo>(file);
    else if (content != "none")
        writefile(file, content);

    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(QString()); // a null path does nothing
    QVERIFY(box.boxes.isEmpty());
    window.loadfile(file);

    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(box.boxes.at(0).icon, QMessageBox::Warning);
    QCOMPARE(box.boxes.at(0).title, QStringLiteral("Velquin Writer: Warnung"));
    // A failed load names the file with its full path, unlike a failed save, which names it
    // without the folder.
    QVERIFY2(box.boxes.at(0).text.contains(text.arg(file)), qPrintable(box.boxes.at(0).text));
    QCOMPARE(probe.sourcebox()->count(), 0);
    QVERIFY(probe.entries().isEmpty());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Einlesen abgebrochen"));
    // The folder is remembered although the load failed, so the folder of a refused file counts as
    // the last one used as well.
    QCOMPARE(probe.lastdir(), folderpath());
    if (content == "dir")
        QDir(file).removeRecursively();
}

void tst_files::namesshownasgiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("shown");

    // File names may hold markup characters; the box is rich text.
    QTest::newRow("missing") << QStringLiteral("a<b>c.bin") << false
                             << QStringLiteral("%1 konnte zum Lesen nicht geöffnet werden.");
    // Unescaped, this name would read "xy&.bin": the tag disappears and &amp; turns into a plain
    // ampersand. The row covers both kinds of markup at once.
    QTest::newRow("no header") << QStringLiteral("x<i>y&amp;.bin") << false
                               << QStringLiteral("%1 konnte nicht gelesen werden.");
    QTest::newRow("save refused") << QStringLiteral("<u>out.bin") << true
                                  << QStringLiteral("%1 konnte zum Schreiben nicht geöffnet werden.");
}

void tst_files::namesshownasgiven()
{
    QFETCH(QString, name);
    QFETCH(bool, saving);
    QFETCH(QString, shown);

    // Takes the place of the file dialogs, so a triggered action gets its answer from saveanswer
    // and does not wait for a person.
    dialogrecorder dialogs;
    velquin window(nullptr, {});
    windowprobe probe(window);
    if (saving) {
        writefile(path(QStringLiteral("in.bin")), edidbytes(withextension));
        window.loadfile(path(QStringLiteral("in.bin")));
        // The folder "missing" is never created, so the target cannot be opened for writing and
        // the save has to fail with a box.
        dialogs.saveanswer = path(QStringLiteral("missing/") + name);
        probe.saveaction()->trigger();
        shown = shown.arg(name);
    } else {
        // Only the "no header" row starts with x and gets a file, one with the wrong content. The
        // "missing" row must find nothing at its path.
        if (name.startsWith(QLatin1Char('x')))
            writefile(path(name), "not an EDID");
        window.loadfile(path(name));
        shown = shown.arg(path(name));
    }
    // One box exactly: the file loaded first in the saving case must not have raised one of its
    // own.
    QCOMPARE(box.boxes.size(), 1);
    QVERIFY2(rendered(box.boxes.at(0).text).contains(shown), qPrintable(box.boxes.at(0).text));
}

void tst_files::opendialog()
{
    writefile(path(QStringLiteral("open.bin")), edidbytes(withextension));
    dialogrecorder dialogs;
    velquin window(nullptr, {});
    windowprobe probe(window);

    probe.openaction()->trigger(); // cancelled
    QCOMPARE(probe.sourcebox()->count(), 0);
    QCOMPARE(dialogs.captions.value(0), QStringLiteral("Öffne existierende EDID Information"));
    QCOMPARE(dialogs.filters.value(0), QStringLiteral("EDID Files (*.bin)"));

    // From here on each open dialog answers with this file, including the third one, which is
    // opened only to see where it starts.
    dialogs.openanswer = path(QStringLiteral("open.bin"));
    probe.openaction()->trigger();
    QCOMPARE(probe.sourcebox()->count(), 1);
    QCOMPARE(probe.sourcebox()->itemText(0), QStringLiteral("Datei : open.bin"));

    // The next dialog starts in the folder of the last file.
    probe.openaction()->trigger();
    // Index 2 is the third dialog of this test, after the cancelled one and the one that loaded
    // open.bin.
    QCOMPARE(dialogs.directories.value(2), folderpath());
}

void tst_files::savesbytesorreport_data()
{
    // The suffix alone decides what is written. In any case of letters .bin gives the raw bytes;
    // another suffix, or none at all, gives the text report.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("raw");
    QTest::newRow(".bin") << QStringLiteral("out.bin") << true;
    QTest::newRow(".BIN") << QStringLiteral("out.BIN") << true;
    QTest::newRow(".Bin") << QStringLiteral("out.Bin") << true;
    QTest::newRow(".txt") << QStringLiteral("out.txt") << false;
    QTest::newRow(".dat") << QStringLiteral("out.dat") << false;
    QTest::newRow("no suffix") << QStringLiteral("out") << false;
}

void tst_files::savesbytesorreport()
{
    QFETCH(QString, name);
    QFETCH(bool, raw);

    // No extension announced, yet bytes behind the base block: they are
    // kept in the entry but never written.
    QByteArray bytes = edidbytes(baseonly);
    // Overwrites bytes 128 to 255 with 5A. Zeros there would look the same as the zeroed block
    // expected in the saved file, and the test could not tell the two apart.
    bytes.replace(128, 128, QByteArray(128, '\x5A'));
    writefile(path(QStringLiteral("in.bin")), bytes);
    const QString target = path(name);
    writefile(target, QByteArray(1000, 'o')); // an older, longer file is replaced whole

    dialogrecorder dialogs;
    dialogs.saveanswer = target;
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(path(QStringLiteral("in.bin")));
    QCOMPARE(entrybytes(probe, 0), bytes);
    probe.saveaction()->trigger();

    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(dialogs.captions.value(0), QStringLiteral("Speichere aktuelle EDID Information"));
    QCOMPARE(dialogs.filters.value(0), QStringLiteral("EDID File (*.bin);;EDID Report (*.txt)"));
    // The expected raw file keeps its full 256 bytes: the base block as loaded, then zeros where
    // the entry holds 5A.
    const QByteArray zeroed = bytes.left(128) + QByteArray(128, '\0');
    // The tool reads in.bin, not the saved file, so the window's report must match the one made
    // from the same input by another program.
    QCOMPARE(readfile(target), raw ? zeroed : toolreport(path(QStringLiteral("in.bin"))));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Datei gespeichert"));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(folderpath()).entryList(QDir::Files).size(), 2);
    QFile::remove(target);
}

void tst_files::savingadaptedentry()
{
    displayfolder displays;
    displays.add(QStringLiteral("a.bin"), edidbytes(withextension));
    // The simulated display has to be in place before the refresh below, which is what creates
    // entry 0.
    QCOMPARE(displays.use(), LUMBRA_OK);
    dialogrecorder dialogs;
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    probe.refreshaction()->trigger();

    // An entry as "EDID anpassen" leaves it.
    sourceentry *entry = probe.entries().at(0);
    // Taken before the star is added, so this copy holds the plain name that must come back after
    // the raw save.
    const QString name = entry->name;
    // An adapted entry carries three marks: the star in its name, the modified flag and the star
    // in the list. They are set together here, and the raw save has to undo all three.
    entry->name += QLatin1Char('*');
    entry->modified = true;
    probe.sourcebox()->setItemText(0, probe.sourcebox()->itemText(0) + QLatin1Char('*'));
    const QString adapted = probe.sourcebox()->itemText(0);

    dialogs.saveanswer = path(QStringLiteral("report.txt"));
    probe.saveaction()->trigger();
    // A report is not a copy of the bytes, so the adapted data still counts as unsaved and the
    // marks stay.
    QVERIFY(entry->modified);
    QCOMPARE(probe.sourcebox()->itemText(0), adapted);

    dialogs.saveanswer = path(QStringLiteral("adapted.bin"));
    probe.saveaction()->trigger();
    QVERIFY(!entry->modified);
    QCOMPARE(entry->name, name);
    // After the raw save the entry is listed as a file, but under the name it had before, not as
    // adapted.bin.
    QCOMPARE(probe.sourcebox()->itemText(0), QStringLiteral("Datei : ") + name);
    QFile::remove(path(QStringLiteral("report.txt")));
    QFile::remove(path(QStringLiteral("adapted.bin")));
}

void tst_files::failedsavekeepsoldfile()
{
    // Much longer than the 3 bytes that can be written, so a save that truncated or partly
    // overwrote the old file would show in the comparison.
    const QByteArray old("an older file that must survive a failed save\n");
    writefile(path(QStringLiteral("in.bin")), edidbytes(withextension));

    dialogrecorder dialogs;
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(path(QStringLiteral("in.bin")));
    // Set by hand to see that a failed save does not clear it; otherwise the changed bytes would
    // pass for saved ones.
    probe.entries().at(0)->modified = true;

    // The two suffixes take the two ways of saving, raw bytes and report, and both must leave the
    // old file alone.
    for (const QString &name : {QStringLiteral("old.bin"), QStringLiteral("old.txt")}) {
        box.boxes.clear();
        writefile(path(name), old);
        dialogs.saveanswer = path(name);
        {
            // The disk fills up after 3 bytes: the write fails half-way.
            filesizelimit limit(3);
            // Only the save runs under the limit. It holds for the whole process, so the block
            // ends before the checks and before the next round writes its file.
            probe.saveaction()->trigger();
        }
        QCOMPARE(box.boxes.size(), 1);
        QVERIFY(box.boxes.at(0).text.contains(
            QStringLiteral("%1 konnte zum Schreiben nicht geöffnet werden.").arg(name)));
        QCOMPARE(box.boxes.at(0).informative,
                 QStringLiteral("Möglicherweise ist kein schreibender Zugriff auf die Datei erlaubt."));
        // The old content must be intact to the last byte, which rules out writing straight into
        // the target.
        QCOMPARE(readfile(path(name)), old);
        QVERIFY(probe.entries().at(0)->modified);
        QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Speichern abgebrochen"));
        // Removed in each round so that the listing after the loop shows in.bin alone, unless the
        // save left something behind.
        QFile::remove(path(name));
    }
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(folderpath()).entryList(QDir::Files), QStringList{QStringLiteral("in.bin")});
}

void tst_files::unwritablefolder()
{
    writefile(path(QStringLiteral("in.bin")), edidbytes(withextension));
    dialogrecorder dialogs;
    dialogs.saveanswer = path(QStringLiteral("missing/out.bin"));
    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(path(QStringLiteral("in.bin")));
    probe.saveaction()->trigger();

    QCOMPARE(box.boxes.size(), 1);
    QVERIFY(box.boxes.at(0).text.contains(QStringLiteral("out.bin konnte zum Schreiben nicht geöffnet werden.")));
    // The box gives only the file's name; the folder part of the target must not appear in it.
    QVERIFY(!box.boxes.at(0).text.contains(QStringLiteral("missing/")));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Speichern abgebrochen"));
    // Saving must not create the missing folder on the way, neither before nor after it fails.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
}

void tst_files::secondstart_data()
{
    // loaded counts the entries afterwards, boxes the warnings raised, and message is the
    // status-bar text after the whole list was handled.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("message");

    // The wording depends on how many files were left out: this one for two or more, the next for
    // one among several, the last for a file that was named alone.
    const QString many = QStringLiteral("Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar).");
    const QString one = QStringLiteral("Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).");
    const QString only = QStringLiteral("Die Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).");
    QTest::newRow("a.bin b.txt c.TXT") << QStringList{QStringLiteral("a.bin"), QStringLiteral("b.txt"),
                                                       QStringLiteral("c.TXT")}
                                       << 1 << 0 << many;
    QTest::newRow("b.txt alone") << QStringList{QStringLiteral("b.txt")} << 0 << 0 << only;
    QTest::newRow("a.bin b.txt") << QStringList{QStringLiteral("a.bin"), QStringLiteral("b.txt")} << 1 << 0 << one;
    // On a file system that tells case apart these are two files, so both are loaded and nothing
    // is left out.
    QTest::newRow("a.bin A.BIN") << QStringList{QStringLiteral("a.bin"), QStringLiteral("A.BIN")} << 2 << 0
                                 << QStringLiteral("EDID eingelesen");
    // Without files nothing is reported. A null QString equals an empty one, so this row expects
    // an empty status bar.
    QTest::newRow("program path alone") << QStringList() << 0 << 0 << QString();
    // A ".bin" that fails to load is left out as much as another suffix.
    QTest::newRow("missing.bin alone") << QStringList{QStringLiteral("missing.bin")} << 0 << 1 << only;
    QTest::newRow("a.bin noheader.bin") << QStringList{QStringLiteral("a.bin"), QStringLiteral("noheader.bin")} << 1
                                        << 1 << one;
    // Three files are left out but only two boxes appear: each .bin that fails to load warns on
    // its own, while b.txt is dropped by its suffix without a box.
    QTest::newRow("missing.bin noheader.bin b.txt")
        << QStringList{QStringLiteral("missing.bin"), QStringLiteral("noheader.bin"), QStringLiteral("b.txt")} << 0
        << 2 << many;
}

void tst_files::secondstart()
{
    QFETCH(QStringList, files);
    QFETCH(int, loaded);
    QFETCH(int, boxes);
    QFETCH(QString, message);

    writefile(path(QStringLiteral("a.bin")), edidbytes(withextension));
    writefile(path(QStringLiteral("A.BIN")), edidbytes(baseonly));
    // Long enough for an EDID, but its first byte is FF where the header has 00, so the file opens
    // and is then refused.
    writefile(path(QStringLiteral("noheader.bin")), QByteArray(256, '\xFF'));
    // The first part is the path of the program and is not treated as a file; it must be there
    // even when no files follow.
    QStringList parts{QStringLiteral("/usr/bin/Velquin")};
    for (const QString &file : std::as_const(files))
        parts.append(path(file));

    velquin window(nullptr, {});
    windowprobe probe(window);
    // This is the plain form of the message, its parts joined by question marks:
    // "/usr/bin/Velquin?<folder>/a.bin?<folder>/b.txt". The names are absolute, so no starting
    // folder is needed.
    probe.receivemessage(parts.join(QLatin1Char('?')));

    QCOMPARE(box.boxes.size(), boxes);
    QCOMPARE(probe.sourcebox()->count(), loaded);
    QCOMPARE(probe.statusbar()->currentMessage(), message);
}

void tst_files::secondstartnames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("x.bin");
    // The question mark also separates the parts of the plain form used in secondstart. Split
    // there, this name would become "w" and "x.bin".
    QTest::newRow("question mark") << QStringLiteral("w?x.bin");
    QTest::newRow("blank") << QStringLiteral("two words.bin");
    QTest::newRow("newline") << QStringLiteral("line\nbreak.bin");
    QTest::newRow("not ASCII") << QStringLiteral("Größe-éà.bin");
    // Decoded once too often, %41 would turn into the letter A and the window would look for
    // "100A.bin".
    QTest::newRow("percent sign") << QStringLiteral("100%41.bin");
    // A backslash is a character of the name on Linux: back/slash.bin, also
    // there, must not be taken for it.
    QTest::newRow("backslash") << QStringLiteral("back\\slash.bin");
}

// The later start was started in another folder than the running copy and
// names its file relative to that folder; the name may hold any character.
void tst_files::secondstartnames()
{
    QFETCH(QString, name);

    QVERIFY(QDir(folderpath()).mkpath(QStringLiteral("later")));
    QVERIFY(QDir(folderpath()).mkpath(QStringLiteral("running")));
    writefile(path(QStringLiteral("later/") + name), edidbytes(withextension));
    writefile(path(QStringLiteral("running/") + name), edidbytes(baseonly)); // must not be taken
    QVERIFY(QDir(folderpath()).mkpath(QStringLiteral("later/back")));
    writefile(path(QStringLiteral("later/back/slash.bin")), edidbytes(baseonly)); // nor this
    const QString previous = QDir::currentPath();
    // The window now runs in the folder holding the wrong file of the same name, so a relative
    // name resolved against its own folder would load the wrong bytes.
    QVERIFY(QDir::setCurrent(path(QStringLiteral("running"))));

    velquin window(nullptr, {});
    windowprobe probe(window);
    // Names and folder are passed as the bytes of the file system. notes.txt follows the tested
    // name to show that the arguments behind it still arrive separately; it accounts for the one
    // file left out.
    const QString message = encodehandover({"/usr/bin/Velquin", QFile::encodeName(name), "notes.txt"},
                                           QFile::encodeName(path(QStringLiteral("later"))));
    probe.receivemessage(message);
    // Set back before the checks, because a failing check returns at once and would leave the
    // process in a folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(probe.sourcebox()->count(), 1);
    QCOMPARE(probe.entries().at(0)->name, name);
    // Only the file in "later" has these bytes, so the comparison shows which of the files was
    // opened.
    QCOMPARE(entrybytes(probe, 0), edidbytes(withextension));
    QCOMPARE(probe.lastdir(), path(QStringLiteral("later")));
    QCOMPARE(probe.statusbar()->currentMessage(),
             QStringLiteral("Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar)."));
}

// 10,000 arguments in one message: every one is looked at, the last too.
void tst_files::secondstartmanyfiles()
{
    writefile(path(QStringLiteral("a.bin")), edidbytes(withextension));
    writefile(path(QStringLiteral("A.BIN")), edidbytes(baseonly));
    QStringList parts{QStringLiteral("/usr/bin/Velquin"), path(QStringLiteral("a.bin"))};
    // 9998 names that are refused by suffix, plus a.bin and A.BIN, make the 10,000 arguments. The
    // notes files are never written, and their absence must not raise boxes.
    for (int i = 0; i < 9998; ++i)
        parts.append(path(QStringLiteral("notes%1.txt").arg(i)));
    parts.append(path(QStringLiteral("A.BIN")));

    velquin window(nullptr, {});
    windowprobe probe(window);
    probe.receivemessage(parts.join(QLatin1Char('?')));
    QVERIFY(box.boxes.isEmpty());
    QCOMPARE(probe.sourcebox()->count(), 2);
    // A.BIN stands behind all the refused names, so it becomes the second entry only if the list
    // is worked through to its end.
    QCOMPARE(probe.entries().at(1)->name, QStringLiteral("A.BIN"));
    QCOMPARE(probe.statusbar()->currentMessage(),
             QStringLiteral("Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar)."));
}

void tst_files::dropsseveralfiles()
{
    writefile(path(QStringLiteral("one.bin")), edidbytes(withextension));
    writefile(path(QStringLiteral("two.BIN")), edidbytes(baseonly));
    writefile(path(QStringLiteral("notes.txt")), "text");

    velquin window(nullptr, {});
    windowprobe probe(window);
    // The events only borrow the mime data, so it is declared before them and outlives both. The
    // unwanted file sits in the middle to show that loading goes on behind it.
    QScopedPointer<QMimeData> data(urls({path(QStringLiteral("one.bin")), path(QStringLiteral("notes.txt")),
                                         path(QStringLiteral("two.BIN"))}));

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Events may start out accepted. Ignoring this one first means that an accepted event
    // afterwards is the window's own doing.
    enter.ignore();
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());

    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(&window, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(probe.sourcebox()->count(), 2);
    QCOMPARE(probe.sourcebox()->itemText(0), QStringLiteral("Datei : one.bin"));
    QCOMPARE(probe.sourcebox()->itemText(1), QStringLiteral("Datei : two.BIN"));
    // Each loaded file becomes the current one, so the selection ends on the last file of the
    // drop.
    QCOMPARE(probe.sourcebox()->currentIndex(), 1);
}

void tst_files::dragrefusedwhenfirstisnotbin()
{
    velquin window(nullptr, {});
    windowprobe probe(window);
    // Neither file exists, so the decision rests on the names alone. A .bin in second place does
    // not help; in dropsseveralfiles the first one is a .bin and the drag is accepted.
    QScopedPointer<QMimeData> data(urls({path(QStringLiteral("notes.txt")), path(QStringLiteral("one.bin"))}));

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(&window, &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Es können nur .bin Dateien geöffnet werden."));
    QCOMPARE(probe.sourcebox()->count(), 0);
}

// The tests build widgets, so they need the application object that this main creates. The moc
// file comes after the class because its Q_OBJECT code is defined in this source and not in a
// header.
QTEST_MAIN(tst_files)
#include "tst_files.moc"
