#ifndef SOURCEENTRY_H
#define SOURCEENTRY_H

#include <QString>

// One entry of the source list: a display found by the last refresh or a
// loaded EDID file. The main window owns the entries.
struct sourceentry
{
    static constexpr int size = 256;

    unsigned char data[size] = {};
    // A display's 256 bytes as it answered when last read, before any
    // decoding or adaptation; zeros for a file.
    unsigned char displaybytes[size] = {};
    QString name;
    bool isfile = false;
    bool modified = false; // changed by "EDID anpassen" and not yet saved as .bin
    // An entry of the EDID the system uses for a display, where it differs
    // from the display's own: that display's number (from 1), else 0. Such
    // an entry is no display and never a send target.
    int systemof = 0;
    // A display that did not answer: the library's code for the failed read,
    // else 0. Its entry holds no EDID (all zeros) and shows no tree, but it is
    // still a display and a send target.
    unsigned readerror = 0;
};

#endif
