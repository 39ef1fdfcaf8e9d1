#include "edid.h"

void edid::decodevideoinput()
{
}

void edid::decodescreen()
{
}

void edid::decodegamma()
{
}

void edid::decodefeatures()
{
}

void edid::decodecolour()
{
}

