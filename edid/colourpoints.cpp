#include "edid.h"
#include "numbertext.h"

// Additional white points (display descriptor tag 0xFB): two point slots of
// five bytes each from byte 5 (index, low bits, x high, y high, gamma).
void edid::decodecolourpoints(int o)
{
    lines.append(tr("    Additional Color Point Definition"));
    for (int j = 0; j < 2; ++j) {
        const int b = o + 5 + 5 * j;
        ++colourpointcount; // counts unused slots too
        if (raw[b] == 0)
            continue;
        // byte b+1: bits 3-2 low bits of x, bits 1-0 low bits of y
        const int x = raw[b + 2] * 4 + ((raw[b + 1] >> 2) & 0x03);
        const int y = raw[b + 3] * 4 + (raw[b + 1] & 0x03);
        const double gamma = (raw[b + 4] + 100) / 100.0;
        lines.append(tr("     Color Point %1 (xy-White)\t%2 / %3\t%4,3")
                         .arg(numbertext::decimal(colourpointcount), QString::number(x / 1024.0, 'f', 3),
                              QString::number(y / 1024.0, 'f', 3), numbertext::decimal(b + 1)));
        lines.append(tr("      Gamma\t%1\t%2,1").arg(QString::number(gamma, 'f', 3), numbertext::decimal(b + 4)));
    }
}
