#include "enumcursor.h"

namespace lumbra {

lumbra_result enumcursor::first(std::size_t displays, lumbra_handle &handle)
{
    started = true;
    // Handles are 32 bits; a folder with more displays than that cannot exist in practice.
    count = displays > 0xFFFFFFFEu ? 0xFFFFFFFEu : displays;
    given = 0;
    return next(handle);
}

lumbra_result enumcursor::next(lumbra_handle &handle)
{
    if (!started)
        return LUMBRA_ENUM_NOT_STARTED;
    if (given >= count)
        return LUMBRA_NO_MORE_DEVICES;
    ++given;
    handle = lumbra_handle(given);
    return LUMBRA_OK;
}

bool enumcursor::index(lumbra_handle handle, std::size_t &position) const
{
    if (!started || handle == 0 || handle > count)
        return false;
    position = std::size_t(handle) - 1;
    return true;
}

} // namespace lumbra
