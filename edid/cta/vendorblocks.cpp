/*
 * Turns vendor-specific blocks into titles and report lines. The entry points are vendorblock and
 * vendorvideo; in the second an extended tag byte pushes the OUI from b.start + 1 to b.start + 2.
 * Both check that the OUI is complete, write a title through vendortitle and then branch on the
 * OUI to a decoder for that layout. Blocks of other OUIs pass their payload to bytelines. The
 * small helpers translate coded values such as latencies, link rates and slice counts into words.
 */
#include "ctadecoder.h"

namespace {

constexpr unsigned hdmioui = 0x000C03;
constexpr unsigned hdmiforumoui = 0xC45DD8;
constexpr unsigned amdoui = 0x00001A;
constexpr unsigned hdr10plusoui = 0x90848B;
constexpr unsigned dolbyoui = 0x00D046;

// The block stores the OUI with its lowest byte first: 03 0C 00 becomes 0x000C03, the form used by
// the constants and case labels. Three bytes are read without a check, so the callers must have
// made sure that at + 2 is inside the block.
unsigned oui(const unsigned char *raw, int at)
{
    return unsigned(raw[at]) | unsigned(raw[at + 1]) << 8 | unsigned(raw[at + 2]) << 16;
}

// The vendors whose blocks are known by their IEEE OUI; a block of any
// other OUI shows the OUI alone.
const char *vendorname(unsigned id)
{
    switch (id) {
    case amdoui:
        return "AMD";
    case hdmioui:
        return "HDMI";
    case 0x00044B:
        return "NVIDIA";
    case 0x000C6E:
        return "ASUS";
    case 0x0010FA:
        return "Apple";
    case 0x0014B9:
        return "MSTAR";
    case dolbyoui:
        return "Dolby";
    case 0x00E047:
        return "InFocus";
    case 0x3A0292:
        return "VESA";
    case hdr10plusoui:
        return "HDR10+";
    case hdmiforumoui:
        return "HDMI Forum";
    case 0xCA125C:
        return "Microsoft";
    default:
        return nullptr;
    }
}

// The titles of the three vendor-specific block kinds (ctadecoder::vendorkind),
// with a vendor's name and without.
const char *const namedtitles[3] = {
    QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Data Block (%1), OUI %2"),
    QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Video Data Block (%1), OUI %2"),
    QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Audio Data Block (%1), OUI %2"),
};
// Indexed by vendorkind like namedtitles, so both tables must follow the order of that enum. Here
// %1 is the OUI, as there is no name to fill in.
const char *const plaintitles[3] = {
    QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Data Block, OUI %1"),
    QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Video Data Block, OUI %1"),
    QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Audio Data Block, OUI %1"),
};

const char *const frlrates[7] = {
    nullptr, // "not supported", the decoder's own word
    QT_TRANSLATE_NOOP("edid", "3 Gbps per lane on 3 lanes"),
    QT_TRANSLATE_NOOP("edid", "6 Gbps per lane on 3 lanes"),
    QT_TRANSLATE_NOOP("edid", "6 Gbps per lane on 4 lanes"),
    QT_TRANSLATE_NOOP("edid", "8 Gbps per lane on 4 lanes"),
    QT_TRANSLATE_NOOP("edid", "10 Gbps per lane on 4 lanes"),
    QT_TRANSLATE_NOOP("edid", "12 Gbps per lane on 4 lanes"),
};

} // namespace

// Video and audio latency in 2 ms steps above 1; 0 and 255 are the two marks.
shorttext ctadecoder::latency(int value) const
{
    // Value 1 means 0 ms, 41 means 80 ms, and 254, the highest value that is not a mark, means 506
    // ms.
    shorttext out;
    if (value == 0)
        out.text(word(QT_TRANSLATE_NOOP("edid", "not indicated")));
    else if (value == 255)
        out.text(word(QT_TRANSLATE_NOOP("edid", "no output")));
    else
        out.number(2 * (value - 1)).text(QLatin1StringView(" ms"));
    return out;
}

// DSC_MaxSlices: a code for how many slices at which pixel clock per slice.
QString ctadecoder::dscslices(int code) const
{
    // Codes 4 and 5 both stand for 8 slices and differ in the clock, 340 against 400 MHz. Entry 0
    // is a placeholder, since code 0 returns first. The caller passes a 4-bit field that can reach
    // 15, so codes above 7 must leave before the lookup.
    static const int slices[8] = {0, 1, 2, 4, 8, 8, 12, 16};
    if (code == 0)
        return supported(false);
    if (code > 7)
        return reserved();
    return d.filled(QT_TRANSLATE_NOOP("edid", "up to %1 slices, %2 MHz per slice"), decimal(slices[code]),
                    decimal(code <= 4 ? 340 : 400));
}

QString ctadecoder::frlrate(int code) const
{
    // Code 0 has to return here because its table entry is null. The 4-bit fields passed in can
    // also hold 7-15, which lie beyond the table and read as reserved.
    if (code == 0)
        return supported(false);
    return code < 7 ? word(frlrates[code]) : reserved();
}

// The offset at points to the first OUI byte. A name given by the caller takes precedence; null
// asks for the lookup by OUI, and if that finds nothing the title shows the OUI alone.
void ctadecoder::vendortitle(vendorkind kind, int at, const char *name)
{
    if (!text)
        return;
    if (!name)
        name = vendorname(oui(raw, at));
    if (name)
        d.line(namedtitles[kind], QLatin1StringView(name), ouitext(d.hexlist, at));
    else
        d.line(plaintitles[kind], ouitext(d.hexlist, at));
}

void ctadecoder::ouiline(int at)
{
    // The hex texts exist only in a decoder that makes text.
    if (text)
        d.line(QT_TRANSLATE_NOOP("edid", "   IEEE Registration Identifier\t%1\t%2"), ouitext(d.hexlist, at), rangetext(at, 3));
}

void ctadecoder::vendorblock(const block &b)
{
    // All three OUI bytes must be present before oui may read them. A shorter block gets the plain
    // title, and whatever it holds goes to bytelines.
    if (!b.has(b.start + 3)) {
        title(QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Data Block"));
        bytelines(b, b.start + 1);
        return;
    }
    vendortitle(vendordata, b.start + 1);
    // hdmiblock and amdblock write the OUI line themselves, whereas hdmiforum starts behind the
    // OUI and leaves that line to its caller. A new case has to settle which side writes it.
    switch (oui(raw, b.start + 1)) {
    case hdmioui:
        hdmiblock(b);
        break;
    case hdmiforumoui:
        ouiline(b.start + 1);
        hdmiforum(b, b.start + 4);
        break;
    case amdoui:
        amdblock(b);
        break;
    default:
        ouiline(b.start + 1);
        bytelines(b, b.start + 4);
        break;
    }
}

// Walks the block with q. Some fields exist only if an earlier flag says so, which means the order
// of the steps decides what byte each line reads. A block that ends early yields the lines up to
// that point.
void ctadecoder::hdmiblock(const block &b)
{
    if (!text)
        return;
    ouiline(b.start + 1);
    int q = b.start + 4;
    // a.b.c.d in hexadecimal digits, as CEC writes physical addresses.
    static const char digits[] = "0123456789abcdef";
    if (!b.has(q + 1)) {
        // A block that ends after the address's first byte: a.b is all it says.
        if (b.has(q)) {
            const char half[4] = {digits[raw[q] >> 4], '.', digits[raw[q] & 0x0F], '\0'};
            line(QT_TRANSLATE_NOOP("edid", "   Physical Address (first byte)\t%1\t%2"), QLatin1StringView(half, 3),
                 rangetext(q, 1));
        }
        return;
    }
    // Each half byte is one level of the address: 0x21 0x00 prints as 2.1.0.0. The view below
    // takes 7 characters and so leaves out the terminator.
    const char text4[8] = {digits[raw[q] >> 4], '.', digits[raw[q] & 0x0F], '.',
                           digits[raw[q + 1] >> 4], '.', digits[raw[q + 1] & 0x0F], '\0'};
    shorttext address;
    address.text(QLatin1StringView(text4, 7));
    line(QT_TRANSLATE_NOOP("edid", "   Physical Address\t%1\t%2"), address, rangetext(q, 2));
    q += 2;
    if (!b.has(q))
        return;
    const shorttext flagrange = rangetext(q, 1);
    line(QT_TRANSLATE_NOOP("edid", "   Supports_AI\t%1\t%2"), supported(raw[q] & 0x80), flagrange);
    line(QT_TRANSLATE_NOOP("edid", "   DC_48bit\t%1\t%2"), supported(raw[q] & 0x40), flagrange);
    line(QT_TRANSLATE_NOOP("edid", "   DC_36bit\t%1\t%2"), supported(raw[q] & 0x20), flagrange);
    line(QT_TRANSLATE_NOOP("edid", "   DC_30bit\t%1\t%2"), supported(raw[q] & 0x10), flagrange);
    line(QT_TRANSLATE_NOOP("edid", "   DC_Y444\t%1\t%2"), supported(raw[q] & 0x08), flagrange);
    line(QT_TRANSLATE_NOOP("edid", "   DVI_Dual\t%1\t%2"), supported(raw[q] & 0x01), flagrange);
    if (!b.has(++q))
        return;
    // The clock is stored in units of 5 MHz, so 60 reads as 300 MHz.
    line(QT_TRANSLATE_NOOP("edid", "   Maximum TMDS Clock\t%1\t%2"), unitnumber(raw[q] * 5, " MHz"), rangetext(q, 1));
    if (!b.has(++q))
        return;
    const unsigned char present = raw[q];
    const shorttext presentrange = rangetext(q, 1);
    static const char *const contenttypes[4] = {"Graphics", "Photo", "Cinema", "Game"};
    for (int i = 0; i < 4; ++i)
        line(QT_TRANSLATE_NOOP("edid", "   Content Type %1\t%2\t%3"), QLatin1StringView(contenttypes[i]),
             supported(present & (1 << i)), presentrange);
    ++q;
    // The two latency bytes are there only if their flag is set; otherwise the next field takes
    // their place. q moves by two even when the block ends inside the pair, so the later tests see
    // the end instead of taking a latency byte for another field.
    if (present & 0x80) {
        if (b.has(q))
            line(QT_TRANSLATE_NOOP("edid", "   Video Latency\t%1\t%2"), latency(raw[q]), rangetext(q, 1));
        if (b.has(q + 1))
            line(QT_TRANSLATE_NOOP("edid", "   Audio Latency\t%1\t%2"), latency(raw[q + 1]), rangetext(q + 1, 1));
        q += 2;
    }
    if (present & 0x40) {
        if (b.has(q))
            line(QT_TRANSLATE_NOOP("edid", "   Interlaced Video Latency\t%1\t%2"), latency(raw[q]), rangetext(q, 1));
        if (b.has(q + 1))
            line(QT_TRANSLATE_NOOP("edid", "   Interlaced Audio Latency\t%1\t%2"), latency(raw[q + 1]), rangetext(q + 1, 1));
        q += 2;
    }
    // Without this flag no HDMI video fields follow, so the remaining bytes are left undecoded.
    if (!(present & 0x20)) {
        bytelines(b, q);
        return;
    }
    if (!b.has(q))
        return;
    // HDMI video: 3D_present, 3D_Multi_present (0-3) and Image_Size (0-3).
    const unsigned char video = raw[q];
    line(QT_TRANSLATE_NOOP("edid", "   3D Present\t%1\t%2"), supported(video & 0x80), rangetext(q, 1));
    line(QT_TRANSLATE_NOOP("edid", "   3D Multi Present\t%1\t%2"), decimal((video >> 5) & 0x03), rangetext(q, 1));
    line(QT_TRANSLATE_NOOP("edid", "   Image Size\t%1\t%2"), decimal((video >> 3) & 0x03), rangetext(q, 1));
    if (!b.has(++q))
        return;
    // The top three bits count HDMI VICs, the low five the 3D bytes: 0x64 announces 3 VICs and 4
    // bytes of 3D data. The count may promise more than the block holds, hence the second
    // condition of the loop below.
    const int viccount = raw[q] >> 5;
    line(QT_TRANSLATE_NOOP("edid", "   HDMI VIC Length\t%1\t%2"), decimal(viccount), rangetext(q, 1));
    line(QT_TRANSLATE_NOOP("edid", "   HDMI 3D Length\t%1\t%2"), decimal(raw[q] & 0x1F), rangetext(q, 1));
    ++q;
    // HDMI VICs 1-4 are the 4K formats of VIC 95, 94, 93 and 98.
    static const int hdmivics[5] = {0, 95, 94, 93, 98};
    for (int i = 0; i < viccount && b.has(q + i); ++i) {
        const int v = raw[q + i];
        // Values outside 1-4 are replaced by VIC 0, which also keeps the index within hdmivics.
        line(QT_TRANSLATE_NOOP("edid", "   HDMI VIC %1\t%2\t%3,1"), decimal(v), videoformat(v >= 1 && v <= 4 ? hdmivics[v] : 0),
             decimal(q + i));
    }
    // The 3D formats (structure, mask, 2D VIC order) and anything behind.
    bytelines(b, q + viccount);
}

// f is the offset of the version byte, the first one behind the OUI, and the other fields have
// fixed distances from it. No field shifts another, so each can be tested for presence on its own.
void ctadecoder::hdmiforum(const block &b, int f)
{
    if (!text || !b.has(f))
        return;
    line(QT_TRANSLATE_NOOP("edid", "   Version\t%1\t%2"), decimal(raw[f]), rangetext(f, 1));
    if (!b.has(f + 1))
        return;
    // 0: the sink takes no TMDS character rate above 340 MHz.
    if (raw[f + 1] == 0)
        line(QT_TRANSLATE_NOOP("edid", "   Maximum TMDS Character Rate\t%1\t%2"),
             word(QT_TRANSLATE_NOOP("edid", "up to 340 MHz")), rangetext(f + 1, 1));
    else
        line(QT_TRANSLATE_NOOP("edid", "   Maximum TMDS Character Rate\t%1\t%2"), unitnumber(raw[f + 1] * 5, " MHz"),
             rangetext(f + 1, 1));
    if (b.has(f + 2)) {
        const unsigned char v = raw[f + 2];
        const shorttext range = rangetext(f + 2, 1);
        line(QT_TRANSLATE_NOOP("edid", "   SCDC Present\t%1\t%2"), supported(v & 0x80), range);
        line(QT_TRANSLATE_NOOP("edid", "   SCDC Read Request\t%1\t%2"), supported(v & 0x40), range);
        line(QT_TRANSLATE_NOOP("edid", "   Color Content Bits Per Component Indication\t%1\t%2"), supported(v & 0x10), range);
        line(QT_TRANSLATE_NOOP("edid", "   Scrambling below 340 Mcsc\t%1\t%2"), supported(v & 0x08), range);
        line(QT_TRANSLATE_NOOP("edid", "   3D Independent View\t%1\t%2"), supported(v & 0x04), range);
        line(QT_TRANSLATE_NOOP("edid", "   3D Dual View\t%1\t%2"), supported(v & 0x02), range);
        line(QT_TRANSLATE_NOOP("edid", "   3D OSD Disparity\t%1\t%2"), supported(v & 0x01), range);
    }
    if (b.has(f + 3)) {
        const unsigned char v = raw[f + 3];
        const shorttext range = rangetext(f + 3, 1);
        line(QT_TRANSLATE_NOOP("edid", "   Maximum FRL Rate\t%1\t%2"), frlrate(v >> 4), range);
        line(QT_TRANSLATE_NOOP("edid", "   DC_48bit_420\t%1\t%2"), supported(v & 0x04), range);
        line(QT_TRANSLATE_NOOP("edid", "   DC_36bit_420\t%1\t%2"), supported(v & 0x02), range);
        line(QT_TRANSLATE_NOOP("edid", "   DC_30bit_420\t%1\t%2"), supported(v & 0x01), range);
    }
    if (b.has(f + 4)) {
        const unsigned char v = raw[f + 4];
        const shorttext range = rangetext(f + 4, 1);
        line(QT_TRANSLATE_NOOP("edid", "   M_delta\t%1\t%2"), supported(v & 0x20), range);
        line(QT_TRANSLATE_NOOP("edid", "   CinemaVRR\t%1\t%2"), supported(v & 0x10), range);
        line(QT_TRANSLATE_NOOP("edid", "   Negative Mvrr\t%1\t%2"), supported(v & 0x08), range);
        line(QT_TRANSLATE_NOOP("edid", "   Fast Vactive (FVA)\t%1\t%2"), supported(v & 0x04), range);
        line(QT_TRANSLATE_NOOP("edid", "   Auto Low-Latency Mode (ALLM)\t%1\t%2"), supported(v & 0x02), range);
        line(QT_TRANSLATE_NOOP("edid", "   FAPA Start Location\t%1\t%2"), supported(v & 0x01), range);
    }
    if (b.has(f + 5))
        line(QT_TRANSLATE_NOOP("edid", "   VRRmin\t%1\t%2"), unitnumber(raw[f + 5] & 0x3F, " Hz"), rangetext(f + 5, 1));
    // VRRmax has 10 bits, the upper two of them in bits 7-6 of the VRRmin byte. Bytes 0x70 0x2C
    // give a VRRmin of 48 Hz and a VRRmax of 256 + 44 = 300 Hz. The line therefore refers to both
    // bytes.
    if (b.has(f + 6))
        line(QT_TRANSLATE_NOOP("edid", "   VRRmax\t%1\t%2"), unitnumber((raw[f + 5] >> 6) << 8 | raw[f + 6], " Hz"),
             rangetext(f + 5, 2));
    if (b.has(f + 7)) {
        const unsigned char v = raw[f + 7];
        const shorttext range = rangetext(f + 7, 1);
        line(QT_TRANSLATE_NOOP("edid", "   DSC 1.2a\t%1\t%2"), supported(v & 0x80), range);
        line(QT_TRANSLATE_NOOP("edid", "   DSC Native 4:2:0\t%1\t%2"), supported(v & 0x40), range);
        line(QT_TRANSLATE_NOOP("edid", "   DSC All bpp\t%1\t%2"), supported(v & 0x08), range);
        line(QT_TRANSLATE_NOOP("edid", "   DSC 16 bpc\t%1\t%2"), supported(v & 0x04), range);
        line(QT_TRANSLATE_NOOP("edid", "   DSC 12 bpc\t%1\t%2"), supported(v & 0x02), range);
        line(QT_TRANSLATE_NOOP("edid", "   DSC 10 bpc\t%1\t%2"), supported(v & 0x01), range);
    }
    if (b.has(f + 8)) {
        const shorttext range = rangetext(f + 8, 1);
        line(QT_TRANSLATE_NOOP("edid", "   DSC Maximum FRL Rate\t%1\t%2"), frlrate(raw[f + 8] >> 4), range);
        line(QT_TRANSLATE_NOOP("edid", "   DSC Maximum Slices\t%1\t%2"), dscslices(raw[f + 8] & 0x0F), range);
    }
    // The 6-bit field holds the number of 1024-byte units less one: 0 means 1024 bytes, 63 means
    // 65536.
    if (b.has(f + 9))
        line(QT_TRANSLATE_NOOP("edid", "   DSC Total Chunk Bytes\t%1\t%2"), decimal(1024 * ((raw[f + 9] & 0x3F) + 1)),
             rangetext(f + 9, 1));
    bytelines(b, f + 10);
}

void ctadecoder::amdblock(const block &b)
{
    if (!text)
        return;
    ouiline(b.start + 1);
    const int f = b.start + 4;
    // Testing the second version byte covers the first one too. The two are separate numbers, so 1
    // and 2 print as 1.2.
    if (b.has(f + 1))
        line(QT_TRANSLATE_NOOP("edid", "   Version\t%1\t%2"), shorttext().number(raw[f]).text(".").number(raw[f + 1]),
             rangetext(f, 2));
    if (b.has(f + 2))
        line(QT_TRANSLATE_NOOP("edid", "   Minimum Refresh Rate\t%1\t%2"), unitnumber(raw[f + 2], " Hz"), rangetext(f + 2, 1));
    if (b.has(f + 3))
        line(QT_TRANSLATE_NOOP("edid", "   Maximum Refresh Rate\t%1\t%2"), unitnumber(raw[f + 3], " Hz"), rangetext(f + 3, 1));
    bytelines(b, f + 4);
}

void ctadecoder::vendorvideo(const block &b)
{
    // The OUI ends at b.start + 4 here because of the extended tag. The 0 given to id for a short
    // block is not used, as that case returns just below.
    const bool named = b.has(b.start + 4);
    const unsigned id = named ? oui(raw, b.start + 2) : 0;
    if (!named) {
        title(QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Video Data Block"));
        bytelines(b, b.start + 2);
        return;
    }
    // Dolby's video block is the Dolby Vision one.
    vendortitle(vendorvideodata, b.start + 2, id == dolbyoui ? "Dolby Vision" : nullptr);
    ouiline(b.start + 2);
    // A block that stops right behind its OUI fails the length test and drops to the last
    // bytelines call, whereas a longer one returns here with its first payload byte decoded.
    if (id == hdr10plusoui && b.has(b.start + 5)) {
        line(QT_TRANSLATE_NOOP("edid", "   Application Version\t%1\t%2"), decimal(raw[b.start + 5] & 0x03),
             rangetext(b.start + 5, 1));
        bytelines(b, b.start + 6);
        return;
    }
    if (id == dolbyoui) {
        dolbyvision(b);
        return;
    }
    bytelines(b, b.start + 5);
}
