#ifndef REPORTTEXTS_H
#define REPORTTEXTS_H

#include "linebuffer.h"
#include "numbertext.h"
#include "textstore.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstring>
#include <deque>
#include <utility>
#include <vector>

// One argument of a report line template: a view of text that lives at least
// as long as the line is being filled.
class textarg
{
public:
    textarg(const QString &text) : utf16(reinterpret_cast<const char16_t *>(text.constData())), length(text.size()) {}
    textarg(QStringView text) : utf16(text.utf16()), length(text.size()) {}
    textarg(QLatin1StringView text) : latin1(text.data()), length(text.size()) {}
    textarg(const decimal &number) : textarg(number.view()) {}
    textarg(const shorttext &text) : textarg(text.view()) {}

    // Copies the text to out as UTF-16 and returns the end.
    char16_t *copyto(char16_t *out) const
    {
        if (utf16) {
            std::memcpy(out, utf16, size_t(length) * sizeof(char16_t));
        } else {
            for (qsizetype i = 0; i < length; ++i)
                out[i] = char16_t(static_cast<unsigned char>(latin1[i]));
        }
        return out + length;
    }

    const char16_t *utf16 = nullptr;
    const char *latin1 = nullptr;
    qsizetype length = 0;
};

// A translated report text, parsed once into literal pieces and %N markers,
// that fills in its arguments in one pass at the line's final size. It gives
// what QString::arg with the same arguments gives (the form with several
// arguments): the lowest marker number takes the first argument, the next
// the second, and so on; markers beyond the arguments stay as they are.
class linetemplate
{
public:
    explicit linetemplate(const QString &text);

    const QString &text() const { return source; }
    // The text filled in; the line's characters are taken from `store`.
    QString fill(const textarg *args, int count, textstore &store) const;
    // The text filled in as the next line of `lines`.
    void fill(const textarg *args, int count, linebuffer &lines) const;

private:
    qsizetype filledlength(const textarg *args, int count) const;
    void write(char16_t *out, const textarg *args, int count) const;

    struct piece
    {
        qsizetype start;
        qsizetype length;
        int argument; // -1: literal text; else the rank of its marker number
    };

    QString source;
    std::vector<piece> pieces;
    int markers = 0; // distinct marker numbers
    qsizetype literals = 0; // characters of the literal pieces
};

// The decoder's translated texts (context "edid"), each looked up and parsed
// once per language and thread instead of once per use. A language change
// (a translator installed or removed) empties the cache before the next
// decoder starts, so every decoder reports in the language of its moment.
class reporttexts
{
public:
    // The texts of this thread, valid for the language now in use: called
    // once per decoder, at its start.
    static reporttexts &current();

    // The translation of `source`, which must be a text with static storage
    // (a literal marked with QT_TR_NOOP or QT_TRANSLATE_NOOP).
    const QString &text(const char *source) { return find(source).text(); }
    const linetemplate &line(const char *source) { return find(source); }
    // The translations of two texts as a list, shared by every decoder of this language.
    const QStringList &pair(const char *first, const char *second);

    reporttexts() = default;
    reporttexts(const reporttexts &) = delete;

    // While one lives, decoders made on this thread report in the code's own
    // English texts whatever translators are installed: what a report line
    // stands for is known by its English name (the table of fields).
    class untranslated
    {
    public:
        untranslated();
        ~untranslated();
        untranslated(const untranslated &) = delete;
        untranslated &operator=(const untranslated &) = delete;
    };
    reporttexts &operator=(const reporttexts &) = delete;

private:
    struct bucket
    {
        const char *source = nullptr;
        const linetemplate *entry = nullptr;
    };

    const linetemplate &find(const char *source)
    {
        const std::size_t mask = buckets.size() - 1;
        for (std::size_t i = hash(source) & mask;; i = (i + 1) & mask) {
            const bucket &s = buckets[i];
            if (s.source == source)
                return *s.entry;
            if (!s.source)
                return add(source);
        }
    }
    static std::size_t hash(const char *source)
    {
        return (reinterpret_cast<std::uintptr_t>(source) * 0x9E3779B97F4A7C15u) >> 40;
    }
    const linetemplate &add(const char *source);
    void clear();

    std::vector<bucket> buckets = std::vector<bucket>(512);
    std::size_t used = 0;
    std::deque<linetemplate> entries; // stable: callers keep references during a decoder's run
    std::deque<std::pair<const char *, QStringList>> pairs;
    unsigned generation = 0;
    const void *application = nullptr;
    bool caching = true;
    bool translating = true;
};

#endif
