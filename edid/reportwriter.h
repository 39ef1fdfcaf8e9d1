#ifndef REPORTWRITER_H
#define REPORTWRITER_H

#include "linebuffer.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

// The bytes of a ".txt" report: every line followed by one line feed (no CR),
// in the system's 8-bit encoding. The main window's save and the
// command-line tool both write exactly these bytes.
class reportwriter
{
public:
    static QByteArray encode(const QStringList &lines);
    // Appends the encoded lines to out, which may already hold earlier reports.
    static void append(QByteArray &out, const QStringList &lines);
    static void append(QByteArray &out, const linebuffer &lines);
    // Appends the text report of a decoder's report lines: the same bytes as
    // appending what edid::textreport gives, without building the lines first.
    static void appendtextreport(QByteArray &out, const QStringList &reportlines);
    static void appendtextreport(QByteArray &out, const linebuffer &reportlines);
    // Appends one text in the same encoding, without a line feed.
    static void appendtext(QByteArray &out, QStringView text);
};

#endif
