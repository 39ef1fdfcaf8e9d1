/*
 * Decodes the frame of a DisplayID block and distributes its data blocks. decode prints the
 * header, has walk step through the data blocks and then accounts for the checksums and the
 * padding between them. walk cuts the payload into datablock values whose end never lies beyond
 * the section, and datablockbody picks the decoder by tag. A tag without a decoder still gets a
 * title and its bytes, through datablockname or unknown, so its content stays visible.
 */
#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

namespace {

constexpr int sectionstart = 1;  // the section follows the block's tag
constexpr int headersize = 5;    // tag, version, length, product type, extension count
// 5 header bytes and 121 payload bytes put the section checksum at byte 126 and leave byte 127 for
// the block checksum.
constexpr int maximumlength = 121; // the payload that fits one block with both checksums
constexpr int bytesperline = 16;

// The titles of the data blocks by tag; DisplayID 1.x uses 0x00-0x13, 2.x 0x20-0x2B.
const char *datablockname(int tag)
{
    // Tags that are not listed, such as 0x2A, give nullptr, which datablockbody takes as the sign
    // to call unknown. Some titles are repeated in the decoders, which print their own and do not
    // ask here.
    switch (tag) {
    case 0x00:
    case 0x20:
        return QT_TRANSLATE_NOOP("edid", "  Product Identification Data Block");
    case 0x01:
    case 0x21:
        return QT_TRANSLATE_NOOP("edid", "  Display Parameters Data Block");
    case 0x02:
        return QT_TRANSLATE_NOOP("edid", "  Color Characteristics Data Block");
    case 0x03:
        return QT_TRANSLATE_NOOP("edid", "  Type I Detailed Timings Data Block");
    case 0x04:
        return QT_TRANSLATE_NOOP("edid", "  Type II Detailed Timings Data Block");
    case 0x05:
        return QT_TRANSLATE_NOOP("edid", "  Type III Short Timings Data Block");
    case 0x06:
        return QT_TRANSLATE_NOOP("edid", "  Type IV DMT Timings Data Block");
    case 0x07:
        return QT_TRANSLATE_NOOP("edid", "  VESA DMT Timings Data Block");
    case 0x08:
        return QT_TRANSLATE_NOOP("edid", "  CTA-861 Timings Data Block");
    case 0x09:
        return QT_TRANSLATE_NOOP("edid", "  Video Timing Range Data Block");
    case 0x0A:
        return QT_TRANSLATE_NOOP("edid", "  Product Serial Number Data Block");
    case 0x0B:
        return QT_TRANSLATE_NOOP("edid", "  GP ASCII String Data Block");
    case 0x0C:
        return QT_TRANSLATE_NOOP("edid", "  Display Device Data Data Block");
    case 0x0D:
        return QT_TRANSLATE_NOOP("edid", "  Interface Power Sequencing Data Block");
    case 0x0E:
        return QT_TRANSLATE_NOOP("edid", "  Transfer Characteristics Data Block");
    case 0x0F:
        return QT_TRANSLATE_NOOP("edid", "  Display Interface Data Block");
    case 0x10:
    case 0x27:
        return QT_TRANSLATE_NOOP("edid", "  Stereo Display Interface Data Block");
    case 0x11:
        return QT_TRANSLATE_NOOP("edid", "  Type V Short Timings Data Block");
    case 0x12:
    case 0x28:
        return QT_TRANSLATE_NOOP("edid", "  Tiled Display Topology Data Block");
    case 0x13:
        return QT_TRANSLATE_NOOP("edid", "  Type VI Detailed Timings Data Block");
    case 0x22:
        return QT_TRANSLATE_NOOP("edid", "  Type VII Detailed Timings Data Block");
    case 0x23:
        return QT_TRANSLATE_NOOP("edid", "  Type VIII Enumerated Timing Codes Data Block");
    case 0x24:
        return QT_TRANSLATE_NOOP("edid", "  Type IX Formula-based Timings Data Block");
    case 0x25:
        return QT_TRANSLATE_NOOP("edid", "  Dynamic Video Timing Range Limits Data Block");
    case 0x26:
        return QT_TRANSLATE_NOOP("edid", "  Display Interface Features Data Block");
    case 0x29:
        return QT_TRANSLATE_NOOP("edid", "  ContainerID Data Block");
    case 0x2B:
        return QT_TRANSLATE_NOOP("edid", "  Adaptive Sync Data Block");
    case 0x81:
        return QT_TRANSLATE_NOOP("edid", "  CTA-861 DisplayID Data Block");
    default:
        return nullptr;
    }
}

// Display product types of 1.x and primary use cases of 2.x (byte 3 of the section).
const char *producttype(int code)
{
    static const char *const types[] = {
        "Extension Section", "Test Structure; test equipment only",
        "Display panel or other transducer, LCD or PDP module, etc.", "Standalone display device",
        "Television receiver", "Repeater/translator", "DIRECT DRIVE monitor",
    };
    // Codes beyond the end of the table read as "reserved". The code comes from an unsigned byte,
    // so only the upper bound needs a test.
    return code < int(sizeof types / sizeof types[0]) ? types[code] : "reserved";
}
const char *usecase(int code)
{
    static const char *const cases[] = {
        "Same primary use case as the base section", "Test Structure; test equipment only",
        "None of the listed primary use cases; generic display", "Television (TV) display",
        "Desktop productivity display", "Desktop gaming display", "Presentation display",
        "Head-mounted Virtual Reality (VR) display", "Head-mounted Augmented Reality (AR) display",
    };
    return code < int(sizeof cases / sizeof cases[0]) ? cases[code] : "reserved";
}

} // namespace

// Expects base to be the start of a whole 128-byte block. The lines come out in the order of the
// bytes: header, data blocks, section checksum, padding, block checksum.
void displayiddecoder::decode()
{
    header();
    // Limits what is walked, not what is shown: header still prints the stored length. Without the
    // limit, a stored 255 would put the section checksum far outside this block.
    const int length = qMin(int(raw[base + 2]), maximumlength);
    const int from = base + headersize;
    walk(from, from + length);

    // The section checksum follows the payload; the rest of the block up to
    // the block checksum is padding.
    const int checksum = from + length;
    // The section starts one byte after base, so checksum - base is its length including the
    // checksum byte: for a payload of 121 bytes that is 126, covering bytes 1 to 126.
    d.checksumline(QT_TRANSLATE_NOOP("edid", "  Section Checksum\t%1\t%2"), base + sectionstart, checksum - base);
    const int last = base + edid::blocksize - 1;
    // A full section has its checksum right before the block checksum, and there is no padding
    // line. With a length of 100 the section checksum is at byte 105 and the padding covers the 21
    // bytes from 106 to 126.
    if (checksum + 1 < last) {
        bool zero = true;
        for (int q = checksum + 1; q < last; ++q)
            zero = zero && raw[q] == 0;
        line(QT_TRANSLATE_NOOP("edid", "  Padding\t%1\t%2"), word(zero ? QT_TRANSLATE_NOOP("edid", "all zero")
                                                                      : QT_TRANSLATE_NOOP("edid", "not all zero")),
             rangetext(checksum + 1, last - checksum - 1));
        // Zero padding is covered by the line above; only other content is worth printing in full.
        if (!zero)
            bytes(checksum + 1, last);
    }
    d.checksumline(QT_TRANSLATE_NOOP("edid", "  Block Checksum\t%1\t%2"), base, edid::blocksize);
}

void displayiddecoder::header()
{
    const int v = base + 1;
    // The version is held in two nibbles: 0x13 shows as "1.3".
    line(QT_TRANSLATE_NOOP("edid", "  Version\t%1\t%2"), shorttext().number(raw[v] >> 4).text(".").number(raw[v] & 0x0F),
         rangetext(v, 1));
    line(QT_TRANSLATE_NOOP("edid", "  Section Length\t%1\t%2"), decimal(raw[v + 1]), rangetext(v + 1, 1));
    // The same byte has a different code table in 1.x and 2.x, so the version selects both the
    // label and the table.
    if (second())
        line(QT_TRANSLATE_NOOP("edid", "  Display Product Primary Use Case\t%1\t%2"),
             QLatin1StringView(usecase(raw[v + 2])), rangetext(v + 2, 1));
    else
        line(QT_TRANSLATE_NOOP("edid", "  Display Product Type\t%1\t%2"), QLatin1StringView(producttype(raw[v + 2])),
             rangetext(v + 2, 1));
    line(QT_TRANSLATE_NOOP("edid", "  Extension Count\t%1\t%2"), decimal(raw[v + 3]), rangetext(v + 3, 1));
}

// end is exclusive. Each round either returns or moves p on by at least the three header bytes, so
// the loop ends for any content, including data blocks of length 0.
void displayiddecoder::walk(int from, int end)
{
    int p = from;
    while (p < end) {
        const int tag = raw[p];
        // Fewer than three bytes, or a header of zeros: the filler that ends
        // the data blocks.
        if (end - p < 3 || (tag == 0 && raw[p + 2] == 0)) {
            // Tag 0x00 is also the product identification of 1.x, so the tag alone does not mark
            // the filler; the length has to be 0 as well. The revision byte is not part of that
            // test, and if it or a later byte is set, the filler is reported as not zero and shown
            // in full.
            bool zero = true;
            for (int q = p; q < end; ++q)
                zero = zero && raw[q] == 0;
            line(QT_TRANSLATE_NOOP("edid", "  Filler\t%1\t%2"), word(zero ? QT_TRANSLATE_NOOP("edid", "all zero")
                                                                         : QT_TRANSLATE_NOOP("edid", "not all zero")),
                 rangetext(p, end - p));
            if (!zero)
                bytes(p, end);
            return;
        }
        const int length = raw[p + 2];
        // end is cut to the section, and the decoders rely on that: their has and holds tests
        // compare with this value and not with the stored length.
        const datablock b{p, tag, raw[p + 1], p + 3, qMin(p + 3 + length, end)};
        datablockbody(b);
        if (p + 3 + length > end) {
            // The block claims more bytes than the section holds: what it
            // holds was shown, and the walk ends with the section.
            line(QT_TRANSLATE_NOOP("edid", "   Length\t%1 (beyond the section)\t%2"), decimal(length), rangetext(p + 2, 1));
            return;
        }
        // Uses the stored length; the check above has made sure that this does not pass the end of
        // the section.
        p += 3 + length;
    }
}

// The decoders called here print their own title, so a new one has to do the same. Tags without a
// case fall to the default branch, where a known name gives a title and the bytes.
void displayiddecoder::datablockbody(const datablock &b)
{
    switch (b.tag) {
    case 0x00:
    case 0x20:
        productid(b);
        return;
    case 0x01:
        parameters(b);
        return;
    case 0x21:
        parameters2(b);
        return;
    case 0x03:
        detailedtimings(b, false);
        return;
    case 0x22:
        detailedtimings(b, true);
        return;
    case 0x06:
        // The top two bits of the revision byte select the type of timing code. This tag always
        // has one-byte codes, while for 0x23 bit 3 of the revision byte asks for two-byte ones.
        timingcodes(b, b.revision >> 6, false);
        return;
    case 0x23:
        timingcodes(b, b.revision >> 6, b.revision & 0x08);
        return;
    case 0x10:
    case 0x27:
        stereo(b);
        return;
    case 0x12:
    case 0x28:
        tiledtopology(b);
        return;
    case 0x26:
        interfacefeatures(b);
        return;
    case 0x2B:
        adaptivesync(b);
        return;
    case 0x7E:
    case 0x7F:
        // 0x7F is the vendor block of 1.x, 0x7E that of 2.x; displays use
        // either in either version, and the OUI tells whose block it is.
        vendor(b);
        return;
    case 0x81:
        ctablock(b);
        return;
    default:
        if (datablockname(b.tag)) {
            title(datablockname(b.tag));
            bytes(b.payload, b.end);
            return;
        }
        break;
    }
    // Reached only through the break above, for a tag that has neither a decoder nor a name.
    unknown(b);
}

void displayiddecoder::unknown(const datablock &b)
{
    line(QT_TRANSLATE_NOOP("edid", "  Unknown Data Block\t%1\t%2"), d.hexlist[b.start], rangetext(b.start, 1));
    bytes(b.payload, b.end);
}

void displayiddecoder::vendor(const datablock &b)
{
    title(QT_TRANSLATE_NOOP("edid", "  Vendor-Specific Data Block"));
    // Without a complete OUI the three reads below would go past the payload, so what is there is
    // shown as bytes.
    if (!b.holds(b.payload, 3)) {
        bytes(b.payload, b.end);
        return;
    }
    // The OUI is held most significant byte first here, unlike in CTA blocks.
    const QStringList &hex = d.hexlist;
    line(QT_TRANSLATE_NOOP("edid", "   IEEE OUI\t%1\t%2"),
         shorttext().text(hex[b.payload]).text("-").text(hex[b.payload + 1]).text("-").text(hex[b.payload + 2]),
         rangetext(b.payload, 3));
    bytes(b.payload + 3, b.end);
}

// Prints nothing when from is not below end, so decoders can call it for their remainder without
// testing whether there is one.
void displayiddecoder::bytes(int from, int end)
{
    for (int q = from; q < end; q += bytesperline) {
        // The last line may be shorter: 20 bytes make one line of 16 and one of 4, each with its
        // own range.
        const int n = qMin(bytesperline, end - q);
        shorttext hex;
        for (int i = 0; i < n; ++i) {
            if (i)
                hex.text(" ");
            hex.text(d.hexlist[q + i]);
        }
        line(QT_TRANSLATE_NOOP("edid", "   Bytes\t%1\t%2"), hex, rangetext(q, n));
    }
}
