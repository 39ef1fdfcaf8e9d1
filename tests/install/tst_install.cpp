// The build installed into a temporary DESTDIR as a package would install it:
// the layout, the desktop entry and the AppStream file as the desktop's own
// validators see them, manual pages that render without a warning, and the
// programs started from their installed place, so that they use the installed
// library and translations and never the build tree's.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString prefix = QStringLiteral("/usr");

struct result
{
    bool finished = false;
    int exitcode = -1;
    QByteArray out;
    QByteArray err;
};

result run(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
           const QString &folder = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    result r;
    r.finished = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    r.exitcode = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// The installed programs must find their library through their own RPATH.
QProcessEnvironment installedenvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    return environment;
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

class tst_install : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void programlink();
    void desktopentry();
    void appstream();
    void manualpage_data();
    void manualpage();
    void programplace();
    void germanmenuentry();
    void edidreport();
    void packagecontent();
    void runpath_data();
    void runpath();

private:
    QString installed(const QString &path) const { return root + prefix + QLatin1Char('/') + path; }
    QString programfolder() const { return installed(QStringLiteral(VELQUIN_PROGRAM_DIR)); }
    QString bin(const QString &name) const { return installed(QStringLiteral(INSTALL_BINDIR "/") + name); }
    // The installed program started once through bin/velquin with the probe;
    // its "probe:" lines by key, each key with its values in order.
    const QMultiMap<QString, QString> &programreport();

    QTemporaryDir scratch;
    QString root;
    bool reported = false;
    QString reportfailure;
    QMultiMap<QString, QString> report;
};

void tst_install::initTestCase()
{
    QVERIFY(scratch.isValid());
    root = scratch.filePath(QStringLiteral("root"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root);
    const result installing = run(QStringLiteral(CMAKE_PROGRAM),
                                  {QStringLiteral("--install"), QStringLiteral(VELQUIN_BINARY_DIR),
                                   QStringLiteral("--prefix"), prefix},
                                  environment);
    QVERIFY2(installing.finished && installing.exitcode == 0, installing.out + installing.err);
}

void tst_install::layout_data()
{
    QTest::addColumn<QString>("path");
    const QString program = QStringLiteral(VELQUIN_PROGRAM_DIR "/");
    const QString drvsetupset = QStringLiteral(INSTALL_LIBEXECDIR "/velquin/");
    QTest::newRow("program") << program + QStringLiteral("Velquin");
    QTest::newRow("program's library") << program + QStringLiteral("liblumbra.so");
    QTest::newRow("report tool") << QStringLiteral(INSTALL_BINDIR "/edidreport");
    QTest::newRow("drvsetup") << drvsetupset + QStringLiteral("drvsetup");
    QTest::newRow("drvsetup's library") << drvsetupset + QStringLiteral("liblumbra.so");
    QTest::newRow("drvsetup's module list") << drvsetupset + QStringLiteral("lumbra-i2c.conf");
    QTest::newRow("drvsetup's udev rule") << drvsetupset + QStringLiteral("60-lumbra-i2c.rules");
    // Where the program looks for it: libexec/velquin/ of its own prefix.
    QTest::newRow("override helper") << drvsetupset + QStringLiteral("velquin-override");
    QTest::newRow("icon") << QStringLiteral(INSTALL_DATADIR "/icons/hicolor/256x256/apps/velquin.png");
}

void tst_install::layout()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
}

void tst_install::programlink()
{
    // A relative link keeps working wherever the prefix is moved or unpacked.
    const QByteArray link = QFile::encodeName(bin(QStringLiteral("velquin")));
    char target[4096];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    QVERIFY2(length > 0, "bin/velquin is not a link");
    target[length] = '\0';
    QVERIFY2(target[0] != '/', target);
    QCOMPARE(canonical(bin(QStringLiteral("velquin"))), canonical(programfolder() + QStringLiteral("/Velquin")));
}

void tst_install::desktopentry()
{
    const QString entry = installed(QStringLiteral(INSTALL_DATADIR "/applications/" VELQUIN_APP_ID ".desktop"));
    QFile file(entry);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(entry));
    // The entry starts what is installed, and under its icon.
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch exec = QRegularExpression(QStringLiteral("^Exec=(\\S+)"),
                                                            QRegularExpression::MultilineOption).match(text);
    QVERIFY(exec.hasMatch());
    QVERIFY2(QFileInfo::exists(bin(exec.captured(1))), qPrintable(exec.captured(0)));
    const QRegularExpressionMatch icon = QRegularExpression(QStringLiteral("^Icon=(\\S+)"),
                                                            QRegularExpression::MultilineOption).match(text);
    QVERIFY(icon.hasMatch());
    QVERIFY2(QFileInfo::exists(installed(QStringLiteral(INSTALL_DATADIR "/icons/hicolor/48x48/apps/")
                                         + icon.captured(1) + QStringLiteral(".png"))),
             qPrintable(icon.captured(0)));

    const QString validator = tool(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils; scripts/deps installs it)");
    const result validated = run(validator, {entry});
    QVERIFY2(validated.finished, "desktop-file-validate did not finish");
    // Hints and warnings count too: the desktop shows what they complain about.
    QVERIFY2(validated.exitcode == 0 && validated.out.isEmpty() && validated.err.isEmpty(),
             validated.out + validated.err);
}

void tst_install::appstream()
{
    const QString metainfo = installed(QStringLiteral(INSTALL_DATADIR "/metainfo/" VELQUIN_APP_ID ".metainfo.xml"));
    QVERIFY2(QFileInfo(metainfo).isFile(), qPrintable(metainfo));
    const QString validator = tool(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (package appstream; scripts/deps installs it)");
    const result validated = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    QVERIFY2(validated.finished && validated.exitcode == 0, validated.out + validated.err);
    // The tree check also ties the metainfo's launchable to the installed desktop entry.
    const result tree = run(validator, {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), root});
    QVERIFY2(tree.finished && tree.exitcode == 0, tree.out + tree.err);
}

void tst_install::manualpage_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("velquin") << QStringLiteral("man1/velquin.1.gz");
    QTest::newRow("edidreport") << QStringLiteral("man1/edidreport.1.gz");
    QTest::newRow("drvsetup") << QStringLiteral("man8/drvsetup.8.gz");
    QTest::newRow("velquin-override") << QStringLiteral("man8/velquin-override.8.gz");
}

void tst_install::manualpage()
{
    QFETCH(QString, page);
    const QString path = installed(QStringLiteral(INSTALL_MANDIR "/") + page);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const QString groff = tool(QStringLiteral("groff"));
    const QString gzip = tool(QStringLiteral("gzip"));
    if (groff.isEmpty() || gzip.isEmpty())
        QSKIP("groff or gzip is not installed (package groff-base; scripts/deps installs it)");
    const result unpacked = run(gzip, {QStringLiteral("-dc"), path});
    QVERIFY2(unpacked.finished && unpacked.exitcode == 0, unpacked.err);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString source = folder.filePath(QFileInfo(page).completeBaseName());
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(unpacked.out) == unpacked.out.size());
    file.close();
    // -ww: every warning groff knows of; -z: check only, print nothing.
    const result rendered = run(groff, {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), source});
    QVERIFY2(rendered.finished && rendered.exitcode == 0 && rendered.err.isEmpty(), rendered.err);
}

const QMultiMap<QString, QString> &tst_install::programreport()
{
    if (reported)
        return report;
    reported = true;

    QProcessEnvironment environment = installedenvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PROGRAM_PROBE));
    // A sanitizer build checks that its runtime comes first; the probe comes before it.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + QLatin1String(asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    environment.insert(QStringLiteral("LUMBRA_SIMULATION"), QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A folder of its own for the single-instance guard, so that a Velquin the
    // developer has open does not take the start over; the settings land in
    // the working folder.
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    const QString work = scratch.filePath(QStringLiteral("work"));
    if (!QDir().mkpath(runtime) || !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner)
        || !QDir().mkpath(work)) {
        reportfailure = QStringLiteral("cannot make the folders for the program");
        return report;
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    const result started = run(bin(QStringLiteral("velquin")), {}, environment, work);
    if (!started.finished || started.exitcode != 0) {
        reportfailure = QStringLiteral("the installed program failed (exit code %1):\n%2%3")
                            .arg(QString::number(started.exitcode), QString::fromLocal8Bit(started.out),
                                 QString::fromLocal8Bit(started.err));
        return report;
    }
    const QStringList lines = QString::fromUtf8(started.out).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("probe:")))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            report.insert(line.mid(6, tab - 6), line.mid(tab + 1));
    }
    if (!report.contains(QStringLiteral("folder")))
        reportfailure = QStringLiteral("the probe reported nothing:\n") + QString::fromLocal8Bit(started.out + started.err);
    return report;
}

void tst_install::programplace()
{
    const QMultiMap<QString, QString> &found = programreport();
    QVERIFY2(reportfailure.isEmpty(), qPrintable(reportfailure));
    // Started through bin/velquin, the program still knows its real folder ...
    QCOMPARE(canonical(found.value(QStringLiteral("folder"))), canonical(programfolder()));
    // ... and took the library beside it, not one of the build tree or the system.
    QCOMPARE(canonical(found.value(QStringLiteral("library"))), canonical(programfolder() + QStringLiteral("/liblumbra.so")));
    // The desktop ties the windows to the installed entry by this name.
    QVERIFY2(QFileInfo::exists(installed(QStringLiteral(INSTALL_DATADIR "/applications/")
                                         + found.value(QStringLiteral("desktopfile")) + QStringLiteral(".desktop"))),
             qPrintable(found.value(QStringLiteral("desktopfile"))));
}

void tst_install::germanmenuentry()
{
    QVERIFY(QFileInfo::exists(programfolder() + QStringLiteral("/Languages/Velquin_de.qm")));
    const QMultiMap<QString, QString> &found = programreport();
    QVERIFY2(reportfailure.isEmpty(), qPrintable(reportfailure));
    // The entry of a language holds its code and, as its label, the language's own name.
    bool german = false;
    const QStringList entries = found.values(QStringLiteral("language"));
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('\t'));
        if (parts.size() == 2 && parts.at(0) == QLatin1String("de") && !parts.at(1).isEmpty())
            german = true;
    }
    QVERIFY2(german, qPrintable(QStringLiteral("language entries: ") + entries.join(QStringLiteral("; "))));
}

void tst_install::edidreport()
{
    const QString program = bin(QStringLiteral("edidreport"));
    const result help = run(program, {QStringLiteral("--help")}, installedenvironment());
    QVERIFY2(help.finished && help.exitcode == 0, help.err);
    QVERIFY2(help.out.startsWith("Usage: edidreport"), help.out);

    // From bin/ the tool finds the program's translations in the program's folder.
    const result german = run(program,
                              {QStringLiteral("--language"), QStringLiteral("de"),
                               QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin")},
                              installedenvironment());
    QVERIFY2(german.finished && german.exitcode == 0, german.err);
    QVERIFY2(german.out.contains("EDID-Version/Revision"), german.out);

    // The loader's own account of where the library comes from (what ldd shows).
    QProcessEnvironment trace = installedenvironment();
    trace.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    const result loaded = run(program, {}, trace);
    QVERIFY2(loaded.finished && loaded.exitcode == 0, loaded.err);
    const QRegularExpressionMatch library
        = QRegularExpression(QStringLiteral("liblumbra\\.so => (\\S+)")).match(QString::fromLocal8Bit(loaded.out));
    QVERIFY2(library.hasMatch(), loaded.out);
    QCOMPARE(canonical(library.captured(1)), canonical(programfolder() + QStringLiteral("/liblumbra.so")));
}

// The Debian package installs the component CPack is told to take; drvsetup
// and its set are not part of it (the package sets up display access itself,
// and drvsetup's files in /etc and /usr/local would outlive a purge).
void tst_install::packagecontent()
{
    QFile config(QStringLiteral(VELQUIN_BINARY_DIR "/CPackConfig.cmake"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QRegularExpression line(QStringLiteral("set\\(CPACK_INSTALL_CMAKE_PROJECTS \"([^\"]*)\"\\)"));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(config.readAll()));
    QVERIFY2(match.hasMatch(), "the package names no install component");
    const QStringList project = match.captured(1).split(QLatin1Char(';'));
    QCOMPARE(project.size(), 4);
    QCOMPARE(project.at(0), QStringLiteral(VELQUIN_BINARY_DIR));

    const QString package = scratch.filePath(QStringLiteral("package"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), package);
    const result installing = run(QStringLiteral(CMAKE_PROGRAM),
                                  {QStringLiteral("--install"), QStringLiteral(VELQUIN_BINARY_DIR),
                                   QStringLiteral("--component"), project.at(2), QStringLiteral("--prefix"), prefix},
                                  environment);
    QVERIFY2(installing.finished && installing.exitcode == 0, installing.out + installing.err);
    const QString usr = package + prefix + QLatin1Char('/');
    for (const QString &path : {QStringLiteral(VELQUIN_PROGRAM_DIR "/Velquin"), QStringLiteral(INSTALL_BINDIR "/edidreport"),
                                QStringLiteral(INSTALL_MANDIR "/man1/velquin.1.gz")})
        QVERIFY2(QFileInfo(usr + path).isFile(), qPrintable(path));
    // The override helper and its manual page go with the package; drvsetup,
    // its files and its manual page do not.
    for (const QString &path : {QStringLiteral(INSTALL_LIBEXECDIR "/velquin/velquin-override"),
                                QStringLiteral(INSTALL_MANDIR "/man8/velquin-override.8.gz")})
        QVERIFY2(QFileInfo(usr + path).isFile(), qPrintable(path));
    for (const QString &path : {QStringLiteral(INSTALL_LIBEXECDIR "/velquin/drvsetup"),
                                QStringLiteral(INSTALL_LIBEXECDIR "/velquin/liblumbra.so"),
                                QStringLiteral(INSTALL_LIBEXECDIR "/velquin/lumbra-i2c.conf"),
                                QStringLiteral(INSTALL_LIBEXECDIR "/velquin/60-lumbra-i2c.rules"),
                                QStringLiteral(INSTALL_MANDIR "/man8/drvsetup.8.gz")})
        QVERIFY2(!QFileInfo::exists(usr + path), qPrintable(path));
}

void tst_install::runpath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("runpath");
    QTest::newRow("program") << QStringLiteral(VELQUIN_PROGRAM_DIR "/Velquin") << QStringLiteral("$ORIGIN");
    QTest::newRow("report tool") << QStringLiteral(INSTALL_BINDIR "/edidreport")
                                 << QStringLiteral("$ORIGIN/") + QDir(QStringLiteral("/" INSTALL_BINDIR))
                                                                     .relativeFilePath(QStringLiteral("/" VELQUIN_PROGRAM_DIR));
}

// Installed, each program searches the program's folder alone: no entry of
// the build tree, no empty one (the current folder).
void tst_install::runpath()
{
    QFETCH(QString, path);
    QFETCH(QString, runpath);
    const QString readelf = tool(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QSKIP("readelf is not installed (package binutils)");
    const result dynamic = run(readelf, {QStringLiteral("-d"), QStringLiteral("-W"), installed(path)});
    QVERIFY(dynamic.finished && dynamic.exitcode == 0);
    const QRegularExpression entry(QStringLiteral("\\(RUNPATH\\)\\s+Library runpath: \\[([^\\]]*)\\]"));
    const QRegularExpressionMatch match = entry.match(QString::fromLocal8Bit(dynamic.out));
    QVERIFY2(match.hasMatch(), dynamic.out.constData());
    QCOMPARE(match.captured(1), runpath);
}

QTEST_GUILESS_MAIN(tst_install)
#include "tst_install.moc"
