// The three things the helper does for one connector:
//  immediate  the EDID into debugfs' edid_override, until the next reboot;
//  permanent  a firmware file, the run-time parameter drm.edid_firmware, and
//             the boot setting (a GRUB drop-in, or the argument to add by
//             hand) with an initramfs-tools hook that carries the file;
//  reset      undoes whichever is in place and leaves no file of its own.
// A drm.edid_firmware= the user set already keeps its entries: the kernel
// takes the last such argument only, so ours holds theirs too.
// Every step is printed; nothing is written before every check has passed.
#ifndef OVERRIDE_OVERRIDES_H
#define OVERRIDE_OVERRIDES_H

#include "commands.h"
#include "safefiles.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velquinoverride {

enum class overridemode { immediate, permanent, reset };

struct overridesystem
{
    rootfolder files;
    commandrunner &commands;
    std::ostream &out; // the steps
    std::ostream &err; // refusals and failures
};

// The fixed places, relative to the root.
namespace places {
constexpr const char *drmclass = "sys/class/drm";
constexpr const char *debugdri = "sys/kernel/debug/dri";
constexpr const char *firmwareparameter = "sys/module/drm/parameters/edid_firmware";
constexpr const char *firmwarefolder = "usr/lib/firmware/edid";
constexpr const char *grubfolder = "etc/default/grub.d";
constexpr const char *grubdropin = "velquin-edid.cfg";
constexpr const char *hookfolder = "etc/initramfs-tools/hooks";
constexpr const char *hook = "velquin-edid";
constexpr const char *sbin = "usr/sbin";
constexpr const char *defaultgrub = "etc/default/grub";
constexpr const char *commandline = "proc/cmdline";
} // namespace places

// 0 done, 1 refused or failed (the reason on err), and for "permanent"
// without GRUB: 3, in force until the next reboot, the boot argument left
// to add by hand (printed).
enum exitstatus { done = 0, failed = 1, byhand = 3 };

// An exitstatus.
int runoverride(overridemode mode, const std::string &connectorname, const std::vector<uint8_t> &edid,
                overridesystem &system);

// Undoes every permanent override the helper made (all firmware files
// velquin-*.bin, their parameter entries, the drop-in and the hook), as
// removing the package needs: 0 done, 1 failed.
int resetall(overridesystem &system);

// The kernel argument for the firmware files present (velquin-<connector>.bin
// in the firmware folder) together with the user's own entries (the last
// drm.edid_firmware= of /etc/default/grub's command line when GRUB is
// installed, and of the running command line), ours first for a connector:
// "drm.edid_firmware=NAME:edid/FILE,..."; empty when there are no files.
std::string bootargument(const rootfolder &files);

// The entries of the last drm.edid_firmware= on a kernel command line.
std::vector<std::string> firmwareentries(const std::string &commandline);

// Entries in the order the kernel needs: it takes the first entry whose
// name starts the connector's name, so DP-10's goes before DP-1's.
std::vector<std::string> kernelorder(std::vector<std::string> entries);

} // namespace velquinoverride

#endif
