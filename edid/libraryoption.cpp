#include "libraryoption.h"

#include "lumbra.h"

namespace {
// The library answers with codes up to this value when it has written a text.
constexpr lumbra_result lastsuccess = 0x70000000u;
constexpr uint32_t textsize = 128;
}

bool libraryoption(const unsigned char *edid, int option, QString &text)
{
    char buffer[textsize] = {};
    const lumbra_result result = GetEDIDOption(edid, uint32_t(option), buffer, textsize);
    if (result > lastsuccess) {
        text.clear();
        return false;
    }
    // A library that fills the whole buffer must not make us read past it.
    buffer[textsize - 1] = '\0';
    text = QString::fromLatin1(buffer);
    return true;
}
