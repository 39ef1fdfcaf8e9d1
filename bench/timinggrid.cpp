// timinggrid: the timings of many requests at once for bench/timingcross.sh.
// Reads "METHOD SPEC" lines (as edidreport --timing takes them) on standard
// input and prints, per line, "METHOD SPEC" and the timing's numbers as
// "W H I KHZ HFP HSYNC HBP VFP VSYNC VBP HPOL VPOL", or "none".
#include "timingmethod.h"

#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    std::string input;
    while (std::getline(std::cin, input)) {
        const QString line = QString::fromStdString(input);
        const QString method = line.section(QLatin1Char(' '), 0, 0);
        const QString spec = line.section(QLatin1Char(' '), 1);
        const std::optional<timingmethod> named = timingmethodnamed(method);
        const std::optional<timingresult> r = named ? timingfor(*named, spec, nullptr) : std::nullopt;
        if (!r) {
            std::printf("%s none\n", input.c_str());
            continue;
        }
        const videotiming &t = r->timing;
        // The clock in kHz, as edid-decode prints it.
        std::printf("%s %d %d %d %lld %d %d %d %d %d %d %c %c\n", input.c_str(), t.hactive, t.vactive,
                    int(t.interlaced), (long long)((t.pixelclock + 500) / 1000), t.hfront, t.hsync, t.hback,
                    t.vfront, t.vsync, t.vback, t.hpositive ? 'P' : 'N', t.vpositive ? 'P' : 'N');
    }
    return 0;
}
