#ifndef FIELDDEF_H
#define FIELDDEF_H

// One row of the table of editable fields: where a value lies in the bytes of
// its structure (a detailed timing, a descriptor, a data block ...), how it is
// encoded, its unit and the range the standard allows, and a sentence of help.
// A row is data; fieldcodec reads and writes every row by the same code.

namespace fields {

// How the bits of a field make its value.
enum class encoding : unsigned char {
    number, // unsigned bits; value = raw x scale + add (plain, offset or scaled)
    chromaticity, // ten bits; value = raw / 1024
    letters, // three 5-bit letter codes A-Z (the manufacturer ID)
    text, // 13 printable ASCII characters, ended by 0x0A, padded with blanks
    choice, // a code out of a list of values
    flag, // one bit
    rate, // range-limit rate: the byte, plus 255 when its offset flag bit is set
    nibbles, // digits of four bits each, shown "a.b" or "a.b.c.d" (hexadecimal)
};

// Some of a field's bits: the bits `mask` of byte `byte` (relative to the
// structure), placed at bit `at` of the raw value. A mask of 0 ends the list (at most four).
struct bitpart
{
    signed char byte = 0;
    unsigned char mask = 0;
    unsigned char at = 0;
};

// A value of a list and its text (the decoder's own value words).
struct choice
{
    int code;
    const char *text;
};

struct fielddef
{
    const char *key = nullptr; // stable name, e.g. "timing.hactive"
    // The report line the field belongs to (its name as the decoder writes
    // it in English, without the indentation), nullptr when no line shows it;
    // `part` is the value's place on a line with two ("1280 Pixel x 1024 Pixel"),
    // -1 for a line with one value.
    const char *line = nullptr;
    signed char part = -1;
    signed char linestart = 0; // the line's byte range, relative to the structure
    signed char linelength = 0;
    encoding kind = encoding::number;
    bitpart bits[4] = {};
    long long rawmin = 0; // the raw values the standard allows (a serial number takes 32 bits)
    long long rawmax = 0;
    double scale = 1.0;
    double add = 0.0;
    signed char decimals = 0;
    const char *unit = nullptr; // QT_TRANSLATE_NOOP("fieldhelp", ...), nullptr: none
    const choice *choices = nullptr;
    int choicecount = 0;
    // A raw value outside the range that still means something (0 for "not
    // given", 255 for "given elsewhere"); -1: none.
    int special = -1;
    const char *help = nullptr; // QT_TRANSLATE_NOOP("fieldhelp", ...)
    // Where several flags share one line that names only the set ones (the
    // established timings), the value text that names this flag.
    const char *shows = nullptr;
};

} // namespace fields

#endif
