#include "edid.h"

void edid::decodestandard()
{
}

