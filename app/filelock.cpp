#include "filelock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool flockretrying(int descriptor, int operation)
{
    int result;
    do {
        result = ::flock(descriptor, operation);
    } while (result == -1 && errno == EINTR);
    return result == 0;
}

} // namespace

filelock::filelock(const QString &path)
{
    // Close-on-exec: a program started from here must not keep the lock alive.
    const QByteArray name = QFile::encodeName(path);
    do {
        descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (descriptor == -1 && errno == EINTR);
}

filelock::~filelock()
{
    if (descriptor != -1)
        ::close(descriptor); // also drops the lock
}

bool filelock::isopen() const
{
    return descriptor != -1;
}

bool filelock::trylock()
{
    if (descriptor == -1)
        return false;
    if (!locked)
        locked = flockretrying(descriptor, LOCK_EX | LOCK_NB);
    return locked;
}

bool filelock::lock(int milliseconds)
{
    if (descriptor == -1)
        return false;
    // flock has no timeout of its own: ask again until the time is up.
    QDeadlineTimer deadline(milliseconds);
    while (!trylock() && !deadline.hasExpired())
        QThread::msleep(1);
    return locked;
}

void filelock::unlock()
{
    if (locked)
        flockretrying(descriptor, LOCK_UN);
    locked = false;
}
