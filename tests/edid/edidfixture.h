#ifndef EDIDFIXTURE_H
#define EDIDFIXTURE_H

#include "edid.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

// Small EDIDs built in the tests: a template base block, changed byte by byte.
namespace fixture {

using bytes = std::array<unsigned char, 256>;

// EDID 1.3, header set, every other byte 0 (no extension).
inline bytes base()
{
    bytes b{};
    const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (int i = 0; i < 8; ++i)
        b[i] = header[i];
    b[18] = 1;
    b[19] = 3;
    return b;
}

// The template with (offset, value) pairs applied.
inline bytes with(std::initializer_list<std::pair<int, int>> changes, bytes b = base())
{
    for (const auto &change : changes)
        b[change.first] = static_cast<unsigned char>(change.second);
    return b;
}

inline std::unique_ptr<edid> decode(const bytes &b)
{
    return std::make_unique<edid>(b.data());
}

// A real EDID of tests/fixtures ("real/NAME.bin" or "peers/NAME.bin"), padded
// with zeros or cut to 256 bytes. A missing file stops the test program: an
// EDID of zeros would let the checks pass on nothing.
inline bytes corpusfile(const QString &relativepath)
{
    bytes b{};
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/") + relativepath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test fixture %s missing", qPrintable(relativepath));
    const QByteArray data = file.read(256);
    for (int i = 0; i < data.size(); ++i)
        b[i] = static_cast<unsigned char>(data[i]);
    return b;
}

// The lines of a report that start with `prefix` (blanks included).
inline QStringList linesstartingwith(const QStringList &lines, const QString &prefix)
{
    QStringList found;
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            found.append(line);
    return found;
}

inline QByteArray bytearray(const bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

// The number of leading blanks of a report line: its depth in the tree.
inline int depth(const QString &line)
{
    int d = 0;
    while (d < line.size() && line.at(d) == QLatin1Char(' '))
        ++d;
    return d;
}

// The first line named `name` (leading blanks included) and every deeper line
// that follows it: one section of the report with all its children.
inline QStringList subtree(const QStringList &lines, const QString &name)
{
    QStringList found;
    const QString withvalue = name + QLatin1Char('\t');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i) != name && !lines.at(i).startsWith(withvalue))
            continue;
        const int d = depth(lines.at(i));
        found.append(lines.at(i));
        for (++i; i < lines.size() && depth(lines.at(i)) > d; ++i)
            found.append(lines.at(i));
        break;
    }
    return found;
}

// Fixtures travel through Qt Test data tables as QByteArray.
inline QByteArray tobytearray(const bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

inline std::unique_ptr<edid> decode(const QByteArray &data)
{
    bytes b{};
    for (int i = 0; i < data.size() && i < int(b.size()); ++i)
        b[i] = static_cast<unsigned char>(data[i]);
    return decode(b);
}

// The template with `values` written to consecutive bytes from `offset`.
inline bytes sequence(int offset, std::initializer_list<int> values, bytes b = base())
{
    for (const int value : values)
        b[offset++] = static_cast<unsigned char>(value);
    return b;
}

// The display descriptors of the base block: every "   Display Descriptor"
// line with the lines below it, without the detailed timings between them.
inline QStringList displaydescriptorlines(const QStringList &lines)
{
    QStringList found;
    bool inside = false;
    for (const QString &line : lines) {
        const int d = depth(line);
        if (d <= 3)
            inside = d == 3 && line.startsWith(QLatin1String("   Display Descriptor "));
        if (inside)
            found.append(line);
    }
    return found;
}

} // namespace fixture


// Helpers for the detailed timings and the extension block.
namespace fixture {

// Writes `values` into consecutive bytes from `offset` on.
inline void put(bytes &b, int offset, std::initializer_list<int> values)
{
    for (const int value : values)
        b[offset++] = static_cast<unsigned char>(value);
}

// The 1920x1080 60 Hz timing many displays carry: clock 148.5 MHz, totals
// 2200 x 1125, 531 x 299 mm, digital separate sync with both polarities positive.
using timingbytes = std::array<int, 18>;

inline timingbytes timing1080p()
{
    return {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x13, 0x2B, 0x21, 0x00, 0x00, 0x1E};
}

inline void put(bytes &b, int offset, const timingbytes &values)
{
    for (const int value : values)
        b[offset++] = static_cast<unsigned char>(value);
}

// The template with a CEA-861 extension: tag 0x02, the revision and the
// detailed timing offset d; every other extension byte 0.
inline bytes cea(int revision, int d, bytes b = base())
{
    b[126] = 1;
    b[128] = 0x02;
    b[129] = static_cast<unsigned char>(revision);
    b[130] = static_cast<unsigned char>(d);
    return b;
}

// The lines from the one equal to `title` up to the next line of depth 1
// (or the end); empty when no line equals `title`.
inline QStringList section(const QStringList &lines, const QString &title)
{
    QStringList found;
    const qsizetype start = lines.indexOf(title);
    if (start < 0)
        return found;
    found.append(lines.at(start));
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.size() > 1 && line.at(0) == QLatin1Char(' ') && line.at(1) != QLatin1Char(' '))
            break;
        found.append(line);
    }
    return found;
}

// The lines of at most `depth` leading blanks.
inline QStringList outline(const QStringList &lines, int depth)
{
    QStringList found;
    for (const QString &line : lines)
        if (line.size() <= depth || line.at(depth) != QLatin1Char(' '))
            found.append(line);
    return found;
}

} // namespace fixture

#endif
