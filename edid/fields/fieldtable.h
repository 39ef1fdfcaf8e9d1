#ifndef FIELDTABLE_H
#define FIELDTABLE_H

#include "fielddef.h"

#include <QByteArrayView>
#include <QList>
#include <QStringView>

// One editable field of one EDID: a row of the table and where its structure
// begins in the bytes. `first` and `last` are the bytes its bits lie in.
struct field
{
    const fields::fielddef *def = nullptr;
    int base = 0; // absolute offset of the structure the row's bytes count from

    int first() const;
    int last() const;
    int linestart() const { return base + def->linestart; }
    int linelength() const { return def->linelength; }
};

// The table of fields: every editable field the decoder shows, found in the
// bytes of an EDID of any length. The base block is read from bytes 0-127;
// every further 128-byte block that is a CTA-861 extension gets the rows of
// its header, its data blocks and its detailed timings. Fields whose bytes lie
// beyond the bytes are listed too (a truncated block is shown); fieldcodec
// says they are not editable.
class fieldtable
{
public:
    static QList<field> fields(QByteArrayView bytes);

    // The fields of `all` shown on the report line named `name` (without its
    // indentation) with the byte range offset,length.
    static QList<field> online(const QList<field> &all, QStringView name, int offset, int length);
};

#endif
