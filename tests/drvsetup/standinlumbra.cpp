// Stands in for liblumbra.so: appends each driver call, with the number of
// installed files present at that moment, to the file named by DRVSETUP_TEST_LOG.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int installedfiles()
{
    const char *destdir = std::getenv("DESTDIR");
    // Without DESTDIR the paths fall under a folder not meant to exist, so files of the real
    // system are not counted.
    const std::string prefix = destdir ? destdir : "/nonexistent";
    int count = 0;
    for (const char *path : {"/etc/modules-load.d/lumbra-i2c.conf", "/usr/local/lib/liblumbra.so",
                             "/etc/udev/rules.d/60-lumbra-i2c.rules"}) {
        struct stat status;
        // lstat, so a link counts even when its target is gone.
        if (lstat((prefix + path).c_str(), &status) == 0)
            ++count;
    }
    return count;
}

void record(const std::string &call)
{
    const char *log = std::getenv("DRVSETUP_TEST_LOG");
    if (!log)
        return;
    // Opened for appending and closed on each call, so these lines keep their order among those
    // other processes add to the same log.
    if (std::FILE *file = std::fopen(log, "a")) {
        std::fprintf(file, "%s files=%d\n", call.c_str(), installedfiles());
        std::fclose(file);
    }
}

}

extern "C" {

__attribute__((visibility("default"))) std::uint32_t InstallDriver(std::uint32_t mode, std::uint32_t start)
{
    record("InstallDriver " + std::to_string(mode) + " " + std::to_string(start));
    return 0x70000001u;
}

__attribute__((visibility("default"))) std::uint32_t UninstallDriver(void)
{
    record("UninstallDriver");
    // Nonzero like the result of InstallDriver; the tests still expect drvsetup to exit with 0.
    return 0x70000002u;
}

}
