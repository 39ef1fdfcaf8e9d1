#ifndef TEXTSTORE_H
#define TEXTSTORE_H

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// Storage for the decoder's texts: a report line or a record's text is cut
// out of a large block instead of taking an allocation of its own. A report
// has well over a hundred of them, and an allocation each cost more than
// everything else the decoder does.
//
// Each text is an ordinary QString that holds a reference to its block, with
// its characters and a terminating 0 inside it, as QString keeps text it has
// taken off the front of a longer one: copying, changing (which detaches) and
// destroying work as for any QString, and a block lives until its last text
// is gone. Blocks are filled front to back and never overwritten while a text
// in them lives; a block that no text uses any more is filled again from the
// start, so a batch of reports reuses the same block.
class textstore
{
public:
    // The store of this thread.
    static textstore &current();

    // A new string of `length` characters; the caller writes them to `out`
    // before the string is used.
    QString make(qsizetype length, char16_t *&out);

    // A copy of `text` in the store.
    QString copy(QStringView text);
    QString copy(QLatin1StringView text);
    // `first` and `second` as one text.
    QString join(QStringView first, QStringView second);

private:
    static constexpr qsizetype blocksize = 8192; // characters: room for a whole report

    QString block; // holds the current block (its reference among the texts')
    qsizetype used = 0;
};

#endif
