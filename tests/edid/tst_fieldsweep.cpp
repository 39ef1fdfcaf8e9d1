// The table of fields against real EDIDs: the fixtures of the project in every
// build, and every record of the packed linuxhw data set when it is beside the
// checkout. For each field the value read through the table is written back
// (every byte must stay as it was, or the value is refused with a reason) and
// compared with what the decoder shows on the field's line.
#include "edid.h"
#include "fieldagreement.h"
#include "packedset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {

const QString shareddir = QStringLiteral(VELQUIN_SHARED_DIR);

QByteArray entrybytes(const edid &decoder)
{
    QByteArray bytes(decoder.length(), '\0');
    decoder.rawdata(bytes.data());
    return bytes;
}

} // namespace

class tst_fieldsweep : public QObject
{
    Q_OBJECT

private slots:
    void fixtures();
    void packed();
    void longedids();
};

void tst_fieldsweep::fixtures()
{
    agreement::tally t;
    int files = 0;
    for (const QString &folder : {QStringLiteral("real"), QStringLiteral("peers")}) {
        const QDir dir(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/") + folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.bin")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray data = file.read(edid::size);
            data.resize(edid::size, '\0');
            const edid decoder(reinterpret_cast<const unsigned char *>(data.constData()));
            agreement::check(entrybytes(decoder), decoder, name, t);
            ++files;
        }
    }
    QVERIFY(files >= 10);
    QVERIFY2(t.faults.isEmpty(), qPrintable(t.faults.join(QLatin1Char('\n'))));
    // The fixtures hold all the base block's kinds of field and a CTA extension.
    QVERIFY(t.compared > 1000);
}

// Under the sanitizers a record costs many times more: there every 16th
// record is written back, which still meets every kind of field many times.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 packedstep = 16;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qint64 packedstep = 16;
#else
constexpr qint64 packedstep = 1;
#endif
#else
constexpr qint64 packedstep = 1;
#endif

void tst_fieldsweep::packed()
{
    if (!QFileInfo::exists(shareddir + QStringLiteral("/bench/linuxhw-edid-256.bin.xz")))
        QSKIP("the packed linuxhw data set (../shared/bench) is not beside the checkout");
    const QString path = packedset(shareddir, QStringLiteral(".fields.part"));
    QVERIFY2(!path.isEmpty(), "could not unpack the packed data set with xz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const uchar *records = file.map(0, file.size());
    QVERIFY(records);
    const qint64 count = file.size() / edid::size;
    QCOMPARE(count, qint64(141883));

    agreement::tally t;
    for (qint64 index = 0; index < count; index += packedstep) {
        const edid decoder(records + index * edid::size);
        agreement::check(entrybytes(decoder), decoder, QStringLiteral("record %1").arg(index), t);
    }
    qInfo("%lld fields written back, %lld values compared with the decoder", t.written, t.compared);
    qInfo("refused (a value in the bytes the standard does not allow): %s", qPrintable(agreement::counts(t.refused)));
    qInfo("shown otherwise by the decoder (explained): %s", qPrintable(agreement::counts(t.explained)));
    QVERIFY2(t.faults.isEmpty(), qPrintable(t.faults.join(QLatin1Char('\n'))));
}

// The 2,590 EDIDs of more than two blocks, held whole: the rows of every
// CTA-861 block among them are written back too.
void tst_fieldsweep::longedids()
{
    const QString source = shareddir + QStringLiteral("/bench/linuxhw-edid-long.bin.xz");
    const QString index = shareddir + QStringLiteral("/bench/linuxhw-edid-long.tsv");
    if (!QFileInfo::exists(source) || !QFileInfo::exists(index))
        QSKIP("the long EDIDs of the linuxhw data set (../shared/bench) are not beside the checkout");
    QProcess xz;
    xz.start(QStringLiteral("xz"), {QStringLiteral("-dc"), source});
    QVERIFY(xz.waitForFinished(-1));
    const QByteArray all = xz.readAllStandardOutput();
    QFile table(index);
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    table.readLine(); // the column names
    agreement::tally t;
    int count = 0;
    int beyond = 0; // fields in blocks 2 and up
    while (!table.atEnd()) {
        const QList<QByteArray> columns = table.readLine().split('\t');
        if (columns.size() < 2)
            continue;
        const qsizetype offset = columns.at(0).toLongLong();
        const int length = columns.at(1).toInt();
        QVERIFY(offset + length <= all.size());
        const edid decoder(reinterpret_cast<const unsigned char *>(all.constData() + offset), length);
        const QByteArray bytes = entrybytes(decoder);
        agreement::check(bytes, decoder, QStringLiteral("long EDID %1").arg(count), t);
        for (const field &f : fieldtable::fields(bytes))
            beyond += f.first() >= 256;
        ++count;
    }
    QCOMPARE(count, 2590);
    qInfo("%lld fields written back (%d beyond byte 255), %lld values compared", t.written, beyond, t.compared);
    qInfo("refused: %s", qPrintable(agreement::counts(t.refused)));
    QVERIFY(beyond > 0);
    QVERIFY2(t.faults.isEmpty(), qPrintable(t.faults.join(QLatin1Char('\n'))));
}

// The packed set takes minutes on a busy machine: more than Qt Test's
// five-minute watchdog allows a function by default.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    QCoreApplication application(argc, argv);
    tst_fieldsweep test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fieldsweep.moc"
