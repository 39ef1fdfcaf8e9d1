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
    lines.append(tr("    Display Range Limits"));
    lines.append(tr("     Vertical Rate\t%1 - %2\t%3,7")
                     .arg(numbertext::withunit(raw[o + 5], " Hz"),
                          numbertext::withunit(raw[o + 6], " Hz"), numbertext::decimal(o)));
    lines.append(tr("     Horizontal Rate\t%1 - %2\t%3,2")
                     .arg(numbertext::withunit(raw[o + 7], " kHz"),
                          numbertext::withunit(raw[o + 8], " kHz"), numbertext::decimal(o + 7)));
    lines.append(tr("     Maximal Pixel Clock\t%1\t%2,1")
                     .arg(numbertext::withunit(raw[o + 9] * 10, " MHz"), numbertext::decimal(o + 9)));

    const int code = raw[o + 10];
    if (code == defaultgtf || code == limitsonly) {
        lines.append(tr("     Video Timing Support\t%1\t%2,8")
                         .arg(code == defaultgtf ? QStringLiteral("Default GTF") : QStringLiteral("Range Limits Only"),
                              numbertext::decimal(o + 10)));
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
        lines.append(tr("     Video Timing Support\t%1\t%2,8").arg(QStringLiteral("unknown"), numbertext::decimal(o + 10)));
}

// Secondary GTF curve parameters, bytes 12-17 (byte 11 is reserved).
void edid::decodesecondarygtf(int o)
{
    lines.append(tr("     Video Timing Support\t%1\t%2,8").arg(QStringLiteral("Secondary GTF"), numbertext::decimal(o + 10)));
    lines.append(tr("     Start Break Frequency\t%1\t%2,1")
                     .arg(numbertext::withunit(raw[o + 12] * 2, " kHz"), numbertext::decimal(o + 12)));
    lines.append(tr("     C-Value\t%1\t%2,1").arg(numbertext::decimal(raw[o + 13] / 2), numbertext::decimal(o + 13)));
    lines.append(tr("     M-Value\t%1\t%2,2")
                     .arg(numbertext::decimal(raw[o + 15] * 256 + raw[o + 14]), numbertext::decimal(o + 14)));
    lines.append(tr("     K-Value\t%1\t%2,1").arg(numbertext::decimal(raw[o + 16]), numbertext::decimal(o + 16)));
    lines.append(tr("     J-Value\t%1\t%2,1").arg(numbertext::decimal(raw[o + 17] / 2), numbertext::decimal(o + 17)));
}

// CVT capabilities, bytes 11-17.
void edid::decodecvtsupport(int o)
{
    lines.append(tr("     Video Timing Support\t%1\t%2,8")
                     .arg(QStringLiteral("Coordinated Video Timing (CVT)"), numbertext::decimal(o + 10)));
    lines.append(tr("     CVT Standard Version Number\t%1\t%2,1")
                     .arg(numbertext::decimal(raw[o + 11] >> 4) + QLatin1Char('.') + numbertext::decimal(raw[o + 11] & 0x0F),
                          numbertext::decimal(o + 11)));

    // Byte 12 bits 7-2 take 0.25 MHz steps off the 10 MHz granular maximum
    // of byte 9; shown is the maximum pixel clock that results.
    const double maximumclock = raw[o + 9] * 10.0 - (raw[o + 12] >> 2) * 0.25;
    lines.append(tr("     Additional Pixel Clock Precision\t%1\t%2,1")
                     .arg(QString::number(maximumclock, 'f', 2) + QLatin1String(" MHz"), numbertext::decimal(o + 12)));

    const QString maximumpixels = raw[o + 13] == 0
        ? QStringLiteral("no Limit")
        : numbertext::withunit(8 * (256 * (raw[o + 12] & 0x03) + raw[o + 13]), " Pixel");
    lines.append(tr("     Maximum Active Pixels per Line\t%1\t%2,2").arg(maximumpixels, numbertext::decimal(o + 12)));

    lines.append(tr("     Supported Aspect Ratios"));
    const QString aspectoffset = numbertext::decimal(o + 14);
    for (int k = 1; k <= 5; ++k) {
        if (raw[o + 14] & (1 << (8 - k)))
            lines.append(tr("      Aspect Ratio %1\t%2\t%3,1")
                             .arg(numbertext::decimal(k), QLatin1String(cvtaspects[k - 1]), aspectoffset));
    }

    const unsigned char preferences = raw[o + 15];
    const int preferred = preferences >> 5;
    const QString preferencesoffset = numbertext::decimal(o + 15);
    // values 5-7 are reserved and leave the value empty
    lines.append(tr("     Preferred Aspect Ratio\t%1\t%2,1")
                     .arg(preferred < 5 ? QString(QLatin1String(cvtaspects[preferred])) : QString(),
                          preferencesoffset));
    lines.append(tr("     Standard CVT Blanking\t%1\t%2,1").arg(supportword(preferences & 0x08), preferencesoffset));
    lines.append(tr("     Reduced CVT Blanking\t%1\t%2,1").arg(supportword(preferences & 0x10), preferencesoffset));

    const unsigned char scaling = raw[o + 16];
    const QString scalingoffset = numbertext::decimal(o + 16);
    lines.append(tr("     Horizontal Shrink\t%1\t%2,1").arg(supportword(scaling & 0x80), scalingoffset));
    lines.append(tr("     Horizontal Stretch\t%1\t%2,1").arg(supportword(scaling & 0x40), scalingoffset));
    lines.append(tr("     Vertical Shrink\t%1\t%2,1").arg(supportword(scaling & 0x20), scalingoffset));
    lines.append(tr("     Vertical Stretch\t%1\t%2,1").arg(supportword(scaling & 0x10), scalingoffset));
    lines.append(tr("     Preferred Vertical Refresh Rate\t%1\t%2,1")
                     .arg(numbertext::withunit(raw[o + 17], " Hz"), numbertext::decimal(o + 17)));
}
