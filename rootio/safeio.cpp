/*
 * Creates a uniquely named file through an open folder handle and writes it in full, with failures
 * left in errno for the caller. The name maker is one shared variable without a lock, so it is set
 * before files are created.
 */
#include "safeio.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <random>

namespace safeio {

bool descriptor::close()
{
    // The handle is forgotten before closing, so a later close or the destructor cannot close it
    // twice. Holding nothing counts as success.
    const int old = fd;
    fd = -1;
    return old < 0 || ::close(old) == 0;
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

namespace {

std::string randomname()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    // Both ends are included and sizeof counts the closing zero: 37 - 2 = 35, the last index.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
    std::string part;
    for (int i = 0; i < 8; ++i)
        part += letters[pick(entropy)];
    return part;
}

namemaker maketemporaryname = randomname;

} // namespace

void settemporarynames(namemaker maker)
{
    maketemporaryname = maker ? maker : randomname;
}

int createtemporary(int folder, const std::string &name, std::string &temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = "." + name + "." + maketemporaryname();
        const int fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a taken name is tried again; after 100 of them errno still says EEXIST.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::vector<std::string> components(const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A closing slash gives one last empty part, which is dropped: "a//b/" yields a and b.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

} // namespace safeio
