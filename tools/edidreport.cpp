// edidreport: the text report of EDID files, EDIDs in text, packed EDID
// records or the connected displays on standard output, as the program's
// ".txt" save writes it; or, with --bin, the bytes its ".bin" save writes
// (with --hex as hex text). --customize first applies "EDID anpassen" as the
// window does, --apply one of its recipes.
#include "customizeentry.h"
#include "edid.h"
#include "edidfile.h"
#include "edidlength.h"
#include "edidtext.h"
#include "languagefiles.h"
#include "lumbra.h"
#include "recipes.h"
#include "reportcheck.h"
#include "reportoutput.h"
#include "timingreport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

enum exitstatus { success = 0, failure = 1, usageerror = 2 };

const char usagetext[] =
    "Usage: edidreport [--lines | --bin | --hex | --check] [--classic] [--customize=WHAT]\n"
    "                  [--apply RECIPE [--keep-hdmi]] [--language CODE]\n"
    "                  [FILE...] [--packed FILE]... [--displays [--system]]\n"
    "       edidreport --timing METHOD SPEC [--modeline] [--language CODE]\n"
    "\n"
    "Prints the decoded report of each EDID, exactly as the \".txt\" report is saved.\n"
    "\n"
    "  FILE           a raw EDID file (\".bin\"): every block it declares (byte 126\n"
    "                 or an HDMI Forum EEODB block; at least 256 bytes, at most\n"
    "                 32 KiB), missing blocks padded with zeros and further bytes\n"
    "                 left out, both said on stderr; it must start with\n"
    "                 00 FF FF FF FF FF FF 00.\n"
    "                 A file without that header is read as text holding EDIDs\n"
    "                 (UTF-8, or UTF-16 with its byte order mark; at most 64 MiB):\n"
    "                 hex with or without blanks, commas, 0x and braces (C arrays),\n"
    "                 xrandr --props/--verbose output, edid-decode's hex block,\n"
    "                 hexdump -C, xxd, xxd -p, od or i2cdump lines, base64.\n"
    "                 Each EDID found is reported, under \"==> FILE#INDEX <==\"\n"
    "                 (INDEX from 0) when there are several; every declared\n"
    "                 block counts, as in a file\n"
    "  -              standard input, read once, as a FILE\n"
    "  --packed FILE  a file of 256-byte EDID records; each is reported under the\n"
    "                 header \"==> FILE#INDEX <==\" (INDEX from 0)\n"
    "  --displays     the connected displays, each under \"==> display N: NAME <==\"\n"
    "  --system       with --displays: the EDID the system uses for each display\n"
    "                 (the kernel's copy, an override included) instead of what\n"
    "                 the bus gives; titled \"==> display N (system): NAME <==\"\n"
    "  --lines        print the report lines (name, TAB, value, TAB, byte range)\n"
    "                 instead of the text report\n"
    "  --classic      decode the CTA-861 extension in the classic way (four block\n"
    "                 kinds, video formats up to 34) instead of as CTA-861-H\n"
    "  --language CODE\n"
    "                 report in the language of Velquin_CODE.qm in the folder\n"
    "                 \"Languages\" beside the tool (de, en); without it the\n"
    "                 report keeps its English texts\n"
    "  --customize=extension|extender|both\n"
    "                 first apply \"EDID anpassen\" to each EDID with these boxes\n"
    "                 ticked: remove the extension block, adapt for a video\n"
    "                 extender, or both\n"
    "  --apply RECIPE then change each EDID by a recipe of \"EDID anpassen\":\n"
    "                 1080p-only, stereo-pcm, no-hdr, rgb-only, dvi (see\n"
    "                 docs/edit.md); an EDID the recipe cannot change is said on\n"
    "                 stderr, kept as it is, and makes the exit status 1\n"
    "  --keep-hdmi    with --apply dvi: keep the HDMI block\n"
    "  --bin          write, instead of the report, the bytes per EDID that\n"
    "                 saving it as \".bin\" writes (every declared block, at least\n"
    "                 256 bytes: block 1 as zeros when byte 126 is 0), one after\n"
    "                 the other in input order, nothing else;\n"
    "                 without --customize or --apply the EDID as loaded, with\n"
    "                 them the adjusted EDID\n"
    "  --hex          as --bin, but the bytes as hex text and only the blocks the\n"
    "                 EDID declares: 16 lower-case bytes a line, 8 lines a\n"
    "                 block, which FILE, edid-decode and\n"
    "                 \"xxd -r -p\" read back\n"
    "  --check        print, instead of the report, what breaks the standard in\n"
    "                 each EDID, one finding a line with its byte range\n"
    "                 (\"error 127,1: ...\"), or \"no errors\"; a \".bin\" FILE is\n"
    "                 checked with every block it holds. In English unless\n"
    "                 --language says otherwise; exit status 1 on an error\n"
    "  --timing METHOD SPEC\n"
    "                 print one timing in full (clock, porches, sync, blanking,\n"
    "                 polarities, rates, its detailed timing descriptor) instead\n"
    "                 of a report. METHOD: cvt, cvt-rb, cvt-rb2, cvt-rb3, gtf,\n"
    "                 dmt, vic. SPEC: WIDTHxHEIGHT@RATE, an i after the rate for\n"
    "                 interlace (fields per second), then options after commas:\n"
    "                 video-optimized (cvt-rb2), hblank=PIXELS, vblank=US,\n"
    "                 early-vsync (cvt-rb3), secondary,C=,M=,K=,J= (gtf); for dmt\n"
    "                 and vic also the ID (0x52, 16)\n"
    "  --modeline     with --timing: print the timing as an X11 modeline\n"
    "  -h, --help     show this text\n"
    "\n"
    "With more than one report, each is preceded by a \"==> ... <==\" line and\n"
    "separated from the one before by an empty line (not with --bin or --hex).\n"
    "Exit status: 0 all reported, 1 an input could not be read (or --check found\n"
    "an error, or --apply could not change an EDID), 2 usage error.\n";

enum class sourcekind { file, packed, displays };

struct source
{
    sourcekind kind;
    QString path;
};

struct options
{
    bool lines = false;
    bool help = false;
    bool classic = false;
    QString language; // null: the code's own texts
    bool binary = false;
    bool hex = false;
    bool check = false; // --check: the findings instead of the report
    bool system = false; // --displays reports the kernel's copies
    bool removeextension = false;
    bool extenderfit = false;
    QString recipe; // --apply: null without it
    bool keephdmi = false;
    QString timingmethod; // --timing: null without it
    QString timingspec;
    bool modeline = false;
    QList<source> sources;
};

// The boxes of "EDID anpassen" that --customize ticks; false for an unknown word.
bool customizeboxes(const QString &what, options &opts)
{
    opts.removeextension = what == QLatin1String("extension") || what == QLatin1String("both");
    opts.extenderfit = what == QLatin1String("extender") || what == QLatin1String("both");
    return opts.removeextension || opts.extenderfit;
}

void usageerrortext(const QString &message)
{
    std::fprintf(stderr, "edidreport: %s\n%s", qPrintable(message), usagetext);
}

// Fills opts; false (after a message) on a usage error.
bool parse(int argc, char **argv, options &opts)
{
    bool optionsdone = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (optionsdone || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            opts.sources.append({sourcekind::file, argument});
        } else if (argument == QLatin1String("--")) {
            optionsdone = true;
        } else if (argument == QLatin1String("--lines")) {
            opts.lines = true;
        } else if (argument == QLatin1String("--classic")) {
            opts.classic = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            opts.help = true;
        } else if (argument == QLatin1String("--displays")) {
            opts.sources.append({sourcekind::displays, QString()});
        } else if (argument == QLatin1String("--system")) {
            opts.system = true;
        } else if (argument == QLatin1String("--packed")) {
            if (i + 1 >= argc) {
                usageerrortext(QStringLiteral("--packed needs a file"));
                return false;
            }
            opts.sources.append({sourcekind::packed, QString::fromLocal8Bit(argv[++i])});
        } else if (argument.startsWith(QLatin1String("--packed="))) {
            opts.sources.append({sourcekind::packed, argument.mid(9)});
        } else if (argument == QLatin1String("--language")) {
            if (i + 1 >= argc) {
                usageerrortext(QStringLiteral("--language needs a code"));
                return false;
            }
            opts.language = QString::fromLocal8Bit(argv[++i]);
        } else if (argument.startsWith(QLatin1String("--language="))) {
            opts.language = argument.mid(11);
        } else if (argument == QLatin1String("--timing")) {
            if (i + 2 >= argc) {
                usageerrortext(QStringLiteral("--timing needs a method and WIDTHxHEIGHT@RATE"));
                return false;
            }
            opts.timingmethod = QString::fromLocal8Bit(argv[++i]);
            opts.timingspec = QString::fromLocal8Bit(argv[++i]);
        } else if (argument == QLatin1String("--modeline")) {
            opts.modeline = true;
        } else if (argument == QLatin1String("--bin")) {
            opts.binary = true;
        } else if (argument == QLatin1String("--hex")) {
            opts.hex = true;
        } else if (argument == QLatin1String("--check")) {
            opts.check = true;
        } else if (argument == QLatin1String("--apply") || argument.startsWith(QLatin1String("--apply="))) {
            if (argument == QLatin1String("--apply") && i + 1 >= argc) {
                usageerrortext(QStringLiteral("--apply needs a recipe"));
                return false;
            }
            opts.recipe = argument == QLatin1String("--apply") ? QString::fromLocal8Bit(argv[++i]) : argument.mid(8);
            const auto named = [&opts](const recipes::recipe &r) { return opts.recipe == QLatin1String(r.name); };
            if (std::none_of(recipes::all().cbegin(), recipes::all().cend(), named)) {
                usageerrortext(QStringLiteral("unknown recipe %1").arg(opts.recipe));
                return false;
            }
        } else if (argument == QLatin1String("--keep-hdmi")) {
            opts.keephdmi = true;
        } else if (argument.startsWith(QLatin1String("--customize="))) {
            if (!customizeboxes(argument.mid(12), opts)) {
                usageerrortext(QStringLiteral("--customize takes extension, extender or both"));
                return false;
            }
        } else {
            usageerrortext(QStringLiteral("unknown option %1").arg(argument));
            return false;
        }
    }
    if (int(opts.lines) + int(opts.binary) + int(opts.hex) + int(opts.check) > 1) {
        usageerrortext(QStringLiteral("--lines, --bin, --hex and --check exclude each other"));
        return false;
    }
    const auto standardinput = [](const source &input) {
        return input.kind == sourcekind::file && input.path == QLatin1String("-");
    };
    if (std::count_if(opts.sources.cbegin(), opts.sources.cend(), standardinput) > 1) {
        usageerrortext(QStringLiteral("standard input (-) can be read only once"));
        return false;
    }
    const auto displays = [](const source &input) { return input.kind == sourcekind::displays; };
    if (opts.system && std::none_of(opts.sources.cbegin(), opts.sources.cend(), displays)) {
        usageerrortext(QStringLiteral("--system goes with --displays"));
        return false;
    }
    if (!opts.timingmethod.isNull() || opts.modeline) {
        if (opts.timingmethod.isNull() || !opts.sources.isEmpty() || opts.lines || opts.binary || opts.hex
            || opts.classic || opts.removeextension || opts.extenderfit || !opts.recipe.isNull()) {
            usageerrortext(QStringLiteral("--timing goes alone (with --modeline, --language), --modeline with --timing"));
            return false;
        }
        return true;
    }
    if (opts.keephdmi && opts.recipe != QLatin1String("dvi")) {
        usageerrortext(QStringLiteral("--keep-hdmi goes with --apply dvi"));
        return false;
    }
    if (!opts.help && opts.sources.isEmpty()) {
        usageerrortext(QStringLiteral("nothing to report"));
        return false;
    }
    return true;
}

// A file name may hold a newline that would forge a "==> ... <==" line, or
// other control characters; they are shown escaped, everything else as is.
QString printable(const QString &text)
{
    const auto control = [](QChar c) {
        const uint code = c.unicode();
        return code < 0x20 || (code >= 0x7F && code < 0xA0);
    };
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text;
    QString shown;
    for (const QChar c : text) {
        const uint code = c.unicode();
        if (code == '\n')
            shown += QLatin1String("\\n");
        else if (code == '\t')
            shown += QLatin1String("\\t");
        else if (code == '\r')
            shown += QLatin1String("\\r");
        else if (code < 0x20 || (code >= 0x7F && code < 0xA0))
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void failed(const QString &what, const QString &reason)
{
    std::fprintf(stderr, "edidreport: %s: %s\n", qPrintable(printable(what)), qPrintable(reason));
}

// The loader's reason for bytes without the header, for standard input too.
const char noheader[] = "no EDID header (00 FF FF FF FF FF FF 00)";

// Text is read whole; anything longer is no EDID text anyone pastes or logs,
// and is refused instead of filling the memory.
constexpr qint64 textlimit = qint64(64) << 20;

// Appends to data what the input holds until its end or until data has
// `want` bytes; false (with the reason) on a read error.
bool readupto(QFile &file, QByteArray &data, qint64 want, QString &error)
{
    while (data.size() < want) {
        const qsizetype got = data.size();
        const qint64 ask = qMin<qint64>(want - got, qint64(1) << 16);
        data.resize(got + ask);
        const qint64 n = file.read(data.data() + got, ask);
        data.resize(got + qMax<qint64>(n, 0));
        if (n < 0) {
            error = file.errorString();
            return false;
        }
        if (n == 0)
            break;
    }
    return true;
}

// Reads the rest of the input as text; false (with the reason) on a read
// error or more than textlimit bytes.
bool readtext(QFile &file, QByteArray &data, QString &error)
{
    if (!readupto(file, data, textlimit + 1, error))
        return false;
    if (data.size() > textlimit) {
        error = QStringLiteral("%1, and longer than 64 MiB for EDID text").arg(QLatin1String(noheader));
        return false;
    }
    return true;
}

// Text with a byte order mark in its encoding (UTF-8, UTF-16 or UTF-32, either
// byte order), UTF-8 without one. `clean` says whether it was valid text: no
// bytes that do not decode, no NUL (binary data).
QString decodetext(const QByteArray &data, bool &clean)
{
    QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    const QString text = decoder(data);
    clean = !data.isEmpty() && !decoder.hasError() && !text.contains(QChar(0));
    return text;
}

class reporter
{
public:
    reporter(reportoutput &output, const options &opts, bool headers)
        : output(output), opts(opts), raw(opts.binary || opts.hex), headers(headers && !raw)
    {
    }

    // One EDID as the window holds it after loading (`bytes`, the entry's
    // bytes): adjusted when asked, then reported or written as ".bin".
    // `titled` gives it a title even where a lone file has none.
    void report(const unsigned char *bytes, const QString &title, bool titled = false, QByteArrayView whole = {})
    {
        report(QByteArray(reinterpret_cast<const char *>(bytes), edid::size), title, titled, whole);
    }

    // The same for an entry of any length: every block the EDID declares.
    // `whole`, where given, is the file as it is, which --check looks at.
    void report(QByteArray entry, const QString &title, bool titled = false, QByteArrayView whole = {})
    {
        const bool customizing = opts.removeextension || opts.extenderfit || !opts.recipe.isNull();
        const edid::content wanted = raw ? edid::positions : edid::report;
        auto *data = reinterpret_cast<unsigned char *>(entry.data());
        // The adjustment needs no text, and bytes alone need none either.
        std::optional<edid> decoder;
        decoder.emplace(data, int(entry.size()), customizing ? edid::positions : wanted);
        if (customizing) {
            // As in the window, a changed entry gets a new decoder; a report
            // needs one with text in any case.
            bool changed = customizeentry(*decoder, data, opts.removeextension, opts.extenderfit);
            if (!opts.recipe.isNull()) {
                // The entry's bytes, after --customize where it changed them.
                const QByteArray held = entry.first(edidlength::keptlength(data, entry.size()));
                const editresult applied = recipes::apply(held, opts.recipe, opts.keephdmi);
                if (!applied.ok()) {
                    failed(title, QStringLiteral("%1: %2").arg(opts.recipe, applied.refusal));
                    errors = true;
                } else if (applied.bytes != held) {
                    entry = applied.bytes;
                    data = reinterpret_cast<unsigned char *>(entry.data());
                    changed = true;
                }
            }
            if (changed || wanted == edid::report)
                decoder.emplace(data, edidlength::keptlength(data, entry.size()), wanted);
        }

        if (headers || (titled && !raw))
            output.header(printable(title));
        if (opts.check) {
            // The entry as the window holds it, or a file with all its blocks.
            const QByteArrayView held(reinterpret_cast<const char *>(decoder->bytes()), decoder->length());
            const bool usewhole = !whole.isEmpty() && !customizing;
            if (reportcheck(output, usewhole ? whole : held))
                errors = true;
        } else if (raw) {
            const QByteArrayView saved(reinterpret_cast<const char *>(decoder->bytes()), decoder->length());
            if (opts.hex) {
                const QByteArray hex = edidtext::hexlines(edidtext::declaredblocks(saved));
                output.bytes(hex.constData(), hex.size());
            } else {
                output.bytes(saved.data(), saved.size());
            }
        } else if (opts.lines) {
            output.lines(decoder->lines);
        } else {
            output.textreport(decoder->lines);
        }
    }

    bool file(const QString &path)
    {
        if (path == QLatin1String("-"))
            return standardinput();
        QByteArray bytes;
        QString error;
        edidlength::fitting note;
        const edidfile::result loaded = edidfile::readall(path, bytes, &note, &error);
        if (loaded == edidfile::loaded) {
            report(bytes, path, false, opts.check ? QByteArrayView(wholefile(path)) : QByteArrayView());
            fitted(path, note);
            return true;
        }
        // Not a binary EDID: perhaps text holding EDIDs.
        QFile file;
        QByteArray data;
        if (loaded == edidfile::noheader && edidfile::openregular(file, path, &error) && readtext(file, data, error))
            return text(data, path);
        failed(path, error);
        return false;
    }

    // Standard input as a FILE, read once: a pipe is fine, as is a file or a
    // terminal (read up to its end of input).
    bool standardinput()
    {
        const QString name = QStringLiteral("-");
        QFile in;
        QByteArray data;
        QString error;
        if (!in.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            failed(name, in.errorString());
            return false;
        }
        // The loader's rule: the declared blocks count, and the header must
        // be in the bytes themselves. Only text is read to its end.
        unsigned char bytes[edidfile::size];
        if (readupto(in, data, edidfile::size, error)) {
            edidfile::frombytes(data, bytes);
            if (data.size() >= 8 && edidfile::hasheader(bytes)) {
                // The rest of the EDID, and one byte to tell whether more follows.
                if (!readupto(in, data, edidlength::maxsize + 1, error)) {
                    failed(name, error);
                    return false;
                }
                const bool more = data.size() > edidlength::maxsize;
                data.truncate(edidlength::maxsize);
                edidlength::fitting note;
                report(edidlength::fit(data, &note), name);
                // Bytes beyond the largest EDID are not counted, only said to be there.
                if (more && note.leftout == 0)
                    note.leftout = 1;
                fitted(name, note);
                return true;
            }
            if (readtext(in, data, error))
                return text(data, name);
        }
        failed(name, error);
        return false;
    }

    // Every EDID in the text, "NAME#INDEX" when there are several.
    bool text(const QByteArray &data, const QString &name)
    {
        bool clean = false;
        const edidtext::result parsed = edidtext::parse(decodetext(data, clean));
        if (parsed.edids.isEmpty()) {
            // Bytes that are no text keep the loader's reason alone.
            failed(name, clean ? QStringLiteral("%1, nor EDID text: %2")
                                     .arg(QLatin1String(noheader), edidtext::problemtext(parsed.why))
                               : QString::fromLatin1(noheader));
            return false;
        }
        const bool several = parsed.edids.size() > 1;
        for (qsizetype index = 0; index < parsed.edids.size(); ++index) {
            const edidtext::found &found = parsed.edids.at(index);
            const QString title = several ? name + QLatin1Char('#') + QString::number(index) : name;
            edidlength::fitting note;
            report(edidlength::fit(found.data, &note), title, several);
            note.leftout = found.leftout();
            fitted(title, note);
        }
        if (parsed.why != edidtext::none) {
            failed(name, QStringLiteral("a further part was not read: %1").arg(edidtext::problemtext(parsed.why)));
            return false;
        }
        return true;
    }

    bool packed(const QString &path)
    {
        QFile file;
        QString error;
        if (!edidfile::openregular(file, path, &error)) {
            failed(path, error);
            return false;
        }
        // Records are read in blocks; a short last record is padded with zeros
        // as the file loader pads a short file.
        constexpr qint64 recordsperblock = 4096;
        QByteArray block(recordsperblock * edidfile::size, '\0');
        unsigned char bytes[edidfile::size];
        qint64 index = 0;
        const QString titleprefix = path + QLatin1Char('#');
        for (;;) {
            qint64 got = 0;
            while (got < block.size()) {
                const qint64 n = file.read(block.data() + got, block.size() - got);
                if (n < 0) {
                    failed(path, file.errorString());
                    return false;
                }
                if (n == 0)
                    break;
                got += n;
            }
            for (qint64 offset = 0; offset < got; offset += edidfile::size) {
                edidfile::frombytes(QByteArray::fromRawData(block.constData() + offset,
                                                            qMin<qint64>(edidfile::size, got - offset)),
                                    bytes);
                report(bytes, titleprefix + QString::number(index++));
            }
            // Nobody reads output that cannot be written: stop instead of decoding on.
            if (got < block.size() || output.failed())
                return true;
        }
    }

    bool displays()
    {
        const lumbra_result init = InitLumbra();
        if (init > LUMBRA_DRIVER_NOT_AVAILABLE) {
            failed(QStringLiteral("displays"), QStringLiteral("display access failed (0x%1)").arg(init, 8, 16, QLatin1Char('0')));
            return false;
        }
        lumbra_handle handle = 0;
        const lumbra_result first = EnumGetFirst(&handle);
        if (first == LUMBRA_NO_MORE_DEVICES)
            return true;
        if (first != LUMBRA_OK) {
            failed(QStringLiteral("displays"), QStringLiteral("enumeration failed (0x%1)").arg(first, 8, 16, QLatin1Char('0')));
            return false;
        }
        bool ok = true;
        constexpr int maximumdisplays = 256;
        for (int number = 1;; ++number) {
            QByteArray bytes;
            const lumbra_result read = opts.system ? systemcopy(handle, bytes) : displaybytes(handle, bytes);
            if (read != LUMBRA_OK) {
                failed(QStringLiteral("display %1").arg(number),
                       QString::fromLatin1(opts.system ? "reading the system's EDID failed (0x%1)"
                                                  : "reading the EDID failed (0x%1)")
                           .arg(read, 8, 16, QLatin1Char('0')));
                ok = false;
            } else {
                // The display's entry holds the bytes of its decoder.
                const edid decoder(reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
                QString name;
                decoder.displayname(name);
                report(QByteArray(reinterpret_cast<const char *>(decoder.bytes()), decoder.length()),
                       QString::fromLatin1(opts.system ? "display %1 (system): %2" : "display %1: %2")
                           .arg(QString::number(number), name));
            }
            if (EnumGetNext(&handle) != LUMBRA_OK)
                break;
            // The window takes no more displays either; the rest is not reported.
            if (number == maximumdisplays) {
                failed(QStringLiteral("displays"),
                       QStringLiteral("more than %1 displays; the rest were left out").arg(maximumdisplays));
                return false;
            }
        }
        return ok;
    }

private:
    // Says beside the report what the bytes lacked or held beyond the EDID.
    void fitted(const QString &title, const edidlength::fitting &note)
    {
        if (!note.padded() && note.leftout <= 0)
            return;
        output.flush();
        if (note.padded())
            failed(title, note.firstmissing == note.declared - 1
                              ? QStringLiteral("block %1 missing: padded with zeros").arg(note.firstmissing)
                              : QStringLiteral("blocks %1 to %2 missing: padded with zeros")
                                    .arg(QString::number(note.firstmissing), QString::number(note.declared - 1)));
        if (note.leftout > 0)
            failed(title, QStringLiteral("%1 bytes after the declared blocks left out").arg(note.leftout));
    }

    // A display's EDID as the window reads it: every declared block, the
    // further ones zeros (and said so) when they cannot be read.
    lumbra_result displaybytes(lumbra_handle handle, QByteArray &bytes)
    {
        bytes = QByteArray(edid::size, '\0');
        const lumbra_result read = ReadEDID256(handle, reinterpret_cast<uint8_t *>(bytes.data()));
        if (read != LUMBRA_OK)
            return read;
        const int blocks = edidlength::declaredblocks(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                      bytes.size());
        if (blocks > 2) {
            QByteArray all(blocks * edidlength::blocksize, '\0');
            if (ReadEDIDBlocks(handle, reinterpret_cast<uint8_t *>(all.data()), uint32_t(blocks)) == LUMBRA_OK)
                bytes = all;
            else
                bytes = edidlength::fit(bytes);
        }
        return LUMBRA_OK;
    }

    // The kernel's copy: its whole blocks, fitted to what they declare.
    static lumbra_result systemcopy(lumbra_handle handle, QByteArray &bytes)
    {
        QByteArray copy(edidlength::maxsize, '\0');
        uint32_t length = 0;
        const lumbra_result read =
            ReadSystemEDID(handle, reinterpret_cast<uint8_t *>(copy.data()), uint32_t(copy.size()), &length);
        if (read != LUMBRA_OK)
            return read;
        copy.truncate(length - length % edidlength::blocksize);
        if (copy.isEmpty())
            return LUMBRA_DATA_NOT_FOUND;
        bytes = edidlength::fit(copy);
        return LUMBRA_OK;
    }

    reportoutput &output;
    const options &opts;
    const bool raw; // --bin or --hex: bytes instead of a report
    const bool headers;

public:
    bool errors = false; // --check found an error, or --apply could not change an EDID
};

// The folder "Languages" beside the tool, as in the build folder; an installed
// tool lies in bin/ and finds the program's translations in the program's folder.
QString languagefolder()
{
    const QString beside = languagefiles::folder();
    if (QFileInfo(beside).isDir())
        return beside;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" VELQUIN_PROGRAM_FROM_TOOL "/Languages");
}

// Installs the translation of `code` from the language folder. An unknown
// code is a usage error naming the codes there.
exitstatus uselanguage(const QString &code, QTranslator &translator)
{
    const QString folder = languagefolder();
    const QStringList codes = languagefiles::codes(folder);
    if (!codes.contains(code)) {
        usageerrortext(QStringLiteral("unknown language %1 (found: %2)")
                           .arg(code, codes.isEmpty() ? QStringLiteral("none") : codes.join(QStringLiteral(", "))));
        return usageerror;
    }
    const QString file = QStringLiteral("Velquin_%1.qm").arg(code);
    if (!languagefiles::load(translator, folder, file)) {
        failed(folder + QLatin1Char('/') + file, QStringLiteral("not a readable translation file"));
        return failure;
    }
    QCoreApplication::installTranslator(&translator);
    return success;
}

} // namespace

int main(int argc, char **argv)
{
    options opts;
    if (!parse(argc, argv, opts))
        return usageerror;
    if (opts.help) {
        std::fputs(usagetext, stdout);
        return std::fflush(stdout) == 0 ? success : failure;
    }
    // Only a chosen language needs the application object (translators, the
    // tool's folder); without one the report keeps a stable English format.
    std::unique_ptr<QCoreApplication> application;
    std::optional<QTranslator> translator;
    if ((opts.check || !opts.recipe.isNull()) && opts.language.isNull()) {
        // The findings and refusals are written in German in the code; the tool speaks English.
        application = std::make_unique<QCoreApplication>(argc, argv);
        translator.emplace();
        if (languagefiles::load(*translator, languagefolder(), QStringLiteral("Velquin_en.qm")))
            QCoreApplication::installTranslator(&*translator);
    } else if (!opts.language.isNull()) {
        application = std::make_unique<QCoreApplication>(argc, argv);
        translator.emplace();
        const exitstatus status = uselanguage(opts.language, *translator);
        if (status != success)
            return status;
    }

    if (!opts.timingmethod.isNull())
        return timingreport(opts.timingmethod, opts.timingspec, opts.modeline, stdout);

    edid::setdecoding(opts.classic ? edid::classic : edid::cta861h);

    // One plain file gets its report alone; everything else gets headers.
    const bool headers = opts.sources.size() > 1 || opts.sources.first().kind != sourcekind::file;
    reportoutput output(stdout);
    reporter run(output, opts, headers);
    bool ok = true;
    for (const source &input : std::as_const(opts.sources)) {
        switch (input.kind) {
        case sourcekind::file:
            ok = run.file(input.path) && ok;
            break;
        case sourcekind::packed:
            ok = run.packed(input.path) && ok;
            break;
        case sourcekind::displays:
            ok = run.displays() && ok;
            break;
        }
        // Messages on stderr stay in step with the reports before them.
        if (!output.flush())
            break;
    }
    if (!output.flush()) {
        std::fprintf(stderr, "edidreport: writing the output failed\n");
        return failure;
    }
    return ok && !run.errors ? success : failure;
}
