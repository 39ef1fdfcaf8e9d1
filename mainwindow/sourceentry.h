#ifndef SOURCEENTRY_H
#define SOURCEENTRY_H

#include <QString>

// One entry of the source list: a display found by the last refresh or a
// loaded EDID file. The main window owns the entries.
struct sourceentry
{
    static constexpr int size = 256;      // what every entry holds at least
    static constexpr int maxsize = 32768; // 256 blocks, the longest EDID

    // The EDID: `length` bytes, every block it declares (at least 256); the
    // arrays have room for the longest, so an entry stays a plain record.
    unsigned char data[maxsize] = {};
    int length = size;
    // A display's bytes as it answered when last read (`displaylength` of
    // them), before any decoding or adaptation; zeros for a file.
    unsigned char displaybytes[maxsize] = {};
    int displaylength = size;
    // The first declared block that the source did not hold (a short file or
    // dump, a display whose further blocks could not be read): zeros stand in
    // for it and every block after it. -1 when the source held every block.
    int firstmissing = -1;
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
