#include "edidfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

QString systemerror(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

bool edidfile::openregular(QFile &file, const QString &path, QString *error)
{
    // Opening without O_NONBLOCK would wait for ever on a FIFO (or a device
    // that never answers) before fstat could tell what it is.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = systemerror(errno);
        return false;
    }
    struct stat status {};
    QString refused;
    if (::fstat(fd, &status) != 0)
        refused = systemerror(errno);
    else if (S_ISDIR(status.st_mode))
        refused = systemerror(EISDIR);
    else if (!S_ISREG(status.st_mode))
        refused = QStringLiteral("not a regular file");
    if (!refused.isNull()) {
        ::close(fd);
        if (error)
            *error = refused;
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !file.open(fd, QIODevice::ReadOnly,
                                                                                     QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = systemerror(errno);
        ::close(fd);
        return false;
    }
    return true;
}

namespace {

// Reads up to `want` bytes from the start of file into data; false on a read
// error (a read error is not a short file: the zeros would hide a broken medium).
bool readupto(QFile &file, QByteArray &data, qint64 want, QString *error)
{
    data.resize(want);
    qint64 got = 0;
    while (got < want) {
        const qint64 n = file.read(data.data() + got, want - got);
        if (n < 0) {
            if (error)
                *error = file.errorString();
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    return true;
}

// The padding must not supply a missing header byte: a 7-byte file of
// 00 FF FF FF FF FF FF has no header, whatever the zeros after it say.
bool headed(const QByteArray &data, QString *error)
{
    if (data.size() < qsizetype(sizeof header) || !edidfile::hasheader(reinterpret_cast<const unsigned char *>(data.constData()))) {
        if (error)
            *error = QStringLiteral("no EDID header (00 FF FF FF FF FF FF 00)");
        return false;
    }
    return true;
}

} // namespace

edidfile::result edidfile::read(const QString &path, unsigned char *out, QString *error)
{
    QFile file;
    if (!openregular(file, path, error))
        return unreadable;
    QByteArray data;
    if (!readupto(file, data, size, error))
        return unreadable;
    frombytes(data, out);
    return headed(data, error) ? loaded : noheader;
}

edidfile::result edidfile::readall(const QString &path, QByteArray &out, edidlength::fitting *note, QString *error)
{
    QFile file;
    if (!openregular(file, path, error))
        return unreadable;
    QByteArray data;
    if (!readupto(file, data, edidlength::maxsize, error))
        return unreadable;
    if (!headed(data, error))
        return noheader;
    out = edidlength::fit(data, note);
    // What lies beyond the largest EDID was not read, but is left out all the same.
    if (note && data.size() == edidlength::maxsize)
        note->leftout += qMax<qint64>(0, file.size() - edidlength::maxsize);
    return loaded;
}

void edidfile::frombytes(const QByteArray &data, unsigned char *out)
{
    const qsizetype n = qMin<qsizetype>(data.size(), size);
    std::memset(out, 0, size);
    if (n > 0)
        std::memcpy(out, data.constData(), size_t(n));
}

bool edidfile::hasheader(const unsigned char *bytes)
{
    return std::memcmp(bytes, header, sizeof header) == 0;
}
