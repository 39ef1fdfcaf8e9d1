/*
 * Checks the raw bytes of an EDID against a fixed set of rules and turns what it finds into a list
 * of errors and warnings. A short-lived checker holds a view of the bytes and the growing list;
 * its run() calls one method per rule group, and each appends through add(). The rules read
 * through at(), which gives 0 past the end, and use has() where a missing byte must not pass for a
 * real zero. The free functions below wrap the checker and condense its list into a yes/no answer
 * or a short text.
 */
#include "edidcheck.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr int blocksize = 128;
constexpr int ctatag = 0x02;
constexpr int timingsize = 18;
// The four 18-byte slots of the base block; the last ends at byte 125, just before the extension
// count in byte 126.
constexpr int descriptorslots[] = {54, 72, 90, 108};
enum tag { serialtag = 0xFF, texttag = 0xFE, rangetag = 0xFD, nametag = 0xFC, standardtag = 0xFA };
constexpr int videoblocktag = 2;

class checker
{
public:
    explicit checker(QByteArrayView bytes) : bytes(bytes) {}

    // The order of the calls fixes the order of the list. A second call on the same object would
    // append everything again, because found is not cleared.
    QList<finding> run()
    {
        header();
        checksums();
        declaredblocks();
        preferred();
        timings();
        texts();
        standardtimings();
        ctablocks();
        return found;
    }

private:
    // Only a view: the caller's bytes must stay alive while the checker runs.
    QByteArrayView bytes;
    QList<finding> found;

    int at(int offset) const
    {
        // The cast matters where char is signed: 0xFF would otherwise read as -1 and spoil sums,
        // shifts and comparisons.
        return offset >= 0 && offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
    }
    bool has(int offset, int length) const { return offset >= 0 && offset + length <= bytes.size(); }

    void add(finding::severity level, const char *kind, int offset, int length, const QString &text)
    {
        found.append(finding{level, kind, offset, length, text});
    }

    void header()
    {
        static const unsigned char pattern[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
        bool ok = has(0, 8);
        for (int i = 0; ok && i < 8; ++i)
            ok = at(i) == pattern[i];
        if (!ok)
            add(finding::error, "header", 0, 8,
                QCoreApplication::translate("edidcheck", "Der Kopf ist nicht 00 FF FF FF FF FF FF 00."));
    }

    void checksums()
    {
        // Only whole blocks are summed; a cut-off rest at the end is left to declaredblocks(). The
        // finding points at the block's last byte, so block 1 reports offset 255.
        for (int start = 0; start + blocksize <= bytes.size(); start += blocksize) {
            unsigned sum = 0;
            for (int i = start; i < start + blocksize; ++i)
                sum += at(i);
            if (sum & 0xFF)
                add(finding::error, "checksum", start + blocksize - 1, 1,
                    QCoreApplication::translate("edidcheck", "Die Prüfsumme von Block %1 ist falsch.").arg(start / blocksize));
        }
    }

    void declaredblocks()
    {
        if (!has(126, 1))
            return;
        const int declared = at(126);
        // The base block does not count as an extension: 256 bytes give 2 - 1 = 1. With 127 bytes
        // the result is -1, which the message shows as 0.
        const int held = int(bytes.size() / blocksize) - 1;
        // Only too few blocks are reported; more blocks than declared give no finding.
        if (held < declared)
            add(finding::error, "blocks", 126, 1,
                QCoreApplication::translate("edidcheck", "Byte 126 nennt %1 Erweiterungsblöcke, die EDID enthält nur %2.")
                    .arg(QString::number(declared), QString::number(qMax(held, 0))));
    }

    // A detailed timing starts with its pixel clock, which is not 0. Two zero bytes mark a display
    // descriptor, whose tag is then in byte 3, or an unused slot.
    bool istiming(int o) const { return at(o) != 0 || at(o + 1) != 0; }

    void preferred()
    {
        // Applies to version 1, revision 3 alone. Data too short to hold these bytes reads as 0
        // and leaves here as well.
        if (at(18) != 1 || at(19) != 3)
            return;
        // Bit 1 of byte 24 is tested first; the slot at byte 54 is looked at only when that bit is
        // set, so at most one of the two findings appears.
        if (!(at(24) & 0x02))
            add(finding::error, "preferred", 24, 1,
                QCoreApplication::translate("edidcheck", "EDID 1.3 verlangt das gesetzte Bit für das bevorzugte Timing."));
        else if (!istiming(54))
            add(finding::error, "preferred", 54, timingsize,
                QCoreApplication::translate("edidcheck", "EDID 1.3 verlangt das bevorzugte Timing als ersten Deskriptor."));
    }

    // The detailed timings of the base block and of every CTA extension.
    QList<int> timingoffsets() const
    {
        QList<int> offsets;
        for (const int o : descriptorslots)
            if (has(o, timingsize) && istiming(o))
                offsets.append(o);
        for (int s = blocksize; s + blocksize <= bytes.size(); s += blocksize) {
            // Byte 2 of the extension is the distance from its start to its first timing. Below 4
            // it would point into the four header bytes, and 0 means there are none.
            const int d = at(s + 2);
            if (at(s) != ctatag || d < 4)
                continue;
            // A timing must end before the checksum byte of the block. With s = 128 and d = 4 the
            // slots start at 132, 150 and so on up to 222; the next, 240, would end past 255. A d
            // that is too large simply gives no round. Zero slots are skipped without ending the
            // search.
            for (int o = s + d; o + timingsize <= s + blocksize - 1; o += timingsize)
                if (istiming(o))
                    offsets.append(o);
        }
        return offsets;
    }

    void timings()
    {
        // The range limits descriptor, if there is one.
        int limits = -1;
        // There is no break, so with several such descriptors the last one counts.
        for (const int o : descriptorslots)
            if (has(o, timingsize) && !istiming(o) && at(o + 3) == rangetag)
                limits = o;
        const bool revision4 = at(19) >= 4;
        const int width = at(21);
        const int height = at(22);

        for (const int o : timingoffsets()) {
            // Little-endian, in units of 10 kHz: the bytes 02 3A give 0x3A02 = 14850, that is
            // 148.5 MHz.
            const int clock = at(o) | at(o + 1) << 8;
            // The low 8 bits have a byte of their own, the upper 4 share byte 4 with the blanking.
            // Bytes 2 to 4 of 80 18 71 give 0x780 = 1920 visible and 0x118 = 280 blank pixels.
            const int hactive = at(o + 2) | (at(o + 4) & 0xF0) << 4;
            const int hblank = at(o + 3) | (at(o + 4) & 0x0F) << 8;
            const int vactive = at(o + 5) | (at(o + 7) & 0xF0) << 4;
            const int vblank = at(o + 6) | (at(o + 7) & 0x0F) << 8;
            // Byte 11 holds the top two bits of four values: bits 7-6 and 5-4 become bits 9-8 of
            // the horizontal porch and sync, bits 3-2 and 1-0 become bits 5-4 of the vertical
            // ones.
            const int hfront = at(o + 8) | (at(o + 11) & 0xC0) << 2;
            const int hsync = at(o + 9) | (at(o + 11) & 0x30) << 4;
            const int vfront = at(o + 10) >> 4 | (at(o + 11) & 0x0C) << 2;
            const int vsync = (at(o + 10) & 0x0F) | (at(o + 11) & 0x03) << 4;
            const int hsize = at(o + 12) | (at(o + 14) & 0xF0) << 4;
            const int vsize = at(o + 13) | (at(o + 14) & 0x0F) << 8;
            const bool interlaced = at(o + 17) & 0x80;

            // A zero vertical front porch is accepted for interlaced timings only.
            if (!hactive || !vactive || !hblank || !vblank || !hfront || !hsync || !vsync || (!vfront && !interlaced))
                add(finding::error, "timingzero", o, timingsize,
                    QCoreApplication::translate("edidcheck", "Ein Detailed Timing hat Nullwerte (sichtbar, Austastung, vordere Schwarzschulter oder Sync)."));
            // Independent of the zeros: a zero porch can still leave no back porch.
            if (hfront + hsync >= hblank || vfront + vsync >= vblank)
                add(finding::error, "backporch", o, timingsize,
                    QCoreApplication::translate("edidcheck", "Ein Detailed Timing lässt keine hintere Schwarzschulter."));

            // Timings give millimetres, bytes 21 and 22 centimetres, so one centimetre is allowed
            // for rounding: a width of 52 cm accepts up to 530 mm. A zero on either side means no
            // usable size, and the comparison is dropped.
            if (width && height && hsize && vsize && (hsize > width * 10 + 10 || vsize > height * 10 + 10))
                add(finding::warning, "imagesize", o + 12, 3,
                    QCoreApplication::translate("edidcheck", "Die Bildgröße eines Detailed Timings (%1 x %2 mm) ist größer als der Bildschirm (%3 x %4 cm).").arg(
                        QString::number(hsize), QString::number(vsize), QString::number(width), QString::number(height)));

            const int htotal = hactive + hblank;
            const int vtotal = vactive + vblank;
            // Without a limits descriptor there is nothing to compare, and a zero total would
            // divide by zero below.
            if (limits < 0 || !htotal || !vtotal)
                continue;
            // From revision 4 on, byte 4 of the descriptor can raise each limit by 255 to reach
            // rates beyond one byte; in earlier revisions its bits are ignored.
            const int flags = revision4 ? at(limits + 4) : 0;
            const double vmin = at(limits + 5) + (flags & 0x01 ? 255 : 0);
            const double vmax = at(limits + 6) + (flags & 0x02 ? 255 : 0);
            const double hmin = at(limits + 7) + (flags & 0x04 ? 255 : 0);
            const double hmax = at(limits + 8) + (flags & 0x08 ? 255 : 0);
            // Stored in steps of 10 MHz: 15 means 150 MHz. With 0 the clock is not compared.
            const double maxclock = at(limits + 9) * 10.0;
            const double mhz = clock / 100.0;
            const double hkhz = mhz * 1000.0 / htotal;
            // Of an interlaced timing this is the field rate, which the limits mean too.
            const double vhz = hkhz * 1000.0 / vtotal;
            // The limits are whole numbers: a rate within half a unit is inside.
            if (vhz < vmin - 0.5 || vhz > vmax + 0.5 || hkhz < hmin - 0.5 || hkhz > hmax + 0.5
                || (maxclock > 0 && mhz > maxclock))
                add(finding::warning, "rangelimits", o, timingsize,
                    QCoreApplication::translate("edidcheck", "Ein Detailed Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen.").arg(
                        QString::number(hkhz, 'f', 2), QString::number(vhz, 'f', 2), QString::number(mhz, 'f', 2)));
        }
    }

    void texts()
    {
        for (const int o : descriptorslots) {
            if (!has(o, timingsize) || istiming(o))
                continue;
            const int kind = at(o + 3);
            if (kind != nametag && kind != serialtag && kind != texttag)
                continue;
            // Position of the first 0x0A among the 13 characters, or -1. With "ABC" it is 3, and
            // the nine characters after it must be spaces.
            int end = -1;
            for (int i = 0; i < 13 && end < 0; ++i)
                if (at(o + 5 + i) == 0x0A)
                    end = i;
            bool fault = false;
            if (end >= 0) {
                for (int i = end + 1; i < 13; ++i)
                    fault = fault || at(o + 5 + i) != 0x20;
            } else {
                // Thirteen characters need no end; anything shorter does.
                for (int i = 0; i < 13; ++i)
                    fault = fault || at(o + 5 + i) < 0x20 || at(o + 5 + i) > 0x7E;
                // A space in the last place means the text was padded without its 0x0A.
                fault = fault || at(o + 17) == 0x20;
            }
            if (fault)
                add(finding::warning, "text", o + 5, 13,
                    QCoreApplication::translate("edidcheck", "Ein Text-Deskriptor endet nicht mit 0x0A und Leerzeichen."));
        }
    }

    void standardpair(int at0)
    {
        const int first = at(at0);
        const int second = at(at0 + 1);
        // A first byte of 0 or 1 is taken as an unused entry, for which only 01 01 passes; 00 00
        // is reported.
        if (first <= 1 && !(first == 1 && second == 1))
            add(finding::warning, "standardunused", at0, 2,
                QCoreApplication::translate("edidcheck", "Ein unbenutztes Standard-Timing ist nicht 01 01."));
    }

    void standardtimings()
    {
        if (!has(38, 16))
            return;
        for (int p = 38; p < 54; p += 2)
            standardpair(p);
        // A descriptor with this tag carries six more pairs in its bytes 5 to 16.
        for (const int o : descriptorslots)
            if (has(o, timingsize) && !istiming(o) && at(o + 3) == standardtag)
                for (int k = 0; k < 6; ++k)
                    standardpair(o + 5 + 2 * k);
    }

    void ctablocks()
    {
        // Shared by the extensions, so a VIC repeated in a later block or extension is found too.
        QList<int> vics;
        for (int s = blocksize; s + blocksize <= bytes.size(); s += blocksize) {
            if (at(s) != ctatag)
                continue;
            const int d = at(s + 2);
            // An offset of 0 means neither data blocks nor timings, and data blocks exist from
            // revision 3 on. Such extensions leave before the offset is judged.
            if (d == 0 || at(s + 1) < 3)
                continue;
            if (d < 4 || d > blocksize - 1) {
                add(finding::error, "timingoffset", s + 2, 1,
                    QCoreApplication::translate("edidcheck", "Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig."));
                continue;
            }
            // Data blocks fill the space from byte 4 up to the first timing; d = 4 means there are
            // none.
            for (int p = s + 4; p < s + d;) {
                const int length = at(p) & 0x1F;
                // With s = 128 and d = 20 the limit is 148: a block at 140 with length 9 ends at
                // 150 and is reported. The walk stops there because the next header can no longer
                // be located. The marked range is clipped before the checksum byte.
                if (p + 1 + length > s + d) {
                    add(finding::error, "blockpastoffset", p, qMin(1 + length, s + blocksize - 1 - p),
                        QCoreApplication::translate("edidcheck", "Ein CTA-Datenblock reicht über den Beginn der Detailed Timings hinaus."));
                    break;
                }
                if (at(p) >> 5 == videoblocktag) {
                    for (int q = p + 1; q <= p + length; ++q) {
                        const int code = at(q);
                        // Codes 129-192 are VICs 1-64 marked native.
                        const int vic = code >= 129 && code <= 192 ? code & 0x7F : code;
                        if (vic == 0)
                            continue;
                        // The first occurrence stays unmarked. Since native codes are reduced
                        // beforehand, 16 and 144 count as the same VIC.
                        if (vics.contains(vic))
                            add(finding::warning, "duplicatevic", q, 1,
                                QCoreApplication::translate("edidcheck", "VIC %1 steht mehrfach in den Video-Datenblöcken.").arg(vic));
                        else
                            vics.append(vic);
                    }
                }
                // The header byte is counted too, so an empty block still moves the walk on.
                p += 1 + length;
            }
        }
    }
};

} // namespace

namespace edidcheck {

QList<finding> run(QByteArrayView bytes)
{
    return checker(bytes).run();
}

// Warnings do not count, and an empty list gives false.
bool haserror(const QList<finding> &findings)
{
    for (const finding &f : findings)
        if (f.level == finding::error)
            return true;
    return false;
}

QString summary(const QList<finding> &findings)
{
    int errors = 0;
    int warnings = 0;
    // The conditional yields the counter itself, so the increment lands in the chosen one.
    for (const finding &f : findings)
        (f.level == finding::error ? errors : warnings) += 1;
    if (errors == 0 && warnings == 0)
        return QCoreApplication::translate("edidcheck", "keine Fehler");
    const QString errortext = errors == 1 ? QCoreApplication::translate("edidcheck", "1 Fehler")
                                          : QCoreApplication::translate("edidcheck", "%1 Fehler").arg(errors);
    const QString warningtext = warnings == 1 ? QCoreApplication::translate("edidcheck", "1 Warnung")
                                              : QCoreApplication::translate("edidcheck", "%1 Warnungen").arg(warnings);
    if (warnings == 0)
        return errortext;
    if (errors == 0)
        return warningtext;
    return errortext + QLatin1String(", ") + warningtext;
}

} // namespace edidcheck
