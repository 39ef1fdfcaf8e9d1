#include "edidtext.h"

#include "edidlength.h"

#include <QCoreApplication>

#include <cstring>

namespace {

using problem = edidtext::problem;

// "*" lines of a dump repeat the line before up to the next offset. One repeat
// never reaches beyond the largest EDID (256 blocks), and all repeats of one
// text together stay within fillbudget bytes, so a short text cannot make the
// reader build a large one.
constexpr qsizetype largestedid = 256 * edidtext::blocksize;
constexpr qsizetype fillbudget = qsizetype(1) << 20;

const char header[8] = {'\x00', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\x00'};
const char headerdigits[] = "00ffffffffffff00";
// The base64 form of the header's first seven bytes.
const char headerbase64[] = "AP///////w";

int hexvalue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ishex(char16_t c)
{
    return hexvalue(c) >= 0;
}

bool isdigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

// Blanks include the no-break space of web pages and the byte order mark or
// zero-width space that clipboard text sometimes carries.
bool isblank(char16_t c)
{
    return QChar::isSpace(c) || c == 0xFEFF || c == 0x200B;
}

// Between the numbers of hex text: blanks, the commas and semicolons of
// arrays, and the backslash that continues a line of a registry export.
bool isseparator(char16_t c)
{
    return isblank(c) || c == ',' || c == ';' || c == '\\';
}

bool isbase64(char16_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isdigit(c) || c == '+' || c == '/' || c == '=';
}

QStringView trimmed(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isblank(s[b].unicode()))
        ++b;
    while (e > b && isblank(s[e - 1].unicode()))
        --e;
    return s.sliced(b, e - b);
}

bool allhex(QStringView s)
{
    for (QChar c : s)
        if (!ishex(c.unicode()))
            return false;
    return !s.isEmpty();
}

void appenddigits(QStringView s, QByteArray &out)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        out += char(u >= 'A' && u <= 'F' ? u + ('a' - 'A') : u);
    }
}

// Appends the digits of s to out when every token of s is a hex number: bare
// digits, or (with prefixes) "0x" and one or two digits. width > 0 asks for
// bare tokens of exactly that many digits. False, with out unspecified, for
// anything else and for s without tokens.
bool hextokens(QStringView s, QByteArray &out, bool prefixes, int width)
{
    bool any = false;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        if (isseparator(s[i].unicode())) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && !isseparator(s[j].unicode()))
            ++j;
        const QStringView token = s.sliced(i, j - i);
        i = j;
        if (prefixes && token.size() > 2 && token[0] == u'0' && (token[1] == u'x' || token[1] == u'X')) {
            const QStringView digits = token.sliced(2);
            if (digits.size() > 2 || !allhex(digits))
                return false;
            if (digits.size() == 1)
                out += '0';
            appenddigits(digits, out);
        } else {
            if (!allhex(token) || (width > 0 && token.size() != width))
                return false;
            appenddigits(token, out);
        }
        any = true;
    }
    return any;
}

bool offsetvalue(QStringView digits, int radix, quint64 &value)
{
    value = 0;
    for (QChar c : digits) {
        const int d = hexvalue(c.unicode());
        if (d < 0 || d >= radix)
            return false;
        value = value * quint64(radix) + quint64(d);
    }
    return true;
}

// A line of a dump with an offset column. A marked offset ("xxd" and
// i2cdump put a colon after it, other tools "+" or "0x" before it) is followed
// by the hex and, after two blanks, the character column; "hexdump -C" and
// "od" put blanks after a bare offset and the characters between "|" or ">".
struct dumpparts
{
    QStringView offset;
    QStringView area; // the hex part
    bool marked = false;
};

bool splitdump(QStringView t, dumpparts &parts)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    bool marked = false;
    if (n > 0 && t[0] == u'+') {
        i = 1;
        marked = true;
    } else if (n > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        i = 2;
        marked = true;
    }
    const qsizetype first = i;
    while (i < n && ishex(t[i].unicode()))
        ++i;
    const qsizetype digits = i - first;
    if (digits == 0 || digits > 16)
        return false;
    parts.offset = t.sliced(first, digits);
    if (i < n && t[i] == u':') {
        marked = true;
        ++i;
    }
    if (i < n && !isblank(t[i].unicode()))
        return false;
    parts.marked = marked;
    QStringView rest = t.sliced(i);
    if (marked) {
        if (digits < 2)
            return false;
        qsizetype b = 0;
        while (b < rest.size() && isblank(rest[b].unicode()))
            ++b;
        rest = rest.sliced(b);
        for (qsizetype k = 0; k + 1 < rest.size(); ++k)
            if (isblank(rest[k].unicode()) && isblank(rest[k + 1].unicode())) {
                rest = rest.first(k);
                break;
            }
    } else {
        if (digits < 6)
            return false;
        for (qsizetype k = 0; k < rest.size(); ++k)
            if (rest[k] == u'|' || rest[k] == u'>') {
                rest = rest.first(k);
                break;
            }
    }
    parts.area = rest;
    return true;
}

// Strict base64: only the alphabet, at most two '=' and only at the end.
bool decodebase64(const QByteArray &text, QByteArray &out)
{
    qsizetype n = text.size();
    qsizetype padding = 0;
    while (n > 0 && text[n - 1] == '=') {
        --n;
        ++padding;
    }
    if (padding > 2 || n % 4 == 1 || (padding > 0 && (n + padding) % 4 != 0))
        return false;
    out.clear();
    out.reserve(n * 3 / 4);
    quint32 bits = 0;
    int count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            return false;
        bits = (bits << 6) | quint32(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += char((bits >> count) & 0xFF);
        }
    }
    return true;
}

// One stretch of data lines that may hold EDIDs.
struct run
{
    enum kindtype { hex, dump, base64 };
    kindtype kind = hex;
    QByteArray digits; // lower-case hex digits, or base64 characters
    QString label;     // the label of the line that opened it, e.g. "(II) modeset(0)"
    problem broken = problem::none;

    // dumps: the first offset in both readings ("od" counts in octal), the
    // reading once a second line has shown it, the last line for "*"
    quint64 basehex = 0;
    quint64 baseoctal = 0;
    bool octal = false;
    int radix = 0;
    qsizetype lastline = 0;
    bool star = false;
};

class reader
{
public:
    edidtext::result read(QStringView text);

private:
    void line(QStringView t);
    bool dumpline(QStringView t);
    void generic(QStringView t);
    void segment(QStringView s);
    bool follows(QStringView offset, qsizetype &gap);
    void fill(qsizetype gap);
    void start(run::kindtype kind, const QString &label);
    void close();
    void split(const QByteArray &bytes, bool cut);
    void refuse(bool headed, qsizetype length, problem why);

    run current;
    bool open = false;
    QByteArray linedigits;
    QString cleaned;
    qsizetype fillleft = fillbudget;
    bool farrepeat = false; // the last follows() refused a "*" repeat as too long
    edidtext::result result;

    // the most EDID-like refused part: one with the header first, then the longest
    bool refused = false;
    bool bestheaded = false;
    qsizetype bestlength = 0;
    problem bestwhy = problem::none;
};

edidtext::result reader::read(QStringView text)
{
    qsizetype b = 0;
    const qsizetype n = text.size();
    while (b < n) {
        qsizetype e = b;
        while (e < n && text[e] != u'\n' && text[e] != u'\r')
            ++e;
        line(text.sliced(b, e - b));
        b = e + 1;
    }
    close();
    if (result.edids.isEmpty())
        result.why = refused ? bestwhy : problem::nohexdigits;
    else
        result.why = refused && bestheaded ? bestwhy : problem::none;
    return result;
}

void reader::line(QStringView l)
{
    QStringView t = trimmed(l);
    // The time stamp of X server and kernel log lines: "[    26.178]".
    if (!t.isEmpty() && t[0] == u'[') {
        qsizetype i = 1;
        bool digits = false;
        while (i < t.size() && (isdigit(t[i].unicode()) || t[i] == u' ' || t[i] == u'.')) {
            digits = digits || isdigit(t[i].unicode());
            ++i;
        }
        if (digits && i < t.size() && t[i] == u']')
            t = trimmed(t.sliced(i + 1));
    }
    if (t.isEmpty())
        return;
    if (t == u"*") {
        if (open && current.kind == run::dump)
            current.star = true;
        else
            close();
        return;
    }
    if (!dumpline(t))
        generic(t);
}

bool reader::dumpline(QStringView t)
{
    dumpparts parts;
    if (!splitdump(t, parts))
        return false;
    linedigits.resize(0);
    if (!hextokens(parts.area, linedigits, false, parts.marked ? 0 : 2)) {
        // A lone offset after a dump ("hexdump -C", "od") is the offset of its
        // end; anywhere else it may be plain hex.
        if (parts.marked || !trimmed(parts.area).isEmpty() || !open || current.kind != run::dump)
            return false;
        qsizetype gap = 0;
        farrepeat = false;
        if (follows(parts.offset, gap)) {
            fill(gap);
        } else if (farrepeat) {
            close();
            refuse(true, 0, problem::longrepeat);
            return true;
        } else {
            current.broken = problem::offsetgap;
        }
        close();
        return true;
    }
    qsizetype gap = 0;
    farrepeat = false;
    if (open && current.kind == run::dump && follows(parts.offset, gap)) {
        fill(gap);
    } else {
        // A new dump starts at offset 0; any other offset that does not follow
        // on means a line went missing.
        bool restart = true;
        for (QChar c : parts.offset)
            restart = restart && c == u'0';
        if (open && current.kind == run::dump && !restart) {
            if (farrepeat) {
                // The EDIDs before the repeat are whole; the repeat and what
                // follows it are left out, as a broken tail is.
                close();
                refuse(true, 0, problem::longrepeat);
            } else {
                current.broken = problem::offsetgap;
            }
        }
        close();
        start(run::dump, QString());
        offsetvalue(parts.offset, 16, current.basehex);
        current.octal = offsetvalue(parts.offset, 8, current.baseoctal);
    }
    current.digits += linedigits;
    current.lastline = linedigits.size();
    current.star = false;
    return true;
}

// Whether a dump line at `offset` continues the current dump: right after the
// bytes so far, or after a "*" further on by whole repeats of the line before
// (gap: the bytes those repeats add).
bool reader::follows(QStringView offset, qsizetype &gap)
{
    const qsizetype position = current.digits.size() / 2;
    for (int radix : {16, 8}) {
        if (current.radix != 0 && current.radix != radix)
            continue;
        quint64 value = 0;
        if (!offsetvalue(offset, radix, value) || (radix == 8 && !current.octal))
            continue;
        const quint64 base = radix == 16 ? current.basehex : current.baseoctal;
        if (value < base || value - base < quint64(position))
            continue;
        const quint64 ahead = value - base - quint64(position);
        if (ahead != 0) {
            const qsizetype linebytes = current.lastline / 2;
            if (!current.star || linebytes == 0 || ahead % quint64(linebytes) != 0)
                continue;
            // A repeat that would build more than the largest EDID (or more
            // than the text may add) is no part of one.
            if (ahead > quint64(largestedid) || ahead > quint64(fillleft)) {
                farrepeat = true;
                continue;
            }
        }
        gap = qsizetype(ahead);
        if (position > 0)
            current.radix = radix;
        return true;
    }
    return false;
}

void reader::fill(qsizetype gap)
{
    if (gap <= 0)
        return;
    const QByteArray line = current.digits.right(current.lastline);
    for (qsizetype done = 0; done < gap; done += current.lastline / 2)
        current.digits += line;
    fillleft -= gap;
}

void reader::generic(QStringView t)
{
    // Comments of C arrays and the tags of XML go; "//" only where a comment
    // starts, since base64 has "//" inside and at the start of its lines.
    cleaned.resize(0);
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t[i];
        const bool tokenstart = i == 0 || isseparator(t[i - 1].unicode());
        if (c == u'/' && i + 1 < n && t[i + 1] == u'/' && tokenstart
            && (i + 2 == n || !isbase64(t[i + 2].unicode())))
            break;
        if (c == u'/' && i + 1 < n && t[i + 1] == u'*') {
            const qsizetype end = t.indexOf(u"*/", i + 2);
            if (end < 0)
                break;
            cleaned += u' ';
            i = end + 1;
            continue;
        }
        if (c == u'<') {
            const qsizetype end = t.indexOf(u'>', i + 1);
            if (end < 0)
                break;
            cleaned += u' ';
            i = end;
            continue;
        }
        cleaned += c;
    }
    // Braces and brackets open and close an array: each ends what came before.
    const QStringView s(cleaned);
    qsizetype b = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'{' || c == u'[' || c == u'}' || c == u']') {
            segment(s.sliced(b, i - b));
            close();
            b = i + 1;
        }
    }
    segment(s.sliced(b));
}

void reader::segment(QStringView s)
{
    // A label ends at the last ':' or '=' (not counting the '=' that pad
    // base64): "EDID:", "\"EDID\"=hex:", "(II) modeset(0):".
    QString label;
    bool labelled = false;
    s = trimmed(s);
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u'=')
        --end;
    for (qsizetype i = end - 1; i >= 0; --i)
        if (s[i] == u':' || s[i] == u'=') {
            label = trimmed(s.first(i)).toString();
            labelled = true;
            s = trimmed(s.sliced(i + 1));
            break;
        }
    const bool continues = open && (!labelled || label == current.label);

    bool empty = true;
    for (QChar c : s)
        empty = empty && isseparator(c.unicode());
    if (empty) {
        // "EDID:" alone ends what came before; an empty line or "};" does not.
        if (labelled)
            close();
        return;
    }
    // A base64 line of only hex letters ("AAAA") goes on with the base64.
    bool base64token = true;
    for (QChar c : s)
        base64token = base64token && isbase64(c.unicode());
    if (base64token && continues && current.kind == run::base64) {
        for (QChar c : s)
            current.digits += char(c.unicode());
        return;
    }
    linedigits.resize(0);
    if (hextokens(s, linedigits, true, 0)) {
        if (!(continues && current.kind == run::hex)) {
            close();
            start(run::hex, label);
        }
        current.digits += linedigits;
        return;
    }
    // A long enough token, so that a word on a line of its own is not taken.
    if (base64token && s.size() >= 16) {
        close();
        start(run::base64, label);
        for (QChar c : s)
            current.digits += char(c.unicode());
        return;
    }
    close();
}

void reader::start(run::kindtype kind, const QString &label)
{
    current = run();
    current.kind = kind;
    current.label = label;
    open = true;
}

void reader::close()
{
    if (!open)
        return;
    open = false;
    const run &r = current;
    if (r.kind == run::base64) {
        QByteArray bytes;
        if (!decodebase64(r.digits, bytes)) {
            refuse(r.digits.startsWith(headerbase64), r.digits.size() * 3 / 4, problem::badbase64);
            return;
        }
        split(bytes, false);
        return;
    }
    const bool headed = r.digits.startsWith(headerdigits);
    if (r.broken != problem::none) {
        refuse(headed, r.digits.size() / 2, r.broken);
        return;
    }
    // A digit left over at the end is a byte cut in copying: the EDIDs before
    // it still count.
    const bool odd = r.digits.size() % 2 != 0;
    split(QByteArray::fromHex(odd ? r.digits.chopped(1) : r.digits), odd);
}

// The bytes kept of an EDID that declares `declared` bytes: those, and at
// least 256 as a file keeps them.
qsizetype taken(qsizetype declared)
{
    return qMax<qsizetype>(declared, edidtext::size);
}

// The EDIDs of one run: the first starts at byte 0, the next at the first
// header on a block boundary after the blocks that byte 126 announces, as far
// as they are taken (an extension may hold the header's bytes, and a copy of
// block 0 as block 1 is no second EDID). Only when no header lies on that
// grid and the run does not end on it does a header off the grid start the
// next EDID, the broken part before it being left out. `cut`: a digit after
// the bytes was lost.
void reader::split(const QByteArray &bytes, bool cut)
{
    const QByteArrayView mark(header, sizeof header);
    if (!bytes.startsWith(mark)) {
        refuse(false, bytes.size(), cut ? problem::odddigits : problem::noheader);
        return;
    }
    constexpr qsizetype block = edidtext::blocksize;
    const qsizetype n = bytes.size();
    qsizetype p = 0;
    while (p < n) {
        // Every block the EDID declares (byte 126 or an EEODB block), as far as the run holds them.
        const qsizetype guarded =
            qsizetype(block) * edidlength::declaredblocks(reinterpret_cast<const unsigned char *>(bytes.constData() + p), n - p);
        // From block 2 on a header starts the next EDID even inside the
        // blocks this one declares (an EDID copied short must not swallow
        // the next), unless the block is a copy of block 0, as EEODB sinks
        // repeat blocks 0 and 1 as blocks 2 and 3.
        const QByteArrayView run(bytes);
        qsizetype q = p + qMin(guarded, qsizetype(edidtext::size));
        while (q < n) {
            if (run.sliced(q).startsWith(mark)) {
                const bool copy = q < p + guarded && q + block <= n && run.sliced(q, block) == run.sliced(p, block);
                if (!copy)
                    break;
            }
            q += block;
        }
        q = qMin(q, n);
        const bool last = q == n;
        if (last && (n - p) % block != 0) {
            qsizetype offgrid = bytes.indexOf(mark, p + 1);
            while (offgrid > 0 && (offgrid - p) % block == 0)
                offgrid = bytes.indexOf(mark, offgrid + 1);
            if (offgrid > 0) {
                refuse(true, offgrid - p, problem::partblock);
                p = offgrid;
                continue;
            }
        }
        const qsizetype length = q - p;
        const qsizetype whole = length - length % block;
        if (last && (length % block != 0 || cut)) {
            // A broken tail behind the blocks the EDID announces leaves the
            // EDID whole.
            const bool kept = whole > 0 && whole >= qMin(guarded, length);
            if (kept)
                result.edids.append({bytes.mid(p, qMin(whole, taken(guarded))), whole});
            refuse(true, kept ? length - whole : length, cut ? problem::odddigits : problem::partblock);
        } else {
            result.edids.append({bytes.mid(p, qMin(length, taken(guarded))), length});
        }
        p = q;
    }
}

void reader::refuse(bool headed, qsizetype length, problem why)
{
    if (refused && (bestheaded > headed || (bestheaded == headed && bestlength >= length)))
        return;
    refused = true;
    bestheaded = headed;
    bestlength = length;
    bestwhy = why;
}

} // namespace

edidtext::result edidtext::parse(QStringView text)
{
    return reader().read(text);
}

QString edidtext::problemtext(problem why)
{
    switch (why) {
    case none:
        return QString();
    case nohexdigits:
        return QCoreApplication::translate("edid", "no hex digits");
    case odddigits:
        return QCoreApplication::translate("edid", "odd number of digits");
    case badbase64:
        return QCoreApplication::translate("edid", "not valid base64");
    case noheader:
        return QCoreApplication::translate("edid", "no EDID header at byte 0");
    case partblock:
        return QCoreApplication::translate("edid", "not a whole number of 128-byte blocks");
    case offsetgap:
        return QCoreApplication::translate("edid", "dump offsets out of sequence");
    case longrepeat:
        return QCoreApplication::translate("edid", "a repeated dump line (*) runs past 32 KiB");
    }
    return QString();
}

QByteArray edidtext::hexlines(QByteArrayView bytes)
{
    static const char digits[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 0x0F];
        out += (i % 16 == 15 || i + 1 == bytes.size()) ? '\n' : ' ';
    }
    return out;
}

QByteArrayView edidtext::declaredblocks(QByteArrayView edid)
{
    const qsizetype declared = qsizetype(blocksize)
                               * edidlength::declaredblocks(reinterpret_cast<const unsigned char *>(edid.data()), edid.size());
    return edid.first(qMin(edid.size(), declared));
}
