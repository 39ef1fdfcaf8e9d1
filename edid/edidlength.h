#ifndef EDIDLENGTH_H
#define EDIDLENGTH_H

#include <QByteArray>
#include <QString>

// How long an EDID says it is, and how the bytes at hand are made that long.
// Block 0's byte 126 counts the extension blocks; an HDMI Forum EEODB data
// block (CTA-861 extended tag 0x78 as the first data block of a CTA block 1)
// counts them where byte 126 cannot (it stays 1 there). The program keeps
// every declared block, and at least two, as it always has.
namespace edidlength {

constexpr int blocksize = 128;
constexpr int maxblocks = 256;
constexpr int maxsize = blocksize * maxblocks;
constexpr int minimum = 2 * blocksize; // a 1-block EDID is kept with a zero block 1
constexpr int extensionflag = 126;

// The number of blocks the EDID in data (size bytes, the header at 0)
// declares, 1 to 256: 1 + byte 126, or 1 + the EEODB count where block 1 is
// among the bytes and holds one that counts more.
int declaredblocks(const unsigned char *data, qsizetype size);

// What an entry holds of such an EDID: 128 bytes a declared block, at least 256.
int keptlength(const unsigned char *data, qsizetype size);

// What fitting the bytes at hand to the declared length left out.
struct fitting
{
    int declared = 1;      // blocks declared
    int firstmissing = -1; // the first declared block that was not (whole) in the bytes, -1: none
    qsizetype leftout = 0; // bytes after the kept length that were dropped

    bool padded() const { return firstmissing >= 0; }
};

// The bytes cut or padded with zeros to keptlength(). An empty input gives
// 256 zero bytes. The 256 bytes of a 1-block EDID are kept as given (the
// decoder shows its block 1 as zeros), as a file's always were.
QByteArray fit(const QByteArray &given, fitting *note = nullptr);

// The status-bar sentence of a fitting: "Block 3 fehlt: mit Nullen
// aufgefüllt", "Blöcke 2 bis 4 fehlen: …", "… Bytes nach Block 3 nicht
// übernommen"; empty when nothing was padded or left out.
QString fitnotice(const fitting &note);

} // namespace edidlength

#endif
