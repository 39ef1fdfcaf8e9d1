#ifndef FIELDROWS_H
#define FIELDROWS_H

#include "fielddef.h"

#include <QCoreApplication>
#include <initializer_list>

// Helpers that write the rows of the table compactly (fieldtable*.cpp).
namespace fields::rows {

inline bitpart b(int byte, int mask, int at = 0)
{
    bitpart p;
    p.byte = static_cast<signed char>(byte);
    p.mask = static_cast<unsigned char>(mask);
    p.at = static_cast<unsigned char>(at);
    return p;
}

// The report line a field is shown on: its name, the value's place (-1 the
// whole value, -2 not compared), and its byte range relative to the structure.
struct on
{
    const char *name;
    int part;
    int start;
    int length;
};

inline fielddef row(const char *key, on line, encoding kind, std::initializer_list<bitpart> bits, const char *help)
{
    fielddef def;
    def.key = key;
    def.line = line.name;
    def.part = static_cast<signed char>(line.part);
    def.linestart = static_cast<signed char>(line.start);
    def.linelength = static_cast<signed char>(line.length);
    def.kind = kind;
    int i = 0;
    for (const bitpart &p : bits)
        if (i < 4)
            def.bits[i++] = p;
    def.help = help;
    return def;
}

// A number: raw values min to max, shown as raw x scale + add.
inline fielddef number(const char *key, on line, std::initializer_list<bitpart> bits, long long min, long long max,
                       const char *unit, const char *help, double scale = 1.0, double add = 0.0, int decimals = 0,
                       int special = -1)
{
    fielddef def = row(key, line, encoding::number, bits, help);
    def.rawmin = min;
    def.rawmax = max;
    def.unit = unit;
    def.scale = scale;
    def.add = add;
    def.decimals = static_cast<signed char>(decimals);
    def.special = special;
    return def;
}

inline fielddef flag(const char *key, on line, bitpart bit, const char *help)
{
    return row(key, line, encoding::flag, {bit}, help);
}

template <int n>
fielddef pick(const char *key, on line, std::initializer_list<bitpart> bits, const choice (&list)[n], const char *help)
{
    fielddef def = row(key, line, encoding::choice, bits, help);
    def.choices = list;
    def.choicecount = n;
    return def;
}

// Units, as the range texts say them.
inline constexpr const char *pixel = QT_TRANSLATE_NOOP("fieldhelp", "Pixel");
inline constexpr const char *lines = QT_TRANSLATE_NOOP("fieldhelp", "Zeilen");
inline constexpr const char *mm = QT_TRANSLATE_NOOP("fieldhelp", "mm");
inline constexpr const char *cm = QT_TRANSLATE_NOOP("fieldhelp", "cm");
inline constexpr const char *mhz = QT_TRANSLATE_NOOP("fieldhelp", "MHz");
inline constexpr const char *khz = QT_TRANSLATE_NOOP("fieldhelp", "kHz");
inline constexpr const char *hz = QT_TRANSLATE_NOOP("fieldhelp", "Hz");

} // namespace fields::rows

#endif
