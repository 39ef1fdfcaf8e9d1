/*
 * Adds, removes, reorders and promotes detailed timings, and checks a timing against the display
 * range limits or widens them. A timing is named by its byte offset in the EDID: one of the four
 * base block slots, or a step of 18 bytes in an extension's timing area. Edits are made on a copy,
 * and a refusal returns the bytes that came in. Whatever takes 18 bytes out puts 18 back before
 * the block's end, so checksum bytes and later blocks keep their offsets. Other blocks touched get
 * their checksums repaired on the way; finish repairs the last one.
 */
#include "timingplacement.h"

#include "ctablocks.h"
#include "fieldcodec.h"

#include <QCoreApplication>

#include <cmath>

namespace timingplacement {

namespace {

constexpr int descriptorslots[] = {54, 72, 90, 108};
constexpr int lastslot = 108;
constexpr int blocksize = 128;
constexpr int edidversion = 18;
constexpr int edidrevision = 19;
constexpr int featuresupport = 24;
constexpr int preferredbit = 0x02;
constexpr int dummytag = 0x10;
constexpr int rangetag = 0xFD;

int at(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

QString text(const char *source)
{
    return QCoreApplication::translate("timingplacement", source);
}

// A timing starts with its pixel clock, which is not zero; display descriptors start with two zero
// bytes.
bool istiming(QByteArrayView bytes, int offset)
{
    return at(bytes, offset) != 0 || at(bytes, offset + 1) != 0;
}

// Free means all zeros or a dummy descriptor (tag 0x10 in byte 3); any other display descriptor
// holds data.
bool isfree(QByteArrayView bytes, int offset)
{
    const QByteArrayView slot = bytes.sliced(offset, descriptorsize);
    return slot.count('\0') == descriptorsize || (!istiming(bytes, offset) && at(bytes, offset + 2) == 0 && at(bytes, offset + 3) == dummytag);
}

bool isedid13(QByteArrayView bytes)
{
    return at(bytes, edidversion) == 1 && at(bytes, edidrevision) == 3;
}

QByteArray dummy()
{
    QByteArray d(descriptorsize, '\0');
    d[3] = static_cast<char>(dummytag);
    return d;
}

// The 18-byte chunks of an extension's timing area that hold anything.
int areaend(QByteArrayView bytes, int extension)
{
    const int d = at(bytes, extension + 2);
    int end = d;
    // Byte 127 is the checksum and not part of the area. Empty chunks before the last used one
    // count as occupied: with d = 10 and a timing only at 28 the end is 46, with none at all it is
    // 10.
    for (int o = d; o + descriptorsize <= blocksize - 1; o += descriptorsize)
        if (bytes.sliced(extension + o, descriptorsize).count('\0') != descriptorsize)
            end = o + descriptorsize;
    return end;
}

// The extension that holds `offset` in its timing area, -1 for none.
int extensionof(QByteArrayView bytes, int offset)
{
    for (const int e : ctablocks::extensions(bytes)) {
        const int d = at(bytes, e + 2);
        // Only whole steps of 18 from the area's start count, so an offset in the middle of a
        // timing finds no extension. A d below 4 means there is no timing area.
        if (d >= 4 && offset >= e + d && offset + descriptorsize <= e + blocksize - 1 && (offset - e - d) % descriptorsize == 0)
            return e;
    }
    return -1;
}

bool isbaseslot(int offset)
{
    return std::find(std::begin(descriptorslots), std::end(descriptorslots), offset) != std::end(descriptorslots);
}

// The extensions' native count covers the first timings of the EDID: one of
// them taken out, the count goes down by one.
void countremoval(QByteArray &bytes, int index)
{
    for (const int e : ctablocks::extensions(bytes)) {
        const int flags = at(bytes, e + 3);
        if (at(bytes, e + 1) >= 2 && index < (flags & 0x0F)) {
            // The count is the lower four bits and greater than `index`, so it is at least 1 and
            // the subtraction does not borrow from the flags above. 0xF2 becomes 0xF1 for index 1
            // and stays for index 2.
            bytes[e + 3] = static_cast<char>(flags - 1);
            fieldcodec::fixchecksums(bytes, e / blocksize, e / blocksize);
        }
    }
}

editresult finish(QByteArray bytes, int block)
{
    fieldcodec::fixchecksums(bytes, block, block);
    return editresult::done(bytes);
}

// Takes the 18 bytes at `offset` out of an extension's timing area: those behind move up, zeros follow.
void closeup(QByteArray &bytes, int extension, int offset)
{
    // The offset of the checksum byte. With 18 bytes out it lies at end - 18, so zeros inserted
    // there push it and all later blocks back into place: for the extension at 128 they fill 237
    // to 254.
    const int end = extension + blocksize - 1;
    bytes.remove(offset, descriptorsize);
    bytes.insert(end - descriptorsize, QByteArray(descriptorsize, '\0'));
}

} // namespace

// The order, base block first and then the extensions, matters: countremoval compares an index in
// this list with the native count, and move takes its neighbour from it.
QList<int> timings(QByteArrayView bytes)
{
    QList<int> found;
    if (bytes.size() < blocksize)
        return found;
    for (const int o : descriptorslots)
        if (istiming(bytes, o))
            found.append(o);
    for (const int e : ctablocks::extensions(bytes)) {
        const int d = at(bytes, e + 2);
        if (d < 4)
            continue;
        for (int o = d; o + descriptorsize <= blocksize - 1; o += descriptorsize)
            if (istiming(bytes, e + o))
                found.append(e + o);
    }
    return found;
}

int freeslot(QByteArrayView bytes)
{
    if (bytes.size() < blocksize)
        return -1;
    for (const int o : descriptorslots)
        if (isfree(bytes, o))
            return o;
    return -1;
}

editresult addtobase(QByteArrayView bytes, const unsigned char timing[descriptorsize], bool *nobaseslot)
{
    const int slot = freeslot(bytes);
    if (nobaseslot)
        *nobaseslot = slot < 0;
    if (slot < 0)
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Im Basisblock ist kein Deskriptor frei.")));
    // Detailed timings come before the display descriptors: the new one goes
    // behind the last timing, the descriptors from there to the free slot
    // move down into it.
    QByteArray result = bytes.toByteArray();
    // Removed first: the three descriptors left then sit at 54, 72 and 90, and 108 no longer
    // starts one, hence the test against lastslot. With a timing at 54, others at 72 and 90 and
    // the free slot at 108, the place is 72 and the others move to 90 and 108.
    result.remove(slot, descriptorsize);
    int place = firstslot;
    for (const int o : descriptorslots)
        if (o < lastslot && istiming(result, o))
            place = o + descriptorsize;
    result.insert(place, reinterpret_cast<const char *>(timing), descriptorsize);
    return finish(result, 0);
}

editresult addtoextension(QByteArrayView bytes, int extension, const unsigned char timing[descriptorsize])
{
    QString why;
    // Read only to learn whether the data blocks can be parsed; the blocks themselves are not
    // used.
    if (!ctablocks::read(bytes, extension, &why))
        return editresult::refused(bytes, why);
    int d = at(bytes, extension + 2);
    QByteArray result = bytes.toByteArray();
    if (d == 0) {
        // "No data blocks, no timings": the timings start behind the header.
        d = 4;
        result[extension + 2] = static_cast<char>(d);
    }
    const int end = areaend(result, extension);
    if (end + descriptorsize > blocksize - 1) {
        // With d = 4 six timings end at 112; a seventh would need 130 where only 127 are there, so
        // 3 are missing.
        const int missing = end + descriptorsize - (blocksize - 1);
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.")).arg(missing), missing);
    }
    // Behind the last timing; padding bytes in the way are zeros already or become the timing.
    result.replace(extension + end, descriptorsize, reinterpret_cast<const char *>(timing), descriptorsize);
    return finish(result, extension / blocksize);
}

editresult remove(QByteArrayView bytes, int offset)
{
    if (bytes.size() >= blocksize && isbaseslot(offset) && istiming(bytes, offset)) {
        // The freed slot gets a dummy, which is a display descriptor, so this version has nothing
        // to fill it with.
        if (at(bytes, edidversion) == 1 && at(bytes, edidrevision) == 0)
            return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "EDID 1.0 kennt in den Deskriptoren nur Detailed Timings.")));
        QByteArray result = bytes.toByteArray();
        result.remove(offset, descriptorsize);
        result.insert(lastslot, dummy());
        // From EDID 1.3 on, the first descriptor is the preferred timing.
        if (at(bytes, edidversion) == 1 && at(bytes, edidrevision) >= 3 && !istiming(result, firstslot))
            return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Ab EDID 1.3 muss der erste Deskriptor ein Detailed Timing sein.")));
        // The index comes from `bytes`, as the timing is no longer in `result`.
        countremoval(result, int(timings(bytes).indexOf(offset)));
        return finish(result, 0);
    }
    const int e = extensionof(bytes, offset);
    if (e < 0 || !istiming(bytes, offset))
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Hier liegt kein Detailed Timing.")));
    QByteArray result = bytes.toByteArray();
    closeup(result, e, offset);
    countremoval(result, int(timings(bytes).indexOf(offset)));
    return finish(result, e / blocksize);
}

editresult move(QByteArrayView bytes, int offset, bool up)
{
    const QList<int> all = timings(bytes);
    const qsizetype index = all.indexOf(offset);
    const qsizetype other = up ? index - 1 : index + 1;
    const bool base = isbaseslot(offset);
    // The neighbour in the list need not be 18 bytes away: a display descriptor between the two
    // stays where it is. Both timings must lie in the same block, so one checksum repair covers
    // the swap. The index is tested first because an unknown offset has no neighbour.
    if (index < 0 || other < 0 || other >= all.size() || isbaseslot(all[other]) != base
        || (!base && extensionof(bytes, all[other]) != extensionof(bytes, offset)))
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Dieses Timing lässt sich nicht weiter verschieben.")));
    QByteArray result = bytes.toByteArray();
    const QByteArray first = result.mid(offset, descriptorsize);
    result.replace(offset, descriptorsize, result.mid(all[other], descriptorsize));
    result.replace(all[other], descriptorsize, first);
    return finish(result, offset / blocksize);
}

editresult setpreferred(QByteArrayView bytes, int offset)
{
    if (bytes.size() < blocksize || !timings(bytes).contains(offset))
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Hier liegt kein Detailed Timing.")));
    QByteArray result = bytes.toByteArray();
    const QByteArray timing = result.mid(offset, descriptorsize);
    if (isbaseslot(offset)) {
        // Slots 54 to offset turn by one: the timing first, the others behind it in their order.
        result.remove(offset, descriptorsize);
        result.insert(firstslot, timing);
    } else {
        const int e = extensionof(bytes, offset);
        const int slot = freeslot(result);
        // A free base slot takes the timing in and the extension closes up; 18 bytes out and 18 in
        // keep `offset` valid for closeup. With no free slot the timing and the first descriptor
        // change places.
        if (slot >= 0) {
            result.remove(slot, descriptorsize);
            result.insert(firstslot, timing);
            closeup(result, e, offset);
        } else {
            result.replace(offset, descriptorsize, result.mid(firstslot, descriptorsize));
            result.replace(firstslot, descriptorsize, timing);
        }
        fieldcodec::fixchecksums(result, e / blocksize, e / blocksize);
    }
    // In EDID 1.3 this bit marks the first timing as preferred. In 1.4 it says instead that this
    // timing has the native format, so it is not set there.
    if (isedid13(result))
        result[featuresupport] = static_cast<char>(at(result, featuresupport) | preferredbit);
    return finish(result, 0);
}

namespace {

struct limits
{
    int offset = -1;
    int flags = 0;
    int vmin = 0, vmax = 0, hmin = 0, hmax = 0, clock = 0; // Hz, kHz, MHz
};

limits findlimits(QByteArrayView bytes)
{
    limits l;
    if (bytes.size() < blocksize)
        return l;
    for (const int o : descriptorslots) {
        if (istiming(bytes, o) || at(bytes, o + 3) != rangetag)
            continue;
        l.offset = o;
        // Before 1.4 byte 4 holds no offset flags. From then on each of the lower four bits adds
        // 255 to one rate: 45 with its bit set means 300.
        l.flags = at(bytes, edidrevision) >= 4 ? at(bytes, o + 4) : 0;
        l.vmin = at(bytes, o + 5) + (l.flags & 0x01 ? 255 : 0);
        l.vmax = at(bytes, o + 6) + (l.flags & 0x02 ? 255 : 0);
        l.hmin = at(bytes, o + 7) + (l.flags & 0x04 ? 255 : 0);
        l.hmax = at(bytes, o + 8) + (l.flags & 0x08 ? 255 : 0);
        l.clock = at(bytes, o + 9) * 10;
    }
    return l;
}

} // namespace

// Nothing is reported without limits or a usable refresh rate. The half unit of margin holds for
// the rates only: 75.4 Hz passes a limit of 75, 75.6 Hz does not. The pixel clock has no margin,
// and a limit of 0 is not tested.
std::optional<QString> outsidelimits(QByteArrayView bytes, const videotiming &timing)
{
    const limits l = findlimits(bytes);
    const double vhz = timing.refreshrate();
    const double hkhz = timing.linerate() / 1000.0;
    const double mhz = timing.pixelclock / 1e6;
    if (l.offset < 0 || vhz <= 0)
        return std::nullopt;
    // The limits are whole numbers: a rate within half a unit is inside.
    if (vhz < l.vmin - 0.5 || vhz > l.vmax + 0.5 || hkhz < l.hmin - 0.5 || hkhz > l.hmax + 0.5 || (l.clock > 0 && mhz > l.clock))
        return text(QT_TRANSLATE_NOOP("timingplacement", "Das Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen (%4-%5 kHz, %6-%7 Hz, %8 MHz)."))
            .arg(QString::number(hkhz, 'f', 2), QString::number(vhz, 'f', 2), QString::number(mhz, 'f', 2), QString::number(l.hmin),
                 QString::number(l.hmax), QString::number(l.vmin), QString::number(l.vmax), QString::number(l.clock));
    return std::nullopt;
}

editresult widenlimits(QByteArrayView bytes, const videotiming &timing)
{
    limits l = findlimits(bytes);
    if (l.offset < 0)
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Die EDID hat keine Bereichsgrenzen.")));
    if (!outsidelimits(bytes, timing))
        return editresult::done(bytes.toByteArray());
    const double vhz = timing.refreshrate();
    const double hkhz = timing.linerate() / 1000.0;
    // Limits only widen, rounded outwards: 67.5 kHz needs an upper limit of 68. The clock is
    // stored in steps of 10 MHz, so 148.5 MHz gives 150.
    l.vmin = qMin(l.vmin, int(std::floor(vhz)));
    l.vmax = qMax(l.vmax, int(std::ceil(vhz)));
    l.hmin = qMin(l.hmin, int(std::floor(hkhz)));
    l.hmax = qMax(l.hmax, int(std::ceil(hkhz)));
    if (l.clock > 0)
        l.clock = qMax(l.clock, int(std::ceil(timing.pixelclock / 1e7)) * 10);
    const bool offsets = at(bytes, edidrevision) >= 4;
    // One byte holds 255; with the 1.4 offset of 255 the reach is 510. The clock byte times 10
    // ends at 2550.
    const int largest = offsets ? 510 : 255;
    if (l.vmax > largest || l.hmax > largest || l.clock > 2550 || (offsets && l.vmin > 255 && l.vmax <= 255))
        return editresult::refused(bytes, text(QT_TRANSLATE_NOOP("timingplacement", "Die Bereichsgrenzen können diese Werte nicht aufnehmen.")));
    QByteArray result = bytes.toByteArray();
    const int o = l.offset;
    // From 1.4 on the lower four bits are the offset flags, built anew by put, and the upper four
    // stay. Before that the whole byte stays.
    int flags = offsets ? (at(result, o + 4) & 0xF0) : at(result, o + 4);
    const auto put = [&](int value, int byte, int bit) {
        // 255 still fits the byte without an offset; 300 is stored as 45 with its bit set.
        const bool over = offsets && value > 255;
        if (over)
            flags |= bit;
        result[o + byte] = static_cast<char>(over ? value - 255 : value);
    };
    put(l.vmin, 5, 0x01);
    put(l.vmax, 6, 0x02);
    put(l.hmin, 7, 0x04);
    put(l.hmax, 8, 0x08);
    result[o + 4] = static_cast<char>(flags);
    result[o + 9] = static_cast<char>(l.clock / 10);
    return finish(result, 0);
}

} // namespace timingplacement
