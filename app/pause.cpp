#include "pause.h"

#include <QThread>

namespace {

std::function<void(int)> &currenthandler()
{
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

// The event loop does not run during start-up, so a plain sleep of the GUI
// thread is enough; whoever shows something repaints it before pausing.
void pause(int milliseconds)
{
    const std::function<void(int)> &handler = currenthandler();
    if (handler) {
        handler(milliseconds);
        return;
    }
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void setpausehandler(std::function<void(int milliseconds)> handler)
{
    currenthandler() = std::move(handler);
}
