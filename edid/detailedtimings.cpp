#include "edid.h"

void edid::decodetiming(int offset, timinglevel level)
{
    Q_UNUSED(offset);
    Q_UNUSED(level);
}

void edid::decodeextensiontimings(int start)
{
    Q_UNUSED(start);
}
