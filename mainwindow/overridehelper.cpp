/*
 * Builds the helper's command line and runs it, handing its output on while it works.
 * overridecommand finds the helper and puts pkexec in front where needed; runoverridecommand then
 * passes the finished list to an installed runner or, without one, to runprocess.
 */
#include "overridehelper.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr const char *helpername = "velquin-override";

// Returns a reference, so that the one stored runner can be both read and replaced through it.
overriderunnerfunction &currentrunner()
{
    static overriderunnerfunction runner;
    return runner;
}

// Waits in a local event loop, so that the dialog shows the output while
// update-grub or update-initramfs take their time.
int runprocess(const QStringList &command, const QByteArray &input, const std::function<void(const QString &)> &output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop,
                     [&]() { output(QString::fromLocal8Bit(process.readAllStandardOutput())); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start(command.first(), command.mid(1));
    // Waiting here settles a failed start before the loop is entered; the reason goes out as a
    // line of output.
    if (!process.waitForStarted()) {
        output(process.errorString() + QLatin1Char('\n'));
        return -1;
    }
    // Closing the channel after the bytes gives the helper its end of input; one that reads to the
    // end would otherwise wait forever.
    process.write(input);
    process.closeWriteChannel();
    // A process that has already ended sent its finished signal before the loop ran, and exec
    // would then never return.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Picks up what arrived after the last signal; the piece may be empty.
    output(QString::fromLocal8Bit(process.readAllStandardOutput()));
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

QString overridehelperpath()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString beside = folder + QLatin1Char('/') + QLatin1String(helpername);
    // From /usr/lib/velquin, a helper not found here is taken from /usr/libexec/velquin; that
    // second path is returned without a check.
    if (QFileInfo(beside).isExecutable())
        return beside;
    // The program lies in lib/velquin/ of its prefix.
    return QFileInfo(folder + QStringLiteral("/../../libexec/velquin/") + QLatin1String(helpername))
        .absoluteFilePath();
}

QStringList overridecommand(const QStringList &arguments, bool asroot)
{
    QStringList command;
    if (!asroot)
        command << QStringLiteral("pkexec");
    command << overridehelperpath();
    return command + arguments;
}

int runoverridecommand(const QStringList &command, const QByteArray &input,
                       const std::function<void(const QString &)> &output)
{
    const overriderunnerfunction &runner = currentrunner();
    if (runner)
        return runner(command, input, output);
    return runprocess(command, input, output);
}

void setoverriderunner(overriderunnerfunction runner)
{
    currentrunner() = std::move(runner);
}
