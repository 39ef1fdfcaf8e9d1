// Placeholder backend until the DRM and simulated backends are in place.
#include "lumbra.h"

#include <cstring>

extern "C" {
// Start-up always reports a missing driver, and none of these functions keeps any state.
lumbra_result InitLumbra(void) { return LUMBRA_DRIVER_NOT_AVAILABLE; }
lumbra_result EnumGetFirst(lumbra_handle *handle)
{
    if (!handle)
        return LUMBRA_INVALID_PARAMETER;
    // A valid pointer gets the end of the list at once, and the handle behind it is left
    // unwritten.
    return LUMBRA_NO_MORE_DEVICES;
}
lumbra_result EnumGetNext(lumbra_handle *handle)
{
    if (!handle)
        return LUMBRA_INVALID_PARAMETER;
    return LUMBRA_NO_MORE_DEVICES;
}
lumbra_result ReadEDID256(lumbra_handle, uint8_t *buffer)
{
    if (!buffer)
        return LUMBRA_INVALID_PARAMETER;
    // The buffer must hold 256 bytes; it is cleared so that a caller ignoring the result sees
    // zeros, not stale data.
    std::memset(buffer, 0, 256);
    return LUMBRA_INVALID_DEVICE;
}
lumbra_result WriteI2CBuf(lumbra_handle, uint32_t, const uint8_t *, uint32_t, uint32_t) { return LUMBRA_DRIVER_NOT_OPEN; }
lumbra_result InstallDriver(uint32_t, uint32_t) { return LUMBRA_DRIVER_INSTALL_FAILED; }
lumbra_result UninstallDriver(void) { return LUMBRA_DRIVER_UNINSTALL_FAILED; }
}
