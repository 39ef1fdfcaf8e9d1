#ifndef EDIDBLOCKS_H
#define EDIDBLOCKS_H

#include <QByteArray>

// The blocks an EDID declares, of the 256 bytes the program keeps: block 0
// alone, or both when byte 126 announces an extension (more than one
// announced extension still counts as the one block kept).
int declaredlength(const unsigned char *data);

// Whether two EDIDs (256 bytes each) are the same over the blocks they
// declare: a 128-byte EDID read as 256 bytes, with whatever the memory holds
// behind it, is the same EDID as the 128 bytes alone.
bool sameedid(const unsigned char *left, const unsigned char *right);

// The declared blocks of data (256 bytes) into out (256 bytes), with a wrong
// block checksum corrected as a send corrects it; bytes past the declared
// blocks are zero. Answers the declared length, 128 or 256.
int correctedblocks(const unsigned char *data, unsigned char *out);

// The same for EDIDs of any length (every block they declare, edidlength):
// equal when both declare the same blocks and hold the same bytes in them.
// A declared block that one of them lacks makes them differ.
bool sameedid(const unsigned char *left, qsizetype leftsize, const unsigned char *right, qsizetype rightsize);

// Every declared block of data (size bytes) with each wrong block checksum
// corrected; blocks the bytes lack are zeros (with their checksum 0 as well).
QByteArray correctedblocks(const unsigned char *data, qsizetype size);

#endif
