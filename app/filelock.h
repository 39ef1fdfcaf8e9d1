#ifndef FILELOCK_H
#define FILELOCK_H

#include <QString>

// An exclusive advisory lock (flock) on a file of this user. The kernel drops
// the lock when its holder ends, however it ends, so a killed process never
// leaves it behind; a stopped one does hold it, so every wait is bounded.
class filelock
{
public:
    explicit filelock(const QString &path);
    ~filelock();
    filelock(const filelock &) = delete;
    filelock &operator=(const filelock &) = delete;

    // False when the file could not be opened or created.
    bool isopen() const;
    // Takes the lock if nobody holds it; never waits.
    bool trylock();
    // Takes the lock, waiting at most `milliseconds` for its holder to let
    // go; false when it did not.
    bool lock(int milliseconds);
    void unlock();

private:
    int descriptor = -1;
    bool locked = false;
};

#endif
