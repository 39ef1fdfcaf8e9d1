#ifndef LINEBUFFER_H
#define LINEBUFFER_H

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

// The report lines of one decoder, one after the other in a single buffer.
// A report has well over a hundred lines; as strings of their own each took
// a reference count to raise and drop again, which cost a batch of reports
// more than the decoding. Lines are read as views; `list` gives them as
// strings for whoever keeps them beyond the decoder.
class linebuffer
{
public:
    qsizetype size() const { return qsizetype(ends.size()); }
    bool isEmpty() const { return ends.empty(); }
    QStringView at(qsizetype i) const
    {
        const qsizetype start = i == 0 ? 0 : ends[size_t(i - 1)];
        return QStringView(text.get() + start, ends[size_t(i)] - start);
    }
    QStringView first() const { return at(0); }

    void append(QStringView line);
    // `first` and `second` as one line.
    void join(QStringView first, QStringView second);
    // Room for a new line of `length` characters, to be written at once: the
    // pointer is valid until the next append.
    char16_t *append(qsizetype length);
    void clear();
    void swap(linebuffer &other) noexcept;

    QStringList list() const;

    class iterator
    {
    public:
        iterator(const linebuffer *lines, qsizetype i) : lines(lines), i(i) {}
        QStringView operator*() const { return lines->at(i); }
        iterator &operator++() { ++i; return *this; }
        bool operator!=(const iterator &other) const { return i != other.i; }

    private:
        const linebuffer *lines;
        qsizetype i;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size()); }

private:
    // Grown by doubling and never cleared: every character of it is written
    // by the line that takes it.
    std::unique_ptr<char16_t[]> text;
    qsizetype used = 0;
    qsizetype capacity = 0;
    std::vector<qsizetype> ends; // where each line ends in `text`
};

#endif
