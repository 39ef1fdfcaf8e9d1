// Every recipe of "EDID anpassen" over every record of the packed linuxhw
// data set and its longer EDIDs: a result is either refused with the bytes
// as they were, or has right checksums, data blocks that end at the offset
// byte, zeros behind its detailed timings, every detailed timing it had, and
// the blocks that point at video formats in agreement with them.
#include "editinvariants.h"
#include "packedset.h"
#include "recipes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace editinvariants;

namespace {

const QString shareddir = QStringLiteral(VELQUIN_SHARED_DIR);

struct tally
{
    QMap<QString, int> changed, refused;
    QStringList faults;
};

void sweep(const QByteArray &before, const QString &label, tally &t)
{
    for (const recipes::recipe &r : recipes::all()) {
        for (const bool keephdmi : {false, true}) {
            const QString name = QLatin1String(r.name);
            if (keephdmi && name != QLatin1String("dvi"))
                continue;
            const editresult result = recipes::apply(before, name, keephdmi);
            const QString variant = keephdmi ? QStringLiteral("dvi+hdmi") : name;
            if (!result.ok()) {
                ++t.refused[variant];
                if (result.bytes != before && t.faults.size() < 50)
                    t.faults << QStringLiteral("%1 %2: refused, but changed").arg(label, variant);
                continue;
            }
            if (result.bytes == before)
                continue;
            ++t.changed[variant];
            for (const QString &problem : problems(before, result.bytes, name == QLatin1String("1080p-only")))
                if (t.faults.size() < 50)
                    t.faults << QStringLiteral("%1 %2: %3").arg(label, variant, problem);
        }
    }
}

QString counts(const QMap<QString, int> &map)
{
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

} // namespace

class tst_recipesweep : public QObject
{
    Q_OBJECT

private slots:
    void packed();
    void longedids();
};

// Under the sanitizers a record costs many times more: there every 16th
// record is changed, as in the other sweeps.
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

void tst_recipesweep::packed()
{
    if (!QFileInfo::exists(shareddir + QStringLiteral("/bench/linuxhw-edid-256.bin.xz")))
        QSKIP("the packed linuxhw data set (../shared/bench) is not beside the checkout");
    const QString path = packedset(shareddir, QStringLiteral(".recipes.part"));
    QVERIFY2(!path.isEmpty(), "could not unpack the packed data set with xz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const uchar *records = file.map(0, file.size());
    QVERIFY(records);
    const qint64 count = file.size() / 256;
    QCOMPARE(count, qint64(141883));
    tally t;
    for (qint64 index = 0; index < count; index += packedstep) {
        // The record as the file loader keeps it: the blocks it declares.
        QByteArray bytes(reinterpret_cast<const char *>(records + index * 256), 256);
        if (bytes[126] == 0)
            bytes.truncate(128);
        sweep(bytes, QStringLiteral("record %1").arg(index), t);
    }
    qInfo("changed: %s", qPrintable(counts(t.changed)));
    qInfo("refused: %s", qPrintable(counts(t.refused)));
    QVERIFY(t.changed.value(QStringLiteral("1080p-only")) > 0);
    QVERIFY2(t.faults.isEmpty(), qPrintable(t.faults.join(QLatin1Char('\n'))));
}

void tst_recipesweep::longedids()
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
    tally t;
    int count = 0;
    while (!table.atEnd()) {
        const QList<QByteArray> columns = table.readLine().split('\t');
        if (columns.size() < 2)
            continue;
        const qsizetype offset = columns.at(0).toLongLong();
        const int length = columns.at(1).toInt();
        QVERIFY(offset + length <= all.size());
        sweep(all.mid(offset, length), QStringLiteral("long EDID %1").arg(count), t);
        ++count;
    }
    QCOMPARE(count, 2590);
    qInfo("changed: %s", qPrintable(counts(t.changed)));
    qInfo("refused: %s", qPrintable(counts(t.refused)));
    QVERIFY2(t.faults.isEmpty(), qPrintable(t.faults.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    QCoreApplication application(argc, argv);
    tst_recipesweep test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_recipesweep.moc"
