// drvsetup: installs or removes what Velquin needs to reach displays as an
// ordinary user: the display-access library in the linker's path, the i2c-dev
// module loaded at boot, and a udev rule that opens the I2C device nodes to the
// group i2c. It shows nothing and always ends with 0.
#include "driver.h"
#include "filecopy.h"
#include "folders.h"
#include "options.h"
#include "registration.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct installedfile
{
    const char *name;
    std::string drvsetup::folders::*target;
    mode_t mode;
};

// The module list first, then the library, then the rule.
const installedfile installedfiles[] = {
    {"lumbra-i2c.conf", &drvsetup::folders::modules, 0644},
    {"liblumbra.so", &drvsetup::folders::library, 0755},
    {"60-lumbra-i2c.rules", &drvsetup::folders::rules, 0644},
};

void install(const drvsetup::options &chosen, const drvsetup::folders &where)
{
    // Without a known folder of our own there is nothing trustworthy to copy.
    if (chosen.files && !where.application.empty()) {
        for (const installedfile &file : installedfiles)
            drvsetup::installfile(where.application + file.name, where.*file.target, file.name, file.mode);
    }
    drvsetup::installdriver(where.application);
    if (chosen.registration)
        drvsetup::registerfiles();
}

// The system only forgets the library and the rule when its caches are
// refreshed after the files are gone, so unregistering comes last.
void uninstall(const drvsetup::options &chosen, const drvsetup::folders &where)
{
    drvsetup::uninstalldriver(where.application);
    if (chosen.files) {
        for (const installedfile &file : installedfiles)
            drvsetup::removefile(where.*file.target, file.name);
    }
    if (chosen.registration)
        drvsetup::unregisterfiles();
}

}

int main(int argc, char *argv[])
{
    try {
        const drvsetup::folders where = drvsetup::findfolders(std::getenv("DESTDIR"));
        const std::vector<std::string> arguments(argc > 1 ? argv + 1 : argv, argv + (argc > 1 ? argc : 0));
        const drvsetup::options chosen = drvsetup::parseoptions(arguments);
        drvsetup::securesearchpath();
        if (chosen.uninstall)
            uninstall(chosen, where);
        else
            install(chosen, where);
    } catch (...) {
        // Nothing is reported; whatever could be done was done.
    }
    return 0;
}
