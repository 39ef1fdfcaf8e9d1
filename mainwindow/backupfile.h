#ifndef BACKUPFILE_H
#define BACKUPFILE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

// The copies of a display's EDID taken before anything is written to it: one
// .bin file of 256 bytes per send, in the user's data folder, named after the
// time and the display, never overwritten. A backup loads and sends like any
// EDID file, which is how a display gets its old EDID back.
namespace backupfile {

constexpr int size = 256;

// $XDG_DATA_HOME/Velquin/backups (~/.local/share/Velquin/backups by default).
QString folder();

// "2026-12-16_143501_Anzeige-2_SAM-05CD@card0-DP-1": the time, then the
// display's list text with " : " as "_" and every run of other characters
// that are not safe in a file name as one "-", then "@" and the display's
// connector made safe the same way (nothing without a connector).
QString basename(const QDateTime &time, const QString &display, const QString &connector = QString());

// What a backup's file name tells: the time, the display's list text (made
// safe) and the connector. Names of other files give what they can: no time,
// the name without ".bin" as the display, no connector.
struct nameparts
{
    QString stamp;     // "2026-12-16_143501", empty when the name has none
    QString display;   // "Anzeige-2_SAM-05CD"
    QString connector; // "card0-DP-1", empty when the name has none
    int number = 1;    // 2, 3, ... for the "_2", "_3" of a second backup in one second
};
nameparts parse(const QString &filename);

// Writes the 256 bytes into a new file in the folder (made when missing),
// named basename(time, display, connector) + ".bin", or "_2.bin", "_3.bin",
// ... when that name is taken. The file appears under its name only when
// every byte is on disk, and the folder is synced after it, so that the name
// survives a power cut as well. Returns its path, or an empty string with
// the reason in error.
QString save(const QString &folder, const QDateTime &time, const QString &display, const QString &connector,
             const unsigned char *bytes, QString &error);
// The same for every block the display returned: all of `bytes`.
QString save(const QString &folder, const QDateTime &time, const QString &display, const QString &connector,
             const QByteArray &bytes, QString &error);

// Every fsync of a backup and of its folder goes through this function
// (default ::fsync), so that tests can see the calls or make them fail.
using syncfunction = std::function<int(int descriptor)>;
void setsync(syncfunction sync);

} // namespace backupfile

#endif
