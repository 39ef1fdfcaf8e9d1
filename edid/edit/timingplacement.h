#ifndef TIMINGPLACEMENT_H
#define TIMINGPLACEMENT_H

#include "editresult.h"
#include "videotiming.h"

#include <QList>

#include <optional>

// Where an EDID's detailed timings lie, and their changes: added into a free
// descriptor slot of the base block or behind the data blocks of a CTA-861
// extension, made the preferred one, moved, removed; and the range limits
// they must lie within.
namespace timingplacement {

constexpr int descriptorsize = 18;
constexpr int firstslot = 54;

// The offsets of every detailed timing (pixel clock not 0): the base block's
// slots, then the timings of each CTA-861 extension, in order.
QList<int> timings(QByteArrayView bytes);

// A free base block slot: all zeros or a dummy descriptor (tag 0x10); -1 when
// every slot holds something.
int freeslot(QByteArrayView bytes);

// Into the base block, behind its last timing (display descriptors between
// there and the first free slot move down into it). Refused, with
// `nobaseslot` set, when no slot is free, so that the caller can offer the
// extension.
editresult addtobase(QByteArrayView bytes, const unsigned char timing[descriptorsize], bool *nobaseslot = nullptr);

// Behind the data blocks and timings of the CTA-861 extension at
// `extension`; refused with the bytes missing when it does not fit before byte 127.
editresult addtoextension(QByteArrayView bytes, int extension, const unsigned char timing[descriptorsize]);

// Takes the timing at `offset` out: in the base block the slots behind it
// move up and the last becomes a dummy descriptor; in an extension the
// timings behind it move up and zeros follow. From EDID 1.3 on the first
// slot keeps a timing (the preferred one), so the base block's last timing
// cannot go; EDID 1.0 has no descriptor to put in a freed slot.
editresult remove(QByteArrayView bytes, int offset);

// Exchanges the timing at `offset` with the timing before (`up`) or after it
// in the same block. EDID 1.3's first slot keeps a timing.
editresult move(QByteArrayView bytes, int offset, bool up);

// Makes the timing at `offset` the preferred one: into the base block's
// first slot, the descriptors before it moving down by one slot. From an
// extension it takes the first free base slot's place the same way; with
// none free it changes places with the first slot's timing. Sets the
// preferred-timing bit (byte 24, bit 1) of EDID 1.3, which needs it.
editresult setpreferred(QByteArrayView bytes, int offset);

// Why a timing lies outside the range limits descriptor (a sentence,
// translated), or nothing when it lies within or there is none.
std::optional<QString> outsidelimits(QByteArrayView bytes, const videotiming &timing);

// Widens the range limits just enough for the timing (refused when a limit
// cannot hold the value: above 255 Hz/kHz before EDID 1.4, or 2550 MHz).
editresult widenlimits(QByteArrayView bytes, const videotiming &timing);

} // namespace timingplacement

#endif
