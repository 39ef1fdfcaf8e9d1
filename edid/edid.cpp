#include "edid.h"

#include <QtAlgorithms>

#include <array>
#include <atomic>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The 256 hex texts point into one static table: copying such a text into a
// decoder's list costs neither an allocation nor a reference count.
const std::array<QString, 256> &hextable()
{
    static const std::array<QString, 256> table = [] {
        static char16_t characters[256][2];
        static const char digits[] = "0123456789ABCDEF";
        std::array<QString, 256> texts;
        for (int i = 0; i < 256; ++i) {
            characters[i][0] = char16_t(digits[i >> 4]);
            characters[i][1] = char16_t(digits[i & 0x0F]);
            texts[i] = QString::fromRawData(reinterpret_cast<const QChar *>(characters[i]), 2);
        }
        return texts;
    }();
    return table;
}

// The lists of the decoder that went last, kept for the next one of the same
// thread. Both are too large for the allocator's quick paths, and a batch of
// reports would otherwise give them back and take them anew for every EDID.
struct sparelists
{
    linebuffer lines; // empty, with room
    QStringList hex;   // 256 entries of the hex table
};
thread_local sparelists spare;

// The mode of the decoders built from now on; the window and the report tool
// set it, every thread reads it at a decoder's start.
std::atomic<int> decodingmode{edid::cta861h};

// The position of the first TAB at or after `from`, or -1. Every line of a
// text report is searched twice, so eight characters are looked at a time.
qsizetype findtab(QStringView line, qsizetype from)
{
    const char16_t *text = line.utf16();
    const qsizetype n = line.size();
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i tab = _mm_set1_epi16(u'\t');
    for (; i + 8 <= n; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, tab));
        if (found)
            return i + qCountTrailingZeroBits(unsigned(found)) / 2;
    }
#endif
    for (; i < n; ++i) {
        if (text[i] == u'\t')
            return i;
    }
    return -1;
}

} // namespace

edid::edid(const unsigned char *data, content what)
    : edid(data, size, what)
{
}

edid::edid(const unsigned char *data, int length, content what)
    : QObject(nullptr), maketext(what == report), mode(currentdecoding()), texts(&reporttexts::current()), store(&textstore::current())
{
    // A whole number of blocks, at least the two the sections read; what the
    // caller did not give is zero.
    const int given = qBound(0, length, int(maxsize));
    bytecount = qMax(int(size), given - given % blocksize);
    if (bytecount > size) {
        heap = std::make_unique<unsigned char[]>(std::size_t(bytecount));
        raw = heap.get();
    } else {
        raw = local;
    }
    std::memset(raw, 0, std::size_t(bytecount));
    std::memcpy(raw, data, std::size_t(qMin(given, bytecount)));
    // Without an extension the second block is shown and saved as zeros,
    // whatever the input held there.
    if (raw[extensionflag] == 0)
        std::memset(raw + 128, 0, size - 128);

    // The sections in report order; those that only make text are left out
    // when no text is wanted, the others then record their values alone.
    struct section
    {
        void (edid::*decode)();
        bool records; // sets something that the adaptation or the bytes need
    };
    static constexpr section sections[] = {
        {&edid::decodeversion, false},
        {&edid::decodevendor, false},
        {&edid::decodevideoinput, false},
        {&edid::decodescreen, false},
        {&edid::decodegamma, false},
        {&edid::decodefeatures, true},     // preferredtiming
        {&edid::decodecolour, false},
        {&edid::decodeestablished, true},  // interlacedmode
        {&edid::decodestandard, false},
        {&edid::decodedescriptors, true},  // basetimings
        {&edid::decodeextension, true},    // the extension's records and positions
    };

    if (maketext) {
        const std::array<QString, 256> &hex = hextable();
        hexlist.swap(spare.hex);
        hexlist.resize(bytecount);
        QString *cells = hexlist.data();
        // Each text is a copy of a table entry, moved into place.
        for (int i = 0; i < bytecount; ++i)
            cells[i] = QString(hex[raw[i]]);
        lines.swap(spare.lines);
        lines.append(u"EDID");
    }
    for (const section &s : sections) {
        if (maketext || s.records)
            (this->*s.decode)();
    }
}

edid::~edid()
{
    qDeleteAll(basetimings);
    qDeleteAll(extensiontimings);
    qDeleteAll(videodescriptors);
    qDeleteAll(audiodescriptors);
    // Lists that nobody else holds a copy of go to the next decoder.
    if (maketext) {
        lines.clear();
        spare.lines.swap(lines);
    }
    if (hexlist.isDetached() && hexlist.size() == size)
        spare.hex.swap(hexlist);
}

void edid::setdecoding(decoding value)
{
    decodingmode.store(value, std::memory_order_relaxed);
}

edid::decoding edid::currentdecoding()
{
    return decoding(decodingmode.load(std::memory_order_relaxed));
}

void edid::line(const char *source)
{
    // A line without arguments shares the cached text.
    lines.append(texts->text(source));
}

void edid::rawdata(char *out) const
{
    std::memcpy(out, raw, std::size_t(bytecount));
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
    return lines.list();
}

void edid::displayname(QString &out) const
{
    if (productcode.isEmpty())
        out = manufacturer;
    else
        out = manufacturer + QStringLiteral(" (%1)").arg(productcode);
}

edid::textline edid::textlayout(QStringView line)
{
    textline layout;
    const qsizetype tab = findtab(line, 0);
    if (tab < 0) {
        layout.namelength = line.size();
        return layout;
    }
    // The search for the range's TAB starts one character behind the
    // value's first character, so an empty value keeps its range column.
    const qsizetype next = tab + 2 <= line.size() ? findtab(line, tab + 2) : -1;
    layout.namelength = tab;
    layout.dots = tab < namewidth ? namewidth - tab : 1;
    layout.valuestart = tab;
    layout.valuelength = (next < 0 ? line.size() : next) - tab;
    return layout;
}

void edid::textreport(QStringList &out) const
{
    out.clear();
    out.reserve(lines.size());
    for (const QStringView line : lines) {
        const textline layout = textlayout(line);
        if (layout.dots == 0) {
            out.append(line.toString());
            continue;
        }
        QString text;
        text.reserve(layout.namelength + layout.dots + layout.valuelength);
        text.append(line.left(layout.namelength));
        text.resize(layout.namelength + layout.dots, QLatin1Char('.'));
        text.append(line.mid(layout.valuestart, layout.valuelength));
        out.append(std::move(text));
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
    if (offset < 0 || offset >= size)
        return QStringLiteral("00000000");
    return padzeros(QString::number(raw[offset], 2), 8);
}

int edid::bitfield(int offset, int k, int n) const
{
    // Character k of the 8-character base-2 text is bit 7 - k; a field that
    // would reach past bit 0 is cut there instead of shifting by a negative count.
    if (offset < 0 || offset >= size || k < 0 || n <= 0 || k > 7)
        return 0;
    if (k + n > 8)
        n = 8 - k;
    return (raw[offset] >> (8 - k - n)) & ((1 << n) - 1);
}

bool edid::bit(int offset, int b) const
{
    return offset >= 0 && offset < size && b >= 0 && b <= 7 && ((raw[offset] >> b) & 1);
}
