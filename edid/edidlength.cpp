#include "edidlength.h"

#include <QCoreApplication>

#include <algorithm>

namespace edidlength {

namespace {

constexpr unsigned char ctatag = 0x02;
constexpr int eeodbtag = 0x78; // the HDMI Forum's extended tag

// The EEODB count of block 1, or 0 when it holds none. As a sink must put it:
// a CTA block of revision 3 or later whose data block collection opens with
// an extended-tag block (tag 7) of at least two payload bytes, tag 0x78.
int eeodbcount(const unsigned char *block)
{
    if (block[0] != ctatag || block[1] < 3)
        return 0;
    const int collection = block[2];
    if (collection < 4 + 3 || collection > blocksize - 1)
        return 0;
    const unsigned char header = block[4];
    if ((header >> 5) != 7 || (header & 0x1F) < 2 || block[5] != eeodbtag)
        return 0;
    return block[6];
}

} // namespace

int declaredblocks(const unsigned char *data, qsizetype size)
{
    if (size <= extensionflag)
        return 1;
    int blocks = 1 + data[extensionflag];
    if (data[extensionflag] != 0 && size >= 2 * blocksize)
        blocks = std::max(blocks, 1 + eeodbcount(data + blocksize));
    return std::min(blocks, maxblocks);
}

int keptlength(const unsigned char *data, qsizetype size)
{
    return std::max(minimum, blocksize * declaredblocks(data, size));
}

QByteArray fit(const QByteArray &given, fitting *note)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(given.constData());
    const int declared = declaredblocks(bytes, given.size());
    const int length = std::max(minimum, blocksize * declared);
    QByteArray out = given.left(length);
    out.append(QByteArray(length - out.size(), '\0'));
    if (note) {
        note->declared = declared;
        const qsizetype whole = given.size() / blocksize;
        note->firstmissing = whole < declared ? int(whole) : -1;
        note->leftout = std::max<qsizetype>(0, given.size() - length);
    }
    return out;
}

QString fitnotice(const fitting &note)
{
    QStringList parts;
    if (note.padded()) {
        const int last = note.declared - 1;
        if (note.firstmissing == last)
            parts << QCoreApplication::translate("velquin", "Block %1 fehlt: mit Nullen aufgefüllt")
                         .arg(note.firstmissing);
        else
            parts << QCoreApplication::translate("velquin", "Blöcke %1 bis %2 fehlen: mit Nullen aufgefüllt")
                         .arg(QString::number(note.firstmissing), QString::number(last));
    }
    if (note.leftout > 0)
        parts << QCoreApplication::translate("velquin", "%1 Bytes hinter der EDID nicht übernommen")
                     .arg(note.leftout);
    return parts.join(QStringLiteral("; "));
}

} // namespace edidlength
