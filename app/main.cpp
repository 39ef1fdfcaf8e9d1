#include "handover.h"
#include "handoverfailure.h"
#include "pause.h"
#include "singleapplication.h"
#include "splash.h"
#include "velquin.h"

int main(int argc, char **argv)
{
    SingleApplication application(argc, argv, QStringLiteral("unique"));
    if (application.alreadyRunning()) {
        // argc and argv are what the application left after taking its own
        // options. When the running copy does not take them, stderr and a
        // box say so.
        if (application.postMessage(encodehandover(commandline(argc, argv), workingfolder())))
            return 0;
        showhandoverfailure(application.failure());
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments();

    int result = 0;
    {
        splash splashscreen;
        splashscreen.showmessage(QStringLiteral("Initializing application..."));
        pause(200);

        velquin window(&splashscreen, arguments);
        QObject::connect(&application, SIGNAL(messageAvailable(QString)), &window, SLOT(receiveMessage(QString)));

        if (window.initialize()) {
            window.show();
            splashscreen.finish(&window);
            result = application.exec();
        } else {
            splashscreen.finish(&window);
        }
        // The window goes first, then the splash; the application object last.
    }
    return result;
}
