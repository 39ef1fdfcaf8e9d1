// The EDIDs the system uses: the kernel may use another EDID for a display
// than its EEPROM holds (an override, a firmware file). Where the two differ
// over the blocks they declare, the kernel's copy gets an entry of its own.
#include "velquin.h"

#include "edid.h"
#include "edidblocks.h"
#include "edidlength.h"
#include "sourceentry.h"

#include <QComboBox>

lumbra_result velquin::readdisplay(lumbra_handle handle, QByteArray &bytes, int &firstmissing) const
{
    firstmissing = -1;
    // Zeroed first, so a library that fills less than it should never leaves
    // stale bytes behind.
    bytes = QByteArray(sourceentry::size, '\0');
    const lumbra_result result = ReadEDID256(handle, reinterpret_cast<unsigned char *>(bytes.data()));
    if (result != LUMBRA_OK)
        return result;
    const int blocks = edidlength::declaredblocks(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                  bytes.size());
    if (blocks <= 2)
        return LUMBRA_OK;
    // Blocks 2 and beyond lie in further segments of the display's memory.
    QByteArray all(blocks * edidlength::blocksize, '\0');
    if (ReadEDIDBlocks(handle, reinterpret_cast<unsigned char *>(all.data()), uint32_t(blocks)) == LUMBRA_OK) {
        bytes = all;
    } else {
        // The two blocks read stay; the rest is zeros, and said to be.
        bytes.append(QByteArray(all.size() - bytes.size(), '\0'));
        firstmissing = 2;
    }
    return LUMBRA_OK;
}

bool velquin::systemcopy(lumbra_handle handle, const QByteArray &busbytes, QByteArray &copy) const
{
    QByteArray kernel(sourceentry::maxsize, '\0');
    uint32_t length = 0;
    if (ReadSystemEDID(handle, reinterpret_cast<unsigned char *>(kernel.data()), uint32_t(kernel.size()), &length)
        != LUMBRA_OK)
        return false;
    // Only whole blocks make an EDID: no copy, or one cut inside block 0,
    // tells nothing about a difference.
    kernel.truncate(length - length % edidlength::blocksize);
    if (kernel.isEmpty())
        return false;
    copy = edidlength::fit(kernel);
    return !sameedid(reinterpret_cast<const unsigned char *>(busbytes.constData()), busbytes.size(),
                     reinterpret_cast<const unsigned char *>(copy.constData()), copy.size());
}

void velquin::appendsystementry(int number, const QByteArray &copy)
{
    auto *entry = new sourceentry(sourceentry::origin::system, copy);
    entry->decoder().displayname(entry->name);
    entry->systemof = number;
    appendsource(entry, tr("Anzeige %1 (System) : %2").arg(QString::number(number), entry->name),
                 QStringLiteral("monitor.png"));
}

QString velquin::systemnotice() const
{
    QStringList numbers;
    for (const sourceentry *entry : entries) {
        if (entry->systemof > 0)
            numbers << QString::number(entry->systemof);
    }
    if (numbers.isEmpty())
        return QString();
    return tr("Das System verwendet für Anzeige %1 eine andere EDID, als die Anzeige enthält.")
        .arg(numbers.join(QStringLiteral(", ")));
}
