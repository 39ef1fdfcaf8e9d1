#include "folderwalk.h"
#include "safeio.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rootio {

namespace {

using safeio::components;
using safeio::descriptor;

// Goes down path from the open folder `from` (taken over), one folder at a
// time, and returns the last one open, or -1 with why set and errno telling
// the cause. follow: symbolic links met on the way are followed. reached:
// the path so far, for messages.
int stepdown(int from, const std::string &path, bool follow, bool create, std::string &reached, std::string &why)
{
    descriptor current(from);
    for (const std::string &part : components(path)) {
        reached += (reached.empty() || reached.back() != '/' ? "/" : "") + part;
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
        int next = openat(current.get(), part.c_str(), flags);
        bool made = false;
        if (next < 0 && errno == ENOENT && create) {
            // Made for the owner only, opened without following, then opened
            // up: whatever takes its place meanwhile is never chmod-ed.
            made = mkdirat(current.get(), part.c_str(), 0700) == 0;
            if (made || errno == EEXIST)
                next = openat(current.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            const int code = errno;
            struct stat status {};
            if ((code == ENOTDIR || code == ELOOP)
                && fstatat(current.get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
                why = reached + (S_ISLNK(status.st_mode) ? " is a symbolic link" : " is not a folder");
            else
                why = reached + ": " + strerror(code);
            errno = code;
            return -1;
        }
        descriptor opened(next);
        if (made) {
            struct stat status {};
            if (fstat(opened.get(), &status) != 0 || status.st_uid != geteuid()) {
                why = reached + " was replaced while it was made";
                errno = EEXIST;
                return -1;
            }
            if (fchmod(opened.get(), 0755) != 0) {
                const int code = errno;
                why = reached + ": " + strerror(code);
                errno = code;
                return -1;
            }
        }
        current.reset(opened.release());
    }
    return current.release();
}

} // namespace

int openfolder(const std::string &top, const std::string &folder, bool create, std::string &why)
{
    const bool absolute = top.empty() || top.front() == '/';
    const int base = open(absolute ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0) {
        const int code = errno;
        why = std::string(absolute ? "/" : ".") + ": " + strerror(code);
        errno = code;
        return -1;
    }
    std::string reached = absolute ? "" : ".";
    const int opened = stepdown(base, top, true, create, reached, why);
    return opened < 0 ? -1 : stepdown(opened, folder, false, create, reached, why);
}

} // namespace rootio
