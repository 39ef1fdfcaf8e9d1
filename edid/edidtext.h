#ifndef EDIDTEXT_H
#define EDIDTEXT_H

#include "edidfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// EDIDs carried as text: the reader finds every EDID in pasted or piped text,
// the writer gives the hex text that the copy and the report tool hand out.
//
// Read are: plain hex with or without blanks, line breaks, "0x" prefixes,
// commas, semicolons and braces or brackets (C arrays, registry exports);
// "xrandr --props" / "--verbose" output (one EDID per output); the hex block
// of edid-decode and its C array and XML forms; "hexdump -C", "xxd", "od -t x1"
// and i2cdump lines and other dumps whose offsets carry ':', '+' or "0x"
// (offset column checked, character column ignored, "*" lines repeated up to
// the next offset); "xxd -p"; base64; hex in X server or kernel log lines
// behind the same "(II) name:" label. Lines of other text separate one EDID
// from the next; blank lines do not (edid-decode puts one between the
// blocks). An EDID must start with 00 FF FF FF FF FF FF 00 and be a whole
// number of 128-byte blocks; a header further on starts the next EDID when it
// lies on a block boundary after the blocks that the EDID declares (byte 126,
// or an EEODB block). A "*" repeat that would run past 32 KiB ends the dump:
// the EDIDs before it are taken, the rest is reported as not taken. A broken tail behind a whole EDID (a digit or a few
// bytes cut off) leaves the EDID and is reported as a part not taken.
//
// The work is linear in the length of the text (plus at most a fixed amount
// for "*" lines), whatever the text holds.
class edidtext
{
public:
    static constexpr int blocksize = 128;
    static constexpr int size = edidfile::size; // bytes kept of one EDID at least, as a file load keeps them

    // Why no EDID (or not every EDID-like part of the text) was taken.
    enum problem {
        none,        // nothing was left out
        nohexdigits, // the text holds no lines of hex bytes or base64
        odddigits,   // the hex digits do not pair up into bytes
        badbase64,   // base64 characters that do not decode
        noheader,    // the bytes do not start with the EDID header
        partblock,   // not a whole number of 128-byte blocks
        offsetgap,   // a dump whose offsets skip or repeat (a line lost in copying)
        longrepeat   // a "*" repeat of a dump that would run past the largest EDID
    };

    struct found
    {
        // The blocks the EDID declares as far as the text held them (at least
        // 256 bytes where it held them, at most 32 KiB): fit with edidlength::fit,
        // which pads blocks the text lacked.
        QByteArray data;
        qsizetype size = 0; // the bytes the text held for this EDID, a multiple of 128

        // Bytes after the declared blocks that were not taken: the caller says so.
        qsizetype leftout() const { return size - data.size(); }
    };

    struct result
    {
        QList<found> edids; // in the order of the text
        // edids empty: why nothing was found (never none). Otherwise none, or
        // why a further part that starts with the EDID header was not taken.
        problem why = none;
    };

    static result parse(QStringView text);

    // The English text of a problem, e.g. "no EDID header at byte 0",
    // translated in the decoder's context "edid" when a translation is loaded.
    static QString problemtext(problem why);

    // The bytes as lower-case hex, 16 bytes a line separated by blanks, every
    // line ended by LF: what the parser, edid-decode and "xxd -r -p" read back.
    static QByteArray hexlines(QByteArrayView bytes);

    // The blocks of an EDID that it declares (edidlength), as far as `edid`
    // holds them: block 0 alone when byte 126 is 0. What is copied for other
    // tools, which refuse a block that the EDID does not announce.
    static QByteArrayView declaredblocks(QByteArrayView edid);
};

#endif
