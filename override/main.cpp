// velquin-override: makes the kernel use another EDID for one connector,
// without touching the display's EEPROM, or undoes that. Run as root (the
// program starts it through pkexec); DESTDIR, as for drvsetup, puts every
// file below a prefix instead of / and then starts no system program.
#include "commands.h"
#include "edidcheck.h"
#include "overrides.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sys/stat.h>

namespace {

const char usage[] =
    "Usage: velquin-override immediate CONNECTOR < EDID\n"
    "       velquin-override permanent CONNECTOR < EDID\n"
    "       velquin-override reset CONNECTOR\n"
    "       velquin-override reset-all\n"
    "\n"
    "Makes the kernel use the EDID on standard input (every block it declares,\n"
    "at most 256 blocks of 128 bytes; valid header and checksums) for the DRM\n"
    "connector CONNECTOR (as in\n"
    "/sys/class/drm, e.g. card0-DVI-I-1), without writing the display's EEPROM:\n"
    "  immediate  through debugfs' edid_override, until the next reboot\n"
    "  permanent  from /usr/lib/firmware/edid/velquin-CONNECTOR.bin, at once\n"
    "             (drm.edid_firmware) and after a reboot (a GRUB drop-in in\n"
    "             /etc/default/grub.d and an initramfs-tools hook)\n"
    "  reset      undoes both for the connector and removes its files\n"
    "  reset-all  undoes every permanent override and removes its files (as\n"
    "             removing the package does)\n"
    "permanent without GRUB exits with 3: in force until the next reboot, the\n"
    "boot argument it prints is to be added by hand.\n";

// Reads the EDID from standard input: one byte more than the most taken,
// so that a longer input is refused rather than cut.
bool readedid(std::vector<uint8_t> &bytes)
{
    bytes.clear();
    uint8_t buffer[velquinoverride::edidmaximum + 1];
    std::size_t got = 0;
    while (got < sizeof buffer) {
        const ssize_t count = read(0, buffer + got, sizeof buffer - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        got += std::size_t(count);
    }
    bytes.assign(buffer, buffer + got);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    umask(022);
    const std::string word = argc > 1 ? argv[1] : "";
    if (argc != (word == "reset-all" ? 2 : 3)) {
        std::cerr << usage;
        return 2;
    }
    velquinoverride::overridemode mode;
    if (word == "immediate")
        mode = velquinoverride::overridemode::immediate;
    else if (word == "permanent")
        mode = velquinoverride::overridemode::permanent;
    else if (word == "reset" || word == "reset-all")
        mode = velquinoverride::overridemode::reset;
    else {
        std::cerr << usage;
        return 2;
    }
    // pkexec starts us with a clean environment; a prefix is the choice of
    // a root shell, never of the user pkexec acts for.
    const char *destdir = std::getenv("DESTDIR");
    const std::string root = destdir && !std::getenv("PKEXEC_UID") ? destdir : "";

    std::vector<uint8_t> edid;
    if (mode != velquinoverride::overridemode::reset && !readedid(edid)) {
        std::cerr << "velquin-override: reading the EDID from standard input failed: " << std::strerror(errno)
                  << '\n';
        return 1;
    }
    std::unique_ptr<velquinoverride::commandrunner> runner;
    if (root.empty())
        runner = std::make_unique<velquinoverride::spawnrunner>();
    else
        runner = std::make_unique<velquinoverride::skiprunner>(std::cout);
    // Steps and refusals in the order they happen, whoever reads both.
    std::cout.setf(std::ios::unitbuf);
    velquinoverride::overridesystem system{velquinoverride::rootfolder(root), *runner, std::cout, std::cerr};
    try {
        if (word == "reset-all")
            return velquinoverride::resetall(system);
        return velquinoverride::runoverride(mode, argv[2], edid, system);
    } catch (...) {
        std::cerr << "velquin-override: stopped by an unexpected error\n";
        return 1;
    }
}
