#ifndef FIELDCODEC_H
#define FIELDCODEC_H

#include "fieldtable.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

// Reads a field's value from the bytes and writes a new one into them, by the
// row's encoding. The value is a double for numbers (the unit's value, not
// the raw bits), a QString for letters, texts and nibbles, an int (the code)
// for choices and a bool for flags.
namespace fieldcodec {

// All the field's bytes and the checksum byte of every block they lie in are
// within the bytes.
bool editable(const field &f, QByteArrayView bytes);

// The value, or an invalid QVariant when the field's bytes are not all there.
QVariant read(const field &f, QByteArrayView bytes);

struct outcome
{
    bool ok = false;
    QString reason; // why the value was refused, translated; empty when ok
};

// Writes `value` into the bytes and corrects the checksum of each block the
// field lies in. A value the field cannot hold is refused with the reason
// and the bytes stay as they were; nothing is ever clamped.
outcome write(const field &f, QByteArray &bytes, const QVariant &value);

// "Erlaubt: 0 bis 4095 Pixel", translated (context "fieldhelp").
QString rangetext(const fields::fielddef &def);

// The row's sentence of help followed by its range, translated.
QString helptext(const fields::fielddef &def);

// The 8-bit sum of every complete block made 0 through its last byte.
void fixchecksums(QByteArray &bytes, int firstblock, int lastblock);

} // namespace fieldcodec

#endif
