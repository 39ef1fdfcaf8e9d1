// Robustness sweep: every real EDID of the shared corpus and every record of
// the packed linuxhw data set is decoded and laid out as a text report, and
// every packed record is adjusted with both boxes of "EDID anpassen" ticked.
// Run under the sanitizer build this finds reads and writes outside the 256
// bytes, undefined behaviour and leaks in any section; the checks below find
// report lines that break the line format the tree and the text report rely
// on, and adjusted EDIDs that are not sound.
#include "checksum.h"
#include "customizeentry.h"
#include "edid.h"
#include "edidfile.h"
#include "packedset.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define SWEEP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWEEP_SANITIZED 1
#endif
#endif

namespace {

// Under the sanitizers a decoder costs many times more; there every packed
// record is still decoded (that is where reads outside the bytes show up),
// but the report layout and the format checks run on the corpus only.
#ifdef SWEEP_SANITIZED
constexpr bool fullchecks = false;
#else
constexpr bool fullchecks = true;
#endif

const QString shareddir = QStringLiteral(VELQUIN_SHARED_DIR);

// Empty when the lines keep the report-line format, else what is wrong.
QString formatfault(const edid &decoder)
{
    const int length = decoder.length();
    const linebuffer &lines = decoder.lines;
    if (lines.isEmpty() || lines.first() != QLatin1String("EDID"))
        return QStringLiteral("first line is not \"EDID\"");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        qsizetype depth = 0;
        while (depth < line.size() && line.at(depth) == QLatin1Char(' '))
            ++depth;
        const QList<QStringView> parts = line.mid(depth).split(QLatin1Char('\t'));
        QString fault;
        if (depth == 0)
            fault = QStringLiteral("a second line of depth 0");
        else if (parts.first().trimmed().isEmpty())
            fault = QStringLiteral("no name");
        else if (parts.size() > 3)
            fault = QStringLiteral("more than three parts");
        else if (parts.size() == 3) {
            const QList<QStringView> range = parts.at(2).split(QLatin1Char(','));
            bool offsetok = false, countok = false;
            const int offset = range.size() == 2 ? range.at(0).toInt(&offsetok) : 0;
            const int count = range.size() == 2 ? range.at(1).toInt(&countok) : 0;
            if (!offsetok || !countok || offset < 0 || count < 0 || offset + count > length
                || parts.at(2).contains(QLatin1Char(' ')) || parts.at(2).contains(QLatin1Char('+')))
                fault = QStringLiteral("byte range outside the EDID's bytes");
        }
        if (!fault.isEmpty())
            return QStringLiteral("line %1 \"%2\": %3").arg(QString::number(i), line.toString(), fault);
    }
    return QString();
}

QString bytefault(const unsigned char *input, const edid &decoder)
{
    char out[256];
    decoder.rawdata(out);
    const bool extension = input[edid::extensionflag] != 0;
    if (decoder.hasextension() != extension)
        return QStringLiteral("hasextension disagrees with byte 126");
    for (int i = 0; i < 256; ++i) {
        const unsigned char expected = (i >= 128 && !extension) ? 0 : input[i];
        if (static_cast<unsigned char>(out[i]) != expected)
            return QStringLiteral("byte %1 changed").arg(i);
    }
    return QString();
}

} // namespace

class tst_sweep : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void corpus();
    void packed();
    void customized();
    void classicunchanged();
    void longer();
};

void tst_sweep::init()
{
    if (!QFileInfo::exists(shareddir + QStringLiteral("/corpus")))
        QSKIP("the shared corpus and data set are not beside the project (VELQUIN_SHARED_DIR)");
}

void tst_sweep::corpus()
{
    if (!QFileInfo::exists(shareddir + QStringLiteral("/corpus/real")))
        QSKIP("the shared EDID corpus (../shared/corpus) is not beside the checkout");
    int files = 0;
    QStringList faults;
    for (const QString &folder : {QStringLiteral("real"), QStringLiteral("peers")}) {
        QDirIterator it(shareddir + QStringLiteral("/corpus/") + folder, {QStringLiteral("*.bin")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            unsigned char bytes[256];
            edidfile::frombytes(file.read(256), bytes);
            const edid decoder(bytes);
            QStringList report;
            decoder.textreport(report);
            QCOMPARE(report.size(), decoder.lines.size());
            QString fault = formatfault(decoder);
            if (fault.isEmpty())
                fault = bytefault(bytes, decoder);
            if (!fault.isEmpty())
                faults.append(QFileInfo(path).fileName() + QStringLiteral(": ") + fault);
            ++files;
        }
    }
    QVERIFY2(files >= 400, "the shared corpus is missing");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

void tst_sweep::packed()
{
    if (!QFileInfo::exists(shareddir + QStringLiteral("/bench/linuxhw-edid-256.bin.xz")))
        QSKIP("the packed linuxhw data set (../shared/bench) is not beside the checkout");
    const QString path = packedset(shareddir, QStringLiteral(".part"));
    QVERIFY2(!path.isEmpty(), "could not unpack the packed data set with xz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size() % 256, qint64(0));
    const uchar *records = file.map(0, file.size());
    QVERIFY(records);

    const qint64 count = file.size() / 256;
    QStringList faults;
    QStringList report;
    for (qint64 index = 0; index < count; ++index) {
        const unsigned char *bytes = records + index * 256;
        const edid decoder(bytes);
        QString fault;
        if (fullchecks) {
            decoder.textreport(report);
            fault = formatfault(decoder);
        } else if (decoder.lines.isEmpty() || decoder.lines.first() != QLatin1String("EDID")) {
            fault = QStringLiteral("first line is not \"EDID\"");
        }
        if (!fault.isEmpty() && faults.size() < 20)
            faults.append(QStringLiteral("record %1: ").arg(index) + fault);
    }
    QCOMPARE(count, qint64(141883));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Both boxes ticked on every packed record, as `edidreport --customize=both`
// does it. The decoders that only give positions cost little even under the
// sanitizers; the report of the result is laid out where time allows.
void tst_sweep::customized()
{
    const QString path = packedset(shareddir, QStringLiteral(".part"));
    QVERIFY2(!path.isEmpty(), "could not unpack the packed data set with xz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const uchar *records = file.map(0, file.size());
    QVERIFY(records);

    const qint64 count = file.size() / 256;
    QStringList faults;
    QStringList report;
    for (qint64 index = 0; index < count; ++index) {
        const uchar *input = records + index * 256;
        unsigned char entry[256];
        std::memcpy(entry, input, 256);
        bool changed = false;
        {
            edid decoder(entry, edid::positions);
            changed = customizeentry(decoder, entry, true, true);
        }
        QString fault;
        if (entry[edid::extensionflag] != 0)
            fault = QStringLiteral("the extension flag stayed");
        else if (changed && (!checksumvalid(1, entry) || !checksumvalid(2, entry)))
            fault = QStringLiteral("a checksum is wrong");
        else if (!changed && std::memcmp(entry, input, 256) != 0)
            fault = QStringLiteral("bytes changed without a change");

        const edid rebuilt(entry, fullchecks ? edid::report : edid::positions);
        const auto interlaced = [](const timingrecord *r) { return r->interlace == QLatin1String("Interlaced"); };
        if (fault.isEmpty()
            && (rebuilt.interlacedmode || std::any_of(rebuilt.basetimings.begin(), rebuilt.basetimings.end(), interlaced)))
            fault = QStringLiteral("an interlaced mode is left in block 0");
        if (fault.isEmpty() && fullchecks) {
            rebuilt.textreport(report);
            fault = formatfault(rebuilt);
        }
        if (!fault.isEmpty() && faults.size() < 20)
            faults.append(QStringLiteral("record %1: ").arg(index) + fault);
    }
    QCOMPARE(count, qint64(141883));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The classic decoding gives, over the whole packed set, the very report lines
// of the build before the CTA-861-H decoding was added: their MD5 (every line
// in UTF-8 followed by LF, record after record) was taken from that build
// (`edidreport --lines --packed` without the header and empty lines).
void tst_sweep::classicunchanged()
{
    if (!fullchecks)
        QSKIP("the whole report of every record is made in the build without sanitizers only");
    if (!QFileInfo::exists(shareddir + QStringLiteral("/bench/linuxhw-edid-256.bin.xz")))
        QSKIP("the packed linuxhw data set (../shared/bench) is not beside the checkout");
    const QString path = packedset(shareddir, QStringLiteral(".part"));
    QVERIFY2(!path.isEmpty(), "could not unpack the packed data set with xz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const uchar *records = file.map(0, file.size());
    QVERIFY(records);

    edid::setdecoding(edid::classic);
    QCryptographicHash hash(QCryptographicHash::Md5);
    const qint64 count = file.size() / 256;
    for (qint64 index = 0; index < count; ++index) {
        const edid decoder(records + index * 256);
        for (const QStringView line : decoder.lines) {
            hash.addData(line.toUtf8());
            hash.addData(QByteArrayView("\n"));
        }
    }
    edid::setdecoding(edid::cta861h);
    QCOMPARE(hash.result().toHex(), QByteArray("845fdb7d75ae4820e946dee7cd00e83e"));
}

// Every EDID of the set of longer EDIDs at its full length, in both
// decodings: the lines keep the format, every byte range lies within the
// EDID, the classic decoding shows blocks 0 and 1 as for their 256 bytes,
// and each block behind them gets its heading. Under the sanitizers this is
// where reads outside the longer bytes show up.
void tst_sweep::longer()
{
    const QString source = shareddir + QStringLiteral("/bench/linuxhw-edid-long.bin.xz");
    QFile table(shareddir + QStringLiteral("/bench/linuxhw-edid-long.tsv"));
    if (!QFileInfo::exists(source) || !table.open(QIODevice::ReadOnly | QIODevice::Text))
        QSKIP("the set of longer EDIDs (../shared/bench) is not beside the checkout");
    QProcess xz;
    xz.start(QStringLiteral("xz"), {QStringLiteral("-dc"), source});
    QVERIFY(xz.waitForFinished(-1) && xz.exitCode() == 0);
    const QByteArray data = xz.readAllStandardOutput();
    table.readLine(); // the header
    int records = 0;
    QStringList faults;
    while (!table.atEnd()) {
        const QList<QByteArray> columns = table.readLine().trimmed().split('\t');
        QVERIFY(columns.size() >= 2);
        const qsizetype offset = columns[0].toLongLong();
        const int length = columns[1].toInt();
        QVERIFY(offset >= 0 && length > 256 && offset + length <= data.size());
        const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData() + offset);
        QString fault;
        for (const edid::decoding mode : {edid::cta861h, edid::classic}) {
            edid::setdecoding(mode);
            const edid decoder(bytes, length);
            const edid first(bytes);
            if (fault.isEmpty())
                fault = formatfault(decoder);
            const int blocks = length / 128;
            if (fault.isEmpty() && mode == edid::classic) {
                bool same = decoder.lines.size() == first.lines.size() + 1;
                for (qsizetype i = 0; same && i < first.lines.size(); ++i)
                    same = decoder.lines.at(i) == first.lines.at(i);
                if (!same || decoder.lines.at(decoder.lines.size() - 1)
                                 != QStringLiteral(" Further Blocks Not Decoded\t%1\t256,%2").arg(blocks - 2).arg(length - 256))
                    fault = QStringLiteral("the classic decoding does not end as for 256 bytes with one line");
            }
            if (fault.isEmpty() && mode == edid::cta861h) {
                const QString heading = QStringLiteral(" Block %1: ").arg(blocks - 1);
                bool found = false;
                for (const QStringView line : decoder.lines)
                    found = found || line.startsWith(heading);
                if (!found)
                    fault = QStringLiteral("no heading of the last block");
            }
        }
        edid::setdecoding(edid::cta861h);
        if (!fault.isEmpty() && faults.size() < 20)
            faults.append(QStringLiteral("record %1: ").arg(records) + fault);
        ++records;
    }
    QCOMPARE(records, 2590);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    // The sweep runs for minutes under the sanitizers on a busy machine;
    // Qt Test's five-minute watchdog per test function would cut it off.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    QCoreApplication app(argc, argv);
    tst_sweep test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sweep.moc"
