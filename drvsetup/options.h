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
    bool help = false;         // "-h" / "--help": only the usage, nothing changed
};

// What "-h" and "--help" print on standard output.
extern const char usage[];

// Splits every argument further at blanks (tabs do not separate), looks at the
// first ten words only and compares them without regard to case; a later
// option overrides an earlier contrary one and unknown words are ignored,
// but a help word among them wins over everything.
options parseoptions(const std::vector<std::string> &arguments);

}

#endif
