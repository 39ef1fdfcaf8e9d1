// The rows of a CTA-861 extension block: its header, the plain values of
// its data blocks (HDMI and HDMI Forum vendor blocks, speaker allocation,
// HDR static metadata) and its detailed timings.
#include "fieldrows.h"
#include "fieldsections.h"

using namespace fields;
using namespace fields::rows;

namespace {

// The last byte of a block is its checksum, so the data block rows and timings gathered below end
// at byte 126 at the latest.
constexpr int blocksize = 128;
constexpr int timingsize = 18;
// Compared with the top three bits of a data block's first byte. Under extendedtag the next byte
// tells the kinds apart, and hdrstaticcode is the one code looked for there.
enum tag { vendortag = 3, speakertag = 4, extendedtag = 7 };
constexpr int hdrstaticcode = 6;
// The vendor bytes are stored lowest first: 03 0C 00 in the block gives 0x000C03, and D8 5D C4
// gives 0xC45DD8.
constexpr unsigned hdmioui = 0x000C03;
constexpr unsigned hdmiforumoui = 0xC45DD8;

// Chooses between two fixed lists: the revision alone, or the revision with the flags and the
// native count of byte 3. The lists are static because cta stores the address of each row in the
// fields it hands out, so rows must neither move nor die after the call.
const QList<fielddef> &header(bool capabilities)
{
    static const fielddef revision =
        number("cta.revision", {"CEA Version", 0, 1, 1}, {b(1, 0xFF)}, 1, 3, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Revision der CTA-861-Erweiterung."));
    static const QList<fielddef> rows[2] = {
        {revision},
        {revision,
         flag("cta.underscan", {"Underscan", -1, 3, 1}, b(3, 0x80),
              QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm zeigt IT-Formate standardmäßig ohne Überscan.")),
         flag("cta.basicaudio", {"Basic Audio", -1, 3, 1}, b(3, 0x40),
              QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm gibt Ton im Grundformat (Stereo-PCM) wieder.")),
         flag("cta.ycbcr444", {"YCbCr 4:4:4", -1, 3, 1}, b(3, 0x20),
              QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt YCbCr 4:4:4 an.")),
         flag("cta.ycbcr422", {"YCbCr 4:2:2", -1, 3, 1}, b(3, 0x10),
              QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt YCbCr 4:2:2 an.")),
         number("cta.native", {"Total Native Formats", 0, 3, 1}, {b(3, 0x0F)}, 0, 15, nullptr,
                QT_TRANSLATE_NOOP("fieldhelp", "Anzahl der nativen Detailed Timings dieser Erweiterung."))},
    };
    return rows[capabilities ? 1 : 0];
}

// HDMI vendor block, relative to its byte 4 (after the OUI); the rows
// that byte 4 + n needs come with n.
const QList<fielddef> &hdmi()
{
    // The address joins two bytes, the first shifted up by 8: bytes 10 00 give 0x1000, which the
    // codec shows as 1.0.0.0. The clock's raw range of 1 to 68 at 5 MHz a step means 5 to 340 MHz.
    // A block of length 5 holds only the address; the flags need length 6 and the clock length 7.
    static const QList<fielddef> rows = {
        row("hdmi.address", {"Physical Address", -1, 0, 2}, encoding::nibbles, {b(0, 0xFF, 8), b(1, 0xFF)},
            QT_TRANSLATE_NOOP("fieldhelp", "CEC-Adresse des Eingangs, an dem der Bildschirm hängt (a.b.c.d).")),
        flag("hdmi.ai", {"Supports_AI", -1, 2, 1}, b(2, 0x80),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nutzt ACP-, ISRC1- oder ISRC2-Pakete.")),
        flag("hdmi.dc48", {"DC_48bit", -1, 2, 1}, b(2, 0x40),
             QT_TRANSLATE_NOOP("fieldhelp", "Deep Color mit 16 Bit je Farbe wird unterstützt.")),
        flag("hdmi.dc36", {"DC_36bit", -1, 2, 1}, b(2, 0x20),
             QT_TRANSLATE_NOOP("fieldhelp", "Deep Color mit 12 Bit je Farbe wird unterstützt.")),
        flag("hdmi.dc30", {"DC_30bit", -1, 2, 1}, b(2, 0x10),
             QT_TRANSLATE_NOOP("fieldhelp", "Deep Color mit 10 Bit je Farbe wird unterstützt.")),
        flag("hdmi.dcy444", {"DC_Y444", -1, 2, 1}, b(2, 0x08),
             QT_TRANSLATE_NOOP("fieldhelp", "Deep Color gilt auch für YCbCr 4:4:4.")),
        flag("hdmi.dvidual", {"DVI_Dual", -1, 2, 1}, b(2, 0x01),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm unterstützt DVI Dual Link.")),
        number("hdmi.tmds", {"Maximum TMDS Clock", 0, 3, 1}, {b(3, 0xFF)}, 1, 68, mhz,
               QT_TRANSLATE_NOOP("fieldhelp", "Größter TMDS-Takt des HDMI-Eingangs, in Schritten von 5 MHz."), 5.0),
    };
    return rows;
}

// HDMI Forum vendor block, relative to its byte 4 (the version).
const QList<fielddef> &hdmiforum()
{
    // The offsets count from the version byte, so the flags lie in bytes 2 and 3. Bits without a
    // row, such as 0x20 of byte 2, keep their value when a neighbour is written, since the codec
    // changes only the masked bits. The rate's raw range of 0 to 120 covers 0 to 600 MHz.
    static const QList<fielddef> rows = {
        number("hf.version", {"Version", 0, 0, 1}, {b(0, 0xFF)}, 1, 255, nullptr,
               QT_TRANSLATE_NOOP("fieldhelp", "Version des HDMI-Forum-Blocks.")),
        number("hf.tmds", {"Maximum TMDS Character Rate", 0, 1, 1}, {b(1, 0xFF)}, 0, 120, mhz,
               QT_TRANSLATE_NOOP("fieldhelp", "Größte TMDS-Zeichenrate in Schritten von 5 MHz; 0 heißt bis 340 MHz."), 5.0),
        flag("hf.scdc", {"SCDC Present", -1, 2, 1}, b(2, 0x80),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm hat SCDC.")),
        flag("hf.readrequest", {"SCDC Read Request", -1, 2, 1}, b(2, 0x40),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm kann SCDC-Leseanfragen auslösen.")),
        flag("hf.ccbpci", {"Color Content Bits Per Component Indication", -1, 2, 1}, b(2, 0x10),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm wertet die Angabe der Bits je Farbkomponente aus.")),
        flag("hf.scrambling", {"Scrambling below 340 Mcsc", -1, 2, 1}, b(2, 0x08),
             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt Scrambling auch unter 340 Mcsc an.")),
        flag("hf.independentview", {"3D Independent View", -1, 2, 1}, b(2, 0x04),
             QT_TRANSLATE_NOOP("fieldhelp", "3D mit unabhängigen Ansichten wird unterstützt.")),
        flag("hf.dualview", {"3D Dual View", -1, 2, 1}, b(2, 0x02),
             QT_TRANSLATE_NOOP("fieldhelp", "3D Dual View wird unterstützt.")),
        flag("hf.osd", {"3D OSD Disparity", -1, 2, 1}, b(2, 0x01),
             QT_TRANSLATE_NOOP("fieldhelp", "3D-OSD-Disparität wird unterstützt.")),
        flag("hf.dc48", {"DC_48bit_420", -1, 3, 1}, b(3, 0x04),
             QT_TRANSLATE_NOOP("fieldhelp", "Deep Color mit 16 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.")),
        flag("hf.dc36", {"DC_36bit_420", -1, 3, 1}, b(3, 0x02),
             QT_TRANSLATE_NOOP("fieldhelp", "Deep Color mit 12 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.")),
        flag("hf.dc30", {"DC_30bit_420", -1, 3, 1}, b(3, 0x01),
             QT_TRANSLATE_NOOP("fieldhelp", "Deep Color mit 10 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.")),
    };
    return rows;
}

// The order is the bit order of the payload: entry i belongs to bit i % 8 of byte i / 8. A name
// inserted in the middle would shift the meaning of those after it.
const char *const speakers[21] = {
    "FL/FR Front Left/Right", "LFE1 Low Frequency Effects 1", "FC Front Center", "BL/BR Back Left/Right",
    "BC Back Center", "FLc/FRc Front Left/Right of Center", "RLC/RRC Rear Left/Right of Center",
    "FLw/FRw Front Left/Right Wide", "TpFL/TpFR Top Front Left/Right", "TpC Top Center", "TpFC Top Front Center",
    "LS/RS Left/Right Surround", "LFE2 Low Frequency Effects 2", "TpBC Top Back Center", "SiL/SiR Side Left/Right",
    "TpSiL/TpSiR Top Side Left/Right", "TpBL/TpBR Top Back Left/Right", "BtFC Bottom Front Center",
    "BtFL/BtFR Bottom Front Left/Right", "TpLS/TpRS Top Left/Right Surround", "LSd/RSd Left/Right Surround Direct",
};

// Speaker allocation, relative to the block's first payload byte.
const QList<fielddef> &speakerbits()
{
    // Filled on the first call and left alone afterwards, because a later append could move the
    // rows that earlier fields point to. The 21 rows share the key "speaker" and differ in label
    // and bit: i = 12 gives byte 1 with mask 0x10, LFE2.
    static QList<fielddef> rows;
    if (rows.isEmpty())
        for (int i = 0; i < 21; ++i)
            rows.append(flag("speaker", {speakers[i], -1, i / 8, 1}, b(i / 8, 1 << (i % 8)),
                             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm hat diese Lautsprecher.")));
    return rows;
}

// Entry i names bit i of the first metadata byte, so "SMPTE ST2084", entry 2, has mask 0x04.
const char *const eotfs[4] = {
    "Traditional gamma - SDR luminance range",
    "Traditional gamma - HDR luminance range",
    "SMPTE ST2084",
    "Hybrid Log-Gamma",
};

// HDR static metadata, relative to the byte after the extended tag.
const QList<fielddef> &hdrstatic()
{
    // Built once like the speaker rows, for the same reason: fields keep pointers into this list.
    static QList<fielddef> rows;
    if (rows.isEmpty()) {
        for (int i = 0; i < 4; ++i)
            rows.append(flag("hdr.eotf", {eotfs[i], -1, 0, 1}, b(0, 1 << i),
                             QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt diese Übertragungsfunktion (EOTF) an.")));
        rows.append(flag("hdr.type1", {"Static Metadata Type 1", -1, 1, 1}, b(1, 0x01),
                         QT_TRANSLATE_NOOP("fieldhelp", "Der Bildschirm nimmt statische Metadaten vom Typ 1 an.")));
        // The three luminance rows carry the code itself, not cd/m², because a row can only
        // express a linear scale and offset while these formulas are a power and a square. Code
        // 96, for example, stands for 50 x 2^3 = 400 cd/m².
        rows.append(number("hdr.maxluminance", {"Desired Content Maximum Luminance", 0, 2, 1}, {b(2, 0xFF)}, 0, 255,
                           nullptr,
                           QT_TRANSLATE_NOOP("fieldhelp", "Code der größten Leuchtdichte: 50 x 2^(Code/32) cd/m².")));
        rows.append(number("hdr.maxaverage", {"Desired Content Maximum Frame-Average Luminance", 0, 3, 1}, {b(3, 0xFF)},
                           0, 255, nullptr,
                           QT_TRANSLATE_NOOP("fieldhelp", "Code der größten mittleren Bildleuchtdichte: 50 x 2^(Code/32) cd/m².")));
        rows.append(number("hdr.minluminance", {"Desired Content Minimum Luminance", 0, 4, 1}, {b(4, 0xFF)}, 0, 255,
                           nullptr,
                           QT_TRANSLATE_NOOP("fieldhelp", "Code der kleinsten Leuchtdichte, bezogen auf die größte: (Code/255)^2/100.")));
    }
    return rows;
}

// The rows of `rows` whose bytes lie before `end`, with their base.
void addwithin(const QList<fielddef> &rows, int base, int end, QList<field> &out)
{
    // A block may be shorter than its full set of rows, so each row is tested by its last byte. A
    // two-byte row with only its first byte inside is dropped whole, which keeps the next block's
    // bytes from being shown as part of this one.
    for (const fielddef &def : rows) {
        const field f{&def, base};
        if (f.last() < end)
            out.append(f);
    }
}

} // namespace

// Appends the rows of the extension block starting at s: first the header, then the data blocks in
// their stored order, then the detailed timings. The offsets s, p and slot all count from the
// start of the whole EDID.
void fields::sections::cta(QByteArrayView bytes, int s, QList<field> &out)
{
    const int revision = at(bytes, s + 1);
    // An unknown revision is shown without anything after it.
    const bool known = revision >= 1 && revision <= 3;
    // Byte 3 is read as flags only from revision 2 on; revision 1 and unknown revisions get the
    // single revision row.
    for (const fielddef &def : header(known && revision >= 2))
        out.append(field{&def, s});
    if (!known)
        return;
    // Distance from the block's start to the first detailed timing, and so also the end of the
    // data blocks, which start at byte 4. With 0 there are neither, and the header rows already
    // added are the whole result.
    const int d = at(bytes, s + 2);
    // Bounds both loops. A timing of 18 bytes must fit before it: with d = 4 there are six slots,
    // at 4, 22, 40, 58, 76 and 94, as one at 112 would reach past byte 127. An unused slot, with
    // two zero bytes in front, is skipped without ending the search.
    const int checksumbyte = s + blocksize - 1;
    if (d == 0)
        return;
    const int limit = qMin(s + d, checksumbyte);
    // Revisions 1 and 2 go straight on to the timings.
    if (revision == 3) {
        for (int p = s + 4; p < limit;) {
            // The first byte packs the kind above the payload length: 0x67 means kind 3 with 7
            // payload bytes, so the next block starts at p + 8.
            const int length = at(bytes, p) & 0x1F;
            // One past the last payload byte, cut so that a length running too far cannot take in
            // the checksum.
            const int end = qMin(p + 1 + length, checksumbyte);
            const int kind = at(bytes, p) >> 5;
            // Reading the vendor number needs three payload bytes; a shorter vendor block gives no
            // rows.
            if (kind == vendortag && p + 3 < end) {
                const unsigned oui = unsigned(at(bytes, p + 1)) | unsigned(at(bytes, p + 2)) << 8
                    | unsigned(at(bytes, p + 3)) << 16;
                if (oui == hdmioui)
                    addwithin(hdmi(), p + 4, end, out);
                else if (oui == hdmiforumoui)
                    addwithin(hdmiforum(), p + 4, end, out);
            } else if (kind == speakertag) {
                addwithin(speakerbits(), p + 1, end, out);
            } else if (kind == extendedtag && p + 1 < end && at(bytes, p + 1) == hdrstaticcode) {
                // Here the payload starts with the extended tag, so the base is p + 2. A length of
                // 3 leaves two metadata bytes, enough for the EOTF flags and type 1 but for no
                // luminance row.
                addwithin(hdrstatic(), p + 2, end, out);
            }
            // Moves on by at least one byte, so a length of 0 cannot stall the loop, and blocks of
            // other kinds are stepped over.
            p += 1 + length;
        }
    }
    // The detailed timings, each ending before the checksum byte.
    for (int slot = s + d; slot + timingsize <= checksumbyte; slot += timingsize)
        if (at(bytes, slot) != 0 || at(bytes, slot + 1) != 0)
            sections::timing(bytes, slot, out);
}
