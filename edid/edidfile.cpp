#include "edidfile.h"

#include <QFile>

#include <cstring>

namespace {

const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

} // namespace

edidfile::result edidfile::read(const QString &path, unsigned char *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return unreadable;
    }
    // A read error is not a short file: the zeros would hide a broken medium.
    QByteArray data(size, '\0');
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(data.data() + got, size - got);
        if (n < 0) {
            if (error)
                *error = file.errorString();
            return unreadable;
        }
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    frombytes(data, out);
    if (!hasheader(out)) {
        if (error)
            *error = QStringLiteral("no EDID header (00 FF FF FF FF FF FF 00)");
        return noheader;
    }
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
