// A FIFO for tests of code that must refuse one instead of waiting on it.
#ifndef TESTS_FIFO_H
#define TESTS_FIFO_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO at path. Code that waits in open() for a writer is let go by a
// writer that comes and leaves at once, so that it fails its test with an
// empty read instead of hanging it.
class fifo
{
public:
    explicit fifo(const QString &path) : name(QFile::encodeName(path))
    {
        if (::mkfifo(name.constData(), 0600) != 0)
            qFatal("cannot make the FIFO %s", name.constData());
        writer = std::thread([this] {
            while (!done) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~fifo()
    {
        done = true;
        writer.join();
    }
    fifo(const fifo &) = delete;
    fifo &operator=(const fifo &) = delete;

private:
    QByteArray name;
    std::atomic<bool> done{false};
    std::thread writer;
};

#endif
