#include "reportoutput.h"

#include "reportwriter.h"

namespace {

constexpr qsizetype blocksize = 1 << 20;

} // namespace

// The buffer grows with the first reports and keeps its room for the rest of
// a batch; a single report never asks for the room a batch needs.
reportoutput::reportoutput(std::FILE *stream)
    : stream(stream)
{
}

reportoutput::~reportoutput()
{
    flush();
}

void reportoutput::header(const QString &title)
{
    // Written in place: a batch of records has one of these per record.
    if (started)
        buffer.append('\n');
    started = true;
    buffer.append("==> ");
    reportwriter::appendtext(buffer, title);
    buffer.append(" <==\n");
    flushwhenfull();
}

void reportoutput::lines(const linebuffer &lines)
{
    started = true;
    reportwriter::append(buffer, lines);
    flushwhenfull();
}

void reportoutput::textreport(const linebuffer &reportlines)
{
    started = true;
    reportwriter::appendtextreport(buffer, reportlines);
    flushwhenfull();
}

void reportoutput::bytes(const char *data, qsizetype size)
{
    started = true;
    buffer.append(data, size);
    flushwhenfull();
}

void reportoutput::flushwhenfull()
{
    if (buffer.size() >= blocksize)
        flush();
}

bool reportoutput::flush()
{
    if (!buffer.isEmpty() && !writefailed) {
        if (std::fwrite(buffer.constData(), 1, size_t(buffer.size()), stream) != size_t(buffer.size()))
            writefailed = true;
    }
    buffer.resize(0); // keeps the capacity for the next block
    if (std::fflush(stream) != 0)
        writefailed = true;
    return !writefailed;
}
