/*
 * Packs lines end to end in one growing buffer and records where each ends, so an empty line still
 * counts. The text writers reserve room through append(length) and copy into the pointer it
 * returns; growth replaces the buffer and invalidates earlier views.
 */
#include "linebuffer.h"

#include <cstring>

void linebuffer::append(QStringView line)
{
    char16_t *out = append(line.size());
    if (!line.isEmpty())
        std::memcpy(out, line.utf16(), size_t(line.size()) * sizeof(char16_t));
}

void linebuffer::join(QStringView first, QStringView second)
{
    char16_t *out = append(first.size() + second.size());
    if (!first.isEmpty())
        std::memcpy(out, first.utf16(), size_t(first.size()) * sizeof(char16_t));
    if (!second.isEmpty())
        std::memcpy(out + first.size(), second.utf16(), size_t(second.size()) * sizeof(char16_t));
}

char16_t *linebuffer::append(qsizetype length)
{
    if (length > capacity - used) {
        // With 4096 characters of capacity, 4000 used and 200 wanted, this gives 8192; a line
        // longer than the doubled size gets exactly what it needs.
        const qsizetype grown = qMax(qMax(capacity * 2, used + length), qsizetype(4096));
        std::unique_ptr<char16_t[]> larger(new char16_t[size_t(grown)]);
        if (used > 0)
            std::memcpy(larger.get(), text.get(), size_t(used) * sizeof(char16_t));
        text = std::move(larger);
        capacity = grown;
    }
    char16_t *const out = text.get() + used;
    used += length;
    ends.push_back(used);
    return out;
}

void linebuffer::clear()
{
    // The capacity stays, so refilling needs no new buffer until it is exceeded.
    used = 0;
    ends.clear();
}

void linebuffer::swap(linebuffer &other) noexcept
{
    text.swap(other.text);
    std::swap(used, other.used);
    std::swap(capacity, other.capacity);
    ends.swap(other.ends);
}

QStringList linebuffer::list() const
{
    QStringList out;
    out.reserve(size());
    for (const QStringView line : *this)
        out.append(line.toString());
    return out;
}
