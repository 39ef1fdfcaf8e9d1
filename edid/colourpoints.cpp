#include "edid.h"
#include "numbertext.h"

// Additional white points (display descriptor tag 0xFB): two point slots of
// five bytes each from byte 5 (index, low bits, x high, y high, gamma).
void edid::decodecolourpoints(int o)
{
    line(QT_TR_NOOP("    Additional Color Point Definition"));
    for (int j = 0; j < 2; ++j) {
        const int b = o + 5 + 5 * j;
        ++colourpointcount; // counts unused slots too
        if (raw[b] == 0)
            continue;
        // byte b+1: bits 3-2 low bits of x, bits 1-0 low bits of y
        const int x = raw[b + 2] * 4 + ((raw[b + 1] >> 2) & 0x03);
        const int y = raw[b + 3] * 4 + (raw[b + 1] & 0x03);
        const double gamma = (raw[b + 4] + 100) / 100.0;
        line(QT_TR_NOOP("     Color Point %1 (xy-White)\t%2 / %3\t%4,3"), decimal(colourpointcount),
             shorttext().fixed(x / 1024.0, 3), shorttext().fixed(y / 1024.0, 3), decimal(b + 1));
        line(QT_TR_NOOP("      Gamma\t%1\t%2,1"), shorttext().fixed(gamma, 3), decimal(b + 4));
    }
}
