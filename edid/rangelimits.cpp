#include "edid.h"
#include "numbertext.h"

namespace {

// byte 10: video timing support codes
enum { defaultgtf = 0, limitsonly = 1, secondarygtf = 2, cvt = 4 };

// CVT aspect ratios of bytes 14 (bits 7-3) and 15 (bits 7-5), in bit order
const char *const cvtaspects[5] = {"4:3", "16:9", "16:10", "5:4", "15:9"};

} // namespace

// Display range limits (display descriptor tag 0xFD). Byte 4, the rate
// offset flags, is not used: the rates are the plain byte values.
void edid::decoderangelimits(int o)
{
    line(QT_TR_NOOP("    Display Range Limits"));
    line(QT_TR_NOOP("     Vertical Rate\t%1 - %2\t%3,7"), unitnumber(raw[o + 5], " Hz"), unitnumber(raw[o + 6], " Hz"),
         decimal(o));
    line(QT_TR_NOOP("     Horizontal Rate\t%1 - %2\t%3,2"), unitnumber(raw[o + 7], " kHz"),
         unitnumber(raw[o + 8], " kHz"), decimal(o + 7));
    line(QT_TR_NOOP("     Maximal Pixel Clock\t%1\t%2,1"), unitnumber(raw[o + 9] * 10, " MHz"), decimal(o + 9));

    const int code = raw[o + 10];
    if (code == defaultgtf || code == limitsonly) {
        line(QT_TR_NOOP("     Video Timing Support\t%1\t%2,8"),
             QLatin1StringView(code == defaultgtf ? "Default GTF" : "Range Limits Only"), decimal(o + 10));
        return;
    }
    // Any other formula applies only when byte 24 bit 0 (GTF, or continuous
    // frequency from revision 4 on) is set.
    if (!(raw[24] & 0x01))
        return;
    if (code == secondarygtf)
        decodesecondarygtf(o);
    else if (code == cvt)
        decodecvtsupport(o);
    else
        line(QT_TR_NOOP("     Video Timing Support\t%1\t%2,8"), QLatin1StringView("unknown"), decimal(o + 10));
}

// Secondary GTF curve parameters, bytes 12-17 (byte 11 is reserved).
void edid::decodesecondarygtf(int o)
{
    line(QT_TR_NOOP("     Video Timing Support\t%1\t%2,8"), QLatin1StringView("Secondary GTF"), decimal(o + 10));
    line(QT_TR_NOOP("     Start Break Frequency\t%1\t%2,1"), unitnumber(raw[o + 12] * 2, " kHz"), decimal(o + 12));
    line(QT_TR_NOOP("     C-Value\t%1\t%2,1"), decimal(raw[o + 13] / 2), decimal(o + 13));
    line(QT_TR_NOOP("     M-Value\t%1\t%2,2"), decimal(raw[o + 15] * 256 + raw[o + 14]), decimal(o + 14));
    line(QT_TR_NOOP("     K-Value\t%1\t%2,1"), decimal(raw[o + 16]), decimal(o + 16));
    line(QT_TR_NOOP("     J-Value\t%1\t%2,1"), decimal(raw[o + 17] / 2), decimal(o + 17));
}

// CVT capabilities, bytes 11-17.
void edid::decodecvtsupport(int o)
{
    line(QT_TR_NOOP("     Video Timing Support\t%1\t%2,8"), QLatin1StringView("Coordinated Video Timing (CVT)"),
         decimal(o + 10));
    shorttext version;
    version.number(raw[o + 11] >> 4).text(".").number(raw[o + 11] & 0x0F);
    line(QT_TR_NOOP("     CVT Standard Version Number\t%1\t%2,1"), version, decimal(o + 11));

    // Byte 12 bits 7-2 take 0.25 MHz steps off the 10 MHz granular maximum
    // of byte 9; shown is the maximum pixel clock that results.
    const double maximumclock = raw[o + 9] * 10.0 - (raw[o + 12] >> 2) * 0.25;
    shorttext clock;
    clock.fixed(maximumclock, 2).text(" MHz");
    line(QT_TR_NOOP("     Additional Pixel Clock Precision\t%1\t%2,1"), clock, decimal(o + 12));

    if (raw[o + 13] == 0)
        line(QT_TR_NOOP("     Maximum Active Pixels per Line\t%1\t%2,2"), QLatin1StringView("no Limit"), decimal(o + 12));
    else
        line(QT_TR_NOOP("     Maximum Active Pixels per Line\t%1\t%2,2"),
             unitnumber(8 * (256 * (raw[o + 12] & 0x03) + raw[o + 13]), " Pixel"), decimal(o + 12));

    line(QT_TR_NOOP("     Supported Aspect Ratios"));
    const decimal aspectoffset(o + 14);
    for (int k = 1; k <= 5; ++k) {
        if (raw[o + 14] & (1 << (8 - k)))
            line(QT_TR_NOOP("      Aspect Ratio %1\t%2\t%3,1"), decimal(k), QLatin1StringView(cvtaspects[k - 1]),
                 aspectoffset);
    }

    const unsigned char preferences = raw[o + 15];
    const int preferred = preferences >> 5;
    const decimal preferencesoffset(o + 15);
    // values 5-7 are reserved and leave the value empty
    line(QT_TR_NOOP("     Preferred Aspect Ratio\t%1\t%2,1"),
         QLatin1StringView(preferred < 5 ? cvtaspects[preferred] : ""), preferencesoffset);
    line(QT_TR_NOOP("     Standard CVT Blanking\t%1\t%2,1"), supportword(preferences & 0x08), preferencesoffset);
    line(QT_TR_NOOP("     Reduced CVT Blanking\t%1\t%2,1"), supportword(preferences & 0x10), preferencesoffset);

    const unsigned char scaling = raw[o + 16];
    const decimal scalingoffset(o + 16);
    line(QT_TR_NOOP("     Horizontal Shrink\t%1\t%2,1"), supportword(scaling & 0x80), scalingoffset);
    line(QT_TR_NOOP("     Horizontal Stretch\t%1\t%2,1"), supportword(scaling & 0x40), scalingoffset);
    line(QT_TR_NOOP("     Vertical Shrink\t%1\t%2,1"), supportword(scaling & 0x20), scalingoffset);
    line(QT_TR_NOOP("     Vertical Stretch\t%1\t%2,1"), supportword(scaling & 0x10), scalingoffset);
    line(QT_TR_NOOP("     Preferred Vertical Refresh Rate\t%1\t%2,1"), unitnumber(raw[o + 17], " Hz"),
         decimal(o + 17));
}
