// libFuzzer target: any input of up to 32 KiB is an EDID of as many blocks
// as it holds (cut or padded to whole blocks) and goes through the decoder in
// both decodings and through the text report. Every report line's byte range
// must lie within the decoder's bytes.
#include "edid.h"
#include "reportwriter.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

// Whether every range "offset,count" at the end of a line lies within length bytes.
bool rangesinside(const edid &decoder)
{
    for (const QStringView line : decoder.lines) {
        const qsizetype tab = line.lastIndexOf(u'\t');
        if (tab < 0 || line.indexOf(u'\t') == tab)
            continue; // no range column
        const QStringView range = line.mid(tab + 1);
        const qsizetype comma = range.indexOf(u',');
        bool ok1 = false, ok2 = false;
        const int offset = range.left(comma).toInt(&ok1);
        const int count = range.mid(comma + 1).toInt(&ok2);
        if (comma < 0 || !ok1 || !ok2 || offset < 0 || count < 0 || offset + count > decoder.length())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > std::size_t(edid::maxsize))
        return 0;
    for (const edid::decoding mode : {edid::cta861h, edid::classic}) {
        edid::setdecoding(mode);
        const edid decoder(data, int(size));
        QStringList report;
        decoder.textreport(report);
        if (report.isEmpty() || report.first() != QLatin1String("EDID") || report.size() != decoder.lines.size()
            || decoder.hextexts().size() != decoder.length() || !rangesinside(decoder))
            std::abort();
        if (reportwriter::encode(report).isEmpty())
            std::abort();
    }
    return 0;
}
