#include "edid.h"

void edid::decodeestablished()
{
}

