/*
 * Reports how a display takes stereo pictures: the timings concerned, from the revision byte, then
 * the interface method, with the remaining payload shown as plain bytes.
 */
#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

void displayiddecoder::stereo(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Stereo Display Interface Data Block"));
    static const char *const scopes[4] = {"Timings that explicitly report 3D capability",
                                          "Timings that explicitly report 3D capability & Timing Codes listed here",
                                          "All listed timings", "Only Timings Codes listed here"};
    // Bits 7-6 pick the scope: a revision byte of 0x80 gives index 2, "All listed timings".
    line(QT_TRANSLATE_NOOP("edid", "   Timings\t%1\t%2"), QLatin1StringView(scopes[b.revision >> 6]),
         rangetext(b.start + 1, 1));
    const int p = b.payload;
    // The method sits in the second byte, so a shorter payload is only shown as bytes.
    if (!b.holds(p, 2)) {
        bytes(p, b.end);
        return;
    }
    // Byte 0: bytes of the method's parameters; byte 1: the method.
    static const char *const methods[6] = {"Field Sequential Stereo", "Side-by-side Stereo", "Pixel Interleaved Stereo",
                                           "Dual Interface, Left and Right Separate", "Multi-View", "Stacked Frame Stereo"};
    const int method = raw[p + 1];
    // Values 6 to 254 read as reserved without indexing the table.
    line(QT_TRANSLATE_NOOP("edid", "   Stereo Interface Method\t%1\t%2"),
         QLatin1StringView(method < 6 ? methods[method] : method == 0xFF ? "Proprietary" : "reserved"), rangetext(p + 1, 1));
    // The method's parameters and any timing codes are shown as bytes.
    bytes(p + 2, b.end);
}
