/*
 * Reads and rewrites the audio offer of a CTA-861 extension: the three-byte descriptors in its
 * audio blocks and the bits of its speaker block. Both readers walk the block list from
 * ctablocks::read and keep no state. Both setters change that list in memory and hand it to
 * ctablocks::write, which lays out the extension again or refuses, so a refusal leaves the
 * caller's bytes as they were.
 */
#include "audioformats.h"

#include "ctablocks.h"

#include <QCoreApplication>

using ctablocks::datablock;

namespace audioformats {

namespace {

constexpr int descriptorsize = 3;
// 31 / 3 = 10 whole descriptors; the one payload byte left over stays unused.
constexpr int perblock = ctablocks::largestpayload / descriptorsize;
constexpr int speakerpayload = 3;
constexpr int rates32to48 = 0x07; // 32, 44.1 and 48 kHz

// Where a new audio or speaker block goes: behind the last block of these tags,
// else behind the video data blocks, else first.
int placebehind(const QList<datablock> &blocks, int tag)
{
    // A negative tag is skipped by the t >= 0 test, so -1 asks for the place behind the video
    // blocks only.
    for (const int t : {tag, int(ctablocks::videotag)})
        for (qsizetype k = blocks.size() - 1; k >= 0; --k)
            if (t >= 0 && blocks[k].is(t))
                return int(k) + 1;
    return 0;
}

} // namespace

descriptor stereopcm(int depths)
{
    // The low three bits hold the channel count minus one, so two channels of LPCM give 1 << 3 | 1
    // = 0x09.
    return {static_cast<unsigned char>(lpcm << 3 | (2 - 1)), rates32to48, static_cast<unsigned char>(depths & 0x07)};
}

QList<descriptor> read(QByteArrayView bytes, int extension)
{
    QList<descriptor> found;
    const auto blocks = ctablocks::read(bytes, extension);
    if (!blocks)
        return found;
    for (const datablock &block : *blocks) {
        if (!block.is(ctablocks::audiotag))
            continue;
        // Byte 0 is the block header. One or two bytes at the end that make no whole descriptor
        // are skipped.
        for (int i = 1; i + descriptorsize <= block.bytes.size(); i += descriptorsize)
            found.append({static_cast<unsigned char>(block.bytes[i]), static_cast<unsigned char>(block.bytes[i + 1]),
                          static_cast<unsigned char>(block.bytes[i + 2])});
    }
    return found;
}

editresult set(QByteArrayView bytes, int extension, const QList<descriptor> &descriptors)
{
    QString why;
    auto blocks = ctablocks::read(bytes, extension, &why);
    if (!blocks)
        return editresult::refused(bytes, why);
    int place = -1;
    // Walking from the back keeps the indexes still to be visited valid after a removal, and
    // leaves place at the first audio block.
    for (qsizetype k = blocks->size() - 1; k >= 0; --k) {
        if (blocks->at(k).is(ctablocks::audiotag)) {
            place = int(k);
            blocks->removeAt(k);
        }
    }
    if (place < 0)
        place = placebehind(*blocks, -1);
    // 23 descriptors give blocks of 10, 10 and 3; an empty list inserts nothing. place moves on
    // with each block so that they keep their order.
    for (qsizetype start = 0; start < descriptors.size(); start += perblock) {
        QByteArray payload;
        for (qsizetype i = start; i < qMin<qsizetype>(descriptors.size(), start + perblock); ++i)
            payload.append(reinterpret_cast<const char *>(descriptors[i].data()), descriptorsize);
        blocks->insert(place++, datablock::make(ctablocks::audiotag, payload));
    }
    return ctablocks::write(bytes, extension, *blocks);
}

// Only the first speaker block counts. One with fewer than three payload bytes gives the bits it
// has, so an empty payload yields 0, not -1.
int speakers(QByteArrayView bytes, int extension)
{
    const auto blocks = ctablocks::read(bytes, extension);
    if (!blocks)
        return -1;
    for (const datablock &block : *blocks) {
        if (block.is(ctablocks::speakertag)) {
            int bits = 0;
            for (int i = 1; i < qMin<int>(int(block.bytes.size()), 1 + speakerpayload); ++i)
                bits |= static_cast<unsigned char>(block.bytes[i]) << 8 * (i - 1);
            return bits;
        }
    }
    return -1;
}

editresult setspeakers(QByteArrayView bytes, int extension, int speakers)
{
    QString why;
    auto blocks = ctablocks::read(bytes, extension, &why);
    if (!blocks)
        return editresult::refused(bytes, why);
    if (speakers < 0 || speakers > 0xFFFFFF)
        return editresult::refused(bytes, QCoreApplication::translate("audioformats", "Die Lautsprecherbelegung hat 24 Bits."));
    QByteArray payload;
    // Lowest byte first, as speakers() reads it: 0x000001 becomes 01 00 00.
    for (int i = 0; i < speakerpayload; ++i)
        payload.append(static_cast<char>(speakers >> 8 * i & 0xFF));
    const datablock block = datablock::make(ctablocks::speakertag, payload);
    int place = -1;
    // Takes out duplicates too, so at most one speaker block remains, at the place of the first.
    for (qsizetype k = blocks->size() - 1; k >= 0; --k) {
        if (blocks->at(k).is(ctablocks::speakertag)) {
            place = int(k);
            blocks->removeAt(k);
        }
    }
    if (speakers != 0) {
        if (place < 0)
            place = placebehind(*blocks, ctablocks::audiotag);
        blocks->insert(place, block);
    }
    return ctablocks::write(bytes, extension, *blocks);
}

} // namespace audioformats
