#include "simbackend.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumbra {

namespace {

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

} // namespace

simbackend::simbackend(std::string path) : folder(std::move(path)) {}

lumbra_result simbackend::init()
{
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "lumbra: LUMBRA_SIMULATION=%s is not a folder\n", folder.c_str());
        return LUMBRA_DRIVER_NOT_AVAILABLE;
    }
    const fs::path inipath = fs::path(folder) / configname;
    if (!fs::exists(inipath, error))
        return config.init;

    std::ifstream file(inipath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string why;
    if (!file || !config.parse(text.str(), why)) {
        if (why.empty())
            why = std::string("cannot read ") + inipath.string();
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
            std::ifstream file(fs::path(folder) / name, std::ios::binary);
            uint8_t bytes[eeprom::size] = {};
            file.read(reinterpret_cast<char *>(bytes), sizeof bytes);
            fresh.readable = !file.bad() && file.is_open();
            fresh.memory.load(bytes, std::size_t(file.gcount()));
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
    if (!shown->readable)
        return LUMBRA_I2C_READ_ERROR;
    std::copy(shown->memory.data().begin(), shown->memory.data().end(), buffer);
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
    if (config.persist && !persist(*shown, changed))
        return LUMBRA_I2C_WRITE_ERROR;
    shown->memory = changed;
    return LUMBRA_OK;
}

bool simbackend::persist(const display &shown, const eeprom &memory) const
{
    // The new image goes into a temporary file beside the old one and takes
    // its place in one rename, so that a write that fails half-way leaves the
    // old image whole. A longer file keeps its further bytes.
    std::error_code error;
    const fs::path target = fs::canonical(fs::path(folder) / shown.name, error); // a linked image: its file
    if (error || access(target.c_str(), W_OK) != 0)
        return false;
    struct stat info {};
    std::ifstream old(target, std::ios::binary);
    if (!old || stat(target.c_str(), &info) != 0)
        return false;
    std::string bytes{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
    if (old.bad())
        return false;
    if (bytes.size() < eeprom::size)
        bytes.resize(eeprom::size, '\0');
    std::copy(memory.data().begin(), memory.data().end(), bytes.begin());

    // A hidden name without the .bin suffix: never taken for a display.
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = fchmod(fd, info.st_mode & 07777) == 0;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written)
            done += std::size_t(count);
    }
    written = fsync(fd) == 0 && written;
    written = close(fd) == 0 && written;
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

bool simbackend::logdriver(const std::string &line) const
{
    std::ofstream log(fs::path(folder) / driverlogname, std::ios::app);
    log << line << '\n';
    log.flush();
    return bool(log);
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
