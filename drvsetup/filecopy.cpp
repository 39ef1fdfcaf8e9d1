#include "filecopy.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

namespace drvsetup {

namespace {

class descriptor
{
public:
    explicit descriptor(int handle) : fd(handle) {}
    ~descriptor() { close(); }
    descriptor(const descriptor &) = delete;
    descriptor &operator=(const descriptor &) = delete;

    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    // Closes now and tells whether the close succeeded, which matters after writing.
    bool close()
    {
        const int old = fd;
        fd = -1;
        return old < 0 || ::close(old) == 0;
    }

private:
    int fd;
};

// Creates every missing folder of path with mode 0755 whatever the umask,
// so the linker, udev and module loading can read them.
bool makefolders(const std::string &path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0755) == 0) {
            if (chmod(part.c_str(), 0755) != 0)
                return false;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return true;
}

bool writeall(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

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

// A new file beside the target that nobody else can have prepared: exclusive
// creation, no link followed, readable by the owner only until it is complete.
int createtemporary(int folder, const std::string &name, std::string &temporary)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = "." + name + ".";
        for (int i = 0; i < 8; ++i)
            temporary += letters[pick(entropy)];
        const int fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}

bool installfile(const std::string &source, const std::string &folder, const std::string &name, mode_t mode)
{
    // O_NONBLOCK keeps a FIFO planted in place of the source from stalling us; only a
    // regular file is copied, so a link to some secret file cannot be published.
    descriptor from(open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (!from.valid() || fstat(from.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const int flags = fcntl(from.get(), F_GETFL);
    if (flags < 0 || fcntl(from.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return false;

    if (!makefolders(folder))
        return false;
    descriptor target(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!target.valid())
        return false;

    std::string temporary;
    descriptor to(createtemporary(target.get(), name, temporary));
    if (!to.valid())
        return false;
    const bool written = copycontent(from.get(), to.get()) && fchmod(to.get(), mode) == 0 && fsync(to.get()) == 0;
    if (to.close() && written && renameat(target.get(), temporary.c_str(), target.get(), name.c_str()) == 0)
        return true;
    unlinkat(target.get(), temporary.c_str(), 0);
    return false;
}

bool removefile(const std::string &folder, const std::string &name)
{
    return unlink((folder + name).c_str()) == 0;
}

}
