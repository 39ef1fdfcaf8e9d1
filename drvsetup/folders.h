// The folders drvsetup copies from and into.
#ifndef DRVSETUP_FOLDERS_H
#define DRVSETUP_FOLDERS_H

#include <string>

namespace drvsetup {

struct folders
{
    std::string application;  // where drvsetup and the files it installs lie; empty when unknown
    std::string destdir;      // the folder the targets lie below: DESTDIR, or empty for /
    // The targets, relative to destdir, each ending with "/".
    std::string library;      // the library goes into the linker's path
    std::string modules;      // modules loaded at boot
    std::string rules;        // udev rules
};

// The targets lie below destdir when it is not empty, so packaging and tests
// can install into a staging folder.
folders findfolders(const char *destdir);

}

#endif
