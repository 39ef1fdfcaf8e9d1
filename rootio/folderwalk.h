// The one way both root programs reach a folder they write in: from an open
// handle, one folder at a time, so that whoever can plant a symbolic link
// somewhere below the top cannot send a file elsewhere.
#ifndef ROOTIO_FOLDERWALK_H
#define ROOTIO_FOLDERWALK_H

#include <string>

namespace rootio {

// Opens top/folder and returns its descriptor (the caller closes it), or -1
// with why set and errno telling the cause (ENOENT: something on the way is
// missing). top is the caller's choice ("/" when empty; a relative top is
// taken from the working folder) and its links are followed; no part of
// folder may be a symbolic link or a non-folder, which why names ("... is a
// symbolic link", "... is not a folder"). create: missing folders, in top as
// below it, are made with mode 0755, set on the open folder only once it is
// known to be the one just made.
int openfolder(const std::string &top, const std::string &folder, bool create, std::string &why);

} // namespace rootio

#endif
