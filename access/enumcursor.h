// The handles of one enumeration: 1..count, valid until the next snapshot.
#ifndef LUMBRA_ENUMCURSOR_H
#define LUMBRA_ENUMCURSOR_H

#include "lumbra.h"

#include <cstddef>

namespace lumbra {

class enumcursor
{
public:
    // Starts a new enumeration over count displays.
    lumbra_result first(std::size_t count, lumbra_handle &handle);
    lumbra_result next(lumbra_handle &handle);
    // Index into the snapshot, or false for a handle that is not part of it.
    bool index(lumbra_handle handle, std::size_t &index) const;

private:
    bool started = false;
    std::size_t count = 0;
    std::size_t given = 0;
};

} // namespace lumbra

#endif
