// Sending: the target dialog, the backup of the target's EDID, the
// page-by-page write into the chosen display's EDID memory and the
// verification by reading it back.
#include "senddialog.h"

#include "backupfile.h"
#include "checksum.h"
#include "edidlength.h"
#include "exception.h"
#include "imageresources.h"
#include "pause.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int displaysize = 256;
constexpr int blocksize = 128;
constexpr int extensionflag = 126; // byte 126: number of extension blocks
constexpr int pagesize = 8;        // one 24C02 page per write
// Longer than any 24C02 write cycle (at most 5 ms): the next page and the
// read-back never meet a busy EEPROM.
constexpr int pagepause = 50;
constexpr int resultlines = 5;    // the result line's height at least
constexpr int dialogwidth = 480;

const QColor successcolour(0, 128, 0);
const QColor failurecolour(192, 0, 0);

// Bytes written: only block 0 when no extension follows.
int sendlength(const unsigned char *bytes)
{
    return bytes[extensionflag] != 0 ? 2 * blocksize : blocksize;
}

// The library's text for a result code without its markup and final stop,
// to stand inside a sentence: "I2C Lesefehler".
QString errorphrase(unsigned code)
{
    QString text;
    exception::errortext(code, text);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

senddialog::senddialog()
    : QDialog(nullptr)
{
    setFixedWidth(dialogwidth);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    sourceline = new QLabel;
    sourceline->setTextFormat(Qt::PlainText);
    // A long file name is cut at the dialog's edge rather than widening it.
    sourceline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    targetgroup = new QGroupBox;
    targetbox = new QComboBox;
    targetbox->setFixedWidth(260);
    connect(targetbox, &QComboBox::currentIndexChanged, this, &senddialog::updatestate);
    auto *grouplayout = new QVBoxLayout(targetgroup);
    grouplayout->addWidget(targetbox);
    grouplayout->addStretch();

    sendbutton = new QPushButton;
    connect(sendbutton, &QPushButton::clicked, this, &senddialog::send);
    targetclose = new QPushButton;
    connect(targetclose, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QVBoxLayout;
    buttons->addSpacing(6);
    buttons->addWidget(sendbutton);
    buttons->addWidget(targetclose);

    auto *row = new QHBoxLayout;
    row->addWidget(targetgroup);
    row->addLayout(buttons);

    progressbar = new QProgressBar;
    progressbar->setFormat(QStringLiteral("%v / %m"));
    progressbar->setRange(0, blocksize / pagesize);
    progressbar->setValue(0);

    // A text field rather than a label: the backup's path has no blank to
    // break at, and the user may want to copy it.
    resultline = new QPlainTextEdit;
    resultline->setReadOnly(true);
    resultline->setFrameShape(QFrame::NoFrame);
    resultline->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    resultline->setFocusPolicy(Qt::ClickFocus);
    resultline->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultline->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette resultpalette = resultline->palette();
    resultpalette.setColor(QPalette::Base, resultpalette.color(QPalette::Window));
    resultline->setPalette(resultpalette);

    // Why "&Senden" cannot be clicked, when it cannot.
    hintline = new QLabel;
    hintline->setWordWrap(true);
    hintline->setTextFormat(Qt::PlainText);

    warninglabel = new QLabel;
    warninglabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    warninglabel->setWordWrap(true);
    warninglabel->setAlignment(Qt::AlignTop);
    warninglabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sourceline);
    layout->addLayout(row);
    layout->addWidget(hintline);
    layout->addWidget(progressbar);
    layout->addWidget(resultline);
    layout->addWidget(warninglabel);

    QWidget::setTabOrder(targetbox, sendbutton);
    retranslate();
}

void senddialog::retranslate()
{
    setWindowTitle(tr("EDID senden"));
    sourceline->setText(tr("Quelle: %1").arg(sourcename));
    targetgroup->setTitle(tr("Ziel-Hardware"));
    sendbutton->setText(tr("&Senden"));
    targetclose->setText(tr("S&chließen"));
    warninglabel->setText(tr("Bevor Sie die EDID Information absenden, vergewissern Sie sich bitte, dass das "
                             "Zielgerät nicht schreibgeschützt ist!"));
    updatestate();
}

QString senddialog::keyof(const target &display)
{
    return display.connector.isEmpty() ? display.name : display.connector;
}

void senddialog::prepare(const QByteArray &bytes, const QString &name, const QList<target> &displays, int current)
{
    exact = false;
    sourcetarget = current >= 0 && current < displays.size() ? current : -1;
    filltargets(bytes, name, displays);

    // The display of the last send, wherever the list has it now; before any
    // send the display whose entry is the source, and never a guess.
    int selected = -1;
    if (!lastsent.isEmpty()) {
        for (int index = 0; index < targets.size() && selected < 0; ++index) {
            if (keyof(targets.at(index)) == lastsent)
                selected = index;
        }
    } else {
        selected = sourcetarget;
    }
    targetbox->setCurrentIndex(selected);
    updatestate();
}

void senddialog::preparerestore(const QByteArray &bytes, const QString &name, const QList<target> &displays,
                                int index)
{
    sourcetarget = -1;
    filltargets(bytes, name, displays);
    exact = true;
    progressbar->setRange(0, displaysize / pagesize);
    targetbox->setCurrentIndex(index >= 0 && index < targets.size() ? index : -1);
    updatestate();
}

void senddialog::filltargets(const QByteArray &bytes, const QString &name, const QList<target> &displays)
{
    hassource = bytes.size() == displaysize;
    std::fill(std::begin(source), std::end(source), 0);
    if (hassource)
        std::copy(bytes.cbegin(), bytes.cend(), source);
    sourcename = name;
    targets = displays;

    const QSignalBlocker quiet(targetbox);
    targetbox->clear();
    const QIcon monitor(imagefile(QStringLiteral("monitor.png")));
    for (const target &display : std::as_const(targets))
        targetbox->addItem(monitor, display.name);

    sourceline->setText(tr("Quelle: %1").arg(sourcename));
    progressbar->setRange(0, sendlength(source) / pagesize);
    progressbar->setValue(0);
    resultline->clear();
}

void senddialog::updatestate()
{
    const bool chosen = targetbox->currentIndex() >= 0 && targetbox->currentIndex() < targets.size();
    sendbutton->setEnabled(hassource && chosen && !sending);
    if (targets.isEmpty())
        hintline->setText(tr("Keine Anzeige gelesen — F5 liest die Anzeigen."));
    else if (!chosen)
        hintline->setText(tr("Keine Anzeige gewählt: wählen Sie unter „Ziel-Hardware“ die Anzeige, die die EDID "
                             "erhalten soll."));
    else
        hintline->clear();
    hintline->setVisible(!hintline->text().isEmpty());
    fitheight();
}

void senddialog::fitheight()
{
    // The result line gets as many lines as its text needs at the line's
    // width, laid out as the text field wraps it, so that it never scrolls.
    const QMargins margins = layout()->contentsMargins();
    const qreal margin = resultline->document()->documentMargin();
    const qreal width = dialogwidth - margins.left() - margins.right() - 2 * resultline->frameWidth() - 2 * margin;
    int lines = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QStringList paragraphs = resultline->toPlainText().split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout text(paragraph, resultline->font());
        text.setTextOption(option);
        text.beginLayout();
        for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        text.endLayout();
    }
    // One line more than counted: rounding must never hide the last one.
    const int shown = std::max(resultlines, lines + 1);
    resultline->setFixedHeight(resultline->fontMetrics().lineSpacing() * shown + int(2 * margin)
                               + 2 * resultline->frameWidth());
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(dialogwidth)
                                                     : layout()->totalSizeHint().height();
    if (height != minimumHeight() || height != maximumHeight())
        setFixedHeight(height);
}

void senddialog::send()
{
    const int index = targetbox->currentIndex();
    // Without a source or a target there is nothing to send.
    if (!hassource || index < 0 || index >= targets.size() || sending)
        return;
    const target display = targets.at(index);
    const QString targetname = targetbox->itemText(index);
    lastsent = keyof(display);

    // The writing blocks the window: show the disabled button before it starts.
    sending = true;
    sendbutton->setEnabled(false);

    // A copy: the entry keeps its own bytes, wrong checksums included. A
    // backup goes back whole and as it is: a normal send of its declared
    // blocks would leave block 1 of the EEPROM as the last send left it.
    unsigned char buffer[displaysize] = {};
    std::copy(std::begin(source), std::end(source), buffer);
    const int length = exact ? displaysize : sendlength(buffer);
    if (!exact && !checksumvalid(1, buffer))
        buffer[blocksize - 1] = checksum(1, buffer);
    if (!exact && length == 2 * blocksize && !checksumvalid(2, buffer))
        buffer[2 * blocksize - 1] = checksum(2, buffer);

    progressbar->setRange(0, length / pagesize);
    progressbar->setValue(0);
    resultline->clear();
    repaint();

    // After the send the target's entry shows what the display holds: an
    // adaptation of it that is not saved is lost unless it is what is sent.
    QString backuppath;
    const bool keep = !display.modified || index == sourcetarget
                      || ask(tr("Änderungen verwerfen?"),
                             tr("Die Änderungen an Anzeige %1 gehen verloren: nach dem Senden zeigt ihr Eintrag, was "
                                "die Anzeige enthält.")
                                 .arg(index + 1));
    if (!keep || !backup(display, index + 1, backuppath)) {
        showresult(tr("Nichts gesendet: %1 bleibt unverändert.").arg(targetname), outcome::cancelled);
        sending = false;
        updatestate();
        targetclose->setFocus();
        return;
    }

    int offset = 0;
    lumbra_result result = LUMBRA_OK;
    unsigned char readback[displaysize] = {};
    bool readdone = false;
    lumbra_result readresult = LUMBRA_OK;
    QString status;
    int statustime = 3000;
    QString resulttext;
    outcome kind = outcome::failure;
    try {
        for (offset = 0; offset < length; offset += pagesize) {
            unsigned char page[1 + pagesize];
            page[0] = static_cast<unsigned char>(offset);
            std::copy(buffer + offset, buffer + offset + pagesize, page + 1);
            result = WriteI2CBuf(display.handle, LUMBRA_EDID_ADDRESS, page, sizeof page, 0);
            pause(pagepause);
            if (result != LUMBRA_OK)
                throw exception(result, QString(), this);
            progressbar->setValue(offset / pagesize + 1);
            progressbar->repaint();
        }

        readresult = ReadBusEDID256(display.handle, readback);
        readdone = true;
        // A read-back that failed holds no bytes of the display: it never
        // counts as a match, whatever its zeros happen to equal.
        if (readresult == LUMBRA_OK && std::equal(buffer, buffer + length, readback)) {
            status = tr("Das Schreiben von %1 war erfolgreich.").arg(targetname);
            kind = outcome::success;
            resulttext = status;
            if (!backuppath.isEmpty())
                resulttext += QLatin1Char(' ') + tr("Gesichert: %1").arg(backuppath);
        } else {
            status = tr("Das Schreiben von %1 war nicht erfolgreich. Eventuell ist die Ziel-Hardware "
                        "schreibgeschützt.")
                         .arg(targetname);
            statustime = 6000;
            resulttext = status + wayback(backuppath);
        }
    } catch (exception &) {
        // The code box has been shown; the pages before this one stay written.
        if (result == LUMBRA_I2C_WRITE_ERROR && offset == 0) {
            status = tr("Der IC von %1 ist schreibgeschützt.").arg(targetname);
            resulttext = status;
        } else if (result == LUMBRA_I2C_WRITE_ERROR) {
            status = tr("I2C Schreibfehler bei Adresse 0x%1.").arg(offset, 0, 16);
            // An "Adresse" in the status bar is easily read as the chip's I2C
            // address; here the place in the EEPROM is named as such.
            resulttext = tr("I2C Schreibfehler bei Speicherstelle 0x%1 (Byte %2).")
                             .arg(QString::number(offset, 16), QString::number(offset));
        } else {
            status = tr("Das Beschreiben von %1 konnte nicht durchgeführt werden.").arg(targetname);
            resulttext = status;
        }
        if (offset > 0) {
            resulttext += QLatin1Char(' ')
                          + tr("Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine "
                               "unvollständige EDID.")
                                .arg(offset)
                          + wayback(backuppath);
        }
    }
    emit statusmessage(status, statustime);
    showresult(resulttext, kind);

    // offset counts the bytes that reached the display. Once one page has,
    // its list entry shows what the display holds now, not what it held.
    if (offset > 0) {
        if (!readdone)
            readresult = ReadBusEDID256(display.handle, readback);
        if (readresult == LUMBRA_OK) {
            const QByteArray now(reinterpret_cast<const char *>(readback), displaysize);
            targets[index].listed = now;
            emit displayread(index, now);
        }
    }

    sending = false;
    updatestate();
    targetclose->setFocus();
}

QString senddialog::wayback(const QString &backuppath) const
{
    if (backuppath.isEmpty())
        return QLatin1Char(' ') + tr("Von der vorherigen EDID gibt es keine Sicherung.");
    return QLatin1Char(' ') + tr("Die vorherige EDID liegt in %1.").arg(backuppath) + QLatin1Char(' ')
           + tr("Zum Wiederherstellen: Datei → Sicherungen…, die Sicherung wählen, zurückschreiben.");
}

bool senddialog::backup(const target &display, int number, QString &backuppath)
{
    const QString unsaved =
        tr("Die aktuelle EDID von %1 konnte nicht gesichert werden (%2). Trotzdem senden?");
    // From the bus only: the kernel's copy, which ReadEDID256 falls back to,
    // dates from when the display was connected and need not be what the
    // EEPROM holds.
    unsigned char current[displaysize] = {};
    const lumbra_result read = ReadBusEDID256(display.handle, current);
    if (read != LUMBRA_OK)
        return ask(unsaved.arg(display.name.toHtmlEscaped(), errorphrase(read).toHtmlEscaped()));

    // Another monitor on the connector, or an EEPROM changed since the list
    // was read: the user chose the display by what the list showed.
    if (QByteArray(reinterpret_cast<const char *>(current), displaysize) != display.listed
        && !ask(tr("Anzeige %1 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). "
                   "Trotzdem senden?")
                    .arg(number)))
        return false;

    // The backup holds every block the display returns, those in its further
    // segments too; where they cannot be read it holds the two that were.
    QByteArray saved(reinterpret_cast<const char *>(current), displaysize);
    // Only an EDID says how many blocks follow: bytes without its header
    // (an erased or foreign EEPROM) are kept as the 256 the bus gave.
    static constexpr unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    const bool isedid = std::equal(std::begin(header), std::end(header), current);
    const int blocks = isedid ? edidlength::declaredblocks(current, displaysize) : 2;
    if (blocks > 2) {
        QByteArray all(blocks * blocksize, '\0');
        // Taken only where its first segment is what the bus gave: the
        // library falls back to the kernel's copy when a segment fails.
        if (ReadEDIDBlocks(display.handle, reinterpret_cast<uint8_t *>(all.data()), uint32_t(blocks)) == LUMBRA_OK
            && all.startsWith(saved))
            saved = all;
    }
    QString error;
    backuppath = backupfile::save(backupfile::folder(), QDateTime::currentDateTime(), display.name, display.connector,
                                  saved, error);
    if (backuppath.isEmpty())
        return ask(unsaved.arg(display.name.toHtmlEscaped(), error.toHtmlEscaped()));
    return true;
}

bool senddialog::ask(const QString &question, const QString &info)
{
    const exception box(question, info, 3, this);
    return box.answer() == QMessageBox::Yes;
}

void senddialog::showresult(const QString &text, outcome kind)
{
    QPalette palette = resultline->palette();
    if (kind == outcome::success)
        palette.setColor(QPalette::Text, successcolour);
    else if (kind == outcome::failure)
        palette.setColor(QPalette::Text, failurecolour);
    else
        palette.setColor(QPalette::Text, this->palette().color(QPalette::WindowText));
    resultline->setPalette(palette);
    resultline->setPlainText(text);
    fitheight();
}
