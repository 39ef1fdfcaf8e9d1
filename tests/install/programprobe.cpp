// Preloaded into the installed program by tst_install (LD_PRELOAD): once the
// main window is shown, it prints what the program found at its place (its
// folder, the display-access library it loaded, its desktop name and the
// entries of the language menu) and ends the program. The program itself
// knows nothing of it.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include <dlfcn.h>

#include <cstdio>

namespace {

// The file the dynamic loader took a symbol from, as the loader named it.
QString libraryof(const char *symbol)
{
    void *address = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info;
    if (!address || dladdr(address, &info) == 0 || !info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}

void print(const QString &key, const QString &value)
{
    std::printf("probe:%s\t%s\n", qPrintable(key), value.toUtf8().constData());
}

QMainWindow *shownwindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        auto *window = qobject_cast<QMainWindow *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Start-up blocks the event loop until the window is shown, and the splash
// spins events of its own while it waits for the window: the report waits for
// the window and the program's event loop, without a clock, for a bounded
// number of rounds. Ending the program before its loop runs would not end it.
void report(int roundsleft)
{
    QMainWindow *window = shownwindow();
    if (!window || QThread::currentThread()->loopLevel() == 0) {
        if (roundsleft > 0) {
            QTimer::singleShot(50, [roundsleft] { report(roundsleft - 1); });
        } else {
            print(QStringLiteral("error"), QStringLiteral("the main window was never shown"));
            std::fflush(stdout);
            QCoreApplication::exit(3);
        }
        return;
    }
    print(QStringLiteral("folder"), QCoreApplication::applicationDirPath());
    print(QStringLiteral("library"), libraryof("InitLumbra"));
    print(QStringLiteral("desktopfile"), QGuiApplication::desktopFileName());
    // Only the language entries carry data: their language code.
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->data().isValid())
            print(QStringLiteral("language"), action->data().toString() + QLatin1Char('\t') + action->text());
    }
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

void startprobe()
{
    QTimer::singleShot(0, [] { report(2400); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startprobe)
