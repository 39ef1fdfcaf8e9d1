#ifndef EDIDFILE_H
#define EDIDFILE_H

#include "edidlength.h"

#include <QByteArray>
#include <QString>

class QFile;

// The loading rule of raw EDID files (".bin"), shared by the main window and
// the command-line tool: the blocks the EDID declares count (read() keeps the
// first 256 bytes alone), a shorter file is padded with zeros, bytes after
// the declared blocks are left out, and the 8-byte EDID header
// must be present (all eight bytes in the file itself). Only a regular file
// is read. Nothing else (checksums, size) is checked.
class edidfile
{
public:
    static constexpr int size = 256;

    enum result {
        loaded,     // the bytes are filled in
        unreadable, // the file cannot be opened or read
        noheader    // the file does not start with 00 FF FF FF FF FF FF 00
    };

    // Opens path for reading only when it is a regular file: a FIFO, a device
    // or a folder under a ".bin" name is refused at once instead of blocking.
    // On failure `error`, when given, says why.
    static bool openregular(QFile &file, const QString &path, QString *error = nullptr);

    // Reads `path` into out (256 bytes). On failure `error`, when given, gets
    // the system's reason (unreadable) or a short English text (noheader);
    // out is then left unspecified.
    static result read(const QString &path, unsigned char *out, QString *error = nullptr);

    // The whole EDID of `path`: every block it declares (edidlength), at most
    // 32 KiB, padded with zeros when the file ends before its last declared
    // block; `note` says what was padded or left out. The header rule as read().
    static result readall(const QString &path, QByteArray &out, edidlength::fitting *note = nullptr,
                          QString *error = nullptr);

    // The first 256 bytes of data, padded with zeros.
    static void frombytes(const QByteArray &data, unsigned char *out);

    // Whether bytes 0-7 are the EDID header.
    static bool hasheader(const unsigned char *bytes);
};

#endif
