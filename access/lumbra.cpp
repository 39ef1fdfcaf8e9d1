// The exported functions: argument checks common to both backends, then the
// backend that InitLumbra chose (simulated when LUMBRA_SIMULATION names a
// folder, real displays otherwise).
#include "lumbra.h"

#include "backend.h"
#include "drmbackend.h"
#include "environment.h"
#include "simbackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex guard;
std::unique_ptr<lumbra::backend> active;

std::unique_ptr<lumbra::backend> choosebackend()
{
    const char *folder = std::getenv(lumbra::simulationvariable);
    if (folder && *folder)
        return std::make_unique<lumbra::simbackend>(folder);
    return std::make_unique<lumbra::drmbackend>(lumbra::environment());
}

// A program that skips InitLumbra still finds a backend.
lumbra::backend &current()
{
    if (!active)
        active = choosebackend();
    return *active;
}

// No exception may cross the C interface.
template <typename Call>
lumbra_result guarded(Call call)
{
    try {
        std::lock_guard<std::mutex> lock(guard);
        return call();
    } catch (...) {
        return LUMBRA_UNKNOWN_ERROR;
    }
}

// Zeros unless the read succeeds, so that a failed read never leaves an
// earlier EDID behind for a caller that compares the bytes.
lumbra_result readinto(lumbra_handle handle, uint8_t *buffer, bool busonly)
{
    if (!buffer)
        return LUMBRA_INVALID_PARAMETER;
    std::memset(buffer, 0, lumbra::edidsize);
    return guarded([handle, buffer, busonly] {
        uint8_t bytes[lumbra::edidsize] = {};
        const lumbra_result result = busonly ? current().readbus(handle, bytes) : current().read(handle, bytes);
        if (result == LUMBRA_OK)
            std::memcpy(buffer, bytes, sizeof bytes);
        return result;
    });
}

} // namespace

extern "C" {

lumbra_result InitLumbra(void)
{
    return guarded([] {
        // A fresh start: the environment may name another folder or tree by now.
        active = choosebackend();
        return active->init();
    });
}

lumbra_result EnumGetFirst(lumbra_handle *handle)
{
    if (!handle)
        return LUMBRA_INVALID_PARAMETER;
    return guarded([handle] { return current().enumfirst(*handle); });
}

lumbra_result EnumGetNext(lumbra_handle *handle)
{
    if (!handle)
        return LUMBRA_INVALID_PARAMETER;
    return guarded([handle] { return current().enumnext(*handle); });
}

lumbra_result ReadEDID256(lumbra_handle handle, uint8_t *buffer)
{
    return readinto(handle, buffer, false);
}

lumbra_result ReadBusEDID256(lumbra_handle handle, uint8_t *buffer)
{
    return readinto(handle, buffer, true);
}

lumbra_result ReadEDIDBlocks(lumbra_handle handle, uint8_t *buffer, uint32_t blocks)
{
    if (!buffer || blocks == 0 || blocks > lumbra::maxblocks)
        return LUMBRA_INVALID_PARAMETER;
    const std::size_t length = std::size_t(blocks) * lumbra::blocksize;
    std::memset(buffer, 0, length);
    return guarded([handle, buffer, blocks, length] {
        std::vector<uint8_t> bytes(length);
        const lumbra_result result = current().readblocks(handle, blocks, bytes.data());
        if (result == LUMBRA_OK)
            std::memcpy(buffer, bytes.data(), length);
        return result;
    });
}

lumbra_result WriteI2CBuf(lumbra_handle handle, uint32_t address, const uint8_t *buffer, uint32_t length,
                          uint32_t)
{
    // One page at most: the start offset and 1 to 8 data bytes.
    if (!buffer || length < 2 || length > 9)
        return LUMBRA_INVALID_PARAMETER;
    if (address != LUMBRA_EDID_ADDRESS)
        return LUMBRA_INVALID_I2C_ADDRESS;
    return guarded([=] { return current().write(handle, buffer, length); });
}

lumbra_result GetConnectorName(lumbra_handle handle, char *text, uint32_t size)
{
    if (!text)
        return LUMBRA_INVALID_PARAMETER;
    if (size > 0)
        text[0] = '\0';
    return guarded([=]() -> lumbra_result {
        std::string name;
        const lumbra_result result = current().connectorname(handle, name);
        if (result != LUMBRA_OK)
            return result;
        if (name.size() >= size)
            return LUMBRA_BUFFER_TOO_SMALL;
        std::memcpy(text, name.c_str(), name.size() + 1);
        return LUMBRA_OK;
    });
}

lumbra_result ReadSystemEDID(lumbra_handle handle, uint8_t *buffer, uint32_t size, uint32_t *length)
{
    if (!buffer || !length)
        return LUMBRA_INVALID_PARAMETER;
    *length = 0;
    return guarded([=]() -> lumbra_result {
        std::vector<uint8_t> data;
        const lumbra_result result = current().systemedid(handle, size, data);
        if (result != LUMBRA_OK)
            return result;
        // A backend gives at most size bytes; the cut is kept here all the same.
        const std::size_t count = std::min<std::size_t>(data.size(), size);
        std::copy(data.begin(), data.begin() + std::ptrdiff_t(count), buffer);
        *length = uint32_t(count);
        return LUMBRA_OK;
    });
}

// The driver calls hold no display state, and drvsetup makes them without
// InitLumbra: they follow the environment as it is now.
lumbra_result InstallDriver(uint32_t mode, uint32_t start)
{
    return guarded([=] { return choosebackend()->installdriver(mode, start); });
}

lumbra_result UninstallDriver(void)
{
    return guarded([] { return choosebackend()->uninstalldriver(); });
}

} // extern "C"
