// The I2C transport of the real machine: open, flock and I2C_RDWR on /dev/i2c-N.
#ifndef LUMBRA_DEVI2CTRANSPORT_H
#define LUMBRA_DEVI2CTRANSPORT_H

#include "i2ctransport.h"

namespace lumbra {

class devi2ctransport : public i2ctransport
{
public:
    i2cstatus transfer(const std::string &device, const nodecheck &isbus, i2cmessage *messages,
                       std::size_t count) override;
};

} // namespace lumbra

#endif
