/*
 * Packs a videotiming into the 18 bytes of a detailed timing descriptor and unpacks it again.
 * encode runs all its checks before it writes the first byte, which is what leaves the buffer
 * untouched on a refusal. decode reverses the same bit layout without range checks and derives the
 * back porches, which have no field of their own. A round trip changes the clock to a multiple of
 * 10 kHz and drops the image size.
 */
#include "timingdescriptor.h"

#include <QCoreApplication>

namespace {

const char context[] = "timingdescriptor";

// Looks up a source text that QT_TRANSLATE_NOOP only marked; the marks have to name the same
// context, or the lookup finds no translation.
QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}

// A value and the bits its descriptor field has.
struct field
{
    const char *name;
    int value;
    int bits;
};

} // namespace

bool timingdescriptor::encode(const videotiming &t, unsigned char out[size], QString *why, int hsizemm, int vsizemm)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Rounds to the nearest step: 148351648 Hz becomes 14835 steps, which is 148.35 MHz.
    const qint64 steps = (t.pixelclock + 5000) / 10000;
    if (steps > largestclock / 10000)
        return refuse(text(QT_TRANSLATE_NOOP("timingdescriptor",
                                             "Pixeltakt %1 MHz über 655,35 MHz: nur als Videoformat (VIC) möglich"))
                          .arg(QString::number(double(t.pixelclock) / 1000000.0, 'f', 3)));
    // A clock of zero marks a display descriptor.
    if (steps <= 0)
        return refuse(text(QT_TRANSLATE_NOOP("timingdescriptor", "Pixeltakt unter 10 kHz")));
    // An interlaced timing is stored with half its lines, so an odd count would lose one.
    if (t.interlaced && t.vactive % 2 != 0)
        return refuse(text(QT_TRANSLATE_NOOP("timingdescriptor", "Zeilensprung mit ungerader Zeilenzahl %1"))
                          .arg(t.vactive));
    const int vlines = t.interlaced ? t.vactive / 2 : t.vactive;
    // These limits keep the masks and shifts further down from cutting off or mixing bits. The
    // back porches are not stored, but a negative one could hide in a blanking sum that still
    // fits.
    const field fields[] = {
        {QT_TRANSLATE_NOOP("timingdescriptor", "Horizontale Pixel"), t.hactive, 12},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Horizontale Austastung"), t.hblank(), 12},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Horizontale vordere Schwarzschulter"), t.hfront, 10},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Horizontaler Sync"), t.hsync, 10},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Horizontale hintere Schwarzschulter"), t.hback, 12},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Vertikale Zeilen"), vlines, 12},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Vertikale Austastung"), t.vblank(), 12},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Vertikale vordere Schwarzschulter"), t.vfront, 6},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Vertikaler Sync"), t.vsync, 6},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Vertikale hintere Schwarzschulter"), t.vback, 12},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Bildbreite (mm)"), hsizemm, 12},
        {QT_TRANSLATE_NOOP("timingdescriptor", "Bildhöhe (mm)"), vsizemm, 12},
    };
    for (const field &f : fields) {
        if (f.value < 0)
            return refuse(text(QT_TRANSLATE_NOOP("timingdescriptor", "%1: %2 ist negativ"))
                              .arg(text(f.name), QString::number(f.value)));
        const int largest = (1 << f.bits) - 1;
        if (f.value > largest)
            return refuse(text(QT_TRANSLATE_NOOP("timingdescriptor", "%1: %2 passt nicht in %3 Bit (höchstens %4)"))
                              .arg(text(f.name), QString::number(f.value), QString::number(f.bits),
                                   QString::number(largest)));
    }
    // Addressable pixels and lines of zero describe nothing.
    if (t.hactive == 0 || vlines == 0)
        return refuse(text(QT_TRANSLATE_NOOP("timingdescriptor", "Keine sichtbaren Pixel oder Zeilen")));

    const int hblank = t.hblank();
    const int vblank = t.vblank();
    out[0] = steps & 0xFF;
    out[1] = (steps >> 8) & 0xFF;
    out[2] = t.hactive & 0xFF;
    out[3] = hblank & 0xFF;
    // The upper four bits of two values share a byte: 1920 (0x780) with a blanking of 280 (0x118)
    // gives 0x80, 0x18 and here 0x71.
    out[4] = ((t.hactive >> 8) << 4) | (hblank >> 8);
    out[5] = vlines & 0xFF;
    out[6] = vblank & 0xFF;
    out[7] = ((vlines >> 8) << 4) | (vblank >> 8);
    out[8] = t.hfront & 0xFF;
    out[9] = t.hsync & 0xFF;
    out[10] = ((t.vfront & 0x0F) << 4) | (t.vsync & 0x0F);
    // Collects the top two bits of four values: a horizontal front porch of 528 (0x210) puts 2
    // into bits 6 and 7.
    out[11] = ((t.hfront >> 8) << 6) | ((t.hsync >> 8) << 4) | ((t.vfront >> 4) << 2) | (t.vsync >> 4);
    out[12] = hsizemm & 0xFF;
    out[13] = vsizemm & 0xFF;
    out[14] = ((hsizemm >> 8) << 4) | (vsizemm >> 8);
    out[15] = 0;
    out[16] = 0;
    // 0x18 marks digital separate sync; decode takes the vertical polarity bit only when both of
    // its bits are set.
    out[17] = (t.interlaced ? 0x80 : 0) | 0x18 | (t.vpositive ? 0x04 : 0) | (t.hpositive ? 0x02 : 0);
    return true;
}

std::optional<videotiming> timingdescriptor::decode(const unsigned char in[size])
{
    const int steps = in[0] | (in[1] << 8);
    if (steps == 0)
        return std::nullopt;
    videotiming t;
    t.pixelclock = qint64(steps) * 10000;
    t.hactive = in[2] | ((in[4] >> 4) << 8);
    const int hblank = in[3] | ((in[4] & 0x0F) << 8);
    const int vlines = in[5] | ((in[7] >> 4) << 8);
    const int vblank = in[6] | ((in[7] & 0x0F) << 8);
    t.hfront = in[8] | ((in[11] >> 6) << 8);
    t.hsync = in[9] | (((in[11] >> 4) & 3) << 8);
    t.vfront = (in[10] >> 4) | (((in[11] >> 2) & 3) << 4);
    t.vsync = (in[10] & 0x0F) | ((in[11] & 3) << 4);
    // The back porch is what the blanking leaves; a descriptor whose front
    // porch and sync exceed its blanking gives a negative one, as it is.
    t.hback = hblank - t.hfront - t.hsync;
    t.vback = vblank - t.vfront - t.vsync;
    const unsigned char flags = in[17];
    t.interlaced = flags & 0x80;
    // Undoes the halving of encode: 540 lines of a field become a frame of 1080.
    t.vactive = t.interlaced ? 2 * vlines : vlines;
    const bool digital = flags & 0x10;
    // Bit 0x08 counts only with digital sync; otherwise the vertical polarity stays negative
    // whatever bit 0x04 holds.
    const bool separate = digital && (flags & 0x08);
    t.hpositive = digital && (flags & 0x02);
    t.vpositive = separate && (flags & 0x04);
    return t;
}
