/*
 * Looks up timings in the DMT table, by ID or by size and rate, and converts the entry found from
 * the table's kHz to a videotiming in Hz.
 */
#include "dmt.h"
#include "dmttable.h"

#include <cmath>

namespace {

videotiming timingof(const dmttable::entry &e)
{
    videotiming t;
    t.pixelclock = qint64(e.clock) * 1000;
    t.hactive = e.hactive;
    t.hfront = e.hfront;
    t.hsync = e.hsync;
    t.hback = e.hback;
    t.vactive = e.vactive;
    t.vfront = e.vfront;
    t.vsync = e.vsync;
    t.vback = e.vback;
    t.hpositive = e.hpositive;
    t.vpositive = e.vpositive;
    t.interlaced = e.interlaced;
    return t;
}

} // namespace

std::optional<videotiming> dmt(int id)
{
    for (const dmttable::entry *e = dmttable::begin(); e != dmttable::end(); ++e) {
        if (e->id == id)
            return timingof(*e);
    }
    return std::nullopt;
}

std::optional<dmtmatch> dmt(int width, int height, double rate, bool interlaced)
{
    const dmttable::entry *best = nullptr;
    double bestdistance = 0;
    for (const dmttable::entry *e = dmttable::begin(); e != dmttable::end(); ++e) {
        if (e->hactive != width || e->vactive != height || e->interlaced != interlaced)
            continue;
        // The table stores no rate, so it comes from the converted timing.
        const double distance = std::fabs(timingof(*e).refreshrate() - rate);
        if (!(distance < 1.0))
            continue;
        // Blanking is compared before distance: for 1920x1200 at 60 Hz, 0x45 (59.88 Hz, normal)
        // wins over 0x44 (59.95 Hz, reduced). On equal distance the earlier entry stays.
        const bool better = !best || (best->reduced && !e->reduced)
                            || (best->reduced == e->reduced && distance < bestdistance);
        if (better) {
            best = e;
            bestdistance = distance;
        }
    }
    if (!best)
        return std::nullopt;
    return dmtmatch{best->id, timingof(*best)};
}
