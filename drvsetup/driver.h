// The kernel-driver calls of the display-access library, loaded at run time.
#ifndef DRVSETUP_DRIVER_H
#define DRVSETUP_DRIVER_H

namespace drvsetup {

// Load liblumbra.so through the normal library search, call InstallDriver(0, 1)
// or UninstallDriver() and unload it again. A missing library or function
// skips the call; the library's result is of no use to a silent tool.
void installdriver();
void uninstalldriver();

}

#endif
