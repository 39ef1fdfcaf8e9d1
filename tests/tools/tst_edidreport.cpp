// edidreport run as a process: its output must be byte for byte what the
// program's ".txt" save writes, with headers, messages and exit codes as documented.
#include "customizeentry.h"
#include "edid.h"
#include "edidfile.h"
#include "edidlength.h"
#include "edidtext.h"
#include "lumbra.h"
#include "recipes.h"
#include "reportwriter.h"

#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <array>
#include <cstdlib>
#include <sys/stat.h>

namespace {

using bytes = std::array<unsigned char, 256>;

// The real EDIDs the tests carry.
const QString corpus = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/");

// The exit code starts at -1, which run() and piped() return unchanged when the tool did not
// start, did not finish in time or crashed. The tests compare with 0, 1 or 2, so such a run fails
// at the exit code and its empty output is not mistaken for a silent success.
struct result
{
    int exitcode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool to its end and collects both output channels separately. The environment parameter
// lets a test hand variables to the tool alone, without changing the test process, whose own
// decoder computes the expected bytes.
result run(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(EDIDREPORT), arguments);
    result r;
    // Waiting also drains the output pipes into QProcess's buffers, so a long report cannot block
    // the tool on a full pipe. The limit is 60 seconds; a crash counts as a failure even though
    // the process has then finished.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitcode = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// The tool reading `input` on its standard input.
result piped(const QByteArray &input, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(EDIDREPORT), arguments);
    result r;
    if (!process.waitForStarted(60000))
        return r;
    // write() only queues the bytes; they travel to the tool while waitForFinished() below runs
    // the process's input and output together.
    process.write(input);
    // Signals end of input once the queued bytes are written. Without it a tool that reads
    // standard input to its end would go on waiting, and the wait below would run into its limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitcode = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// Loads the fixed 256-byte form of an EDID, for displays, packed records and files that fit it.
// The array starts as zeros and stays so when the file does not open. For longer EDIDs, such as
// the 384-byte sample, the tests use fileentry() and expectedof() instead.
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
    // The expected bytes are computed in this process by the decoder and writer classes
    // themselves, so the decoding mode and any installed translator at the moment of the call
    // shape the result. Tests that change either one must put it back before they compute other
    // expectations.
    const edid decoder(b.data());
    if (lines)
        return reportwriter::encode(decoder.reportlines());
    // The report text and the report lines are two outputs of one decoder: textreport() fills a
    // list, reportlines() returns one, and both pass through the same encoder.
    QStringList report;
    decoder.textreport(report);
    return reportwriter::encode(report);
}

// The bytes the window keeps of a file: every declared block, padded.
QByteArray fileentry(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? edidlength::fit(file.readAll()) : QByteArray();
}

// What saving the decoder of an entry of any length as ".txt" writes.
QByteArray expectedof(const QByteArray &entry, bool lines = false)
{
    // The length goes along with the pointer, so an entry of more than two blocks is decoded
    // whole; the one-argument constructor in expected() gets just the 256-byte array.
    const edid decoder(reinterpret_cast<const unsigned char *>(entry.constData()), int(entry.size()));
    if (lines)
        return reportwriter::encode(decoder.reportlines());
    QStringList report;
    decoder.textreport(report);
    return reportwriter::encode(report);
}

// What saving an entry of any length as ".bin" writes.
QByteArray savedof(const QByteArray &entry)
{
    // Takes the bytes back from the decoder rather than returning the entry, so whatever the
    // decoder does to them on loading is part of the expectation.
    const edid decoder(reinterpret_cast<const unsigned char *>(entry.constData()), int(entry.size()));
    return QByteArray(reinterpret_cast<const char *>(decoder.bytes()), decoder.length());
}

// Builds the line that precedes a report when several are written. It holds no empty line: callers
// add "\n" between two reports themselves, so nothing stands before the first one or after the
// last. The title is in the local 8-bit encoding, like the file names in the messages.
QByteArray headerline(const QString &title)
{
    return QByteArray("==> ") + title.toLocal8Bit() + QByteArray(" <==\n");
}

// False on a short write as well as on a failed open, so a test does not go on with half an input
// file. The file is closed, and so flushed, when the function returns, before the tool is started
// on it.
bool writefile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The eight bytes that open an EDID base block, which is the least that the tool accepts as an
// EDID: seven of them are refused in unreadablefiles(), while these eight alone form a valid last
// record in packed().
QByteArray header8()
{
    return QByteArray::fromHex("00FFFFFFFFFFFF00");
}

// A sample display of the repository with a CEA-861 extension that has
// interlaced modes, audio and speaker blocks.
const QString sampleextension = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin");

// What "EDID anpassen" with these boxes makes of an entry's bytes.
bytes customized(bytes b, bool removeextension, bool extenderfit)
{
    // The bytes come in by value, so the caller's array stays as it was. The changes are made in
    // this copy, through the pointer passed next to the decoder, and the copy is what is returned.
    edid decoder(b.data(), edid::positions);
    customizeentry(decoder, b.data(), removeextension, extenderfit);
    return b;
}

// What saving an entry with these bytes as ".bin" writes.
QByteArray savedbytes(const bytes &b)
{
    char out[256];
    // The temporary decoder lives until the end of this statement, which is long enough because
    // rawdata() fills the caller's buffer of 256 bytes.
    edid(b.data()).rawdata(out);
    return QByteArray(out, 256);
}

const QString samsung = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/02-samsung-syncmaster-sam05cd.bin");
// The two EDIDs above as "xrandr --props" shows them on two outputs.
const QString xrandrtext = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/edid/text/xrandr-props-dell-u3011-samsung-sam05cd.txt");

// The file exactly as stored, neither cut nor padded, which sets it apart from load() and
// fileentry(). An unopened file gives a null array.
QByteArray filebytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray hexof(const QString &path)
{
    return edidtext::hexlines(filebytes(path));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the one of the same name. The tests follow one pattern: compute the
// expected bytes in this process with the helpers above, run the tool as a child process, then
// compare exit code, standard output and standard error.
class tst_edidreport : public QObject
{
    Q_OBJECT

private slots:
    void singlefile_data();
    void singlefile();
    void severalfiles();
    void classic();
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
    void controlcharactersintitles();
    void displaysstopat256();
    void systemcopies();
    void check();
    void language_data();
    void language();
    void unknownlanguage();
    void binary_data();
    void binary();
    void customizedreport();
    void apply_data();
    void apply();
    void applyrefused();
    void loadsnographics();
    void hex_data();
    void hex();
    void textinputs_data();
    void textinputs();
    void notext_data();
    void notext();
    void hexroundtrip();

private:
    // One directory for the whole test object, so files left by one test are still there for the
    // next. New tests need names of their own; QFile::copy, for one, refuses to overwrite an
    // existing file.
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

// A single input is reported without a header line, so the output must equal the bare report,
// starting with "EDID" as its first line.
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
    // The entry is fitted to its declared blocks first, so the 384-byte row expects a report on
    // all three blocks and not just on the first 256 bytes.
    QCOMPARE(r.out, expectedof(fileentry(corpus + file), lines));
    QVERIFY(r.out.startsWith("EDID\n"));
    QVERIFY(!r.out.contains('\r'));
}

// --classic decodes the CTA-861 extension the classic way; without it the
// tool follows the CTA-861-H default, as the window does.
void tst_edidreport::classic()
{
    const QString file = corpus + QStringLiteral("peers/acer-xv273k-dp.bin");
    // The decoding mode is a static setting that affects every decoder made afterwards in this
    // process. Both classic expectations are therefore computed in one go and the default is
    // restored before the first check, because a failing check leaves the function at once and
    // would carry the classic mode into the later tests.
    edid::setdecoding(edid::classic);
    const QByteArray classiclines = expectedof(fileentry(file), true);
    const QByteArray classictext = expectedof(fileentry(file), false);
    edid::setdecoding(edid::cta861h);
    const QByteArray currentlines = expectedof(fileentry(file), true);
    // Guards the test itself: with a sample that decodes alike in both modes, the comparisons
    // below would pass even if the tool ignored the option.
    QVERIFY(classiclines != currentlines);

    result r = run({QStringLiteral("--classic"), QStringLiteral("--lines"), file});
    QCOMPARE(r.exitcode, 0);
    QCOMPARE(r.out, classiclines);
    r = run({QStringLiteral("--classic"), file});
    QCOMPARE(r.out, classictext);
    r = run({QStringLiteral("--lines"), file});
    QCOMPARE(r.out, currentlines);
}

void tst_edidreport::severalfiles()
{
    const QString first = corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin");
    const QString second = corpus + QStringLiteral("peers/dell-p2415q-hdmi2.0.bin");
    const result r = run({first, second});
    QCOMPARE(r.exitcode, 0);
    // Arguments are reported in the order given, each under its path as title, with one empty line
    // between the two reports.
    QCOMPARE(r.out, headerline(first) + expected(load(first)) + "\n" + headerline(second) + expected(load(second)));
}

void tst_edidreport::shortfile()
{
    // 128 bytes with the header: block 1 is taken as zeros.
    QVERIFY(temp.isValid());
    const QString path = temp.filePath(QStringLiteral("short.bin"));
    // 8 header bytes and 120 filler bytes make exactly one block of 128.
    QByteArray data = header8() + QByteArray(120, '\x11');
    data[126] = 1; // claims an extension that the file does not hold
    QVERIFY(writefile(path, data));
    const result r = run({QStringLiteral("--lines"), path});
    QCOMPARE(r.exitcode, 0);
    bytes b{};
    edidfile::frombytes(data, b.data());
    // Byte 200 lies in block 1, beyond the 128 bytes of the file. The check makes sure that the
    // expectation itself was built from zeros there and not from something left over.
    QCOMPARE(b[200], 0);
    QCOMPARE(r.out, expected(b, true));
}

void tst_edidreport::unreadablefiles_data()
{
    // Null and empty are told apart here: QByteArray() creates no file at all, whereas
    // QByteArray("") is empty but not null and so creates a file of zero bytes.
    QTest::addColumn<QByteArray>("content"); // null: the file does not exist; "<fifo>": a FIFO
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("missing") << QByteArray() << QByteArray("No such file");
    QTest::newRow("empty") << QByteArray("") << QByteArray("no EDID header");
    QTest::newRow("header differs at 7") << QByteArray::fromHex("00FFFFFFFFFFFF01") + QByteArray(248, 0)
                                         << QByteArray("no EDID header");
    QTest::newRow("text") << QByteArray("not an EDID at all\n") << QByteArray("no EDID header");
    QTest::newRow("seven header bytes") << QByteArray::fromHex("00FFFFFFFFFFFF") << QByteArray("no EDID header");
    QTest::newRow("FIFO") << QByteArray("<fifo>") << QByteArray("not a regular file");
}

void tst_edidreport::unreadablefiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, reason);
    QVERIFY(temp.isValid());
    // The row's tag goes into the name, so each row gets its own file in the shared directory; a
    // FIFO or file of an earlier row cannot stand in for the missing one.
    const QString bad = temp.filePath(QStringLiteral("bad-%1.bin").arg(QTest::currentDataTag()));
    if (content == "<fifo>")
        QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    else if (!content.isNull())
        QVERIFY(writefile(bad, content));
    const QString good = corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin");

    // The other files are still reported, in order, and the status says a file failed.
    const result r = run({good, bad, good});
    // The readable file stands before and after the bad one, which shows that the failure neither
    // stops the batch nor is forgotten: the last input succeeds and the status is still 1.
    QCOMPARE(r.exitcode, 1);
    // The failed file leaves no trace on standard output, neither a header line nor a second empty
    // line. Its single message goes to standard error.
    QCOMPARE(r.out, headerline(good) + expected(load(good)) + "\n" + headerline(good) + expected(load(good)));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("edidreport: " + bad.toLocal8Bit() + ": "), r.err.constData());
    QVERIFY2(r.err.contains(reason), r.err.constData());
}

void tst_edidreport::packed()
{
    QVERIFY(temp.isValid());
    // The data adds up to 256 + 256 + 8 = 520 bytes, which the tool must split into three records
    // with the indexes 0, 1 and 2, the last one filled up from 8 to 256 bytes.
    const bytes first = load(corpus + QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"));
    bytes second{}; // no header: packed records are not checked
    second.fill(0xA5);
    QByteArray data(reinterpret_cast<const char *>(first.data()), 256);
    data += QByteArray(reinterpret_cast<const char *>(second.data()), 256);
    data += header8(); // a short last record is padded with zeros
    // The "%1" in the name is deliberate input: a title put together by repeated QString::arg()
    // calls would replace it, while the expected titles keep it literally.
    const QString path = temp.filePath(QStringLiteral("records %1.bin"));
    QVERIFY(writefile(path, data));
    bytes third{};
    edidfile::frombytes(header8(), third.data());

    const result r = run({QStringLiteral("--packed"), path});
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.isEmpty());
    QCOMPARE(r.out, headerline(path + "#0") + expected(first) + "\n" + headerline(path + "#1") + expected(second)
                        + "\n" + headerline(path + "#2") + expected(third));

    // The same options in the other order, with --packed directly before its file. Only the first
    // record is compared, as the lines form is covered by the other tests.
    const result lines = run({QStringLiteral("--lines"), QStringLiteral("--packed"), path});
    QVERIFY(lines.out.startsWith(headerline(path + "#0") + expected(first, true)));

    const result missing = run({QStringLiteral("--packed"), temp.filePath(QStringLiteral("none.bin"))});
    QCOMPARE(missing.exitcode, 1);
    QVERIFY(missing.out.isEmpty());
    QVERIFY(missing.err.contains("none.bin"));

    // A FIFO never ends: it is refused at once instead of read.
    const QString pipe = temp.filePath(QStringLiteral("pipe.bin"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const result fifo = run({QStringLiteral("--packed"), pipe});
    QCOMPARE(fifo.exitcode, 1);
    QVERIFY(fifo.out.isEmpty());
    // The whole message is compared. That the run returns at all matters too, since opening a FIFO
    // for reading normally blocks until somebody opens it for writing.
    QCOMPARE(fifo.err, "edidreport: " + pipe.toLocal8Bit() + ": not a regular file\n");
}

// --check prints the findings with their bytes, in English, and fails on an error.
void tst_edidreport::check()
{
    const QString sound = corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin");
    result r = run({QStringLiteral("--check"), sound});
    QCOMPARE(r.exitcode, 0);
    QCOMPARE(r.out, QByteArray("no errors\n"));

    const QString pastoffset = corpus + QStringLiteral("real/digital-acer-acr02ff-57c7a0.bin");
    r = run({QStringLiteral("--check"), pastoffset});
    QCOMPARE(r.exitcode, 1);
    // The two numbers are the position of the finding and its length in bytes, as the last case of
    // this test shows with "126,1" for byte 126 alone.
    QCOMPARE(r.out, QByteArray("error 162,25: A CTA data block runs past the start of the detailed timings.\n"));
    r = run({QStringLiteral("--check"), QStringLiteral("--language"), QStringLiteral("de"), pastoffset});
    QCOMPARE(r.out, QByteArray("Fehler 162,25: Ein CTA-Datenblock reicht über den Beginn der Detailed Timings hinaus.\n"));

    // A file is checked with all its blocks: three of them, as byte 126 says.
    QFile file(sound);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray three = file.read(128);
    three[126] = 2;
    // The 128 bytes of a block must add up to 0 modulo 256. Byte 126 of this one-block EDID goes
    // from 0 to 2, so the checksum byte goes down by 2; otherwise the check would find a wrong
    // checksum here.
    three[127] = char(three[127] - 2);
    for (int block = 0; block < 2; ++block) {
        QByteArray extension(128, '\0');
        extension[0] = char(0xF0 + block); // no CTA-861 blocks: nothing else to find
        // The checksum of a block that is zero but for its tag is the negated tag: for 0xF0 it is
        // 0x10, for 0xF1 it is 0x0F, and both sums are 0x100.
        extension[127] = char(-int(0xF0 + block));
        three += extension;
    }
    // A local directory that hides the member of the same name; it and its file are deleted when
    // this test returns.
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("three.bin"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(three);
    // Closing flushes the buffered bytes, so the tool sees the complete file. The same object is
    // opened again below to write the shorter version.
    out.close();
    r = run({QStringLiteral("--check"), path});
    QCOMPARE(r.out, QByteArray("no errors\n"));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Keeps the base block and the first extension. Byte 126 still says 2 while just one extension
    // follows, and that is the only error left to find.
    out.write(three.left(256));
    out.close();
    r = run({QStringLiteral("--check"), path});
    QCOMPARE(r.exitcode, 1);
    QCOMPARE(r.out, QByteArray("error 126,1: Byte 126 declares 2 extension blocks, the EDID holds only 1.\n"));
}

// Command lines that must be turned down before anything is read or written: missing operands,
// unknown words and options that exclude each other. Note that --customize wants its word after an
// equals sign, while --apply and --language accept it as the next argument too.
void tst_edidreport::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown option") << QStringList{"--frobnicate", corpus + "real/analog-acer-acr0019-0c20e1.bin"};
    QTest::newRow("packed without file") << QStringList{"--packed"};
    QTest::newRow("lines alone") << QStringList{"--lines"};
    QTest::newRow("language without code") << QStringList{"--language"};
    QTest::newRow("customize what") << QStringList{"--customize=audio", sampleextension};
    QTest::newRow("customize without word") << QStringList{"--customize", sampleextension};
    QTest::newRow("lines and bin") << QStringList{"--lines", "--bin", sampleextension};
    QTest::newRow("bin and hex") << QStringList{"--bin", "--hex", sampleextension};
    QTest::newRow("check and lines") << QStringList{"--check", "--lines", sampleextension};
    // Standard input can be read to its end once, so a second "-" could only yield nothing; it is
    // refused even with another file in between.
    QTest::newRow("standard input twice") << QStringList{"-", sampleextension, "-"};
    QTest::newRow("unknown recipe") << QStringList{"--apply", "4k-only", sampleextension};
    QTest::newRow("apply without recipe") << QStringList{"--apply"};
    QTest::newRow("keep-hdmi without dvi") << QStringList{"--apply=no-hdr", "--keep-hdmi", sampleextension};
    QTest::newRow("timing and apply") << QStringList{"--timing", "cvt", "1920x1080@60", "--apply", "dvi"};
}

void tst_edidreport::usage()
{
    QFETCH(QStringList, arguments);
    const result r = run(arguments);
    // Status 2 means that the command line was wrong, as opposed to 1 for an input or output that
    // failed. Standard output stays empty, so a script that redirects it does not store the usage
    // text as a report.
    QCOMPARE(r.exitcode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("Usage: edidreport"));
}

void tst_edidreport::help()
{
    // Help that was asked for is a result: it goes to standard output with status 0, the reverse
    // of the same usage text after a wrong command line.
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const result r = run({option});
        QCOMPARE(r.exitcode, 0);
        QVERIFY(r.out.startsWith("Usage: edidreport"));
        QVERIFY(r.out.contains("--packed"));
        QVERIFY(r.out.contains("--customize=extension|extender|both"));
        QVERIFY(r.out.contains("--apply RECIPE"));
        QVERIFY(r.out.contains("--bin"));
        QVERIFY(r.out.contains("--hex"));
        QVERIFY(r.out.contains("standard input"));
        QVERIFY(r.err.isEmpty());
    }
}

void tst_edidreport::outputfails()
{
    // On Linux this device accepts being opened but fails every write for lack of space, which
    // gives a write error without filling a disk.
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
    // The expectation comes from Qt's own system encoder, so the check holds whatever the locale's
    // encoding is and does not assume UTF-8.
    QCOMPARE(reportwriter::encode({umlauts, QStringLiteral("x")}),
             QByteArray(QStringEncoder(QStringConverter::System)(umlauts)) + "\nx\n");
    // append() must extend the buffer it is given; the tool's output can only be gathered from
    // several reports if the earlier ones survive.
    QByteArray out("before\n");
    reportwriter::append(out, {QStringLiteral("x")});
    QCOMPARE(out, QByteArray("before\nx\n"));
}

void tst_edidreport::textreportbytes_data()
{
    QTest::addColumn<QStringList>("lines");
    // The rows run through the forms a line can take: one to four parts separated by tabs, empty
    // parts in different places, an empty line, and names of 59, 60 and 70 characters. Both
    // writers have to agree on each one, including those a real EDID would hardly produce.
    QTest::newRow("shapes") << QStringList{"EDID", " Title", "  Name\tvalue\t8,2", "  Name\tvalue", " Empty\t\t9,1",
                                           " A\t", "\tv", QString(), QString(70, QLatin1Char('n')) + "\tv\t1,1",
                                           " Four\tparts\tin\tall", " Two tabs\t\t", QString(60, QLatin1Char('m')) + "\tv",
                                           QString(59, QLatin1Char('m')) + "\tv"};
    QTest::newRow("not ascii") << QStringList{"EDID", " Gr\u00F6\u00DFe\t\u00B0 C\t3,1", " \u00E4\t\t1,1"};
    for (const char *file : {"peers/samsung-ue40d8000yu-hmdi.bin", "real/analog-acer-acr0019-0c20e1.bin"}) {
        const bytes b = load(corpus + QLatin1String(file));
        // Lines of real EDIDs join the hand-made ones, so that the two writers are also compared
        // on whole reports.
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
    // The decoder is built from zeros merely to have an object; its lines are then replaced by the
    // row's. This has to happen before textreport(), which builds its report from them.
    decoder.lines.clear();
    for (const QString &line : lines)
        decoder.lines.append(line);
    QStringList report;
    decoder.textreport(report);
    // The text already in the buffer shows that appendtextreport() adds to it and does not start
    // afresh.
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
    // The variable is set before the library is initialised and stays set until the first display
    // has been asked for, so that the answer tells whether this library honours it.
    InitLumbra();
    lumbra_handle handle = 0;
    const lumbra_result first = EnumGetFirst(&handle);
    // Removed again before the tool's environment is put together: the child gets the folder
    // through its own environment below, and no later test inherits it from this process.
    qunsetenv("LUMBRA_SIMULATION");
    // A library that talks to real hardware cannot give predictable displays, so the test is
    // skipped there and does not fail.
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
        // The title of a display contains the name that its own EDID yields, so the expectation
        // has to decode the bytes before it can write the header line.
        const edid decoder(b.data());
        QString name;
        decoder.displayname(name);
        if (number > 1)
            want += "\n";
        // The two-argument form of arg() fills both places in one pass, so a "%1" inside a
        // display's name would stay as it is. The number is increased in the same expression,
        // after the test above has used it to leave out the empty line before the first report.
        want += headerline(QStringLiteral("display %1: %2").arg(QString::number(number++), name)) + expected(b);
    }
    QCOMPARE(r.out, want);
}

// A name holding a newline must not forge a header line of its own.
void tst_edidreport::controlcharactersintitles()
{
    QVERIFY(temp.isValid());
    const QString sample = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin");
    // The name holds real line feeds, a tab and an escape character, which Linux file systems
    // permit. Printed raw, its second line would look exactly like a header of the tool.
    const QString forged = temp.filePath(QStringLiteral("a\n==> forged <==\n\t\x1b[2J.bin"));
    QVERIFY(QFile::copy(sample, forged));
    // The same name as it must appear: each control character is spelled out as a visible
    // backslash sequence, so a line feed turns into the two characters backslash and n, and the
    // title keeps to one line.
    const QString shown = temp.filePath(QStringLiteral("a\\n==> forged <==\\n\\t\\x1b[2J.bin"));

    const result r = run({sample, forged});
    QCOMPARE(r.exitcode, 0);
    QCOMPARE(r.out, headerline(sample) + expected(load(sample)) + "\n" + headerline(shown) + expected(load(sample)));

    // The message about a file that cannot be read names it the same way.
    QVERIFY(QFile::resize(forged, 3));
    const result refused = run({forged});
    QCOMPARE(refused.exitcode, 1);
    QCOMPARE(refused.err, "edidreport: " + shown.toLocal8Bit() + ": no EDID header (00 FF FF FF FF FF FF 00)\n");
}

// As in the window, 256 displays are the most that are reported; the rest
// are named as left out, and the status says not all were reported.
void tst_edidreport::displaysstopat256()
{
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("many"));
    QVERIFY(QDir().mkpath(folder));
    const QString sample = QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/02-samsung-syncmaster-sam05cd.bin");
    // Numbers padded to three digits, 001 to 257, make the alphabetical order of the files the
    // same as their numerical order. The 257 files are one more than the limit.
    for (int i = 1; i <= 257; ++i)
        QVERIFY(QFile::copy(sample, folder + QStringLiteral("/%1.bin").arg(i, 3, 10, QLatin1Char('0'))));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMBRA_SIMULATION"), folder);
    const result r = run({QStringLiteral("--displays")}, environment);
    QCOMPARE(r.exitcode, 1);
    QCOMPARE(r.err, QByteArray("edidreport: displays: more than 256 displays; the rest were left out\n"));
    // The last permitted display is still there and the next one is not, which pins the limit from
    // both sides; the final check shows that the report of display 256 is complete.
    QVERIFY(r.out.contains("\n==> display 256: "));
    QVERIFY(!r.out.contains("==> display 257: "));
    QVERIFY(r.out.endsWith(expected(load(sample))));
}

// --system reports what the kernel uses, --displays alone what the bus gives.
void tst_edidreport::systemcopies()
{
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("system"));
    QVERIFY(QDir().mkpath(folder));
    // Display 1 gets different EDIDs for the bus and for the system, so a report that took the
    // wrong source would be noticed.
    const QString busfile = corpus + QStringLiteral("real/analog-acer-acr0019-0c20e1.bin");
    const QString systemfile = corpus + QStringLiteral("peers/dell-p2415q-hdmi2.0.bin");
    QVERIFY(QFile::copy(busfile, folder + QStringLiteral("/1.bin")));
    QVERIFY(QFile::copy(systemfile, folder + QStringLiteral("/1.system")));
    QVERIFY(QFile::copy(busfile, folder + QStringLiteral("/2.bin")));
    QFile ini(folder + QStringLiteral("/lumbra-sim.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The first display is given an existing system file; the second names a file that was not
    // created, so that reading its system copy fails.
    ini.write("[1.bin]\nsystem=1.system\n[2.bin]\nsystem=gone\n");
    ini.close();

    // Returns the header line together with the report. The kind is either empty or " (system)"
    // and goes directly behind the number, as in "display 1 (system): " and the name.
    const auto title = [](int number, const QString &kind, const QString &file) {
        const bytes b = load(file);
        const edid decoder(b.data());
        QString name;
        decoder.displayname(name);
        return headerline(QStringLiteral("display %1%2: %3").arg(QString::number(number), kind, name)) + expected(b);
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMBRA_SIMULATION"), folder);

    const result system = run({QStringLiteral("--displays"), QStringLiteral("--system")}, environment);
    // The display that could be read is reported, the other appears on standard error with its
    // number, and the status turns to 1. There is no fallback to the bus copy of display 2,
    // although that one is readable.
    QCOMPARE(system.exitcode, 1);
    QCOMPARE(system.out, title(1, QStringLiteral(" (system)"), systemfile));
    QCOMPARE(system.err, QByteArray("edidreport: display 2: reading the system's EDID failed (0x7000001e)\n"));

    const result bus = run({QStringLiteral("--displays")}, environment);
    // Without --system the missing system file does not matter: both bus copies are reported and
    // the run succeeds.
    QCOMPARE(bus.exitcode, 0);
    QCOMPARE(bus.out, title(1, QString(), busfile) + "\n" + title(2, QString(), busfile));

    // The option makes no sense for a file, so it is treated as a wrong command line with status 2
    // and the file is not reported.
    const result alone = run({QStringLiteral("--system"), busfile});
    QCOMPARE(alone.exitcode, 2);
    QVERIFY(alone.err.startsWith("edidreport: --system goes with --displays\n"));
}

void tst_edidreport::language_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("lines");
    QTest::newRow("German report") << "de" << false;
    QTest::newRow("German lines") << "de" << true;
    // The English file leaves the report lines as they are.
    QTest::newRow("English report") << "en" << false;
}

void tst_edidreport::language()
{
    QFETCH(QString, code);
    QFETCH(bool, lines);
    const QString file = QStringLiteral(VELQUIN_SOURCE_DIR "/tests/edid/golden/hp-hwp0c02-vga.bin");
    QStringList arguments{QStringLiteral("--language"), code};
    if (lines)
        arguments << QStringLiteral("--lines");
    // The tool runs before the translator is installed here; it has to find and load the
    // translation by itself.
    const result r = run(arguments << file);
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.isEmpty());

    // The tool reads the translation from "Languages" beside itself.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Velquin_") + code, QStringLiteral(VELQUIN_BINARY_DIR "/Languages")));
    // The translator affects all texts this process looks up, so it is installed just while the
    // expected report is computed. It is removed before the next check, both because a failing
    // check would leave the function with it still active and because the last comparison needs
    // the untranslated report.
    QCoreApplication::installTranslator(&translator);
    const QByteArray want = expected(load(file), lines);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(r.out, want);
    // Two further checks keep the row from passing by accident: the German output must hold a
    // German label and differ from the untranslated report, while the English output must equal
    // it.
    QCOMPARE(r.out.contains("EDID-Version/Revision"), code == QLatin1String("de"));
    QCOMPARE(r.out == expected(load(file), lines), code == QLatin1String("en"));
}

void tst_edidreport::unknownlanguage()
{
    const result r = run({QStringLiteral("--language=fr"),
                          QStringLiteral(VELQUIN_SOURCE_DIR "/tests/edid/golden/hp-hwp0c02-vga.bin")});
    // A language that is not there counts as a wrong command line: status 2, no report in a
    // default language, and a message listing the languages that were found.
    QCOMPARE(r.exitcode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains("unknown language fr (found: de, en)"), r.err.constData());
}

void tst_edidreport::binary_data()
{
    // Each row pairs the option given to the tool with the two flags that customized() needs for
    // the same change; an empty option means that none is passed.
    QTest::addColumn<QString>("customize");
    QTest::addColumn<bool>("removeextension");
    QTest::addColumn<bool>("extenderfit");
    QTest::newRow("as loaded") << QString() << false << false;
    QTest::newRow("extension") << "--customize=extension" << true << false;
    QTest::newRow("extender") << "--customize=extender" << false << true;
    QTest::newRow("both") << "--customize=both" << true << true;
}

// --bin: per input the 256 bytes that saving the (adjusted) entry as ".bin"
// writes, in input order, and nothing else.
void tst_edidreport::binary()
{
    QFETCH(QString, customize);
    QFETCH(bool, removeextension);
    QFETCH(bool, extenderfit);
    QVERIFY(temp.isValid());

    const bytes extension = load(sampleextension);
    // No extension, but bytes in block 1 and an interlaced established timing.
    bytes stale{};
    edidfile::frombytes(header8(), stale.data());
    // Byte 36 is one of the established timing bytes, and bit 4 in it stands for 1024x768
    // interlaced. Byte 126 stays 0, so the entry declares no extension while block 1 is filled
    // with the values 128 to 255.
    stale[36] = 0x10;
    for (int i = 128; i < 256; ++i)
        stale[i] = static_cast<unsigned char>(i);
    const QString stalefile = temp.filePath(QStringLiteral("stale.bin"));
    QVERIFY(writefile(stalefile, QByteArray(reinterpret_cast<const char *>(stale.data()), 256)));
    const QString packedfile = temp.filePath(QStringLiteral("two.bin"));
    QVERIFY(writefile(packedfile, QByteArray(reinterpret_cast<const char *>(extension.data()), 256)
                                      + QByteArray(reinterpret_cast<const char *>(stale.data()), 256)));

    QStringList arguments{QStringLiteral("--bin")};
    if (!customize.isEmpty())
        arguments << customize;
    // The inputs give the entries stale, extension, extension, stale. The packed file holds the
    // pair in reverse, so an output in the wrong order or with a record swapped does not match.
    arguments << stalefile << sampleextension << QStringLiteral("--packed") << packedfile;
    const result r = run(arguments);
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.isEmpty());

    const QByteArray first = savedbytes(customized(stale, removeextension, extenderfit));
    const QByteArray second = savedbytes(customized(extension, removeextension, extenderfit));
    // Four entries of 256 bytes and nothing between them: header lines or empty lines would make
    // the output longer than 1024 bytes.
    QCOMPARE(r.out.size(), 4 * 256);
    QCOMPARE(r.out.left(256), first);
    QCOMPARE(r.out.mid(256, 256), second);
    QCOMPARE(r.out.mid(512, 256), second);
    QCOMPARE(r.out.mid(768), first);
    // Without an extension block 1 is written as zeros.
    QCOMPARE(first.mid(128), QByteArray(128, '\0'));
    // For the sample that has an extension, block 1 may be zeros exactly in the rows that remove
    // it; the extender adjustment alone has to leave content there.
    QCOMPARE(second.mid(128) == QByteArray(128, '\0'), removeextension);
    // Without any adjustment the sample must pass through decoder and writer with not one byte
    // changed.
    if (!removeextension && !extenderfit)
        QCOMPARE(second, QByteArray(reinterpret_cast<const char *>(extension.data()), 256));
}

// --customize without --bin reports the adjusted EDID.
void tst_edidreport::customizedreport()
{
    const bytes adapted = customized(load(sampleextension), false, true);
    const result r = run({QStringLiteral("--customize=extender"), sampleextension});
    QCOMPARE(r.exitcode, 0);
    QCOMPARE(r.out, expected(adapted));
    // The sample does have audio blocks, so their absence shows that the extender adjustment
    // really took effect and that the comparison above is not one between two unchanged reports.
    QVERIFY(!r.out.contains("Audio Data Blocks"));

    const result lines = run({QStringLiteral("--lines"), QStringLiteral("--customize=both"), sampleextension});
    QCOMPARE(lines.out, expected(customized(load(sampleextension), true, true), true));
}

void tst_edidreport::apply_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<bool>("keephdmi");
    // The rows come from the program's own list of recipes, so a new recipe is tested as soon as
    // it is added, provided that it changes the sample file used below.
    for (const recipes::recipe &r : recipes::all())
        QTest::addRow("%s", r.name) << QStringList{QStringLiteral("--apply"), QLatin1String(r.name)} << QString::fromLatin1(r.name) << false;
    // The only row with --keep-hdmi, since the option goes with the dvi recipe; usage_data() has
    // the combination with another recipe, which is refused. It also tries the spelling with an
    // equals sign.
    QTest::newRow("dvi, HDMI kept") << QStringList{"--apply=dvi", "--keep-hdmi"} << "dvi" << true;
}

// --apply writes what the recipe makes of the EDID as loaded, as hex or as
// the report of the changed EDID.
void tst_edidreport::apply()
{
    QFETCH(QStringList, options);
    QFETCH(QString, recipe);
    QFETCH(bool, keephdmi);
    const QString file = corpus + QStringLiteral("peers/lg-oled55e6v-hdmi.bin");
    const editresult changed = recipes::apply(filebytes(file), recipe, keephdmi);
    QVERIFY(changed.ok());
    // A recipe that left the sample as it was would let the comparisons below pass even if the
    // tool ignored --apply, so each one is required to change it.
    QVERIFY(changed.bytes != filebytes(file));
    const result hex = run(options + QStringList{QStringLiteral("--hex"), file});
    QCOMPARE(hex.exitcode, 0);
    QVERIFY(hex.err.isEmpty());
    QCOMPARE(hex.out, edidtext::hexlines(changed.bytes));
    const result report = run(options + QStringList{file});
    QCOMPARE(report.exitcode, 0);
    // Compared at the full length of the changed bytes, because a recipe works on the EDID as
    // loaded and not on its first 256 bytes.
    QCOMPARE(report.out, expectedof(changed.bytes, false));
}

// An EDID the recipe cannot change is said on stderr, written as it was, and
// the exit status is 1; the others of the batch are changed.
void tst_edidreport::applyrefused()
{
    const QString broken = corpus + QStringLiteral("packed/record-109209-speaker-header-at-169.bin");
    const QString good = corpus + QStringLiteral("peers/lg-oled55e6v-hdmi.bin");
    const result r = run({QStringLiteral("--apply"), QStringLiteral("no-hdr"), QStringLiteral("--hex"), broken, good});
    QCOMPARE(r.exitcode, 1);
    QVERIFY2(r.err.contains("no-hdr: "), r.err.constData());
    // Hex output has no separators, so the expected text is simply the unchanged first EDID
    // followed by the changed second one. The refused input keeps its place in the output, unlike
    // a file that cannot be read.
    QCOMPARE(r.out, edidtext::hexlines(filebytes(broken)) + edidtext::hexlines(recipes::apply(filebytes(good), QStringLiteral("no-hdr")).bytes));
}

// Scripts start the tool once per file: it must not load the graphical stack
// (QtGui and all it pulls in) only to print text.
void tst_edidreport::loadsnographics()
{
    QProcess ldd;
    // ldd lists the libraries that would be loaded, including those that other libraries need, so
    // an indirect link to the graphical stack shows up as well.
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(EDIDREPORT)});
    QVERIFY2(ldd.waitForFinished(60000), "ldd did not run");
    QCOMPARE(ldd.exitCode(), 0);
    const QByteArray libraries = ldd.readAllStandardOutput();
    // QtCore must be in the list; otherwise an empty or unexpected output of ldd would satisfy the
    // checks for absent libraries below.
    QVERIFY2(libraries.contains("libQt6Core.so"), libraries.constData());
    for (const char *graphical : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6DBus.so", "libX11.so"})
        QVERIFY2(!libraries.contains(graphical), graphical);
}

void tst_edidreport::hex_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("customize");
    QTest::addColumn<bool>("removeextension");
    QTest::addColumn<bool>("extenderfit");
    // With 16 bytes a line a block takes 8 lines, so 128, 256, 384 and 896 bytes give 8, 16, 24
    // and 56. The customized row has 8 because removing the extension leaves the base block alone.
    QTest::addColumn<int>("lines"); // the blocks the EDID declares, 16 bytes a line
    QTest::newRow("extension") << sampleextension << QString() << false << false << 16;
    QTest::newRow("128 bytes") << corpus + "real/analog-acer-acr0019-0c20e1.bin" << QString() << false << false << 8;
    QTest::newRow("384 bytes") << corpus + "peers/acer-xv273k-dp.bin" << QString() << false << false << 24;
    QTest::newRow("896 bytes") << corpus + "peers/di-apple-xdr-dp.bin" << QString() << false << false << 56;
    QTest::newRow("customized") << sampleextension << "--customize=both" << true << true << 8;
}

// --hex writes what --bin writes as hex lines, but only the blocks the EDID
// declares (other tools refuse an unannounced block 1); read back from
// standard input they give the report of the saved EDID, for a plain file the
// file's own.
void tst_edidreport::hex()
{
    QFETCH(QString, file);
    QFETCH(QString, customize);
    QFETCH(bool, removeextension);
    QFETCH(bool, extenderfit);
    QFETCH(int, lines);

    QStringList arguments{QStringLiteral("--hex")};
    if (!customize.isEmpty())
        arguments << customize;
    // The same file is given twice to show that the hex text of several inputs follows on without
    // titles or empty lines.
    const result r = run(arguments << file << file);
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.isEmpty());
    // Plain files are expected at their full declared length, customized ones in the 256-byte
    // form. Cutting to lines * 16 below drops a block 1 that is no longer declared: in the
    // customized row 128 of the 256 bytes remain.
    const QByteArray saved = customize.isEmpty() ? savedof(fileentry(file))
                                                 : savedbytes(customized(load(file), removeextension, extenderfit));
    const QByteArray onehex = edidtext::hexlines(saved.left(lines * 16));
    QCOMPARE(r.out, onehex + onehex);
    QVERIFY(r.out.startsWith("00 ff ff ff ff ff ff 00 "));
    QCOMPARE(r.out.count('\n'), 2 * lines);

    // Just one copy is fed back, as two EDIDs in one input would each get a title and could not be
    // compared with a single report.
    const result back = piped(onehex, {QStringLiteral("-")});
    QCOMPARE(back.exitcode, 0);
    QVERIFY(back.err.isEmpty());
    // In the customized row the text held 128 bytes while the saved form has a zeroed block 1
    // behind them; both must lead to the same report.
    QCOMPARE(back.out, expectedof(saved));
    if (customize.isEmpty())
        QCOMPARE(back.out, run({file}).out);
}

void tst_edidreport::textinputs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("edids"); // the files whose EDIDs are reported
    QTest::addColumn<int>("exitcode");
    QTest::addColumn<QByteArray>("err"); // "NAME" stands for the input's name

    const QByteArray xrandr = filebytes(xrandrtext);
    QTest::newRow("xrandr, two outputs") << xrandr << QStringList{sampleextension, samsung} << 0 << QByteArray();
    // An encoder writes the byte order mark in front of its first output only, so each row uses a
    // fresh one. The mark is what announces the UTF-16 form to a reader.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("xrandr as UTF-16LE") << QByteArray(utf16(QString::fromUtf8(xrandr))) << QStringList{sampleextension, samsung}
                                        << 0 << QByteArray();
    QStringEncoder utf16be(QStringConverter::Utf16BE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("xxd -p as UTF-16BE")
        << QByteArray(utf16be(QString::fromUtf8(filebytes(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/edid/text/xxd-p-nec-nec79f6.txt")))))
        << QStringList{QStringLiteral(VELQUIN_SOURCE_DIR "/tests/edid/golden/nec-nec79f6-vga.bin")} << 0 << QByteArray();
    // The three bytes in front are the UTF-8 byte order mark, which has to be skipped and not
    // counted as hex digits or as text before the EDID.
    QTest::newRow("one EDID, no title") << QByteArray("\xEF\xBB\xBF") + hexof(samsung) << QStringList{samsung} << 0
                                        << QByteArray();
    const QString acer = corpus + QStringLiteral("peers/acer-xv273k-dp.bin");
    QTest::newRow("384 bytes") << hexof(acer) << QStringList{acer} << 0 << QByteArray();
    // The extra block starts with 01 instead of 00 and so is no header of a further EDID. It
    // counts as surplus behind the three declared blocks: it is left out with a notice, and the
    // status stays 0.
    QTest::newRow("384 bytes and a block") << hexof(acer) + edidtext::hexlines(filebytes(acer).left(128).replace(0, 1, "\x01"))
                                           << QStringList{acer} << 0
                                           << QByteArray("edidreport: NAME: 128 bytes after the declared blocks left out\n");
    // The second EDID is cut to 200 bytes, one block of 128 and 72 bytes more. The first is still
    // reported, but this time the status is 1, because an EDID was lost and not just surplus
    // bytes.
    QTest::newRow("broken second") << hexof(samsung) + edidtext::hexlines(filebytes(sampleextension).left(200))
                                   << QStringList{samsung} << 1
                                   << QByteArray("edidreport: NAME: a further part was not read: "
                                                 "not a whole number of 128-byte blocks\n");
}

// A file or standard input holding EDIDs as text: a report for each, titled
// "NAME#INDEX" when there are several.
void tst_edidreport::textinputs()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, edids);
    QFETCH(int, exitcode);
    QFETCH(QByteArray, err);
    QVERIFY(temp.isValid());
    const QString path = temp.filePath(QStringLiteral("edids %1.txt").arg(QTest::currentDataTag()));
    QVERIFY(writefile(path, text));

    // Each text goes through the file and the standard input path with the same expectations. The
    // name differs alone, and "-" serves as the name of standard input in titles and messages.
    for (const QString &name : {path, QStringLiteral("-")}) {
        const result r = name == path ? run({path}) : piped(text, {name});
        QCOMPARE(r.exitcode, exitcode);
        // replace() works on a copy, because the placeholder is needed again for the second name.
        QCOMPARE(r.err, QByteArray(err).replace("NAME", name.toLocal8Bit()));
        QByteArray want;
        for (int i = 0; i < edids.size(); ++i) {
            // Only an input with several EDIDs gets titles, with indexes counted from 0, and an
            // empty line before every title but the first. A single EDID is reported bare, as for
            // a binary file.
            if (edids.size() > 1)
                want += (i > 0 ? "\n" : "") + headerline(name + QLatin1Char('#') + QString::number(i));
            want += expectedof(fileentry(edids.at(i)));
        }
        QCOMPARE(r.out, want);
    }
}

void tst_edidreport::notext_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("reason");

    // For readable text the message gives two reasons, first why it is no binary EDID and then why
    // the text holds none, since the user may have meant either.
    const QByteArray astext = "no EDID header (00 FF FF FF FF FF FF 00), nor EDID text: ";
    QTest::newRow("prose") << QByteArray("Paste the EDID here.\n") << astext + "no hex digits";
    // Eight pairs and a single digit make 17 digits, which cannot be split into bytes, although
    // the header itself is complete.
    QTest::newRow("odd digits") << QByteArray("00 ff ff ff ff ff ff 00 0\n") << astext + "odd number of digits";
    // A whole block of 128 bytes, readable and of the right length, so the missing header is the
    // one thing wrong with it.
    QTest::newRow("no header") << edidtext::hexlines(QByteArray(128, '\x11')) << astext + "no EDID header at byte 0";
    // Bytes that are no text keep the loader's reason alone.
    QTest::newRow("binary") << QByteArray::fromHex("00ffff11223344") << QByteArray("no EDID header (00 FF FF FF FF FF FF 00)");
    QTest::newRow("empty") << QByteArray("") << QByteArray("no EDID header (00 FF FF FF FF FF FF 00)");
}

// Neither a binary EDID nor text holding one: the reason and exit 1, for a
// file as for standard input.
void tst_edidreport::notext()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, reason);
    QVERIFY(temp.isValid());
    const QString path = temp.filePath(QStringLiteral("notext %1.txt").arg(QTest::currentDataTag()));
    QVERIFY(writefile(path, content));

    for (const QString &name : {path, QStringLiteral("-")}) {
        // The content is the same on both ways in, and so is the message apart from the name.
        const result r = name == path ? run({path}) : piped(content, {name});
        QCOMPARE(r.exitcode, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err, "edidreport: " + name.toLocal8Bit() + ": " + reason + "\n");
    }
}

// Every record of the packed data set: "--hex" read back from standard input
// gives what "--bin" writes, byte for byte (the header's bytes inside an
// extension, a block 0 repeated as block 1, 128-byte EDIDs one after the
// other). In parts, since text is read up to 64 MiB.
void tst_edidreport::hexroundtrip()
{
    const QString packed = QStringLiteral(VELQUIN_SHARED_DIR "/bench/linuxhw-edid-256.bin.xz");
    if (!QFileInfo::exists(packed))
        QSKIP("the packed data set (../shared/bench) is not beside the checkout");
    QVERIFY(temp.isValid());
    QProcess xz;
    xz.start(QStringLiteral("xz"), {QStringLiteral("-dc"), packed});
    QVERIFY(xz.waitForStarted());
    // 32768 records of 256 bytes are 8 MiB. Hex text takes about three characters a byte, so a
    // part grows to some 24 MiB and stays below the limit for text.
    constexpr qint64 part = qint64(32768) * 256;
    qint64 records = 0;
    for (int index = 0;; ++index) {
        QByteArray chunk;
        // Reads on until the part is full or xz delivers no more, as a single read may return any
        // smaller number of bytes. Full parts end on a record boundary, so no record is split
        // between two of them; an empty chunk ends the outer loop.
        while (chunk.size() < part && (xz.bytesAvailable() > 0 || xz.waitForReadyRead(60000)))
            chunk += xz.read(part - chunk.size());
        if (chunk.isEmpty())
            break;
        QCOMPARE(chunk.size() % 256, 0);
        // Counted before the records below are sorted out, so that the total at the end can be
        // compared with the whole data set.
        records += chunk.size() / 256;
        // A record of an EDID that declares more than its 256 bytes comes back
        // from text padded to its declared blocks (and said so): the round
        // trip holds for the records that hold all they declare.
        QByteArray whole;
        for (qint64 offset = 0; offset < chunk.size(); offset += 256) {
            const auto *record = reinterpret_cast<const unsigned char *>(chunk.constData() + offset);
            // Two blocks are the 256 bytes a record has. One that declares three would need 384
            // and is left out of the round trip.
            if (edidlength::declaredblocks(record, 256) <= 2)
                whole += chunk.mid(offset, 256);
        }
        chunk = whole;
        const QString path = temp.filePath(QStringLiteral("part%1.bin").arg(index));
        QVERIFY(writefile(path, chunk));
        const result hex = run({QStringLiteral("--hex"), QStringLiteral("--packed"), path});
        QCOMPARE(hex.exitcode, 0);
        const result bin = run({QStringLiteral("--bin"), QStringLiteral("--packed"), path});
        QCOMPARE(bin.exitcode, 0);
        // The size shows that --bin wrote every record of the part once, so the comparison with
        // the way back covers them all.
        QCOMPARE(bin.out.size(), chunk.size());
        // The text arrives as one stream without titles, so the tool has to find the start of each
        // EDID by itself; a wrong split shows as a different size or as shifted records.
        const result back = piped(hex.out, {QStringLiteral("--bin"), QStringLiteral("-")});
        QCOMPARE(back.exitcode, 0);
        QCOMPARE(back.err, QByteArray());
        QCOMPARE(back.out.size(), bin.out.size());
        // The loop runs only when the outputs differ. It looks for the first differing record so
        // that the failure message names a place and does not merely say that several megabytes
        // are unequal.
        for (qint64 offset = 0; back.out != bin.out && offset < bin.out.size(); offset += 256)
            QVERIFY2(back.out.mid(offset, 256) == bin.out.mid(offset, 256),
                     qPrintable(QStringLiteral("record #%1").arg(records - chunk.size() / 256 + offset / 256)));
        // Removed at once, since each part takes up to 8 MiB and the directory would otherwise
        // keep them all until the tests end.
        QFile::remove(path);
    }
    // xz may already have ended while its output was read, and waitForFinished() returns false for
    // a process that is no longer running, so the state is asked first.
    QVERIFY(xz.state() == QProcess::NotRunning || xz.waitForFinished(60000));
    QCOMPARE(xz.exitStatus(), QProcess::NormalExit);
    QCOMPARE(xz.exitCode(), 0);
    // The fixed total catches a data set that ended early, for instance after a read that timed
    // out, where the parts seen so far would all have passed.
    QCOMPARE(records, qint64(141883));
}

// The guiless main creates a QCoreApplication, so the test needs no display. The generated moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(tst_edidreport)
#include "tst_edidreport.moc"
