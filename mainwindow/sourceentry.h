#ifndef SOURCEENTRY_H
#define SOURCEENTRY_H

#include <QBitArray>
#include <QByteArray>
#include <QString>

#include <memory>

class edid;
class QUndoStack;

// One entry of the source list: a display found by the last refresh, the
// system's EDID of one, a loaded EDID file or a pasted EDID. It holds its
// bytes, the bytes it started with, its decoder and the steps that changed
// it. The main window owns the entries.
class sourceentry
{
public:
    static constexpr int size = 256;      // what every entry holds at least
    static constexpr int maxsize = 32768; // 256 blocks, the longest EDID

    // Where the bytes came from.
    enum class origin { display, system, file, pasted };

    // The bytes as the source gave them, at most maxsize, padded with zeros
    // to size; decoded at once. A display's and the system's entry keep the
    // bytes as the decoder holds them (no block 1 without an extension), a
    // file's or a paste's keep them as given.
    sourceentry(origin from, const QByteArray &given);
    ~sourceentry();

    sourceentry(const sourceentry &) = delete;
    sourceentry &operator=(const sourceentry &) = delete;

    // The EDID: every block it declares, at least size bytes.
    const QByteArray &bytes() const { return current; }
    int length() const { return int(current.size()); }
    // The bytes as the entry started (loaded, read, pasted, read again after
    // a send), against which the raw table marks what changed.
    const QByteArray &original() const { return first; }
    origin from() const { return source; }
    bool isfile() const { return source == origin::file || source == origin::pasted; }
    const edid &decoder() const { return *decoded; }
    // The entry's own steps of change, for undo and redo.
    QUndoStack &undostack() const { return *steps; }
    // How often the bytes were decoded since the entry was made.
    int decodings() const { return generation; }

    // New bytes (between size and maxsize), decoded at once; the unsaved
    // mark follows from them.
    void setbytes(const QByteArray &bytes);
    // The same bytes decoded again, in the language and decoding of the moment.
    void decode();
    // A new start: bytes read again from the source become the original
    // and saved ones; the steps before are dropped.
    void restart(const QByteArray &bytes);
    // The bytes were saved: they are no longer unsaved.
    void saved();
    // One flag per byte of bytes(): set where it differs from the original
    // bytes (or lies beyond them).
    QBitArray changed() const;

    QString name; // ends with "*" while `modified`, in the window's lists
    // Bytes that are not as last saved or as the source gave them: the
    // window asks before they are dropped.
    bool modified = false;
    // A display's bytes as it answered when last read, before any decoding
    // or change; empty for other entries.
    QByteArray displaybytes;
    // The first declared block that the source did not hold (a short file or
    // dump, a display whose further blocks could not be read): zeros stand in
    // for it and every block after it. -1 when the source held every block.
    int firstmissing = -1;
    // An entry of the EDID the system uses for a display, where it differs
    // from the display's own: that display's number (from 1), else 0. Such
    // an entry is no display and never a send target.
    int systemof = 0;
    // A display that did not answer: the library's code for the failed read,
    // else 0. Its entry holds no EDID (all zeros) and shows no tree, but it is
    // still a display and a send target.
    unsigned readerror = 0;

private:
    // Decodes the new bytes and, for a display or the system, keeps them as
    // the decoder holds them.
    void adopt();

    QByteArray current;
    QByteArray first;
    QByteArray cleanbytes; // as last saved, or as the source gave them
    origin source;
    std::unique_ptr<edid> decoded;
    std::unique_ptr<QUndoStack> steps;
    int generation = 0;
};

#endif
