#ifndef CTABLOCKS_H
#define CTABLOCKS_H

#include "editresult.h"

#include <QByteArray>
#include <QList>

#include <optional>

// The data blocks of a CTA-861 extension as a list that can be changed: a
// block added, removed, moved or replaced, with the bookkeeping done here and
// nowhere else. The extension is laid out anew after every change: header,
// the data blocks one after the other, the offset byte (byte 2) pointing
// behind them, the detailed timings moved up or down behind them unchanged,
// zeros up to the checksum, and the checksum. A change that does not fit is
// refused with the count of bytes missing.
namespace ctablocks {

constexpr int blocksize = 128;
constexpr int largestpayload = 31; // bits 4-0 of a block's header

// Bits 7-5 of a data block's header.
enum tag : int { audiotag = 1, videotag = 2, vendortag = 3, speakertag = 4, extendedtag = 7 };

// The first payload byte of a tag-7 block.
enum extended : int {
    videocapability = 0,
    vendorvideo = 1,
    colorimetry = 5,
    hdrstatic = 6,
    hdrdynamic = 7,
    videopreference = 13,
    ycbcr420video = 14,
    ycbcr420map = 15,
    vendoraudio = 17,
    hdmiaudio = 18,
    roomconfiguration = 19,
    speakerlocation = 20,
    hdmiforumcapability = 0x79,
};

// The IEEE OUIs of vendor blocks, as their three bytes read little-endian.
constexpr int hdmioui = 0x000C03;
constexpr int hdmiforumoui = 0xC45DD8;
constexpr int hdr10plusoui = 0x90848B;
constexpr int dolbyoui = 0x00D046;

struct datablock
{
    QByteArray bytes; // header and payload

    int tag() const { return bytes.isEmpty() ? -1 : static_cast<unsigned char>(bytes[0]) >> 5; }
    int length() const { return bytes.size() - 1; }
    // The extended tag of a tag-7 block, -1 for other blocks and for an empty tag-7 block.
    int extended() const { return tag() == extendedtag && bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : -1; }
    // The OUI of a vendor block (tag 3, or tag 7 with extended tag 1 or 17), -1 otherwise.
    int oui() const;
    bool is(int t, int ext = -1) const { return tag() == t && (ext < 0 || extended() == ext); }
    bool operator==(const datablock &other) const { return bytes == other.bytes; }

    // A block with its header made from the tag and the payload's length.
    static datablock make(int tag, QByteArrayView payload);
};

// The offsets of the CTA-861 extension blocks in the bytes, in order.
QList<int> extensions(QByteArrayView bytes);

// The data blocks of the extension at `extension` (an offset from extensions())
// in order; nothing, with the reason in `why`, when its data blocks cannot be
// edited (no CTA-861 extension, a revision without data blocks, an offset
// byte out of range, a block running past the offset).
std::optional<QList<datablock>> read(QByteArrayView bytes, int extension, QString *why = nullptr);

// The bytes left for data blocks and detailed timings before the checksum
// ("Frei: 17 Bytes"); -1 when the extension cannot be edited.
int freebytes(QByteArrayView bytes, int extension);

// Lays the extension out with these data blocks, keeping its detailed timings.
// Refused when a block is longer than 31 payload bytes or the whole does not
// fit into the 127 bytes before the checksum (with the count missing).
editresult write(QByteArrayView bytes, int extension, const QList<datablock> &blocks);

// The single changes of the list; `index` counts the data blocks from 0.
editresult add(QByteArrayView bytes, int extension, int index, const datablock &block);
editresult remove(QByteArrayView bytes, int extension, int index);
editresult move(QByteArrayView bytes, int extension, int from, int to);
editresult replace(QByteArrayView bytes, int extension, int index, const datablock &block);

} // namespace ctablocks

#endif
