#ifndef LIBRARYOPTION_H
#define LIBRARYOPTION_H

#include <QString>

// Asks the display-access library for one of the texts it derives from an
// EDID (product code, serial number, optimal resolution). Returns false and
// leaves `text` empty when the library reports a failure.
bool libraryoption(const unsigned char *edid, int option, QString &text);

#endif
