#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#ifndef SINGLEPROBE
#error "SINGLEPROBE must name the probe program"
#endif

// Real processes of the probe program: one runs, later starts hand their
// command lines over. Each test uses its own runtime folder and key.
class tst_singleapplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handsoverandrecovers();
    void keepsorder();
    void longmessages_data();
    void longmessages();
    void manyatonce();
    void slowfirstcopy();
    void foreignstates_data();
    void foreignstates();

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments = {});
    // Runs a later start to its end: it must leave on its own, showing
    // nothing, with this exit code and standard error.
    void post(const QStringList &arguments, int exitcode = 0, const QByteArray &error = QByteArray());
    QString nextline(QProcess &process, int milliseconds);
    // Writes state, text and a 0x00 into the running copy's segment under
    // its lock, as a writer of another kind would, once it is empty.
    bool putsegment(char state, const QByteArray &text);

    std::unique_ptr<QTemporaryDir> runtime;
    QProcessEnvironment environment;
    QString probe = QStringLiteral(SINGLEPROBE);
};

void tst_singleapplication::init()
{
    runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime->isValid());
    QFile::setPermissions(runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VELQUIN_PROBE_KEY"), QStringLiteral("probe%1").arg(::getpid()));
}

void tst_singleapplication::cleanup()
{
    runtime.reset();
}

std::unique_ptr<QProcess> tst_singleapplication::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(probe, arguments);
    return process;
}

void tst_singleapplication::post(const QStringList &arguments, int exitcode, const QByteArray &error)
{
    const auto later = start(arguments);
    // A start that never ran would pass for one that handed over.
    QVERIFY2(later->waitForStarted(30000), qPrintable(later->errorString()));
    if (!later->waitForFinished(30000))
        later->kill();
    QCOMPARE(later->exitStatus(), QProcess::NormalExit);
    QCOMPARE(later->exitCode(), exitcode);
    QCOMPARE(later->readAllStandardOutput(), QByteArray()); // shows nothing
    QCOMPARE(later->readAllStandardError(), error);
}

QString tst_singleapplication::nextline(QProcess &process, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine() && clock.elapsed() < milliseconds)
        process.waitForReadyRead(int(qMax<qint64>(1, milliseconds - clock.elapsed())));
    if (!process.canReadLine())
        return QStringLiteral("<nothing after %1 ms>").arg(milliseconds);
    return QString::fromUtf8(process.readLine()).chopped(1);
}

void tst_singleapplication::handsoverandrecovers()
{
    // The first start becomes the running copy.
    auto first = start();
    QCOMPARE(nextline(*first, 10000), QStringLiteral("first"));
    const pid_t running = pid_t(first->processId());

    // A later start finds the segment empty and leaves at once, even while
    // the running copy is held still; the running copy gets the later
    // program's path and the argument at its next poll.
    ::kill(running, SIGSTOP);
    post({QStringLiteral("C:\\a\\b.bin")});
    // The next one must wait for the running copy to take that message; it
    // gives up after a bounded time, says so and fails.
    post({QStringLiteral("lost.bin")}, 1,
         "Velquin: the running copy did not answer within 5 seconds; its files were not handed over.\n");
    ::kill(running, SIGCONT);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?C:\\a\\b.bin"));

    // Each message arrives once: the line after a message is the next one,
    // not the same again at a later poll. (The line is printed after the
    // running copy has emptied the segment, so holding it still now cannot
    // catch it in the middle.)
    post({QStringLiteral("once.bin")});
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?once.bin"));
    ::kill(running, SIGSTOP);
    post({QStringLiteral("next.bin")});
    ::kill(running, SIGCONT);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?next.bin"));

    // A running copy killed outright leaves its segment behind; the next start
    // still becomes the running copy and receives messages.
    first->kill();
    QVERIFY(first->waitForFinished(20000));
    const QString segment = runtime->filePath(QStringLiteral("velquin-%1-%2").arg(
        QString::number(::geteuid()), environment.value(QStringLiteral("VELQUIN_PROBE_KEY"))));
    QVERIFY(QFile::exists(segment));
    auto next = start();
    QCOMPARE(nextline(*next, 10000), QStringLiteral("first"));
    post({QStringLiteral("c.bin"), QStringLiteral("--quit")});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(nextline(*next, 20000), probe + QStringLiteral("?c.bin?--quit"));

    // A copy that ends normally takes its segment with it.
    QVERIFY(next->waitForFinished(20000));
    QCOMPARE(next->exitCode(), 0);
    QVERIFY(!QFile::exists(segment));
}

// Starts one after the other, also while the running copy's handler waits in
// a box of its own: every message arrives, once, in the order of the starts.
void tst_singleapplication::keepsorder()
{
    auto first = start();
    QCOMPARE(nextline(*first, 10000), QStringLiteral("first"));

    const QStringList names{QStringLiteral("one.bin"), QStringLiteral("two.bin"), QStringLiteral("three.bin")};
    for (const QString &name : names)
        post({name});
    for (const QString &name : names)
        QCOMPARE(nextline(*first, 20000), probe + u'?' + name);

    post({QStringLiteral("--hold")});
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?--hold"));
    // Each start leaves only once the one before was taken, box or not.
    for (const QString &name : names)
        post({QStringLiteral("held ") + name});
    first->write("close the box\n");
    for (const QString &name : names)
        QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?held ") + name);

    post({QStringLiteral("--quit")});
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?--quit"));
    QVERIFY(first->waitForFinished(20000));
}

// Messages longer than the segment go in parts and arrive whole.
void tst_singleapplication::longmessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("one argument longer than the segment") << QStringList{QString(5000, u'x')};
    QStringList many;
    for (int i = 0; i < 10000; ++i)
        many.append(QStringLiteral("/home/user/edids/%1.bin").arg(i, 5, 10, QLatin1Char('0')).rightJustified(80, u'n'));
    QTest::newRow("10,000 arguments of 80 characters") << many;
}

void tst_singleapplication::longmessages()
{
    QFETCH(QStringList, arguments);
    auto first = start();
    QCOMPARE(nextline(*first, 10000), QStringLiteral("first"));
    post(arguments);
    post({QStringLiteral("--quit")});
    QCOMPARE(nextline(*first, 20000), (QStringList{probe} + arguments).join(u'?'));
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?--quit"));
    QVERIFY(first->waitForFinished(20000));
}

// Fifty starts at once, as a file manager makes them for fifty selected
// files: each waits its turn as long as the running copy takes messages,
// and every file arrives once.
void tst_singleapplication::manyatonce()
{
    auto first = start();
    QCOMPARE(nextline(*first, 10000), QStringLiteral("first"));
    std::vector<std::unique_ptr<QProcess>> later;
    QStringList expected;
    for (int i = 0; i < 50; ++i) {
        const QString name = QStringLiteral("file%1.bin").arg(i, 2, 10, QLatin1Char('0'));
        later.push_back(start({name}));
        expected << probe + u'?' + name;
    }
    for (const auto &process : later) {
        if (!process->waitForFinished(120000))
            process->kill();
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->readAllStandardError(), QByteArray());
        QCOMPARE(process->exitCode(), 0);
    }
    QStringList arrived;
    for (int i = 0; i < 50; ++i)
        arrived << nextline(*first, 20000);
    arrived.sort();
    QCOMPARE(arrived, expected);
    post({QStringLiteral("--quit")});
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?--quit"));
    QVERIFY(first->waitForFinished(20000));
}

// The first copy holds its lock but has not made its segment yet (on a busy
// machine that takes a while): a later start waits for the segment rather
// than run as a second copy, and hands over into it.
void tst_singleapplication::slowfirstcopy()
{
    const QString name = runtime->filePath(QStringLiteral("velquin-%1-%2").arg(
        QString::number(::geteuid()), environment.value(QStringLiteral("VELQUIN_PROBE_KEY"))));
    const int lock = ::open(QFile::encodeName(name + QStringLiteral(".instance")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);

    auto later = start({QStringLiteral("late.bin")});
    QVERIFY(later->waitForStarted(30000));
    // Once it has its own handle on the lock file it is past the point of
    // asking; the copy then stays longer without a segment than the half
    // second a later start used to give it.
    const QString handles = QStringLiteral("/proc/%1/fd").arg(later->processId());
    QElapsedTimer clock;
    clock.start();
    const QByteArray lockfile = QFile::encodeName(name + QStringLiteral(".instance"));
    auto haslock = [&] {
        for (const QString &handle : QDir(handles).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t length = ::readlink(QFile::encodeName(handles + u'/' + handle).constData(), target,
                                              sizeof target);
            if (length > 0 && QByteArray(target, int(length)) == lockfile)
                return true;
        }
        return false;
    };
    while (!haslock() && clock.elapsed() < 20000 && later->state() == QProcess::Running)
        QThread::msleep(1);
    QThread::msleep(1000);

    QSharedMemory segment;
    segment.setNativeKey(name);
    QVERIFY(segment.create(4096));
    static_cast<char *>(segment.data())[0] = '0';
    QVERIFY2(later->waitForFinished(30000), later->readAllStandardOutput() + later->readAllStandardError());
    QCOMPARE(later->readAllStandardOutput(), QByteArray()); // not a second copy
    QCOMPARE(later->exitCode(), 0);
    const QByteArray expected = "1" + (probe + QStringLiteral("?late.bin")).toUtf8() + '\0';
    QCOMPARE(QByteArray(static_cast<const char *>(segment.constData()), expected.size()), expected);
    ::close(lock);
}

bool tst_singleapplication::putsegment(char state, const QByteArray &text)
{
    const QString name = runtime->filePath(QStringLiteral("velquin-%1-%2").arg(
        QString::number(::geteuid()), environment.value(QStringLiteral("VELQUIN_PROBE_KEY"))));
    QSharedMemory segment;
    segment.setNativeKey(name);
    if (!segment.attach())
        return false;
    const QByteArray lockname = QFile::encodeName(name + QStringLiteral(".lock"));
    const int lock = ::open(lockname.constData(), O_RDWR | O_CLOEXEC);
    if (lock < 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    bool written = false;
    while (!written && clock.elapsed() < 20000) {
        ::flock(lock, LOCK_EX);
        char *data = static_cast<char *>(segment.data());
        if (data[0] == '0') {
            std::memcpy(data + 1, text.constData(), size_t(text.size()));
            data[1 + text.size()] = '\0';
            data[0] = state;
            written = true;
        }
        ::flock(lock, LOCK_UN);
        if (!written)
            QThread::msleep(5);
    }
    ::close(lock);
    return written;
}

// States another writer may leave (an older or broken one, or a start that
// died between the parts of its message): a state the running copy does not
// know is a whole message; a further or last part without a first one is
// dropped; a first part whose sender died gives way to the next message.
void tst_singleapplication::foreignstates_data()
{
    QTest::addColumn<QByteArray>("states"); // one state per text
    QTest::addColumn<QByteArrayList>("texts");
    QTest::addColumn<QStringList>("arrived");
    QTest::newRow("an unknown state") << QByteArray("x") << QByteArrayList{"unknown"} << QStringList{"unknown"};
    QTest::newRow("a part without its start") << QByteArray("34") << QByteArrayList{"middle", "end"} << QStringList();
    QTest::newRow("a first part, then a whole message")
        << QByteArray("21") << QByteArrayList{"lost", "whole"} << QStringList{"whole"};
    QTest::newRow("a first part, then a new message in parts")
        << QByteArray("224") << QByteArrayList{"lost", "new ", "one"} << QStringList{"new one"};
}

void tst_singleapplication::foreignstates()
{
    QFETCH(QByteArray, states);
    QFETCH(QByteArrayList, texts);
    QFETCH(QStringList, arrived);
    auto first = start();
    QCOMPARE(nextline(*first, 10000), QStringLiteral("first"));
    for (qsizetype i = 0; i < states.size(); ++i)
        QVERIFY(putsegment(states.at(i), texts.at(i)));
    // A message of the ordinary kind after them shows where they end.
    post({QStringLiteral("--quit")});
    for (const QString &text : arrived)
        QCOMPARE(nextline(*first, 20000), text);
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?--quit"));
    QVERIFY(first->waitForFinished(20000));
}

QTEST_GUILESS_MAIN(tst_singleapplication)
#include "tst_singleapplication.moc"
