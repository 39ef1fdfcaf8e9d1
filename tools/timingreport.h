#ifndef TIMINGREPORT_H
#define TIMINGREPORT_H

#include <QString>

#include <cstdio>

// edidreport --timing METHOD SPEC: one timing from the VESA formulas or
// tables, printed in full or as a modeline. Returns the exit status: 0
// printed, 2 no such method or no timing for the request (said on stderr).
int timingreport(const QString &method, const QString &spec, bool modeline, std::FILE *out);

#endif
