/*
 * Cuts the data block collection into blocks and hands each to its decoder: first by the three-bit
 * tag in the header, then, for tag 7, by the extended tag byte behind it. Blocks without a decoder
 * of their own get a title and a plain listing of their bytes through `bytelines`. The dispatch
 * runs whether or not text is wanted, because some decoders also keep records; only the helpers
 * that write lines test `text`.
 */
#include "ctadecoder.h"

#include <cstdio>

namespace {

enum tag { audiotag = 1, videotag = 2, vendortag = 3, speakertag = 4, transfertag = 5, extendedtag = 7 };

} // namespace

void ctadecoder::walk(int end)
{
    // A detailed timing offset beyond the extension (byte 2 above 127) is
    // broken; the collection then ends before the checksum.
    limit = qMin(end, checksumbyte);
    int p = firstdatablock;
    while (p < limit) {
        const int length = raw[p] & 0x1F;
        // Header 0x23 is tag 1 with L 3: the block covers p to p + 3, and `end` is p + 4, or the
        // checksum byte if that comes first.
        const block b{p, length, qMin(p + 1 + length, checksumbyte)};
        switch (raw[p] >> 5) {
        case audiotag:
            audioblock(b);
            break;
        case videotag:
            videoblock(b);
            break;
        case vendortag:
            vendorblock(b);
            break;
        case speakertag:
            speakerblock(b);
            break;
        case transfertag:
            title(QT_TRANSLATE_NOOP("edid", "  VESA Display Transfer Characteristic Data Block"));
            bytelines(b, p + 1);
            break;
        case extendedtag:
            extended(b);
            break;
        default: // 0 and 6
            line(QT_TRANSLATE_NOOP("edid", "  Reserved Data Block\t%1\t%2"), decimal(raw[p] >> 5), rangetext(p, 1));
            bytelines(b, p + 1);
            break;
        }
        // Stepping by the header's L rather than to `b.end` moves on by at least one byte even
        // when L is 0, so the loop always ends.
        p += 1 + length;
    }
}

void ctadecoder::extended(const block &b)
{
    if (!b.has(b.start + 1)) {
        // A header without its extended tag: nothing but the header to show.
        title(QT_TRANSLATE_NOOP("edid", "  Extended Tag Data Block"));
        return;
    }
    const int code = raw[b.start + 1];
    switch (code) {
    case 0:
        videocapability(b);
        break;
    case 1:
        vendorvideo(b);
        break;
    case 2:
        displaydevice(b);
        break;
    case 5:
        colorimetry(b);
        break;
    case 6:
        hdrstatic(b);
        break;
    case 7:
        hdrdynamic(b);
        break;
    case 13:
        formatpreference(b);
        break;
    case 14:
        ycbcr420video(b);
        break;
    case 15:
        ycbcr420map(b);
        break;
    case 17:
        vendoraudio(b);
        break;
    case 18:
        title(QT_TRANSLATE_NOOP("edid", "  HDMI Audio Data Block"));
        bytelines(b, b.start + 2);
        break;
    case 19:
        roomconfiguration(b);
        break;
    case 20:
        speakerlocation(b);
        break;
    case 32:
        infoframe(b);
        break;
    case 120:
        overrideblock(b);
        break;
    case 121:
        title(QT_TRANSLATE_NOOP("edid", "  HDMI Forum Sink Capability Data Block"));
        hdmiforum(b, b.start + 4);
        break;
    default:
        title(QT_TRANSLATE_NOOP("edid", "  Extended Tag Data Block"));
        line(QT_TRANSLATE_NOOP("edid", "   Extended Tag\t%1\t%2"), decimal(code), rangetext(b.start + 1, 1));
        bytelines(b, b.start + 2);
        break;
    }
}

const QString &ctadecoder::reserved()
{
    static const QString text = QStringLiteral("reserved");
    return text;
}

void ctadecoder::title(const char *source)
{
    if (text)
        d.line(source);
}

void ctadecoder::bytelines(const block &b, int from)
{
    if (!text)
        return;
    // The numbering starts at 1 with `from`, while the range gives the byte's own offset in `raw`.
    for (int q = from; q < b.end; ++q)
        d.line(QT_TRANSLATE_NOOP("edid", "   Block %1\t%2\t%3,1"), decimal(q - from + 1), d.hexlist[q], decimal(q));
}

shorttext printfdecimals(double value, int places)
{
    char buffer[48];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    shorttext out;
    // snprintf returns the length it needed, so 48 or more means a cut text and a negative value
    // an error; either one gives an empty result.
    out.text(QLatin1StringView(buffer, n > 0 && n < int(sizeof buffer) ? n : 0));
    return out;
}
