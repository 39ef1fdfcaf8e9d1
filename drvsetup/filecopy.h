// Copying the installed files into place and removing them again.
#ifndef DRVSETUP_FILECOPY_H
#define DRVSETUP_FILECOPY_H

#include <sys/types.h>

#include <string>

namespace drvsetup {

// Copies the regular file source (a symbolic link is refused) to folder/name
// with the given mode, creating the folder when it is missing. The copy is
// written to a temporary file in the folder and renamed over the target, so a
// program that has the old file mapped keeps it and nobody sees half a file.
// Returns false when nothing was changed.
bool installfile(const std::string &source, const std::string &folder, const std::string &name, mode_t mode);

// Removes folder/name; a symbolic link there is removed, never its target.
bool removefile(const std::string &folder, const std::string &name);

}

#endif
