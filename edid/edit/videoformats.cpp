/*
 * Turns the video data blocks of a CTA-861 extension into a list of VICs with native marks, and
 * such a list back into blocks. Both directions start from the parsed block list of
 * ctablocks::read. Setting checks and encodes the whole list first, then swaps the video blocks in
 * the parsed list and hands it to ctablocks::write, so a refused format leaves the blocks as they
 * were.
 */
#include "videoformats.h"

#include "ctablocks.h"
#include "formatreferences.h"

#include <QCoreApplication>

using ctablocks::datablock;

namespace videoformats {

namespace {
constexpr int nativebit = 0x80;
constexpr int largestvic = 219;
} // namespace

bool canbenative(int vic)
{
    return vic >= 1 && vic <= 64;
}

QList<format> read(QByteArrayView bytes, int extension)
{
    QList<format> formats;
    const auto blocks = ctablocks::read(bytes, extension);
    if (!blocks)
        return formats;
    for (const char c : formatreferences::descriptors(*blocks)) {
        const int code = static_cast<unsigned char>(c);
        // Codes 129 to 192 are VIC 1 to 64 with bit 7 set; from 193 on bit 7 is part of the VIC
        // and no mark.
        formats.append({formatreferences::vic(code), code >= 129 && code <= 192});
    }
    return formats;
}

editresult set(QByteArrayView bytes, int extension, const QList<format> &formats)
{
    QString why;
    auto blocks = ctablocks::read(bytes, extension, &why);
    if (!blocks)
        return editresult::refused(bytes, why);
    QByteArray codes;
    QList<int> seen;
    for (const format &f : formats) {
        if (f.vic < 1 || (f.vic > 127 && f.vic < 193) || f.vic > largestvic)
            return editresult::refused(bytes, QCoreApplication::translate("videoformats", "VIC %1 gibt es nicht.").arg(f.vic));
        if (seen.contains(f.vic))
            return editresult::refused(bytes, QCoreApplication::translate("videoformats", "VIC %1 steht zweimal in der Liste.").arg(f.vic));
        // Bit 7 on a larger VIC would change the format or be lost in it: 65 | 0x80 is 193, a VIC
        // of its own.
        if (f.native && !canbenative(f.vic))
            return editresult::refused(bytes, QCoreApplication::translate("videoformats", "Nur VIC 1 bis 64 können als nativ markiert werden."));
        seen.append(f.vic);
        codes.append(static_cast<char>(f.native ? f.vic | nativebit : f.vic));
    }

    // The new video data blocks take the place of the first old one.
    int place = -1;
    // Going backwards keeps the indexes still to be visited valid, and `place` ends at the first
    // video block's position.
    for (qsizetype k = blocks->size() - 1; k >= 0; --k) {
        if (blocks->at(k).is(ctablocks::videotag)) {
            place = int(k);
            blocks->removeAt(k);
        }
    }
    if (place < 0)
        place = 0;
    // 40 formats give a block of 31 and one of 9; an empty list inserts none.
    for (qsizetype start = 0; start < codes.size(); start += ctablocks::largestpayload)
        blocks->insert(place++, datablock::make(ctablocks::videotag, QByteArrayView(codes).sliced(start, qMin<qsizetype>(ctablocks::largestpayload, codes.size() - start))));
    return ctablocks::write(bytes, extension, *blocks);
}

} // namespace videoformats
