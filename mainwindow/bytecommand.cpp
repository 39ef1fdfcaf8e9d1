/*
 * Replays a change by handing stored bytes to put; QUndoStack::push() calls redo() at once.
 */
#include "bytecommand.h"

#include <utility>

bytecommand::bytecommand(const QString &what, const QByteArray &before, const QByteArray &after, putter put)
    : QUndoCommand(what), old(before), now(after), put(std::move(put))
{
}

void bytecommand::undo()
{
    put(old);
}

void bytecommand::redo()
{
    put(now);
}
