// Sending: the target dialog's list of displays, and the page-by-page write
// of the current entry into the chosen display's EDID memory, verified by
// reading it back.
#include "velquin.h"

#include "checksum.h"
#include "edid.h"
#include "exception.h"
#include "imageresources.h"
#include "pause.h"
#include "sourceentry.h"

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace {

constexpr int blocksize = 128;
constexpr int extensionflag = 126; // byte 126: number of extension blocks
constexpr int pagesize = 8;        // one 24C02 page per write
// Longer than any 24C02 write cycle (at most 5 ms): the next page and the
// read-back never meet a busy EEPROM.
constexpr int pagepause = 50;

} // namespace

void velquin::write()
{
    targetbox->clear();
    const QIcon monitor(imagefile(QStringLiteral("monitor.png")));
    for (int index = 0; index < sources.size(); ++index) {
        // Only a display takes an EDID; the system's copy of one is no display.
        if (sources.at(index)->isfile || sources.at(index)->systemof > 0)
            continue;
        QString text = sourcebox->itemText(index);
        // An adapted display entry is still the same display.
        if (text.endsWith(QLatin1Char('*')))
            text.chop(1);
        targetbox->addItem(monitor, text);
    }
    centerdialog(this, &targetdialog);
    targetdialog.exec();
}

void velquin::send()
{
    const int source = sourcebox->currentIndex();
    const int target = targetbox->currentIndex();
    // Target item t is display t; without a source or a target there is nothing to send.
    if (source < 0 || source >= decoders.size() || target < 0 || target >= monitorcount)
        return;
    const lumbra_handle handle = handles[target];
    const QString targetname = targetbox->itemText(target);

    // The writing blocks the window: show the disabled button before it starts.
    sendbutton->setEnabled(false);
    targetdialog.repaint();

    // A copy: the entry keeps its own bytes, wrong checksums included.
    unsigned char buffer[sourceentry::size] = {};
    decoders.at(source)->rawdata(reinterpret_cast<char *>(buffer));
    int length = blocksize;
    if (!checksumvalid(1, buffer))
        buffer[blocksize - 1] = checksum(1, buffer);
    if (buffer[extensionflag] != 0) {
        length = 2 * blocksize;
        if (!checksumvalid(2, buffer))
            buffer[2 * blocksize - 1] = checksum(2, buffer);
    }

    int offset = 0;
    lumbra_result result = LUMBRA_OK;
    try {
        for (offset = 0; offset < length; offset += pagesize) {
            unsigned char page[1 + pagesize];
            page[0] = static_cast<unsigned char>(offset);
            std::copy(buffer + offset, buffer + offset + pagesize, page + 1);
            result = WriteI2CBuf(handle, LUMBRA_EDID_ADDRESS, page, sizeof page, 0);
            pause(pagepause);
            if (result != LUMBRA_OK)
                throw exception(result);
        }

        unsigned char readback[sourceentry::size] = {};
        // A read-back that failed holds no bytes of the display: it never
        // counts as a match, whatever its zeros happen to equal.
        const bool same = ReadEDID256(handle, readback) == LUMBRA_OK
                          && std::equal(buffer, buffer + length, readback);
        if (same)
            statusbar->showMessage(tr("Das Schreiben von %1 war erfolgreich.").arg(targetname), 3000);
        else
            statusbar->showMessage(tr("Das Schreiben von %1 war nicht erfolgreich. Eventuell ist die "
                                      "Ziel-Hardware schreibgeschützt.")
                                       .arg(targetname),
                                   6000);
    } catch (exception &) {
        // The code box has been shown; the pages before this one stay written.
        QString message;
        if (result == LUMBRA_I2C_WRITE_ERROR && offset == 0)
            message = tr("Der IC von %1 ist schreibgeschützt.").arg(targetname);
        else if (result == LUMBRA_I2C_WRITE_ERROR)
            message = tr("I2C Schreibfehler bei Adresse 0x%1.").arg(offset, 0, 16);
        else
            message = tr("Das Beschreiben von %1 konnte nicht durchgeführt werden.").arg(targetname);
        statusbar->showMessage(message, 3000);
    }

    sendbutton->setEnabled(true);
    targetclose->setFocus();
}
