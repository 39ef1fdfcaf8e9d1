#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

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

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments = {});
    // Runs a later start to its end: it must leave on its own, showing nothing.
    void post(const QStringList &arguments);
    QString nextline(QProcess &process, int milliseconds);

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

void tst_singleapplication::post(const QStringList &arguments)
{
    const auto later = start(arguments);
    if (!later->waitForFinished(10000))
        later->kill();
    QCOMPARE(later->exitStatus(), QProcess::NormalExit);
    QCOMPARE(later->exitCode(), 0);
    QCOMPARE(later->readAllStandardOutput(), QByteArray()); // shows nothing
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

    // A second start with one argument leaves without waiting for the running
    // copy, which is held still meanwhile; the running copy gets the second
    // program's path and the argument at its next poll.
    ::kill(pid_t(first->processId()), SIGSTOP);
    post({QStringLiteral("C:\\a\\b.bin")});
    ::kill(pid_t(first->processId()), SIGCONT);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(nextline(*first, 20000), probe + QStringLiteral("?C:\\a\\b.bin"));

    // Two starts within one poll interval (the running copy held still): only
    // the last message arrives, cut to what the segment holds.
    QTest::qWait(100);
    ::kill(pid_t(first->processId()), SIGSTOP);
    post({QStringLiteral("one.bin")});
    const QString longargument(5000, u'x');
    post({longargument});
    if (QTest::currentTestFailed())
        return;
    ::kill(pid_t(first->processId()), SIGCONT);
    QCOMPARE(nextline(*first, 20000), (probe + u'?' + longargument).left(4095));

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

QTEST_GUILESS_MAIN(tst_singleapplication)
#include "tst_singleapplication.moc"
