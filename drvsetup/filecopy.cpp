/*
 * Puts single files into place below a staging root and takes them away again, returning false
 * with a one-line message on failure. Both operations first get a handle on the target folder from
 * rootio::openfolder and then name the file relative to that handle, so the joined path from
 * targetpath serves messages only. Installing goes through a temporary file in that same folder,
 * which takes the final name as the last step.
 */
#include "filecopy.h"
#include "folderwalk.h"
#include "safeio.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace drvsetup {

namespace {

using safeio::createtemporary;
using safeio::descriptor;
using safeio::writeall;

bool copycontent(int from, int to)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        if (!writeall(to, buffer, static_cast<std::size_t>(got)))
            return false;
    }
}

std::string systemerror(int code)
{
    return strerror(code);
}

}

std::string targetpath(const std::string &destdir, const std::string &folder, const std::string &name)
{
    // The caller's folder must end with "/", since none is added after it: "/stage",
    // "usr/local/lib/" and "a.so" give "/stage/usr/local/lib/a.so", and an empty destdir gives
    // "/usr/local/lib/a.so".
    std::string path = destdir.empty() ? "/" : destdir;
    if (path.back() != '/')
        path += '/';
    return path + folder + name;
}

bool installfile(const std::string &source, const std::string &destdir, const std::string &folder,
                 const std::string &name, mode_t mode, std::string &problem)
{
    // O_NONBLOCK keeps a FIFO planted in place of the source from stalling us; only a
    // regular file is copied, so a link to some secret file cannot be published.
    descriptor from(open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (!from.valid() || fstat(from.get(), &status) != 0) {
        problem = "cannot copy " + source + ": "
                  + (errno == ELOOP ? std::string("it is a symbolic link") : systemerror(errno));
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "cannot copy " + source + ": not a regular file";
        return false;
    }
    // The type is settled by now, so the flag needed only for opening is cleared before
    // copycontent reads.
    const int flags = fcntl(from.get(), F_GETFL);
    if (flags < 0 || fcntl(from.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        problem = "cannot copy " + source + ": " + systemerror(errno);
        return false;
    }

    const std::string target = targetpath(destdir, folder, name);
    std::string why;
    descriptor into(rootio::openfolder(destdir, folder, true, why));
    if (!into.valid()) {
        problem = "cannot install " + target + ": " + why;
        return false;
    }

    std::string temporary;
    descriptor to(createtemporary(into.get(), name, temporary));
    if (!to.valid()) {
        problem = "cannot install " + target + ": " + systemerror(errno);
        return false;
    }
    // Mode and data are complete and flushed before the rename, so the final name never refers to
    // a file lacking either. fchmod also sets the exact mode, whatever the umask.
    bool done = copycontent(from.get(), to.get()) && fchmod(to.get(), mode) == 0 && fsync(to.get()) == 0;
    // Saved at once, because the close and the unlinkat below can overwrite errno.
    int code = done ? 0 : errno;
    // Closing can report a late write error; it counts only if nothing failed earlier, so the
    // first cause is reported.
    if (!to.close() && done) {
        done = false;
        code = errno;
    }
    if (done && renameat(into.get(), temporary.c_str(), into.get(), name.c_str()) != 0) {
        done = false;
        code = errno;
    }
    if (done)
        return true;
    unlinkat(into.get(), temporary.c_str(), 0);
    problem = "cannot install " + target + ": " + systemerror(code);
    return false;
}

bool removefile(const std::string &destdir, const std::string &folder, const std::string &name,
                std::string &problem)
{
    const std::string target = targetpath(destdir, folder, name);
    std::string why;
    descriptor from(rootio::openfolder(destdir, folder, false, why));
    if (!from.valid()) {
        if (errno == ENOENT)
            return true; // no folder, so no file either
        problem = "cannot remove " + target + ": " + why;
        return false;
    }
    if (unlinkat(from.get(), name.c_str(), 0) == 0 || errno == ENOENT)
        return true;
    problem = "cannot remove " + target + ": " + systemerror(errno);
    return false;
}

}
