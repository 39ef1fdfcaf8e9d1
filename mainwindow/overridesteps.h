#ifndef OVERRIDESTEPS_H
#define OVERRIDESTEPS_H

#include <QCoreApplication>
#include <QString>

// The steps velquin-override prints (in English, for a terminal) worded in
// the program's language for its dialog. The dialog knows the helper's
// steps by their form; a line of another form (a refusal, a command's own
// output) is shown as it came.
class overridesteps
{
    Q_DECLARE_TR_FUNCTIONS(overridesteps)

public:
    static QString word(const QString &line);
};

#endif
