/*
 * Turns the data block area of a CTA-861 extension into a list and lays the extension out again
 * from a changed list. The functions that add, remove, move and replace share one path: read
 * checks the extension and copies its blocks, the list is changed, and write builds the new 128
 * bytes. Since write works on a copy, a refusal at any step returns the input bytes. Nothing is
 * kept between calls, so an index holds only for the bytes it was counted in.
 */
#include "ctablocks.h"

#include "fieldcodec.h"
#include "formatreferences.h"

#include <QCoreApplication>

namespace ctablocks {

namespace {

constexpr int ctatag = 0x02;
constexpr int revisionbyte = 1;
constexpr int offsetbyte = 2;
constexpr int headersize = 4;
// Index 127 is also the number of bytes in front of the checksum, so it serves both as a position
// and as the size limit.
constexpr int checksumbyte = blocksize - 1;
constexpr int descriptorsize = 18;

// The cast keeps bytes from 0x80 up positive where char is signed; without it, offsets, tags and
// shifted values would come out wrong.
int at(QByteArrayView bytes, int offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation.
QString text(const char *source)
{
    return QCoreApplication::translate("ctablocks", source);
}

// The 18-byte descriptors behind the data blocks, up to the last one that
// holds anything: a run of zeros in between is kept so that nothing after it
// is lost, the zeros behind the last are padding.
QList<QByteArray> descriptors(QByteArrayView block)
{
    QList<QByteArray> found;
    const int d = at(block, offsetbyte);
    // An offset below 4, including the 0 of an extension without timings, would point into the
    // header.
    if (d < headersize)
        return found;
    int kept = 0;
    // Only whole descriptors in front of the checksum are taken: from offset 4 at most six fit, as
    // 4 + 6 * 18 = 112 and a seventh would end at 130.
    for (int o = d; o + descriptorsize <= checksumbyte; o += descriptorsize) {
        const QByteArrayView chunk = block.sliced(o, descriptorsize);
        found.append(chunk.toByteArray());
        if (chunk.count('\0') != descriptorsize)
            kept = found.size();
    }
    found.resize(kept);
    return found;
}

} // namespace

// In a tag-7 block the extended tag takes the first payload byte, so the OUI starts one byte
// later. The bytes 03 0C 00 give 0x000C03. A block too short to hold all three bytes gives -1.
int datablock::oui() const
{
    int first = 1;
    if (tag() == extendedtag && (extended() == vendorvideo || extended() == vendoraudio))
        first = 2;
    else if (tag() != vendortag)
        return -1;
    if (bytes.size() < first + 3)
        return -1;
    return at(bytes, first) | at(bytes, first + 1) << 8 | at(bytes, first + 2) << 16;
}

// Three payload bytes under tag 1 give the header 1 << 5 | 3 = 0x23. A payload over 31 bytes is
// kept whole although its header length wraps; write() refuses it by its real size.
datablock datablock::make(int tag, QByteArrayView payload)
{
    datablock block;
    block.bytes.append(static_cast<char>(tag << 5 | (payload.size() & 0x1F)));
    block.bytes.append(payload);
    return block;
}

QList<int> extensions(QByteArrayView bytes)
{
    QList<int> found;
    // Starts at the second block, as block 0 is the base EDID, and ignores an incomplete block at
    // the end.
    for (qsizetype s = blocksize; s + blocksize <= bytes.size(); s += blocksize)
        if (at(bytes, int(s)) == ctatag)
            found.append(int(s));
    return found;
}

std::optional<QList<datablock>> read(QByteArrayView bytes, int extension, QString *why)
{
    const auto refuse = [why](const char *reason) {
        if (why)
            *why = text(reason);
        return std::nullopt;
    };
    // The range tests come first, so that the tag is not read outside the bytes.
    if (extension < blocksize || extension % blocksize != 0 || extension + blocksize > bytes.size()
        || at(bytes, extension) != ctatag)
        return refuse(QT_TRANSLATE_NOOP("ctablocks", "Hier liegt keine CTA-861-Erweiterung."));
    if (at(bytes, extension + revisionbyte) < 3)
        return refuse(QT_TRANSLATE_NOOP("ctablocks", "Eine CTA-861-Erweiterung vor Revision 3 hat keine Datenblöcke."));
    const int d = at(bytes, extension + offsetbyte);
    // Offset 0 means no data blocks and no timings. That is an empty list which can be edited,
    // unlike the refusals.
    if (d == 0)
        return QList<datablock>();
    if (d < headersize || d > checksumbyte)
        return refuse(QT_TRANSLATE_NOOP("ctablocks", "Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig."));
    QList<datablock> blocks;
    for (int p = headersize; p < d;) {
        const int length = at(bytes, extension + p) & 0x1F;
        // The blocks must end exactly at d: with d = 8, a header 0x23 at 4 ends at 4 + 1 + 3 = 8
        // and passes, while 0x24 is refused. A block with length 0 still moves p on by its header,
        // so the loop ends.
        if (p + 1 + length > d)
            return refuse(QT_TRANSLATE_NOOP("ctablocks", "Ein Datenblock reicht über den Beginn der Detailed Timings hinaus."));
        blocks.append(datablock{bytes.sliced(extension + p, 1 + length).toByteArray()});
        p += 1 + length;
    }
    return blocks;
}

int freebytes(QByteArrayView bytes, int extension)
{
    const auto blocks = read(bytes, extension);
    if (!blocks)
        return -1;
    // Counts what write() would lay out, without the zero padding: one 4-byte block and two
    // timings use 4 + 4 + 36 = 44 bytes and leave 83.
    int used = headersize;
    for (const datablock &block : *blocks)
        used += block.bytes.size();
    used += descriptors(bytes.sliced(extension, blocksize)).size() * descriptorsize;
    return checksumbyte - used;
}

editresult write(QByteArrayView bytes, int extension, const QList<datablock> &wanted)
{
    QString why;
    // The old list is needed below as well, to compare the block positions before and after the
    // change.
    const auto old = read(bytes, extension, &why);
    if (!old)
        return editresult::refused(bytes, why);
    QList<datablock> blocks = wanted;
    // An empty block has no header byte to take the tag from, so it must be stopped before the
    // layout.
    for (const datablock &block : blocks)
        if (block.bytes.isEmpty() || block.length() > largestpayload)
            return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("ctablocks", "Ein Datenblock hat 0 bis 31 Bytes Inhalt.")));
    // The blocks that point at video formats by position follow the formats.
    formatreferences::follow(*old, blocks);

    const QByteArrayView original = bytes.sliced(extension, blocksize);
    const QList<QByteArray> timings = descriptors(original);
    // The four header bytes are carried over, so the revision and byte 3 stay; only the offset
    // byte is set anew below.
    QByteArray block = original.first(headersize).toByteArray();
    for (const datablock &b : blocks) {
        // The header's length is the payload's, whatever the caller wrote there.
        block.append(static_cast<char>((at(b.bytes, 0) & 0xE0) | b.length()));
        block.append(b.bytes.sliced(1));
    }
    // Taken before the timings are appended, so d is the position right behind the data blocks.
    const int d = int(block.size());
    for (const QByteArray &timing : timings)
        block.append(timing);
    // Exactly 127 bytes still fit; 130 would report 3 missing.
    if (block.size() > checksumbyte) {
        const int missing = int(block.size()) - checksumbyte;
        return editresult::refused(bytes,
                                   text(QT_TRANSLATE_NOOP("ctablocks", "Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.")).arg(missing),
                                   missing);
    }
    // An extension that said "no data blocks, no timings" keeps saying so when it stays empty.
    const bool empty = blocks.isEmpty() && timings.isEmpty() && at(original, offsetbyte) == 0;
    block[offsetbyte] = static_cast<char>(empty ? 0 : d);
    // Fills up with zeros, the checksum byte included, which is why the checksum is computed only
    // afterwards.
    block.resize(blocksize, '\0');

    QByteArray result = bytes.toByteArray();
    // Old and new block are both 128 bytes long, so the blocks behind keep their offsets.
    result.replace(extension, blocksize, block);
    fieldcodec::fixchecksums(result, extension / blocksize, extension / blocksize);
    return editresult::done(result);
}

editresult add(QByteArrayView bytes, int extension, int index, const datablock &block)
{
    QString why;
    auto blocks = read(bytes, extension, &why);
    if (!blocks)
        return editresult::refused(bytes, why);
    // An index equal to the size is allowed and appends the block.
    if (index < 0 || index > blocks->size())
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("ctablocks", "Diesen Datenblock gibt es nicht.")));
    blocks->insert(index, block);
    return write(bytes, extension, *blocks);
}

editresult remove(QByteArrayView bytes, int extension, int index)
{
    QString why;
    auto blocks = read(bytes, extension, &why);
    if (!blocks)
        return editresult::refused(bytes, why);
    if (index < 0 || index >= blocks->size())
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("ctablocks", "Diesen Datenblock gibt es nicht.")));
    blocks->removeAt(index);
    return write(bytes, extension, *blocks);
}

editresult move(QByteArrayView bytes, int extension, int from, int to)
{
    QString why;
    auto blocks = read(bytes, extension, &why);
    if (!blocks)
        return editresult::refused(bytes, why);
    if (from < 0 || from >= blocks->size() || to < 0 || to >= blocks->size())
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("ctablocks", "Diesen Datenblock gibt es nicht.")));
    // `to` is the index the block has afterwards: moving 0 to 2 in A B C gives B C A.
    blocks->move(from, to);
    return write(bytes, extension, *blocks);
}

// The new block may differ in length from the old one; write() shifts what follows, or refuses
// when it no longer fits.
editresult replace(QByteArrayView bytes, int extension, int index, const datablock &block)
{
    QString why;
    auto blocks = read(bytes, extension, &why);
    if (!blocks)
        return editresult::refused(bytes, why);
    if (index < 0 || index >= blocks->size())
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("ctablocks", "Diesen Datenblock gibt es nicht.")));
    (*blocks)[index] = block;
    return write(bytes, extension, *blocks);
}

} // namespace ctablocks
