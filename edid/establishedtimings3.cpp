/*
 * Lists the modes offered by an Established Timings III descriptor. The caller passes the
 * descriptor's offset in `raw`; after the heading the loop tests positions 1 to 44 and writes the
 * number, name and byte of each one whose bit is set, so a descriptor with none set gives the
 * heading alone.
 */
#include "edid.h"
#include "numbertext.h"

namespace {

// Positions 1-44: byte 6 bit 7 onwards to byte 11 bit 4; byte 11 bits 3-0
// (positions 45-48) are reserved and give no line.
const char *const established3modes[44] = {
    "640 x 350 (85Hz)", "640 x 400 (85Hz)", "720 x 400 (85Hz)", "640 x 480 (85Hz)",
    "848 x 480 (60Hz)", "800 x 600 (85Hz)", "1024 x 768 (85Hz)", "1152 x 864 (75Hz)",
    "1280 x 768 (60Hz) reduced blanking", "1280 x 768 (60Hz)", "1280 x 768 (75Hz)", "1280 x 768 (85Hz)",
    "1280 x 960 (60Hz)", "1280 x 960 (85Hz)", "1280 x 1024 (60Hz)", "1280 x 1024 (85Hz)",
    "1360 x 768 (60Hz)", "1440 x 900 (60Hz) reduced blanking", "1440 x 900 (60Hz)", "1440 x 900 (75Hz)",
    "1440 x 900 (85Hz)", "1400 x 1050 (60Hz) reduced blanking", "1400 x 1050 (60Hz)", "1400 x 1050 (75Hz)",
    "1400 x 1050 (85Hz)", "1680 x 1050 (60Hz) reduced blanking", "1680 x 1050 (60Hz)", "1680 x 1050 (75Hz)",
    "1680 x 1050 (85Hz)", "1600 x 1200 (60Hz)", "1600 x 1200 (65Hz)", "1600 x 1200 (70Hz)",
    "1600 x 1200 (75Hz)", "1600 x 1200 (85Hz)", "1792 x 1344 (60Hz)", "1792 x 1344 (75Hz)",
    "1856 x 1392 (60Hz)", "1856 x 1392 (75Hz)", "1920 x 1200 (60Hz) reduced blanking", "1920 x 1200 (60Hz)",
    "1920 x 1200 (75Hz)", "1920 x 1200 (85Hz)", "1920 x 1440 (60Hz)", "1920 x 1440 (75Hz)",
};

} // namespace

// Established timings III (display descriptor tag 0xF7): one bit per mode
// in bytes 6-11.
void edid::decodeestablished3(int o)
{
    line(QT_TR_NOOP("    Established Timings III"));
    for (int p = 1; p <= 44; ++p) {
        // Eight positions share a byte, highest bit first: position 9 is bit 7 of byte o + 7, and
        // position 44 gives 43 / 8 = 5 and 43 % 8 = 3, so bit 4 of byte o + 11.
        const int byte = o + 6 + (p - 1) / 8;
        if (!((raw[byte] >> (7 - (p - 1) % 8)) & 1))
            continue;
        line(QT_TR_NOOP("     Timing %1\t%2\t%3,1"), decimal(p), QLatin1StringView(established3modes[p - 1]),
             decimal(byte));
    }
}
