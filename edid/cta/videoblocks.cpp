/*
 * Decodes the blocks that describe video formats and how the sink shows them. Short video
 * descriptors are the common element: svdvic turns a descriptor byte into a VIC, videoformat finds
 * its name, and svdline reports it. Only videoblock also has them recorded in d.videodescriptors.
 * The 4:2:0 capability map holds no formats of its own, so ycbcr420map scans the whole data block
 * collection again to find the descriptors its bits refer to.
 */
#include "ctadecoder.h"
#include "vic.h"
#include "victable.h"

namespace {

constexpr int highfirst = 193; // the VICs after the reserved codes 128-192

const char *const scantexts[4] = {
    QT_TRANSLATE_NOOP("edid", "not supported"),
    QT_TRANSLATE_NOOP("edid", "always overscanned"),
    QT_TRANSLATE_NOOP("edid", "always underscanned"),
    QT_TRANSLATE_NOOP("edid", "over- and underscan"),
};
const char *const ptscan0 = QT_TRANSLATE_NOOP("edid", "no data");

} // namespace

const QString &ctadecoder::videoformat(int vic)
{
    const QString *name = vicname(vic);
    return name ? *name : reserved();
}

// A VIC without a table entry counts as progressive.
bool ctadecoder::interlaced(int vic)
{
    const victable::entry *format = victable::find(vic);
    return format && format->interlaced;
}

// A short video descriptor byte: 1-127 and 193-219 are the VIC itself,
// 129-192 VIC 1-64 as a native format; 0, 128 and 220-255 are reserved.
static int svdvic(unsigned char value)
{
    // Byte 144 is VIC 16 marked as native, while 200 is VIC 200: from 193 upward the top bit is
    // part of the number.
    if (value >= 129 && value <= 192)
        return value & 0x7F;
    return value == 128 ? 0 : value;
}

// Recording and reporting are independent, so the record is made before the text test. A decoder
// without text still stores offset, block and interlacing, but leaves the format name and native
// mark unset.
void ctadecoder::svdline(int q, bool record, int videoblock)
{
    const int vic = svdvic(raw[q]);
    const bool native = raw[q] >= 129 && raw[q] <= 192;
    if (record && records) {
        auto *descriptor = new videodescriptor;
        d.videodescriptors.append(descriptor);
        descriptor->offset = q;
        descriptor->block = videoblock;
        descriptor->interlaced = interlaced(vic);
        if (text) {
            descriptor->format = videoformat(vic);
            if (native)
                descriptor->native = word(QT_TRANSLATE_NOOP("edid", " (native)"));
        }
    }
    if (!text)
        return;
    // Named by its VIC, as the formats are known; a reserved byte reads VIC 0
    // (0 and 128) or its own value (220-255).
    if (native)
        d.line(QT_TRANSLATE_NOOP("edid", "   VIC %1\t%2\t%3,1"), decimal(vic),
               shorttext().text(videoformat(vic)).text(word(QT_TRANSLATE_NOOP("edid", " (native)"))), decimal(q));
    else
        d.line(QT_TRANSLATE_NOOP("edid", "   VIC %1\t%2\t%3,1"), decimal(vic), videoformat(vic), decimal(q));
}

void ctadecoder::videoblock(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Video Data Block"));
    for (int q = b.start + 1; q < b.end; ++q)
        svdline(q, true, b.start);
}

void ctadecoder::ycbcr420video(const block &b)
{
    // Formats that the sink takes in 4:2:0 only; the adaptation leaves them.
    title(QT_TRANSLATE_NOOP("edid", "  YCbCr 4:2:0 Video Data Block"));
    for (int q = b.start + 2; q < b.end; ++q)
        svdline(q, false, b.start);
}

void ctadecoder::ycbcr420map(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  YCbCr 4:2:0 Capability Map Data Block"));
    if (!text)
        return;
    // A length of 1 covers just the extended tag byte. With no map behind it, the block applies to
    // all the formats.
    if (b.length == 1) {
        line(QT_TRANSLATE_NOOP("edid", "   All Video Formats\t%1\t%2"), word(QT_TRANSLATE_NOOP("edid", "YCbCr 4:2:0")),
             rangetext(b.start + 1, 1));
        return;
    }
    // Bit i of map byte j stands for the (8j + i + 1)th short video
    // descriptor of the video data blocks, in the order of the collection.
    int svds[8 * 30];
    // svds keeps byte offsets, not VICs. Its 240 entries are as many as a map can address: the
    // 5-bit length allows 31 bytes, and without the tag byte 30 remain, with 8 bits each.
    int count = 0;
    for (int p = firstdatablock; p < limit;) {
        const int length = raw[p] & 0x1F;
        // Tag 2 in the top three bits marks a video data block: 0x47 is one with 7 descriptors.
        // The checksumbyte test stops a length that runs past the data.
        if ((raw[p] >> 5) == 2) {
            for (int q = p + 1; q <= p + length && q < checksumbyte && count < int(sizeof svds / sizeof svds[0]); ++q)
                svds[count++] = q;
        }
        p += 1 + length;
    }
    for (int q = b.start + 2; q < b.end; ++q) {
        for (int i = 0; i < 8; ++i) {
            if (!(raw[q] & (1 << i)))
                continue;
            // Bit 2 of the second map byte gives n = 10, the eleventh descriptor.
            const int n = 8 * (q - b.start - 2) + i;
            if (n < count) {
                const int vic = svdvic(raw[svds[n]]);
                line(QT_TRANSLATE_NOOP("edid", "   VIC %1\t%2\t%3,1"), decimal(vic), videoformat(vic), decimal(q));
            } else {
                // A bit beyond the descriptors names no format: only its index is known.
                line(QT_TRANSLATE_NOOP("edid", "   SVD Index %1\t%2\t%3,1"), decimal(n + 1),
                     word(QT_TRANSLATE_NOOP("edid", "no short video descriptor")), decimal(q));
            }
        }
    }
}

void ctadecoder::videocapability(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Video Capability Data Block"));
    const int q = b.start + 2;
    if (!b.has(q) || !text)
        return;
    const shorttext range = rangetext(q, 1);
    const unsigned char v = raw[q];
    line(QT_TRANSLATE_NOOP("edid", "   YCC Quantization Range Selectable\t%1\t%2"), supported(v & 0x80), range);
    line(QT_TRANSLATE_NOOP("edid", "   RGB Quantization Range Selectable\t%1\t%2"), supported(v & 0x40), range);
    // A value of 0 means something different for PT than for IT and CE, so it takes its own text.
    const int pt = (v >> 4) & 3;
    line(QT_TRANSLATE_NOOP("edid", "   PT Scan Behavior\t%1\t%2"), word(pt == 0 ? ptscan0 : scantexts[pt]), range);
    line(QT_TRANSLATE_NOOP("edid", "   IT Scan Behavior\t%1\t%2"), word(scantexts[(v >> 2) & 3]), range);
    line(QT_TRANSLATE_NOOP("edid", "   CE Scan Behavior\t%1\t%2"), word(scantexts[v & 3]), range);
    bytelines(b, q + 1);
}

void ctadecoder::formatpreference(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Video Format Preference Data Block"));
    if (!text)
        return;
    for (int q = b.start + 2; q < b.end; ++q) {
        const int k = q - b.start - 1;
        const int v = raw[q];
        // Codes 129-144 refer to detailed timings, so 130 is DTD 2. Codes 128 and 145-192 name
        // neither a timing nor a VIC and are looked up as VIC 0.
        if (v >= 129 && v <= 144)
            line(QT_TRANSLATE_NOOP("edid", "   Block %1\tDTD %2\t%3,1"), decimal(k), decimal(v - 128), decimal(q));
        else
            line(QT_TRANSLATE_NOOP("edid", "   Block %1\t%2\t%3,1"), decimal(k),
                 videoformat(v < 128 || v >= highfirst ? v : 0), decimal(q));
    }
}
