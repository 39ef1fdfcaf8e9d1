#ifndef BYTECOMMAND_H
#define BYTECOMMAND_H

#include <QByteArray>
#include <QUndoCommand>

#include <functional>

// One step of change of an entry's bytes: the bytes before and after it, and
// where they go. Done and undone, it hands the one or the other to `put`.
class bytecommand : public QUndoCommand
{
public:
    using putter = std::function<void(const QByteArray &bytes)>;

    bytecommand(const QString &what, const QByteArray &before, const QByteArray &after, putter put);

    void undo() override;
    void redo() override;

    const QByteArray &before() const { return old; }
    const QByteArray &after() const { return now; }

private:
    QByteArray old;
    QByteArray now;
    putter put;
};

#endif
