#ifndef REPORTOUTPUT_H
#define REPORTOUTPUT_H

#include "linebuffer.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>

// Collects the tool's output in a large buffer and hands it to the stream in
// big blocks: millions of report lines must not cost a system call each.
class reportoutput
{
public:
    explicit reportoutput(std::FILE *stream);
    ~reportoutput();

    reportoutput(const reportoutput &) = delete;
    reportoutput &operator=(const reportoutput &) = delete;

    // "==> title <==", preceded by an empty line unless it is the first output.
    void header(const QString &title);
    void lines(const linebuffer &lines);
    // The text report of these report lines, laid out as edid::textreport does.
    void textreport(const linebuffer &reportlines);
    // Raw bytes, as they are.
    void bytes(const char *data, qsizetype size);
    // Writes what is buffered; false once any write to the stream has failed.
    bool flush();
    bool failed() const { return writefailed; }

private:
    void flushwhenfull();

    std::FILE *stream;
    QByteArray buffer;
    bool started = false;
    bool writefailed = false;
};

#endif
