/*
 * Turns a field, a table row with a base offset, into a value for display and a new value back
 * into EDID bytes. read gathers the row's bit parts into a raw number and decodes it by kind.
 * write checks the value against the same row, stores it in a copy, renews the checksums of the
 * touched blocks and only then replaces the caller's bytes, so a refusal changes nothing.
 * rangetext describes the accepted values and also serves as the reason for most refusals. No
 * state is kept between calls.
 */
#include "fieldcodec.h"

#include <QCoreApplication>

#include <cmath>

using fields::bitpart;
using fields::encoding;
using fields::fielddef;

namespace {

constexpr int blocksize = 128;
constexpr int textlength = 13; // payload of a display descriptor
constexpr int rateoffset = 255; // added to a range-limit rate when its flag bit is set
// Counted from the start of the EDID, not from a field's base.
constexpr int revisionbyte = 19;

// A text of the table (a help sentence, a unit), translated.
QString translated(const char *source)
{
    // The context must be the one used in the tables' QT_TRANSLATE_NOOP entries, or the lookup
    // falls back to the source text.
    return QCoreApplication::translate("fieldhelp", source);
}

// Position of the lowest set bit: 0xFC gives 2. An empty mask gives 8, but partcount ends before
// such a part.
int lowbit(unsigned char mask)
{
    int shift = 0;
    while (shift < 8 && !(mask & (1u << shift)))
        ++shift;
    return shift;
}

// Number of set bits: 0xFC gives 6. storeraw builds its value mask from this, which is correct
// only for masks whose bits are adjacent.
int width(unsigned char mask)
{
    int n = 0;
    for (int b = 0; b < 8; ++b)
        n += (mask >> b) & 1;
    return n;
}

// Parts are filled from the front, and the first empty mask ends them. A part after a gap would be
// ignored.
int partcount(const fielddef &def)
{
    int n = 0;
    while (n < 4 && def.bits[n].mask != 0)
        ++n;
    return n;
}

unsigned char byteat(QByteArrayView bytes, int offset)
{
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    return static_cast<unsigned char>(bytes[offset]);
}

// The raw value of the bits; the caller has made sure the bytes are there.
quint32 rawvalue(const field &f, QByteArrayView bytes)
{
    quint32 raw = 0;
    const int n = partcount(*f.def);
    for (int i = 0; i < n; ++i) {
        const bitpart &p = f.def->bits[i];
        // Each part is moved down to bit 0 and then up to its place in the raw value. A part with
        // mask 0x03 and place 8 thus supplies bits 8 and 9.
        const quint32 bits = (byteat(bytes, f.base + p.byte) & p.mask) >> lowbit(p.mask);
        raw |= bits << p.at;
    }
    return raw;
}

void storeraw(const field &f, QByteArray &bytes, quint32 raw)
{
    const int n = partcount(*f.def);
    for (int i = 0; i < n; ++i) {
        const bitpart &p = f.def->bits[i];
        const quint32 bits = (raw >> p.at) & ((1u << width(p.mask)) - 1);
        const int at = f.base + p.byte;
        const unsigned char old = byteat(bytes, at);
        // Clears only the masked bits, so fields sharing the byte keep theirs: storing 2 under
        // mask 0xFC in 0x41 keeps the low 01 and gives 0x09.
        bytes[at] = char((old & ~p.mask) | ((bits << lowbit(p.mask)) & p.mask));
    }
}

// Four bits make one hexadecimal digit: one full byte gives 2, two give 4.
int digits(const fielddef &def)
{
    int bits = 0;
    for (int i = 0; i < partcount(def); ++i)
        bits += width(def.bits[i].mask);
    return bits / 4;
}

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

bool revision4(QByteArrayView bytes)
{
    // The size test comes first, so data too short to hold the revision counts as older than 1.4.
    return bytes.size() > revisionbyte && byteat(bytes, revisionbyte) >= 4;
}

fieldcodec::outcome refused(const QString &reason)
{
    return {false, reason};
}

} // namespace

int field::first() const
{
    // A text names only its first byte; its length is fixed instead of coming from the parts.
    if (def->kind == encoding::text)
        return base + def->bits[0].byte;
    int lowest = base + def->bits[0].byte;
    // Parts need not be in byte order: a rate has its value byte first, although its flag lies in
    // an earlier byte.
    for (int i = 1; i < partcount(*def); ++i)
        lowest = qMin(lowest, base + def->bits[i].byte);
    return lowest;
}

int field::last() const
{
    if (def->kind == encoding::text)
        return base + def->bits[0].byte + textlength - 1;
    int highest = base + def->bits[0].byte;
    for (int i = 1; i < partcount(*def); ++i)
        highest = qMax(highest, base + def->bits[i].byte);
    return highest;
}

namespace fieldcodec {

bool editable(const field &f, QByteArrayView bytes)
{
    if (f.def == nullptr || f.first() < 0)
        return false;
    // The block of the last byte holds the checksum that must follow the edit.
    const int lastblock = f.last() / blocksize;
    // Stricter than the bounds check of read: the whole last block must be present. In 200 bytes
    // of data a field at byte 130 can be read but not edited, as its block ends at 256.
    return (lastblock + 1) * blocksize <= bytes.size();
}

QVariant read(const field &f, QByteArrayView bytes)
{
    // The one bounds check for the kinds below, which then read bytes unchecked. An invalid
    // QVariant means there is no value.
    if (f.def == nullptr || f.first() < 0 || f.last() >= bytes.size())
        return QVariant();
    const fielddef &def = *f.def;
    switch (def.kind) {
    case encoding::number:
        return double(rawvalue(f, bytes)) * def.scale + def.add;
    case encoding::chromaticity:
        return double(rawvalue(f, bytes)) / 1024.0;
    case encoding::rate: {
        // Not taken through rawvalue, which would mix the flag bit into the value.
        const int value = byteat(bytes, f.base + def.bits[0].byte);
        // The offset flags came with EDID 1.4; before, byte 4 is reserved.
        const bool offset = revision4(bytes) && (byteat(bytes, f.base + def.bits[1].byte) & def.bits[1].mask);
        return double(value + (offset ? rateoffset : 0));
    }
    case encoding::letters: {
        const quint32 raw = rawvalue(f, bytes);
        QString letters;
        for (int shift : {10, 5, 0}) {
            // Three five-bit codes with A = 1, first letter on top: 0x0443 is ABC. The codes 0 and
            // 27 to 31 become spaces, which write does not accept back.
            const int code = (raw >> shift) & 0x1F;
            letters += code >= 1 && code <= 26 ? QChar(u'A' + code - 1) : QChar(u' ');
        }
        return letters;
    }
    case encoding::text: {
        QString text;
        for (int i = 0; i < textlength; ++i) {
            const unsigned char c = byteat(bytes, f.first() + i);
            // A line feed ends the text and the padding after it is dropped. Without one, all 13
            // bytes belong to the text.
            if (c == 0x0A)
                break;
            text += QChar(c);
        }
        return text;
    }
    case encoding::nibbles: {
        const quint32 raw = rawvalue(f, bytes);
        const int n = digits(def);
        QString text;
        for (int i = n - 1; i >= 0; --i) {
            text += QString::number((raw >> (4 * i)) & 0x0F, 16);
            if (i > 0)
                text += QLatin1Char('.');
        }
        return text;
    }
    case encoding::choice:
        // The code is returned even if the row does not list it.
        return int(rawvalue(f, bytes));
    case encoding::flag:
        return rawvalue(f, bytes) != 0;
    }
    return QVariant();
}

QString rangetext(const fielddef &def)
{
    const QString unit = def.unit ? QLatin1Char(' ') + translated(def.unit) : QString();
    switch (def.kind) {
    case encoding::number:
    case encoding::rate:
        // The limits are raw values put through the same scale and offset as in read: 0 to 63 at
        // 0.25 with two decimals becomes 0.00 to 15.75. For a rate this describes the value byte
        // alone; write words its own refusal, since the upper limit depends on the revision.
        return QCoreApplication::translate("fieldhelp", "Erlaubt: %1 bis %2%3")
            .arg(number(double(def.rawmin) * def.scale + def.add, def.decimals),
                 number(double(def.rawmax) * def.scale + def.add, def.decimals), unit);
    case encoding::chromaticity:
        return QCoreApplication::translate("fieldhelp", "Erlaubt: 0 bis 1 in Schritten von 1/1024");
    case encoding::letters:
        return QCoreApplication::translate("fieldhelp", "Erlaubt: drei Buchstaben A bis Z");
    case encoding::text:
        return QCoreApplication::translate("fieldhelp", "Erlaubt: bis zu 13 druckbare ASCII-Zeichen");
    case encoding::nibbles:
        return QCoreApplication::translate("fieldhelp", "Erlaubt: %1 Hexadezimalziffern, durch Punkte getrennt")
            .arg(digits(def));
    case encoding::choice: {
        QStringList values;
        for (int i = 0; i < def.choicecount; ++i)
            values << QString::fromLatin1(def.choices[i].text);
        return QCoreApplication::translate("fieldhelp", "Erlaubt: %1").arg(values.join(QLatin1String(", ")));
    }
    case encoding::flag:
        return QCoreApplication::translate("fieldhelp", "Erlaubt: gesetzt oder nicht gesetzt");
    }
    return QString();
}

QString helptext(const fielddef &def)
{
    // The range texts carry no full stop of their own, so it is added here.
    return translated(def.help) + QLatin1Char(' ') + rangetext(def) + QLatin1Char('.');
}

void fixchecksums(QByteArray &bytes, int firstblock, int lastblock)
{
    for (int block = firstblock; block <= lastblock; ++block) {
        const int start = block * blocksize;
        // A block that is cut short has no checksum byte to set.
        if (start + blocksize > bytes.size())
            break;
        unsigned char *data = reinterpret_cast<unsigned char *>(bytes.data()) + start;
        unsigned int sum = 0;
        for (int i = 0; i < blocksize - 1; ++i)
            sum += data[i];
        // Makes the 128 bytes add up to a multiple of 256. A sum ending in 0x34 gives 0xCC; one
        // ending in 0x00 gives 256, which the cast turns into 0.
        data[blocksize - 1] = static_cast<unsigned char>(256 - (sum & 0xFF));
    }
}

outcome write(const field &f, QByteArray &bytes, const QVariant &value)
{
    if (!editable(f, bytes))
        return refused(QCoreApplication::translate("fieldhelp", "Die Bytes dieses Feldes liegen nicht ganz in der EDID."));
    const fielddef &def = *f.def;
    // The cases below work on this copy, so they can return a refusal at any point without leaving
    // a half-written field.
    QByteArray changed = bytes;
    switch (def.kind) {
    case encoding::number: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // NaN has to be caught here, because it would pass the comparisons below and then reach an
        // integer cast.
        if (!ok || !std::isfinite(v))
            return refused(rangetext(def));
        // Reverses read. At 5 MHz a step, 300 gives 60, while 302 gives 60.4 and is refused. The
        // small tolerance allows for floating-point error in values such as a gamma of 2.2. A
        // special raw value of 0 or more is accepted even outside the range.
        const double exact = (v - def.add) / def.scale;
        const double raw = std::round(exact);
        // Only a value on the field's own steps is taken, never a rounded one.
        if (std::fabs(raw - exact) > 1e-6 || ((raw < double(def.rawmin) || raw > double(def.rawmax)) && (def.special < 0 || raw != def.special)))
            return refused(rangetext(def));
        storeraw(f, changed, quint32(raw));
        break;
    }
    case encoding::chromaticity: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // A coordinate is taken to the nearest of its 1024 steps.
        const double raw = std::round(v * 1024.0);
        if (!ok || !std::isfinite(v) || raw < 0 || raw > 1023)
            return refused(rangetext(def));
        storeraw(f, changed, quint32(raw));
        break;
    }
    case encoding::rate: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // The flag reaches up to 255 + 255 = 510; before revision 4 the value byte must hold the
        // rate alone.
        const int maximum = revision4(bytes) ? 2 * rateoffset : rateoffset;
        if (!ok || !std::isfinite(v) || v != std::round(v) || v < double(def.rawmin) || v > maximum)
            return refused(QCoreApplication::translate("fieldhelp", "Erlaubt: %1 bis %2%3")
                               .arg(QString::number(def.rawmin), QString::number(maximum),
                                    QLatin1Char(' ') + translated(def.unit)));
        const int n = int(v);
        const int valueat = f.base + def.bits[0].byte;
        const int flagat = f.base + def.bits[1].byte;
        const unsigned char mask = def.bits[1].mask;
        if (maximum == rateoffset) {
            changed[valueat] = char(n); // no offsets: byte 4 is left as it is
            break;
        }
        bool offset = static_cast<unsigned char>(changed[flagat]) & mask;
        // The offset flag stays as it is while the value fits with it.
        if (offset ? n < rateoffset : n > rateoffset)
            offset = !offset;
        changed[valueat] = char(offset ? n - rateoffset : n);
        const unsigned char flags = static_cast<unsigned char>(changed[flagat]);
        changed[flagat] = char(offset ? flags | mask : flags & ~mask);
        break;
    }
    case encoding::letters: {
        const QString letters = value.toString();
        quint32 raw = 0;
        if (letters.size() != 3)
            return refused(rangetext(def));
        for (const QChar c : letters) {
            if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
                return refused(rangetext(def));
            // Each letter pushes the earlier ones up by five bits, matching the shifts 10, 5 and 0
            // in read.
            raw = raw << 5 | quint32(c.unicode() - u'A' + 1);
        }
        storeraw(f, changed, raw);
        break;
    }
    case encoding::text: {
        const QString text = value.toString();
        if (text.size() > textlength)
            return refused(rangetext(def));
        // This also refuses a line feed, which would end the text early when read.
        for (const QChar c : text)
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                return refused(rangetext(def));
        const int at = f.first();
        // All 13 bytes are written, so nothing of a longer old text remains: "ABC" becomes 41 42
        // 43 0A and nine spaces. A text of 13 characters has no room for the line feed and goes
        // without.
        for (int i = 0; i < textlength; ++i) {
            char c = ' ';
            if (i < text.size())
                c = char(text.at(i).unicode());
            else if (i == text.size())
                c = '\n';
            changed[at + i] = c;
        }
        break;
    }
    case encoding::nibbles: {
        const QStringList parts = value.toString().split(QLatin1Char('.'));
        const int n = digits(def);
        if (parts.size() != n)
            return refused(rangetext(def));
        quint32 raw = 0;
        for (const QString &part : parts) {
            bool ok = false;
            const uint digit = part.toUInt(&ok, 16);
            // Each part must be a single digit, so "10" or an empty part is refused even if the
            // number of parts is right.
            if (!ok || part.size() != 1 || digit > 15)
                return refused(rangetext(def));
            raw = raw << 4 | digit;
        }
        storeraw(f, changed, raw);
        break;
    }
    case encoding::choice: {
        bool ok = false;
        const int code = value.toInt(&ok);
        bool listed = false;
        // Once the conversion has failed the loop does not run, so the value counts as not listed.
        for (int i = 0; ok && i < def.choicecount; ++i)
            listed = listed || def.choices[i].code == code;
        if (!listed)
            return refused(rangetext(def));
        storeraw(f, changed, quint32(code));
        break;
    }
    case encoding::flag:
        // Tests the type itself, because toBool would also convert numbers and strings.
        if (value.typeId() != QMetaType::Bool)
            return refused(rangetext(def));
        storeraw(f, changed, value.toBool() ? 1u : 0u);
        break;
    }
    // Runs after the bytes are stored, since the sum covers them. The range covers both blocks
    // should a field straddle a boundary.
    fixchecksums(changed, f.first() / blocksize, f.last() / blocksize);
    bytes = changed;
    return {true, QString()};
}

} // namespace fieldcodec
