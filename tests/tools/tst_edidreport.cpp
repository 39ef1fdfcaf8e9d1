// edidreport run as a process: its output must be byte for byte what the
// program's ".txt" save writes, with headers, messages and exit codes as documented.
#include "edid.h"
#include "edidfile.h"
#include "lumbra.h"
#include "reportwriter.h"

#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cstdlib>

namespace {

using bytes = std::array<unsigned char, 256>;

// The real EDIDs the tests carry.
const QString corpus = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/");

struct result
{
    int exitcode = -1;
    QByteArray out;
    QByteArray err;
};

result run(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(EDIDREPORT), arguments);
    result r;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitcode = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

bytes load(const QString &path)
{
    bytes b{};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        edidfile::frombytes(file.readAll(), b.data());
    return b;
}

// What saving the decoder of these bytes as ".txt" writes (or its report lines).
QByteArray expected(const bytes &b, bool lines = false)
{
    const edid decoder(b.data());
    if (lines)
        return reportwriter::encode(decoder.reportlines());
    QStringList report;
    decoder.textreport(report);
    return reportwriter::encode(report);
}

QByteArray headerline(const QString &title)
{
    return QByteArray("==> ") + title.toLocal8Bit() + QByteArray(" <==\n");
}

bool writefile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray header8()
{
    return QByteArray::fromHex("00FFFFFFFFFFFF00");
}

} // namespace

class tst_edidreport : public QObject
{
    Q_OBJECT

private slots:
    void singlefile_data();
    void singlefile();
    void severalfiles();
    void shortfile();
    void unreadablefiles_data();
    void unreadablefiles();
    void packed();
    void usage_data();
    void usage();
    void help();
    void outputfails();
    void reportbytes();
    void textreportbytes_data();
    void textreportbytes();
    void displays();

private:
    QTemporaryDir temp;
};

void tst_edidreport::singlefile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("lines");
    QTest::newRow("analog, report") << "real/analog-acer-acr0019-0c20e1.bin" << false;
    QTest::newRow("hdmi, report") << "peers/samsung-ue40d8000yu-hmdi.bin" << false;
    QTest::newRow("hdmi, lines") << "peers/samsung-ue40d8000yu-hmdi.bin" << true;
    QTest::newRow("384 bytes, lines") << "peers/acer-xv273k-dp.bin" << true;
}

void tst_edidreport::singlefile()
{
    QFETCH(QString, file);
    QFETCH(bool, lines);
    QStringList arguments;
    if (lines)
        arguments << QStringLiteral("--lines");
    arguments << corpus + file;
    const result r = run(arguments);
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.isEmpty());
    QCOMPARE(r.out, expected(load(corpus + file), lines));
    QVERIFY(r.out.startsWith("EDID\n"));
    QVERIFY(!r.out.contains('\r'));
}

void tst_edidreport::severalfiles()
{
    const QString first = corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin");
    const QString second = corpus + QStringLiteral("peers/dell-p2415q-hdmi2.0.bin");
    const result r = run({first, second});
    QCOMPARE(r.exitcode, 0);
    QCOMPARE(r.out, headerline(first) + expected(load(first)) + "\n" + headerline(second) + expected(load(second)));
}

void tst_edidreport::shortfile()
{
    // 128 bytes with the header: block 1 is taken as zeros.
    QVERIFY(temp.isValid());
    const QString path = temp.filePath(QStringLiteral("short.bin"));
    QByteArray data = header8() + QByteArray(120, '\x11');
    data[126] = 1; // claims an extension that the file does not hold
    QVERIFY(writefile(path, data));
    const result r = run({QStringLiteral("--lines"), path});
    QCOMPARE(r.exitcode, 0);
    bytes b{};
    edidfile::frombytes(data, b.data());
    QCOMPARE(b[200], 0);
    QCOMPARE(r.out, expected(b, true));
}

void tst_edidreport::unreadablefiles_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file does not exist
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("missing") << QByteArray() << QByteArray("No such file");
    QTest::newRow("empty") << QByteArray("") << QByteArray("no EDID header");
    QTest::newRow("header differs at 7") << QByteArray::fromHex("00FFFFFFFFFFFF01") + QByteArray(248, 0)
                                         << QByteArray("no EDID header");
    QTest::newRow("text") << QByteArray("not an EDID at all\n") << QByteArray("no EDID header");
}

void tst_edidreport::unreadablefiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, reason);
    QVERIFY(temp.isValid());
    const QString bad = temp.filePath(QStringLiteral("bad-%1.bin").arg(QTest::currentDataTag()));
    if (!content.isNull())
        QVERIFY(writefile(bad, content));
    const QString good = corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin");

    // The other files are still reported, in order, and the status says a file failed.
    const result r = run({good, bad, good});
    QCOMPARE(r.exitcode, 1);
    QCOMPARE(r.out, headerline(good) + expected(load(good)) + "\n" + headerline(good) + expected(load(good)));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("edidreport: " + bad.toLocal8Bit() + ": "), r.err.constData());
    QVERIFY2(r.err.contains(reason), r.err.constData());
}

void tst_edidreport::packed()
{
    QVERIFY(temp.isValid());
    const bytes first = load(corpus + QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"));
    bytes second{}; // no header: packed records are not checked
    second.fill(0xA5);
    QByteArray data(reinterpret_cast<const char *>(first.data()), 256);
    data += QByteArray(reinterpret_cast<const char *>(second.data()), 256);
    data += header8(); // a short last record is padded with zeros
    const QString path = temp.filePath(QStringLiteral("records %1.bin"));
    QVERIFY(writefile(path, data));
    bytes third{};
    edidfile::frombytes(header8(), third.data());

    const result r = run({QStringLiteral("--packed"), path});
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.isEmpty());
    QCOMPARE(r.out, headerline(path + "#0") + expected(first) + "\n" + headerline(path + "#1") + expected(second)
                        + "\n" + headerline(path + "#2") + expected(third));

    const result lines = run({QStringLiteral("--lines"), QStringLiteral("--packed"), path});
    QVERIFY(lines.out.startsWith(headerline(path + "#0") + expected(first, true)));

    const result missing = run({QStringLiteral("--packed"), temp.filePath(QStringLiteral("none.bin"))});
    QCOMPARE(missing.exitcode, 1);
    QVERIFY(missing.out.isEmpty());
    QVERIFY(missing.err.contains("none.bin"));
}

void tst_edidreport::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown option") << QStringList{"--frobnicate", corpus + "real/analog-acer-acr0019-0c20e1.bin"};
    QTest::newRow("packed without file") << QStringList{"--packed"};
    QTest::newRow("lines alone") << QStringList{"--lines"};
}

void tst_edidreport::usage()
{
    QFETCH(QStringList, arguments);
    const result r = run(arguments);
    QCOMPARE(r.exitcode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("Usage: edidreport"));
}

void tst_edidreport::help()
{
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const result r = run({option});
        QCOMPARE(r.exitcode, 0);
        QVERIFY(r.out.startsWith("Usage: edidreport"));
        QVERIFY(r.out.contains("--packed"));
        QVERIFY(r.err.isEmpty());
    }
}

void tst_edidreport::outputfails()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(EDIDREPORT), {corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardError().contains("writing the output failed"));
}

void tst_edidreport::reportbytes()
{
    // The shared writer: one LF after every line, nothing else, text unchanged.
    QCOMPARE(reportwriter::encode({}), QByteArray());
    QCOMPARE(reportwriter::encode({QStringLiteral("EDID"), QString(), QStringLiteral(" A...\tv")}),
             QByteArray("EDID\n\n A...\tv\n"));
    // Other characters go through the system's encoding.
    const QString umlauts = QStringLiteral("Gr\u00FC\u00DFe \u00B0");
    QCOMPARE(reportwriter::encode({umlauts, QStringLiteral("x")}),
             QByteArray(QStringEncoder(QStringConverter::System)(umlauts)) + "\nx\n");
    QByteArray out("before\n");
    reportwriter::append(out, {QStringLiteral("x")});
    QCOMPARE(out, QByteArray("before\nx\n"));
}

void tst_edidreport::textreportbytes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("shapes") << QStringList{"EDID", " Title", "  Name\tvalue\t8,2", "  Name\tvalue", " Empty\t\t9,1",
                                           " A\t", "\tv", QString(), QString(70, QLatin1Char('n')) + "\tv\t1,1"};
    QTest::newRow("not ascii") << QStringList{"EDID", " Gr\u00F6\u00DFe\t\u00B0 C\t3,1", " \u00E4\t\t1,1"};
    for (const char *file : {"peers/samsung-ue40d8000yu-hmdi.bin", "real/analog-acer-acr0019-0c20e1.bin"}) {
        const bytes b = load(corpus + QLatin1String(file));
        QTest::newRow(file) << edid(b.data()).reportlines();
    }
}

void tst_edidreport::textreportbytes()
{
    // The tool writes the text report straight from the report lines; the
    // bytes must be those of the program's save (textreport, then encode).
    QFETCH(QStringList, lines);
    const bytes b{};
    edid decoder(b.data());
    decoder.lines = lines;
    QStringList report;
    decoder.textreport(report);
    QByteArray direct("kept\n");
    reportwriter::appendtextreport(direct, lines);
    QCOMPARE(direct, "kept\n" + reportwriter::encode(report));
}

void tst_edidreport::displays()
{
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("displays"));
    QVERIFY(QDir().mkpath(folder));
    const QString firstfile = corpus + QStringLiteral("peers/dell-p2415q-hdmi2.0.bin");
    const QString secondfile = corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin");
    QVERIFY(QFile::copy(firstfile, folder + QStringLiteral("/1.bin")));
    QVERIFY(QFile::copy(secondfile, folder + QStringLiteral("/2.bin")));

    // Ask the library itself whether it simulates displays from the folder.
    qputenv("LUMBRA_SIMULATION", folder.toLocal8Bit());
    InitLumbra();
    lumbra_handle handle = 0;
    const lumbra_result first = EnumGetFirst(&handle);
    qunsetenv("LUMBRA_SIMULATION");
    if (first != LUMBRA_OK)
        QSKIP("this display-access library simulates no displays");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMBRA_SIMULATION"), folder);
    const result r = run({QStringLiteral("--displays")}, environment);
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.isEmpty());

    QByteArray want;
    int number = 1;
    for (const QString &file : {firstfile, secondfile}) {
        // A display's bytes are its EEPROM's first 256, as a file is loaded.
        const bytes b = load(file);
        const edid decoder(b.data());
        QString name;
        decoder.displayname(name);
        if (number > 1)
            want += "\n";
        want += headerline(QStringLiteral("display %1: %2").arg(QString::number(number++), name)) + expected(b);
    }
    QCOMPARE(r.out, want);
}

QTEST_GUILESS_MAIN(tst_edidreport)
#include "tst_edidreport.moc"
