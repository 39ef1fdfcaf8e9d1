// Making the system take notice of the installed files: the linker cache,
// the group the udev rule names, and udev's rules and device permissions.
#ifndef DRVSETUP_REGISTRATION_H
#define DRVSETUP_REGISTRATION_H

namespace drvsetup {

// Drops relative entries from PATH (and sets a system default when it is
// unset), so a program run as root is never looked up in the current folder.
void securesearchpath();

// Run after the files were copied: ldconfig, groupadd -f --system i2c,
// udevadm control --reload-rules, udevadm trigger --subsystem-match=i2c-dev.
void registerfiles();

// Run after the files were removed: the same without groupadd; the group
// may serve other programs and is never removed.
void unregisterfiles();

}

#endif
