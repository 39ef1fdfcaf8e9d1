#include "formatreferences.h"

#include "hdmiblock.h"

using ctablocks::datablock;

namespace formatreferences {

namespace {

int at(const QByteArray &bytes, int offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

// The positions 3D marks can name: the first 16 short video descriptors.
constexpr int threedpositions = 16;

// For each new position, the old position of its format (-1 for a new format).
QList<int> origins(const QByteArray &before, const QByteArray &after)
{
    QList<bool> taken(before.size(), false);
    QList<int> from;
    for (const char code : after) {
        int found = -1;
        for (int i = 0; i < before.size() && found < 0; ++i)
            if (!taken[i] && vic(static_cast<unsigned char>(before[i])) == vic(static_cast<unsigned char>(code)))
                found = i;
        if (found >= 0)
            taken[found] = true;
        from.append(found);
    }
    return from;
}

// The 4:2:0 map anew: each position's bit is its format's old bit. Empty
// (nothing to say) when no bit is left.
QByteArray ycbcr420map(const QByteArray &block, const QList<int> &from)
{
    const QByteArray oldmap = block.sliced(2);
    QByteArray map((from.size() + 7) / 8, '\0');
    bool any = false;
    for (int j = 0; j < from.size(); ++j) {
        const int i = from[j];
        if (i >= 0 && i / 8 < oldmap.size() && (at(oldmap, i / 8) >> (i % 8) & 1)) {
            map[j / 8] = static_cast<char>(at(map, j / 8) | 1 << (j % 8));
            any = true;
        }
    }
    return any ? block.first(2) + map : QByteArray();
}

// The HDMI block's 3D part anew: the mask bits and the 2D VIC order entries
// go with their formats; an entry of a format removed or moved past the 16th
// position goes. "3D for the first 16 formats" becomes a mask when the first
// 16 are no longer the same formats.
QByteArray hdmithreed(const datablock &block, const QList<int> &from, int oldcount)
{
    const hdmiblock layout = hdmiblock::parse(block);
    if (!layout.video || layout.threedlength == 0)
        return block.bytes;
    const QByteArray &b = block.bytes;
    QList<int> to(oldcount, -1);
    for (int j = 0; j < from.size(); ++j)
        if (from[j] >= 0)
            to[from[j]] = j;

    int multi = layout.multi(block);
    int r = layout.threedstart;
    const int end = layout.threedstart + layout.threedlength;
    QByteArray part;
    if (multi == 1 || multi == 2) {
        if (r + 2 > end)
            return block.bytes;
        part.append(b.sliced(r, 2)); // 3D_Structure_ALL
        r += 2;
        int oldmask = 0;
        if (multi == 2) {
            if (r + 2 > end)
                return block.bytes;
            oldmask = at(b, r) << 8 | at(b, r + 1);
            r += 2;
        } else {
            oldmask = 0xFFFF;
        }
        int mask = 0;
        for (int j = 0; j < qMin<int>(from.size(), threedpositions); ++j)
            if (from[j] >= 0 && from[j] < threedpositions && (oldmask >> from[j] & 1))
                mask |= 1 << j;
        const int all = (1 << qMin<int>(int(from.size()), threedpositions)) - 1;
        if (multi == 1 && mask != all)
            multi = 2;
        if (multi == 2) {
            part.append(static_cast<char>(mask >> 8));
            part.append(static_cast<char>(mask & 0xFF));
        }
    }
    while (r < end) {
        const int entry = at(b, r);
        const int size = (entry & 0x0F) >= 8 ? 2 : 1;
        if (r + size > end)
            break;
        const int old = entry >> 4;
        const int now = old < oldcount ? to[old] : -1;
        if (now >= 0 && now < threedpositions) {
            part.append(static_cast<char>(now << 4 | (entry & 0x0F)));
            part.append(b.sliced(r + 1, size - 1));
        }
        r += size;
    }
    QByteArray result = b.first(layout.threedstart) + part + b.sliced(end);
    result[layout.videobyte] = static_cast<char>((at(b, layout.videobyte) & 0x9F) | multi << 5);
    result[layout.lengthbyte] = static_cast<char>((at(b, layout.lengthbyte) & 0xE0) | (part.size() & 0x1F));
    result[0] = static_cast<char>((at(b, 0) & 0xE0) | ((result.size() - 1) & 0x1F));
    return result;
}

// The HDMI VICs without those whose CTA-861 VIC was offered and no longer
// is: an HDMI VIC must have its equivalent among the video formats.
QByteArray hdmivics(const datablock &block, const QList<int> &gone)
{
    static const int equivalent[] = {0, 95, 94, 93, 98};
    const hdmiblock layout = hdmiblock::parse(block);
    if (!layout.video || layout.viccount == 0)
        return block.bytes;
    QByteArray b = block.bytes;
    for (int i = layout.vicstart + layout.viccount - 1; i >= layout.vicstart; --i) {
        const int code = at(b, i);
        if (code >= 1 && code <= 4 && gone.contains(equivalent[code]))
            b.remove(i, 1);
    }
    const int count = layout.viccount - int(block.bytes.size() - b.size());
    b[layout.lengthbyte] = static_cast<char>((at(b, layout.lengthbyte) & 0x1F) | count << 5);
    b[0] = static_cast<char>((at(b, 0) & 0xE0) | ((b.size() - 1) & 0x1F));
    return b;
}

// The preference block without the VICs no longer offered; empty when none is left.
QByteArray preference(const QByteArray &block, const QList<int> &gone)
{
    QByteArray result = block.first(2);
    for (int i = 2; i < block.size(); ++i) {
        const int svr = at(block, i);
        const bool isvic = (svr >= 1 && svr <= 127) || svr >= 193;
        if (!isvic || !gone.contains(svr))
            result.append(block[i]);
    }
    return result.size() > 2 ? result : QByteArray();
}

} // namespace

int vic(int code)
{
    return code >= 129 && code <= 192 ? code & 0x7F : code;
}

QByteArray descriptors(const QList<datablock> &blocks)
{
    QByteArray all;
    for (const datablock &block : blocks)
        if (block.is(ctablocks::videotag))
            all.append(block.bytes.sliced(1));
    return all;
}

void follow(const QList<datablock> &before, QList<datablock> &after)
{
    const QByteArray old = descriptors(before);
    const QByteArray now = descriptors(after);
    QList<int> oldvics, newvics;
    for (const char code : old)
        oldvics.append(vic(static_cast<unsigned char>(code)));
    for (const char code : now)
        newvics.append(vic(static_cast<unsigned char>(code)));
    if (oldvics == newvics)
        return;
    const QList<int> from = origins(old, now);
    QList<int> gone;
    for (const int v : oldvics)
        if (!newvics.contains(v))
            gone.append(v);

    for (qsizetype k = after.size() - 1; k >= 0; --k) {
        datablock &block = after[k];
        QByteArray changed = block.bytes;
        if (block.is(ctablocks::extendedtag, ctablocks::ycbcr420map) && block.length() > 1)
            changed = ycbcr420map(block.bytes, from);
        else if (block.is(ctablocks::vendortag) && block.oui() == ctablocks::hdmioui)
            changed = hdmivics(datablock{hdmithreed(block, from, int(old.size()))}, gone);
        else if (block.is(ctablocks::extendedtag, ctablocks::videopreference))
            changed = preference(block.bytes, gone);
        if (changed.isEmpty())
            after.removeAt(k);
        else
            block.bytes = changed;
    }
}

} // namespace formatreferences
