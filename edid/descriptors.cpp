#include "edid.h"
#include "numbertext.h"

namespace {

// The four 18-byte descriptor slots of the base block.
constexpr int descriptorslots[] = {54, 72, 90, 108};

// Display descriptor tags (byte 3 of a slot whose bytes 0-1 are 0). Plain
// constants: after an enum with a fixed underlying type lupdate loses the
// class of the functions below and drops their report lines from the
// translations.
constexpr unsigned char tagserial = 0xFF;
constexpr unsigned char tagtext = 0xFE;
constexpr unsigned char tagrangelimits = 0xFD;
constexpr unsigned char tagname = 0xFC;
constexpr unsigned char tagcolourpoints = 0xFB;
constexpr unsigned char tagstandard = 0xFA;
constexpr unsigned char tagcolourmanagement = 0xF9;
constexpr unsigned char tagcvtcodes = 0xF8;
constexpr unsigned char tagestablished3 = 0xF7;
constexpr unsigned char tagdummy = 0x10;

} // namespace

void edid::decodedescriptors()
{
    timingcount = 1;
    if (maketext)
        line(QT_TR_NOOP(" Detailed Descriptor Definitions"));
    int descriptornumber = 0;
    colourpointcount = 0;

    for (const int o : descriptorslots) {
        // A non-zero pixel clock makes the slot a detailed timing.
        if (raw[o] != 0 || raw[o + 1] != 0) {
            decodetiming(o, base);
            continue;
        }
        const unsigned char tag = raw[o + 3];
        // Display descriptors hold nothing but text.
        if (tag == 0 || !maketext)
            continue;
        ++descriptornumber;
        line(QT_TR_NOOP("   Display Descriptor %1"), decimal(descriptornumber));

        switch (tag) {
        case tagserial:
        case tagtext:
        case tagname:
            decodetextdescriptor(o, tag);
            break;
        case tagrangelimits:
            decoderangelimits(o);
            break;
        case tagcolourpoints:
            decodecolourpoints(o);
            break;
        case tagstandard:
            decodeadditionalstandard(o);
            break;
        case tagcolourmanagement:
            line(QT_TR_NOOP("    Display Color Management (DCM) Data"));
            line(QT_TR_NOOP("     Polynomial coefficients\tnot implemented yet"));
            break;
        case tagcvtcodes:
            decodecvtcodes(o);
            break;
        case tagestablished3:
            decodeestablished3(o);
            break;
        case tagdummy:
            line(QT_TR_NOOP("    Dummy Descriptor\tunused space\t%1,18"), decimal(o));
            break;
        default:
            line(QT_TR_NOOP("    Unspecified\tinvalid data\t%1,18"), decimal(o));
            break;
        }
    }
}

QString edid::supportword(bool set) const
{
    // The identification section fills supporttexts before this runs; the
    // fallback keeps the descriptors sound should it ever be empty.
    const int index = set ? 0 : 1;
    if (index < supporttexts.size())
        return supporttexts.at(index);
    return set ? word(QT_TR_NOOP("supported")) : word(QT_TR_NOOP("not supported"));
}

void edid::decodetextdescriptor(int o, unsigned char tag)
{
    // Payload bytes 5-17, Latin-1; control characters (the 0x0A terminator
    // among them) are dropped wherever they stand. A serial number drops every
    // blank as well, also between words: reports saved earlier show it so.
    const unsigned char lowest = tag == tagserial ? 0x21 : 0x20;
    char text[13];
    int end = 0;
    for (int i = o + 5; i <= o + 17; ++i) {
        if (raw[i] >= lowest)
            text[end++] = static_cast<char>(raw[i]);
    }
    const QLatin1StringView value(text, end);
    const decimal offset(o);

    switch (tag) {
    case tagserial:
        line(QT_TR_NOOP("    Display Product Serial Number\t%1\t%2,18"), value, offset);
        break;
    case tagtext:
        line(QT_TR_NOOP("    Alphanumeric Data String (ASCII)\t%1\t%2,18"), value, offset);
        break;
    default:
        line(QT_TR_NOOP("    Display Product Name\t%1\t%2,18"), value, offset);
        break;
    }
}
