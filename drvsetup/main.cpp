// drvsetup: installs or removes what Velquin needs to reach displays as an
// ordinary user: the display-access library in the linker's path, the i2c-dev
// module loaded at boot, and a udev rule that opens the I2C device nodes to the
// group i2c. It is silent and ends with 0 when all went well; a file that
// could not be copied or removed is named in one line on stderr, and it ends
// with 1.
#include "driver.h"
#include "filecopy.h"
#include "folders.h"
#include "options.h"
#include "registration.h"

#include <cstdio>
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

const installedfile library = {"liblumbra.so", &drvsetup::folders::library, 0755};
const installedfile modules = {"lumbra-i2c.conf", &drvsetup::folders::modules, 0644};
const installedfile rule = {"60-lumbra-i2c.rules", &drvsetup::folders::rules, 0644};

void failed(const std::string &problem)
{
    std::fprintf(stderr, "drvsetup: %s\n", problem.c_str());
}

bool copy(const installedfile &file, const drvsetup::folders &where)
{
    std::string problem;
    if (drvsetup::installfile(where.application + file.name, where.destdir, where.*file.target, file.name,
                              file.mode, problem))
        return true;
    failed(problem);
    return false;
}

bool remove(const installedfile &file, const drvsetup::folders &where)
{
    std::string problem;
    if (drvsetup::removefile(where.destdir, where.*file.target, file.name, problem))
        return true;
    failed(problem);
    return false;
}

// The library first, the rule that opens the I2C nodes only once the library
// is in place: a failed copy must not leave a machine with the rule alone.
bool install(const drvsetup::options &chosen, const drvsetup::folders &where)
{
    bool ok = true;
    if (chosen.files) {
        if (where.application.empty()) {
            // Without a known folder of our own there is nothing trustworthy to copy.
            failed("cannot tell the folder drvsetup lies in; nothing was copied");
            ok = false;
        } else {
            const bool withlibrary = copy(library, where);
            ok = copy(modules, where) && withlibrary;
            if (withlibrary)
                ok = copy(rule, where) && ok;
            else
                failed(drvsetup::targetpath(where.destdir, where.*rule.target, rule.name)
                       + " left out: the library is not installed");
        }
    }
    drvsetup::installdriver(where.application);
    if (chosen.registration)
        drvsetup::registerfiles();
    return ok;
}

// The rule goes first and the library last, the reverse of installing. The
// system only forgets the library and the rule when its caches are refreshed
// after the files are gone, so unregistering comes last.
bool uninstall(const drvsetup::options &chosen, const drvsetup::folders &where)
{
    bool ok = true;
    drvsetup::uninstalldriver(where.application);
    if (chosen.files) {
        ok = remove(rule, where) && ok;
        ok = remove(modules, where) && ok;
        ok = remove(library, where) && ok;
    }
    if (chosen.registration)
        drvsetup::unregisterfiles();
    return ok;
}

}

int main(int argc, char *argv[])
{
    try {
        const drvsetup::folders where = drvsetup::findfolders(std::getenv("DESTDIR"));
        const std::vector<std::string> arguments(argc > 1 ? argv + 1 : argv, argv + (argc > 1 ? argc : 0));
        const drvsetup::options chosen = drvsetup::parseoptions(arguments);
        if (chosen.help) {
            std::fputs(drvsetup::usage, stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        drvsetup::securesearchpath();
        const bool ok = chosen.uninstall ? uninstall(chosen, where) : install(chosen, where);
        return ok ? 0 : 1;
    } catch (...) {
        failed("stopped by an unexpected error");
        return 1;
    }
}
