// The kernel-driver calls of the display-access library, loaded at run time.
#ifndef DRVSETUP_DRIVER_H
#define DRVSETUP_DRIVER_H

#include <string>

namespace drvsetup {

// Load liblumbra.so through the normal library search, call InstallDriver(0, 1)
// or UninstallDriver() and unload it again. On a first install the linker
// cache does not know the library yet, so the copy in the application folder
// (an absolute path, empty when unknown) serves then, when it is a regular
// file (a FIFO there would block the load for good). A missing library or
// function skips the call; the library's result is of no use to a silent tool.
void installdriver(const std::string &applicationfolder);
void uninstalldriver(const std::string &applicationfolder);

}

#endif
