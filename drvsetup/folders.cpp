#include "folders.h"

#include <unistd.h>

#include <vector>

namespace drvsetup {

namespace {

// The resolved path of the running program, so the files are taken from
// beside it whatever the current folder or the name it was started by.
std::string executablepath()
{
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        if (buffer.size() >= 1u << 20)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

}

folders findfolders(const char *destdir)
{
    folders found;
    const std::string executable = executablepath();
    const std::size_t slash = executable.rfind('/');
    // Only an absolute folder is trusted: a relative one would depend on the current folder.
    if (!executable.empty() && executable.front() == '/' && slash != std::string::npos)
        found.application = executable.substr(0, slash + 1);

    found.destdir = destdir ? destdir : "";
    found.library = "usr/local/lib/";
    found.modules = "etc/modules-load.d/";
    found.rules = "etc/udev/rules.d/";
    return found;
}

}
