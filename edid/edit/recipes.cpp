/*
 * Turns a recipe name into edited EDID bytes. Each recipe hands eachextension a mask of flag bits
 * to clear and a function that edits a list of data blocks; eachextension reads, compares and
 * writes back one extension at a time. Two recipes then also edit the base block of the result,
 * which is why they test ok() first. Bytes changed outside ctablocks::write are followed by a
 * checksum repair of their block. A refusal carries the bytes that came in, without the edits
 * already made to earlier extensions.
 */
#include "recipes.h"

#include "audioformats.h"
#include "ctablocks.h"
#include "fieldcodec.h"
#include "formatreferences.h"
#include "hdmiblock.h"
#include "timingdescriptor.h"
#include "vic.h"
#include "victable.h"

#include <QCoreApplication>

#include <functional>

using ctablocks::datablock;

namespace recipes {

namespace {

constexpr int blocksize = 128;
constexpr int revisionbyte = 1;
constexpr int flagsbyte = 3; // of a CTA extension: underscan, basic audio, YCbCr 4:4:4, 4:2:2, native count
constexpr int basicaudio = 0x40;
constexpr int ycbcrflags = 0x30;
constexpr int nativecount = 0x0F;
// From here on the offsets count from the start of the EDID, while the revision and flags bytes
// above are relative to an extension's start.
constexpr int edidrevision = 19;
constexpr int videoinput = 20;
constexpr int featuresupport = 24;
constexpr int colourencodings = 0x18; // byte 24 bits 4-3 of a digital EDID 1.4
constexpr int firstdescriptor = 54;
constexpr int fullhd = 16; // VIC 16: 1920x1080 at 60 Hz
constexpr int fullhdlines = 1080;
constexpr int supportsai = 0x80; // HDMI block byte 6
constexpr int deepcolourycbcr444 = 0x08; // HDMI block byte 6
constexpr int hdmiforumdc420byte = 7; // HDMI Forum blocks: DC_48bit_420, DC_36bit_420, DC_30bit_420
constexpr int deepcolour420 = 0x07;

int at(QByteArrayView bytes, int offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

// The titles are only marked for translation here: the list is built before main runs, when no
// translator can be installed yet, so title() looks them up at each call.
const QList<recipe> recipelist = {
    {"1080p-only", QT_TRANSLATE_NOOP("recipes", "Nur 1080p (4K-Formate entfernen)")},
    {"stereo-pcm", QT_TRANSLATE_NOOP("recipes", "Nur Stereo-PCM")},
    {"no-hdr", QT_TRANSLATE_NOOP("recipes", "Ohne HDR")},
    {"rgb-only", QT_TRANSLATE_NOOP("recipes", "Nur RGB")},
    {"dvi", QT_TRANSLATE_NOOP("recipes", "DVI (ohne Audio)")},
};

// Changes the data blocks of one extension, which has `room` bytes free.
using blockchange = std::function<void(QList<datablock> &, int room)>;

// Clears `flags` in byte 3 of every CTA-861 extension from revision 2 and
// changes the data blocks of those from revision 3; refused when one of them
// cannot be edited. Nothing that stays the same is rewritten.
editresult eachextension(QByteArrayView bytes, int flags, const blockchange &change)
{
    QByteArray result = bytes.toByteArray();
    for (const int e : ctablocks::extensions(result)) {
        const int revision = at(result, e + revisionbyte);
        if (revision >= 2 && (at(result, e + flagsbyte) & flags)) {
            result[e + flagsbyte] = static_cast<char>(at(result, e + flagsbyte) & ~flags);
            fieldcodec::fixchecksums(result, e / blocksize, e / blocksize);
        }
        // The flags are cleared by now, so a revision 2 extension gets that change although it has
        // no data blocks to edit.
        if (revision < 3 || !change)
            continue;
        QString why;
        const auto blocks = ctablocks::read(result, e, &why);
        if (!blocks)
            return editresult::refused(bytes, why);
        QList<datablock> changed = *blocks;
        change(changed, ctablocks::freebytes(result, e));
        if (changed == *blocks)
            continue;
        const editresult written = ctablocks::write(result, e, changed);
        if (!written.ok())
            return editresult::refused(bytes, written.refusal, written.missing);
        result = written.bytes;
    }
    return editresult::done(result);
}

void removeif(QList<datablock> &blocks, const std::function<bool(const datablock &)> &gone)
{
    blocks.removeIf(gone);
}

// A VIC the table does not know gives 0, so it passes as small enough and its format is kept.
int lines(int vic)
{
    const victable::entry *format = victable::find(vic);
    return format ? format->vactive : 0;
}

// The bytes of a list of VICs (from `first` on) without those of more than 1080 lines.
QByteArray withoutlarge(const QByteArray &block, int first, bool svr)
{
    QByteArray kept = block.first(first);
    for (int i = first; i < block.size(); ++i) {
        const int code = at(block, i);
        // A preference block also holds codes that are no VICs (0 and 128 to 192); these stay. In
        // the other blocks every byte counts as a VIC, and 129 to 192 lose their native mark
        // before the lookup: 144 is looked up as 16.
        const bool isvic = !svr || (code >= 1 && code <= 127) || code >= 193;
        if (!isvic || lines(formatreferences::vic(code)) <= fullhdlines)
            kept.append(block[i]);
    }
    // The header keeps its tag in the upper three bits and gets the new length: 0x43 with one of
    // three VICs dropped becomes 0x42.
    kept[0] = static_cast<char>((at(kept, 0) & 0xE0) | ((kept.size() - 1) & 0x1F));
    return kept;
}

void only1080pblocks(QList<datablock> &blocks, int)
{
    // Runs backwards so that removing a block does not shift those still to come. `block` refers
    // into the list and must not be used after removeAt.
    for (qsizetype k = blocks.size() - 1; k >= 0; --k) {
        datablock &block = blocks[k];
        if (block.is(ctablocks::videotag)) {
            block.bytes = withoutlarge(block.bytes, 1, false);
            if (block.length() == 0)
                blocks.removeAt(k);
        } else if (block.is(ctablocks::extendedtag, ctablocks::ycbcr420video)
                   || block.is(ctablocks::extendedtag, ctablocks::videopreference)) {
            block.bytes = withoutlarge(block.bytes, 2, block.extended() == ctablocks::videopreference);
            // A length of 1 is the extended tag alone.
            if (block.length() <= 1)
                blocks.removeAt(k);
        } else if (const hdmiblock layout = hdmiblock::parse(block); layout.video && layout.viccount > 0) {
            QByteArray &b = block.bytes;
            // The 3D bytes behind the VICs move up. The mask 0x1F then keeps their length and sets
            // the VIC count to 0: 0x42 turns into 0x02. The header length comes last, from the
            // shortened block.
            b.remove(layout.vicstart, layout.viccount);
            b[layout.lengthbyte] = static_cast<char>(at(b, layout.lengthbyte) & 0x1F);
            b[0] = static_cast<char>((at(b, 0) & 0xE0) | (b.size() - 1));
        }
    }
}

// A preferred detailed timing of more than 1080 lines becomes 1920x1080 at 60 Hz.
bool fullhdpreferred(QByteArray &bytes)
{
    if (bytes.size() < blocksize)
        return false;
    // Points into the buffer of `bytes`, so the image size has to be read before replace changes
    // that buffer.
    const auto *slot = reinterpret_cast<const unsigned char *>(bytes.constData()) + firstdescriptor;
    const std::optional<videotiming> preferred = timingdescriptor::decode(slot);
    if (!preferred || preferred->vactive <= fullhdlines)
        return false;
    // Each size is 12 bits in millimetres, the low eight in byte 12 or 13 and the upper four
    // sharing byte 14: 0x58, 0x52 and 0x21 give 0x258 and 0x152, so 600 x 338 mm.
    const int hsize = slot[12] | (slot[14] >> 4) << 8;
    const int vsize = slot[13] | (slot[14] & 0x0F) << 8;
    unsigned char replacement[timingdescriptor::size];
    if (!timingdescriptor::encode(*vic(fullhd), replacement, nullptr, hsize, vsize))
        return false;
    bytes.replace(firstdescriptor, timingdescriptor::size, reinterpret_cast<const char *>(replacement), timingdescriptor::size);
    fieldcodec::fixchecksums(bytes, 0, 0);
    return true;
}

editresult only1080p(QByteArrayView bytes)
{
    editresult result = eachextension(bytes, 0, only1080pblocks);
    if (!result.ok() || !fullhdpreferred(result.bytes))
        return result;
    // The first detailed timings no longer are the display's own pixel format:
    // no extension counts them as native any more.
    for (const int e : ctablocks::extensions(result.bytes)) {
        if (at(result.bytes, e + revisionbyte) >= 2 && (at(result.bytes, e + flagsbyte) & nativecount)) {
            result.bytes[e + flagsbyte] = static_cast<char>(at(result.bytes, e + flagsbyte) & ~nativecount);
            fieldcodec::fixchecksums(result.bytes, e / blocksize, e / blocksize);
        }
    }
    return result;
}

// Takes the audio blocks out from the last to the first and gathers what the new one needs.
// `place` ends as the index of the first audio block, which the removals behind it do not shift.
// Without an audio block the list stays unchanged.
editresult stereopcm(QByteArrayView bytes)
{
    return eachextension(bytes, 0, [](QList<datablock> &blocks, int room) {
        int place = -1;
        int oldsize = 0;
        int depths = 0x01; // 16 bits
        for (qsizetype k = blocks.size() - 1; k >= 0; --k) {
            if (!blocks[k].is(ctablocks::audiotag))
                continue;
            const QByteArray &b = blocks[k].bytes;
            for (int i = 1; i + 3 <= b.size(); i += 3) {
                // The first LPCM descriptor of the first block wins: the loop runs backwards.
                if ((at(b, i) >> 3 & 0x0F) == audioformats::lpcm && (at(b, i + 2) & 0x07)) {
                    depths = at(b, i + 2) & 0x07;
                    break;
                }
            }
            place = int(k);
            // Headers count too, as this is the room the old blocks give back.
            oldsize += int(b.size());
            blocks.removeAt(k);
        }
        if (place < 0)
            return;
        const audioformats::descriptor pcm = audioformats::stereopcm(depths);
        blocks.insert(place, datablock::make(ctablocks::audiotag, QByteArrayView(reinterpret_cast<const char *>(pcm.data()), 3)));
        // The length is given because the text holds zero bytes and would otherwise end after its
        // first byte.
        const QByteArray frontpair("\x01\x00\x00", 3);
        bool speakers = false;
        for (datablock &block : blocks) {
            if (block.is(ctablocks::speakertag)) {
                block = datablock::make(ctablocks::speakertag, frontpair);
                speakers = true;
            }
        }
        // Two channels need no speaker allocation: a new block goes in only where it fits.
        const int newsize = 1 + 3 + 1 + 3;
        // A lone audio block of 4 bytes gives way to 8, so 4 free bytes are needed; one with three
        // descriptors (10 bytes) already makes the room.
        if (!speakers && newsize - oldsize <= room)
            blocks.insert(place + 1, datablock::make(ctablocks::speakertag, frontpair));
    });
}

editresult nohdr(QByteArrayView bytes)
{
    return eachextension(bytes, 0, [](QList<datablock> &blocks, int) {
        removeif(blocks, [](const datablock &block) {
            return block.is(ctablocks::extendedtag, ctablocks::hdrstatic) || block.is(ctablocks::extendedtag, ctablocks::hdrdynamic)
                || (block.is(ctablocks::extendedtag, ctablocks::vendorvideo)
                    && (block.oui() == ctablocks::hdr10plusoui || block.oui() == ctablocks::dolbyoui));
        });
    });
}

void clearbits(datablock &block, int byte, int bits)
{
    // A block may end before its optional flag bytes, and a bit that is not there needs no
    // clearing.
    if (block.bytes.size() > byte)
        block.bytes[byte] = static_cast<char>(at(block.bytes, byte) & ~bits);
}

editresult rgbonly(QByteArrayView bytes)
{
    editresult result = eachextension(bytes, ycbcrflags, [](QList<datablock> &blocks, int) {
        // The formats only the 4:2:0 video data block offered are no longer offered at all.
        QList<int> only420;
        // Collected before the blocks are removed, since the preference block is filtered by this
        // list afterwards.
        for (const datablock &block : blocks)
            if (block.is(ctablocks::extendedtag, ctablocks::ycbcr420video))
                for (int i = 2; i < block.bytes.size(); ++i)
                    only420.append(at(block.bytes, i));
        removeif(blocks, [](const datablock &block) {
            return block.is(ctablocks::extendedtag, ctablocks::ycbcr420video) || block.is(ctablocks::extendedtag, ctablocks::ycbcr420map);
        });
        for (qsizetype k = blocks.size() - 1; k >= 0; --k) {
            datablock &block = blocks[k];
            if (block.is(ctablocks::vendortag) && block.oui() == ctablocks::hdmioui) {
                clearbits(block, hdmiblock::flagsbyte, deepcolourycbcr444);
            } else if ((block.is(ctablocks::vendortag) && block.oui() == ctablocks::hdmiforumoui)
                       || block.is(ctablocks::extendedtag, ctablocks::hdmiforumcapability)) {
                clearbits(block, hdmiforumdc420byte, deepcolour420);
            } else if (block.is(ctablocks::extendedtag, ctablocks::videopreference)) {
                QByteArray kept = block.bytes.first(2);
                for (int i = 2; i < block.bytes.size(); ++i)
                    if (!only420.contains(at(block.bytes, i)))
                        kept.append(block.bytes[i]);
                // Two bytes are the header and the extended tag, with no preference left.
                // Otherwise make builds a new header, so only the bytes from the extended tag on
                // are passed to it.
                if (kept.size() <= 2)
                    blocks.removeAt(k);
                else
                    block = datablock::make(ctablocks::extendedtag, kept.sliced(1));
            }
        }
    });
    if (!result.ok() || result.bytes.size() < blocksize)
        return result;
    // For analogue displays and before EDID 1.4, bits 4-3 of byte 24 tell the display's colour
    // type instead, so they are left alone there. Cleared here they mean RGB 4:4:4 only: 0x1A
    // becomes 0x02.
    const bool digital14 = (at(result.bytes, videoinput) & 0x80) && at(result.bytes, edidrevision) >= 4;
    if (digital14 && (at(result.bytes, featuresupport) & colourencodings)) {
        result.bytes[featuresupport] = static_cast<char>(at(result.bytes, featuresupport) & ~colourencodings);
        fieldcodec::fixchecksums(result.bytes, 0, 0);
    }
    return result;
}

editresult dvi(QByteArrayView bytes, bool keephdmi)
{
    return eachextension(bytes, basicaudio, [keephdmi](QList<datablock> &blocks, int) {
        removeif(blocks, [keephdmi](const datablock &block) {
            const int ext = block.extended();
            const bool audio = block.is(ctablocks::audiotag) || block.is(ctablocks::speakertag)
                || (block.tag() == ctablocks::extendedtag
                    && (ext == ctablocks::vendoraudio || ext == ctablocks::hdmiaudio || ext == ctablocks::roomconfiguration
                        || ext == ctablocks::speakerlocation));
            const bool hdmi = (block.is(ctablocks::vendortag) && (block.oui() == ctablocks::hdmioui || block.oui() == ctablocks::hdmiforumoui))
                || block.is(ctablocks::extendedtag, ctablocks::hdmiforumcapability);
            return audio || (hdmi && !keephdmi);
        });
        // Finds a block only when `keephdmi` let it stay.
        for (datablock &block : blocks)
            if (block.is(ctablocks::vendortag) && block.oui() == ctablocks::hdmioui)
                clearbits(block, hdmiblock::flagsbyte, supportsai);
    });
}

} // namespace

const QList<recipe> &all()
{
    return recipelist;
}

// The context must be the one given to QT_TRANSLATE_NOOP in the list, or the lookup fails and the
// source text is returned.
QString title(const recipe &r)
{
    return QCoreApplication::translate("recipes", r.title);
}

// The names tested here must match those in recipelist: a new recipe needs an entry there and a
// branch here. `keephdmi` matters to "dvi" alone.
editresult apply(QByteArrayView bytes, const QString &name, bool keephdmi)
{
    if (name == QLatin1String("1080p-only"))
        return only1080p(bytes);
    if (name == QLatin1String("stereo-pcm"))
        return stereopcm(bytes);
    if (name == QLatin1String("no-hdr"))
        return nohdr(bytes);
    if (name == QLatin1String("rgb-only"))
        return rgbonly(bytes);
    if (name == QLatin1String("dvi"))
        return dvi(bytes, keephdmi);
    return editresult::refused(bytes, QCoreApplication::translate("recipes", "Dieses Rezept gibt es nicht: %1").arg(name));
}

} // namespace recipes
