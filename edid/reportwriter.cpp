#include "reportwriter.h"

#include "edid.h"

#include <QStringEncoder>
#include <QtAlgorithms>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Report lines are almost always plain ASCII, which every 8-bit system
// encoding writes byte for byte; only other lines need the encoder. Returns
// the end of the bytes written, or nullptr when the text is not ASCII.
char *appendascii(char *out, QStringView text)
{
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    char16_t all = 0;
#ifdef __SSE2__
    // Sixteen characters at a time: narrowed with saturation, and the
    // characters' bits gathered to see whether any lay above 0x7F.
    __m128i seen = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i + 8));
        seen = _mm_or_si128(seen, _mm_or_si128(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(low, high));
    }
    if (i + 8 <= n) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        seen = _mm_or_si128(seen, low);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(low, low));
        i += 8;
    }
    if (i < n && n >= 8) {
        // The last eight characters again, overlapping what is done.
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + n - 8));
        seen = _mm_or_si128(seen, last);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + n - 8), _mm_packus_epi16(last, last));
        i = n;
    }
    const __m128i outside = _mm_and_si128(seen, _mm_set1_epi16(short(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(outside, _mm_setzero_si128())) != 0xFFFF)
        return nullptr;
#endif
    for (; i < n; ++i) {
        all |= in[i];
        out[i] = char(in[i]);
    }
    return all < 0x80 ? out + n : nullptr;
}

// The first TAB among the bytes [from, n) of `text`, or nullptr. Report lines
// are short: a call into the C library for each search cost more than the
// search.
const char *findtab(const char *text, std::size_t from, std::size_t n)
{
    std::size_t i = from;
#ifdef __SSE2__
    const __m128i tab = _mm_set1_epi8('\t');
    for (; i + 16 <= n; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, tab));
        if (found)
            return text + i + qCountTrailingZeroBits(unsigned(found));
    }
#endif
    for (; i < n; ++i) {
        if (text[i] == '\t')
            return text + i;
    }
    return nullptr;
}

char *writetext(char *out, QStringView text, QStringEncoder &encoder)
{
    char *ascii = appendascii(out, text);
    return ascii ? ascii : encoder.appendToBuffer(out, text);
}

template <typename L>
void appendlines(QByteArray &out, const L &lines)
{
    QStringEncoder encoder(QStringConverter::System);
    qsizetype characters = 0;
    for (const QStringView line : lines)
        characters += line.size();
    // Room for the worst case of the encoding plus the line feeds; cut back below.
    const qsizetype start = out.size();
    out.resize(start + qMax(encoder.requiredSpace(characters), characters) + lines.size());
    char *const begin = out.data();
    char *end = begin + start;
    for (const QStringView line : lines) {
        end = writetext(end, line, encoder);
        *end++ = '\n';
    }
    out.truncate(end - begin);
}

template <typename L>
void appendreport(QByteArray &out, const L &reportlines)
{
    QStringEncoder encoder(QStringConverter::System);
    qsizetype characters = 0;
    for (const QStringView line : reportlines)
        characters += line.size();
    // A line grows by at most its dots (at most namewidth of them; the range it
    // loses is not subtracted): room for the worst case, cut back below.
    const qsizetype start = out.size();
    out.resize(start + qMax(encoder.requiredSpace(characters), characters) + (edid::namewidth + 1) * reportlines.size());
    char *const begin = out.data();
    char *end = begin + start;
    for (const QStringView line : reportlines) {
        // An ASCII line is written whole and laid out in its bytes: the
        // value moves right to make room for the dots.
        if (char *const written = appendascii(end, line)) {
            const std::size_t n = std::size_t(written - end);
            const char *const tab = findtab(end, 0, n);
            if (!tab) {
                end = written;
                *end++ = '\n';
                continue;
            }
            const std::size_t name = std::size_t(tab - end);
            const char *const next = name + 2 <= n ? findtab(end, name + 2, n) : nullptr;
            const std::size_t value = std::size_t((next ? next : written) - tab);
            const std::size_t dots = name < edid::namewidth ? edid::namewidth - name : 1;
            std::memmove(end + name + dots, end + name, value);
            std::memset(end + name, '.', dots);
            end += name + dots + value;
            *end++ = '\n';
            continue;
        }
        const edid::textline layout = edid::textlayout(line);
        end = writetext(end, line.left(layout.namelength), encoder);
        std::memset(end, '.', size_t(layout.dots));
        end += layout.dots;
        end = writetext(end, line.mid(layout.valuestart, layout.valuelength), encoder);
        *end++ = '\n';
    }
    out.truncate(end - begin);
}

} // namespace

QByteArray reportwriter::encode(const QStringList &lines)
{
    QByteArray out;
    append(out, lines);
    return out;
}

void reportwriter::append(QByteArray &out, const QStringList &lines)
{
    appendlines(out, lines);
}

void reportwriter::append(QByteArray &out, const linebuffer &lines)
{
    appendlines(out, lines);
}

void reportwriter::appendtext(QByteArray &out, QStringView text)
{
    QStringEncoder encoder(QStringConverter::System);
    const qsizetype start = out.size();
    out.resize(start + qMax(encoder.requiredSpace(text.size()), text.size()));
    char *const begin = out.data();
    out.truncate(writetext(begin + start, text, encoder) - begin);
}

void reportwriter::appendtextreport(QByteArray &out, const QStringList &reportlines)
{
    appendreport(out, reportlines);
}

void reportwriter::appendtextreport(QByteArray &out, const linebuffer &reportlines)
{
    appendreport(out, reportlines);
}
