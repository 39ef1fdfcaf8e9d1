/*
 * Turns an HDMI vendor block into indexes only, so a caller needs the same bytes to use them. Each
 * check that fails returns the layout with `video` still false.
 */
#include "hdmiblock.h"

namespace {
int at(const QByteArray &bytes, int offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}
} // namespace

int hdmiblock::multi(const ctablocks::datablock &block) const
{
    return video ? at(block.bytes, videobyte) >> 5 & 0x03 : 0;
}

hdmiblock hdmiblock::parse(const ctablocks::datablock &block)
{
    hdmiblock layout;
    const QByteArray &b = block.bytes;
    if (!block.is(ctablocks::vendortag) || block.oui() != ctablocks::hdmioui || b.size() <= presencebyte)
        return layout;
    const int presence = at(b, presencebyte);
    int p = presencebyte + 1;
    // Each latency pair announced pushes the video part back by two bytes: with both, p goes from
    // 9 to 13.
    if (presence & 0x80)
        p += 2;
    if (presence & 0x40)
        p += 2;
    if (!(presence & 0x20) || p + 2 > b.size())
        return layout;
    layout.videobyte = p;
    layout.lengthbyte = p + 1;
    layout.vicstart = p + 2;
    layout.viccount = at(b, p + 1) >> 5;
    layout.threedstart = layout.vicstart + layout.viccount;
    layout.threedlength = at(b, p + 1) & 0x1F;
    layout.video = layout.threedstart + layout.threedlength <= b.size();
    return layout;
}
