#ifndef TIMINGMETHOD_H
#define TIMINGMETHOD_H

#include "videotiming.h"

#include <QString>

#include <optional>

// One way to a timing by name and a request in one text, as the command
// line takes them: METHOD (cvt, cvt-rb, cvt-rb2, cvt-rb3, gtf, dmt, vic) and
// WIDTHxHEIGHT@RATE[i][,OPTION...] or, for dmt and vic, the ID (decimal or
// 0x hex). Options: video-optimized (cvt-rb2), hblank=PIXELS, vblank=US and
// early-vsync (cvt-rb3), secondary with C=, M=, K=, J= (gtf).
enum class timingmethod { cvt, cvtrb, cvtrb2, cvtrb3, gtf, dmt, vic };

struct timingresult
{
    videotiming timing;
    int id = 0; // the DMT ID or VIC the timing comes from
};

std::optional<timingmethod> timingmethodnamed(const QString &name);
QString timingmethodtitle(timingmethod method); // e.g. "CVT reduced blanking v2"

// The timing; nothing with `why` (English) when the request has no timing.
std::optional<timingresult> timingfor(timingmethod method, const QString &request, QString *why);

#endif
