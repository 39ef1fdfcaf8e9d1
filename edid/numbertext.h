#ifndef NUMBERTEXT_H
#define NUMBERTEXT_H

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <charconv>
#include <cstdint>
#include <cstring>

// Number texts for the report lines, made without a QString of their own: the
// decoder writes millions of them when it runs over large EDID collections,
// and a report line takes them straight into its template.

// An integer as decimal digits (no leading zeros, "-" before negative values)
// held in place.
class decimal
{
public:
    explicit decimal(int value)
    {
        unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
        do {
            digits[--first] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            digits[--first] = u'-';
    }

    QStringView view() const { return QStringView(digits + first, capacity - first); }

private:
    static constexpr int capacity = 11; // "-2147483648"
    char16_t digits[capacity] = {};
    int first = capacity;
};

// A short text put together on the stack: numbers, fractions and units. A
// text that outgrows the buffer (a long translated word) moves to a QString.
class shorttext
{
public:
    shorttext &number(int value)
    {
        const decimal digits(value);
        const QStringView view = digits.view();
        if (!fits(view.size()))
            return spill(view);
        for (const QChar c : view)
            chars[length++] = c.unicode();
        return *this;
    }

    // ASCII text, such as a unit with its leading blank.
    shorttext &text(const char *ascii)
    {
        for (; *ascii; ++ascii) {
            if (!fits(1))
                return spill(QLatin1StringView(ascii));
            chars[length++] = char16_t(static_cast<unsigned char>(*ascii));
        }
        return *this;
    }

    shorttext &text(QLatin1StringView part)
    {
        if (!fits(part.size()))
            return spill(part);
        for (const char c : part)
            chars[length++] = char16_t(static_cast<unsigned char>(c));
        return *this;
    }

    shorttext &text(QStringView part)
    {
        if (!fits(part.size()))
            return spill(part);
        std::memcpy(chars + length, part.utf16(), size_t(part.size()) * sizeof(char16_t));
        length += int(part.size());
        return *this;
    }

    // The same digits as QString::number(value, 'f', decimals): the value as
    // stored, rounded half away from zero to `decimals` places.
    shorttext &fixed(double value, int decimals)
    {
        char buffer[40];
        const int n = fixedtext(value, decimals, buffer);
        if (n < 0)
            return text(QStringView(QString::number(value, 'f', decimals)));
        return text(QLatin1StringView(buffer, n));
    }

    QStringView view() const { return large.isNull() ? QStringView(chars, length) : QStringView(large); }
    QString string() const { return large.isNull() ? view().toString() : large; }

    // Writes `value` with `decimals` places (0 to 3) into out and returns the
    // number of characters, or -1 for a value this cannot write exactly
    // (negative, not finite or very large); the caller then asks QString.
    static int fixedtext(double value, int decimals, char *out)
    {
        // Below 2^50 the value times 1000 fits a 64-bit integer exactly.
        if (!(value >= 0.0 && value < 1125899906842624.0) || decimals < 0 || decimals > 3)
            return -1;
        static constexpr unsigned scales[] = {1, 10, 100, 1000};
        const unsigned scale = scales[decimals];
        // value = mantissa * 2^exponent with an integral 53-bit mantissa
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const int biased = int((bits >> 52) & 0x7FF);
        std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
        int exponent = 0;
        if (biased == 0) {
            exponent = -1074; // subnormal
        } else {
            mantissa |= std::uint64_t(1) << 52;
            exponent = biased - 1075;
        }
        // value * scale, rounded half up: exact in 64 bits (2^53 * 1000 < 2^63)
        const std::uint64_t product = mantissa * scale;
        std::uint64_t scaled = 0;
        if (exponent >= 0) {
            scaled = product << exponent; // value < 2^50: at most a few bits of shift
        } else if (exponent > -64) {
            const int shift = -exponent;
            scaled = product >> shift;
            const std::uint64_t rest = product & ((std::uint64_t(1) << shift) - 1);
            if (rest >= std::uint64_t(1) << (shift - 1))
                ++scaled;
        } // else: below 2^-11 times the scale, which rounds to 0

        char *end = std::to_chars(out, out + 24, scaled / scale).ptr;
        if (decimals > 0) {
            *end++ = '.';
            std::uint64_t fraction = scaled % scale;
            for (int i = decimals - 1; i >= 0; --i) {
                end[i] = char('0' + fraction % 10);
                fraction /= 10;
            }
            end += decimals;
        }
        return int(end - out);
    }

private:
    bool fits(qsizetype n) const { return large.isNull() && n <= capacity - length; }
    template <typename View>
    shorttext &spill(View part)
    {
        if (large.isNull())
            large = QStringView(chars, length).toString();
        large.append(part);
        return *this;
    }

    static constexpr int capacity = 64;
    char16_t chars[capacity];
    int length = 0;
    QString large;
};

// The texts of the set bits of `value`, from bit `count` - 1 down to bit 0
// (texts[0] for the highest), joined by ", ".
inline shorttext settexts(unsigned char value, const char *const *texts, int count)
{
    shorttext out;
    bool first = true;
    for (int i = 0; i < count; ++i) {
        if (!(value & (1 << (count - 1 - i))))
            continue;
        if (!first)
            out.text(", ");
        out.text(texts[i]);
        first = false;
    }
    return out;
}

// n in decimal followed by `unit` (with its leading blank), as one text.
inline shorttext unitnumber(int n, const char *unit)
{
    shorttext text;
    text.number(n).text(unit);
    return text;
}

#endif
