// One way of reaching displays: the real DRM/i2c-dev one or the simulated one.
// The exported functions check pointers, lengths and the I2C address before a
// backend sees a call, so a backend only judges handles and its devices.
#ifndef LUMBRA_BACKEND_H
#define LUMBRA_BACKEND_H

#include "lumbra.h"

#include <cstddef>

namespace lumbra {

constexpr std::size_t edidsize = 256;

class backend
{
public:
    virtual ~backend() = default;

    virtual lumbra_result init() = 0;
    virtual lumbra_result enumfirst(lumbra_handle &handle) = 0;
    virtual lumbra_result enumnext(lumbra_handle &handle) = 0;
    // Fills all 256 bytes on success; on failure the caller keeps its zeros.
    virtual lumbra_result read(lumbra_handle handle, uint8_t *buffer) = 0;
    // buffer holds the start offset and 1 to 8 data bytes, for address 0x50.
    virtual lumbra_result write(lumbra_handle handle, const uint8_t *buffer, uint32_t length) = 0;
    virtual lumbra_result installdriver(uint32_t mode, uint32_t start) = 0;
    virtual lumbra_result uninstalldriver() = 0;
};

} // namespace lumbra

#endif
