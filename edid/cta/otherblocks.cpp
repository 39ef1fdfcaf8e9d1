/*
 * Decodes the InfoFrame block, whose descriptors vary in length and are walked one by one, and the
 * extension override block, which has a single count byte before the bytes given to bytelines.
 */
#include "ctadecoder.h"

void ctadecoder::infoframe(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  InfoFrame Data Block"));
    const int h = b.start + 2;
    if (!text || !b.has(h + 1))
        return;
    line(QT_TRANSLATE_NOOP("edid", "   Simultaneous Vendor-Specific InfoFrames\t%1\t%2"), decimal(raw[h + 1]),
         rangetext(h + 1, 1));
    // Short InfoFrame descriptors behind the header and its additional bytes:
    // type in bits 4-0, payload length in bits 7-5; type 1 (vendor-specific)
    // carries the vendor's identifier first.
    for (int q = h + 2 + (raw[h] >> 5); q < b.end;) {
        const int type = raw[q] & 0x1F;
        const int length = raw[q] >> 5;
        line(QT_TRANSLATE_NOOP("edid", "   InfoFrame Type\t%1\t%2"), decimal(type), rangetext(q, 1));
        if (type == 1 && b.has(q + 3))
            line(QT_TRANSLATE_NOOP("edid", "    IEEE Registration Identifier\t%1\t%2"), ouitext(d.hexlist, q + 1),
                 rangetext(q + 1, 3));
        // Length leaves out both the descriptor byte and the identifier: 0x21 is type 1 with
        // length 1, so the step is 1 + 1 + 3 = 5 bytes. A descriptor of length 0 still advances by
        // one.
        q += 1 + length + (type == 1 ? 3 : 0);
    }
}

void ctadecoder::overrideblock(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  HDMI Forum EDID Extension Override Data Block"));
    if (b.has(b.start + 2))
        line(QT_TRANSLATE_NOOP("edid", "   Extension Block Count\t%1\t%2"), decimal(raw[b.start + 2]), rangetext(b.start + 2, 1));
    bytelines(b, b.start + 3);
}
