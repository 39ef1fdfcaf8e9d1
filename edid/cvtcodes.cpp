#include "edid.h"
#include "numbertext.h"

namespace {

// byte 1 of a code, bits 3-2
const char *const cvtaspects[4] = {"4:3", "16:9", "16:10", "15:9"};
// the same ratios as numerator / denominator
constexpr int cvtaspectratio[4][2] = {{4, 3}, {16, 9}, {16, 10}, {15, 9}};
// byte 2 of a code, bits 6-5
const char *const cvtrates[4] = {"50 Hz", "60 Hz", "75 Hz", "85 Hz"};

} // namespace

// CVT 3-byte timing codes (display descriptor tag 0xF8): four codes from
// byte 6; byte 5, the version, is not shown.
void edid::decodecvtcodes(int o)
{
    line(QT_TR_NOOP("    CVT Timing Codes"));
    for (int k = 0; k < 4; ++k) {
        const int c = o + 6 + 3 * k;
        // byte c+1 bits 7-4 are the high bits of the line field
        const int field = ((raw[c + 1] >> 4) << 8) + raw[c];
        if (field == 0)
            continue;
        const int addressable = 2 * (field + 1);
        const int aspect = (raw[c + 1] >> 2) & 0x03;
        const int pixels = addressable * cvtaspectratio[aspect][0] / (cvtaspectratio[aspect][1] * 8) * 8;
        const unsigned char rates = raw[c + 2];
        const decimal rateoffset(c + 2);

        line(QT_TR_NOOP("     Addressable Image (H/V)\t%1 / %2\t%3,2"), unitnumber(pixels, " Pixel"),
             unitnumber(addressable, " Lines"), decimal(c));
        line(QT_TR_NOOP("     Aspect Ratio\t%1\t%2,1"), QLatin1StringView(cvtaspects[aspect]), decimal(c + 1));
        line(QT_TR_NOOP("     Preferred Vertical Rate\t%1\t%2,1"), QLatin1StringView(cvtrates[(rates >> 5) & 0x03]),
             rateoffset);
        line(QT_TR_NOOP("     50 Hz with Standard Blanking (CRT Style)\t%1\t%2,1"), supportword(rates & 0x10), rateoffset);
        line(QT_TR_NOOP("     60 Hz with Standard Blanking (CRT Style)\t%1\t%2,1"), supportword(rates & 0x08), rateoffset);
        line(QT_TR_NOOP("     75 Hz with Standard Blanking (CRT Style)\t%1\t%2,1"), supportword(rates & 0x04), rateoffset);
        line(QT_TR_NOOP("     85 Hz with Standard Blanking (CRT Style)\t%1\t%2,1"), supportword(rates & 0x02), rateoffset);
        line(QT_TR_NOOP("     60 Hz with Reduced Blanking (CVT Standard)\t%1\t%2,1"), supportword(rates & 0x01),
             rateoffset);
    }
}
