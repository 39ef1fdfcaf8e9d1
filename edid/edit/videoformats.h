#ifndef VIDEOFORMATS_H
#define VIDEOFORMATS_H

#include "editresult.h"

#include <QList>

// The video formats a CTA-861 extension offers: the short video descriptors
// of its video data blocks, as one ordered list.
namespace videoformats {

struct format
{
    int vic = 0;
    bool native = false;

    bool operator==(const format &other) const { return vic == other.vic && native == other.native; }
};

// Only VICs 1-64 have room for the native mark (bit 7 of the descriptor).
bool canbenative(int vic);

// The formats of the extension at `extension`, in order; empty when it has none
// or its data blocks cannot be edited.
QList<format> read(QByteArrayView bytes, int extension);

// Offers exactly these formats in this order. They go into the first video
// data block (31 to a block, further blocks behind it; a new block goes first);
// no format takes the video data blocks out. The 4:2:0 map, the HDMI block's
// 3D entries and the preference block follow. Refused for a VIC outside 1-127
// and 193-219, a VIC twice, or a native mark on a VIC above 64.
editresult set(QByteArrayView bytes, int extension, const QList<format> &formats);

} // namespace videoformats

#endif
