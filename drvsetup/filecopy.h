// Copying the installed files into place and removing them again.
#ifndef DRVSETUP_FILECOPY_H
#define DRVSETUP_FILECOPY_H

#include <sys/types.h>

#include <string>

namespace drvsetup {

// The target folders are reached from an open handle, one folder at a time:
// the folders of destdir itself (the caller's choice; "/" when empty) are
// followed as they are, but no folder below it may be a symbolic link, so
// that nobody who can write somewhere below destdir can send the files
// elsewhere. Missing folders are made (mode 0755, set on the open folder).
// On failure `problem` says what went wrong, naming the file.

// Copies the regular file source (a symbolic link is refused) to
// destdir/folder/name with the given mode. The copy is written to a temporary
// file in the folder and renamed over the target, so a program that has the
// old file mapped keeps it and nobody sees half a file.
bool installfile(const std::string &source, const std::string &destdir, const std::string &folder,
                 const std::string &name, mode_t mode, std::string &problem);

// Removes destdir/folder/name; a symbolic link there is removed, never its
// target. A file that is not there counts as removed.
bool removefile(const std::string &destdir, const std::string &folder, const std::string &name,
                std::string &problem);

// destdir/folder/name as a path, for messages.
std::string targetpath(const std::string &destdir, const std::string &folder, const std::string &name);

}

#endif
