// A fake I2C bus and module loader for the real backend: they record every
// call and answer as the test says, so no test touches a real device.
#ifndef FAKEBUS_H
#define FAKEBUS_H

#include "i2ctransport.h"
#include "moduleloader.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <sys/sysmacros.h>

class fakebus : public lumbra::i2ctransport
{
public:
    struct message
    {
        uint16_t address;
        bool read;
        QByteArray data; // what was written, or the length of a read as zeros
    };
    struct transaction
    {
        QString device;
        QList<message> messages;
    };

    lumbra::i2cstatus answer = lumbra::i2cstatus::ok;
    // per device: the EDID memory behind 0x50; beyond 256 bytes its further
    // segments, chosen by the segment pointer at 0x30 (reset by every transaction)
    QMap<QString, QByteArray> memories;
    bool nacksegment = false;            // a write to 0x30 is not acknowledged
    QMap<QString, dev_t> nodes;          // per device: its numbers; without an entry 89:N for .../i2c-N
    std::function<void()> opened;        // runs once the node is open, before it is checked
    QList<transaction> log;              // only what was sent

    lumbra::i2cstatus transfer(const std::string &device, const lumbra::nodecheck &isbus,
                               lumbra::i2cmessage *messages, std::size_t count) override
    {
        const QString name = QString::fromStdString(device);
        if (opened)
            opened();
        const dev_t node = nodes.contains(name)
                               ? nodes.value(name)
                               : makedev(89, name.mid(name.lastIndexOf(QLatin1String("i2c-")) + 4).toUInt());
        if (!isbus || !isbus(node))
            return lumbra::i2cstatus::openfailed;
        transaction done{name, {}};
        int offset = 0;
        int segment = 0;
        bool nacked = false;
        for (std::size_t i = 0; i < count; ++i) {
            lumbra::i2cmessage &part = messages[i];
            if (part.read) {
                done.messages << message{part.address, true, QByteArray(part.length, '\0')};
                if (answer == lumbra::i2cstatus::ok) {
                    const QByteArray memory = memories.value(done.device);
                    for (int n = 0; n < part.length; ++n) {
                        const int at = segment * 256 + (offset + n) % 256;
                        part.data[n] = uint8_t(at < memory.size() ? memory[at] : 0);
                    }
                }
            } else {
                done.messages << message{part.address, false,
                                         QByteArray(reinterpret_cast<const char *>(part.data), part.length)};
                if (part.address == 0x30) {
                    nacked = nacksegment;
                    if (part.length > 0)
                        segment = part.data[0];
                } else if (part.length > 0) {
                    offset = part.data[0];
                }
            }
        }
        log << done;
        return nacked ? lumbra::i2cstatus::transferfailed : answer;
    }
};

class fakemodules : public lumbra::moduleloader
{
public:
    int answer = 0;
    QStringList calls;

    int load(const char *name) override
    {
        calls << QString("load %1").arg(QString::fromLatin1(name));
        return answer;
    }
    int unload(const char *name) override
    {
        calls << QString("unload %1").arg(QString::fromLatin1(name));
        return answer;
    }
};

#endif
