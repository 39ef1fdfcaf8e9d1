// The EDIDs the system uses: the kernel may use another EDID for a display
// than its EEPROM holds (an override, a firmware file). Where the two differ
// over the blocks they declare, the kernel's copy gets an entry of its own.
#include "velquin.h"

#include "edid.h"
#include "edidblocks.h"
#include "sourceentry.h"

#include <QComboBox>

bool velquin::systemcopy(lumbra_handle handle, const unsigned char *busbytes, unsigned char *copy) const
{
    uint32_t length = 0;
    // No copy (a connector without an edid file) tells nothing about a difference.
    if (ReadSystemEDID(handle, copy, sourceentry::size, &length) != LUMBRA_OK || length == 0)
        return false;
    std::fill(copy + length, copy + sourceentry::size, static_cast<unsigned char>(0));
    return !sameedid(busbytes, copy);
}

void velquin::appendsystementry(int number, const unsigned char *copy)
{
    auto *decoder = new edid(copy);
    QString name;
    decoder->displayname(name);
    appendsource(decoder, false, name, tr("Anzeige %1 (System) : %2").arg(QString::number(number), name),
                 QStringLiteral("monitor.png"));
    sources.last()->systemof = number;
}

QString velquin::systemnotice() const
{
    QStringList numbers;
    for (const sourceentry *entry : sources) {
        if (entry->systemof > 0)
            numbers << QString::number(entry->systemof);
    }
    if (numbers.isEmpty())
        return QString();
    return tr("Das System verwendet für Anzeige %1 eine andere EDID, als die Anzeige enthält.")
        .arg(numbers.join(QStringLiteral(", ")));
}
