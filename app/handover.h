#ifndef HANDOVER_H
#define HANDOVER_H

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The command line that a later start hands to the running copy. Each argument
// travels percent-encoded, so that every byte a Linux path may hold (a "?",
// a newline, bytes that are no UTF-8) survives the "?" that joins them; the
// message stays one plain ASCII text. File arguments are made absolute against
// the later start's own working folder, since the running copy resolves a
// relative path against a folder of its own.

// The message for arguments (the program path first, then the file arguments,
// as the bytes of argv) started in workingfolder (bytes, absolute). An empty
// argument stays empty; an empty workingfolder leaves the paths as given.
QString encodehandover(const QByteArrayList &arguments, const QByteArray &workingfolder);

// The arguments of a message made by encodehandover, the program path first.
QStringList decodehandover(const QString &message);

// This process's arguments as argv holds them, and its working folder (empty
// when the system cannot name it).
QByteArrayList commandline(int argc, char **argv);
QByteArray workingfolder();

#endif
