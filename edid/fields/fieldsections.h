#ifndef FIELDSECTIONS_H
#define FIELDSECTIONS_H

#include "fieldtable.h"

// The parts of the table, one file each; each appends the fields of its
// structures that the bytes hold, as the decoder shows them.
namespace fields::sections {

// A byte of the EDID, 0 beyond its end (structures are told apart safely).
inline unsigned char at(QByteArrayView bytes, int offset)
{
    return offset >= 0 && offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

void base(QByteArrayView bytes, QList<field> &out); // identification to standard timings
void timing(QByteArrayView bytes, int offset, QList<field> &out); // a detailed timing descriptor
void descriptor(QByteArrayView bytes, int offset, QList<field> &out); // a display descriptor
void cta(QByteArrayView bytes, int start, QList<field> &out); // a CTA-861 extension block

} // namespace fields::sections

#endif
