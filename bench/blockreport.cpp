// blockreport: the report lines of EDIDs at their full length, for the
// comparisons and sweeps of EDIDs longer than 256 bytes (bench/crosscheck.sh
// displayid). Each record is decoded from all its bytes, as many blocks as
// it holds, in the CTA-861-H decoding (--classic: the classic one).
// Usage: blockreport [--classic] [--text] FILE [TSV]
//   FILE alone: one EDID, the whole file.
//   FILE TSV:   records one after the other; TSV (with a header line) gives
//               each record's byte offset and length in its first two columns.
// Each report is headed "==> FILE #INDEX <==".
#include "edid.h"
#include "reportwriter.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    bool classic = false;
    bool text = false;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--classic")
            classic = true;
        else if (argument == "--text")
            text = true;
        else
            paths.append(QString::fromLocal8Bit(argument));
    }
    if (paths.isEmpty() || paths.size() > 2) {
        std::fprintf(stderr, "usage: blockreport [--classic] [--text] FILE [TSV]\n");
        return 2;
    }
    QFile file(paths[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "blockreport: cannot read %s\n", argv[argc - 1]);
        return 1;
    }
    const QByteArray data = file.readAll();
    QList<QPair<qsizetype, qsizetype>> records;
    if (paths.size() == 2) {
        QFile table(paths[1]);
        if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "blockreport: cannot read the table\n");
            return 1;
        }
        table.readLine(); // the header
        while (!table.atEnd()) {
            const QList<QByteArray> columns = table.readLine().trimmed().split('\t');
            if (columns.size() >= 2)
                records.append({columns[0].toLongLong(), columns[1].toLongLong()});
        }
    } else {
        records.append({0, data.size()});
    }
    edid::setdecoding(classic ? edid::classic : edid::cta861h);
    QByteArray out;
    QStringList report;
    for (qsizetype index = 0; index < records.size(); ++index) {
        const auto [offset, length] = records[index];
        if (offset < 0 || length < 0 || offset + length > data.size()) {
            std::fprintf(stderr, "blockreport: record %lld lies outside the file\n", static_cast<long long>(index));
            return 1;
        }
        out.append("==> ").append(paths[0].toLocal8Bit()).append(" #").append(QByteArray::number(index)).append(" <==\n");
        const edid decoder(reinterpret_cast<const unsigned char *>(data.constData() + offset), int(length));
        if (text)
            reportwriter::appendtextreport(out, decoder.lines);
        else
            reportwriter::append(out, decoder.lines);
        if (out.size() > (1 << 20)) {
            std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
            out.clear();
        }
    }
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    return 0;
}
