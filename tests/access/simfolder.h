// A temporary folder of simulated displays, selected through LUMBRA_SIMULATION.
#ifndef SIMFOLDER_H
#define SIMFOLDER_H

#include "lumbra.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

class simfolder
{
public:
    // The variable belongs to the whole process, so two of these must not overlap: the first to go
    // unsets it for the other.
    simfolder() { qputenv("LUMBRA_SIMULATION", dir.path().toLocal8Bit()); }
    ~simfolder() { qunsetenv("LUMBRA_SIMULATION"); }

    // A recognisable image: byte i is seed + i.
    static QByteArray image(int seed, int size = 256)
    {
        // Values wrap at 256: with seed 250, byte 10 is 4.
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(seed + i);
        return bytes;
    }

    void add(const QString &name, const QByteArray &bytes) const { write(name, bytes); }
    void ini(const QByteArray &text) const { write("lumbra-sim.ini", text); }

    QByteArray file(const QString &name) const
    {
        QFile in(dir.filePath(name));
        // A missing file and an empty one both come back empty.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QString path() const { return dir.path(); }

private:
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
    }

    QTemporaryDir dir;
};

// Collects what is written to standard error while it lives (the library
// names bad files there).
class stderrcapture
{
public:
    stderrcapture()
    {
        // Flushed first, so that text buffered earlier still goes to the old standard error and
        // not into the capture.
        std::fflush(stderr);
        saved = dup(2);
        if (!file || saved < 0 || dup2(fileno(file), 2) < 0)
            qFatal("cannot capture standard error");
    }
    ~stderrcapture()
    {
        // Flushed while descriptor 2 still leads to the capture file; after dup2 the rest would
        // reach the real standard error.
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::fclose(file);
    }
    stderrcapture(const stderrcapture &) = delete;
    stderrcapture &operator=(const stderrcapture &) = delete;

    QByteArray text() const
    {
        std::fflush(stderr);
        QFile in;
        // The duplicate shares its position with descriptor 2. Reading from 0 to the end leaves
        // that position at the end, so later output is appended, and closing the duplicate leaves
        // the capture open.
        if (!in.open(dup(fileno(file)), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) || !in.seek(0))
            return QByteArray();
        return in.readAll();
    }

private:
    std::FILE *file = std::tmpfile();
    int saved = -1;
};

// ReadEDID256 into a buffer that starts as 0xAA, so that untouched bytes show.
inline lumbra_result readedid(lumbra_handle handle, QByteArray &bytes)
{
    bytes = QByteArray(256, char(0xAA));
    return ReadEDID256(handle, reinterpret_cast<uint8_t *>(bytes.data()));
}

inline lumbra_result writepage(lumbra_handle handle, int offset, const QByteArray &data, uint32_t address = 0x50)
{
    // The offset goes first, so 8 data bytes make a message of 9; only its low 8 bits are kept,
    // 0x108 becoming 0x08.
    QByteArray page = char(offset) + data;
    return WriteI2CBuf(handle, address, reinterpret_cast<const uint8_t *>(page.constData()), uint32_t(page.size()), 0);
}

#endif
