#include "reporttexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Counts the language changes of the process; a thread's cache that saw an
// older count starts afresh.
std::atomic<unsigned> languagechanges{1};

// Sees the application's LanguageChange, which QCoreApplication sends to
// itself whenever a translator is installed or removed. It lives as a child
// of the application it watches and dies with it, which counts as a change
// too: a later application may bring other translators.
class languagewatcher : public QObject
{
public:
    explicit languagewatcher(QCoreApplication *application) : QObject(application)
    {
        application->installEventFilter(this);
    }
    ~languagewatcher() override { ++languagechanges; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent())
            ++languagechanges;
        return false;
    }
};

QBasicMutex watchlock;
QCoreApplication *watchedapplication = nullptr; // guarded by watchlock
QPointer<languagewatcher> watcher;              // guarded by watchlock

// Makes sure a change of this application's translators is seen; false when
// it cannot be watched from this thread.
bool watch(QCoreApplication *application)
{
    const QMutexLocker locker(&watchlock);
    if (!application) {
        watchedapplication = nullptr;
        return true;
    }
    if (application == watchedapplication && watcher)
        return true;
    // Only the application's own thread may add an event filter to it.
    if (application->thread() != QThread::currentThread())
        return false;
    watchedapplication = application;
    watcher = new languagewatcher(application);
    // Translators may have come with the new application before it was watched.
    ++languagechanges;
    return true;
}

} // namespace

// The markers are found as QString::arg finds them: "%", an optional "L", then
// decimal digits up to the number 999; a "%" that starts no marker, and one
// as the very last character, is text.
linetemplate::linetemplate(const QString &text)
    : source(text)
{
    const char16_t *uc = reinterpret_cast<const char16_t *>(source.constData());
    const qsizetype length = source.size();
    std::vector<int> numbers;
    qsizetype last = 0;
    qsizetype i = 0;
    while (i < length - 1) {
        if (uc[i] != u'%') {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        if (j < length && uc[j] == u'L')
            ++j;
        int number = -1;
        if (j < length && uc[j] >= u'0' && uc[j] <= u'9') {
            number = 0;
            while (j < length && uc[j] >= u'0' && uc[j] <= u'9') {
                if (number <= 999)
                    number = number * 10 + (uc[j] - u'0');
                ++j;
            }
        }
        if (number < 0 || number > 999) {
            ++i;
            continue;
        }
        if (last != i)
            pieces.push_back({last, i - last, -1});
        pieces.push_back({i, j - i, number});
        numbers.push_back(number);
        last = i = j;
    }
    if (last < length)
        pieces.push_back({last, length - last, -1});

    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    markers = int(numbers.size());
    for (piece &p : pieces) {
        if (p.argument >= 0)
            p.argument = int(std::lower_bound(numbers.begin(), numbers.end(), p.argument) - numbers.begin());
        else
            literals += p.length;
    }
}

qsizetype linetemplate::filledlength(const textarg *args, int count) const
{
    if (Q_UNLIKELY(count > markers))
        qWarning("QString::arg: %d argument(s) missing in %ls", count - markers, qUtf16Printable(source));
    qsizetype total = literals;
    for (const piece &p : pieces) {
        if (p.argument >= 0)
            total += p.argument < count ? args[p.argument].length : p.length;
    }
    return total;
}

void linetemplate::write(char16_t *out, const textarg *args, int count) const
{
    const char16_t *text = reinterpret_cast<const char16_t *>(source.constData());
    for (const piece &p : pieces) {
        if (p.argument >= 0 && p.argument < count) {
            out = args[p.argument].copyto(out);
        } else {
            std::memcpy(out, text + p.start, size_t(p.length) * sizeof(char16_t));
            out += p.length;
        }
    }
}

QString linetemplate::fill(const textarg *args, int count, textstore &store) const
{
    char16_t *out = nullptr;
    QString line = store.make(filledlength(args, count), out);
    write(out, args, count);
    return line;
}

void linetemplate::fill(const textarg *args, int count, linebuffer &lines) const
{
    write(lines.append(filledlength(args, count)), args, count);
}

namespace {
thread_local int untranslatedguards = 0;
}

reporttexts::untranslated::untranslated()
{
    ++untranslatedguards;
}

reporttexts::untranslated::~untranslated()
{
    --untranslatedguards;
}

reporttexts &reporttexts::current()
{
    if (untranslatedguards > 0) {
        // The code's texts never change: kept for the thread's life.
        thread_local reporttexts english;
        english.translating = false;
        return english;
    }
    thread_local reporttexts texts;
    QCoreApplication *application = QCoreApplication::instance();
    const unsigned changes = languagechanges.load(std::memory_order_acquire);
    if (texts.generation != changes || texts.application != application || !texts.caching) {
        texts.caching = watch(application);
        texts.clear();
        texts.generation = languagechanges.load(std::memory_order_acquire);
        texts.application = application;
    }
    return texts;
}

const linetemplate &reporttexts::add(const char *source)
{
    // Kept at most half full, so that a search ends soon on an empty bucket.
    if (2 * (used + 1) > buckets.size()) {
        std::vector<bucket> old(buckets.size() * 2);
        old.swap(buckets);
        used = 0;
        for (const bucket &s : old) {
            if (s.source) {
                std::size_t i = hash(s.source) & (buckets.size() - 1);
                while (buckets[i].source)
                    i = (i + 1) & (buckets.size() - 1);
                buckets[i] = s;
                ++used;
            }
        }
    }
    // The class edid is the context, as its tr() would have it.
    entries.emplace_back(translating ? QCoreApplication::translate("edid", source) : QString::fromUtf8(source));
    std::size_t i = hash(source) & (buckets.size() - 1);
    while (buckets[i].source)
        i = (i + 1) & (buckets.size() - 1);
    buckets[i] = {source, &entries.back()};
    ++used;
    return entries.back();
}

const QStringList &reporttexts::pair(const char *first, const char *second)
{
    for (const auto &known : pairs) {
        if (known.first == first)
            return known.second;
    }
    pairs.emplace_back(first, QStringList{text(first), text(second)});
    return pairs.back().second;
}

void reporttexts::clear()
{
    std::fill(buckets.begin(), buckets.end(), bucket());
    used = 0;
    entries.clear();
    pairs.clear();
}
