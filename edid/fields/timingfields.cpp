// The rows of an 18-byte detailed timing descriptor, in the base block and in
// an extension alike.
#include "fieldrows.h"
#include "fieldsections.h"

using namespace fields;
using namespace fields::rows;

namespace {

// pick takes such a list by reference to the array, so the number of choices follows the list
// itself. A code is the raw value after the masked bits have been moved to their place: bit 7 of
// byte 17 set gives code 1, not 0x80.
const choice interlace[] = {{0, "Non-Interlaced"}, {1, "Interlaced"}};
// Bits 6, 5 and 0 of byte 17 as one code; bit 0 does not count without 6 and 5.
const choice stereo[] = {
    {0, "Normal Display - No Stereo Viewing Capability"},
    {1, "Normal Display - No Stereo Viewing Capability"},
    {2, "Field Sequential Stereo - Right Image when Stereo Sync = 1"},
    {4, "Field Sequential Stereo - Left Image when Stereo Sync = 1"},
    {3, "2-way Interleaved Stereo - Right Image on even Lines"},
    {5, "2-way Interleaved Stereo - Left Image on even Lines"},
    {6, "4-way Interleaved Stereo"},
    {7, "Side-by-Side Interleaved Stereo"},
};
// Bit 4 of byte 17. timing() tests the same bit to choose the rows that follow, so changing it
// gives bits 3 to 1 another meaning.
const choice synckinds[] = {{0, "Analog"}, {1, "Digital"}};
const choice analogsync[] = {{0, "Analog Composite Sync"}, {1, "Bipolar Analog Composite Sync"}};
// Serves bit 2 for analog sync and for digital composite sync; with separate digital sync that bit
// is a polarity.
const choice serration[] = {{0, "Without Serrations"}, {1, "With Serrations (H-Sync during V-Sync)"}};
const choice syncsignal[] = {{0, "Sync on Green Signal only"}, {1, "Sync on all RGB Video Signals"}};
const choice polarity[] = {{0, "Negative"}, {1, "Positive"}};
const choice digitalsync[] = {{0, "Composite Sync"}, {1, "Separate Sync"}};

// Rows that apply whatever byte 17 says. The list is built on the first call and must stay
// unchanged afterwards, because every field handed out points to a row inside it.
const QList<fielddef> &common()
{
    // Two rows with parts 0 and 1 share one report line and its byte range. With byte 2 = 0x80 and
    // byte 4 = 0x70, hactive is 0x80 + (7 << 8) = 1920; the low nibble of byte 4 belongs to
    // hblank. A raw clock of 14850 is 148.50 MHz. The clock starts at 1: with both its bytes 0,
    // fieldtable::fields takes a slot of the base block for a display descriptor. For stereo, bits
    // 6 and 5 become code bits 2 and 1, so 0x41 gives 4 + 1 = 5.
    static const QList<fielddef> rows = {
        number("timing.clock", {"Pixel Clock", 0, 0, 2}, {b(0, 0xFF), b(1, 0xFF, 8)}, 1, 65535, mhz,
               QT_TRANSLATE_NOOP("fieldhelp", "Pixeltakt dieses Timings in MHz, in Schritten von 10 kHz."), 0.01, 0.0, 2),
        number("timing.hactive", {"Addressable Pixel (H/V)", 0, 2, 6}, {b(2, 0xFF), b(4, 0xF0, 8)}, 0, 4095, pixel,
               QT_TRANSLATE_NOOP("fieldhelp", "Sichtbare Pixel je Zeile.")),
        number("timing.vactive", {"Addressable Pixel (H/V)", 1, 2, 6}, {b(5, 0xFF), b(7, 0xF0, 8)}, 0, 4095, lines,
               QT_TRANSLATE_NOOP("fieldhelp", "Sichtbare Zeilen je Bild (bei Zeilensprung je Halbbild).")),
        number("timing.hblank", {"Blanking Pixel (H/V)", 0, 3, 5}, {b(3, 0xFF), b(4, 0x0F, 8)}, 0, 4095, pixel,
               QT_TRANSLATE_NOOP("fieldhelp", "Horizontale Austastlücke in Pixeln: die Zeit ohne Bildinhalt zwischen zwei Zeilen.")),
        number("timing.vblank", {"Blanking Pixel (H/V)", 1, 3, 5}, {b(6, 0xFF), b(7, 0x0F, 8)}, 0, 4095, lines,
               QT_TRANSLATE_NOOP("fieldhelp", "Vertikale Austastlücke in Zeilen: die Zeit ohne Bildinhalt zwischen zwei Bildern.")),
        number("timing.hfrontporch", {"Front Porch (H/V)", 0, 8, 4}, {b(8, 0xFF), b(11, 0xC0, 8)}, 0, 1023, pixel,
               QT_TRANSLATE_NOOP("fieldhelp", "Horizontale vordere Schwarzschulter: Pixel vom Zeilenende bis zum Synchronimpuls.")),
        number("timing.vfrontporch", {"Front Porch (H/V)", 1, 8, 4}, {b(10, 0xF0), b(11, 0x0C, 4)}, 0, 63, lines,
               QT_TRANSLATE_NOOP("fieldhelp", "Vertikale vordere Schwarzschulter: Zeilen vom Bildende bis zum Synchronimpuls.")),
        number("timing.hsync", {"Sync Pulse Width", 0, 9, 3}, {b(9, 0xFF), b(11, 0x30, 8)}, 0, 1023, pixel,
               QT_TRANSLATE_NOOP("fieldhelp", "Breite des horizontalen Synchronimpulses.")),
        number("timing.vsync", {"Sync Pulse Width", 1, 9, 3}, {b(10, 0x0F), b(11, 0x03, 4)}, 0, 63, lines,
               QT_TRANSLATE_NOOP("fieldhelp", "Breite des vertikalen Synchronimpulses.")),
        number("timing.hsize", {"Addressable Image", 0, 12, 3}, {b(12, 0xFF), b(14, 0xF0, 8)}, 0, 4095, mm,
               QT_TRANSLATE_NOOP("fieldhelp", "Breite des sichtbaren Bildes in Millimetern.")),
        number("timing.vsize", {"Addressable Image", 1, 12, 3}, {b(13, 0xFF), b(14, 0x0F, 8)}, 0, 4095, mm,
               QT_TRANSLATE_NOOP("fieldhelp", "Höhe des sichtbaren Bildes in Millimetern.")),
        number("timing.hborder", {"Right/Left Horizontal Border", 0, 15, 1}, {b(15, 0xFF)}, 0, 255, pixel,
               QT_TRANSLATE_NOOP("fieldhelp", "Rand links und rechts des Bildes, je Seite.")),
        number("timing.vborder", {"Top/Bottom Vertical Border", 0, 16, 1}, {b(16, 0xFF)}, 0, 255, lines,
               QT_TRANSLATE_NOOP("fieldhelp", "Rand oben und unten des Bildes, je Seite.")),
        pick("timing.interlace", {"Signal Interface Type", -1, 17, 1}, {b(17, 0x80)}, interlace,
             QT_TRANSLATE_NOOP("fieldhelp", "Ob das Timing mit Zeilensprung arbeitet.")),
        pick("timing.stereo", {"Stereo Viewing Support (3D)", -1, 17, 1}, {b(17, 0x60, 1), b(17, 0x01)}, stereo,
             QT_TRANSLATE_NOOP("fieldhelp", "Stereo-Darstellung (3D) dieses Timings.")),
        pick("timing.synckind", {nullptr, -2, 17, 1}, {b(17, 0x10)}, synckinds,
             QT_TRANSLATE_NOOP("fieldhelp", "Art der Synchronisation: analog oder digital.")),
    };
    return rows;
}

// Rows for a timing whose byte 17 has bit 4 clear. They read bits 3, 2 and 1, which digital()
// reads with other meanings.
const QList<fielddef> &analog()
{
    static const QList<fielddef> rows = {
        pick("timing.analogsync", {"Composite Sync Type", -1, 17, 1}, {b(17, 0x08)}, analogsync,
             QT_TRANSLATE_NOOP("fieldhelp", "Art der analogen zusammengesetzten Synchronisation.")),
        pick("timing.serration", {"Serration", -1, 17, 1}, {b(17, 0x04)}, serration,
             QT_TRANSLATE_NOOP("fieldhelp", "Ob der horizontale Sync während des vertikalen weiterläuft (Serration).")),
        pick("timing.syncsignal", {"Sync Type", -1, 17, 1}, {b(17, 0x02)}, syncsignal,
             QT_TRANSLATE_NOOP("fieldhelp", "Auf welchen Farbsignalen die Synchronisation liegt.")),
    };
    return rows;
}

// Rows for a timing whose byte 17 has bit 4 set; `separate` is bit 3, which settles what bit 2
// stands for.
const QList<fielddef> &digital(bool separate)
{
    // This row and `kind` are copied into both lists below, so they have to be initialised before
    // `rows`. Fields point to the copies, which means the same key has a different address in each
    // list.
    static const fielddef hpolarity =
        pick("timing.hpolarity", {"Horizontal Sync", -1, 17, 1}, {b(17, 0x02)}, polarity,
             QT_TRANSLATE_NOOP("fieldhelp", "Polarität des horizontalen Synchronimpulses."));
    // Writing this bit switches between the two lists, so fields collected before such a write may
    // no longer fit the bytes.
    static const fielddef kind =
        pick("timing.digitalsync", {"Digital Sync Type", -1, 17, 1}, {b(17, 0x08)}, digitalsync,
             QT_TRANSLATE_NOOP("fieldhelp", "Digitale Synchronisation: getrennt oder zusammengesetzt."));
    // Index 0 is composite sync, index 1 separate sync. Bit 2 set reads as "With Serrations" in
    // the first and as a positive vertical sync in the second.
    static const QList<fielddef> rows[2] = {
        {hpolarity,
         pick("timing.serration", {"Serration", -1, 17, 1}, {b(17, 0x04)}, serration,
              QT_TRANSLATE_NOOP("fieldhelp", "Ob der horizontale Sync während des vertikalen weiterläuft (Serration).")),
         kind},
        {hpolarity,
         pick("timing.vpolarity", {"Vertical Sync", -1, 17, 1}, {b(17, 0x04)}, polarity,
              QT_TRANSLATE_NOOP("fieldhelp", "Polarität des vertikalen Synchronimpulses.")),
         kind},
    };
    return rows[separate ? 1 : 0];
}

} // namespace

// Appends the common rows and then those that fit the sync bits of byte 17. `offset` is absolute
// and becomes the base of each field, while the rows themselves count from the start of the
// descriptor.
void fields::sections::timing(QByteArrayView bytes, int offset, QList<field> &out)
{
    // Stores the address of the row, so it may only be given lists that outlive `out`, and the
    // loop must run by reference: a copied row would leave a dangling pointer.
    const auto add = [&out, offset](const QList<fielddef> &rows) {
        for (const fielddef &def : rows)
            out.append(field{&def, offset});
    };
    add(common());
    // Beyond the end of the bytes this is 0, so a truncated timing is listed with the analog rows.
    // With 0x1E, bits 4 and 3 select the separate digital rows, and bits 2 and 1 make both
    // polarities positive.
    const unsigned char flags = at(bytes, offset + 17);
    if (!(flags & 0x10))
        add(analog());
    else
        add(digital(flags & 0x08));
}
