// What the command line asks drvsetup to do.
#ifndef DRVSETUP_OPTIONS_H
#define DRVSETUP_OPTIONS_H

#include <string>
#include <vector>

namespace drvsetup {

struct options
{
    bool uninstall = false;    // "-u"; "-i" switches back to install
    bool files = true;         // "-fyes" / "-fno"
    bool registration = true;  // "-ryes" / "-rno"
};

// Splits every argument further at blanks (tabs do not separate), looks at the
// first ten words only and compares them without regard to case; a later
// option overrides an earlier contrary one and unknown words are ignored.
options parseoptions(const std::vector<std::string> &arguments);

}

#endif
