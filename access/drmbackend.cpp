#include "drmbackend.h"

#include "devi2ctransport.h"
#include "kmodloader.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace lumbra {

namespace {

constexpr const char *i2cdevmodule = "i2c-dev";

} // namespace

drmbackend::drmbackend(const accessenvironment &settings)
    : tree(settings.sysfsroot, settings.sysfsdevices),
      devdir(settings.devdir),
      transport(settings.transport ? settings.transport : std::make_shared<devi2ctransport>()),
      modules(settings.modules ? settings.modules : std::make_shared<kmodloader>())
{
}

lumbra_result drmbackend::init()
{
    if (!tree.listable())
        return LUMBRA_DRIVER_NOT_AVAILABLE;
    // Without any /dev/i2c-N node i2c-dev is not loaded: reading still works
    // through the kernel's copy, writing will not.
    std::error_code error;
    for (fs::directory_iterator it(devdir, error), end; !error && it != end; it.increment(error)) {
        if (i2cbusnumber(it->path().filename().string()) >= 0)
            return LUMBRA_OK;
    }
    return LUMBRA_DRIVER_NOT_AVAILABLE;
}

lumbra_result drmbackend::enumfirst(lumbra_handle &handle)
{
    snapshot = tree.connected();
    written.assign(snapshot.size(), false);
    return cursor.first(snapshot.size(), handle);
}

lumbra_result drmbackend::enumnext(lumbra_handle &handle)
{
    return cursor.next(handle);
}

std::string drmbackend::busdevice(long bus) const
{
    return devdir + "/i2c-" + std::to_string(bus);
}

nodecheck drmbackend::nodeof(const drmconnector &connector, long bus) const
{
    return [this, connector, bus](dev_t node) {
        dev_t expected = 0;
        return tree.ddcnode(connector, bus, expected) && node == expected;
    };
}

i2cstatus drmbackend::busread(const drmconnector &connector, long bus, uint8_t *buffer) const
{
    uint8_t offset = 0;
    uint8_t bytes[edidsize] = {};
    i2cmessage messages[2];
    messages[0].address = LUMBRA_EDID_ADDRESS;
    messages[0].data = &offset;
    messages[0].length = 1;
    messages[1].address = LUMBRA_EDID_ADDRESS;
    messages[1].read = true;
    messages[1].data = bytes;
    messages[1].length = edidsize;
    const i2cstatus status = transport->transfer(busdevice(bus), nodeof(connector, bus), messages, 2);
    if (status == i2cstatus::ok)
        std::copy(bytes, bytes + edidsize, buffer);
    return status;
}

lumbra_result drmbackend::read(lumbra_handle handle, uint8_t *buffer)
{
    // Segment 0 in one transfer, as it always was read.
    return readblocks(handle, edidsize / blocksize, buffer);
}

lumbra_result drmbackend::readblocks(lumbra_handle handle, uint32_t blocks, uint8_t *buffer)
{
    std::size_t index = 0;
    if (!cursor.index(handle, index))
        return LUMBRA_INVALID_DEVICE;
    const drmconnector &connector = snapshot[index];
    const std::size_t length = std::size_t(blocks) * blocksize;

    bool busfailed = false;
    const long bus = tree.ddcbus(connector);
    if (bus >= 0) {
        std::vector<uint8_t> bytes(length);
        i2cstatus status = i2cstatus::ok;
        // One transfer per 256-byte segment, as the kernel reads one: segment
        // N > 0 is chosen by writing N to the segment pointer, in the same
        // transfer as the offset and the read, so that no other transfer
        // comes between them (the pointer resets at the STOP).
        for (std::size_t start = 0; start < length && status == i2cstatus::ok; start += edidsize) {
            uint8_t segment = uint8_t(start / edidsize);
            uint8_t offset = 0;
            i2cmessage messages[3];
            std::size_t count = 0;
            if (segment > 0) {
                messages[count].address = LUMBRA_SEGMENT_ADDRESS;
                messages[count].data = &segment;
                messages[count].length = 1;
                ++count;
            }
            messages[count].address = LUMBRA_EDID_ADDRESS;
            messages[count].data = &offset;
            messages[count].length = 1;
            ++count;
            messages[count].address = LUMBRA_EDID_ADDRESS;
            messages[count].read = true;
            messages[count].data = bytes.data() + start;
            messages[count].length = uint16_t(std::min(edidsize, length - start));
            ++count;
            status = transport->transfer(busdevice(bus), nodeof(connector, bus), messages, count);
        }
        if (status == i2cstatus::ok) {
            std::copy(bytes.begin(), bytes.end(), buffer);
            return LUMBRA_OK;
        }
        busfailed = status == i2cstatus::transferfailed;
    }

    // After a write only the EEPROM itself can tell what it holds: the
    // kernel's copy is from the moment the display was connected, and
    // comparing against it would verify bytes that never arrived.
    if (written[index])
        return LUMBRA_I2C_READ_ERROR;

    // The bus could not be opened (no i2c-dev, no rights) or did not answer:
    // the kernel read the EDID when the display was connected.
    std::vector<uint8_t> data;
    switch (tree.edidfile(connector, data, length)) {
    case drmtree::edidstatus::ok:
        std::fill(buffer, buffer + length, uint8_t(0));
        std::copy(data.begin(), data.end(), buffer);
        return LUMBRA_OK;
    case drmtree::edidstatus::unreadable:
        return LUMBRA_I2C_READ_ERROR;
    case drmtree::edidstatus::missing:
        break;
    }
    return busfailed ? LUMBRA_I2C_READ_ERROR : LUMBRA_INVALID_EDID;
}

lumbra_result drmbackend::readbus(lumbra_handle handle, uint8_t *buffer)
{
    std::size_t index = 0;
    if (!cursor.index(handle, index))
        return LUMBRA_INVALID_DEVICE;
    const drmconnector &connector = snapshot[index];
    const long bus = tree.ddcbus(connector);
    if (bus < 0)
        return LUMBRA_DRIVER_NOT_OPEN;
    // The same codes as a write that meets the bus in that state.
    switch (busread(connector, bus, buffer)) {
    case i2cstatus::ok:
        return LUMBRA_OK;
    case i2cstatus::nodevice:
        return LUMBRA_DRIVER_NOT_INSTALLED;
    case i2cstatus::denied:
    case i2cstatus::openfailed:
        return LUMBRA_DRIVER_OPEN_FAILED;
    case i2cstatus::transferfailed:
        break;
    }
    return LUMBRA_I2C_READ_ERROR;
}

lumbra_result drmbackend::write(lumbra_handle handle, const uint8_t *buffer, uint32_t length)
{
    std::size_t index = 0;
    if (!cursor.index(handle, index))
        return LUMBRA_INVALID_DEVICE;
    const drmconnector &connector = snapshot[index];
    // The display may have been unplugged since the enumeration: the pages
    // were meant for that display, so a connector that no longer reads
    // connected gets nothing.
    if (!tree.isconnected(connector))
        return LUMBRA_INVALID_DEVICE;
    const long bus = tree.ddcbus(connector);
    if (bus < 0)
        return LUMBRA_DRIVER_NOT_OPEN;

    // The transport wants a writable pointer; the kernel only reads a write message.
    uint8_t page[9] = {};
    std::copy(buffer, buffer + length, page);
    i2cmessage message;
    message.address = LUMBRA_EDID_ADDRESS;
    message.data = page;
    message.length = uint16_t(length);
    const i2cstatus status = transport->transfer(busdevice(bus), nodeof(connector, bus), &message, 1);
    // A page the adapter took, even one it then refused, may have reached the
    // EEPROM in part; one that never left (no node, no rights, not the bus)
    // changed nothing, so the kernel's copy still holds.
    if (status == i2cstatus::ok || status == i2cstatus::transferfailed)
        written[index] = true;
    switch (status) {
    case i2cstatus::ok:
        return LUMBRA_OK;
    case i2cstatus::nodevice:
        return LUMBRA_DRIVER_NOT_INSTALLED;
    case i2cstatus::denied:
    case i2cstatus::openfailed:
        return LUMBRA_DRIVER_OPEN_FAILED;
    case i2cstatus::transferfailed:
        break;
    }
    return LUMBRA_I2C_WRITE_ERROR;
}

lumbra_result drmbackend::connectorname(lumbra_handle handle, std::string &name)
{
    std::size_t index = 0;
    if (!cursor.index(handle, index))
        return LUMBRA_INVALID_DEVICE;
    name = snapshot[index].folder;
    return LUMBRA_OK;
}

lumbra_result drmbackend::systemedid(lumbra_handle handle, std::size_t limit, std::vector<uint8_t> &data)
{
    std::size_t index = 0;
    if (!cursor.index(handle, index))
        return LUMBRA_INVALID_DEVICE;
    // Read afresh every time: an override or a detect changes it at any moment.
    switch (tree.edidfile(snapshot[index], data, std::min(limit, systemedidlimit))) {
    case drmtree::edidstatus::ok:
        return LUMBRA_OK;
    case drmtree::edidstatus::unreadable:
        return LUMBRA_I2C_READ_ERROR;
    case drmtree::edidstatus::missing:
        break;
    }
    return LUMBRA_DATA_NOT_FOUND;
}

lumbra_result drmbackend::installdriver(uint32_t, uint32_t)
{
    return modules->load(i2cdevmodule) == 0 ? LUMBRA_OK : LUMBRA_DRIVER_INSTALL_FAILED;
}

lumbra_result drmbackend::uninstalldriver()
{
    return modules->unload(i2cdevmodule) == 0 ? LUMBRA_OK : LUMBRA_DRIVER_UNINSTALL_FAILED;
}

} // namespace lumbra
