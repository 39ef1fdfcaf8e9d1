#ifndef BACKUPFILE_H
#define BACKUPFILE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The copies of a display's EDID taken before anything is written to it: one
// .bin file of 256 bytes per send, in the user's data folder, named after the
// time and the display, never overwritten. A backup loads and sends like any
// EDID file, which is how a display gets its old EDID back.
namespace backupfile {

constexpr int size = 256;

// $XDG_DATA_HOME/Velquin/backups (~/.local/share/Velquin/backups by default).
QString folder();

// "2026-12-16_143501_Anzeige-2_SAM-05CD": the time, then the display's list
// text with " : " as "_" and every run of other characters that are not safe
// in a file name as one "-".
QString basename(const QDateTime &time, const QString &display);

// Writes the 256 bytes into a new file in the folder (made when missing),
// named basename(time, display) + ".bin", or "_2.bin", "_3.bin", ... when
// that name is taken. The file appears under its name only when every byte
// is on disk. Returns its path, or an empty string with the reason in error.
QString save(const QString &folder, const QDateTime &time, const QString &display, const unsigned char *bytes,
             QString &error);
// The same for every block the display returned: all of `bytes`.
QString save(const QString &folder, const QDateTime &time, const QString &display, const QByteArray &bytes,
             QString &error);

} // namespace backupfile

#endif
