// The one door to an I2C bus device (/dev/i2c-N): a combined transaction of
// messages with a single STOP at its end. The real door is the I2C_RDWR ioctl;
// tests put a fake bus in its place.
#ifndef LUMBRA_I2CTRANSPORT_H
#define LUMBRA_I2CTRANSPORT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>

namespace lumbra {

struct i2cmessage
{
    uint16_t address = 0; // 7-bit
    bool read = false;
    uint8_t *data = nullptr;
    uint16_t length = 0;
};

enum class i2cstatus {
    ok,
    nodevice,       // the device node is missing: i2c-dev is not loaded
    denied,         // no rights to open the device node
    openfailed,     // the node exists but cannot be opened or locked
    transferfailed  // the adapter reported an error or the device did not acknowledge
};

// Asked once the node is open, with its device numbers: whether it is the bus
// meant. Asking only then leaves no gap in which another device could take
// the node's name, or another adapter the bus number.
using nodecheck = std::function<bool(dev_t node)>;

class i2ctransport
{
public:
    virtual ~i2ctransport() = default;
    // Nothing is sent (openfailed) unless isbus accepts the opened node.
    virtual i2cstatus transfer(const std::string &device, const nodecheck &isbus, i2cmessage *messages,
                               std::size_t count) = 0;
};

} // namespace lumbra

#endif
