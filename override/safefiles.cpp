/*
 * Reads, writes, lists and removes files below a root folder, in two ways. Files in ordinary
 * folders are reached through a descriptor from openfolder and calls relative to it, and are
 * replaced whole by a rename. Kernel attributes are opened by their full path, following links as
 * /sys/class needs, and are written in place, never created. Functions that take why put the
 * reason for a failure there.
 */
#include "safefiles.h"
#include "folderwalk.h"
#include "safeio.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace velquinoverride {

using safeio::createtemporary;
using safeio::descriptor;
using safeio::writeall;

// The root is kept without a trailing slash, as path() adds one: "/mnt/" becomes "/mnt", and "/"
// becomes empty, so that path("proc/cmdline") gives "/proc/cmdline".
rootfolder::rootfolder(std::string folder) : root(std::move(folder))
{
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (root == "/")
        root.clear();
}

std::string rootfolder::path(const std::string &relative) const
{
    return root + "/" + relative;
}

int rootfolder::openfolder(const std::string &folder, bool create, std::string &why) const
{
    return rootio::openfolder(root, folder, create, why);
}

bool rootfolder::checkfolder(const std::string &folder, std::string &why) const
{
    const descriptor opened(openfolder(folder, false, why));
    // Reads errno as openfolder left it, so nothing that may change it can come in between. A
    // missing folder passes, because writefile creates it.
    return opened.get() >= 0 || errno == ENOENT;
}

bool rootfolder::writefile(const std::string &folder, const std::string &name, const std::string &bytes,
                           mode_t mode, std::string &why) const
{
    const descriptor target(openfolder(folder, true, why));
    if (target.get() < 0)
        return false;
    const std::string shown = path(folder + "/" + name);
    std::string temporary;
    // The temporary file lies in the target folder itself, since a rename cannot cross file
    // systems. Until that rename a reader sees the old file or none, never half of the new one.
    descriptor file(createtemporary(target.get(), name, temporary));
    if (file.get() < 0) {
        why = shown + ": " + strerror(errno);
        return false;
    }
    // fchmod sets the exact mode whatever the umask. The fsync comes before the rename, so that
    // the name does not come to stand for data not yet on disk after a crash.
    const bool written = writeall(file.get(), bytes.data(), bytes.size()) && fchmod(file.get(), mode) == 0
                         && fsync(file.get()) == 0;
    // Saved because close() may overwrite errno; the message uses it when writing failed, and the
    // errno of close() otherwise.
    const int code = errno;
    if (!file.close() || !written) {
        why = shown + ": " + strerror(written ? errno : code);
        unlinkat(target.get(), temporary.c_str(), 0);
        return false;
    }
    if (renameat(target.get(), temporary.c_str(), target.get(), name.c_str()) != 0) {
        why = shown + ": " + strerror(errno);
        unlinkat(target.get(), temporary.c_str(), 0);
        return false;
    }
    fsync(target.get()); // the rename itself; the file is complete either way
    return true;
}

// True means the file is not there any more, whether or not it was before; removed tells the two
// apart, so callers rebuild only after a real removal.
bool rootfolder::removefile(const std::string &folder, const std::string &name, bool &removed,
                            std::string &why) const
{
    removed = false;
    const descriptor target(openfolder(folder, false, why));
    if (target.get() < 0) {
        if (errno != ENOENT)
            return false;
        why.clear();
        return true;
    }
    if (unlinkat(target.get(), name.c_str(), 0) == 0) {
        removed = true;
        return true;
    }
    if (errno == ENOENT)
        return true;
    why = path(folder + "/" + name) + ": " + strerror(errno);
    return false;
}

// An unreadable or missing folder gives an empty list, the same as an empty one. The names are
// sorted because readdir has no fixed order.
std::vector<std::string> rootfolder::names(const std::string &folder) const
{
    std::vector<std::string> found;
    std::string why;
    const int fd = openfolder(folder, false, why);
    if (fd < 0)
        return found;
    // On success the listing owns fd and closedir closes it, which is why fd is a plain int and is
    // closed by hand only when fdopendir fails.
    DIR *listing = fdopendir(fd);
    if (!listing) {
        close(fd);
        return found;
    }
    while (const dirent *entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            found.push_back(name);
    }
    closedir(listing);
    std::sort(found.begin(), found.end());
    return found;
}

bool rootfolder::exists(const std::string &folder, const std::string &name) const
{
    std::string why;
    const descriptor target(openfolder(folder, false, why));
    struct stat status {};
    // The link itself is examined, so a dangling one counts as existing.
    return target.get() >= 0 && fstatat(target.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool rootfolder::attribute(const std::string &relative) const
{
    struct stat status {};
    return stat(path(relative).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool rootfolder::readattribute(const std::string &relative, std::string &content, std::string &why) const
{
    const std::string shown = path(relative);
    // O_NONBLOCK keeps the open from waiting if the path turns out to be a FIFO.
    const descriptor file(open(shown.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    content.clear();
    if (file.get() < 0) {
        why = shown + ": " + strerror(errno);
        return false;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = shown + ": " + strerror(errno);
            return false;
        }
        if (got == 0)
            return true;
        content.append(buffer, static_cast<std::size_t>(got));
        // Bounds the memory used for a file that does not end. Exactly 65536 bytes still pass;
        // after a failure content holds what was read so far.
        if (content.size() > 65536) {
            why = shown + ": larger than 64 KiB";
            return false;
        }
    }
}

bool rootfolder::writeattribute(const std::string &relative, const std::string &bytes, std::string &why) const
{
    const std::string shown = path(relative);
    // Never made: an attribute that is not there is not the kernel's.
    descriptor file(open(shown.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        why = shown + ": " + strerror(errno);
        return false;
    }
    struct stat status {};
    // Tests the opened file, not the path, so the answer holds for what is written to below.
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        why = shown + ": not a kernel attribute";
        return false;
    }
    // The kernel takes an attribute's value from one write call: an EDID
    // split in two would be two EDIDs, both wrong.
    ssize_t written = -1;
    // Repeated only when a signal came before any byte was taken; a short write is reported as a
    // failure and not continued.
    do
        written = write(file.get(), bytes.data(), bytes.size());
    while (written < 0 && errno == EINTR);
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) {
        why = shown + ": " + (written < 0 ? strerror(errno) : "the kernel took only part of it");
        return false;
    }
    if (!file.close()) {
        why = shown + ": " + strerror(errno);
        return false;
    }
    return true;
}

} // namespace velquinoverride
