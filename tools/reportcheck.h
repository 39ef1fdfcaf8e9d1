#ifndef REPORTCHECK_H
#define REPORTCHECK_H

#include "reportoutput.h"

#include <QByteArray>
#include <QString>

// edidreport --check: the findings of one EDID, one line each
// ("error 127,1: The checksum of block 0 is wrong."), written to `output`.
// True when one of them is an error.
bool reportcheck(reportoutput &output, QByteArrayView bytes);

// The bytes of a binary EDID file as far as its blocks go (at most 32 KiB),
// so the check sees the blocks byte 126 declares; empty when the file
// cannot be read.
QByteArray wholefile(const QString &path);

#endif
