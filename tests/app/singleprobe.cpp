// A small program around SingleApplication for the tests: the first copy
// prints "first" and then every message it receives, one a line; a later copy
// posts its arguments and exits (1 when the running copy did not take them).
// A message whose last argument is "--quit" ends the first copy; one whose
// last argument is "--hold" keeps its handler in an event loop of its own
// until a line arrives on standard input, as a box that waits for the user.
#include "singleapplication.h"

#include <QEventLoop>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    SingleApplication application(argc, argv, qEnvironmentVariable("VELQUIN_PROBE_KEY"));
    const QString message = application.arguments().join(QLatin1Char('?'));
    if (application.alreadyRunning())
        return application.postMessage(message) ? 0 : 1;
    QObject::connect(&application, &SingleApplication::messageAvailable, [&application](const QString &text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
        if (text.endsWith(QLatin1String("?--quit")))
            application.quit();
        if (text.endsWith(QLatin1String("?--hold"))) {
            QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
            QEventLoop box;
            QObject::connect(&input, &QSocketNotifier::activated, &box, &QEventLoop::quit);
            box.exec();
            char line[16];
            if (::read(STDIN_FILENO, line, sizeof line) < 0)
                std::perror("singleprobe");
        }
    });
    std::printf("first\n");
    std::fflush(stdout);
    return application.exec();
}
