// One way of reaching displays: the real DRM/i2c-dev one or the simulated one.
// The exported functions check pointers, lengths and the I2C address before a
// backend sees a call, so a backend only judges handles and its devices.
#ifndef LUMBRA_BACKEND_H
#define LUMBRA_BACKEND_H

#include "lumbra.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lumbra {

constexpr std::size_t edidsize = 256;
constexpr std::size_t blocksize = 128;
constexpr uint32_t maxblocks = 256;
// An EDID has at most 255 extension blocks: no kernel copy is longer.
constexpr std::size_t systemedidlimit = 256 * 128;

class backend
{
public:
    virtual ~backend() = default;

    virtual lumbra_result init() = 0;
    virtual lumbra_result enumfirst(lumbra_handle &handle) = 0;
    virtual lumbra_result enumnext(lumbra_handle &handle) = 0;
    // Fills all 256 bytes on success; on failure the caller keeps its zeros.
    virtual lumbra_result read(lumbra_handle handle, uint8_t *buffer) = 0;
    // As read, from the EDID memory only: never the kernel's copy.
    virtual lumbra_result readbus(lumbra_handle handle, uint8_t *buffer) = 0;
    // Fills blocks * 128 bytes (blocks 1 to 256) on success; on failure the
    // caller keeps its zeros.
    virtual lumbra_result readblocks(lumbra_handle handle, uint32_t blocks, uint8_t *buffer) = 0;
    // buffer holds the start offset and 1 to 8 data bytes, for address 0x50.
    virtual lumbra_result write(lumbra_handle handle, const uint8_t *buffer, uint32_t length) = 0;
    // The DRM connector's name, e.g. card0-DVI-I-1.
    virtual lumbra_result connectorname(lumbra_handle handle, std::string &name) = 0;
    // The kernel's copy of the EDID, at most limit bytes.
    virtual lumbra_result systemedid(lumbra_handle handle, std::size_t limit, std::vector<uint8_t> &data) = 0;
    virtual lumbra_result installdriver(uint32_t mode, uint32_t start) = 0;
    virtual lumbra_result uninstalldriver() = 0;
};

} // namespace lumbra

#endif
