#ifndef FORMATREFERENCES_H
#define FORMATREFERENCES_H

#include "ctablocks.h"

// The blocks that point at the short video descriptors by their position in
// the video data blocks: the YCbCr 4:2:0 capability map (a bit per
// position), the HDMI block's 3D mask and 2D VIC order entries (positions
// 0-15); and those that name formats by VIC, which must be among them: the
// video format preference block and the HDMI VICs (by their CTA-861
// equivalents).
namespace formatreferences {

// The VIC of a short video descriptor's byte: 129-192 are VICs 1-64 marked native.
int vic(int code);

// The bytes of every short video descriptor in the video data blocks, in order.
QByteArray descriptors(const QList<ctablocks::datablock> &blocks);

// Makes the pointing blocks of `after` follow the change of the video formats
// from `before` to `after`: each format keeps its marks where it went (found
// by its VIC), a removed format loses them, a new one has none. A 4:2:0 map
// or preference block left with nothing to say is taken out.
void follow(const QList<ctablocks::datablock> &before, QList<ctablocks::datablock> &after);

} // namespace formatreferences

#endif
