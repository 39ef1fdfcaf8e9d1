#ifndef LIBRARYOPTION_H
#define LIBRARYOPTION_H

#include <QString>

// Room for a text of the display-access library, its terminating 0 included.
constexpr int libraryoptionsize = 128;

// Asks the display-access library for one of the texts it derives from an
// EDID (product code, serial number, optimal resolution). Returns false and
// leaves `text` empty when the library reports a failure.
bool libraryoption(const unsigned char *edid, int option, QString &text);
// The same into a buffer of libraryoptionsize bytes, always 0-terminated on success.
bool libraryoption(const unsigned char *edid, int option, char *text);

#endif
