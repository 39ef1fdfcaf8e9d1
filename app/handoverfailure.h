#ifndef HANDOVERFAILURE_H
#define HANDOVERFAILURE_H

#include "singleapplication.h"

// A later start that could not hand its files to the running copy says so in
// a box as well as on stderr: started from a file manager, it has no
// terminal, and the files would otherwise be lost without a word.
void showhandoverfailure(SingleApplication::handoverfailure why);

#endif
