#include "devi2ctransport.h"

#include "flockwait.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace lumbra {

namespace {

// The major number of the kernel's i2c-dev nodes.
constexpr unsigned int i2cdevmajor = 89;

// Another DDC tool may hold the bus for a moment; give it half a second
// rather than interleaving our transaction with its own.
constexpr int buslockwait = 500;

} // namespace

bool isbusnode(const struct stat &node, const nodecheck &isbus)
{
    return S_ISCHR(node.st_mode) && major(node.st_rdev) == i2cdevmajor && isbus && isbus(node.st_rdev);
}

i2cstatus devi2ctransport::transfer(const std::string &device, const nodecheck &isbus, i2cmessage *messages,
                                    std::size_t count)
{
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENODEV || errno == ENXIO)
            return i2cstatus::nodevice;
        if (errno == EACCES || errno == EPERM)
            return i2cstatus::denied;
        return i2cstatus::openfailed;
    }
    // Only the i2c-dev node of the very adapter sysfs names gets the ioctl.
    struct stat node {};
    if (fstat(fd, &node) != 0 || !isbusnode(node, isbus) || !flockwait(fd, buslockwait)) {
        close(fd);
        return i2cstatus::openfailed;
    }

    std::vector<i2c_msg> parts(count);
    for (std::size_t i = 0; i < count; ++i) {
        parts[i].addr = messages[i].address;
        parts[i].flags = messages[i].read ? I2C_M_RD : 0;
        parts[i].len = messages[i].length;
        parts[i].buf = messages[i].data;
    }
    i2c_rdwr_ioctl_data data{};
    data.msgs = parts.data();
    data.nmsgs = uint32_t(count);
    const int sent = ioctl(fd, I2C_RDWR, &data);

    flock(fd, LOCK_UN);
    close(fd);
    return sent == int(count) ? i2cstatus::ok : i2cstatus::transferfailed;
}

} // namespace lumbra
