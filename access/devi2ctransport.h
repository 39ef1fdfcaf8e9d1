// The I2C transport of the real machine: open, flock and I2C_RDWR on /dev/i2c-N.
#ifndef LUMBRA_DEVI2CTRANSPORT_H
#define LUMBRA_DEVI2CTRANSPORT_H

#include "i2ctransport.h"

#include <sys/stat.h>

namespace lumbra {

// Whether the node opened under a bus's name is that bus: an i2c-dev
// character device (major 89) whose numbers isbus accepts. A file, another
// device (/dev/null's numbers) or another adapter's node is not, and neither
// is any node when no check is given.
bool isbusnode(const struct stat &node, const nodecheck &isbus);

class devi2ctransport : public i2ctransport
{
public:
    i2cstatus transfer(const std::string &device, const nodecheck &isbus, i2cmessage *messages,
                       std::size_t count) override;
};

} // namespace lumbra

#endif
