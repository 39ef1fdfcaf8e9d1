// Runs the real drvsetup, copied with the files it installs into a temporary
// application folder, against a temporary DESTDIR. PATH holds only logging
// stand-ins for ldconfig, groupadd and udevadm, and a stand-in liblumbra.so
// logs the driver calls into the same file, so one log shows the order of
// everything drvsetup started; each line carries how many of the three
// installed files were present at that moment.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const char confname[] = "lumbra-i2c.conf";
const char libraryname[] = "liblumbra.so";
const char rulesname[] = "60-lumbra-i2c.rules";

// Each folder starts and ends with a slash, so dest() + folder + name is a full path without
// adding separators, both in target() and in the script of writestandin.
const char modulesfolder[] = "/etc/modules-load.d/";
const char libraryfolder[] = "/usr/local/lib/";
const char rulesfolder[] = "/etc/udev/rules.d/";

// Lines a full registration writes when the given number of files is present.
QStringList registration(int files, bool withgroup)
{
    // The same count goes on each line, because no file may appear or vanish once ldconfig has
    // started. registration(0, false) gives "ldconfig files=0", "udevadm control --reload-rules
    // files=0" and "udevadm trigger --subsystem-match=i2c-dev files=0".
    const QString suffix = QStringLiteral(" files=%1").arg(files);
    QStringList lines{QStringLiteral("ldconfig") + suffix};
    if (withgroup)
        lines << QStringLiteral("groupadd -f --system i2c") + suffix;
    lines << QStringLiteral("udevadm control --reload-rules") + suffix
          << QStringLiteral("udevadm trigger --subsystem-match=i2c-dev") + suffix;
    return lines;
}

// The counts fix the order of the steps: an install copies first and calls the driver with all
// three files in place, an uninstall calls the driver while they are still there and removes them
// before ldconfig runs, hence 3 and then 0.
const QStringList fullinstall = QStringList{QStringLiteral("InstallDriver 0 1 files=3")} + registration(3, true);
const QStringList fulluninstall = QStringList{QStringLiteral("UninstallDriver files=3")} + registration(0, false);

// Splits at '|' and keeps empty parts, so an argument can hold blanks or be empty: "|   |" gives
// an empty argument, one of three blanks and another empty one.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char('|'));
}

// w1 to w10 use up the ten words drvsetup looks at, so the given word is the eleventh and must
// have no effect. actions_data drops w1 to move it to tenth place, where it counts.
QStringList tenjunkwordsthen(const QString &word)
{
    QStringList list;
    for (int i = 1; i <= 10; ++i)
        list << QStringLiteral("w%1").arg(i);
    return list << word;
}

}

// What a run should leave at a target: replaced is the new content with the installed mode, kept
// is the "old ..." content written by prepareinstalled, and removed means that not even a dangling
// link remains.
enum class filestate { replaced, kept, removed };
// addColumn<filestate> and QFETCH look the type up as a Qt metatype; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(filestate)

struct runoptions
{
    bool librarypath = true;  // the stand-in library first on LD_LIBRARY_PATH
    QString path;             // PATH; the full set of stand-ins when empty
    QString program;          // what to start; the copy in the application folder when empty
    // The lines drvsetup must print on stderr, and then exit with 1; none:
    // silent with 0. "@app", "@dest" and "@root" stand for the test's folders.
    QStringList errors;
};

// Before each test and each data row init builds a new folder tree; a test may add an earlier
// installation or planted links, then run() starts drvsetup in it and returns the log lines, and
// the check helpers compare what lies below dest(). The slots ending in _data supply the rows for
// the test of the same name.
class tst_drvsetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshinstall_data();
    void freshinstall();
    void actions_data();
    void actions();
    void library_data();
    void library();
    void programs_data();
    void programs();
    void linkedtargets();
    void untrustedsources();
    void fifolibrary();
    void help_data();
    void help();
    void targetfolders_data();
    void targetfolders();

private:
    // These paths hang off dir, which is null before init and after cleanup, so they can be used
    // in tests and helpers but not in the _data slots, which run before init.
    QString root() const { return dir->path(); }
    QString app() const { return root() + QStringLiteral("/app"); }
    QString dest() const { return root() + QStringLiteral("/dest"); }
    QString target(const char *folder, const char *name) const { return dest() + QLatin1String(folder) + QLatin1String(name); }
    QString logfile() const { return root() + QStringLiteral("/log"); }

    // QVERIFY and QCOMPARE expand to a plain return on failure, so helpers that use them return
    // void. A failure there leaves the helper and marks the test as failed, but the calling test
    // goes on; run() has a result to give and reports failure through it instead.
    void writefile(const QString &path, const QByteArray &content);
    void writestandin(const QString &folder, const QString &name, const QString &label);
    void prepareapplication(bool withlibrary);
    void prepareinstalled();
    QStringList run(const QStringList &arguments, const runoptions &how = {});
    void checkfile(const char *folder, const char *name, filestate state);
    void checkfiles(filestate state);
    void checkfolder(const char *folder, const QStringList &expected);
    QString placed(QString text) const;
    QStringList entries(const QString &folder) const;

    // Read once in initTestCase and not changed afterwards: prepareapplication writes these bytes
    // into the application folder, and checkfile compares the installed copies with them.
    QByteArray confsource;
    QByteArray rulessource;
    QByteArray standinlibrary;
    // Replaced in init and reset in cleanup, which deletes the folder with all it holds, so one
    // row cannot see what another left.
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_drvsetup::initTestCase()
{
    // The build places the two data files beside drvsetup; check they say what the system needs.
    const QString built = QFileInfo(QStringLiteral(DRVSETUP_PROGRAM)).absolutePath();
    QFile conf(built + QLatin1Char('/') + QLatin1String(confname));
    QFile rules(built + QLatin1Char('/') + QLatin1String(rulesname));
    QFile library(QStringLiteral(STANDIN_LIBRARY));
    QVERIFY(conf.open(QIODevice::ReadOnly));
    QVERIFY(rules.open(QIODevice::ReadOnly));
    QVERIFY(library.open(QIODevice::ReadOnly));
    confsource = conf.readAll();
    rulessource = rules.readAll();
    standinlibrary = library.readAll();
    // Split into lines first, so i2c-dev has to be a line of its own; "#i2c-dev" would not do.
    QVERIFY(confsource.split('\n').contains("i2c-dev"));
    QVERIFY(rulessource.contains("SUBSYSTEM==\"i2c-dev\""));
    QVERIFY(rulessource.contains("GROUP=\"i2c\""));
    QVERIFY(rulessource.contains("MODE=\"0660\""));
    QVERIFY(QFileInfo::exists(built + QLatin1Char('/') + QLatin1String(libraryname)));
}

void tst_drvsetup::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(root()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root()).mkpath(QStringLiteral("cwd")));
    for (const QString &name : {QStringLiteral("ldconfig"), QStringLiteral("groupadd"), QStringLiteral("udevadm")}) {
        writestandin(root() + QStringLiteral("/bin"), name, name);
        // Decoys in the current folder: neither programs nor files may come from there.
        writestandin(root() + QStringLiteral("/cwd"), name, QStringLiteral("untrusted ") + name);
    }
    // Both kinds of decoy give themselves away: a program logs as "untrusted udevadm", which no
    // expected log holds, and "decoy" as installed content fails the comparison in checkfile.
    for (const char *name : {confname, libraryname, rulesname})
        writefile(root() + QStringLiteral("/cwd/") + QLatin1String(name), "decoy");
    prepareapplication(true);
}

void tst_drvsetup::cleanup()
{
    dir.reset();
}

void tst_drvsetup::writefile(const QString &path, const QByteArray &content)
{
    // Missing parent folders are made here, so callers can name a deep target at once. The file is
    // closed on return, before a program reads or starts it.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A program that logs its name and arguments, and chatters on both streams,
// which drvsetup must keep from its own output.
void tst_drvsetup::writestandin(const QString &folder, const QString &name, const QString &label)
{
    const QString path = folder + QLatin1Char('/') + name;
    writefile(path, QStringLiteral("#!/bin/sh\n"
                                   "n=0\n"
                                   "for f in \"$DESTDIR%1%2\" \"$DESTDIR%3%4\" \"$DESTDIR%5%6\"; do\n"
                                   "  if [ -e \"$f\" ] || [ -L \"$f\" ]; then n=$((n+1)); fi\n"
                                   "done\n"
                                   "line='%7'\n"
                                   "for a in \"$@\"; do line=\"$line $a\"; done\n"
                                   "printf '%s files=%s\\n' \"$line\" \"$n\" >> \"$DRVSETUP_TEST_LOG\"\n"
                                   "echo chatter; echo chatter >&2\n")
                        .arg(QLatin1String(modulesfolder), QLatin1String(confname), QLatin1String(libraryfolder),
                             QLatin1String(libraryname), QLatin1String(rulesfolder), QLatin1String(rulesname), label)
                        .toUtf8());
    // writefile gives no execute permission, and without it the script could not be started.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void tst_drvsetup::prepareapplication(bool withlibrary)
{
    // init has already filled this folder when library() and fifolibrary() call again. It has to
    // be emptied first: QFile::copy refuses to overwrite an existing drvsetup, and a library from
    // before would spoil the cases that need it missing.
    QDir(app()).removeRecursively();
    QVERIFY(QDir().mkpath(app()));
    const QString program = app() + QStringLiteral("/drvsetup");
    // QFile::copy takes the permissions along, so the copy can be executed.
    QVERIFY(QFile::copy(QStringLiteral(DRVSETUP_PROGRAM), program));
    writefile(app() + QLatin1Char('/') + QLatin1String(confname), confsource);
    writefile(app() + QLatin1Char('/') + QLatin1String(rulesname), rulessource);
    if (withlibrary)
        writefile(app() + QLatin1Char('/') + QLatin1String(libraryname), standinlibrary);
}

// An earlier installation with other files beside it, which must survive.
void tst_drvsetup::prepareinstalled()
{
    // checkfile knows a kept file by the "old " at its start, so these three texts have to begin
    // with it.
    writefile(target(modulesfolder, confname), "old conf");
    writefile(target(libraryfolder, libraryname), "old library");
    writefile(target(rulesfolder, rulesname), "old rules");
    writefile(target(modulesfolder, "other.conf"), "other");
    writefile(target(libraryfolder, "libother.so"), "other");
    writefile(target(rulesfolder, "99-other.rules"), "other");
}

// Returns the log of one run, a line for each call in the order they happened, or an empty list
// when nothing was logged. A run that hangs, or whose exit code or output is not as expected,
// gives "(hung)" or "(failed)" instead; no expected log contains these, so the caller's QCOMPARE
// fails.
QStringList tst_drvsetup::run(const QStringList &arguments, const runoptions &how)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Never let the program under test reach the real system.
    environment.insert(QStringLiteral("PATH"), how.path.isEmpty() ? root() + QStringLiteral("/bin") : how.path);
    environment.insert(QStringLiteral("DESTDIR"), dest());
    environment.insert(QStringLiteral("DRVSETUP_TEST_LOG"), logfile());
    // Removed even when it is not set again: an inherited value could lead the loader to some
    // other liblumbra.so and spoil the cases where the library is missing or lies only beside
    // drvsetup.
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    if (how.librarypath)
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QFileInfo(QStringLiteral(STANDIN_LIBRARY)).absolutePath());

    QFile::remove(logfile());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(root() + QStringLiteral("/cwd"));
    process.start(how.program.isEmpty() ? app() + QStringLiteral("/drvsetup") : how.program, arguments);
    // The limit is 20 seconds. After the kill a second wait lets the process end before the
    // QProcess goes away and cleanup deletes the folder it works in.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        qWarning("drvsetup did not finish");
        return {QStringLiteral("(hung)")};
    }
    const QByteArray output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    QStringList expected;
    for (const QString &line : how.errors)
        expected << placed(line) + QLatin1Char('\n');
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != (expected.isEmpty() ? 0 : 1)
        || !output.isEmpty() || errors != expected.join(QString()).toLocal8Bit()) {
        qWarning("drvsetup exited with %d and wrote: %s%s", process.exitCode(), output.constData(),
                 errors.constData());
        return {QStringLiteral("(failed)")};
    }
    QFile log(logfile());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The log ends with a newline, so without SkipEmptyParts the list would have an empty last
    // entry.
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void tst_drvsetup::checkfile(const char *folder, const char *name, filestate state)
{
    const QString path = target(folder, name);
    const QFileInfo info(path);
    if (state == filestate::removed) {
        // exists() looks through a link at its target, so a dangling link would pass as removed if
        // isSymLink() were not asked too.
        QVERIFY2(!info.exists() && !info.isSymLink(), qPrintable(path));
        return;
    }
    // isFile() is also true for a link to a regular file, so links are ruled out separately;
    // linkedtargets depends on this.
    QVERIFY2(info.isFile() && !info.isSymLink(), qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    if (state == filestate::kept) {
        QVERIFY2(content.startsWith("old "), qPrintable(path));
        return;
    }
    // Any name other than the two data files is taken to be the library.
    const QByteArray expected = qstrcmp(name, confname) == 0      ? confsource
                                : qstrcmp(name, rulesname) == 0   ? rulessource
                                                                  : standinlibrary;
    QVERIFY2(content == expected, qPrintable(path));
    struct stat status;
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    // 07777 drops the file type and keeps the permission, setuid, setgid and sticky bits, so the
    // whole mode has to be 0755 for the library and 0644 for the two data files.
    QCOMPARE(status.st_mode & 07777, qstrcmp(name, libraryname) == 0 ? 0755u : 0644u);
}

void tst_drvsetup::checkfiles(filestate state)
{
    checkfile(modulesfolder, confname, state);
    checkfile(libraryfolder, libraryname, state);
    checkfile(rulesfolder, rulesname, state);
}

// Exactly these entries, so neither a leftover temporary file nor a lost neighbour goes unseen.
void tst_drvsetup::checkfolder(const char *folder, const QStringList &expected)
{
    // Hidden and System add dot files, FIFOs and dangling links, which entryList leaves out by
    // default. A folder that does not exist lists as empty, so an expected {} holds whether or not
    // drvsetup made the folder.
    QStringList entries = QDir(dest() + QLatin1String(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(entries, sorted);
}

QString tst_drvsetup::placed(QString text) const
{
    // text is passed by value because replace() changes it in place. With the test folder at
    // /tmp/t, "@dest/usr is a symbolic link" becomes "/tmp/t/dest/usr is a symbolic link".
    return text.replace(QLatin1String("@app"), app())
        .replace(QLatin1String("@dest"), dest())
        .replace(QLatin1String("@root"), root());
}

// Files and links below folder, links not followed: "path" for a file,
// "path -> target" for a link.
QStringList tst_drvsetup::entries(const QString &folder) const
{
    QStringList found;
    // Folders are walked but not listed themselves, so those an uninstall leaves empty need not be
    // named in the expected lists.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(folder).relativeFilePath(path);
        // Links are asked for first, because isFile() would judge the target. The folder's
        // changing path is turned back into @root, which gives fixed text such as "usr ->
        // @root/elsewhere".
        if (info.isSymLink())
            found << relative + QStringLiteral(" -> ") + QFile::symLinkTarget(path).replace(root(), QStringLiteral("@root"));
        else if (info.isFile())
            found << relative;
    }
    found.sort();
    return found;
}

// All rows must end in the same full install, so they show which words are overridden or ignored:
// a later word beats an earlier one of its kind, case does not matter, and unknown words are
// passed over without an error.
void tst_drvsetup::freshinstall_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("throughlink");

    QTest::newRow("no words") << QStringList() << false;
    QTest::newRow("started through a link") << QStringList() << true;
    QTest::newRow("-i") << words("-i") << false;
    QTest::newRow("upper case") << words("-I|-FYES|-RYES") << false;
    QTest::newRow("-u then -i") << words("-u|-i") << false;
    QTest::newRow("-rno then -ryes") << words("-rno|-ryes") << false;
    QTest::newRow("-fno then -fyes") << words("-fno|-fyes") << false;
    QTest::newRow("empty and blank words") << words("|   |") << false;
    // Near misses: "-uninstall", "u" and "-i-u" may not be taken for -u, nor "-help" for a request
    // for help.
    QTest::newRow("unknown words") << words("--install|-x|-uninstall|u|-i-u|-help") << false;
    // Blanks separate words and a tab does not, so this is one unknown word and not -u followed by
    // -fno.
    QTest::newRow("tab does not separate") << words("-u\t-fno") << false;
    QTest::newRow("eleventh word") << tenjunkwordsthen(QStringLiteral("-u")) << false;
    // The limit of ten runs across arguments: 1 to 6 come from the first and 7 to 10 from the
    // second, which makes -u the eleventh word.
    QTest::newRow("eleventh word inside one argument") << words("1 2 3  4 5 6|7 8 9 10 -u") << false;
}

void tst_drvsetup::freshinstall()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, throughlink);

    runoptions how;
    // The link lies in the folder of decoys, so drvsetup has to look for its files beside the
    // link's target; looking beside the link would install the decoys.
    if (throughlink) {
        how.program = root() + QStringLiteral("/cwd/setup");
        QVERIFY(QFile::link(app() + QStringLiteral("/drvsetup"), how.program));
    }
    QCOMPARE(run(arguments, how), fullinstall);
    checkfiles(filestate::replaced);
    checkfolder(modulesfolder, {QLatin1String(confname)});
    checkfolder(libraryfolder, {QLatin1String(libraryname)});
    checkfolder(rulesfolder, {QLatin1String(rulesname)});
    // The folders it made are readable by the linker, udev and module loading.
    for (const char *folder : {"/usr", "/usr/local", "/usr/local/lib", "/etc", "/etc/modules-load.d", "/etc/udev",
                               "/etc/udev/rules.d"}) {
        struct stat status;
        QCOMPARE(stat(QFile::encodeName(dest() + QLatin1String(folder)).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, 0755u);
    }
}

// Starting from an earlier installation, -fno leaves the three files alone and -rno leaves out
// ldconfig, groupadd and udevadm, while the driver call is made in each row. Where both words of a
// pair are given, the last one decides.
void tst_drvsetup::actions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<filestate>("files");

    // The count is 3 for both, whatever the options: the old files are there from the start, an
    // install only replaces them, and an uninstall calls the driver before removing them.
    const QStringList installdriver{QStringLiteral("InstallDriver 0 1 files=3")};
    const QStringList uninstalldriver{QStringLiteral("UninstallDriver files=3")};

    QTest::newRow("install over old files") << QStringList() << fullinstall << filestate::replaced;
    QTest::newRow("-u") << words("-u") << fulluninstall << filestate::removed;
    // The files stay, so the registration lines count 3 here and not 0 as in fulluninstall.
    QTest::newRow("-U -FNO") << words("-U|-FNO") << uninstalldriver + registration(3, false) << filestate::kept;
    QTest::newRow("-u -rno") << words("-u|-rno") << uninstalldriver << filestate::removed;
    QTest::newRow("-u -fno -rno") << words("-u|-fno|-rno") << uninstalldriver << filestate::kept;
    QTest::newRow("-i -u") << words("-i|-u") << fulluninstall << filestate::removed;
    QTest::newRow("-fno -rno") << words("-fno|-rno") << installdriver << filestate::kept;
    QTest::newRow("-fno") << words("-fno") << installdriver + registration(3, true) << filestate::kept;
    QTest::newRow("-rno") << words("-rno") << installdriver << filestate::replaced;
    QTest::newRow("-ryes -rno -fyes -fno") << words("-ryes|-rno|-fyes|-fno") << installdriver << filestate::kept;
    QTest::newRow("words split inside one argument") << words(" -u   -fno ") << uninstalldriver + registration(3, false)
                                                     << filestate::kept;
    QStringList tenth = tenjunkwordsthen(QStringLiteral("-u"));
    // This leaves w2 to w10, nine words, with -u as the tenth and last one that counts.
    tenth.removeFirst();
    QTest::newRow("tenth word counts") << tenth << fulluninstall << filestate::removed;
}

void tst_drvsetup::actions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, log);
    QFETCH(filestate, files);

    // Has to come before the run: the expected counts include these files, and without them kept
    // could not be told from removed.
    prepareinstalled();
    QCOMPARE(run(arguments), log);
    checkfiles(files);
    // Uninstalling takes exactly the three files and leaves the folders.
    const bool present = files != filestate::removed;
    // Only names are compared here, so kept and replaced look the same; checkfiles has already
    // told them apart by content.
    checkfolder(modulesfolder, present ? QStringList{QLatin1String(confname), QStringLiteral("other.conf")}
                                       : QStringList{QStringLiteral("other.conf")});
    checkfolder(libraryfolder, present ? QStringList{QLatin1String(libraryname), QStringLiteral("libother.so")}
                                       : QStringList{QStringLiteral("libother.so")});
    checkfolder(rulesfolder, present ? QStringList{QLatin1String(rulesname), QStringLiteral("99-other.rules")}
                                     : QStringList{QStringLiteral("99-other.rules")});
}

void tst_drvsetup::library_data()
{
    // With the library neither beside drvsetup nor on the search path, the expected log has no
    // driver line. An install then places just the conf file, which is why its lines count 1.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("besidedrvsetup");
    QTest::addColumn<bool>("librarypath");
    QTest::addColumn<QStringList>("log");

    // Without the library the other steps still run; the rule is left out and
    // the failed copy is named.
    QTest::newRow("install, missing") << QStringList() << false << false << registration(1, true);
    // Removing needs no library: the three old files still go, the lines count 0, and no error is
    // expected for the driver call that was not made.
    QTest::newRow("uninstall, missing") << words("-u") << false << false << registration(0, false);
    // Before ldconfig has run, a first install finds the library beside drvsetup.
    QTest::newRow("install, beside drvsetup only") << QStringList() << true << false << fullinstall;
    QTest::newRow("uninstall, beside drvsetup only") << words("-u") << true << false << fulluninstall;
}

void tst_drvsetup::library()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, besidedrvsetup);
    QFETCH(bool, librarypath);
    QFETCH(QStringList, log);

    prepareapplication(besidedrvsetup);
    const bool uninstall = arguments.contains(QStringLiteral("-u"));
    // fulluninstall expects three files at the driver call, so there has to be an installation to
    // remove.
    if (uninstall)
        prepareinstalled();
    runoptions how;
    how.librarypath = librarypath;
    if (!uninstall && !besidedrvsetup)
        how.errors = QStringList{QStringLiteral("drvsetup: cannot copy @app/liblumbra.so: No such file or directory"),
                                 QStringLiteral("drvsetup: @dest/etc/udev/rules.d/60-lumbra-i2c.rules left out: "
                                                "the library is not installed")};
    QCOMPARE(run(arguments, how), log);
    if (uninstall) {
        checkfiles(filestate::removed);
    } else {
        // The rule shares the library's fate, both installed or both absent, while the conf file
        // is copied either way.
        const filestate library = besidedrvsetup ? filestate::replaced : filestate::removed;
        checkfile(modulesfolder, confname, filestate::replaced);
        checkfile(rulesfolder, rulesname, library);
        checkfile(libraryfolder, libraryname, library);
    }
}

void tst_drvsetup::programs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("log");

    // mid(2) cuts the ldconfig and groupadd lines, the first two of registration(3, true), and
    // keeps the two from udevadm.
    const QStringList udevadmonly = QStringList{QStringLiteral("InstallDriver 0 1 files=3")} + registration(3, true).mid(2);
    // "%1" stands for the test's folder, which does not exist yet when the rows are made;
    // programs() fills it in.
    QTest::newRow("only udevadm there") << QStringLiteral("%1/onlyudevadm") << udevadmonly;
    // Empty and relative entries would name the current folder, which holds decoys,
    // or reach the full set of stand-ins through ../bin.
    QTest::newRow("relative entries ignored") << QStringLiteral(":.:../bin::%1/onlyudevadm:") << udevadmonly;
}

// A missing program is passed over silently and the ones after it still run;
// programs are only looked up in absolute PATH entries.
void tst_drvsetup::programs()
{
    QFETCH(QString, path);
    QFETCH(QStringList, log);

    QVERIFY(QDir(root()).mkpath(QStringLiteral("onlyudevadm")));
    // bin still holds the full set, but no absolute entry names it in these rows. Seen from the
    // working folder cwd, "../bin" does lead there, so following that entry would add ldconfig and
    // groupadd to the log.
    writestandin(root() + QStringLiteral("/onlyudevadm"), QStringLiteral("udevadm"), QStringLiteral("udevadm"));
    runoptions how;
    how.path = path.arg(root());
    QCOMPARE(run({}, how), log);
}

// Links planted at the targets are replaced or removed themselves; whatever
// they point to stays as it was.
void tst_drvsetup::linkedtargets()
{
    const QString victim = root() + QStringLiteral("/victim");
    writefile(victim, "victim");
    for (const char *folder : {modulesfolder, libraryfolder, rulesfolder})
        QVERIFY(QDir().mkpath(dest() + QLatin1String(folder)));
    QVERIFY(QFile::link(victim, target(modulesfolder, confname)));
    QVERIFY(QFile::link(victim, target(libraryfolder, libraryname)));
    QVERIFY(QFile::link(victim, target(rulesfolder, rulesname)));

    // A copy written through one of the links would end up in victim, whose content is read back
    // below.
    QCOMPARE(run({}), fullinstall);
    checkfiles(filestate::replaced);
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("victim"));
    file.close();

    // The install has put regular files here, and QFile::link does not replace an existing file,
    // so they are removed first. The library stays a regular file, so the uninstall meets both
    // kinds.
    for (const QString &path : {target(modulesfolder, confname), target(rulesfolder, rulesname)}) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(victim, path));
    }
    // A link counts as a present file, so the driver call still sees 3.
    QCOMPARE(run(words("-u")), QStringList{QStringLiteral("UninstallDriver files=3")} + registration(0, false));
    checkfiles(filestate::removed);
    QVERIFY(QFileInfo(victim).isFile());
}

// drvsetup runs as root from a folder its user may own: it copies regular
// files only, so a link there cannot publish a secret file and a FIFO cannot
// stall it.
void tst_drvsetup::untrustedsources()
{
    const QString secret = root() + QStringLiteral("/secret");
    writefile(secret, "secret");
    QVERIFY(QFile::remove(app() + QLatin1Char('/') + QLatin1String(confname)));
    QVERIFY(QFile::link(secret, app() + QLatin1Char('/') + QLatin1String(confname)));
    QVERIFY(QFile::remove(app() + QLatin1Char('/') + QLatin1String(rulesname)));
    // mkfifo fails on an existing path, so the regular file had to go first.
    QCOMPARE(mkfifo(QFile::encodeName(app() + QLatin1Char('/') + QLatin1String(rulesname)).constData(), 0600), 0);

    runoptions how;
    how.errors = QStringList{QStringLiteral("drvsetup: cannot copy @app/lumbra-i2c.conf: it is a symbolic link"),
                             QStringLiteral("drvsetup: cannot copy @app/60-lumbra-i2c.rules: not a regular file")};
    // Only the library gets through, hence 1 on each line. The two refusals do not stop the run:
    // the driver call and the whole registration still follow, and only the exit code changes.
    QCOMPARE(run({}, how), QStringList{QStringLiteral("InstallDriver 0 1 files=1")} + registration(1, true));
    checkfile(modulesfolder, confname, filestate::removed);
    checkfile(rulesfolder, rulesname, filestate::removed);
    // An empty folder also shows that no temporary file was left by the refused copies.
    checkfolder(modulesfolder, {});
    checkfolder(rulesfolder, {});
}

// A FIFO named as the library beside drvsetup is neither copied nor loaded:
// loading it would wait for a writer for ever.
void tst_drvsetup::fifolibrary()
{
    prepareapplication(false);
    QCOMPARE(mkfifo(QFile::encodeName(app() + QLatin1Char('/') + QLatin1String(libraryname)).constData(), 0600), 0);
    runoptions how;
    // Leaves the FIFO as the only liblumbra.so this test offers. Opening it for reading would
    // block, and run() would give "(hung)" after its 20 seconds.
    how.librarypath = false;
    how.errors = QStringList{QStringLiteral("drvsetup: cannot copy @app/liblumbra.so: not a regular file"),
                             QStringLiteral("drvsetup: @dest/etc/udev/rules.d/60-lumbra-i2c.rules left out: "
                                            "the library is not installed")};
    // There is no InstallDriver line because the library was not loaded, and the count of 1 is the
    // conf file.
    QCOMPARE(run({}, how), registration(1, true));
    checkfile(libraryfolder, libraryname, filestate::removed);
}

void tst_drvsetup::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << words("--help");
    QTest::newRow("-h") << words("-h");
    QTest::newRow("-H after -u") << words("-u|-H");
    // One argument holding three words: help has to be found after the split at blanks, and it
    // wins over the words on either side.
    QTest::newRow("--help in one argument with others") << QStringList{QStringLiteral("-i --help -fno")};
}

// Asking for help shows the usage and changes nothing: no file, no driver
// call, no program started, even with options that would.
void tst_drvsetup::help()
{
    QFETCH(QStringList, arguments);
    prepareinstalled();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), root() + QStringLiteral("/bin"));
    environment.insert(QStringLiteral("DESTDIR"), dest());
    environment.insert(QStringLiteral("DRVSETUP_TEST_LOG"), logfile());
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QFileInfo(QStringLiteral(STANDIN_LIBRARY)).absolutePath());
    QFile::remove(logfile());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(app() + QStringLiteral("/drvsetup"), arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY2(out.startsWith("Usage: drvsetup [-i | -u] [-fyes | -fno] [-ryes | -rno]\n"), out.constData());
    QVERIFY(out.contains("-h, --help"));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QVERIFY(!QFileInfo::exists(logfile()));
    QFile old(target(libraryfolder, libraryname));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old library"));
    checkfolder(rulesfolder, {QLatin1String(rulesname), QStringLiteral("99-other.rules")});
}

// targetfolders reads planted as parts separated by '|': "a>b" makes a link a below DESTDIR to b
// in the test's folder, "installed" writes an old conf and rule, and any other part is the path of
// a file to make. The folders are written as @dest and @root because they do not exist yet when
// the rows are made.
void tst_drvsetup::targetfolders_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("planted");     // what is made below DESTDIR first
    QTest::addColumn<QStringList>("errors");  // the lines on stderr (exit 1); none: exit 0
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("left");    // what DESTDIR holds afterwards

    // These have no leading slash because entries() gives paths relative to DESTDIR. It also sorts
    // them, so each list in the last column has to be in sorted order.
    const QString conf = QStringLiteral("etc/modules-load.d/lumbra-i2c.conf");
    const QString rules = QStringLiteral("etc/udev/rules.d/60-lumbra-i2c.rules");
    const QString library = QStringLiteral("usr/local/lib/liblumbra.so");
    const QString ruleleftout = QStringLiteral("drvsetup: @dest/etc/udev/rules.d/60-lumbra-i2c.rules left out: the "
                                               "library is not installed");
    const QString installed = QStringLiteral("InstallDriver 0 1 files=%1");
    const QString uninstalled = QStringLiteral("UninstallDriver files=%1");

    // Someone who can write below DESTDIR links a folder elsewhere: nothing
    // goes there, nothing is removed there.
    QTest::newRow("usr a link, install")
        << QStringList() << "usr>elsewhere"
        << QStringList{QStringLiteral("drvsetup: cannot install @dest/usr/local/lib/liblumbra.so: @dest/usr is a "
                                      "symbolic link"),
                       ruleleftout}
        << QStringList{installed.arg(2)} + registration(2, true)
        << QStringList{conf, QStringLiteral("usr -> @root/elsewhere")};
    // The counts look through the link, where elsewhere/local/lib/liblumbra.so passes for the
    // installed library. With the conf file and the rule that makes 3 at the driver call and 1
    // once those two are gone; in the install row above, it makes 2 with the conf file.
    QTest::newRow("usr a link, uninstall")
        << words("-u") << "usr>elsewhere|installed"
        << QStringList{QStringLiteral("drvsetup: cannot remove @dest/usr/local/lib/liblumbra.so: @dest/usr is a "
                                      "symbolic link")}
        << QStringList{uninstalled.arg(3)} + registration(1, false)
        << QStringList{QStringLiteral("usr -> @root/elsewhere")};
    // Here the library does get installed, so the rule is tried and fails by itself, without the
    // line about being left out. The conf file and the library make 2.
    QTest::newRow("etc/udev a link, install")
        << QStringList() << "etc/udev>elsewhere"
        << QStringList{QStringLiteral("drvsetup: cannot install @dest/etc/udev/rules.d/60-lumbra-i2c.rules: "
                                      "@dest/etc/udev is a symbolic link")}
        << QStringList{installed.arg(2)} + registration(2, true)
        << QStringList{conf, QStringLiteral("etc/udev -> @root/elsewhere"), library};
    // A copy that fails leaves the rule out and says so.
    QTest::newRow("library folder a file, install")
        << QStringList() << "usr/local/lib"
        << QStringList{QStringLiteral("drvsetup: cannot install @dest/usr/local/lib/liblumbra.so: "
                                      "@dest/usr/local/lib is not a folder"),
                       ruleleftout}
        << QStringList{installed.arg(1)} + registration(1, true) << QStringList{conf, QStringLiteral("usr/local/lib")};
    // A folder at the library's path counts as present, so this gives 3 before the removal and 1
    // after it. The folder has to stay with its content, while the conf file and the rule are
    // still removed.
    QTest::newRow("library a folder, uninstall")
        << words("-u") << "usr/local/lib/liblumbra.so/keep|installed"
        << QStringList{QStringLiteral("drvsetup: cannot remove @dest/usr/local/lib/liblumbra.so: Is a directory")}
        << QStringList{uninstalled.arg(3)} + registration(1, false)
        << QStringList{QStringLiteral("usr/local/lib/liblumbra.so/keep")};
    // Files that are already absent are no error: nothing on stderr and exit code 0.
    QTest::newRow("nothing installed, uninstall")
        << words("-u") << "" << QStringList() << QStringList{uninstalled.arg(0)} + registration(0, false)
        << QStringList();
}

void tst_drvsetup::targetfolders()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, planted);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, log);
    QFETCH(QStringList, left);

    // Outside DESTDIR: a folder holding a library of its own.
    const QString elsewhere = root() + QStringLiteral("/elsewhere");
    // Placed at local/lib so that a link from usr to elsewhere brings this file to the very path
    // where drvsetup looks for the library.
    writefile(elsewhere + QStringLiteral("/local/lib/liblumbra.so"), "precious");
    const QStringList before = entries(elsewhere);

    QVERIFY(QDir().mkpath(dest()));
    for (const QString &planned : planted.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Writes no library on purpose: with usr linked, it would go through the link and
        // overwrite "precious", and in the other row that uses this word a folder stands at that
        // path.
        if (planned == QLatin1String("installed")) {
            writefile(target(modulesfolder, confname), "old conf");
            writefile(target(rulesfolder, rulesname), "old rules");
        } else if (planned.contains(QLatin1Char('>'))) {
            // The part before '>' is the link and the rest its target. For "etc/udev>elsewhere"
            // the folder etc has to be made first, or the link could not be created.
            const QString link = dest() + QLatin1Char('/') + planned.section(QLatin1Char('>'), 0, 0);
            QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
            QVERIFY(QFile::link(root() + QLatin1Char('/') + planned.section(QLatin1Char('>'), 1), link));
        } else {
            writefile(dest() + QLatin1Char('/') + planned, "planted");
        }
    }

    runoptions how;
    how.errors = errors;
    QCOMPARE(run(arguments, how), log);
    QCOMPARE(entries(dest()), left);
    QCOMPARE(entries(elsewhere), before);
    // entries() compares names only, so the content is read as well to show that the file was not
    // overwritten in place.
    QFile library(elsewhere + QStringLiteral("/local/lib/liblumbra.so"));
    QVERIFY(library.open(QIODevice::ReadOnly));
    QCOMPARE(library.readAll(), QByteArray("precious"));
}

// Starts a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(tst_drvsetup)
#include "tst_drvsetup.moc"
