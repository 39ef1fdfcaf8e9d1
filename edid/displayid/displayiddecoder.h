#ifndef DISPLAYIDDECODER_H
#define DISPLAYIDDECODER_H

#include "edid.h"
#include "numbertext.h"

// A DisplayID extension block (tag 0x70) of DisplayID 1.x or 2.x: the
// section behind the tag (version, length, product type, extension count),
// its data blocks, the section checksum and the block checksum. Each area of
// data blocks has a source file of its own; `walk` hands every data block to
// its area by tag. A data block decoder reads only the bytes of its payload
// (`datablock::has`), so a block cut short shows the fields it still holds;
// every byte it does not interpret is shown as bytes.
//
// DisplayID blocks only make text: nothing of them is kept for the adaptation.
class displayiddecoder
{
public:
    // The block at `base` (a multiple of 128 within the decoder's bytes).
    displayiddecoder(edid &decoder, int base) : d(decoder), raw(decoder.raw), base(base), version(decoder.raw[base + 1]) {}

    void decode();

    // One data block: header at `start` (tag, revision, length), payload
    // from `payload` up to `end` (exclusive).
    struct datablock
    {
        int start;
        int tag;
        int revision; // the whole second header byte
        int payload;
        int end;
        bool has(int offset) const { return offset < end; }
        // Whether the payload holds the `count` bytes from `offset`.
        bool holds(int offset, int count) const { return offset + count <= end; }
    };

private:
    edid &d;
    const unsigned char *raw;
    const int base;
    const int version; // 0x12, 0x13, 0x20 ...

    bool second() const { return version >= 0x20; }

    // the section, its walk and the blocks shown as bytes (section.cpp)
    void header();
    void walk(int from, int end);
    void datablockbody(const datablock &b);
    void unknown(const datablock &b);
    void vendor(const datablock &b);
    void bytes(int from, int end);

    // product identification (productid.cpp)
    void productid(const datablock &b);

    // display parameters of 1.x and 2.x (parameters.cpp)
    void parameters(const datablock &b);
    void parameters2(const datablock &b);

    // Type I, VII and VIII timings, and the timing codes of Type IV (timings.cpp)
    void detailedtimings(const datablock &b, bool type7);
    void timingcodes(const datablock &b, int type, bool twobytes);

    // tiled display topology (tiledtopology.cpp)
    void tiledtopology(const datablock &b);

    // display interface features of 2.x (interfacefeatures.cpp)
    void interfacefeatures(const datablock &b);

    // adaptive sync (adaptivesync.cpp)
    void adaptivesync(const datablock &b);

    // stereo display interface (stereo.cpp)
    void stereo(const datablock &b);

    // CTA-861 data blocks inside a DisplayID block (ctablock.cpp)
    void ctablock(const datablock &b);

    void title(const char *source) { d.line(source); }
    template <typename... A>
    void line(const char *source, const A &...args)
    {
        d.line(source, args...);
    }
    const QString &word(const char *source) const { return d.word(source); }
    unsigned little16(int at) const { return unsigned(raw[at]) | unsigned(raw[at + 1]) << 8; }
    unsigned little24(int at) const { return little16(at) | unsigned(raw[at + 2]) << 16; }
};

#endif
