#include "textstore.h"

#include <cstring>

textstore &textstore::current()
{
    thread_local textstore store;
    return store;
}

QString textstore::make(qsizetype length, char16_t *&out)
{
    const qsizetype needed = length + 1; // the terminating 0 that QString keeps behind its text
    // A long text would leave too much of a block unused: it gets a string of its own.
    if (needed > blocksize / 4) {
        QString text(length, Qt::Uninitialized);
        out = reinterpret_cast<char16_t *>(text.data());
        return text;
    }
    if (!block.isNull() && block.isDetached())
        used = 0; // no text of the block is left: it is filled again
    if (block.isNull() || used + needed > blocksize) {
        block = QString(blocksize, Qt::Uninitialized);
        used = 0;
    }
    QString::DataPointer &whole = block.data_ptr();
    char16_t *start = whole.data() + used;
    start[length] = u'\0';
    used += needed;
    out = start;
    whole.d_ptr()->ref();
    return QString(QString::DataPointer(whole.d_ptr(), start, length));
}

QString textstore::copy(QStringView text)
{
    char16_t *out = nullptr;
    QString made = make(text.size(), out);
    std::memcpy(out, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    return made;
}

QString textstore::copy(QLatin1StringView text)
{
    char16_t *out = nullptr;
    QString made = make(text.size(), out);
    for (const char c : text)
        *out++ = char16_t(static_cast<unsigned char>(c));
    return made;
}

QString textstore::join(QStringView first, QStringView second)
{
    char16_t *out = nullptr;
    QString made = make(first.size() + second.size(), out);
    std::memcpy(out, first.utf16(), size_t(first.size()) * sizeof(char16_t));
    std::memcpy(out + first.size(), second.utf16(), size_t(second.size()) * sizeof(char16_t));
    return made;
}
