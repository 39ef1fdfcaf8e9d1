#include "edid.h"
#include "cta/ctadecoder.h"

namespace {

constexpr int extensiontag = 128;      // byte 128: kind of the extension block
constexpr int cearevisionbyte = 129;   // byte 129: revision of a CEA-861 extension
constexpr int timingoffsetbyte = 130;  // byte 130: where the detailed timings start, relative to 128
constexpr int capabilitybyte = 131;    // byte 131: underscan, audio, YCbCr flags and native format count
constexpr int firstdatablock = 132;    // the data block collection starts behind the header
constexpr unsigned char ceatag = 0x02;
constexpr unsigned char displayidtag = 0x70;

const char *extensionname(unsigned char tag)
{
    switch (tag) {
    case 0x00:
        return QT_TRANSLATE_NOOP("edid", "Timing Extension");
    case ceatag:
        return QT_TRANSLATE_NOOP("edid", "CEA 861 Series Extension");
    case 0x10:
        return QT_TRANSLATE_NOOP("edid", "Video Timing Block Extension");
    case 0x20:
        return QT_TRANSLATE_NOOP("edid", "EDID 2.0 Extension");
    case 0x40:
        return QT_TRANSLATE_NOOP("edid", "Display Information Extension");
    case 0x50:
        return QT_TRANSLATE_NOOP("edid", "Localized String Extension");
    case 0x60:
        return QT_TRANSLATE_NOOP("edid", "Digital Packet Video Link Extension");
    case 0xA7:
    case 0xAF:
    case 0xBF:
        return QT_TRANSLATE_NOOP("edid", "Display Transfer Characteristics Extension");
    case 0xF0:
        return QT_TRANSLATE_NOOP("edid", "Extension Block Map");
    case 0xFF:
        return QT_TRANSLATE_NOOP("edid", "Display Manufacturer Definition");
    default:
        return QT_TRANSLATE_NOOP("edid", "Unknown Extension");
    }
}

} // namespace

void edid::decodeextension()
{
    // Without an extension there is nothing to show; the constructor has
    // already zeroed the second block.
    if (raw[extensionflag] == 0)
        return;

    if (maketext)
        lines.join(u" ", mode == cta861h ? blockname(128) : word(extensionname(raw[extensiontag])));
    if (raw[extensiontag] != ceatag) {
        // The CTA-861-H decoding shows every kind of block (blocks.cpp).
        if (mode == cta861h && maketext)
            decodeblockbody(1);
        return;
    }

    const int revision = raw[cearevisionbyte];
    if (revision < 1 || revision > 3) {
        cearevision = QStringLiteral("unknown");
        if (maketext)
            lines.append(u"  CEA Version\tunknown\t129,1");
        return;
    }
    static const QString revisions[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    cearevision = revisions[revision - 1];
    if (maketext) {
        lines.append(shorttext().text("  CEA Version\t").text(cearevision).text("\t129,1").view());
        if (revision >= 2)
            decodecapabilities();
    }

    const int d = raw[timingoffsetbyte];
    if (d != 0)
        decodeextensiontimings(128 + d);
    // Only revision 3 has data blocks; they fill the bytes between the header
    // and the detailed timings, but are listed after the timings.
    if (revision == 3 && 128 + d > firstdatablock) {
        if (mode == cta861h)
            ctadecoder(*this).walk(128 + d);
        else
            decodedatablocks(128 + d);
    }
}

QString edid::blockname(int base) const
{
    // DisplayID names its version in the section's first byte.
    if (raw[base] == displayidtag) {
        const unsigned char version = raw[base + 1];
        return filled(QT_TR_NOOP("DisplayID %1.%2"), decimal(version >> 4), decimal(version & 0x0F));
    }
    return word(extensionname(raw[base]));
}

QString edid::kindname(unsigned char tag) const
{
    if (tag == displayidtag)
        return QStringLiteral("DisplayID");
    return word(extensionname(tag));
}

QString edid::supporttext(bool set) const
{
    return supporttexts.value(set ? 0 : 1);
}

void edid::decodecapabilities()
{
    const unsigned char flags = raw[capabilitybyte];
    line(QT_TR_NOOP("  Underscan\t%1\t131,1"), supporttext(flags & 0x80));
    line(QT_TR_NOOP("  Basic Audio\t%1\t131,1"), supporttext(flags & 0x40));
    line(QT_TR_NOOP("  YCbCr 4:4:4\t%1\t131,1"), supporttext(flags & 0x20));
    line(QT_TR_NOOP("  YCbCr 4:2:2\t%1\t131,1"), supporttext(flags & 0x10));
    line(QT_TR_NOOP("  Total Native Formats\t%1\t131,1"), decimal(flags & 0x0F));
}
