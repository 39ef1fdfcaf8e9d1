/*
 * Polls a non-blocking flock until it succeeds, fails outright or time runs out.
 */
#include "flockwait.h"

#include <cerrno>
#include <sys/file.h>
#include <time.h>

namespace lumbra {

bool flockwait(int fd, int milliseconds)
{
    constexpr int step = 10;
    // For 25 the tries come at 0, 10 and 20; zero or less returns false untried.
    for (int waited = 0; waited < milliseconds; waited += step) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        const timespec pause{0, step * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    return false;
}

} // namespace lumbra
