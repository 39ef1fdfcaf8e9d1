#include "edid.h"

void edid::decodeversion()
{
}

void edid::decodevendor()
{
}

