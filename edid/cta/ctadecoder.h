#ifndef CTADECODER_H
#define CTADECODER_H

#include "edid.h"
#include "numbertext.h"

// The data block collection of a CTA-861 extension as CTA-861-H defines it:
// every block is a header and L bytes, and the walk goes over all of them.
// Each block family has a source file of its own; `walk` hands every block
// to its family by (extended) tag. A block decoder reads only the bytes of its
// block that lie before the extension's checksum (`block::end`), so a block
// cut short by the end of the extension shows the fields it still holds and
// no more.
//
// Lines are written only for a decoder that makes text; the records that the
// adaptation needs (video and audio descriptors, the speaker block) are kept
// in either case.
class ctadecoder
{
public:
    // A collection of data blocks from `first` that no block reaches past
    // `stop`: by default block 1's, which alone keeps the records of the
    // adaptation (it works on blocks 0 and 1).
    explicit ctadecoder(edid &decoder, int first = 132, int stop = 255, bool keep = true)
        : d(decoder), raw(decoder.raw), text(decoder.maketext), records(keep), firstdatablock(first), checksumbyte(stop)
    {
    }

    // The blocks from `first` up to `end` (the CTA block's start + its detailed
    // timing offset).
    void walk(int end);

    // One data block: header at `start`, payload from `start` + 1 up to
    // `end` (exclusive; the block's length, cut at the checksum byte 255).
    struct block
    {
        int start;
        int length; // L of the header
        int end;
        bool has(int offset) const { return offset < end; }
    };

    // The texts of the CTA-861-H video format table (VIC 1-127, 193-219),
    // "reserved" for any other number; and whether a format is interlaced.
    static const QString &videoformat(int vic);
    // "reserved", as every reserved code reads in any language.
    static const QString &reserved();
    static bool interlaced(int vic);

private:
    edid &d;
    const unsigned char *raw;
    const bool text;
    const bool records;
    const int firstdatablock;
    // The CTA block's last byte is its checksum, never block data.
    const int checksumbyte;
    int limit = 0; // end of the collection, at most the checksum byte
    int audiocount = 0; // short audio descriptors of this block so far

    // walk and the blocks without fields of their own (datablocks.cpp)
    void extended(const block &b);
    void bytelines(const block &b, int from);
    void title(const char *source);

    // video (videoblocks.cpp)
    void videoblock(const block &b);
    void ycbcr420video(const block &b);
    void ycbcr420map(const block &b);
    void videocapability(const block &b);
    void formatpreference(const block &b);
    void svdline(int q, bool record, int videoblock);

    // audio and speakers (audioblocks.cpp)
    void audioblock(const block &b);
    void speakerblock(const block &b);
    void roomconfiguration(const block &b);
    void speakerlocation(const block &b);
    void vendoraudio(const block &b);
    void speakerlines(const block &b, int from, int count);
    void formatdependent(int q, int code, int extension);

    // vendor-specific blocks named by their OUI (vendorblocks.cpp)
    void vendorblock(const block &b);
    void vendorvideo(const block &b);
    void hdmiblock(const block &b);
    void hdmiforum(const block &b, int from);
    void amdblock(const block &b);
    void dolbyvision(const block &b); // dolbyvision.cpp
    void ouiline(int at);
    // The title of a vendor-specific block whose OUI lies at `at`: the
    // vendor's name (`name`, or the one known for the OUI) and the OUI.
    enum vendorkind { vendordata, vendorvideodata, vendoraudiodata };
    void vendortitle(vendorkind kind, int at, const char *name = nullptr);
    shorttext latency(int value) const;
    QString frlrate(int code) const;
    QString dscslices(int code) const;

    // colour and HDR (hdrblocks.cpp)
    void colorimetry(const block &b);
    void hdrstatic(const block &b);
    void hdrdynamic(const block &b);

    // the VESA display device (displaydevice.cpp)
    void displaydevice(const block &b);

    // InfoFrame, override (otherblocks.cpp)
    void infoframe(const block &b);
    void overrideblock(const block &b);

    template <typename... A>
    void line(const char *source, const A &...args)
    {
        if (text)
            d.line(source, args...);
    }
    QString supported(bool set) const { return d.supporttext(set); }
    const QString &word(const char *source) const { return d.word(source); }
};

// The range text of `count` bytes from `offset`: "offset,count".
inline shorttext rangetext(int offset, int count)
{
    shorttext range;
    range.number(offset).text(",").number(count);
    return range;
}

// `value` with `places` decimals as printf's "%.*f" writes it (an exact tie
// goes to the even digit), so that the figures read as edid-decode's do.
shorttext printfdecimals(double value, int places);
inline shorttext threedecimals(double value)
{
    return printfdecimals(value, 3);
}

// A 24-bit IEEE OUI held least significant byte first, as "00-0C-03".
inline shorttext ouitext(const QStringList &hex, int at)
{
    shorttext oui;
    oui.text(hex[at + 2]).text("-").text(hex[at + 1]).text("-").text(hex[at]);
    return oui;
}

#endif
