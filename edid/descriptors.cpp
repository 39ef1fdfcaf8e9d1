#include "edid.h"

void edid::decodedescriptors()
{
}

