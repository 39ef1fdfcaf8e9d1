#include "edid.h"

void edid::decoderangelimits(int offset)
{
    Q_UNUSED(offset);
}
