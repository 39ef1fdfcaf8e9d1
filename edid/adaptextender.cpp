#include "edid.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int featurebyte = 24;      // bit 1: the first detailed timing is the preferred one
constexpr int establishedII = 36;    // bit 4: 1024 x 768 (87Hz) Interlaced
constexpr int firstslot = 54;        // the four descriptor slots of the base block
constexpr int lastslot = 108;
constexpr int slotsize = 18;
constexpr int dummytag = 3;          // byte 3 of a display descriptor: its tag
constexpr unsigned char dummy = 0x10;
constexpr int extensionstart = 128;
constexpr int timingoffsetbyte = 130; // where the detailed timings start, relative to 128
constexpr int capabilitybyte = 131;   // bits 7-4: underscan, basic audio, YCbCr 4:4:4, YCbCr 4:2:2
constexpr int lastdatabyte = 254;     // byte 255 is the extension's checksum
constexpr unsigned char tagmask = 0xE0;
constexpr unsigned char lengthmask = 0x1F;
constexpr int audiotag = 1;
constexpr int speakerblocksize = 4;

bool isinterlaced(const timingrecord *record)
{
    return record->interlace == QLatin1String("Interlaced");
}

// Takes `count` bytes out of the extension at `pos`: the bytes behind them,
// up to byte 254, move forward and the freed end fills with zeros. Block 0
// and the checksum byte are never touched, whatever pos and count say; a
// removal that reaches past byte 254 only clears up to it. Returns the number
// of bytes taken out.
int takeout(unsigned char *data, int pos, int count)
{
    if (pos < extensionstart || pos > lastdatabyte || count <= 0)
        return 0;
    count = std::min(count, lastdatabyte + 1 - pos);
    std::memmove(data + pos, data + pos + count, size_t(lastdatabyte + 1 - pos - count));
    std::memset(data + lastdatabyte + 1 - count, 0, size_t(count));
    return count;
}

// Byte 130 follows the bytes taken out in front of the detailed timings; it
// never wraps below 0, which would point the timings anywhere.
void shorten(unsigned char *data, int count)
{
    data[timingoffsetbyte] = static_cast<unsigned char>(std::max(0, data[timingoffsetbyte] - count));
}

} // namespace

bool edid::adaptextender(unsigned char *data)
{
    adapted = false;

    if (interlacedmode) {
        data[establishedII] &= static_cast<unsigned char>(~0x10);
        adapted = true;
    }

    // An interlaced descriptor goes; the slots behind it move up and the last
    // slot becomes a dummy descriptor.
    int removed = 0;
    for (const timingrecord *record : std::as_const(basetimings)) {
        if (!isinterlaced(record))
            continue;
        const int s = record->offset - removed;
        if (s == firstslot && preferredtiming) {
            preferredtiming = false;
            data[featurebyte] &= static_cast<unsigned char>(~0x02);
        }
        std::memmove(data + s, data + s + slotsize, size_t(lastslot - s));
        std::memset(data + lastslot, 0, slotsize);
        data[lastslot + dummytag] = dummy;
        removed += slotsize;
        adapted = true;
    }

    // The extension as it was decoded counts, also when the caller has just
    // cleared byte 126 of data to remove the extension.
    if (raw[extensionflag] == 0)
        return adapted;
    const bool revision1 = cearevision == QLatin1String("1");
    const bool revision2 = cearevision == QLatin1String("2");
    const bool revision3 = cearevision == QLatin1String("3");
    if (!revision1 && !revision2 && !revision3)
        return adapted;

    if ((revision2 || revision3) && (data[capabilitybyte] & 0xF0)) {
        data[capabilitybyte] &= 0x0F;
        adapted = true;
    }

    int taken = 0; // bytes the data-block removals took out in front of the timings
    if (revision3) {
        // Every block that exists is one removal, in the order of its position;
        // each position moves forward by what the removals before it took out.
        enum kind { video, audio, speaker };
        struct removal
        {
            int position;
            kind what;
        };
        std::vector<removal> removals;
        int lastvideoblock = -1;
        for (const videodescriptor *descriptor : std::as_const(videodescriptors)) {
            if (descriptor->block != lastvideoblock) {
                lastvideoblock = descriptor->block;
                removals.push_back({descriptor->block, video});
            }
        }
        if (!audiodescriptors.isEmpty())
            removals.push_back({audiodescriptors.first()->offset - 1, audio});
        if (speakerposition != 0)
            removals.push_back({speakerposition - 1, speaker});
        std::stable_sort(removals.begin(), removals.end(),
                         [](const removal &a, const removal &b) { return a.position < b.position; });

        for (const removal &r : removals) {
            const int pos = r.position - taken;
            switch (r.what) {
            case video:
                taken += removevideomodes(data, pos, r.position);
                break;
            case audio:
                taken += removeaudioblocks(data, pos);
                break;
            case speaker:
                taken += removespeakerblock(data, pos);
                break;
            }
        }
    }

    // Byte 130 already follows the data-block removals; the timings themselves
    // move up within the area behind it.
    for (const timingrecord *record : std::as_const(extensiontimings)) {
        if (!isinterlaced(record))
            continue;
        if (takeout(data, record->offset - taken, slotsize) > 0)
            adapted = true;
        taken += slotsize;
    }
    return adapted;
}

int edid::removevideomodes(unsigned char *data, int pos, int block)
{
    if (pos < extensionstart || pos > lastdatabyte)
        return 0;
    int descriptors = 0;
    int r = 0;
    for (const videodescriptor *descriptor : std::as_const(videodescriptors)) {
        if (descriptor->block != block)
            continue;
        ++descriptors;
        if (!descriptor->interlaced)
            continue;
        // A descriptor in byte 255 has nothing behind it to move, and byte
        // 254 belongs to the descriptor before it.
        takeout(data, pos + (descriptor->offset - block) - r, 1);
        ++r;
        const unsigned char length = data[pos] & lengthmask;
        if (length > 0)
            data[pos] = static_cast<unsigned char>((data[pos] & tagmask) | (length - 1));
        shorten(data, 1);
        adapted = true;
    }
    if (descriptors == 0)
        return 0;
    if (r == descriptors) {
        // Nothing is left in the block: its header goes too.
        takeout(data, pos, 1);
        shorten(data, 1);
        ++r;
    }
    return r;
}

int edid::removeaudioblocks(unsigned char *data, int pos)
{
    if (audiodescriptors.isEmpty())
        return 0;
    // A run of audio data blocks goes, but only within the data block
    // collection: the detailed timings behind it are never read as headers.
    int total = 0;
    while (pos >= extensionstart && pos < extensionstart + data[timingoffsetbyte]
           && (data[pos] >> 5) == audiotag) {
        const int count = takeout(data, pos, (data[pos] & lengthmask) + 1);
        if (count == 0)
            break;
        shorten(data, count);
        total += count;
    }
    adapted = true;
    return total;
}

int edid::removespeakerblock(unsigned char *data, int pos)
{
    if (speakerposition == 0)
        return 0;
    // The CTA-861-H walk took the block by its length; the classic one by 4 bytes.
    // Either ends with the data block collection: a header at its last byte
    // that claims more takes only what lies before the detailed timings.
    const int length = mode == cta861h ? (data[pos] & lengthmask) + 1 : speakerblocksize;
    const int count = takeout(data, pos, std::min(length, extensionstart + data[timingoffsetbyte] - pos));
    shorten(data, count);
    adapted = true;
    return count;
}
