/*
 * Walks the data block collection of the first extension and turns its audio, video, vendor and
 * speaker blocks into records and report lines. decodedatablocks reads each header, calls the
 * decoder for its tag and moves on by itself, so its step must match what that decoder consumes.
 * The audio and video records and speakerposition are filled even when maketext is off, because
 * adaptextender uses them to find what it removes. Everything else is done for the text alone.
 */
#include "edid.h"
#include "numbertext.h"

namespace {

constexpr int firstdatablock = 132; // the data block collection starts behind the 4-byte header

// Short video descriptor, bits 6-0: the video format number. Held as
// literals so that filling a record copies them without allocating.
const QString &videoformat(int format)
{
    // The position in the table is the format number, so an entry may not be moved or left out: 16
    // is 1920x1080(p) at 60Hz. The table ends at 34, and higher numbers give "reserved".
    static const QString formats[] = {
        QStringLiteral("no video code available"),
        QStringLiteral("640x480(p) 59.94/60Hz 4:3"),
        QStringLiteral("720x480(p) 59.94/60Hz 4:3"),
        QStringLiteral("720x480(p) 59.94/60Hz 16:9"),
        QStringLiteral("1280x720(p) 59.94/60Hz 16:9"),
        QStringLiteral("1920x1080(i) 59.94/60Hz 16:9"),
        QStringLiteral("720x480(i) 59.94/60Hz 4:3"),
        QStringLiteral("720x480(i) 59.94/60Hz 16:9"),
        QStringLiteral("720x240(p) 59.94/60Hz 4:3"),
        QStringLiteral("720x240(p) 59.94/60Hz 16:9"),
        QStringLiteral("2880x480(i) 59.94/60Hz 4:3"),
        QStringLiteral("2880x480(i) 59.94/60Hz 16:9"),
        QStringLiteral("2880x240(p) 59.94/60Hz 4:3"),
        QStringLiteral("2880x240(p) 59.94/60Hz 16:9"),
        QStringLiteral("1440x480(p) 59.94/60Hz 4:3"),
        QStringLiteral("1440x480(p) 59.94/60Hz 16:9"),
        QStringLiteral("1920x1080(p) 59.94/60Hz 16:9"),
        QStringLiteral("720x576(p) 50Hz 4:3"),
        QStringLiteral("720x576(p) 50Hz 16:9"),
        QStringLiteral("1280x720(p) 50Hz 16:9"),
        QStringLiteral("1920x1080(i) 50Hz 16:9"),
        QStringLiteral("720x576(i) 50Hz 4:3"),
        QStringLiteral("720x576(i) 50Hz 16:9"),
        QStringLiteral("720x288(p) 50Hz 4:3"),
        QStringLiteral("720x288(p) 50Hz 16:9"),
        QStringLiteral("2880x576(i) 50Hz 4:3"),
        QStringLiteral("2880x576(i) 50Hz 16:9"),
        QStringLiteral("2880x288(p) 50Hz 4:3"),
        QStringLiteral("2880x288(p) 50Hz 16:9"),
        QStringLiteral("1440x576(p) 50Hz 4:3"),
        QStringLiteral("1440x576(p) 50Hz 16:9"),
        QStringLiteral("1920x1080(p) 50Hz 16:9"),
        QStringLiteral("1920x1080(p) 23.97/24Hz 16:9"),
        QStringLiteral("1920x1080(p) 25Hz 16:9"),
        QStringLiteral("1920x1080(p) 29.97/30Hz 16:9"),
    };
    static const QString reserved = QStringLiteral("reserved");
    return format < static_cast<int>(sizeof(formats) / sizeof(formats[0])) ? formats[format] : reserved;
}

// Lists the numbers whose text in videoformat carries "(i)"; the two must be kept in step. The
// result decides which descriptors removevideomodes takes out.
bool interlacedformat(int format)
{
    switch (format) {
    case 5: case 6: case 7: case 10: case 11: case 20: case 21: case 22: case 25: case 26:
        return true;
    default:
        return false;
    }
}

// Short audio descriptor, first byte bits 6-3: the audio format code.
const QString &audioformat(int code)
{
    static const QString formats[16] = {
        QStringLiteral("Reserved"),
        QStringLiteral("Linear PCM (uncompressed)"),
        QStringLiteral("AC-3"),
        QStringLiteral("MPEG-1 (Layers 1&2)"),
        QStringLiteral("MP3 (MPEG-1 Layer 3)"),
        QStringLiteral("MPEG-2 (multichannel)"),
        QStringLiteral("AAC"),
        QStringLiteral("DTS"),
        QStringLiteral("ATRAC"),
        QStringLiteral("Reserved"), QStringLiteral("Reserved"), QStringLiteral("Reserved"),
        QStringLiteral("Reserved"), QStringLiteral("Reserved"), QStringLiteral("Reserved"),
        QStringLiteral("Reserved"),
    };
    // There is no range check here: the caller masks the code to four bits, which matches the 16
    // entries.
    return formats[code];
}
// The code decides what the third byte holds: sample sizes for linear PCM, a maximum bit rate for
// codes 2 to 8. For the reserved codes that byte is not reported.
constexpr int linearpcm = 1;

// Second descriptor byte, bits 6 to 0.
const char *const samplingtexts[7] = {"192 kHz", "176 kHz", "96 kHz", "88 kHz", "48 kHz", "44 kHz", "32 kHz"};
// Third byte of a linear PCM descriptor, bits 2 to 0.
const char *const samplesizetexts[3] = {"24 bit", "20 bit", "16 bit"};

} // namespace

void edid::decodedatablocks(int end)
{
    // The detailed timing offset may name a point beyond the block; the walk
    // never looks at a header behind byte 255, and each block decoder stops
    // at its last item that still fits.
    const int limit = qMin(end, static_cast<int>(size));
    // An end at or before this position means an empty collection, and the loop does not run.
    int p = firstdatablock;
    while (p < limit) {
        // A header of 0x47 is tag 2 with length 7: a video block of seven descriptors, after which
        // p moves on by 8.
        const int tag = raw[p] >> 5;       // header bits 7-5
        const int length = raw[p] & 0x1F; // header bits 4-0
        switch (tag) {
        case 0:
            // The length of a tag 0 header is ignored, so zero padding is passed one byte at a
            // time.
            p += 1;
            break;
        case 1:
            decodeaudioblock(p, length);
            // Rounds up to whole descriptors, just as decodeaudioblock reads them: length 4 gives
            // two descriptors and a step of 7. A step by the bare length would land inside the
            // second one.
            p += 1 + 3 * ((length + 2) / 3);
            break;
        case 2:
            decodevideoblock(p, length);
            p += 1 + length;
            break;
        case 3:
            // A vendor block leaves no record, so without text there is nothing to decode.
            if (maketext)
                decodevendorblock(p, length);
            // The three identifier bytes are read whatever the length says, so the step is never
            // less than header plus identifier.
            p += length < 3 ? 4 : 1 + length;
            break;
        case 4:
            decodespeakerblock(p);
            // Header and three payload bytes, whatever the length field claims. removespeakerblock
            // counts the same 4 bytes outside the cta861h mode.
            p += 4;
            break;
        default:
            return; // tags 5-7 end the collection
        }
    }
}

void edid::decodeaudioblock(int p, int length)
{
    // One title over all audio blocks, also when the first one holds no descriptor.
    if (!audiotitle && maketext) {
        line(QT_TR_NOOP("  Audio Data Blocks"));
        audiotitle = true;
    }
    // A length that is not a multiple of 3 still takes a whole last
    // descriptor, but only one whose three bytes lie within the EDID.
    for (int s = p + 1; s - 1 - p < length && s + 2 < size; s += 3) {
        auto *record = new audiodescriptor;
        audiodescriptors.append(record);
        // The first descriptor directly follows its header, so adaptextender finds the first audio
        // block to remove at this offset minus 1. That is why the record exists even without text.
        record->offset = s;
        if (!maketext)
            continue;
        // Bits 2-0 hold the channel count less one, so a stored 1 means two channels.
        record->channels = (raw[s] & 0x07) + 1;
        const int code = (raw[s] >> 3) & 0x0F;
        record->format = audioformat(code);
        record->sampling = kept(settexts(raw[s + 1], samplingtexts, 7));

        const decimal first(s);
        const decimal third(s + 2);
        // The list's size numbers the descriptors on across all audio blocks, unlike the video
        // numbering, which starts again in each block.
        line(QT_TR_NOOP("   Block %1"), decimal(int(audiodescriptors.size())));
        line(QT_TR_NOOP("    Maximum Channel Count\t%1\t%2,1"), decimal(record->channels), first);
        line(QT_TR_NOOP("    Audio Format\t%1\t%2,1"), record->format, first);
        line(QT_TR_NOOP("    Supported Sampling Frequencies\t%1\t%2,1"), record->sampling, decimal(s + 1));
        if (code == linearpcm) {
            record->qualities = kept(settexts(raw[s + 2], samplesizetexts, 3));
            line(QT_TR_NOOP("    Supported Audio Qualities\t%1\t%2,1"), record->qualities, third);
        } else if (code >= 2 && code <= 8) {
            // Stored in units of 8 kbit/s: 80 means 640 kbit/s.
            record->bitrate = kept(unitnumber(raw[s + 2] * 8, " kbit/s"));
            line(QT_TR_NOOP("    Maximum Bit Rate\t%1\t%2,1"), record->bitrate, third);
        }
    }
}

void edid::decodevideoblock(int p, int length)
{
    if (maketext)
        line(QT_TR_NOOP("  Video Data Blocks"));
    // The second condition cuts off a block whose length runs past the last byte of the EDID.
    for (int k = 1; k <= length && p + k < size; ++k) {
        const int q = p + k;
        // Bit 7 is the native flag and must not reach the format number: 0x90 is format 16, marked
        // native.
        const int format = raw[q] & 0x7F;
        auto *record = new videodescriptor;
        videodescriptors.append(record);
        record->offset = q;
        // The header position ties the descriptors of one block together. removevideomodes selects
        // by it and uses offset - block as the place within the block, so both must stay positions
        // in the undecoded data.
        record->block = p;
        // Has to come before the check for text, as the removal of interlaced modes reads it in
        // either case.
        record->interlaced = interlacedformat(format);
        if (!maketext)
            continue;
        if (raw[q] & 0x80)
            record->native = word(QT_TR_NOOP(" (native)"));
        record->format = videoformat(format);
        if (record->native.isEmpty())
            line(QT_TR_NOOP("   Block %1\t%2\t%3,1"), decimal(k), record->format, decimal(q));
        else
            line(QT_TR_NOOP("   Block %1\t%2\t%3,1"), decimal(k), shorttext().text(record->format).text(record->native),
                 decimal(q));
    }
}

void edid::decodevendorblock(int p, int length)
{
    line(QT_TR_NOOP("  Vendor Specific Data Blocks"));
    // The identifier needs bytes p + 1 to p + 3; where the last of them lies outside the EDID, the
    // title stands alone.
    if (p + 3 >= size)
        return;
    // The identifier is stored least significant byte first.
    shorttext identifier;
    // Bytes 0x03, 0x0C, 0x00 therefore appear in the order 00, 0C, 03.
    identifier.text(hexlist[p + 3]).text(hexlist[p + 2]).text(hexlist[p + 1]);
    line(QT_TR_NOOP("   IEEE Registration Identifier\t%1\t%2,3"), identifier, decimal(p + 1));
    // The payload behind the identifier is numbered from 1. Length 5 gives two lines, and a length
    // of 3 or less gives none.
    for (int q = p + 4; q <= p + length && q < size; ++q)
        line(QT_TR_NOOP("   Block %1\t%2\t%3,1"), decimal(q - p - 3), hexlist[q], decimal(q));
}

void edid::decodespeakerblock(int p)
{
    if (maketext)
        line(QT_TR_NOOP("  Speaker Allocation Data Block"));
    const int s = p + 1;
    // A header in the very last byte has no payload, and speakerposition then keeps its earlier
    // value.
    if (s >= size)
        return;
    // Points behind the header; adaptextender subtracts 1 to reach it and takes 0 as "no speaker
    // block". A later speaker block replaces the position of an earlier one.
    speakerposition = s;
    if (!maketext)
        return;
    // The lines below do not follow the bit order, so each mask belongs to its own label: 0x05
    // means front left/right and front center. The range names all three payload bytes, though the
    // flags shown come from the first.
    const unsigned char speakers = raw[s];
    const decimal range(s);
    line(QT_TR_NOOP("   Front Left/Right\t%1\t%2,3"), supporttext(speakers & 0x01), range);
    line(QT_TR_NOOP("   Rear Left/Right\t%1\t%2,3"), supporttext(speakers & 0x08), range);
    line(QT_TR_NOOP("   Front Center\t%1\t%2,3"), supporttext(speakers & 0x04), range);
    line(QT_TR_NOOP("   Rear Center\t%1\t%2,3"), supporttext(speakers & 0x10), range);
    line(QT_TR_NOOP("   Front Left/Right Center\t%1\t%2,3"), supporttext(speakers & 0x20), range);
    line(QT_TR_NOOP("   Rear Left/Right Center\t%1\t%2,3"), supporttext(speakers & 0x40), range);
    line(QT_TR_NOOP("   Low Frequency Effect\t%1\t%2,3"), supporttext(speakers & 0x02), range);
}
