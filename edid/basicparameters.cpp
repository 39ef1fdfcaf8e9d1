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
    supporttexts = QStringList{tr("supported"), tr("not supported")};
    activetexts = QStringList{tr("active"), tr("not active")};
    lines.append(tr(" Basic Display Parameters & Features"));
    lines.append(tr("  Video Input Definition"));

    const bool digital = bit(videoinputbyte, 7);
    signalinterface = digital ? QStringLiteral("Digital") : QStringLiteral("Analog");
    lines.append(tr("   Video Signal Interface\t%1\t20,1").arg(signalinterface));

    if (digital) {
        if (raw[revisionbyte] < 4) {
            lines.append(tr("   DFP 1.x compatible\t%1\t20,1").arg(activetexts.at(bit(videoinputbyte, 0) ? 0 : 1)));
            return;
        }
        const char16_t *depth = bitdepthtexts[bitfield(videoinputbyte, 1, 3)];
        const char16_t *standard = interfacetexts[bitfield(videoinputbyte, 4, 4)];
        const QString undefined = depth && standard ? QString() : tr("undefined");
        lines.append(tr("   Color Bit Depth\t%1\t20,1").arg(depth ? QStringView(depth) : QStringView(undefined)));
        lines.append(tr("   Digital Video Interface Standard\t%1\t20,1")
                         .arg(standard ? QStringView(standard) : QStringView(undefined)));
        return;
    }

    const auto support = [this](int b) { return supporttexts.at(bit(videoinputbyte, b) ? 0 : 1); };
    lines.append(tr("   Signal Level Standard\t%1\t20,1")
                     .arg(QStringView(leveltexts[bitfield(videoinputbyte, 1, 2)])));
    lines.append(tr("   Video Setup\t%1\t20,1").arg(QStringView(setuptexts[bitfield(videoinputbyte, 3, 1)])));
    lines.append(tr("   Synchronization Types"));
    lines.append(tr("    Separate Horizontal & Vertical Sync Signals\t%1\t20,1").arg(support(3)));
    lines.append(tr("    Composite Sync Signal on Horizontal\t%1\t20,1").arg(support(2)));
    lines.append(tr("    Composite Sync Signal on Green Video\t%1\t20,1").arg(support(1)));
    lines.append(tr("   Serration on Vertical Sync\t%1\t20,1").arg(support(0)));
}

void edid::decodegamma()
{
    // Stored as gamma x 100 - 100; 0xFF means the value is given elsewhere.
    const int g = raw[gammabyte];
    const QString gamma = g == 0 || g == 255 ? tr("undefined") : QString::number((g + 100) / 100.0, 'f', 2);
    lines.append(tr("  Display Transfer Characteristic (Gamma)\t%1\t23,1").arg(gamma));
}

void edid::decodefeatures()
{
    preferredtiming = bit(featurebyte, 1);
    if (!maketext)
        return;

    const auto support = [this](int b) { return supporttexts.at(bit(featurebyte, b) ? 0 : 1); };
    const auto active = [this](int b) { return activetexts.at(bit(featurebyte, b) ? 0 : 1); };
    featuretexts = QStringList{support(7), support(6), support(5), active(2), active(1), active(0)};

    const bool encodings = raw[revisionbyte] >= 4 && signalinterface != QLatin1String("Analog");
    const int colour = bitfield(featurebyte, 3, 2);
    const char16_t *colourtext = encodings ? colourencodingtexts[colour] : colourtypetexts[colour];

    lines.append(tr("  Feature Support"));
    lines.append(tr("   Display Power Management"));
    lines.append(tr("    Standby Mode\t%1\t24,1").arg(featuretexts.at(0)));
    lines.append(tr("    Suspend Mode\t%1\t24,1").arg(featuretexts.at(1)));
    lines.append(tr("    Active Off\t%1\t24,1").arg(featuretexts.at(2)));
    lines.append(tr("   Display Color Information\t%1\t24,1").arg(QStringView(colourtext)));
    lines.append(tr("   Other Feature Support"));
    lines.append(tr("    Standard Default Color Space\t%1\t24,1").arg(featuretexts.at(3)));
    lines.append(tr("    Preferred Timing Mode\t%1\t24,1").arg(featuretexts.at(4)));
    if (raw[revisionbyte] < 4)
        lines.append(tr("    Generalized Timing Formula\t%1\t24,1").arg(featuretexts.at(5)));
    else
        lines.append(tr("    Continuous Frequency\t%1\t24,1").arg(featuretexts.at(5)));
}
