#include "drmtree.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumbra {

namespace {

bool alldigits(const std::string &text)
{
    return !text.empty() && text.size() < 10
           && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "cardN-NAME" gives card N and NAME; "card0", "renderD128", "version" give false.
bool parseconnector(const std::string &folder, drmconnector &connector)
{
    if (folder.compare(0, 4, "card") != 0)
        return false;
    const auto dash = folder.find('-', 4);
    if (dash == std::string::npos || dash + 1 >= folder.size())
        return false;
    const std::string number = folder.substr(4, dash - 4);
    if (!alldigits(number))
        return false;
    connector.folder = folder;
    connector.card = std::strtoul(number.c_str(), nullptr, 10);
    connector.name = folder.substr(dash + 1);
    return true;
}

std::string firstline(const fs::path &path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

} // namespace

long i2cbusnumber(const std::string &name)
{
    if (name.compare(0, 4, "i2c-") != 0)
        return -1;
    const std::string number = name.substr(4);
    // The kernel writes no leading zeros: "i2c-03" would be opened as i2c-3.
    if (!alldigits(number) || (number.size() > 1 && number[0] == '0'))
        return -1;
    return std::strtol(number.c_str(), nullptr, 10);
}

bool naturalless(const std::string &left, const std::string &right)
{
    std::size_t i = 0, j = 0;
    while (i < left.size() && j < right.size()) {
        const bool leftdigit = std::isdigit(static_cast<unsigned char>(left[i]));
        const bool rightdigit = std::isdigit(static_cast<unsigned char>(right[j]));
        if (leftdigit && rightdigit) {
            std::size_t a = i, b = j;
            while (a < left.size() && left[a] == '0')
                ++a;
            while (b < right.size() && right[b] == '0')
                ++b;
            std::size_t aend = a, bend = b;
            while (aend < left.size() && std::isdigit(static_cast<unsigned char>(left[aend])))
                ++aend;
            while (bend < right.size() && std::isdigit(static_cast<unsigned char>(right[bend])))
                ++bend;
            if (aend - a != bend - b)
                return aend - a < bend - b;
            const int order = left.compare(a, aend - a, right, b, bend - b);
            if (order != 0)
                return order < 0;
            i = aend;
            j = bend;
            continue;
        }
        if (left[i] != right[j])
            return static_cast<unsigned char>(left[i]) < static_cast<unsigned char>(right[j]);
        ++i;
        ++j;
    }
    if (left.size() - i != right.size() - j)
        return left.size() - i < right.size() - j;
    return left < right; // equal by value ("1" and "01"): any fixed order
}

drmtree::drmtree(std::string folder, std::string devicefolder)
    : root(std::move(folder)), devices(std::move(devicefolder))
{
}

bool drmtree::listable() const
{
    std::error_code error;
    fs::directory_iterator it(root, error);
    return !error;
}

std::vector<drmconnector> drmtree::connected() const
{
    std::vector<drmconnector> found;
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        drmconnector connector;
        if (parseconnector(it->path().filename().string(), connector) && isconnected(connector))
            found.push_back(connector);
    }
    std::sort(found.begin(), found.end(), [](const drmconnector &a, const drmconnector &b) {
        if (a.card != b.card)
            return a.card < b.card;
        return naturalless(a.name, b.name);
    });
    return found;
}

bool drmtree::isconnected(const drmconnector &connector) const
{
    return firstline(fs::path(root) / connector.folder / "status") == "connected";
}

long drmtree::ddcbus(const drmconnector &connector) const
{
    fs::path folder;
    return adapter(connector, folder);
}

bool drmtree::ddcnode(const drmconnector &connector, long bus, dev_t &node) const
{
    fs::path folder;
    if (bus < 0 || adapter(connector, folder) != bus)
        return false;
    // The kernel's i2c-dev gives each adapter folder a child i2c-dev/i2c-N
    // whose "dev" file holds the node's numbers as "MAJOR:MINOR".
    const std::string name = folder.filename().string();
    const std::string numbers = firstline(folder / "i2c-dev" / name / "dev");
    const auto colon = numbers.find(':');
    if (colon == std::string::npos || !alldigits(numbers.substr(0, colon)) || !alldigits(numbers.substr(colon + 1)))
        return false;
    node = makedev(unsigned(std::strtoul(numbers.substr(0, colon).c_str(), nullptr, 10)),
                   unsigned(std::strtoul(numbers.substr(colon + 1).c_str(), nullptr, 10)));
    return true;
}

long drmtree::adapter(const drmconnector &connector, fs::path &adapterfolder) const
{
    const fs::path folder = fs::path(root) / connector.folder;
    std::error_code error;
    const fs::path link = folder / "ddc";
    const fs::file_status linkstatus = fs::symlink_status(link, error);
    if (fs::exists(linkstatus)) {
        // The kernel links an adapter folder i2c-N below the device tree. A
        // link that dangles or leads anywhere else names no bus we may write
        // to, and then no other entry is taken in its place either.
        if (!fs::is_symlink(linkstatus))
            return -1;
        const fs::path target = fs::canonical(link, error);
        if (error || !fs::is_directory(target, error) || !insidedevices(target))
            return -1;
        adapterfolder = target;
        return i2cbusnumber(target.filename().string());
    }

    // DisplayPort connectors carry their AUX channel's I2C adapter as a child folder.
    long bus = -1;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const long number = i2cbusnumber(it->path().filename().string());
        if (number < 0)
            continue;
        std::error_code kind;
        if (bus >= 0 || !it->is_directory(kind) || it->is_symlink(kind))
            return -1; // more than one, or no adapter folder: not ours to guess
        bus = number;
        adapterfolder = it->path();
    }
    return error ? -1 : bus;
}

bool drmtree::insidedevices(const fs::path &target) const
{
    std::error_code error;
    const fs::path base = fs::canonical(devices, error);
    if (error)
        return false;
    const auto [stop, rest] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return stop == base.end() && rest != target.end();
}

drmtree::edidstatus drmtree::edidfile(const drmconnector &connector, std::vector<uint8_t> &data,
                                      std::size_t limit) const
{
    data.clear();
    const fs::path path = fs::path(root) / connector.folder / "edid";
    // Opened as every other file of a display is: without waiting (a FIFO
    // under that name would block for ever) and only when it is a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? edidstatus::missing : edidstatus::unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return edidstatus::unreadable;
    }
    // Even a limit of 0 tells a copy from none: one byte is looked at.
    data.resize(std::max<std::size_t>(limit, 1));
    std::size_t got = 0;
    bool failed = false;
    while (got < data.size()) {
        const ssize_t count = ::read(fd, data.data() + got, data.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        failed = count < 0;
        if (count <= 0)
            break;
        got += std::size_t(count);
    }
    ::close(fd);
    if (failed) {
        data.clear();
        return edidstatus::unreadable;
    }
    data.resize(std::min(got, limit));
    return got == 0 ? edidstatus::missing : edidstatus::ok;
}

} // namespace lumbra
