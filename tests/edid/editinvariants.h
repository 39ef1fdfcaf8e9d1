#ifndef EDITINVARIANTS_H
#define EDITINVARIANTS_H

// What every edit of an EDID's blocks must keep, read from the bytes by the
// tests' own walk (not the editor's): checksums of changed blocks, data
// blocks that end at the offset byte, zeros behind the detailed timings, the
// detailed timings themselves, and the blocks that point at video formats by
// position agreeing with the video data blocks. Also edid-decode's verdict.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include <optional>

namespace editinvariants {

inline int at(const QByteArray &b, qsizetype i)
{
    return static_cast<unsigned char>(b[i]);
}

inline QByteArray fixture(const QString &relativepath)
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/") + relativepath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test fixture %s missing", qPrintable(relativepath));
    QByteArray data = file.readAll();
    if (data.size() < 256)
        data.resize(256, '\0');
    return data;
}

struct block
{
    int offset; // header, into the EDID
    int tag;
    int extended;
    QByteArray bytes;
};

// The data blocks of the extension at s, or nothing when they do not end at the offset byte.
inline std::optional<QList<block>> datablocks(const QByteArray &b, int s)
{
    QList<block> found;
    const int d = at(b, s + 2);
    if (d == 0)
        return found;
    if (d < 4 || d > 127)
        return std::nullopt;
    int p = 4;
    while (p < d) {
        const int length = at(b, s + p) & 0x1F;
        if (p + 1 + length > d)
            return std::nullopt;
        const int tag = at(b, s + p) >> 5;
        found.append({s + p, tag, tag == 7 && length > 0 ? at(b, s + p + 1) : -1, b.mid(s + p, 1 + length)});
        p += 1 + length;
    }
    return found;
}

inline QList<int> ctaextensions(const QByteArray &b)
{
    QList<int> found;
    for (int s = 128; s + 128 <= b.size(); s += 128)
        if (at(b, s) == 0x02 && at(b, s + 1) >= 3)
            found.append(s);
    return found;
}

// The 18-byte descriptors behind the data blocks that hold anything.
inline QList<QByteArray> blockbytes(const QList<block> &blocks)
{
    QList<QByteArray> all;
    for (const block &k : blocks)
        all.append(k.bytes);
    return all;
}

inline QList<QByteArray> extensiondescriptors(const QByteArray &b, int s)
{
    QList<QByteArray> found;
    const int d = at(b, s + 2);
    if (d < 4)
        return found;
    for (int o = d; o + 18 <= 127; o += 18)
        if (b.mid(s + o, 18).count('\0') != 18)
            found.append(b.mid(s + o, 18));
    return found;
}

inline int vicof(int code)
{
    return code >= 129 && code <= 192 ? code & 0x7F : code;
}

inline QList<int> vics(const QList<block> &blocks)
{
    QList<int> all;
    for (const block &k : blocks)
        if (k.tag == 2)
            for (int i = 1; i < k.bytes.size(); ++i)
                all.append(vicof(at(k.bytes, i)));
    return all;
}

// VICs with their 4:2:0 capability bit set; all of them for an empty map.
inline QSet<int> ycbcr420vics(const QList<block> &blocks)
{
    const QList<int> list = vics(blocks);
    QSet<int> marked;
    for (const block &k : blocks) {
        if (k.tag != 7 || k.extended != 15)
            continue;
        if (k.bytes.size() == 2)
            return QSet<int>(list.cbegin(), list.cend());
        for (int i = 0; i < list.size(); ++i)
            if (2 + i / 8 < k.bytes.size() && (at(k.bytes, 2 + i / 8) >> (i % 8) & 1))
                marked.insert(list[i]);
    }
    return marked;
}

struct threed
{
    bool present = false; // there is an HDMI block
    bool valid = false;
    QSet<int> capable; // VICs the 3D_Structure_ALL applies to
    QSet<QPair<int, int>> entries; // (VIC, 3D_Structure_X) of the 2D_VIC_order entries
    int largestindex = -1;
};

inline threed hdmithreed(const QList<block> &blocks)
{
    threed result;
    const QList<int> list = vics(blocks);
    for (const block &k : blocks) {
        const QByteArray &b = k.bytes;
        if (k.tag != 3 || b.size() < 9 || at(b, 1) != 0x03 || at(b, 2) != 0x0C || at(b, 3) != 0x00)
            continue;
        result.present = true;
        int p = 9;
        if (at(b, 8) & 0x80)
            p += 2;
        if (at(b, 8) & 0x40)
            p += 2;
        if (!(at(b, 8) & 0x20) || p + 2 > b.size())
            return result;
        const int multi = at(b, p) >> 5 & 3;
        int r = p + 2 + (at(b, p + 1) >> 5);
        const int end = r + (at(b, p + 1) & 0x1F);
        if (end > b.size())
            return result;
        result.valid = true;
        int mask = 0;
        if (multi == 1 || multi == 2) {
            r += 2;
            mask = 0xFFFF;
            if (multi == 2) {
                mask = at(b, r) << 8 | at(b, r + 1);
                r += 2;
            }
        }
        for (int i = 0; i < qMin<int>(16, list.size()); ++i)
            if (mask >> i & 1)
                result.capable.insert(list[i]);
        while (r < end) {
            const int index = at(b, r) >> 4;
            result.largestindex = qMax(result.largestindex, index);
            if (index < list.size())
                result.entries.insert({list[index], at(b, r) & 0x0F});
            r += (at(b, r) & 0x0F) >= 8 ? 2 : 1;
        }
        if (r != end)
            result.valid = false;
    }
    return result;
}

// Problems of `after`, an edit of `before`; empty when it keeps every rule.
// `basechanges`: the base block's descriptors may change (a recipe that
// replaces the preferred timing).
inline QStringList problems(const QByteArray &before, const QByteArray &after, bool basechanges = false)
{
    QStringList found;
    if (after.size() != before.size())
        return {QStringLiteral("length %1 became %2").arg(before.size()).arg(after.size())};
    for (int s = 0; s + 128 <= after.size(); s += 128) {
        if (after.mid(s, 128) == before.mid(s, 128))
            continue;
        int sum = 0;
        for (int i = s; i < s + 128; ++i)
            sum += at(after, i);
        if (sum % 256 != 0)
            found << QStringLiteral("block %1: wrong checksum").arg(s / 128);
    }
    if (!basechanges && after.mid(54, 72) != before.mid(54, 72))
        found << QStringLiteral("base block descriptors changed");
    for (const int s : ctaextensions(before)) {
        const auto old = datablocks(before, s);
        if (!old)
            continue;
        const auto now = datablocks(after, s);
        if (!now) {
            found << QStringLiteral("extension at %1: a data block runs past the offset").arg(s);
            continue;
        }
        const int d = at(after, s + 2);
        const QList<QByteArray> timings = extensiondescriptors(after, s);
        if (timings != extensiondescriptors(before, s))
            found << QStringLiteral("extension at %1: detailed timings changed").arg(s);
        // Laid out anew, the extension has zeros behind its timings.
        const bool rewritten = blockbytes(*old) != blockbytes(*now) || d != at(before, s + 2);
        int padding = d < 4 ? 4 : d;
        for (int o = d; d >= 4 && o + 18 <= 127; o += 18)
            if (after.mid(s + o, 18).count('\0') != 18)
                padding = o + 18;
        if (rewritten && d >= 4 && after.mid(s + padding, 127 - padding).count('\0') != 127 - padding)
            found << QStringLiteral("extension at %1: no zero padding behind the timings").arg(s);
        const QList<int> list = vics(*now);
        for (const block &k : *now) {
            if (k.tag == 7 && k.extended == 15 && !blockbytes(*old).contains(k.bytes)) {
                // No bit past the last format, no byte more than needed.
                if (k.bytes.size() - 2 > (list.size() + 7) / 8)
                    found << QStringLiteral("extension at %1: 4:2:0 map longer than the video formats").arg(s);
            }
        }
        // Formats that stay keep their marks.
        const QSet<int> kept = QSet<int>(list.cbegin(), list.cend());
        const QSet<int> old420 = ycbcr420vics(*old), new420 = ycbcr420vics(*now);
        const bool hasmap = std::any_of(now->cbegin(), now->cend(), [](const block &k) { return k.tag == 7 && k.extended == 15; });
        for (const int v : kept)
            if (hasmap)
            if (vics(*old).contains(v) && old420.contains(v) != new420.contains(v))
                found << QStringLiteral("extension at %1: VIC %2 lost or gained its 4:2:0 mark").arg(s).arg(v);
        const threed old3d = hdmithreed(*old), new3d = hdmithreed(*now);
        if (old3d.valid && new3d.present && !new3d.valid)
            found << QStringLiteral("extension at %1: HDMI 3D part broken").arg(s);
        const bool pastbefore = old3d.valid && old3d.largestindex >= qMin<int>(16, int(vics(*old).size()));
        if (new3d.valid && new3d.largestindex >= qMin<int>(16, list.size()) && !pastbefore)
            found << QStringLiteral("extension at %1: a 2D VIC order entry points past the formats").arg(s);
        const QList<int> oldlist = vics(*old);
        for (int i = 0; i < list.size() && i < 16; ++i) {
            const int v = list[i];
            const int was = int(oldlist.indexOf(v));
            if (was < 0 || was >= 16 || !new3d.present)
                continue;
            if (old3d.capable.contains(v) != new3d.capable.contains(v))
                found << QStringLiteral("extension at %1: VIC %2 lost or gained its 3D mark").arg(s).arg(v);
        }
        for (const auto &entry : old3d.entries)
            if (new3d.present && list.indexOf(entry.first) >= 0 && list.indexOf(entry.first) < 16 && !new3d.entries.contains(entry))
                found << QStringLiteral("extension at %1: the 3D entry of VIC %2 was lost").arg(s).arg(entry.first);
    }
    return found;
}

// The failure lines of edid-decode --check (one per finding, without the
// indented details that name values).
inline QSet<QString> decodefailures(const QByteArray &bytes)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/edit-XXXXXX.bin"));
    if (!file.open())
        qFatal("no temporary file");
    file.write(bytes);
    file.flush();
    QProcess decode;
    decode.start(QStringLiteral("edid-decode"), {QStringLiteral("--check"), file.fileName()});
    if (!decode.waitForFinished(60000))
        qFatal("edid-decode did not run");
    const QString out = QString::fromUtf8(decode.readAllStandardOutput());
    QSet<QString> lines;
    const qsizetype start = out.indexOf(QLatin1String("Failures:"));
    if (start < 0)
        return lines;
    for (const QString &line : out.mid(start).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  ")) && !line.startsWith(QLatin1String("    ")))
            lines.insert(line.trimmed().replace(QRegularExpression(QStringLiteral("#\\d+")), QStringLiteral("#N")));
    return lines;
}

inline bool haveedidDecode()
{
    return !QStandardPaths::findExecutable(QStringLiteral("edid-decode")).isEmpty();
}

// The failures edid-decode finds in `after` and not in `before`.
inline QStringList newfailures(const QByteArray &before, const QByteArray &after)
{
    const QSet<QString> old = decodefailures(before);
    QStringList added;
    for (const QString &line : decodefailures(after))
        if (!old.contains(line))
            added << line;
    return added;
}

} // namespace editinvariants

#endif
