#ifndef OVERRIDEHELPER_H
#define OVERRIDEHELPER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Starting velquin-override, the helper that does the root work of "Als
// System-EDID verwenden…". The program itself stays unprivileged: it starts
// the helper through pkexec (the package's polkit action asks for an
// administrator once per session), or directly when it runs as root.

// The helper's path: beside the program in a build tree, else the installed
// one in libexec/velquin/ of the program's prefix.
QString overridehelperpath();

// The command line that starts the helper with arguments: pkexec and the
// helper's path unless asroot.
QStringList overridecommand(const QStringList &arguments, bool asroot);

// Runs command (program first) with input on its standard input, handing
// every piece of its output (standard output and error together) to output
// as it comes, and answers the exit status, -1 when it did not start or
// crashed. Every start goes through this function, so that tests replace it
// and nothing runs for real.
using overriderunnerfunction = std::function<int(const QStringList &command, const QByteArray &input,
                                                 const std::function<void(const QString &)> &output)>;
int runoverridecommand(const QStringList &command, const QByteArray &input,
                       const std::function<void(const QString &)> &output);
// Installs a replacement; an empty function restores the default.
void setoverriderunner(overriderunnerfunction runner);

#endif
