/*
 * Decodes bytes 20, 23 and 24 of the base block into report lines, each value followed by the byte
 * range it came from. The revision in byte 19 and the digital bit of byte 20 decide how the other
 * bits are read. decodevideoinput has to run before decodefeatures writes its text, because it
 * fills supporttexts, activetexts and signalinterface, which decodefeatures reads. decodegamma
 * depends on neither.
 */
#include "edid.h"

namespace {
constexpr int revisionbyte = 19;
constexpr int videoinputbyte = 20;
constexpr int gammabyte = 23;
constexpr int featurebyte = 24;

// byte 20 bits 6-4 (digital input, EDID 1.4): colour bit depth; 0 and 7 are undefined
const char16_t *const bitdepthtexts[8] = {
    nullptr,
    u"6 Bits per primary color",
    u"8 Bits per primary color",
    u"10 Bits per primary color",
    u"12 Bits per primary color",
    u"14 Bits per primary color",
    u"16 Bits per primary color",
    nullptr,
};

// byte 20 bits 3-0 (digital input, EDID 1.4): interface standard; 0 and 6-15 are undefined
const char16_t *const interfacetexts[16] = {
    nullptr,
    u"DVI Support",
    u"HDMI-a Support",
    u"HDMI-b Support",
    u"MDDI Support",
    u"DisplayPort Support",
};

// byte 20 bits 6-5 (analog input): signal level standard
const char16_t *const leveltexts[4] = {
    u"Video : 0.700V, Sync : 0.300V, Total : 1.000V",
    u"Video : 0.714V, Sync : 0.286V, Total : 1.000V",
    u"Video : 1.000V, Sync : 0.400V, Total : 1.400V",
    u"Video : 0.700V, Sync : 0.000V, Total : 0.700V",
};

// byte 20 bit 4 (analog input): video setup
const char16_t *const setuptexts[2] = {
    u"Blank Level = Black Level",
    u"Blank-to-Black setup or pedestal",
};

// byte 24 bits 4-3: display colour type (analog input or EDID 1.0-1.3)
const char16_t *const colourtypetexts[4] = {
    u"Monochrome/Grayscale Display",
    u"RGB Color Display",
    u"Non-RGB Color Display",
    u"Display Color Type is undefined",
};

// byte 24 bits 4-3: supported colour encodings (digital input, EDID 1.4)
const char16_t *const colourencodingtexts[4] = {
    u"RGB 4:4:4",
    u"RGB 4:4:4 & YCbCr 4:4:4",
    u"RGB 4:4:4 & YCbCr 4:2:2",
    u"RGB 4:4:4 & YCbCr 4:4:4 & YCbCr 4:2:2",
};
}

void edid::decodevideoinput()
{
    // Shared with the cache, no copies of their own.
    supporttexts = texts->pair(QT_TR_NOOP("supported"), QT_TR_NOOP("not supported"));
    activetexts = texts->pair(QT_TR_NOOP("active"), QT_TR_NOOP("not active"));
    line(QT_TR_NOOP(" Basic Display Parameters & Features"));
    line(QT_TR_NOOP("  Video Input Definition"));

    // bit() numbers bits from the least significant one, whereas bitfield() below takes its start
    // from the most significant one: bitfield(videoinputbyte, 1, 3) is bits 6-4.
    const bool digital = bit(videoinputbyte, 7);
    signalinterface = digital ? QStringLiteral("Digital") : QStringLiteral("Analog");
    line(QT_TR_NOOP("   Video Signal Interface\t%1\t20,1"), signalinterface);

    if (digital) {
        // Before revision 4 a digital input has no depth or interface fields, so bits 6-1 are not
        // reported.
        if (raw[revisionbyte] < 4) {
            line(QT_TR_NOOP("   DFP 1.x compatible\t%1\t20,1"), activetexts.at(bit(videoinputbyte, 0) ? 0 : 1));
            return;
        }
        // Byte 20 = 0xA5 is digital, with 2 in bits 6-4 (8 bits per colour) and 5 in bits 3-0
        // (DisplayPort). Both tables cover every value of their field, and a null entry, also
        // those the shorter initializer leaves out, becomes "undefined".
        const char16_t *depth = bitdepthtexts[bitfield(videoinputbyte, 1, 3)];
        const char16_t *standard = interfacetexts[bitfield(videoinputbyte, 4, 4)];
        // Held under a name because the views made below own no text and point into this string.
        const QString &undefined = word(QT_TR_NOOP("undefined"));
        line(QT_TR_NOOP("   Color Bit Depth\t%1\t20,1"), depth ? QStringView(depth) : QStringView(undefined));
        line(QT_TR_NOOP("   Digital Video Interface Standard\t%1\t20,1"),
             standard ? QStringView(standard) : QStringView(undefined));
        return;
    }

    // Index 0 of the pair is the positive text, so a set bit selects 0 and a clear bit 1.
    const auto support = [this](int b) -> const QString & { return supporttexts.at(bit(videoinputbyte, b) ? 0 : 1); };
    line(QT_TR_NOOP("   Signal Level Standard\t%1\t20,1"), QStringView(leveltexts[bitfield(videoinputbyte, 1, 2)]));
    line(QT_TR_NOOP("   Video Setup\t%1\t20,1"), QStringView(setuptexts[bitfield(videoinputbyte, 3, 1)]));
    line(QT_TR_NOOP("   Synchronization Types"));
    line(QT_TR_NOOP("    Separate Horizontal & Vertical Sync Signals\t%1\t20,1"), support(3));
    line(QT_TR_NOOP("    Composite Sync Signal on Horizontal\t%1\t20,1"), support(2));
    line(QT_TR_NOOP("    Composite Sync Signal on Green Video\t%1\t20,1"), support(1));
    line(QT_TR_NOOP("   Serration on Vertical Sync\t%1\t20,1"), support(0));
}

void edid::decodegamma()
{
    // Stored as gamma x 100 - 100; 0xFF means the value is given elsewhere.
    const int g = raw[gammabyte];
    // Neither value is calculated: 0 would otherwise read as 1.00 and 255 as 3.55. A stored 120
    // gives (120 + 100) / 100 = 2.20.
    if (g == 0 || g == 255)
        line(QT_TR_NOOP("  Display Transfer Characteristic (Gamma)\t%1\t23,1"), word(QT_TR_NOOP("undefined")));
    else
        line(QT_TR_NOOP("  Display Transfer Characteristic (Gamma)\t%1\t23,1"), shorttext().fixed((g + 100) / 100.0, 2));
}

void edid::decodefeatures()
{
    // Set before the check for text, because adaptextender needs it in a run without text too: it
    // clears the flag when it removes the descriptor in the first slot.
    preferredtiming = bit(featurebyte, 1);
    if (!maketext)
        return;

    const auto support = [this](int b) { return supporttexts.at(bit(featurebyte, b) ? 0 : 1); };
    const auto active = [this](int b) { return activetexts.at(bit(featurebyte, b) ? 0 : 1); };
    // The positions in this list are what the at() calls below rely on: 0-2 are the power modes
    // from bits 7-5, 3-5 the other features from bits 2-0. A change of order here must be made
    // there as well.
    featuretexts = QStringList{support(7), support(6), support(5), active(2), active(1), active(0)};

    // Bits 4-3 have two meanings. The value 1 is "RGB 4:4:4 & YCbCr 4:4:4" for a digital input
    // from revision 4 on, and "RGB Color Display" otherwise. The comparison relies on the
    // untranslated word that decodevideoinput stored.
    const bool encodings = raw[revisionbyte] >= 4 && signalinterface != QLatin1String("Analog");
    const int colour = bitfield(featurebyte, 3, 2);
    const char16_t *colourtext = encodings ? colourencodingtexts[colour] : colourtypetexts[colour];

    line(QT_TR_NOOP("  Feature Support"));
    line(QT_TR_NOOP("   Display Power Management"));
    line(QT_TR_NOOP("    Standby Mode\t%1\t24,1"), featuretexts.at(0));
    line(QT_TR_NOOP("    Suspend Mode\t%1\t24,1"), featuretexts.at(1));
    line(QT_TR_NOOP("    Active Off\t%1\t24,1"), featuretexts.at(2));
    line(QT_TR_NOOP("   Display Color Information\t%1\t24,1"), QStringView(colourtext));
    line(QT_TR_NOOP("   Other Feature Support"));
    line(QT_TR_NOOP("    Standard Default Color Space\t%1\t24,1"), featuretexts.at(3));
    line(QT_TR_NOOP("    Preferred Timing Mode\t%1\t24,1"), featuretexts.at(4));
    // Bit 0 changed its meaning with revision 4; the value is the same, and the label alone
    // differs.
    if (raw[revisionbyte] < 4)
        line(QT_TR_NOOP("    Generalized Timing Formula\t%1\t24,1"), featuretexts.at(5));
    else
        line(QT_TR_NOOP("    Continuous Frequency\t%1\t24,1"), featuretexts.at(5));
}
