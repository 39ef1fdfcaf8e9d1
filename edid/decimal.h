#ifndef DECIMAL_H
#define DECIMAL_H

#include <QStringView>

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
