/*
 * Applies the requested changes to the entry's bytes in place and renews both block checksums
 * last, since they must cover the cleared extension flag and whatever adaptextender wrote; an
 * unchanged entry keeps its checksum bytes.
 */
#include "customizeentry.h"

#include "checksum.h"
#include "edid.h"

namespace {
constexpr int blockchecksum = 127;
constexpr int extensionchecksum = 255;
}

bool customizeentry(edid &decoder, unsigned char *data, bool removeextension, bool extenderfit)
{
    bool changed = false;
    if (removeextension && decoder.hasextension()) {
        data[blockchecksum] = static_cast<unsigned char>(data[blockchecksum] + data[edid::extensionflag]);
        data[edid::extensionflag] = 0;
        changed = true;
    }
    if (extenderfit && decoder.adaptextender(data))
        changed = true;
    if (changed) {
        data[blockchecksum] = checksum(1, data);
        data[extensionchecksum] = checksum(2, data);
    }
    return changed;
}
