// A small program around SingleApplication for the tests: the first copy
// prints "first" and then every message it receives, one a line; a later copy
// posts its arguments and exits. A message whose last argument is "--quit"
// ends the first copy.
#include "singleapplication.h"

#include <cstdio>

int main(int argc, char **argv)
{
    SingleApplication application(argc, argv, qEnvironmentVariable("VELQUIN_PROBE_KEY"));
    const QString message = application.arguments().join(QLatin1Char('?'));
    if (application.alreadyRunning()) {
        application.postMessage(message);
        return 0;
    }
    QObject::connect(&application, &SingleApplication::messageAvailable, [&application](const QString &text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
        if (text.endsWith(QLatin1String("?--quit")))
            application.quit();
    });
    std::printf("first\n");
    std::fflush(stdout);
    return application.exec();
}
