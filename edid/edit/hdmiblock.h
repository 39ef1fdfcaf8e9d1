#ifndef HDMIBLOCK_H
#define HDMIBLOCK_H

#include "ctablocks.h"

// Where the parts of an HDMI vendor-specific data block lie, as indexes into
// its bytes (the header is byte 0): the optional fields after the physical
// address, the latencies, then the HDMI video part with the HDMI VICs and
// the 3D part.
struct hdmiblock
{
    static constexpr int flagsbyte = 6; // Supports_AI, DC_48bit ... DC_Y444, DVI_Dual
    static constexpr int presencebyte = 8; // latency, interlaced latency, HDMI video present

    bool video = false; // the HDMI video part is there and lies within the block
    int videobyte = 0; // 3D_present (bit 7), 3D_Multi_present (bits 6-5), image size
    int lengthbyte = 0; // HDMI_VIC_LEN (bits 7-5), HDMI_3D_LEN (bits 4-0)
    int vicstart = 0;
    int viccount = 0;
    int threedstart = 0;
    int threedlength = 0;

    int multi(const ctablocks::datablock &block) const;

    // The layout of an HDMI block; `video` false for any other block, or when
    // the block has no video part or it runs past the block's end.
    static hdmiblock parse(const ctablocks::datablock &block);
};

#endif
