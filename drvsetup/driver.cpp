#include "driver.h"

#include <dlfcn.h>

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
    library() : handle(dlopen("liblumbra.so", RTLD_NOW | RTLD_LOCAL)) {}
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
    void *handle;
};

}

void installdriver()
{
    const library lumbra;
    if (installfunction *install = lumbra.find<installfunction>("InstallDriver"))
        install(0, 1);
}

void uninstalldriver()
{
    const library lumbra;
    if (uninstallfunction *uninstall = lumbra.find<uninstallfunction>("UninstallDriver"))
        uninstall();
}

}
