#include "fieldtable.h"

#include "fieldsections.h"

namespace {
constexpr int blocksize = 128;
constexpr int ctatag = 0x02;
constexpr int descriptorslots[] = {54, 72, 90, 108};
} // namespace

QList<field> fieldtable::fields(QByteArrayView bytes)
{
    using fields::sections::at;
    QList<field> out;
    if (bytes.isEmpty())
        return out;
    fields::sections::base(bytes, out);
    for (const int slot : descriptorslots) {
        if (at(bytes, slot) != 0 || at(bytes, slot + 1) != 0)
            fields::sections::timing(bytes, slot, out);
        else
            fields::sections::descriptor(bytes, slot, out);
    }
    // Every extension block that is there, whatever byte 126 declares.
    for (int start = blocksize; start < bytes.size(); start += blocksize)
        if (at(bytes, start) == ctatag)
            fields::sections::cta(bytes, start, out);
    return out;
}

QList<field> fieldtable::online(const QList<field> &all, QStringView name, int offset, int length)
{
    QList<field> found;
    for (const field &f : all) {
        if (f.def->line == nullptr)
            continue;
        const QLatin1StringView line(f.def->line);
        // A line name ending in a blank stands for the lines that go on with a number.
        const bool named = line.endsWith(QLatin1Char(' ')) ? name.startsWith(line) : name == line;
        // A line without a byte range (the product code) is known by its name.
        const bool placed = f.def->linelength == 0 ? length <= 0 : f.linestart() == offset && f.linelength() == length;
        if (named && placed)
            found.append(f);
    }
    return found;
}
