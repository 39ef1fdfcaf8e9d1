#include "edid.h"

#include <cstring>

edid::edid(const unsigned char *data)
    : QObject(nullptr)
{
    static const char digits[] = "0123456789ABCDEF";
    std::memcpy(raw, data, size);
    hexlist.reserve(size);
    for (int i = 0; i < size; ++i) {
        const QChar text[2] = {QLatin1Char(digits[raw[i] >> 4]), QLatin1Char(digits[raw[i] & 0x0F])};
        hexlist.append(QString(text, 2));
    }

    lines.append(QStringLiteral("EDID"));
    decodeversion();
    decodevendor();
    decodevideoinput();
    decodescreen();
    decodegamma();
    decodefeatures();
    decodecolour();
    decodeestablished();
    decodestandard();
    decodedescriptors();
    decodeextension();
}

edid::~edid()
{
    qDeleteAll(basetimings);
    qDeleteAll(extensiontimings);
    qDeleteAll(videodescriptors);
    qDeleteAll(audiodescriptors);
}

void edid::rawdata(char *out) const
{
    std::memcpy(out, raw, size);
}

bool edid::hasextension() const
{
    return raw[extensionflag] != 0;
}

QStringList edid::hextexts() const
{
    return hexlist;
}

QStringList edid::reportlines() const
{
    return lines;
}

void edid::displayname(QString &out) const
{
    if (productcode.isEmpty())
        out = manufacturer;
    else
        out = manufacturer + QStringLiteral(" (%1)").arg(productcode);
}

void edid::textreport(QStringList &out) const
{
    static constexpr int namewidth = 60;
    out.clear();
    out.reserve(lines.size());
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            out.append(line);
            continue;
        }
        QString name = line.left(tab);
        do
            name.append(QLatin1Char('.'));
        while (name.size() < namewidth);
        // The search for the range's TAB starts one character behind the
        // value's first character, so an empty value keeps its range column.
        const qsizetype next = line.indexOf(QLatin1Char('\t'), tab + 2);
        name.append(next < 0 ? QStringView(line).mid(tab) : QStringView(line).mid(tab, next - tab));
        out.append(name);
    }
}

QString edid::padzeros(const QString &text, int width)
{
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), QLatin1Char('0')) + text;
}

QString edid::bits(int offset) const
{
    return padzeros(QString::number(raw[offset], 2), 8);
}

int edid::bitfield(int offset, int k, int n) const
{
    // character k of the 8-character base-2 text is bit 7 - k
    return (raw[offset] >> (8 - k - n)) & ((1 << n) - 1);
}

bool edid::bit(int offset, int b) const
{
    return (raw[offset] >> b) & 1;
}
