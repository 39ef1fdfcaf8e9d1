#include "ctadecoder.h"

namespace {

// VIC 1-127 and 193-219 in the style of the classic table; VICs 1-34 read as
// there.
const QString formats[] = {
        QStringLiteral("640x480(p) 59.94/60Hz 4:3"), // 1
        QStringLiteral("720x480(p) 59.94/60Hz 4:3"), // 2
        QStringLiteral("720x480(p) 59.94/60Hz 16:9"), // 3
        QStringLiteral("1280x720(p) 59.94/60Hz 16:9"), // 4
        QStringLiteral("1920x1080(i) 59.94/60Hz 16:9"), // 5
        QStringLiteral("720x480(i) 59.94/60Hz 4:3"), // 6
        QStringLiteral("720x480(i) 59.94/60Hz 16:9"), // 7
        QStringLiteral("720x240(p) 59.94/60Hz 4:3"), // 8
        QStringLiteral("720x240(p) 59.94/60Hz 16:9"), // 9
        QStringLiteral("2880x480(i) 59.94/60Hz 4:3"), // 10
        QStringLiteral("2880x480(i) 59.94/60Hz 16:9"), // 11
        QStringLiteral("2880x240(p) 59.94/60Hz 4:3"), // 12
        QStringLiteral("2880x240(p) 59.94/60Hz 16:9"), // 13
        QStringLiteral("1440x480(p) 59.94/60Hz 4:3"), // 14
        QStringLiteral("1440x480(p) 59.94/60Hz 16:9"), // 15
        QStringLiteral("1920x1080(p) 59.94/60Hz 16:9"), // 16
        QStringLiteral("720x576(p) 50Hz 4:3"), // 17
        QStringLiteral("720x576(p) 50Hz 16:9"), // 18
        QStringLiteral("1280x720(p) 50Hz 16:9"), // 19
        QStringLiteral("1920x1080(i) 50Hz 16:9"), // 20
        QStringLiteral("720x576(i) 50Hz 4:3"), // 21
        QStringLiteral("720x576(i) 50Hz 16:9"), // 22
        QStringLiteral("720x288(p) 50Hz 4:3"), // 23
        QStringLiteral("720x288(p) 50Hz 16:9"), // 24
        QStringLiteral("2880x576(i) 50Hz 4:3"), // 25
        QStringLiteral("2880x576(i) 50Hz 16:9"), // 26
        QStringLiteral("2880x288(p) 50Hz 4:3"), // 27
        QStringLiteral("2880x288(p) 50Hz 16:9"), // 28
        QStringLiteral("1440x576(p) 50Hz 4:3"), // 29
        QStringLiteral("1440x576(p) 50Hz 16:9"), // 30
        QStringLiteral("1920x1080(p) 50Hz 16:9"), // 31
        QStringLiteral("1920x1080(p) 23.97/24Hz 16:9"), // 32
        QStringLiteral("1920x1080(p) 25Hz 16:9"), // 33
        QStringLiteral("1920x1080(p) 29.97/30Hz 16:9"), // 34
        QStringLiteral("2880x480(p) 59.94/60Hz 4:3"), // 35
        QStringLiteral("2880x480(p) 59.94/60Hz 16:9"), // 36
        QStringLiteral("2880x576(p) 50Hz 4:3"), // 37
        QStringLiteral("2880x576(p) 50Hz 16:9"), // 38
        QStringLiteral("1920x1080(i) 50Hz 16:9"), // 39
        QStringLiteral("1920x1080(i) 100Hz 16:9"), // 40
        QStringLiteral("1280x720(p) 100Hz 16:9"), // 41
        QStringLiteral("720x576(p) 100Hz 4:3"), // 42
        QStringLiteral("720x576(p) 100Hz 16:9"), // 43
        QStringLiteral("720x576(i) 100Hz 4:3"), // 44
        QStringLiteral("720x576(i) 100Hz 16:9"), // 45
        QStringLiteral("1920x1080(i) 119.88/120Hz 16:9"), // 46
        QStringLiteral("1280x720(p) 119.88/120Hz 16:9"), // 47
        QStringLiteral("720x480(p) 119.88/120Hz 4:3"), // 48
        QStringLiteral("720x480(p) 119.88/120Hz 16:9"), // 49
        QStringLiteral("720x480(i) 119.88/120Hz 4:3"), // 50
        QStringLiteral("720x480(i) 119.88/120Hz 16:9"), // 51
        QStringLiteral("720x576(p) 200Hz 4:3"), // 52
        QStringLiteral("720x576(p) 200Hz 16:9"), // 53
        QStringLiteral("720x576(i) 200Hz 4:3"), // 54
        QStringLiteral("720x576(i) 200Hz 16:9"), // 55
        QStringLiteral("720x480(p) 239.76/240Hz 4:3"), // 56
        QStringLiteral("720x480(p) 239.76/240Hz 16:9"), // 57
        QStringLiteral("720x480(i) 239.76/240Hz 4:3"), // 58
        QStringLiteral("720x480(i) 239.76/240Hz 16:9"), // 59
        QStringLiteral("1280x720(p) 23.97/24Hz 16:9"), // 60
        QStringLiteral("1280x720(p) 25Hz 16:9"), // 61
        QStringLiteral("1280x720(p) 29.97/30Hz 16:9"), // 62
        QStringLiteral("1920x1080(p) 119.88/120Hz 16:9"), // 63
        QStringLiteral("1920x1080(p) 100Hz 16:9"), // 64
        QStringLiteral("1280x720(p) 23.97/24Hz 64:27"), // 65
        QStringLiteral("1280x720(p) 25Hz 64:27"), // 66
        QStringLiteral("1280x720(p) 29.97/30Hz 64:27"), // 67
        QStringLiteral("1280x720(p) 50Hz 64:27"), // 68
        QStringLiteral("1280x720(p) 59.94/60Hz 64:27"), // 69
        QStringLiteral("1280x720(p) 100Hz 64:27"), // 70
        QStringLiteral("1280x720(p) 119.88/120Hz 64:27"), // 71
        QStringLiteral("1920x1080(p) 23.97/24Hz 64:27"), // 72
        QStringLiteral("1920x1080(p) 25Hz 64:27"), // 73
        QStringLiteral("1920x1080(p) 29.97/30Hz 64:27"), // 74
        QStringLiteral("1920x1080(p) 50Hz 64:27"), // 75
        QStringLiteral("1920x1080(p) 59.94/60Hz 64:27"), // 76
        QStringLiteral("1920x1080(p) 100Hz 64:27"), // 77
        QStringLiteral("1920x1080(p) 119.88/120Hz 64:27"), // 78
        QStringLiteral("1680x720(p) 23.97/24Hz 64:27"), // 79
        QStringLiteral("1680x720(p) 25Hz 64:27"), // 80
        QStringLiteral("1680x720(p) 29.97/30Hz 64:27"), // 81
        QStringLiteral("1680x720(p) 50Hz 64:27"), // 82
        QStringLiteral("1680x720(p) 59.94/60Hz 64:27"), // 83
        QStringLiteral("1680x720(p) 100Hz 64:27"), // 84
        QStringLiteral("1680x720(p) 119.88/120Hz 64:27"), // 85
        QStringLiteral("2560x1080(p) 23.97/24Hz 64:27"), // 86
        QStringLiteral("2560x1080(p) 25Hz 64:27"), // 87
        QStringLiteral("2560x1080(p) 29.97/30Hz 64:27"), // 88
        QStringLiteral("2560x1080(p) 50Hz 64:27"), // 89
        QStringLiteral("2560x1080(p) 59.94/60Hz 64:27"), // 90
        QStringLiteral("2560x1080(p) 100Hz 64:27"), // 91
        QStringLiteral("2560x1080(p) 119.88/120Hz 64:27"), // 92
        QStringLiteral("3840x2160(p) 23.97/24Hz 16:9"), // 93
        QStringLiteral("3840x2160(p) 25Hz 16:9"), // 94
        QStringLiteral("3840x2160(p) 29.97/30Hz 16:9"), // 95
        QStringLiteral("3840x2160(p) 50Hz 16:9"), // 96
        QStringLiteral("3840x2160(p) 59.94/60Hz 16:9"), // 97
        QStringLiteral("4096x2160(p) 23.97/24Hz 256:135"), // 98
        QStringLiteral("4096x2160(p) 25Hz 256:135"), // 99
        QStringLiteral("4096x2160(p) 29.97/30Hz 256:135"), // 100
        QStringLiteral("4096x2160(p) 50Hz 256:135"), // 101
        QStringLiteral("4096x2160(p) 59.94/60Hz 256:135"), // 102
        QStringLiteral("3840x2160(p) 23.97/24Hz 64:27"), // 103
        QStringLiteral("3840x2160(p) 25Hz 64:27"), // 104
        QStringLiteral("3840x2160(p) 29.97/30Hz 64:27"), // 105
        QStringLiteral("3840x2160(p) 50Hz 64:27"), // 106
        QStringLiteral("3840x2160(p) 59.94/60Hz 64:27"), // 107
        QStringLiteral("1280x720(p) 47.95/48Hz 16:9"), // 108
        QStringLiteral("1280x720(p) 47.95/48Hz 64:27"), // 109
        QStringLiteral("1680x720(p) 47.95/48Hz 64:27"), // 110
        QStringLiteral("1920x1080(p) 47.95/48Hz 16:9"), // 111
        QStringLiteral("1920x1080(p) 47.95/48Hz 64:27"), // 112
        QStringLiteral("2560x1080(p) 47.95/48Hz 64:27"), // 113
        QStringLiteral("3840x2160(p) 47.95/48Hz 16:9"), // 114
        QStringLiteral("4096x2160(p) 47.95/48Hz 256:135"), // 115
        QStringLiteral("3840x2160(p) 47.95/48Hz 64:27"), // 116
        QStringLiteral("3840x2160(p) 100Hz 16:9"), // 117
        QStringLiteral("3840x2160(p) 119.88/120Hz 16:9"), // 118
        QStringLiteral("3840x2160(p) 100Hz 64:27"), // 119
        QStringLiteral("3840x2160(p) 119.88/120Hz 64:27"), // 120
        QStringLiteral("5120x2160(p) 23.97/24Hz 64:27"), // 121
        QStringLiteral("5120x2160(p) 25Hz 64:27"), // 122
        QStringLiteral("5120x2160(p) 29.97/30Hz 64:27"), // 123
        QStringLiteral("5120x2160(p) 47.95/48Hz 64:27"), // 124
        QStringLiteral("5120x2160(p) 50Hz 64:27"), // 125
        QStringLiteral("5120x2160(p) 59.94/60Hz 64:27"), // 126
        QStringLiteral("5120x2160(p) 100Hz 64:27"), // 127
        QStringLiteral("5120x2160(p) 119.88/120Hz 64:27"), // 193
        QStringLiteral("7680x4320(p) 23.97/24Hz 16:9"), // 194
        QStringLiteral("7680x4320(p) 25Hz 16:9"), // 195
        QStringLiteral("7680x4320(p) 29.97/30Hz 16:9"), // 196
        QStringLiteral("7680x4320(p) 47.95/48Hz 16:9"), // 197
        QStringLiteral("7680x4320(p) 50Hz 16:9"), // 198
        QStringLiteral("7680x4320(p) 59.94/60Hz 16:9"), // 199
        QStringLiteral("7680x4320(p) 100Hz 16:9"), // 200
        QStringLiteral("7680x4320(p) 119.88/120Hz 16:9"), // 201
        QStringLiteral("7680x4320(p) 23.97/24Hz 64:27"), // 202
        QStringLiteral("7680x4320(p) 25Hz 64:27"), // 203
        QStringLiteral("7680x4320(p) 29.97/30Hz 64:27"), // 204
        QStringLiteral("7680x4320(p) 47.95/48Hz 64:27"), // 205
        QStringLiteral("7680x4320(p) 50Hz 64:27"), // 206
        QStringLiteral("7680x4320(p) 59.94/60Hz 64:27"), // 207
        QStringLiteral("7680x4320(p) 100Hz 64:27"), // 208
        QStringLiteral("7680x4320(p) 119.88/120Hz 64:27"), // 209
        QStringLiteral("10240x4320(p) 23.97/24Hz 64:27"), // 210
        QStringLiteral("10240x4320(p) 25Hz 64:27"), // 211
        QStringLiteral("10240x4320(p) 29.97/30Hz 64:27"), // 212
        QStringLiteral("10240x4320(p) 47.95/48Hz 64:27"), // 213
        QStringLiteral("10240x4320(p) 50Hz 64:27"), // 214
        QStringLiteral("10240x4320(p) 59.94/60Hz 64:27"), // 215
        QStringLiteral("10240x4320(p) 100Hz 64:27"), // 216
        QStringLiteral("10240x4320(p) 119.88/120Hz 64:27"), // 217
        QStringLiteral("4096x2160(p) 100Hz 256:135"), // 218
        QStringLiteral("4096x2160(p) 119.88/120Hz 256:135"), // 219
};
constexpr int lowcount = 127; // VIC 1-127 at index 0-126
constexpr int highfirst = 193; // VIC 193-219 behind them
constexpr int highlast = 219;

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
    if (vic >= 1 && vic <= lowcount)
        return formats[vic - 1];
    if (vic >= highfirst && vic <= highlast)
        return formats[lowcount + vic - highfirst];
    return reserved();
}

bool ctadecoder::interlaced(int vic)
{
    switch (vic) {
    case 5: case 6: case 7: case 10: case 11: case 20: case 21: case 22: case 25: case 26:
    case 39: case 40: case 44: case 45: case 46: case 50: case 51: case 54: case 55: case 58: case 59:
        return true;
    default:
        return false;
    }
}

// A short video descriptor byte: 1-127 and 193-219 are the VIC itself,
// 129-192 VIC 1-64 as a native format; 0, 128 and 220-255 are reserved.
static int svdvic(unsigned char value)
{
    if (value >= 129 && value <= 192)
        return value & 0x7F;
    return value == 128 ? 0 : value;
}

void ctadecoder::svdline(int q, bool record, int videoblock)
{
    const int vic = svdvic(raw[q]);
    const bool native = raw[q] >= 129 && raw[q] <= 192;
    if (record) {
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
    if (b.length == 1) {
        line(QT_TRANSLATE_NOOP("edid", "   All Video Formats\t%1\t%2"), word(QT_TRANSLATE_NOOP("edid", "YCbCr 4:2:0")),
             rangetext(b.start + 1, 1));
        return;
    }
    // Bit i of map byte j stands for the (8j + i + 1)th short video
    // descriptor of the video data blocks, in the order of the collection.
    int svds[8 * 30];
    int count = 0;
    for (int p = 132; p < limit;) {
        const int length = raw[p] & 0x1F;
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
        if (v >= 129 && v <= 144)
            line(QT_TRANSLATE_NOOP("edid", "   Block %1\tDTD %2\t%3,1"), decimal(k), decimal(v - 128), decimal(q));
        else
            line(QT_TRANSLATE_NOOP("edid", "   Block %1\t%2\t%3,1"), decimal(k),
                 videoformat(v < 128 || v >= highfirst ? v : 0), decimal(q));
    }
}
