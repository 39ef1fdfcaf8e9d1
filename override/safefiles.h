// The files the helper touches, all below one root folder ("/" on a real
// system, a prefix in tests). Folders below the root are reached one at a
// time from an open handle without following a symbolic link, so whoever can
// plant a link somewhere there cannot send a file elsewhere; the root itself
// is the caller's choice and followed as it is. Kernel attributes (sysfs,
// debugfs) are written in place: the kernel links its own folders there.
#ifndef OVERRIDE_SAFEFILES_H
#define OVERRIDE_SAFEFILES_H

#include <sys/types.h>

#include <string>
#include <vector>

namespace velquinoverride {

class rootfolder
{
public:
    // root: empty for "/".
    explicit rootfolder(std::string root);

    // root/relative as a path, for messages.
    std::string path(const std::string &relative) const;

    // Whether writing below folder would be refused: a symbolic link or a
    // non-folder on the way (why names it). Missing folders are fine: a
    // write makes them.
    bool checkfolder(const std::string &folder, std::string &why) const;
    // Writes root/folder/name: to a new file beside it, synced, given mode,
    // then renamed over the old one, so nobody ever sees half a file.
    // Missing folders are made with mode 0755.
    bool writefile(const std::string &folder, const std::string &name, const std::string &bytes, mode_t mode,
                   std::string &why) const;
    // Removes root/folder/name (a link there, never its target); removed
    // tells whether there was anything. A missing folder holds nothing.
    bool removefile(const std::string &folder, const std::string &name, bool &removed, std::string &why) const;
    // The names in root/folder, or none when it is missing.
    std::vector<std::string> names(const std::string &folder) const;
    // Whether root/folder/name exists (not followed when it is a link).
    bool exists(const std::string &folder, const std::string &name) const;

    // A kernel attribute (relative path below root): exists, read (at most
    // 64 KiB), written in place with one write call.
    bool attribute(const std::string &relative) const;
    bool readattribute(const std::string &relative, std::string &content, std::string &why) const;
    bool writeattribute(const std::string &relative, const std::string &bytes, std::string &why) const;

private:
    // Opens root/folder as described above; -1 with why set (and errno) on failure.
    int openfolder(const std::string &folder, bool create, std::string &why) const;

    std::string root;
};

} // namespace velquinoverride

#endif
