#ifndef EDITRESULT_H
#define EDITRESULT_H

#include <QByteArray>
#include <QString>

// What an edit of an EDID's bytes gives: the new bytes, or the reason it was
// refused (translated) with the bytes left as they were. An edit never writes
// part of a change.
struct editresult
{
    QByteArray bytes; // the EDID after the edit; the input unchanged when refused
    QString refusal; // empty when the edit was made
    int missing = 0; // bytes the change lacks to fit into its block, when that was the reason

    bool ok() const { return refusal.isEmpty(); }

    static editresult done(QByteArray bytes) { return editresult{std::move(bytes), QString(), 0}; }
    static editresult refused(QByteArrayView original, const QString &why, int missing = 0)
    {
        return editresult{original.toByteArray(), why, missing};
    }
};

#endif
