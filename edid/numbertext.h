#ifndef NUMBERTEXT_H
#define NUMBERTEXT_H

#include <QString>
#include <QStringView>

#include <array>
#include <charconv>
#include <cstring>

// Decimal texts for the report lines, made with
// as few allocations as possible: the decoder writes millions of them when
// it runs over large EDID collections.
namespace numbertext {

// n in decimal; the texts of 0 to 255 (every byte value and base-block
// offset) are made once and shared.
inline QString decimal(int n)
{
    static const std::array<QString, 256> small = [] {
        std::array<QString, 256> texts;
        for (int i = 0; i < 256; ++i)
            texts[i] = QString::number(i);
        return texts;
    }();
    if (n >= 0 && n < 256)
        return small[n];
    return QString::number(n);
}

// n in decimal followed by `suffix` (a unit with its leading blank), in one
// allocation.
template <std::size_t N>
QString withunit(int n, const char (&suffix)[N])
{
    char text[16 + N];
    char *end = std::to_chars(text, text + 16, n).ptr;
    std::memcpy(end, suffix, N - 1);
    return QString::fromLatin1(text, int(end - text + N - 1));
}

} // namespace numbertext

// An integer as decimal digits (no leading zeros, "-" before negative values)
// held in place, so that a report template can be filled with it through
// QString::arg without a temporary QString per number.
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

#endif
