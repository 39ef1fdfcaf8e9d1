#ifndef EDIDCHECK_H
#define EDIDCHECK_H

#include <QByteArrayView>
#include <QList>
#include <QString>

// What breaks the standard in an EDID, found from its bytes alone, so that
// the window, the send dialog and edidreport --check show the same list.
struct finding
{
    enum severity { error, warning };
    severity level = error;
    const char *kind = nullptr; // stable name of the rule, e.g. "checksum"
    int offset = 0; // the bytes the finding is about
    int length = 0;
    QString text; // one sentence, translated (context "edidcheck")
};

namespace edidcheck {

// Every finding of the bytes (an EDID of any length), in byte order per rule.
QList<finding> run(QByteArrayView bytes);

// "2 Fehler, 1 Warnung", translated; "keine Fehler" when the list is empty.
QString summary(const QList<finding> &findings);

bool haserror(const QList<finding> &findings);

} // namespace edidcheck

#endif
