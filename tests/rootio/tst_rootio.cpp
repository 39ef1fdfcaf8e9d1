// The folder walk and the temporary files both root programs write through:
// a link below the top refused, the top's own link followed, folders made
// with their mode, and a temporary name someone prepared never used.
#include "folderwalk.h"
#include "safeio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

int modeof(const QString &path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The names a test hands out, in order; the last one again when used up.
QStringList names;
int handedout = 0;
std::string nextname()
{
    const QString name = names.at(qMin(handedout, int(names.size()) - 1));
    ++handedout;
    return name.toStdString();
}

} // namespace

class tst_rootio : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void walk_data();
    void walk();
    void makesfolders();
    void relativetop();
    void temporaryskipsprepared_data();
    void temporaryskipsprepared();
    void temporarygivesup();
};

void tst_rootio::cleanup()
{
    safeio::settemporarynames(nullptr);
    names.clear();
    handedout = 0;
}

void tst_rootio::walk_data()
{
    QTest::addColumn<QString>("plant"); // "a/b>target" a link, "a/b=" a file, "" nothing
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("why"); // empty: opened
    QTest::newRow("plain folders") << QString() << "etc/udev" << QString();
    QTest::newRow("a link below the top") << "etc>elsewhere" << "etc/udev" << "@top/etc is a symbolic link";
    QTest::newRow("a link at the end") << "etc/udev>../elsewhere" << "etc/udev" << "@top/etc/udev is a symbolic link";
    QTest::newRow("a file on the way") << "etc=" << "etc/udev" << "@top/etc is not a folder";
    QTest::newRow("missing, not made") << QString() << "usr/lib" << "@top/usr: No such file or directory";
}

void tst_rootio::walk()
{
    QFETCH(QString, plant);
    QFETCH(QString, folder);
    QFETCH(QString, why);
    QTemporaryDir scratch;
    const QString top = scratch.filePath(QStringLiteral("top"));
    QVERIFY(QDir().mkpath(top + QStringLiteral("/etc/udev")));
    QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("elsewhere/udev"))));
    if (plant.contains(QLatin1Char('>'))) {
        const QString link = top + QLatin1Char('/') + plant.section(QLatin1Char('>'), 0, 0);
        QVERIFY(QDir(link).removeRecursively());
        QVERIFY(::symlink(QFile::encodeName(plant.section(QLatin1Char('>'), 1)).constData(),
                          QFile::encodeName(link).constData()) == 0);
    } else if (plant.endsWith(QLatin1Char('='))) {
        const QString file = top + QLatin1Char('/') + plant.chopped(1);
        QVERIFY(QDir(file).removeRecursively());
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    std::string problem;
    const int opened = rootio::openfolder(local(top), local(folder), false, problem);
    if (opened >= 0)
        ::close(opened);
    QCOMPARE(opened >= 0, why.isEmpty());
    QCOMPARE(QString::fromStdString(problem), QString(why).replace(QStringLiteral("@top"), top));
}

// Missing folders are made below a top that is itself reached through a
// link (the caller's choice), each with mode 0755 whatever the umask.
void tst_rootio::makesfolders()
{
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("real"))));
    QVERIFY(QFile::link(scratch.filePath(QStringLiteral("real")), scratch.filePath(QStringLiteral("top"))));
    const mode_t old = ::umask(077);
    std::string problem;
    const int opened = rootio::openfolder(local(scratch.filePath(QStringLiteral("top/new"))), "a/b", true, problem);
    ::umask(old);
    QVERIFY2(opened >= 0, problem.c_str());
    ::close(opened);
    for (const char *made : {"real/new", "real/new/a", "real/new/a/b"})
        QCOMPARE(modeof(scratch.filePath(QLatin1String(made))), 0755);
}

void tst_rootio::relativetop()
{
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("top/etc"))));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(scratch.path()));
    std::string problem;
    const int opened = rootio::openfolder("top", "etc/missing", false, problem);
    QDir::setCurrent(before);
    QCOMPARE(opened, -1);
    QCOMPARE(problem, std::string("./top/etc/missing: No such file or directory"));
}

// A name that someone prepared in the folder, as a file or as a link to a
// file elsewhere, is never opened: the next name is taken, and what was
// there stays as it was.
void tst_rootio::temporaryskipsprepared_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a file") << false;
    QTest::newRow("a link") << true;
}

void tst_rootio::temporaryskipsprepared()
{
    QFETCH(bool, link);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    const QString outside = scratch.filePath(QStringLiteral("secret"));
    QFile secret(outside);
    QVERIFY(secret.open(QIODevice::WriteOnly));
    QCOMPARE(secret.write("kept"), 4);
    secret.close();
    const QString prepared = folder + QStringLiteral("/.target.aaaaaaaa");
    if (link)
        QVERIFY(QFile::link(outside, prepared));
    else
        QVERIFY(QFile::copy(outside, prepared));

    names = QStringList{QStringLiteral("aaaaaaaa"), QStringLiteral("bbbbbbbb")};
    safeio::settemporarynames(nextname);
    const safeio::descriptor into(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY));
    std::string temporary;
    safeio::descriptor file(safeio::createtemporary(into.get(), "target", temporary));
    QVERIFY(file.valid());
    QCOMPARE(temporary, std::string(".target.bbbbbbbb"));
    QVERIFY(safeio::writeall(file.get(), "new", 3));
    QVERIFY(file.close());
    QCOMPARE(modeof(folder + QStringLiteral("/.target.bbbbbbbb")), 0600);
    for (const QString &untouched : {outside, prepared}) {
        QFile check(untouched);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("kept"));
    }
    QCOMPARE(QFileInfo(prepared).isSymLink(), link);
}

// Every name taken: no file, and the cause is the names' being taken.
void tst_rootio::temporarygivesup()
{
    QTemporaryDir scratch;
    QFile prepared(scratch.filePath(QStringLiteral(".target.aaaaaaaa")));
    QVERIFY(prepared.open(QIODevice::WriteOnly));
    prepared.close();
    names = QStringList{QStringLiteral("aaaaaaaa")};
    safeio::settemporarynames(nextname);
    const safeio::descriptor into(::open(QFile::encodeName(scratch.path()).constData(), O_RDONLY | O_DIRECTORY));
    std::string temporary;
    errno = 0;
    QCOMPARE(safeio::createtemporary(into.get(), "target", temporary), -1);
    QCOMPARE(errno, EEXIST);
    QCOMPARE(handedout, 100);
    QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

QTEST_APPLESS_MAIN(tst_rootio)
#include "tst_rootio.moc"
