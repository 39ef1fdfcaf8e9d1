#include "driver.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdint>

namespace drvsetup {

namespace {

// The library's C interface; drvsetup shares no header with it.
extern "C" {
typedef std::uint32_t installfunction(std::uint32_t mode, std::uint32_t start);
typedef std::uint32_t uninstallfunction(void);
}

class library
{
public:
    explicit library(const std::string &applicationfolder) : handle(dlopen(name, flags))
    {
        // The folder drvsetup lies in may hold anything under that name: a
        // FIFO would stop dlopen in open() for good, a device would be read.
        const std::string beside = applicationfolder + name;
        if (!handle && !applicationfolder.empty() && regularfile(beside))
            handle = dlopen(beside.c_str(), flags);
    }
    ~library()
    {
        if (handle)
            dlclose(handle);
    }
    library(const library &) = delete;
    library &operator=(const library &) = delete;

    template <typename function>
    function *find(const char *name) const
    {
        return handle ? reinterpret_cast<function *>(dlsym(handle, name)) : nullptr;
    }

private:
    static bool regularfile(const std::string &path)
    {
        struct stat status;
        return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }

    static constexpr const char *name = "liblumbra.so";
    static constexpr int flags = RTLD_NOW | RTLD_LOCAL;
    void *handle;
};

}

void installdriver(const std::string &applicationfolder)
{
    const library lumbra(applicationfolder);
    if (installfunction *install = lumbra.find<installfunction>("InstallDriver"))
        install(0, 1);
}

void uninstalldriver(const std::string &applicationfolder)
{
    const library lumbra(applicationfolder);
    if (uninstallfunction *uninstall = lumbra.find<uninstallfunction>("UninstallDriver"))
        uninstall();
}

}
