#ifndef WINDOWHELPERS_H
#define WINDOWHELPERS_H

// What several window tests look at the same way: the lit bytes and the
// cells of the raw table, the status bar's message time, the texts of a
// combo box, the targets the send dialog offers, icons as images.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QComboBox;
class QIcon;
class QImage;
class QStatusBar;
class QTableView;
class windowprobe;

namespace fixture {

// The bytes the raw table shows yellow.
QList<int> litbytes(const QTableView *table);
// The raw table's cell texts, row by row.
QStringList tabletexts(const windowprobe &probe);
// How long the current status message stays (-1: for good, or none).
int messagetime(const QStatusBar *bar);
QStringList itemtexts(const QComboBox *box, int role = Qt::DisplayRole);
// The targets "EDID senden" offers; the dialog is closed again at once.
QStringList sendtargets(windowprobe &probe);
QImage iconimage(const QIcon &icon);
// The name the decoder gives the bytes.
QString displayname(const QByteArray &bytes);
// The first 256 bytes, zero-padded, as an entry keeps them.
QByteArray padded(const QByteArray &bytes);

} // namespace fixture

#endif
