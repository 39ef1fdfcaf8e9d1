/*
 * Turns the audio-related data blocks of a CTA extension into readable lines and, for audio
 * descriptors and the speaker allocation, into stored records. Two member flags steer this:
 * records decides whether results are kept in d, text whether lines are written, so the same walk
 * can serve either purpose. Each block method starts with its title, then reads raw at absolute
 * offsets and checks these against the block's end, since a block may be cut short. audioblock()
 * hands the third byte of later formats to formatdependent(), and the two blocks with speaker bits
 * share speakerlines().
 */
#include "ctadecoder.h"

namespace {

// Audio format codes 1-14 (first descriptor byte, bits 6-3); codes 1-8 read
// as in the classic decoding.
const QString &audioformat(int code)
{
    // Sixteen entries match the four bits of the code, so the lookup needs no range check as long
    // as the caller masks with 0x0F.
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
        QStringLiteral("One Bit Audio"),
        QStringLiteral("Enhanced AC-3"),
        QStringLiteral("DTS-HD"),
        QStringLiteral("MAT (MLP)"),
        QStringLiteral("DST"),
        QStringLiteral("WMA Pro"),
        QStringLiteral("Extended"),
    };
    return formats[code];
}
constexpr int linearpcm = 1;
constexpr int eac3 = 10;
constexpr int mat = 12;
constexpr int wmapro = 14;
constexpr int extendedcode = 15;

// Audio format code 15: the extension type code in bits 7-3 of the third byte.
const QString &extendedformat(int code)
{
    // Static, like the table, because the function returns a reference that must outlive the call.
    static const QString reserved = QStringLiteral("Reserved");
    static const QString formats[] = {
        QStringLiteral("MPEG-4 HE AAC"),                 // 4
        QStringLiteral("MPEG-4 HE AAC v2"),              // 5
        QStringLiteral("MPEG-4 AAC LC"),                 // 6
        QStringLiteral("DRA"),                           // 7
        QStringLiteral("MPEG-4 HE AAC + MPEG Surround"), // 8
        reserved,                                        // 9
        QStringLiteral("MPEG-4 AAC LC + MPEG Surround"), // 10
        QStringLiteral("MPEG-H 3D Audio"),               // 11
        QStringLiteral("AC-4"),                          // 12
        QStringLiteral("L-PCM 3D Audio"),                // 13
    };
    // The table starts at code 4, so 11 reads entry 7; codes outside 4 to 13 share the reserved
    // text.
    return code >= 4 && code <= 13 ? formats[code - 4] : reserved;
}
constexpr int heaac = 4;
constexpr int heaacv2 = 5;
constexpr int aaclc = 6;
constexpr int heaacmps = 8;
constexpr int aaclcmps = 10;
constexpr int mpegh3d = 11;
constexpr int lpcm3d = 13;

// Highest rate first: bit 6 of the descriptor's second byte stands for 192 kHz, bit 0 for 32 kHz.
// The sample sizes run the same way, from bit 2 down to bit 0.
const char *const samplingtexts[7] = {"192 kHz", "176.4 kHz", "96 kHz", "88.2 kHz", "48 kHz", "44.1 kHz", "32 kHz"};
const char *const samplesizetexts[3] = {"24 bit", "20 bit", "16 bit"};

// The speaker bits of a speaker allocation and a room configuration, bit 0
// of the first byte first.
const char *const speakers[21] = {
    QT_TRANSLATE_NOOP("edid", "FL/FR Front Left/Right"),
    QT_TRANSLATE_NOOP("edid", "LFE1 Low Frequency Effects 1"),
    QT_TRANSLATE_NOOP("edid", "FC Front Center"),
    QT_TRANSLATE_NOOP("edid", "BL/BR Back Left/Right"),
    QT_TRANSLATE_NOOP("edid", "BC Back Center"),
    QT_TRANSLATE_NOOP("edid", "FLc/FRc Front Left/Right of Center"),
    QT_TRANSLATE_NOOP("edid", "RLC/RRC Rear Left/Right of Center"),
    QT_TRANSLATE_NOOP("edid", "FLw/FRw Front Left/Right Wide"),
    QT_TRANSLATE_NOOP("edid", "TpFL/TpFR Top Front Left/Right"),
    QT_TRANSLATE_NOOP("edid", "TpC Top Center"),
    QT_TRANSLATE_NOOP("edid", "TpFC Top Front Center"),
    QT_TRANSLATE_NOOP("edid", "LS/RS Left/Right Surround"),
    QT_TRANSLATE_NOOP("edid", "LFE2 Low Frequency Effects 2"),
    QT_TRANSLATE_NOOP("edid", "TpBC Top Back Center"),
    QT_TRANSLATE_NOOP("edid", "SiL/SiR Side Left/Right"),
    QT_TRANSLATE_NOOP("edid", "TpSiL/TpSiR Top Side Left/Right"),
    QT_TRANSLATE_NOOP("edid", "TpBL/TpBR Top Back Left/Right"),
    QT_TRANSLATE_NOOP("edid", "BtFC Bottom Front Center"),
    QT_TRANSLATE_NOOP("edid", "BtFL/BtFR Bottom Front Left/Right"),
    QT_TRANSLATE_NOOP("edid", "TpLS/TpRS Top Left/Right Surround"),
    QT_TRANSLATE_NOOP("edid", "LSd/RSd Left/Right Surround Direct"),
};

// Speaker IDs of a speaker location descriptor.
const char *speakerid(int id)
{
    static const char *const ids[28] = {
        "FL", "FR", "FC", "LFE1", "BL", "BR", "FLc", "FRc", "BC", "LFE2", "SiL", "SiR", "TpFL", "TpFR",
        "TpFC", "TpC", "TpBL", "TpBR", "TpSiL", "TpSiR", "TpBC", "BtFC", "BtFL", "BtFR", "FLw", "FRw", "LS", "RS",
    };
    // The five-bit ID can reach 31, while the table ends at 27.
    return id < 28 ? ids[id] : "reserved";
}

// A room coordinate: the byte as a fraction of the room's extent.
shorttext fraction(int value, const char *axis)
{
    shorttext out;
    // 64 stands for the whole extent: 32 with "Xmax" reads as 0.5 times Xmax. The room's size
    // itself is not multiplied in.
    out.text(threedecimals(value / 64.0).view()).text(" * ").text(axis);
    return out;
}

} // namespace

void ctadecoder::audioblock(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Audio Data Block"));
    // Only whole descriptors: a block cut short by the end of the extension ends
    // with the last descriptor whose three bytes lie within it.
    audiodescriptor shown; // a later block's descriptor, kept by none
    // The byte at b.start is the block header, so descriptors begin one later. With start 131 and
    // end 138 they lie at 132 and 135; with end 137 only the first is taken.
    for (int s = b.start + 1; s + 2 < b.end; s += 3) {
        // Counted before either flag is looked at, and not reset here, so the numbering continues
        // over several audio blocks.
        ++audiocount;
        audiodescriptor *record = &shown;
        // When records are kept, each descriptor gets its own object, whose pointer goes into
        // d.audiodescriptors; this method does not delete it. Otherwise the local one is reused in
        // each round.
        if (records) {
            record = new audiodescriptor;
            d.audiodescriptors.append(record);
        }
        // The offset is set even without text; the other fields are filled only when lines are
        // written too.
        record->offset = s;
        if (!text)
            continue;
        // A first byte of 0x09 gives code 1 and, from its low three bits, 1 + 1 = 2 channels. The
        // extension is computed for each descriptor but has a meaning only with code 15.
        const int code = (raw[s] >> 3) & 0x0F;
        const int extension = raw[s + 2] >> 3;
        record->channels = (raw[s] & 0x07) + 1;
        record->format = code == extendedcode ? extendedformat(extension) : audioformat(code);
        record->sampling = d.kept(settexts(raw[s + 1], samplingtexts, 7));

        const decimal first(s);
        const decimal third(s + 2);
        d.line(QT_TRANSLATE_NOOP("edid", "   Block %1"), decimal(audiocount));
        if (code == extendedcode && extension == mpegh3d) {
            // MPEG-H 3D Audio gives its level where the others give channels.
            record->channels = 0;
            // 0 means unspecified, 1 to 5 are levels, and 6 and 7 are shown as reserved.
            const int level = raw[s] & 0x07;
            line(QT_TRANSLATE_NOOP("edid", "    MPEG-H 3D Audio Level\t%1\t%2,1"),
                 level == 0 ? word(QT_TRANSLATE_NOOP("edid", "unspecified"))
                 : level <= 5 ? d.filled(QT_TRANSLATE_NOOP("edid", "Level %1"), decimal(level))
                              : reserved(),
                 first);
        } else if (code == extendedcode && extension == lpcm3d) {
            // L-PCM 3D Audio counts up to 32 channels: bit 7 of the first two
            // bytes are its bits 3 and 4.
            record->channels = ((raw[s + 1] & 0x80) >> 3 | (raw[s] & 0x80) >> 4 | (raw[s] & 0x07)) + 1;
            // A first byte of 0xFB with bit 7 of the second clear gives 8 + 3 + 1 = 12 channels;
            // with that bit set, 16 more. The source range therefore covers two bytes.
            line(QT_TRANSLATE_NOOP("edid", "    Maximum Channel Count\t%1\t%2"), decimal(record->channels),
                 rangetext(s, 2));
        } else {
            d.line(QT_TRANSLATE_NOOP("edid", "    Maximum Channel Count\t%1\t%2,1"), decimal(record->channels), first);
        }
        // An extended format is named by the first and the third byte together, so its range spans
        // the whole descriptor.
        if (code == extendedcode)
            line(QT_TRANSLATE_NOOP("edid", "    Audio Format\t%1\t%2"), record->format, rangetext(s, 3));
        else
            d.line(QT_TRANSLATE_NOOP("edid", "    Audio Format\t%1\t%2,1"), record->format, first);
        d.line(QT_TRANSLATE_NOOP("edid", "    Supported Sampling Frequencies\t%1\t%2,1"), record->sampling, decimal(s + 1));
        // The third byte changes its meaning with the format: sample sizes for PCM, a bit rate for
        // codes 2 to 8, a profile for WMA Pro, and single bits for the rest. Fields that do not
        // apply stay untouched, and code 0 gets no line for this byte.
        if (code == linearpcm || (code == extendedcode && extension == lpcm3d)) {
            record->qualities = d.kept(settexts(raw[s + 2], samplesizetexts, 3));
            d.line(QT_TRANSLATE_NOOP("edid", "    Supported Audio Qualities\t%1\t%2,1"), record->qualities, third);
        } else if (code >= 2 && code <= 8) {
            // The rate is stored in steps of 8 kbit/s: 80 means 640 kbit/s.
            record->bitrate = d.kept(unitnumber(raw[s + 2] * 8, " kbit/s"));
            d.line(QT_TRANSLATE_NOOP("edid", "    Maximum Bit Rate\t%1\t%2,1"), record->bitrate, third);
        } else if (code == wmapro) {
            d.line(QT_TRANSLATE_NOOP("edid", "    Profile\t%1\t%2,1"), decimal(raw[s + 2] & 0x07), third);
        } else if (code > 8) {
            formatdependent(s + 2, code, extension);
        }
    }
}

// The third byte of a compressed format from code 9 on: what each bit means
// for the formats that define them, the byte itself for the others.
void ctadecoder::formatdependent(int q, int code, int extension)
{
    const unsigned char v = raw[q];
    const shorttext range = rangetext(q, 1);
    switch (code) {
    case eac3:
        line(QT_TRANSLATE_NOOP("edid", "    Joint Object Coding\t%1\t%2"), supported(v & 0x01), range);
        line(QT_TRANSLATE_NOOP("edid", "    Joint Object Coding with ACMOD28\t%1\t%2"), supported(v & 0x02), range);
        return;
    case mat:
        // Dolby TrueHD always; PCM (object audio and channel-based) with bit 0.
        line(QT_TRANSLATE_NOOP("edid", "    Object Audio PCM and Channel-Based PCM\t%1\t%2"), supported(v & 0x01), range);
        // The hash bit matters only when PCM is supported. Its sense is inverted: a set bit means
        // that no hash is required.
        if (v & 0x01)
            line(QT_TRANSLATE_NOOP("edid", "    Hash Calculation for PCM\t%1\t%2"),
                 word(v & 0x02 ? QT_TRANSLATE_NOOP("edid", "not required") : QT_TRANSLATE_NOOP("edid", "required")), range);
        return;
    case extendedcode:
        // Code 15 leaves the first switch to be told apart by its extension type below; the other
        // codes have returned by then.
        break;
    default: // One Bit Audio, DTS-HD, DST
        line(QT_TRANSLATE_NOOP("edid", "    Format Dependent Value\t%1\t%2"), d.hexlist[q], range);
        return;
    }
    switch (extension) {
    case heaac:
    case heaacv2:
    case aaclc:
    case heaacmps:
    case aaclcmps:
        line(QT_TRANSLATE_NOOP("edid", "    AAC Frame Length 1024_TL\t%1\t%2"), supported(v & 0x04), range);
        line(QT_TRANSLATE_NOOP("edid", "    AAC Frame Length 960_TL\t%1\t%2"), supported(v & 0x02), range);
        // Bit 0 depends on the type: 22.2 channels for AAC LC, the signalling for the two types
        // with MPEG Surround. For HE AAC and its v2 it gets no line.
        if (extension == aaclc)
            line(QT_TRANSLATE_NOOP("edid", "    22.2ch System H\t%1\t%2"), supported(v & 0x01), range);
        else if (extension != heaac && extension != heaacv2)
            line(QT_TRANSLATE_NOOP("edid", "    MPEG Surround Signalling\t%1\t%2"),
                 word(v & 0x01 ? QT_TRANSLATE_NOOP("edid", "implicit and explicit") : QT_TRANSLATE_NOOP("edid", "implicit only")),
                 range);
        return;
    case mpegh3d:
        line(QT_TRANSLATE_NOOP("edid", "    Low Complexity Profile\t%1\t%2"), supported(v & 0x01), range);
        return;
    default: // DRA and AC-4 define no bit; the type itself is on the format's line
        return;
    }
}

// Writes one line per speaker bit, starting at the byte from. count must not exceed the 21 entries
// of the speakers table.
void ctadecoder::speakerlines(const block &b, int from, int count)
{
    if (!text)
        return;
    for (int i = 0; i < count; ++i) {
        // Speaker 10 is bit 2 of the second byte. At the first byte outside the block the list
        // ends, so missing bytes are not shown as unsupported speakers.
        const int q = from + i / 8;
        if (!b.has(q))
            return;
        d.line(QT_TRANSLATE_NOOP("edid", "   %1\t%2\t%3,1"), word(speakers[i]), supported(raw[q] & (1 << (i % 8))),
               decimal(q));
    }
}

void ctadecoder::speakerblock(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Speaker Allocation Data Block"));
    // Only the position is stored, independent of the text flag; a later speaker block replaces
    // it.
    if (b.has(b.start + 1) && records)
        d.speakerposition = b.start + 1;
    // The 21 speaker bits occupy three bytes, so whatever follows from the fourth on goes out
    // through bytelines().
    speakerlines(b, b.start + 1, 21);
    bytelines(b, b.start + 4);
}

void ctadecoder::roomconfiguration(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Room Configuration Data Block"));
    // The byte after the header holds the extended tag, so the content starts at the second byte.
    const int f = b.start + 2;
    if (!text || !b.has(f))
        return;
    // Bits 7 to 5 say which parts are valid and the low five bits hold the speaker count less one:
    // 0x45 means a valid count of 6 and no coordinates.
    const unsigned char flags = raw[f];
    const shorttext range = rangetext(f, 1);
    line(QT_TRANSLATE_NOOP("edid", "   Display Coordinates\t%1\t%2"), supported(flags & 0x80), range);
    line(QT_TRANSLATE_NOOP("edid", "   Speaker Count Valid\t%1\t%2"), supported(flags & 0x40), range);
    line(QT_TRANSLATE_NOOP("edid", "   Speaker Location Descriptors\t%1\t%2"), supported(flags & 0x20), range);
    if (flags & 0x40)
        line(QT_TRANSLATE_NOOP("edid", "   Speaker Count\t%1\t%2"), decimal((flags & 0x1F) + 1), range);
    speakerlines(b, f + 1, 21);
    static const char *const extents[3] = {"Xmax", "Ymax", "Zmax"};
    static const char *const places[3] = {"DisplayX", "DisplayY", "DisplayZ"};
    // The room's extents are in bytes 4 to 6 after the flags and are shown only when speaker
    // location descriptors are announced.
    for (int i = 0; i < 3 && (flags & 0x20) && b.has(f + 4 + i); ++i)
        line(QT_TRANSLATE_NOOP("edid", "   %1\t%2\t%3,1"), QLatin1StringView(extents[i]),
             unitnumber(raw[f + 4 + i], " dm"), decimal(f + 4 + i));
    // The display position keeps its place at bytes 7 to 9 even when the extents are not shown.
    // Each value is expressed relative to the extent of the same index.
    for (int i = 0; i < 3 && (flags & 0x80) && b.has(f + 7 + i); ++i)
        line(QT_TRANSLATE_NOOP("edid", "   %1\t%2\t%3,1"), QLatin1StringView(places[i]),
             fraction(raw[f + 7 + i], extents[i]), decimal(f + 7 + i));
}

void ctadecoder::speakerlocation(const block &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Speaker Location Data Block"));
    if (!text)
        return;
    static const char *const axes[3] = {"Xmax", "Ymax", "Zmax"};
    // Descriptors of 2 bytes, or 5 with coordinates (bit 6 of the first).
    for (int q = b.start + 2; q + 1 < b.end;) {
        // The size has to follow this bit for each descriptor, since short and long ones may be
        // mixed; a wrong step would read coordinates as the next channel.
        const bool coordinates = raw[q] & 0x40;
        const int size = coordinates ? 5 : 2;
        line(QT_TRANSLATE_NOOP("edid", "   Channel %1\t%2\t%3"), decimal(raw[q] & 0x1F),
             QLatin1StringView(speakerid(raw[q + 1] & 0x1F)), rangetext(q, 2));
        line(QT_TRANSLATE_NOOP("edid", "    Active\t%1\t%2,1"), supported(raw[q] & 0x20), decimal(q));
        // The loop condition secures just the first two bytes, so each coordinate is checked
        // separately. The label uses only the first letter of the axis name, X, Y or Z.
        for (int i = 0; i < 3 && coordinates && b.has(q + 2 + i); ++i)
            line(QT_TRANSLATE_NOOP("edid", "    %1\t%2\t%3,1"), QLatin1StringView(axes[i] , 1),
                 fraction(raw[q + 2 + i], axes[i]), decimal(q + 2 + i));
        // For a descriptor cut short this leads past the end of the block and so ends the loop.
        q += size;
    }
}

void ctadecoder::vendoraudio(const block &b)
{
    // The vendor's three-byte OUI takes bytes 2 to 4 of the block. If it is not complete, the
    // vendor cannot be looked up, so a general title is used and the bytes present are listed from
    // the second on.
    if (!b.has(b.start + 4)) {
        title(QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Audio Data Block"));
        bytelines(b, b.start + 2);
        return;
    }
    vendortitle(vendoraudiodata, b.start + 2);
    ouiline(b.start + 2);
    // Vendor data starts right after the OUI and is listed without being interpreted.
    bytelines(b, b.start + 5);
}
