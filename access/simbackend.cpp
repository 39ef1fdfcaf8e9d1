#include "simbackend.h"

#include "flockwait.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumbra {

namespace {

// Neither the ini nor an image has any business being larger: an image is
// at most 32 KiB (256 blocks), and a sparse giant or a link to /dev/zero must not be read whole.
constexpr off_t filelimit = 64 * 1024;

// Another process holds an image only for the moment of its own page write;
// after five seconds the write gives up with an error.
constexpr int imagelockwait = 5000;

bool isimage(const fs::directory_entry &entry)
{
    std::error_code error;
    if (!entry.is_regular_file(error))
        return false;
    std::string suffix = entry.path().extension().string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return suffix == ".bin";
}

class descriptor
{
public:
    explicit descriptor(int handle) : fd(handle) {}
    ~descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    descriptor(const descriptor &) = delete;
    descriptor &operator=(const descriptor &) = delete;
    int get() const { return fd; }

private:
    int fd;
};

// Opens path without blocking (a FIFO would wait for a writer) and keeps it
// only when it is a regular file of at most filelimit bytes. On failure the
// result is -1 and why says what is wrong (errno tells a missing file).
int opensmallfile(const std::string &path, int flags, std::string &why)
{
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    int code = 0;
    if (fstat(fd, &info) != 0) {
        code = errno;
        why = std::strerror(code);
    } else if (!S_ISREG(info.st_mode)) {
        code = EINVAL;
        why = "not a regular file";
    } else if (info.st_size > filelimit) {
        code = EFBIG;
        why = "larger than 64 KiB";
    } else {
        return fd;
    }
    close(fd);
    errno = code;
    return -1;
}

// Reads up to limit bytes from the start of fd; false on a read error.
bool readupto(int fd, std::size_t limit, std::string &bytes)
{
    bytes.assign(limit, '\0');
    std::size_t done = 0;
    bool failed = false;
    while (done < limit) {
        const ssize_t count = pread(fd, bytes.data() + done, limit - done, off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        failed = count < 0;
        if (count <= 0)
            break;
        done += std::size_t(count);
    }
    bytes.resize(done);
    return !failed;
}

bool writeall(int fd, const uint8_t *data, std::size_t size, off_t offset, std::size_t &done)
{
    done = 0;
    while (done < size) {
        const ssize_t count = pwrite(fd, data + done, size - done, offset + off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += std::size_t(count);
    }
    return true;
}

} // namespace

simbackend::simbackend(std::string path) : folder(std::move(path)) {}

lumbra_result simbackend::init()
{
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "lumbra: LUMBRA_SIMULATION=%s is not a folder\n", folder.c_str());
        return LUMBRA_DRIVER_NOT_AVAILABLE;
    }
    const std::string inipath = (fs::path(folder) / configname).string();
    std::string why;
    const descriptor ini(opensmallfile(inipath, O_RDONLY, why));
    if (ini.get() < 0) {
        // Only a name that is not there at all means "no faults"; a link to
        // nothing, a link loop or a folder under that name is a mistake.
        struct stat link {};
        if (errno == ENOENT && lstat(inipath.c_str(), &link) != 0 && errno == ENOENT)
            return config.init;
        std::fprintf(stderr, "lumbra: %s: %s\n", inipath.c_str(), why.c_str());
        return LUMBRA_BAD_INSTRUCTION;
    }
    std::string text;
    if (!readupto(ini.get(), std::size_t(filelimit) + 1, text) || text.size() > std::size_t(filelimit)) {
        std::fprintf(stderr, "lumbra: %s: %s\n", inipath.c_str(),
                     text.size() > std::size_t(filelimit) ? "larger than 64 KiB" : std::strerror(errno));
        return LUMBRA_BAD_INSTRUCTION;
    }
    // Editors on other systems like to start UTF-8 text with a byte-order mark.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    if (!config.parse(text, why)) {
        std::fprintf(stderr, "lumbra: %s\n", why.c_str());
        config = simconfig();
        return LUMBRA_BAD_INSTRUCTION;
    }
    for (const auto &entry : config.displays) {
        if (!fs::exists(fs::path(folder) / entry.first, error))
            std::fprintf(stderr, "lumbra: %s names [%s], which is not in the folder\n", configname,
                         entry.first.c_str());
    }
    return config.init;
}

lumbra_result simbackend::enumfirst(lumbra_handle &handle)
{
    if (config.enumfirst != LUMBRA_OK) {
        snapshot.clear();
        cursor.first(0, handle);
        return config.enumfirst;
    }

    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (isimage(*it))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());

    snapshot.clear();
    snapshot.reserve(names.size());
    for (const std::string &name : names) {
        auto found = displays.find(name);
        if (found == displays.end()) {
            display fresh;
            fresh.name = name;
            const std::string path = (fs::path(folder) / name).string();
            std::string why;
            const descriptor file(opensmallfile(path, O_RDONLY, why));
            std::string bytes;
            if (file.get() >= 0) {
                fresh.readable = readupto(file.get(), maxblocks * blocksize, bytes);
            } else if (errno != EACCES && errno != EPERM) {
                // Gone, grown too large or no longer a file since the folder was
                // listed: no display. An image without read rights is shown as
                // a display that cannot be read.
                if (refused.insert(name).second)
                    std::fprintf(stderr, "lumbra: %s: %s; not taken as a display\n", path.c_str(), why.c_str());
                continue;
            }
            fresh.memory.load(reinterpret_cast<const uint8_t *>(bytes.data()), fresh.readable ? bytes.size() : 0);
            if (fresh.readable && bytes.size() > eeprom::size)
                fresh.further.assign(bytes.begin() + std::ptrdiff_t(eeprom::size), bytes.end());
            found = displays.emplace(name, std::move(fresh)).first;
        }
        snapshot.push_back(&found->second);
    }
    return cursor.first(snapshot.size(), handle);
}

lumbra_result simbackend::enumnext(lumbra_handle &handle)
{
    return cursor.next(handle);
}

simbackend::display *simbackend::find(lumbra_handle handle)
{
    std::size_t index = 0;
    return cursor.index(handle, index) ? snapshot[index] : nullptr;
}

const simfaults &simbackend::faultsof(const display &shown) const
{
    static const simfaults none;
    const auto found = config.displays.find(shown.name);
    return found == config.displays.end() ? none : found->second;
}

lumbra_result simbackend::read(lumbra_handle handle, uint8_t *buffer)
{
    const display *shown = find(handle);
    if (!shown)
        return LUMBRA_INVALID_DEVICE;
    const simfaults &faults = faultsof(*shown);
    if (faults.readfault != LUMBRA_OK)
        return faults.readfault;
    if (faults.busfault == LUMBRA_OK)
        return readbus(handle, buffer);
    // As on real displays: the bus does not answer, the kernel's copy does.
    std::vector<uint8_t> copy;
    const lumbra_result result = systemedid(handle, edidsize, copy);
    if (result != LUMBRA_OK)
        return faults.busfault;
    std::fill(buffer, buffer + edidsize, uint8_t(0));
    std::copy(copy.begin(), copy.end(), buffer);
    return LUMBRA_OK;
}

lumbra_result simbackend::readbus(lumbra_handle handle, uint8_t *buffer)
{
    const display *shown = find(handle);
    if (!shown)
        return LUMBRA_INVALID_DEVICE;
    const simfaults &faults = faultsof(*shown);
    if (faults.readfault != LUMBRA_OK)
        return faults.readfault;
    if (faults.busfault != LUMBRA_OK)
        return faults.busfault;
    if (!shown->readable)
        return LUMBRA_I2C_READ_ERROR;
    std::copy(shown->memory.data().begin(), shown->memory.data().end(), buffer);
    return LUMBRA_OK;
}

lumbra_result simbackend::readblocks(lumbra_handle handle, uint32_t blocks, uint8_t *buffer)
{
    const display *shown = find(handle);
    if (!shown)
        return LUMBRA_INVALID_DEVICE;
    const simfaults &faults = faultsof(*shown);
    if (faults.readfault != LUMBRA_OK)
        return faults.readfault;
    const std::size_t length = std::size_t(blocks) * blocksize;
    if (faults.busfault != LUMBRA_OK) {
        // As read(): the bus does not answer, the kernel's copy does.
        std::vector<uint8_t> copy;
        if (systemedid(handle, length, copy) != LUMBRA_OK)
            return faults.busfault;
        std::fill(buffer, buffer + length, uint8_t(0));
        std::copy(copy.begin(), copy.begin() + std::ptrdiff_t(std::min(copy.size(), length)), buffer);
        return LUMBRA_OK;
    }
    if (!shown->readable)
        return LUMBRA_I2C_READ_ERROR;
    // Segment 1 and beyond need the segment pointer, which this display refuses.
    if (faults.segmentnack && length > eeprom::size)
        return LUMBRA_I2C_READ_ERROR;
    const std::size_t first = std::min(length, eeprom::size);
    std::copy(shown->memory.data().begin(), shown->memory.data().begin() + std::ptrdiff_t(first), buffer);
    // Past the image the segments read as zeros.
    std::fill(buffer + first, buffer + length, uint8_t(0));
    const std::size_t rest = std::min(length - first, shown->further.size());
    std::copy(shown->further.begin(), shown->further.begin() + std::ptrdiff_t(rest), buffer + first);
    return LUMBRA_OK;
}

lumbra_result simbackend::write(lumbra_handle handle, const uint8_t *buffer, uint32_t length)
{
    display *shown = find(handle);
    if (!shown)
        return LUMBRA_INVALID_DEVICE;
    const simfaults &faults = faultsof(*shown);
    if (faults.writeprotect || !shown->readable)
        return LUMBRA_I2C_WRITE_ERROR;
    if (faults.writefault != LUMBRA_OK
        && (faults.writefaultat < 0
            || (unsigned(faults.writefaultat) / eeprom::pagesize) == (buffer[0] / eeprom::pagesize)))
        return faults.writefault;
    if (faults.ignorewrites)
        return LUMBRA_OK;

    eeprom changed = shown->memory;
    changed.write(buffer, length);
    if (config.persist && !persist(*shown, buffer, length))
        return LUMBRA_I2C_WRITE_ERROR;
    shown->memory = changed;
    return LUMBRA_OK;
}

bool simbackend::persist(const display &shown, const uint8_t *buffer, uint32_t length) const
{
    // Another process may work on the same image: under the lock only the page
    // this write touches is applied to the bytes the file holds now, in place,
    // so its other pages, its owner, its mode and its hard links stay as they are.
    std::string why;
    const descriptor file(opensmallfile((fs::path(folder) / shown.name).string(), O_RDWR, why));
    if (file.get() < 0 || !flockwait(file.get(), imagelockwait))
        return false;
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return false;

    const off_t page = off_t(buffer[0] & ~(eeprom::pagesize - 1));
    uint8_t image[eeprom::size] = {};
    std::size_t got = 0;
    while (got < eeprom::pagesize) {
        const ssize_t count = pread(file.get(), image + page + got, eeprom::pagesize - got, page + off_t(got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break; // past the end of a short file: zeros, as the image has them
        got += std::size_t(count);
    }
    uint8_t old[eeprom::pagesize];
    std::copy(image + page, image + page + eeprom::pagesize, old);
    eeprom changed;
    changed.load(image, sizeof image);
    changed.write(buffer, length);

    // A shorter file grows to the 256 bytes of the image; a longer one keeps
    // its further bytes.
    if (info.st_size < off_t(eeprom::size) && ftruncate(file.get(), off_t(eeprom::size)) != 0)
        return false;
    std::size_t written = 0;
    if (writeall(file.get(), changed.data().data() + page, eeprom::pagesize, page, written)
        && fsync(file.get()) == 0)
        return true;
    // Half a page must not stay behind: put back what the file held.
    std::size_t restored = 0;
    writeall(file.get(), old, written, page, restored);
    if (info.st_size < off_t(eeprom::size))
        (void)!ftruncate(file.get(), info.st_size);
    return false;
}

bool simbackend::logdriver(const std::string &line) const
{
    std::ofstream log(fs::path(folder) / driverlogname, std::ios::app);
    log << line << '\n';
    log.flush();
    return bool(log);
}

lumbra_result simbackend::connectorname(lumbra_handle handle, std::string &name)
{
    std::size_t index = 0;
    if (!cursor.index(handle, index))
        return LUMBRA_INVALID_DEVICE;
    const std::string &given = faultsof(*snapshot[index]).connector;
    name = given.empty() ? "card0-Virtual-" + std::to_string(index + 1) : given;
    return LUMBRA_OK;
}

lumbra_result simbackend::systemedid(lumbra_handle handle, std::size_t limit, std::vector<uint8_t> &data)
{
    const display *shown = find(handle);
    if (!shown)
        return LUMBRA_INVALID_DEVICE;
    const std::string &system = faultsof(*shown).system;
    if (system.empty()) {
        // The kernel read the EEPROM as the display holds it now.
        if (!shown->readable)
            return LUMBRA_DATA_NOT_FOUND;
        const auto &bytes = shown->memory.data();
        data.assign(bytes.begin(), bytes.end());
        data.insert(data.end(), shown->further.begin(), shown->further.end());
        data.resize(std::min(limit, data.size()));
        return LUMBRA_OK;
    }
    // Read at every call, so that a test or a demo can change it between refreshes.
    std::string why;
    const descriptor file(opensmallfile((fs::path(folder) / system).string(), O_RDONLY, why));
    if (file.get() < 0)
        return errno == ENOENT ? LUMBRA_DATA_NOT_FOUND : LUMBRA_I2C_READ_ERROR;
    std::string bytes;
    // Even a limit of 0 tells a copy from none: one byte is looked at.
    if (!readupto(file.get(), std::max<std::size_t>(std::min(limit, systemedidlimit), 1), bytes))
        return LUMBRA_I2C_READ_ERROR;
    if (bytes.empty())
        return LUMBRA_DATA_NOT_FOUND;
    data.assign(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), limit)));
    return LUMBRA_OK;
}

lumbra_result simbackend::installdriver(uint32_t mode, uint32_t start)
{
    return logdriver("InstallDriver " + std::to_string(mode) + " " + std::to_string(start))
               ? LUMBRA_OK
               : LUMBRA_DRIVER_INSTALL_FAILED;
}

lumbra_result simbackend::uninstalldriver()
{
    return logdriver("UninstallDriver") ? LUMBRA_OK : LUMBRA_DRIVER_UNINSTALL_FAILED;
}

} // namespace lumbra
