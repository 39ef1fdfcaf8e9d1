#ifndef FIELDAGREEMENT_H
#define FIELDAGREEMENT_H

// The two things every field of the table must satisfy on a real EDID: the
// value read through the table, written back, leaves every byte as it was;
// and it agrees with the value the decoder shows on the field's line.
#include "edid.h"
#include "edidcheck.h"
#include "fieldcodec.h"
#include "fieldtable.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace agreement {

struct tally
{
    QStringList faults; // the first faults, with the record
    QMap<QString, int> refused; // value in the bytes outside the standard's range, per key
    QMap<QString, int> explained; // decoder shows a word or another reading, per key
    qint64 compared = 0;
    qint64 written = 0;
    void fault(const QString &text)
    {
        if (faults.size() < 20)
            faults.append(text);
    }
};

inline quint32 rawbyte(const QByteArray &bytes, int offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

// Where the decoder knowingly shows something other than the table's value.
inline bool explained(const field &f, const QByteArray &bytes, const QString &value)
{
    const QByteArray key(f.def->key);
    const int first = f.first();
    const bool word = !value.contains(QRegularExpression(QStringLiteral("[0-9]")));
    if (f.def->kind == fields::encoding::choice) {
        // A reserved code: the decoder names it with a word of its own.
        bool listed = false;
        const int code = fieldcodec::read(f, bytes).toInt();
        for (int i = 0; i < f.def->choicecount; ++i)
            listed = listed || f.def->choices[i].code == code;
        return !listed;
    }
    if (key == "id.week")
        return word; // 0 and 54 read "not specified"
    if (key == "screen.gamma")
        return word; // 0 (1.00) and 255 read "undefined"
    if (key == "timing.hborder" || key == "timing.vborder" || key == "screen.width" || key == "screen.height")
        return word; // 0 reads "undefined"
    if (key == "hf.tmds")
        return rawbyte(bytes, first) == 0; // "up to 340 MHz"
    if (key.startsWith("range.v") || key.startsWith("range.h"))
        return rawbyte(bytes, 19) >= 4 && (rawbyte(bytes, f.base + 4) & 0x0F); // the decoder leaves out the offsets
    if (f.def->kind == fields::encoding::text) {
        // Bytes after the 0x0A other than blanks, which the decoder shows and the check names.
        for (const finding &x : edidcheck::run(bytes))
            if (QByteArray(x.kind) == "text" && x.offset == first)
                return true;
        return false;
    }
    if (key == "cvt.version")
        return (rawbyte(bytes, first) >> 4) > 9 || (rawbyte(bytes, first) & 0x0F) > 9; // decimal there, hex here
    if (key == "gtf.c" || key == "gtf.j")
        return rawbyte(bytes, first) & 1; // the decoder drops the half
    return false;
}

// Whether `value`, the decoder's text, shows what the table reads.
inline bool agrees(const field &f, const QVariant &read, const QString &value)
{
    using fields::encoding;
    const fields::fielddef &def = *f.def;
    if (def.shows)
        return read.toBool() && value == QLatin1String(def.shows);
    switch (def.kind) {
    case encoding::number:
    case encoding::rate:
    case encoding::chromaticity: {
        static const QRegularExpression numbers(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
        QList<double> found;
        if (QByteArray(def.key).startsWith("id.version") || QByteArray(def.key).startsWith("id.revision")) {
            for (const QString &n : value.split(QLatin1Char('.')))
                found.append(n.toDouble()); // "1.3" is two numbers
        }
        if (found.isEmpty())
            for (auto it = numbers.globalMatch(value); it.hasNext();)
                found.append(it.next().captured(0).toDouble());
        if (def.part < 0 || def.part >= found.size())
            return false;
        const double tolerance = def.kind == encoding::chromaticity ? 0.00051 : 0.005;
        return std::fabs(found.at(def.part) - read.toDouble()) <= tolerance;
    }
    case encoding::flag:
        if (value == QLatin1String("supported") || value == QLatin1String("active"))
            return read.toBool();
        if (value == QLatin1String("not supported") || value == QLatin1String("not active"))
            return !read.toBool();
        return false;
    case encoding::choice:
        for (int i = 0; i < def.choicecount; ++i)
            if (def.choices[i].code == read.toInt())
                return value == QLatin1String(def.choices[i].text);
        return false;
    case encoding::text: {
        // The decoder drops control characters, the serial number its blanks.
        QString shown;
        for (const QChar c : read.toString())
            if (c.unicode() > (QByteArray(def.key) == "descriptor.serial" ? 0x20 : 0x1F))
                shown += c;
        return value.startsWith(shown) && value.mid(shown.size()).trimmed().isEmpty() ? true : value == shown;
    }
    case encoding::letters:
    case encoding::nibbles:
        return value == read.toString();
    }
    return false;
}

// Checks every field of one EDID (the bytes a decoder was built from) and
// every line of its report.
inline void check(const QByteArray &bytes, const edid &decoder, const QString &name, tally &t)
{
    const QList<field> all = fieldtable::fields(bytes);
    QList<finding> findings;
    bool checked = false;
    for (const field &f : all) {
        if (!fieldcodec::editable(f, bytes))
            continue;
        const QVariant value = fieldcodec::read(f, bytes);
        QByteArray copy = bytes;
        const fieldcodec::outcome result = fieldcodec::write(f, copy, value);
        ++t.written;
        // A write corrects the checksum of its block: one stored wrong gets right.
        QByteArray corrected = bytes;
        fieldcodec::fixchecksums(corrected, f.first() / 128, f.last() / 128);
        if (!result.ok) {
            if (copy != bytes || result.reason.isEmpty())
                t.fault(QStringLiteral("%1 %2: refused but changed").arg(name, QLatin1String(f.def->key)));
            t.refused[QLatin1String(f.def->key)] += 1;
        } else if (copy != corrected) {
            // Only a text that is not stored as the standard asks is rewritten.
            if (!checked) {
                findings = edidcheck::run(bytes);
                checked = true;
            }
            bool known = false;
            for (const finding &x : findings)
                known = known || (f.def->kind == fields::encoding::text && QByteArray(x.kind) == "text" && x.offset == f.first());
            if (known)
                t.refused[QLatin1String(f.def->key)] += 1;
            else
                t.fault(QStringLiteral("%1 %2: written back, bytes changed").arg(name, QLatin1String(f.def->key)));
        }
    }

    for (qsizetype i = 0; i < decoder.lines.size(); ++i) {
        const QStringView line = decoder.lines.at(i);
        const QList<QStringView> parts = line.trimmed().split(QLatin1Char('\t'));
        if (parts.size() < 2)
            continue;
        int offset = -1;
        int length = 0;
        if (parts.size() == 3) {
            const QList<QStringView> range = parts.at(2).split(QLatin1Char(','));
            offset = range.at(0).toInt();
            length = range.at(1).toInt();
        }
        const QString value = parts.at(1).toString();
        for (const field &f : fieldtable::online(all, parts.at(0), offset, length)) {
            if (f.def->part == -2 || !fieldcodec::editable(f, bytes))
                continue;
            if (f.def->shows && value != QLatin1String(f.def->shows))
                continue; // a line of another established timing
            const QVariant read = fieldcodec::read(f, bytes);
            ++t.compared;
            if (agrees(f, read, value))
                continue;
            if (explained(f, bytes, value))
                t.explained[QLatin1String(f.def->key)] += 1;
            else
                t.fault(QStringLiteral("%1 %2: line \"%3\" shows \"%4\", the table reads %5")
                            .arg(name, QLatin1String(f.def->key), parts.at(0).toString(), value, read.toString()));
        }
    }
}

inline QString counts(const QMap<QString, int> &map)
{
    QStringList out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return out.join(QLatin1String(", "));
}

} // namespace agreement

#endif
