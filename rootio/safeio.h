// The small pieces of careful file work that drvsetup and velquin-override
// share: both run as root and write below folders others may reach, so both
// open one folder at a time, never follow a link they did not choose, and
// write a new file beside the target before it replaces the old one. Only
// the C++ standard library and the system: no Qt.
#ifndef ROOTIO_SAFEIO_H
#define ROOTIO_SAFEIO_H

#include <cstddef>
#include <string>
#include <vector>

namespace safeio {

// An open file descriptor, closed when it goes.
class descriptor
{
public:
    explicit descriptor(int handle = -1) : fd(handle) {}
    ~descriptor() { close(); }
    descriptor(const descriptor &) = delete;
    descriptor &operator=(const descriptor &) = delete;

    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    // Closes the handle held and holds handle instead.
    void reset(int handle)
    {
        close();
        fd = handle;
    }
    int release()
    {
        const int old = fd;
        fd = -1;
        return old;
    }
    // Closes now and tells whether the close succeeded, which matters after writing.
    bool close();

private:
    int fd;
};

// Writes all size bytes, on through interrupted and partial writes.
bool writeall(int fd, const char *data, std::size_t size);

// A new file ".name.XXXXXXXX" in the open folder that nobody else can have
// prepared: exclusive creation, no link followed, readable by the owner only
// until it is complete. Returns the descriptor (temporary: its name), or -1
// with errno set.
int createtemporary(int folder, const std::string &name, std::string &temporary);

// The eight characters that make a temporary name unique, random unless a
// test installs its own maker to know the names beforehand; nullptr
// restores the random one.
using namemaker = std::string (*)();
void settemporarynames(namemaker maker);

// The parts of a relative path, without empty ones and ".".
std::vector<std::string> components(const std::string &path);

} // namespace safeio

#endif
