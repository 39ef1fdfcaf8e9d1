// libFuzzer target: any input becomes 256 EDID bytes (cut or padded with
// zeros, as files are loaded) and goes through the decoder and the text report
// in the CTA-861-H decoding, then through the extender adaptation, whose
// positions come from that decoding too.
#include "edid.h"
#include "edidfile.h"
#include "reportwriter.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    unsigned char bytes[edidfile::size];
    edidfile::frombytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                qsizetype(size < edidfile::size ? size : edidfile::size)),
                        bytes);
    edid::setdecoding(edid::cta861h);
    const edid decoder(bytes);
    QStringList report;
    decoder.textreport(report);
    // Every input must give a complete report that starts at the root line.
    if (report.isEmpty() || report.first() != QLatin1String("EDID") || report.size() != decoder.lines.size()
        || decoder.hextexts().size() != edidfile::size)
        std::abort();
    const QByteArray text = reportwriter::encode(report);
    if (text.isEmpty())
        std::abort();

    unsigned char adapted[edidfile::size];
    std::memcpy(adapted, bytes, sizeof adapted);
    edid positions(adapted, edid::positions);
    positions.adaptextender(adapted);
    return 0;
}
