#include "libraryoption.h"

#include "lumbra.h"

#include <cstring>

namespace {
// The library answers with codes up to this value when it has written a text.
constexpr lumbra_result lastsuccess = 0x70000000u;
}

bool libraryoption(const unsigned char *edid, int option, char *text)
{
    // Zeroed first, so a library that writes less than it should leaves no stale bytes.
    std::memset(text, 0, libraryoptionsize);
    const lumbra_result result = GetEDIDOption(edid, uint32_t(option), text, libraryoptionsize);
    if (result > lastsuccess)
        return false;
    // A library that fills the whole buffer must not make us read past it.
    text[libraryoptionsize - 1] = '\0';
    return true;
}

bool libraryoption(const unsigned char *edid, int option, QString &text)
{
    char buffer[libraryoptionsize];
    if (!libraryoption(edid, option, buffer)) {
        text.clear();
        return false;
    }
    text = QString::fromLatin1(buffer);
    return true;
}
