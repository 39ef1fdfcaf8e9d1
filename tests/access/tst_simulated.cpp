// The simulated backend through the exported functions: a folder of EEPROM
// images, the faults of its lumbra-sim.ini, persistence and the driver log.
#include "../fifo.h"
#include "lumbra.h"
#include "simfolder.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

// The tests share one process and so the library's state: its settings, the images in memory and
// the enumeration cursor. A test therefore sets up its folder first, then calls InitLumbra to read
// it, then EnumGetFirst, which makes the handles valid for reads and writes.
class tst_simulated : public QObject
{
    Q_OBJECT

private slots:
    void calls_data();
    void calls();
    void iniisasmallregularfile_data();
    void iniisasmallregularfile();
    void largeimagesrefused();
    void enumeratesinnameorder();
    void nextbeforefirst();
    void cursorsharedbythreads();
    void badinputtouchesnothing();
    void pagewrapthroughwrite();
    void writesliveinmemory();
    void persistwritesthefile();
    void persistkeepsalongertail();
    void persistunalignedwrite();
    void failedpersistkeepstheimage();
    void persistappliesthepageinplace();
    void ignoredwritesdifferonreadback();
    void manydisplays();
    void missingfolder();
    void driverlog();
    void samplesfolder();
    void systemside();
    void systemkeys_data();
    void systemkeys();
    void busonly_data();
    void busonly();
    void longimages();
};

// One table serves several functions. Columns that a call does not use hold 0, and stored tells
// whether the page must show up in the display's memory afterwards, which is a separate question
// from the result code.
void tst_simulated::calls_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("call");
    QTest::addColumn<uint>("handle");
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length"); // WriteI2CBuf length, offset byte included
    QTest::addColumn<uint>("expected");
    QTest::addColumn<bool>("stored");

    const uint ok = LUMBRA_OK;
    QTest::newRow("init without ini") << QByteArray() << "init" << 0u << 0u << 0 << 0 << ok << false;
    // A key before any section header counts as a setting of the whole simulation; the next row
    // gives such a key under its explicit header.
    QTest::newRow("init from ini") << QByteArray("init=0x60000001") << "init" << 0u << 0u << 0 << 0
                                   << uint(LUMBRA_DRIVER_NOT_AVAILABLE) << false;
    QTest::newRow("init error in [simulation]") << QByteArray("[simulation]\ninit=0x70000003\n") << "init" << 0u
                                                << 0u << 0 << 0 << uint(LUMBRA_DRIVER_START_FAILED) << false;
    // A misspelt key is an error rather than being skipped, so a test setup cannot silently run
    // without the fault it asked for.
    QTest::newRow("init: unknown key") << QByteArray("colour=blue") << "init" << 0u << 0u << 0 << 0
                                       << uint(LUMBRA_BAD_INSTRUCTION) << false;
    QTest::newRow("init: bad switch") << QByteArray("persist=maybe") << "init" << 0u << 0u << 0 << 0
                                      << uint(LUMBRA_BAD_INSTRUCTION) << false;
    // 0x100000000 is 2^32, one more than a 32-bit result can hold; cut to 32 bits it would become
    // 0, which is success.
    QTest::newRow("init: code too large") << QByteArray("init=0x100000000") << "init" << 0u << 0u << 0 << 0
                                          << uint(LUMBRA_BAD_INSTRUCTION) << false;
    // Offsets run from 0 to 255, so 256 is the first one outside.
    QTest::newRow("init: offset outside the memory") << QByteArray("[a.bin]\nwritefaultat=256") << "init" << 0u
                                                     << 0u << 0 << 0 << uint(LUMBRA_BAD_INSTRUCTION) << false;
    QTest::newRow("init: broken section") << QByteArray("[a.bin\n") << "init" << 0u << 0u << 0 << 0
                                          << uint(LUMBRA_BAD_INSTRUCTION) << false;

    // Read as octal, 010 would be 8; the expected 10 shows that a leading zero has no meaning.
    QTest::newRow("init: leading zero is decimal") << QByteArray("init=010") << "init" << 0u << 0u << 0 << 0
                                                   << 10u << false;
    // Both comment signs are tried after values, and one after a section header. If any of these
    // lines were misread, the result would be LUMBRA_BAD_INSTRUCTION instead of the code set by
    // init.
    QTest::newRow("init: comments after values")
        << QByteArray("[simulation]\ninit=0x60000001        ; result of InitLumbra (default 0)\n"
                      "persist=false          # not into the files\n[a.bin]  ; the first display\nreadfault=0\n")
        << "init" << 0u << 0u << 0 << 0 << uint(LUMBRA_DRIVER_NOT_AVAILABLE) << false;
    QTest::newRow("init: empty section name") << QByteArray("[ ]\ninit=0") << "init" << 0u << 0u << 0 << 0
                                              << uint(LUMBRA_BAD_INSTRUCTION) << false;
    // 8 is no octal digit, so a parser that guesses the base from the leading zero would reject
    // this value.
    QTest::newRow("init: octal-looking number") << QByteArray("init=08") << "init" << 0u << 0u << 0 << 0
                                                << 8u << false;
    QTest::newRow("init: bare 0x") << QByteArray("init=0x") << "init" << 0u << 0u << 0 << 0
                                   << uint(LUMBRA_BAD_INSTRUCTION) << false;
    // This number does not fit into 64 bits either, so the overflow must be noticed while parsing
    // and not only by a range check afterwards.
    QTest::newRow("init: huge number") << QByteArray("init=99999999999999999999999") << "init" << 0u << 0u << 0 << 0
                                       << uint(LUMBRA_BAD_INSTRUCTION) << false;

    QTest::newRow("enumfirst") << QByteArray() << "enumfirst" << 0u << 0u << 0 << 0 << ok << false;
    // The handle must also stay 0 here; calls() checks that together with the result.
    QTest::newRow("enumfirst fault") << QByteArray("enumfirst=0x70000017") << "enumfirst" << 0u << 0u << 0 << 0
                                     << uint(LUMBRA_ENUM_NOT_STARTED) << false;

    QTest::newRow("read") << QByteArray() << "read" << 1u << 0u << 0 << 0 << ok << false;
    QTest::newRow("read handle 0") << QByteArray() << "read" << 0u << 0u << 0 << 0 << uint(LUMBRA_INVALID_DEVICE)
                                   << false;
    // The folder holds two images, which get the handles 1 and 2, so 3 is the first one past the
    // list.
    QTest::newRow("read handle past the list") << QByteArray() << "read" << 3u << 0u << 0 << 0
                                               << uint(LUMBRA_INVALID_DEVICE) << false;
    QTest::newRow("read fault") << QByteArray("[a.bin]\nreadfault=0x70000011") << "read" << 1u << 0u << 0 << 0
                                << uint(LUMBRA_I2C_READ_ERROR) << false;
    // A section applies to the file it names: the fault is set for b.bin, while handle 1 is a.bin.
    QTest::newRow("read fault of another display") << QByteArray("[b.bin]\nreadfault=0x70000011") << "read" << 1u
                                                   << 0u << 0 << 0 << ok << false;

    // Length 9 is the offset byte and eight data bytes, which fill the page from 8 to 15 exactly.
    QTest::newRow("write") << QByteArray() << "write" << 1u << 0x50u << 8 << 9 << ok << true;
    // The smallest write that is accepted, one data byte, placed in the last cell of the memory.
    QTest::newRow("write one data byte") << QByteArray() << "write" << 1u << 0x50u << 255 << 2 << ok << true;
    QTest::newRow("write address 0x51") << QByteArray() << "write" << 1u << 0x51u << 8 << 9
                                        << uint(LUMBRA_INVALID_I2C_ADDRESS) << false;
    QTest::newRow("write address 0") << QByteArray() << "write" << 1u << 0u << 8 << 9
                                     << uint(LUMBRA_INVALID_I2C_ADDRESS) << false;
    // 0xA0 is 0x50 shifted left by one, the form that leaves room for the read/write bit. The
    // interface takes the 7-bit form.
    QTest::newRow("write 8-bit address 0xA0") << QByteArray() << "write" << 1u << 0xA0u << 8 << 9
                                              << uint(LUMBRA_INVALID_I2C_ADDRESS) << false;
    // The low byte of 0x150 is 0x50, so an address cut to eight bits before the check would pass.
    QTest::newRow("write address 0x150") << QByteArray() << "write" << 1u << 0x150u << 8 << 9
                                         << uint(LUMBRA_INVALID_I2C_ADDRESS) << false;
    // One byte is the offset alone, with no data behind it.
    QTest::newRow("write length 1") << QByteArray() << "write" << 1u << 0x50u << 8 << 1
                                    << uint(LUMBRA_INVALID_PARAMETER) << false;
    QTest::newRow("write length 0") << QByteArray() << "write" << 1u << 0x50u << 8 << 0
                                    << uint(LUMBRA_INVALID_PARAMETER) << false;
    // Ten bytes would be nine data bytes, one more than a page holds.
    QTest::newRow("write length 10") << QByteArray() << "write" << 1u << 0x50u << 8 << 10
                                     << uint(LUMBRA_INVALID_PARAMETER) << false;
    QTest::newRow("write unknown handle") << QByteArray() << "write" << 7u << 0x50u << 8 << 9
                                          << uint(LUMBRA_INVALID_DEVICE) << false;
    QTest::newRow("write protected") << QByteArray("[a.bin]\nwriteprotect=true") << "write" << 1u << 0x50u << 8
                                     << 9 << uint(LUMBRA_I2C_WRITE_ERROR) << false;
    // With both switches set the error wins; otherwise the caller would be told that a protected
    // display took the write.
    QTest::newRow("write protected beats ignorewrites")
        << QByteArray("[a.bin]\nignorewrites=true\nwriteprotect=yes") << "write" << 1u << 0x50u << 8 << 9
        << uint(LUMBRA_I2C_WRITE_ERROR) << false;
    // Without writefaultat the fault is not tied to one page, so it also strikes a write far into
    // the memory, at 200.
    QTest::newRow("write fault on every page") << QByteArray("[a.bin]\nwritefault=0x7000001B") << "write" << 1u
                                               << 0x50u << 200 << 9 << uint(LUMBRA_UNKNOWN_ERROR) << false;
    // Offset 13 lies in the page 8 to 15, which this write fills, so the fault strikes although
    // the write starts at 8.
    QTest::newRow("write fault in this page") << QByteArray("[a.bin]\nwritefault=0x70000012\nwritefaultat=13")
                                              << "write" << 1u << 0x50u << 8 << 9
                                              << uint(LUMBRA_I2C_WRITE_ERROR) << false;
    // 16 is the first offset of the next page, just outside what is written here.
    QTest::newRow("write fault in another page")
        << QByteArray("[a.bin]\nwritefault=0x70000012\nwritefaultat=16") << "write" << 1u << 0x50u << 8 << 9
        << ok << true;
    // The call answers success and yet nothing is stored, so a caller finds out only by reading
    // back.
    QTest::newRow("write ignored") << QByteArray("[a.bin]\nignorewrites=true") << "write" << 1u << 0x50u << 8 << 9
                                   << ok << false;
    QTest::newRow("faults of another display") << QByteArray("[b.bin]\nwriteprotect=true") << "write" << 1u
                                               << 0x50u << 8 << 9 << ok << true;

    QTest::newRow("install") << QByteArray() << "install" << 0u << 0u << 0 << 0 << ok << false;
    QTest::newRow("uninstall") << QByteArray() << "uninstall" << 0u << 0u << 0 << 0 << ok << false;
}

// The steps follow the order that a program needs, and each row leaves as soon as its own call has
// been checked. Rows for init must leave first, because many of them expect a failure after which
// the later steps would make no sense.
void tst_simulated::calls()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, call);
    QFETCH(uint, handle);
    QFETCH(uint, address);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(uint, expected);
    QFETCH(bool, stored);

    simfolder folder;
    const QByteArray a = simfolder::image(0x10);
    folder.add("a.bin", a);
    folder.add("b.bin", simfolder::image(0x40));
    // An empty ini column means that no file is written at all, not that an empty one is.
    if (!ini.isEmpty())
        folder.ini(ini);

    if (call == "init") {
        QCOMPARE(InitLumbra(), expected);
        return;
    }
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle first = 0;
    const lumbra_result enumerated = EnumGetFirst(&first);
    if (call == "enumfirst") {
        QCOMPARE(enumerated, expected);
        // A failed enumeration must leave the 0 that was put in before the call.
        QCOMPARE(first, expected == LUMBRA_OK ? 1u : 0u);
        return;
    }
    QCOMPARE(enumerated, uint(LUMBRA_OK));

    QByteArray bytes;
    if (call == "read") {
        QCOMPARE(readedid(handle, bytes), expected);
        // On failure the buffer is expected to hold 256 zeros, so stale bytes cannot pass for an
        // EDID.
        QCOMPARE(bytes, expected == LUMBRA_OK ? a : QByteArray(256, '\0'));
    } else if (call == "write") {
        // Ten bytes, because the longest row passes length 10 and the buffer must really be that
        // long.
        uint8_t page[10];
        for (int i = 0; i < 10; ++i)
            page[i] = uint8_t(0xE0 + i);
        // The offset overwrites the first filler value, so data byte i is 0xE0 + i, counted from
        // 1.
        page[0] = uint8_t(offset);
        QCOMPARE(WriteI2CBuf(handle, address, page, uint32_t(length), 0), expected);
        QByteArray after = a;
        if (stored) {
            for (int i = 1; i < length; ++i)
                after[(offset & ~7) | ((offset + i - 1) & 7)] = char(page[i]);
        }
        // The check always reads display 1, even when the write went to another handle or was
        // refused, so a stray change to a.bin is noticed.
        QCOMPARE(readedid(1, bytes), uint(LUMBRA_OK));
        QCOMPARE(bytes.toHex(' '), after.toHex(' '));
        QCOMPARE(folder.file("a.bin"), a); // never persisted without persist=true
    } else if (call == "install") {
        QCOMPARE(InstallDriver(0, 1), expected);
    } else if (call == "uninstall") {
        QCOMPARE(UninstallDriver(), expected);
    } else {
        // A misspelt call name in the table would otherwise pass without testing anything.
        QFAIL("unknown call in the table");
    }
}

// The rows carry a name for each kind of file because links, folders and pipes cannot be given as
// bytes; the test builds them in its own folder.
void tst_simulated::iniisasmallregularfile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<QByteArray>("message"); // what standard error says after the ini's path, or empty

    const uint bad = LUMBRA_BAD_INSTRUCTION;
    const uint fromini = LUMBRA_DRIVER_NOT_AVAILABLE; // the ini sets init=0x60000001
    // No ini at all is the normal case without faults. The last row differs from it: a link whose
    // target is gone counts as an ini that cannot be read.
    QTest::newRow("no ini") << "none" << uint(LUMBRA_OK) << QByteArray();
    QTest::newRow("byte-order mark") << "bom" << fromini << QByteArray();
    QTest::newRow("64 KiB") << "limit" << fromini << QByteArray();
    QTest::newRow("one byte more") << "over" << bad << QByteArray(": larger than 64 KiB");
    QTest::newRow("FIFO") << "fifo" << bad << QByteArray(": not a regular file");
    QTest::newRow("link to /dev/zero") << "zero" << bad << QByteArray(": not a regular file");
    QTest::newRow("folder") << "folder" << bad << QByteArray(": not a regular file");
    QTest::newRow("link loop") << "loop" << bad << QByteArray(": Too many levels of symbolic links");
    QTest::newRow("link to nothing") << "dangling" << bad << QByteArray(": No such file or directory");
}

// Only a regular file below 64 KiB is read as the ini; anything else under its
// name is a mistake that is named, never "no faults" and never a hang.
void tst_simulated::iniisasmallregularfile()
{
    QFETCH(QString, kind);
    QFETCH(uint, expected);
    QFETCH(QByteArray, message);

    simfolder folder;
    folder.add("a.bin", simfolder::image(1));
    const QString ini = folder.path() + "/lumbra-sim.ini";
    const QByteArray setting = "init=0x60000001\n";
    std::unique_ptr<fifo> pipe;
    if (kind == "bom") {
        // The three bytes of a UTF-8 byte-order mark stand directly before the first key; unless
        // they are skipped, they become part of its name.
        folder.ini("\xEF\xBB\xBF" + setting);
    } else if (kind == "limit" || kind == "over") {
        // The 3 stands for the semicolon, the blank and the line feed. With the 16 bytes of the
        // setting, 65517 fillers make exactly 65536 bytes. The setting comes last, so a reader
        // that stops early would miss it and answer success.
        QByteArray text = "; " + QByteArray(64 * 1024 - 3 - setting.size(), 'x') + "\n" + setting;
        folder.ini(kind == "over" ? text + "\n" : text);
    } else if (kind == "fifo") {
        // The pointer is declared outside the branches so that the pipe object still lives when
        // InitLumbra looks at the file.
        pipe = std::make_unique<fifo>(ini);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", ini));
    } else if (kind == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("lumbra-sim.ini"));
    } else if (kind == "loop") {
        // The link points to itself, so resolving it fails with ELOOP, whose text the table
        // expects.
        QVERIFY(QFile::link(ini, ini));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(folder.path() + "/gone.ini", ini));
    }

    // The capture must start before InitLumbra, which prints the message. Comparing the whole text
    // also proves that accepted files print nothing and that a refused one is named once.
    stderrcapture errors;
    QCOMPARE(InitLumbra(), expected);
    QCOMPARE(errors.text(), message.isEmpty() ? QByteArray() : "lumbra: " + QFile::encodeName(ini) + message + "\n");
}

// An image is 256 bytes; one beyond 64 KiB (a sparse giant, say) is named
// once and is no display.
void tst_simulated::largeimagesrefused()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1));
    // Exactly 64 KiB is still accepted; only a larger file is refused.
    folder.add("b.bin", simfolder::image(2, 64 * 1024));
    folder.add("c.bin", QByteArray());
    // Resizing sets the length to 1 GiB without writing data, which keeps the test quick on file
    // systems with sparse files.
    QVERIFY(QFile::resize(folder.path() + "/c.bin", qint64(1) << 30));
    folder.ini("persist=true");

    stderrcapture errors;
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QList<QByteArray> seen;
    for (int round = 0; round < 2; ++round) { // the folder is read again by every enumeration
        // Only the second round's list is kept for the comparison, while the captured messages
        // cover both rounds. A warning repeated by each enumeration would therefore appear twice
        // and fail.
        seen.clear();
        lumbra_handle handle = 0;
        for (lumbra_result result = EnumGetFirst(&handle); result == LUMBRA_OK; result = EnumGetNext(&handle)) {
            QByteArray bytes;
            QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
            seen << bytes;
        }
    }
    QCOMPARE(seen, (QList<QByteArray>{simfolder::image(1), simfolder::image(2)}));
    QCOMPARE(errors.text(), "lumbra: " + QFile::encodeName(folder.path())
                                + "/c.bin: larger than 64 KiB; not taken as a display\n");
    // Handle 2 is b.bin, so the largest accepted image can be written and persisted as well.
    QCOMPARE(writepage(2, 8, "12345678"), uint(LUMBRA_OK));
    QCOMPARE(folder.file("b.bin").mid(8, 8), QByteArray("12345678"));
}

// The suffix counts in either case and must end the name, so e.bin.orig is left out, and a folder
// called f.bin is no image. Handles are numbered from 1 in name order, which lets the other tests
// use 1, 2 and 3 directly.
void tst_simulated::enumeratesinnameorder()
{
    simfolder folder;
    folder.add("b.bin", simfolder::image(2));
    folder.add("a.bin", simfolder::image(1, 128)); // short: padded
    folder.add("C.BIN", simfolder::image(0));      // "C" sorts before "a"
    folder.add("d.bin", simfolder::image(3, 384)); // long: its first 256 bytes
    folder.add("notes.txt", simfolder::image(9));
    folder.add("e.bin.orig", simfolder::image(9));
    QVERIFY(QDir(folder.path()).mkdir("f.bin"));

    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QList<QByteArray> seen;
    lumbra_handle handle = 0;
    QList<lumbra_handle> handles;
    for (lumbra_result result = EnumGetFirst(&handle); result == LUMBRA_OK; result = EnumGetNext(&handle)) {
        handles << handle;
        QByteArray bytes;
        QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
        seen << bytes;
    }
    // Four handles without gaps: skipped entries do not use up a number.
    QCOMPARE(handles, (QList<lumbra_handle>{1, 2, 3, 4}));
    QByteArray padded = simfolder::image(1, 128);
    padded.resize(256, '\0');
    QCOMPARE(seen, (QList<QByteArray>{simfolder::image(0), padded, simfolder::image(2), simfolder::image(3)}));
    // past the end it stays at the end
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_NO_MORE_DEVICES));
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_NO_MORE_DEVICES));
}

void tst_simulated::nextbeforefirst()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1));
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    // 77 is no valid handle here; finding it unchanged shows that the failed call did not write to
    // its argument.
    lumbra_handle handle = 77;
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_ENUM_NOT_STARTED));
    QCOMPARE(handle, 77u);
    QByteArray bytes;
    // InitLumbra alone makes no handle valid; even handle 1 is refused until EnumGetFirst has run.
    QCOMPARE(readedid(1, bytes), uint(LUMBRA_INVALID_DEVICE));

    // An empty folder has no first display.
    simfolder empty;
    // The second InitLumbra makes the library turn to the new folder and drops the state of the
    // first one.
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_NO_MORE_DEVICES));
    // EnumGetFirst has run, although it found nothing, so the answer is that no display is left
    // and not that the enumeration was never started.
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_NO_MORE_DEVICES));
}

// One enumeration for the whole process: another thread walks on from where
// this one is, and its EnumGetFirst starts it again for everyone.
void tst_simulated::cursorsharedbythreads()
{
    simfolder folder;
    for (int i = 1; i <= 3; ++i)
        folder.add(QString("%1.bin").arg(i), simfolder::image(i));
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));

    lumbra_handle other = 0;
    // Joining at once keeps the calls strictly one after another. The test is about whose cursor
    // moves, not about calls at the same time.
    std::thread([&other] { EnumGetNext(&other); }).join();
    QCOMPARE(other, 2u);
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_OK));
    QCOMPARE(handle, 3u);
    // After the restart the cursor stands on display 1, so the next step here gives 2. With a
    // cursor per thread this call would already be past the third display.
    std::thread([&other] { EnumGetFirst(&other); }).join();
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_OK));
    QCOMPARE(handle, 2u);
}

void tst_simulated::badinputtouchesnothing()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1));
    folder.add("b.bin", simfolder::image(2));
    // With persist on, a write that slipped through would also show in the file, which is compared
    // below.
    folder.ini("persist=true");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));

    // The null check must come before the restart. If this call reset or ended the enumeration,
    // the EnumGetNext further down would not give 2.
    QCOMPARE(EnumGetFirst(nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(EnumGetNext(nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(ReadEDID256(1, nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(ReadBusEDID256(1, nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(WriteI2CBuf(1, 0x50, nullptr, 9, 0), uint(LUMBRA_INVALID_PARAMETER));
    // Nine data bytes and the offset byte that writepage puts in front make ten.
    QCOMPARE(writepage(1, 0, QByteArray(9, 'x')), uint(LUMBRA_INVALID_PARAMETER)); // 10 bytes
    QCOMPARE(writepage(1, 0, "x", 0x37), uint(LUMBRA_INVALID_I2C_ADDRESS));

    // the enumeration went on where it was, and nothing was written
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_OK));
    QCOMPARE(handle, 2u);
    QCOMPARE(folder.file("a.bin"), simfolder::image(1));
    QByteArray bytes;
    QCOMPARE(readedid(1, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes, simfolder::image(1));
}

// The write starts two bytes before the end of its page: 01 and 02 go to 0x7E and 0x7F, then 03 to
// 08 go to 0x78 to 0x7D. Read from 0x78 on, that is 03 to 08 followed by 01 and 02.
void tst_simulated::pagewrapthroughwrite()
{
    simfolder folder;
    folder.add("a.bin", QByteArray(256, '\0'));
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QCOMPARE(writepage(handle, 0x7E, QByteArray::fromHex("0102030405060708")), uint(LUMBRA_OK));
    QByteArray bytes;
    QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes.mid(0x78, 8).toHex(), QByteArray("0304050607080102"));
    QCOMPARE(bytes.mid(0x80, 8), QByteArray(8, '\0')); // the next page is untouched
}

void tst_simulated::writesliveinmemory()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1));
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QCOMPARE(writepage(handle, 0, "ABCDEFGH"), uint(LUMBRA_OK));

    // A new enumeration (the program's refresh) still sees what was written ...
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QByteArray bytes;
    QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes.left(8), QByteArray("ABCDEFGH"));
    // Without persist the change lives in memory alone, and the file keeps its old bytes.
    QCOMPARE(folder.file("a.bin"), simfolder::image(1));

    // ... a new start of the library does not.
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes, simfolder::image(1));
}

void tst_simulated::persistwritesthefile()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1, 128));
    // The ini also tries a comment line of its own and blanks around the equals sign.
    folder.ini("; keep what is sent\n[simulation]\npersist = true\n");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QCOMPARE(writepage(handle, 200, "XY"), uint(LUMBRA_OK));

    QByteArray expected = simfolder::image(1, 128);
    // The file held 128 bytes and the write goes to 200, so the stored file grows to the full 256
    // bytes with zeros in the gap.
    expected.resize(256, '\0');
    expected[200] = 'X';
    expected[201] = 'Y';
    QCOMPARE(folder.file("a.bin"), expected);

    // A fresh start reads from the file again, which proves that the stored image can be loaded
    // and not only that its bytes look right.
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QByteArray bytes;
    QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes, expected);
}

// A write that starts inside a page wraps within it, in the file as in the
// EEPROM: what is read back is what the file holds.
void tst_simulated::persistunalignedwrite()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1));
    folder.ini("persist=true");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QCOMPARE(writepage(handle, 0x0B, "12345678"), uint(LUMBRA_OK));

    QByteArray expected = simfolder::image(1);
    // From 0x0B, the characters 1 to 5 fill 0x0B to 0x0F, then 6, 7 and 8 wrap to 0x08 to 0x0A.
    // Seen from 0x08 the page reads 67812345.
    expected.replace(0x08, 8, "67812345");
    QByteArray bytes;
    QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    QCOMPARE(folder.file("a.bin").toHex(' '), bytes.toHex(' '));
}

// The display takes writes in the first 256 bytes of the image only, but the 128 bytes behind them
// belong to the file and must survive. Rewriting the file from a 256-byte memory would cut them
// off.
void tst_simulated::persistkeepsalongertail()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1, 384));
    folder.ini("persist=1");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QCOMPARE(writepage(handle, 8, "12345678"), uint(LUMBRA_OK));
    QByteArray expected = simfolder::image(1, 384);
    expected.replace(8, 8, "12345678");
    QCOMPARE(folder.file("a.bin"), expected);
}

namespace {

// Lets no file of this process grow past limit bytes while it lives: every
// write beyond fails with EFBIG, as on a full disk.
class filesizelimit
{
public:
    // The soft limit holds for the whole process, so the object should live only around the call
    // that has to fail; other files written meanwhile are limited too.
    explicit filesizelimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process. It is ignored before the limit is lowered, so a
        // write past the limit returns an error instead.
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Only the soft limit is lowered. The hard one stays, because without privileges a process
        // cannot raise it again, and the destructor could not restore the old state.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~filesizelimit()
    {
        // The limit goes back first and the signal second, the reverse of the constructor, so no
        // moment exists with the low limit and the deadly default action.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit saved{};
    // The handler found on entry, put back as it was rather than assuming the default.
    void (*previous)(int) = nullptr;
};

} // namespace

// A write that cannot be stored answers an error and leaves the image file as
// it was, not half old and half new.
void tst_simulated::failedpersistkeepstheimage()
{
    simfolder folder;
    const QByteArray original = simfolder::image(1, 384);
    folder.add("a.bin", original);
    folder.ini("persist=true");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    {
        // Nothing may be stored from byte 100 on: the page at 96 is cut after
        // its fourth byte.
        filesizelimit limit(100);
        // Bytes 96 to 99 still fit below the limit and 100 to 103 do not, so a plain write would
        // store half a page before it fails.
        QCOMPARE(writepage(handle, 96, "12345678"), uint(LUMBRA_I2C_WRITE_ERROR));
    }
    QCOMPARE(folder.file("a.bin").toHex(' '), original.toHex(' '));
    // Listing hidden files too makes sure that no temporary file or backup is left in the folder
    // by the failed write.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.bin", "lumbra-sim.ini"}));
    QByteArray bytes;
    // Memory must agree with the file: had the page been kept in memory after the error, a read
    // back would report success for something that was never stored.
    QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes, original.left(256));

    // Once files may grow again the same write is stored whole.
    QCOMPARE(writepage(handle, 96, "12345678"), uint(LUMBRA_OK));
    QByteArray expected = original;
    expected.replace(96, 8, "12345678");
    QCOMPARE(folder.file("a.bin").toHex(' '), expected.toHex(' '));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.bin", "lumbra-sim.ini"}));
}

// Another process writes other pages of the same image: each write applies
// only its own page to what the file holds, under the file's lock, in place.
void tst_simulated::persistappliesthepageinplace()
{
    simfolder folder;
    const QByteArray original = simfolder::image(1, 384);
    folder.add("a.bin", original);
    folder.ini("persist=true");
    const QString image = folder.path() + "/a.bin";
    const QByteArray name = QFile::encodeName(image);
    // A hard link is a second name for the same file. If the library wrote a new file and renamed
    // it over the old one, this name would keep the old content. Its ending is not .bin, so it
    // does not become a second display.
    QCOMPARE(::link(name.constData(), QFile::encodeName(folder.path() + "/a.copy").constData()), 0);
    // Giving a file to another owner needs privileges, so the test has to run with them. The
    // unusual ids and mode would be lost if the file were replaced by a new one.
    QCOMPARE(::chown(name.constData(), 12345, 12346), 0);
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));

    // The other process holds the lock. A write that cannot get it within
    // its bounded wait fails and leaves the file alone: it returns while the
    // lock is still held, so the order is seen, not guessed from a pause.
    QFile other(image);
    QVERIFY(other.open(QIODevice::ReadWrite));
    // A flock lock belongs to the open file and not to the process, so this separate open shuts
    // out the library just as another process would.
    QCOMPARE(::flock(other.handle(), LOCK_EX), 0);
    QCOMPARE(writepage(handle, 0, "abcdefgh"), uint(LUMBRA_I2C_WRITE_ERROR));
    QCOMPARE(folder.file("a.bin").toHex(' '), original.toHex(' '));

    // It changes page 16 meanwhile; a write started now applies its own page
    // to what the file holds once the lock is free.
    QVERIFY(other.seek(16));
    QCOMPARE(other.write("otherpg!"), 8);
    // QFile buffers its writes; the page must reach the file before the lock is released, or the
    // library would read the old bytes.
    QVERIFY(other.flush());
    std::atomic<bool> started{false};
    // It starts as an error, so a thread that never stored its result cannot look like a success.
    std::atomic<lumbra_result> result{LUMBRA_UNKNOWN_ERROR};
    std::thread writer([&] {
        started = true;
        result = writepage(handle, 0, "ABCDEFGH");
    });
    // This waits only until the thread runs. Whether it then finds the lock held or already free,
    // its write must succeed and the outcome is the same.
    QTRY_VERIFY_WITH_TIMEOUT(started, 60000);
    ::flock(other.handle(), LOCK_UN);
    // The thread uses the local variables by reference, and its result is final only after the
    // join.
    writer.join();
    QCOMPARE(uint(result), uint(LUMBRA_OK));

    // The library loaded the image before page 16 changed. Both pages appear in the expected file,
    // so writing back the whole image from memory would undo the other change and fail here.
    QByteArray expected = original;
    expected.replace(0, 8, "ABCDEFGH");
    expected.replace(16, 8, "otherpg!");
    QCOMPARE(folder.file("a.bin").toHex(' '), expected.toHex(' '));
    QCOMPARE(folder.file("a.copy").toHex(' '), expected.toHex(' ')); // still the same file
    struct stat info {};
    QCOMPARE(::stat(name.constData(), &info), 0);
    QCOMPARE(info.st_uid, uid_t(12345));
    QCOMPARE(info.st_gid, gid_t(12346));
    // The mask keeps the permission bits and drops the file type, which st_mode holds as well.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void tst_simulated::ignoredwritesdifferonreadback()
{
    simfolder folder;
    folder.add("a.bin", simfolder::image(1));
    folder.ini("persist=true\n[a.bin]\nignorewrites=true\n");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    // All 32 pages are sent and each one is acknowledged, so the results alone give no hint that
    // the display kept its old content.
    for (int offset = 0; offset < 256; offset += 8)
        QCOMPARE(writepage(handle, offset, QByteArray(8, '\0')), uint(LUMBRA_OK));
    QByteArray bytes;
    QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
    // ignorewrites applies to the file as well: although persist is on, neither the memory nor the
    // file changes.
    QCOMPARE(bytes, simfolder::image(1));
    QCOMPARE(folder.file("a.bin"), simfolder::image(1));
}

void tst_simulated::manydisplays()
{
    simfolder folder;
    // More displays than a single byte can number, so handles or counters of that width would
    // show.
    const int count = 300;
    for (int i = 0; i < count; ++i)
        folder.add(QString("display-%1.bin").arg(i, 3, 10, QChar('0')), simfolder::image(i));

    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    int seen = 0;
    lumbra_handle handle = 0;
    for (lumbra_result result = EnumGetFirst(&handle); result == LUMBRA_OK; result = EnumGetNext(&handle)) {
        QByteArray bytes;
        QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
        QCOMPARE(bytes, simfolder::image(seen));
        ++seen;
    }
    QCOMPARE(seen, count);
}

void tst_simulated::missingfolder()
{
    QTemporaryDir parent;
    // A name inside a fresh temporary folder is certain not to exist.
    qputenv("LUMBRA_SIMULATION", parent.filePath("gone").toLocal8Bit());
    QCOMPARE(InitLumbra(), uint(LUMBRA_DRIVER_NOT_AVAILABLE));
    lumbra_handle handle = 0;
    // A failed start leaves an empty list, so a caller that goes on regardless gets the normal end
    // of the enumeration and no displays.
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_NO_MORE_DEVICES));
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    qunsetenv("LUMBRA_SIMULATION");
}

void tst_simulated::driverlog()
{
    simfolder folder;
    // drvsetup calls these without InitLumbra.
    QCOMPARE(InstallDriver(0, 1), uint(LUMBRA_OK));
    QCOMPARE(UninstallDriver(), uint(LUMBRA_OK));
    QCOMPARE(InstallDriver(2, 0), uint(LUMBRA_OK));
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(UninstallDriver(), uint(LUMBRA_OK));
    // One line per call with its two arguments, in order. The entries from before InitLumbra are
    // still there, so starting the library does not empty the log.
    QCOMPARE(folder.file("lumbra-driver.log"),
             QByteArray("InstallDriver 0 1\nUninstallDriver\nInstallDriver 2 0\nUninstallDriver\n"));
    // the log is no display
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_NO_MORE_DEVICES));
}

void tst_simulated::samplesfolder()
{
    // The shipped samples: four displays with valid headers, nothing written back.
    qputenv("LUMBRA_SIMULATION", VELQUIN_SOURCE_DIR "/samples/displays");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    int count = 0;
    lumbra_handle handle = 0;
    for (lumbra_result result = EnumGetFirst(&handle); result == LUMBRA_OK; result = EnumGetNext(&handle)) {
        QByteArray bytes;
        QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
        // These eight bytes are the fixed header that begins every EDID.
        QCOMPARE(bytes.left(8).toHex(), QByteArray("00ffffffffffff00"));
        ++count;
    }
    qunsetenv("LUMBRA_SIMULATION");
    QCOMPARE(count, 4);
}

// Three displays cover the cases: a.bin has no keys, b.bin names another file as the system's
// copy, and c.bin sets its connector and names a file that does not exist.
void tst_simulated::systemside()
{
    simfolder folder;
    const QByteArray a = simfolder::image(0x10);
    const QByteArray override = simfolder::image(0x70, 128);
    folder.add("a.bin", a);
    folder.add("b.bin", simfolder::image(0x40, 128));
    folder.add("c.bin", simfolder::image(0x20));
    folder.add("b-system.edid", override);
    folder.ini("[b.bin]\nsystem=b-system.edid\n[c.bin]\nconnector=card1-HDMI-A-1\nsystem=gone.edid\n");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));

    char name[32];
    // Without a connector key the name is made from the handle, as for 1 and 2; the third is taken
    // from the ini.
    const QList<QByteArray> names{"card0-Virtual-1", "card0-Virtual-2", "card1-HDMI-A-1"};
    for (uint h = 1; h <= 3; ++h) {
        QCOMPARE(GetConnectorName(h, name, sizeof name), uint(LUMBRA_OK));
        QCOMPARE(QByteArray(name), names[int(h) - 1]);
    }

    // The buffer is larger than any answer here, so the length must come from the data and not
    // from the size passed in.
    QByteArray bytes(300, char(0xAA));
    auto *buffer = reinterpret_cast<uint8_t *>(bytes.data());
    uint32_t length = 0;
    // Without a system key the kernel has what the EEPROM holds, writes included.
    QCOMPARE(writepage(1, 8, QByteArray(8, char(0xEE))), uint(LUMBRA_OK));
    QCOMPARE(ReadSystemEDID(1, buffer, 300, &length), uint(LUMBRA_OK));
    QCOMPARE(length, 256u);
    QByteArray written = a;
    written.replace(8, 8, QByteArray(8, char(0xEE)));
    QCOMPARE(bytes.left(256), written);

    QCOMPARE(ReadSystemEDID(2, buffer, 300, &length), uint(LUMBRA_OK));
    QCOMPARE(length, 128u);
    QCOMPARE(bytes.left(128), override);
    // A buffer that is too small is no error: the copy is cut and length tells how much was
    // delivered, here 100 of 128 bytes.
    QCOMPARE(ReadSystemEDID(2, buffer, 100, &length), uint(LUMBRA_OK));
    QCOMPARE(length, 100u);
    // The display itself still gives its own bytes.
    QByteArray own;
    // The two sources stay apart: the override changes what the system reports, never what is read
    // from the display.
    QCOMPARE(readedid(2, own), uint(LUMBRA_OK));
    QCOMPARE(own.left(128), simfolder::image(0x40, 128));

    // Read at every call: a changed file shows at once.
    folder.add("b-system.edid", a);
    QCOMPARE(ReadSystemEDID(2, buffer, 300, &length), uint(LUMBRA_OK));
    QCOMPARE(length, 256u);

    // A missing file was no obstacle for InitLumbra and shows only when it is read. The length
    // must go to 0, since it still holds 256 from the call before.
    QCOMPARE(ReadSystemEDID(3, buffer, 300, &length), uint(LUMBRA_DATA_NOT_FOUND));
    QCOMPARE(length, 0u);
    QCOMPARE(ReadSystemEDID(4, buffer, 300, &length), uint(LUMBRA_INVALID_DEVICE));
    QCOMPARE(GetConnectorName(4, name, sizeof name), uint(LUMBRA_INVALID_DEVICE));
}

// Both values are checked by their form when the ini is read: system=a.edid is accepted although
// the folder holds no such file.
void tst_simulated::systemkeys_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<uint>("expected");

    const uint ok = LUMBRA_OK;
    const uint bad = LUMBRA_BAD_INSTRUCTION;
    QTest::newRow("connector") << QByteArray("connector=card0-DVI-I-1") << ok;
    QTest::newRow("connector without card") << QByteArray("connector=DVI-I-1") << bad;
    // The value begins properly with a card, so the slash and the dots behind it have to be
    // checked as well.
    QTest::newRow("connector with a slash") << QByteArray("connector=card0-../x") << bad;
    QTest::newRow("connector with a blank") << QByteArray("connector=card0-DVI I") << bad;
    QTest::newRow("system") << QByteArray("system=a.edid") << ok;
    QTest::newRow("system as a path") << QByteArray("system=../a.edid") << bad;
    // Two dots contain no slash, so a check for slashes alone would let the parent folder through.
    QTest::newRow("system as the parent") << QByteArray("system=..") << bad;
    QTest::newRow("system empty") << QByteArray("system=") << bad;
    // The empty line is a mark for the test, which then writes a system key above any section.
    QTest::newRow("global system") << QByteArray("") << bad;
}

void tst_simulated::systemkeys()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, expected);

    simfolder folder;
    folder.add("a.bin", simfolder::image(0x10));
    // Both keys belong to a display's section only.
    folder.ini(line.isEmpty() ? QByteArray("system=a.edid\n") : "[a.bin]\n" + line + "\n");
    // The capture is in place while InitLumbra runs; its text is not compared, as only the result
    // matters here.
    const stderrcapture errors;
    QCOMPARE(InitLumbra(), expected);
}

// Two reads are compared for each setup: one may fall back to the kernel's copy, the other may
// not. The names in readgives stand for byte arrays that the test builds.
void tst_simulated::busonly_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<uint>("handle");
    QTest::addColumn<uint>("readresult");
    QTest::addColumn<QString>("readgives"); // "image", "system" or "zeros"
    QTest::addColumn<uint>("busresult");    // ReadBusEDID256 gives the image or zeros

    const uint ok = LUMBRA_OK;
    const uint readerror = LUMBRA_I2C_READ_ERROR;
    QTest::newRow("bus answers") << QByteArray() << 1u << ok << "image" << ok;
    QTest::newRow("bus fails: the kernel's copy, bus-only fails")
        << QByteArray("[a.bin]\nbusfault=0x70000011\nsystem=a-system.edid\n") << 1u << ok << "system" << readerror;
    QTest::newRow("bus fails, no system key: the image as the kernel read it")
        << QByteArray("[a.bin]\nbusfault=0x70000011\n") << 1u << ok << "image" << readerror;
    // With the bus failing and no copy to fall back on, ReadEDID256 fails as well and gives zeros.
    QTest::newRow("bus fails, the kernel's copy is gone")
        << QByteArray("[a.bin]\nbusfault=0x70000011\nsystem=gone.edid\n") << 1u << readerror << "zeros" << readerror;
    // A different code shows that both functions pass on the fault from the ini, and not a fixed
    // read error or the missing file's own code.
    QTest::newRow("bus fails with another code") << QByteArray("[a.bin]\nbusfault=0x70000007\nsystem=gone.edid\n")
                                                 << 1u << uint(LUMBRA_DRIVER_NOT_OPEN) << "zeros"
                                                 << uint(LUMBRA_DRIVER_NOT_OPEN);
    // readfault is stronger than busfault: the system's copy exists here and is still not used.
    QTest::newRow("read fault: both fail") << QByteArray("[a.bin]\nreadfault=0x70000015\nsystem=a-system.edid\n")
                                           << 1u << uint(LUMBRA_READ_CAPABILITY_FAULT) << "zeros"
                                           << uint(LUMBRA_READ_CAPABILITY_FAULT);
    QTest::newRow("bus fault of another display") << QByteArray("[b.bin]\nbusfault=0x70000011\n") << 1u << ok
                                                  << "image" << ok;
    QTest::newRow("unknown handle") << QByteArray() << 3u << uint(LUMBRA_INVALID_DEVICE) << "zeros"
                                    << uint(LUMBRA_INVALID_DEVICE);
}

// ReadBusEDID256 never answers with the kernel's copy, which ReadEDID256
// takes when the bus does not answer.
void tst_simulated::busonly()
{
    QFETCH(QByteArray, ini);
    QFETCH(uint, handle);
    QFETCH(uint, readresult);
    QFETCH(QString, readgives);
    QFETCH(uint, busresult);

    simfolder folder;
    const QByteArray a = simfolder::image(0x10);
    const QByteArray system = simfolder::image(0x70, 128);
    folder.add("a.bin", a);
    folder.add("b.bin", simfolder::image(0x40));
    folder.add("a-system.edid", system);
    if (!ini.isEmpty())
        folder.ini(ini);
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle first = 0;
    QCOMPARE(EnumGetFirst(&first), uint(LUMBRA_OK));

    QByteArray bytes;
    QCOMPARE(readedid(handle, bytes), readresult);
    const QByteArray zeros(256, '\0');
    // The copy has 128 bytes and the caller always gets 256, so the rest is expected as zeros.
    const QByteArray fromkernel = system + QByteArray(128, '\0');
    QCOMPARE(bytes.toHex(' '), (readgives == "image" ? a : readgives == "system" ? fromkernel : zeros).toHex(' '));

    // The filler shows that a failing call itself clears the buffer, even for an unknown handle.
    QByteArray bus(256, char(0xAA));
    QCOMPARE(ReadBusEDID256(handle, reinterpret_cast<uint8_t *>(bus.data())), busresult);
    QCOMPARE(bus.toHex(' '), (busresult == LUMBRA_OK ? a : zeros).toHex(' '));
}

// An image longer than 256 bytes is an E-DDC memory: ReadEDID256 gives its
// first segment as before, ReadEDIDBlocks every block asked for (zeros past
// the image), the kernel's copy all of it; page writes reach only the first
// 256 bytes. segmentnack refuses the blocks behind the first segment.
void tst_simulated::longimages()
{
    simfolder folder;
    // 896 bytes are seven blocks of 128. Both displays get the same image, so any difference
    // between them comes from segmentnack alone.
    const QByteArray seven = simfolder::image(0x10, 896);
    folder.add("a.bin", seven);
    folder.add("b.bin", seven);
    folder.ini("[b.bin]\nsegmentnack=true\n");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));

    QByteArray bytes;
    QCOMPARE(readedid(1, bytes), uint(LUMBRA_OK));
    QCOMPARE(bytes, seven.left(256));

    // 1 and 2 stay inside the first 256 bytes, 3 is the first count to need a second segment, 7 is
    // the whole image and 8 asks for one block beyond it.
    for (int blocks : {1, 2, 3, 7, 8}) {
        QByteArray all(blocks * 128, char(0xAA));
        QCOMPARE(ReadEDIDBlocks(1, reinterpret_cast<uint8_t *>(all.data()), uint32_t(blocks)), uint(LUMBRA_OK));
        QCOMPARE(all, (seven + QByteArray(128, '\0')).left(blocks * 128));
        // The buffer is filled again because the read before left valid blocks in it, which could
        // hide a call that writes nothing.
        all.fill(char(0xAA));
        QCOMPARE(ReadEDIDBlocks(2, reinterpret_cast<uint8_t *>(all.data()), uint32_t(blocks)),
                 uint(blocks > 2 ? LUMBRA_I2C_READ_ERROR : LUMBRA_OK));
        // A refused segment fails the whole read: even the first two blocks, which the display
        // does give, come back as zeros, so no partial EDID is left in the buffer.
        QCOMPARE(all, blocks > 2 ? QByteArray(blocks * 128, '\0') : seven.left(blocks * 128));
    }

    QByteArray copy(1000, char(0xAA));
    uint32_t length = 0;
    QCOMPARE(ReadSystemEDID(1, reinterpret_cast<uint8_t *>(copy.data()), 1000, &length), uint(LUMBRA_OK));
    // The length is that of the image, neither the 1000 offered nor the 256 bytes of the first
    // segment.
    QCOMPARE(length, 896u);
    QCOMPARE(copy.left(896), seven);

    // A page write changes the first segment; the further ones stay.
    QCOMPARE(writepage(1, 248, QByteArray(8, char(0xEE))), uint(LUMBRA_OK));
    QByteArray all(896, '\0');
    QCOMPARE(ReadEDIDBlocks(1, reinterpret_cast<uint8_t *>(all.data()), 7), uint(LUMBRA_OK));
    // The expected image joins the untouched 248 bytes, the new page and everything from 256 on,
    // so each side of the border is checked.
    QCOMPARE(all, seven.left(248) + QByteArray(8, char(0xEE)) + seven.mid(256));
}

QTEST_APPLESS_MAIN(tst_simulated)
#include "tst_simulated.moc"
