/*
 * Reports the blocks behind the first two, and supplies the helpers for raw bytes and checksums.
 * decodefurtherblocks writes a title for each block and hands it to decodeblockbody, which chooses
 * a decoder by the tag in the block's first byte. Offsets passed between the methods are absolute
 * positions in raw, so a block's own offsets have its base added first.
 */
#include "edid.h"
#include "cta/ctadecoder.h"
#include "displayid/displayiddecoder.h"

namespace {

constexpr unsigned char ctatag = 0x02;
constexpr unsigned char displayidtag = 0x70;
constexpr unsigned char blockmaptag = 0xF0;
constexpr int bytesperline = 16;

} // namespace

void edid::decodefurtherblocks()
{
    // Whole blocks only; 512 bytes give 4, so blocks 2 and 3 are reported here.
    const int count = bytecount / blocksize;
    if (mode == classic) {
        // The classic decoding reads blocks 0 and 1 only, and says what it leaves.
        line(QT_TR_NOOP(" Further Blocks Not Decoded\t%1\t%2"), decimal(count - 2), rangetext(size, bytecount - size));
        return;
    }
    for (int block = 2; block < count; ++block) {
        line(QT_TR_NOOP(" Block %1: %2"), decimal(block), blockname(block * blocksize));
        decodeblockbody(block);
    }
}

void edid::decodeblockbody(int block)
{
    const int base = block * blocksize;
    switch (raw[base]) {
    case ctatag:
        // Block 1's CTA decoding is the extension's own (extension.cpp).
        if (block >= 2) {
            // For block 1 this tag leaves the switch instead and ends in the plain byte lines
            // below.
            decodectablock(base);
            return;
        }
        break;
    case displayidtag:
        displayiddecoder(*this, base).decode();
        return;
    case blockmaptag:
        decodeblockmap(base);
        return;
    default:
        break;
    }
    // Any other kind (VTB among them) is shown as its bytes behind the tag.
    bytelines(base + 1, base + blocksize - 1);
    checksumline(QT_TR_NOOP("  Block Checksum\t%1\t%2"), base, blocksize);
}

void edid::decodectablock(int base)
{
    // As block 1 reads in extension.cpp, at this block's offsets; the records
    // of the adaptation stay those of block 1.
    const int revision = raw[base + 1];
    // Where the detailed timings start, counted from the block's own start; 0 means there are
    // none.
    const int d = raw[base + 2];
    if (revision < 1 || revision > 3) {
        line(QT_TR_NOOP("  CEA Version\t%1\t%2"), QLatin1StringView("unknown"), rangetext(base + 1, 1));
        bytelines(base + 2, base + blocksize - 1);
    } else {
        line(QT_TR_NOOP("  CEA Version\t%1\t%2"), decimal(revision), rangetext(base + 1, 1));
        if (revision >= 2) {
            const unsigned char flags = raw[base + 3];
            const shorttext range = rangetext(base + 3, 1);
            line(QT_TR_NOOP("  Underscan\t%1\t%2"), supporttext(flags & 0x80), range);
            line(QT_TR_NOOP("  Basic Audio\t%1\t%2"), supporttext(flags & 0x40), range);
            line(QT_TR_NOOP("  YCbCr 4:4:4\t%1\t%2"), supporttext(flags & 0x20), range);
            line(QT_TR_NOOP("  YCbCr 4:2:2\t%1\t%2"), supporttext(flags & 0x10), range);
            line(QT_TR_NOOP("  Total Native Formats\t%1\t%2"), decimal(flags & 0x0F), range);
        }
        if (d != 0)
            decodeextensiontimings(base + d, base + blocksize, further);
        // Data blocks lie between the 4-byte header and the timings, so an offset of 4 leaves no
        // room for one. In block 2 (base 256) an offset of 20 puts them at 260-275 and the timings
        // from 276. The end passed here leaves out the checksum byte.
        if (revision == 3 && d > 4)
            ctadecoder(*this, base + 4, base + blocksize - 1, false).walk(base + d);
    }
    checksumline(QT_TR_NOOP("  Block Checksum\t%1\t%2"), base, blocksize);
}

void edid::decodeblockmap(int base)
{
    // Bytes 1-126 name the tag of blocks 2-127 (or of the blocks behind a
    // second map); 0 marks an unused entry.
    for (int i = 1; i < blocksize - 1; ++i) {
        const unsigned char tag = raw[base + i];
        if (tag == 0)
            continue;
        // Entries count from the map's own block: entry 1 of a map in block 1 names block 2, and
        // in block 128 it names block 129.
        line(QT_TR_NOOP("  Block %1\t%2\t%3,1"), decimal(base / blocksize + i), kindname(tag), decimal(base + i));
    }
    checksumline(QT_TR_NOOP("  Block Checksum\t%1\t%2"), base, blocksize);
}

// The end is exclusive. The 126 bytes between tag and checksum give seven lines of 16 and a last
// one of 14.
void edid::bytelines(int from, int end)
{
    for (int q = from; q < end; q += bytesperline) {
        const int n = qMin(bytesperline, end - q);
        shorttext hex;
        for (int i = 0; i < n; ++i) {
            if (i)
                hex.text(" ");
            hex.text(hexlist[q + i]);
        }
        line(QT_TR_NOOP("  Bytes\t%1\t%2"), hex, rangetext(q, n));
    }
}

void edid::checksumline(const char *source, int from, int count)
{
    // The checksum byte is part of the sum, and the low eight bits of the total must be 0: if the
    // other bytes add up to 0x3A0, a checksum of 0x60 makes 0x400, which is valid.
    unsigned sum = 0;
    for (int i = from; i < from + count; ++i)
        sum += raw[i];
    const int at = from + count - 1;
    line(source, shorttext().text(hexlist[at]).text(" (").text(word((sum & 0xFF) == 0 ? QT_TR_NOOP("valid") : QT_TR_NOOP("invalid"))).text(")"),
         rangetext(at, 1));
}
