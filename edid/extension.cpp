#include "edid.h"

void edid::decodeextension()
{
    if (raw[extensionflag] == 0) {
        // Without an extension the second block is shown and saved as zeros.
        for (int i = 128; i < size; ++i) {
            raw[i] = 0;
            hexlist[i] = QStringLiteral("00");
        }
        return;
    }
}
