// The real backend through the exported functions, against fake sysfs trees,
// a fake I2C bus and a fake module loader.
#include "devi2ctransport.h"
#include "fakesysfs.h"
#include "lumbra.h"
#include "simfolder.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using lumbra::i2cstatus;
// These tests call the library's exported functions and check three things: the result code, the
// bytes handed back, and the transactions that reached the fake bus. A typical test builds a
// temporary tree of connectors, sets how the bus will answer, calls InitLumbra, starts an
// enumeration to obtain handle 1 and then makes the call under test. The order matters, because
// handles belong to the snapshot that EnumGetFirst takes. Most cases are rows of a data table that
// differ in one condition from a working neighbour. The tests of the opened device node go below
// the exported functions and call the transport and its node check directly.
Q_DECLARE_METATYPE(lumbra::i2cstatus)

namespace {

// An EDID file whose bytes tell which connector it came from.
QByteArray marked(int marker, int size = 256)
{
    // The marker overwrites byte 0, which in a real EDID is the first byte of the fixed header, so
    // the tests also rely on the bytes passing through without the header being judged. Keep
    // markers below 0x80: tests compare int(bytes[0]), and a larger value would come back negative
    // where char is signed.
    QByteArray bytes = simfolder::image(0x30, size);
    bytes[0] = char(marker);
    return bytes;
}

QByteArray padded(QByteArray bytes)
{
    // The array is a copy, so the caller's data keeps its length. A 128-byte file becomes those
    // 128 bytes followed by 128 zeros, which is what a 256-byte read is expected to return for it.
    bytes.resize(256, '\0');
    return bytes;
}

// Starts a new enumeration as a side effect, so it replaces the snapshot and renumbers the
// handles. A failure comes back as 0, which no display uses because handles count from 1;
// comparing the result with 1 therefore checks the call and the numbering together.
lumbra_handle firsthandle()
{
    lumbra_handle handle = 0;
    return EnumGetFirst(&handle) == LUMBRA_OK ? handle : 0;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data", runs the table first and then
// calls the test once per row. A new slot has to keep that naming, or its QFETCH calls find no
// data.
class tst_drm : public QObject
{
    Q_OBJECT

private slots:
    void initcodes_data();
    void initcodes();
    void enumeration();
    void snapshotuntilnextfirst();
    void read_data();
    void read();
    void readbus_data();
    void readbus();
    void write_data();
    void write();
    void writetoadisplaythatisgone_data();
    void writetoadisplaythatisgone();
    void onlythelinkedbus_data();
    void onlythelinkedbus();
    void readafterwrite_data();
    void readafterwrite();
    void onlythebusnode_data();
    void onlythebusnode();
    void badinputtouchesnothing();
    void readblocks_data();
    void readblocks();
    void systemcopy_data();
    void systemcopy();
    void unreadablecopy_data();
    void unreadablecopy();
    void connectorname_data();
    void connectorname();
    void driver_data();
    void driver();
    void realtransportclassifies();
    void busnode_data();
    void busnode();
};

void tst_drm::initcodes_data()
{
    QTest::addColumn<bool>("drmclass");
    QTest::addColumn<QStringList>("devnodes");
    QTest::addColumn<uint>("expected");

    // Both halves are needed for LUMBRA_OK: the DRM class folder and at least one device node
    // named i2c- plus a number.
    QTest::newRow("connectors and i2c nodes") << true << QStringList{"i2c-0", "i2c-3"} << uint(LUMBRA_OK);
    // None of these names is a bus node: one is unrelated, one lacks the number and one has a
    // letter in its place. A check that matched just the prefix "i2c" would wrongly pass this row.
    QTest::newRow("i2c-dev not loaded") << true << QStringList{"null", "i2c", "i2c-x"}
                                        << uint(LUMBRA_DRIVER_NOT_AVAILABLE);
    QTest::newRow("no DRM class at all") << false << QStringList{"i2c-0"} << uint(LUMBRA_DRIVER_NOT_AVAILABLE);
}

void tst_drm::initcodes()
{
    QFETCH(bool, drmclass);
    QFETCH(QStringList, devnodes);
    QFETCH(uint, expected);

    fakesysfs tree;
    // The tree starts out with a DRM class folder, so this case has to take it away, and before
    // InitLumbra looks.
    if (!drmclass)
        tree.removesys();
    for (const QString &node : devnodes)
        tree.devnode(node);
    QCOMPARE(InitLumbra(), expected);
    // The 5 is a sentinel. No row creates a connector, so EnumGetFirst finds nothing, and the
    // value must still be 5 afterwards: an enumeration that ends does not write to the caller's
    // handle.
    lumbra_handle handle = 5;
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_NO_MORE_DEVICES));
    QCOMPARE(handle, 5u);
}

void tst_drm::enumeration()
{
    fakesysfs tree;
    tree.bus->answer = i2cstatus::nodevice; // reads come from the edid files
    // The connectors are created out of order and the marker gives the expected place. Numbers
    // must sort as numbers: HDMI-A-2 comes before HDMI-A-10 and card2 before card10, where a plain
    // text sort would swap both pairs.
    tree.connector("card0-HDMI-A-1", "connected", marked(1), 3);
    tree.connector("card0-HDMI-A-10", "connected", marked(3));
    tree.connector("card0-HDMI-A-2", "connected", marked(2), -1, {6});
    // Marker 99 stands for entries that must not get a handle: a connector that is not "connected"
    // (here "disconnected", below "unknown"), or a folder whose name is not card, number, dash,
    // connector.
    tree.connector("card0-VGA-1", "disconnected", marked(99), 4);
    tree.connector("card0-DP-1", "unknown", marked(99));
    tree.connector("card10-DP-1", "connected", marked(6));
    tree.connector("card2-eDP-1", "connected", marked(5, 128));
    tree.connector("card1-DP-3", "connected", marked(4));
    tree.connector("cardX-DP-1", "connected", marked(99));
    tree.connector("card0", "connected", marked(99));
    tree.connector("renderD128", "connected", marked(99));
    tree.devnode("i2c-3");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));

    QList<int> markers;
    QList<lumbra_handle> handles;
    lumbra_handle handle = 0;
    // The read inside the loop also shows that using a handle does not disturb the enumeration's
    // position.
    for (lumbra_result result = EnumGetFirst(&handle); result == LUMBRA_OK; result = EnumGetNext(&handle)) {
        handles << handle;
        QByteArray bytes;
        QCOMPARE(readedid(handle, bytes), uint(LUMBRA_OK));
        markers << int(bytes[0]);
    }
    QCOMPARE(markers, (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(handles, (QList<lumbra_handle>{1, 2, 3, 4, 5, 6}));
    // Asking again after the end repeats the same answer and leaves the last handle, 6, in place.
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_NO_MORE_DEVICES));
    QCOMPARE(handle, 6u);
}

void tst_drm::snapshotuntilnextfirst()
{
    fakesysfs tree;
    tree.bus->answer = i2cstatus::denied;
    tree.connector("card0-HDMI-A-1", "connected", marked(1));
    tree.connector("card0-HDMI-A-2", "connected", marked(2));
    // Without any device node the init reports the driver as missing, yet the enumeration and
    // reads below still work, because they need just the connector folders and their edid files.
    QCOMPARE(InitLumbra(), uint(LUMBRA_DRIVER_NOT_AVAILABLE));
    lumbra_handle handle = 0;
    // EnumGetNext before the first EnumGetFirst has its own code, distinct from reaching the end
    // of the list.
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_ENUM_NOT_STARTED));
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));

    // The change is made behind the snapshot's back: handle 2 must keep meaning HDMI-A-2 until the
    // next EnumGetFirst.
    tree.setstatus("card0-HDMI-A-1", "disconnected");
    QByteArray bytes;
    QCOMPARE(readedid(2, bytes), uint(LUMBRA_OK)); // the snapshot still holds both
    QCOMPARE(int(bytes[0]), 2);

    // The new snapshot drops HDMI-A-1, so HDMI-A-2 moves from handle 2 to handle 1 and handle 2 no
    // longer exists. Callers cannot carry a handle across an EnumGetFirst.
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));
    QCOMPARE(readedid(1, bytes), uint(LUMBRA_OK));
    QCOMPARE(int(bytes[0]), 2);
    QCOMPARE(readedid(2, bytes), uint(LUMBRA_INVALID_DEVICE));
    QCOMPARE(bytes, QByteArray(256, '\0'));
}

void tst_drm::read_data()
{
    QTest::addColumn<int>("ddc");
    QTest::addColumn<QList<int>>("children");
    QTest::addColumn<QByteArray>("edidfile"); // null: no file
    QTest::addColumn<i2cstatus>("answer");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<QString>("source");  // "bus", "file" or "zeros"
    QTest::addColumn<int>("triedbus");    // the bus asked, or -1

    const QByteArray full = marked(7);
    const QByteArray half = marked(8, 128);
    // A null array and an empty one mean different things to the tree: null creates no edid file,
    // while "" creates one with no bytes, as the kernel shows for a connector without an EDID.
    const QByteArray none;
    const QByteArray empty("");
    const uint ok = LUMBRA_OK;

    QTest::newRow("own bus answers") << 3 << QList<int>{} << full << i2cstatus::ok << ok << "bus" << 3;
    QTest::newRow("bus of a DP connector") << -1 << QList<int>{7} << full << i2cstatus::ok << ok << "bus" << 7;
    // Where both kinds of link exist the ddc link wins: bus 3 is asked and bus 7 stays untouched.
    QTest::newRow("ddc link before child bus") << 3 << QList<int>{7} << full << i2cstatus::ok << ok << "bus" << 3;
    QTest::newRow("no rights: 128-byte file") << 3 << QList<int>{} << half << i2cstatus::denied << ok << "file" << 3;
    QTest::newRow("no i2c-dev: file") << 3 << QList<int>{} << full << i2cstatus::nodevice << ok << "file" << 3;
    QTest::newRow("bus fails: file") << 3 << QList<int>{} << full << i2cstatus::transferfailed << ok << "file" << 3;
    // With no copy to fall back to, the code tells how far the read got: a transfer that failed on
    // a reachable bus gives LUMBRA_I2C_READ_ERROR, while the rows without a bus or without its
    // node give LUMBRA_INVALID_EDID.
    QTest::newRow("bus fails, no file") << 3 << QList<int>{} << none << i2cstatus::transferfailed
                                        << uint(LUMBRA_I2C_READ_ERROR) << "zeros" << 3;
    QTest::newRow("bus fails, empty file") << 3 << QList<int>{} << empty << i2cstatus::transferfailed
                                           << uint(LUMBRA_I2C_READ_ERROR) << "zeros" << 3;
    // The bus would answer if asked, so the file's bytes and the empty log together prove that no
    // bus number was invented.
    QTest::newRow("no bus, 128-byte file") << -1 << QList<int>{} << half << i2cstatus::ok << ok << "file" << -1;
    QTest::newRow("no bus, no file") << -1 << QList<int>{} << none << i2cstatus::ok << uint(LUMBRA_INVALID_EDID)
                                     << "zeros" << -1;
    QTest::newRow("no bus, empty file") << -1 << QList<int>{} << empty << i2cstatus::ok
                                        << uint(LUMBRA_INVALID_EDID) << "zeros" << -1;
    QTest::newRow("unbound i2c-dev, no file") << 3 << QList<int>{} << none << i2cstatus::nodevice
                                              << uint(LUMBRA_INVALID_EDID) << "zeros" << 3;
    // Two candidates give no way to tell which one belongs to the display, so neither is tried and
    // the file is used.
    QTest::newRow("two child buses: not guessed") << -1 << QList<int>{7, 8} << half << i2cstatus::ok << ok << "file"
                                                  << -1;
}

void tst_drm::read()
{
    QFETCH(int, ddc);
    QFETCH(QList<int>, children);
    QFETCH(QByteArray, edidfile);
    QFETCH(i2cstatus, answer);
    QFETCH(uint, expected);
    QFETCH(QString, source);
    QFETCH(int, triedbus);

    fakesysfs tree;
    tree.connector("card0-DP-2", "connected", edidfile, ddc, children);
    // The bus marker 0x55 differs from the file markers 7 and 8, so the first byte returned shows
    // the source.
    const QByteArray onbus = marked(0x55);
    tree.bus->answer = answer;
    // Buses 3 and 7 hold the same bytes, so the data cannot show which one was asked; the device
    // name in the log does that below.
    tree.bus->memories[tree.device(3)] = onbus;
    tree.bus->memories[tree.device(7)] = onbus;
    // The result is not compared: this test adds no device node of its own, and reads have to work
    // whatever the init reports about the driver.
    InitLumbra();
    QCOMPARE(firsthandle(), 1u);

    QByteArray bytes;
    QCOMPARE(readedid(1, bytes), expected);
    // Comparing as hex text makes a mismatch readable in the test output.
    const QByteArray wanted = source == "bus" ? onbus : source == "file" ? padded(edidfile) : QByteArray(256, '\0');
    QCOMPARE(bytes.toHex(' '), wanted.toHex(' '));

    if (triedbus < 0) {
        QVERIFY(tree.bus->log.isEmpty());
        return;
    }
    // One entry even in the failing rows: a bus that fails is not tried a second time before the
    // read falls back to the file.
    QCOMPARE(tree.bus->log.size(), 1);
    const fakebus::transaction &done = tree.bus->log.first();
    QCOMPARE(done.device, tree.device(triedbus));
    // offset 0, then 256 bytes, from the EDID memory in one transaction
    QCOMPARE(done.messages.size(), 2);
    QCOMPARE(done.messages[0].address, uint16_t(0x50));
    QCOMPARE(done.messages[0].read, false);
    QCOMPARE(done.messages[0].data, QByteArray(1, '\0'));
    QCOMPARE(done.messages[1].address, uint16_t(0x50));
    QCOMPARE(done.messages[1].read, true);
    QCOMPARE(done.messages[1].data.size(), 256);
}

void tst_drm::readbus_data()
{
    QTest::addColumn<int>("ddc");
    QTest::addColumn<i2cstatus>("answer");
    QTest::addColumn<uint>("expected");

    QTest::newRow("bus answers") << 3 << i2cstatus::ok << uint(LUMBRA_OK);
    QTest::newRow("bus fails: no kernel's copy") << 3 << i2cstatus::transferfailed << uint(LUMBRA_I2C_READ_ERROR);
    // No rights and a busy bus share one code, as both mean that the node exists but could not be
    // used. The two rows below differ from each other: a bus known from sysfs without a node is
    // "not installed", while no known bus at all is "not open".
    QTest::newRow("no rights") << 3 << i2cstatus::denied << uint(LUMBRA_DRIVER_OPEN_FAILED);
    QTest::newRow("bus busy") << 3 << i2cstatus::openfailed << uint(LUMBRA_DRIVER_OPEN_FAILED);
    QTest::newRow("no i2c-dev") << 3 << i2cstatus::nodevice << uint(LUMBRA_DRIVER_NOT_INSTALLED);
    QTest::newRow("no bus in sysfs") << -1 << i2cstatus::ok << uint(LUMBRA_DRIVER_NOT_OPEN);
}

// The bus-only read gives the EEPROM's bytes or nothing, however good the
// kernel's copy is that ReadEDID256 would fall back to.
void tst_drm::readbus()
{
    QFETCH(int, ddc);
    QFETCH(i2cstatus, answer);
    QFETCH(uint, expected);

    fakesysfs tree;
    const QByteArray kernel = marked(7);
    tree.connector("card0-DP-2", "connected", kernel, ddc, {});
    const QByteArray onbus = marked(0x55);
    tree.bus->answer = answer;
    tree.bus->memories[tree.device(3)] = onbus;
    InitLumbra();
    QCOMPARE(firsthandle(), 1u);

    // Filled with 0xAA so that the zeros expected after a failure must have been written by the
    // call.
    QByteArray bytes(256, char(0xAA));
    QCOMPARE(ReadBusEDID256(1, reinterpret_cast<uint8_t *>(bytes.data())), expected);
    QCOMPARE(bytes.toHex(' '), (expected == LUMBRA_OK ? onbus : QByteArray(256, '\0')).toHex(' '));
    // Checked before the ordinary read below, which adds a transaction of its own to the log.
    QCOMPARE(tree.bus->log.size(), ddc < 0 ? 0 : 1);
    if (ddc >= 0) {
        QCOMPARE(tree.bus->log.first().messages.size(), 2);
        QCOMPARE(tree.bus->log.first().messages[1].data.size(), 256);
    }
    // The ordinary read still takes the copy where the bus fails.
    QByteArray ordinary;
    // This also shows that a failed bus-only read leaves the display's state alone: the next
    // ordinary read may still use the kernel's copy, unlike after a write.
    QCOMPARE(readedid(1, ordinary), uint(LUMBRA_OK));
    QCOMPARE(ordinary, expected == LUMBRA_OK ? onbus : kernel);
    // There is one connector, so handle 2 is the first that does not exist.
    QCOMPARE(ReadBusEDID256(2, reinterpret_cast<uint8_t *>(bytes.data())), uint(LUMBRA_INVALID_DEVICE));
}

void tst_drm::write_data()
{
    QTest::addColumn<int>("ddc");
    QTest::addColumn<QList<int>>("children");
    QTest::addColumn<uint>("handle");
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<i2cstatus>("answer");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<int>("triedbus"); // the bus written to, or -1: nothing sent

    const QList<int> nochild;
    // The length counts the offset byte as well: 9 is one offset byte plus a full page of 8, and 2
    // is the offset plus a single data byte. These are the two ends of the accepted range.
    QTest::newRow("page on the ddc bus") << 3 << nochild << 1u << 0x50u << 9 << i2cstatus::ok << uint(LUMBRA_OK) << 3;
    QTest::newRow("one byte on the ddc bus") << 3 << nochild << 1u << 0x50u << 2 << i2cstatus::ok << uint(LUMBRA_OK)
                                             << 3;
    QTest::newRow("page on a DP child bus") << -1 << QList<int>{7} << 1u << 0x50u << 9 << i2cstatus::ok
                                            << uint(LUMBRA_OK) << 7;
    QTest::newRow("address 0x51") << 3 << nochild << 1u << 0x51u << 9 << i2cstatus::ok
                                  << uint(LUMBRA_INVALID_I2C_ADDRESS) << -1;
    QTest::newRow("address 0x37 (DDC/CI)") << 3 << nochild << 1u << 0x37u << 9 << i2cstatus::ok
                                           << uint(LUMBRA_INVALID_I2C_ADDRESS) << -1;
    // 0xA0 is 0x50 shifted left by one, the form that includes the read/write bit. It must be
    // refused and not converted.
    QTest::newRow("8-bit address 0xA0") << 3 << nochild << 1u << 0xA0u << 9 << i2cstatus::ok
                                        << uint(LUMBRA_INVALID_I2C_ADDRESS) << -1;
    // The low 16 bits of 0x10050 are 0x0050. The address has to be checked at full width, because
    // a message holds it in 16 bits and cutting it first would turn this value into a valid one.
    QTest::newRow("address 0x10050") << 3 << nochild << 1u << 0x10050u << 9 << i2cstatus::ok
                                     << uint(LUMBRA_INVALID_I2C_ADDRESS) << -1;
    // One byte would be an offset with no data behind it, and 10 bytes in the next row would be 9
    // data bytes, one more than a page. Both are refused before the bus is touched.
    QTest::newRow("length 1") << 3 << nochild << 1u << 0x50u << 1 << i2cstatus::ok << uint(LUMBRA_INVALID_PARAMETER)
                              << -1;
    QTest::newRow("length 10") << 3 << nochild << 1u << 0x50u << 10 << i2cstatus::ok
                               << uint(LUMBRA_INVALID_PARAMETER) << -1;
    QTest::newRow("unknown handle") << 3 << nochild << 2u << 0x50u << 9 << i2cstatus::ok
                                    << uint(LUMBRA_INVALID_DEVICE) << -1;
    QTest::newRow("no ddc bus in sysfs") << -1 << nochild << 1u << 0x50u << 9 << i2cstatus::ok
                                         << uint(LUMBRA_DRIVER_NOT_OPEN) << -1;
    QTest::newRow("two child buses") << -1 << QList<int>{7, 8} << 1u << 0x50u << 9 << i2cstatus::ok
                                     << uint(LUMBRA_DRIVER_NOT_OPEN) << -1;
    // From here on the request itself is valid and the bus fails, so the attempt appears in the
    // log, unlike in the rows with -1.
    QTest::newRow("no i2c-dev node") << 3 << nochild << 1u << 0x50u << 9 << i2cstatus::nodevice
                                     << uint(LUMBRA_DRIVER_NOT_INSTALLED) << 3;
    QTest::newRow("no rights") << 3 << nochild << 1u << 0x50u << 9 << i2cstatus::denied
                               << uint(LUMBRA_DRIVER_OPEN_FAILED) << 3;
    QTest::newRow("bus busy") << 3 << nochild << 1u << 0x50u << 9 << i2cstatus::openfailed
                              << uint(LUMBRA_DRIVER_OPEN_FAILED) << 3;
    QTest::newRow("no acknowledge") << 3 << nochild << 1u << 0x50u << 9 << i2cstatus::transferfailed
                                    << uint(LUMBRA_I2C_WRITE_ERROR) << 3;
}

void tst_drm::write()
{
    QFETCH(int, ddc);
    QFETCH(QList<int>, children);
    QFETCH(uint, handle);
    QFETCH(uint, address);
    QFETCH(int, length);
    QFETCH(i2cstatus, answer);
    QFETCH(uint, expected);
    QFETCH(int, triedbus);

    fakesysfs tree;
    tree.connector("card0-HDMI-A-1", "connected", marked(1), ddc, children);
    tree.devnode("i2c-3");
    tree.bus->answer = answer;
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(firsthandle(), 1u);

    // The first byte, 0x10, is the offset in the memory and the nine after it are data. The array
    // has ten bytes so that the "length 10" row still points at readable memory.
    const QByteArray page = QByteArray::fromHex("10a1a2a3a4a5a6a7a8a9");
    QCOMPARE(WriteI2CBuf(handle, address, reinterpret_cast<const uint8_t *>(page.constData()), uint32_t(length), 0),
             expected);
    if (triedbus < 0) {
        QVERIFY(tree.bus->log.isEmpty());
        return;
    }
    QCOMPARE(tree.bus->log.size(), 1);
    const fakebus::transaction &done = tree.bus->log.first();
    QCOMPARE(done.device, tree.device(triedbus));
    // Offset and data must travel in a single message. Split in two, the data would follow a new
    // start condition and its first byte would be taken as an offset.
    QCOMPARE(done.messages.size(), 1);
    QCOMPARE(done.messages[0].address, uint16_t(0x50));
    QCOMPARE(done.messages[0].read, false);
    QCOMPARE(done.messages[0].data, page.left(length));
}

void tst_drm::writetoadisplaythatisgone_data()
{
    QTest::addColumn<QByteArray>("status"); // the connector's status after the first page; null: its folder is gone

    QTest::newRow("still connected") << QByteArray("connected");
    QTest::newRow("unplugged") << QByteArray("disconnected");
    // A status that does not say "connected" counts as gone, even when it does not claim that the
    // display was unplugged.
    QTest::newRow("unknown") << QByteArray("unknown");
    QTest::newRow("connector removed with its card") << QByteArray();
}

// Every page looks at the connector's status again: once the display is
// unplugged after the enumeration, nothing more goes to its bus.
void tst_drm::writetoadisplaythatisgone()
{
    QFETCH(QByteArray, status);

    fakesysfs tree;
    tree.connector("card0-HDMI-A-1", "connected", marked(1), 3);
    tree.devnode("i2c-3");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(firsthandle(), 1u);

    const QByteArray page = QByteArray::fromHex("00a1a2a3a4a5a6a7a8");
    const auto *bytes = reinterpret_cast<const uint8_t *>(page.constData());
    // The first page must succeed, so that a refusal of the second can come just from the changed
    // status.
    QCOMPARE(WriteI2CBuf(1, 0x50, bytes, 9, 0), uint(LUMBRA_OK));
    // The null status removes the whole connector folder, so there is no status file left to read;
    // that must count as gone too, not as an error to ignore.
    if (status.isNull())
        QVERIFY(QDir(tree.sys() + "/card0-HDMI-A-1").removeRecursively());
    else
        tree.setstatus("card0-HDMI-A-1", status);

    const bool connected = status == "connected";
    // Handle 1 is still in the snapshot, but the write answers as if it were unknown. The log then
    // keeps one entry, the first page.
    QCOMPARE(WriteI2CBuf(1, 0x50, bytes, 9, 0), connected ? uint(LUMBRA_OK) : uint(LUMBRA_INVALID_DEVICE));
    QCOMPARE(tree.bus->log.size(), connected ? 2 : 1);
}

void tst_drm::onlythelinkedbus_data()
{
    // As the rows show, "name>target" plans a link, a trailing slash a folder and a bare name a
    // plain file.
    QTest::addColumn<QStringList>("entries"); // inside the connector folder, as fakesysfs::make takes them
    QTest::addColumn<QStringList>("made");    // below the temporary folder
    QTest::addColumn<int>("bus");             // the bus used, or -1: none

    const QString adapter = "sys/devices/pci0000:00/0000:00:02.0/";
    // The three steps up lead from sys/class/drm/card0-HDMI-A-1 to sys, and the rest of the target
    // then names the adapter below sys/devices.
    const QString tolink = "ddc>../../../devices/pci0000:00/0000:00:02.0/";
    QTest::newRow("ddc link to the adapter") << QStringList{tolink + "i2c-3"} << QStringList{adapter + "i2c-3/"} << 3;
    QTest::newRow("ddc link dangles") << QStringList{tolink + "i2c-3"} << QStringList{} << -1;
    // A ddc entry that leads nowhere does not open the way to the child bus: falling back to bus 7
    // would be a guess against what sysfs says.
    QTest::newRow("ddc link dangles, one child bus") << QStringList{tolink + "i2c-3", "i2c-7/"} << QStringList{}
                                                     << -1;
    // Four steps up leave the sys folder, so the target exists and is even named i2c-3, but lies
    // outside the device tree. The name alone must not be enough.
    QTest::newRow("ddc link leaves the device tree") << QStringList{"ddc>../../../../elsewhere/i2c-3"}
                                                     << QStringList{"elsewhere/i2c-3/"} << -1;
    QTest::newRow("absolute ddc link elsewhere") << QStringList{"ddc>@/elsewhere/i2c-3"}
                                                 << QStringList{"elsewhere/i2c-3/"} << -1;
    QTest::newRow("ddc link into the DRM class") << QStringList{"ddc>../i2c-3"} << QStringList{"sys/class/drm/i2c-3/"}
                                                 << -1;
    QTest::newRow("ddc link to a file") << QStringList{tolink + "i2c-3"} << QStringList{adapter + "i2c-3"} << -1;
    // The path passes through i2c-3 but ends at a device on that bus. The last part of the
    // resolved path has to be the adapter.
    QTest::newRow("ddc link to a client") << QStringList{tolink + "i2c-3/3-0050"}
                                          << QStringList{adapter + "i2c-3/3-0050/"} << -1;
    // Read as a number, 03 would become bus 3, a different name from the one in the tree. The text
    // must match the number's plain form.
    QTest::newRow("ddc link with a leading zero") << QStringList{tolink + "i2c-03"} << QStringList{adapter + "i2c-03/"}
                                                  << -1;
    // The mere presence of something called ddc rules out the child bus, even when it is a plain
    // file.
    QTest::newRow("ddc not a link, one child bus") << QStringList{"ddc", "i2c-7/"} << QStringList{} << -1;
    QTest::newRow("child bus folder") << QStringList{"i2c-7/"} << QStringList{} << 7;
    // The rule for child buses is the reverse of the one for ddc: a child has to be a real folder
    // inside the connector, and a link is refused even if its target is a proper adapter.
    QTest::newRow("child bus a link") << QStringList{"i2c-7>../../../devices/pci0000:00/0000:00:02.0/i2c-7"}
                                      << QStringList{adapter + "i2c-7/"} << -1;
    QTest::newRow("child bus a file") << QStringList{"i2c-7"} << QStringList{} << -1;
    QTest::newRow("child bus with a leading zero") << QStringList{"i2c-07/"} << QStringList{} << -1;
}

// A write goes only to the adapter that sysfs itself links to the connector;
// anything unclear about the link sends nothing, and a read takes the edid file.
void tst_drm::onlythelinkedbus()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, made);
    QFETCH(int, bus);

    fakesysfs tree;
    const QString folder = tree.sys() + "/card0-HDMI-A-1";
    // Created without a bus, so that the entries planned below are the only bus information in the
    // folder.
    tree.connector("card0-HDMI-A-1", "connected", marked(1));
    for (const QString &planned : made)
        tree.make(tree.root(), planned);
    for (const QString &planned : entries)
        tree.make(folder, planned);
    // Several buses are ready to answer, so a wrongly chosen one would show up as 0x55 instead of
    // failing quietly into the edid file.
    for (int n : {1, 3, 7})
        tree.bus->memories[tree.device(n)] = marked(0x55);
    tree.devnode("i2c-3");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(firsthandle(), 1u);

    const QByteArray page = QByteArray::fromHex("10a1a2a3a4a5a6a7a8");
    QCOMPARE(WriteI2CBuf(1, 0x50, reinterpret_cast<const uint8_t *>(page.constData()), 9, 0),
             bus >= 0 ? uint(LUMBRA_OK) : uint(LUMBRA_DRIVER_NOT_OPEN));
    // In the refused rows the write sent nothing, so the display does not count as written to and
    // the edid file may still answer, with marker 1.
    QByteArray bytes;
    QCOMPARE(readedid(1, bytes), uint(LUMBRA_OK));
    QCOMPARE(int(bytes[0]), bus >= 0 ? 0x55 : 1);

    if (bus < 0) {
        QVERIFY(tree.bus->log.isEmpty());
        return;
    }
    // One entry for the write and one for the read, both on the same bus.
    QCOMPARE(tree.bus->log.size(), 2);
    QCOMPARE(tree.bus->log[0].device, tree.device(bus));
    QCOMPARE(tree.bus->log[1].device, tree.device(bus));
}

void tst_drm::readafterwrite_data()
{
    QTest::addColumn<uint>("writeto");          // the handle written to, 0: none
    QTest::addColumn<i2cstatus>("writeanswer");
    QTest::addColumn<bool>("reenumerate");      // EnumGetFirst between write and read
    QTest::addColumn<i2cstatus>("readanswer");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<QString>("source");        // "bus", "file" or "zeros"

    const uint ok = LUMBRA_OK;
    const uint readerror = LUMBRA_I2C_READ_ERROR;
    // The first two rows are the baseline: the same bus failures that become errors after a write
    // are covered by the file here.
    QTest::newRow("no write: bus fails, file") << 0u << i2cstatus::ok << false << i2cstatus::transferfailed << ok
                                               << "file";
    QTest::newRow("no write: no rights, file") << 0u << i2cstatus::ok << false << i2cstatus::denied << ok << "file";
    QTest::newRow("after a write: bus answers") << 1u << i2cstatus::ok << false << i2cstatus::ok << ok << "bus";
    QTest::newRow("after a write: bus fails") << 1u << i2cstatus::ok << false << i2cstatus::transferfailed
                                              << readerror << "zeros";
    // After a write the different bus failures all collapse into LUMBRA_I2C_READ_ERROR, where the
    // bus-only read would name the cause.
    QTest::newRow("after a write: no rights") << 1u << i2cstatus::ok << false << i2cstatus::denied << readerror
                                              << "zeros";
    QTest::newRow("after a write: bus busy") << 1u << i2cstatus::ok << false << i2cstatus::openfailed << readerror
                                             << "zeros";
    QTest::newRow("after a write: i2c-dev gone") << 1u << i2cstatus::ok << false << i2cstatus::nodevice
                                                 << readerror << "zeros";
    // A write that was not acknowledged counts as well: part of the page may have arrived, so the
    // copy can no longer be relied on.
    QTest::newRow("after a refused write: bus fails") << 1u << i2cstatus::transferfailed << false
                                                      << i2cstatus::transferfailed << readerror << "zeros";
    // The mark belongs to one display. Writing to handle 2 leaves the copy of handle 1 usable.
    QTest::newRow("write to the other display: file") << 2u << i2cstatus::ok << false << i2cstatus::transferfailed
                                                      << ok << "file";
    // The mark lasts as long as the snapshot; a new EnumGetFirst clears it.
    QTest::newRow("new enumeration after the write: file") << 1u << i2cstatus::ok << true
                                                           << i2cstatus::transferfailed << ok << "file";
}

// Once a page went to a display's bus, the kernel's edid file may hold other
// bytes than the EEPROM: a read-back must never answer with it.
void tst_drm::readafterwrite()
{
    QFETCH(uint, writeto);
    QFETCH(i2cstatus, writeanswer);
    QFETCH(bool, reenumerate);
    QFETCH(i2cstatus, readanswer);
    QFETCH(uint, expected);
    QFETCH(QString, source);

    fakesysfs tree;
    const QByteArray cached = marked(1);
    const QByteArray onbus = marked(0x55);
    tree.connector("card0-HDMI-A-1", "connected", cached, 3);
    tree.connector("card0-HDMI-A-2", "connected", marked(2), 4);
    tree.devnode("i2c-3");
    tree.bus->memories[tree.device(3)] = onbus;
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(firsthandle(), 1u);

    if (writeto != 0) {
        // The fake gives the current answer to whatever is sent, so it is set once for the write
        // and again before the read.
        tree.bus->answer = writeanswer;
        writepage(writeto, 0x10, QByteArray::fromHex("a1a2a3a4a5a6a7a8"));
    }
    // Has to sit between the write and the read, since it is the new snapshot that clears the
    // mark.
    if (reenumerate)
        QCOMPARE(firsthandle(), 1u);
    tree.bus->answer = readanswer;
    // The log holds no entry or one at this point, depending on the row, so the read is counted
    // from here.
    const qsizetype before = tree.bus->log.size();

    QByteArray bytes;
    QCOMPARE(readedid(1, bytes), expected);
    const QByteArray wanted = source == "bus" ? onbus : source == "file" ? cached : QByteArray(256, '\0');
    QCOMPARE(bytes.toHex(' '), wanted.toHex(' '));
    // The bus is always asked first.
    QCOMPARE(tree.bus->log.size(), before + 1);
    QCOMPARE(tree.bus->log.last().device, tree.device(3));
}

void tst_drm::onlythebusnode_data()
{
    QTest::addColumn<QString>("change"); // what differs from a bus whose node sysfs names
    QTest::addColumn<bool>("sent");

    // The empty text matches none of the branches in the test, so the tree stays as it was built
    // and the write goes through.
    QTest::newRow("the node sysfs names") << "" << true;
    QTest::newRow("sysfs names another node") << "other numbers" << false;
    QTest::newRow("i2c-dev gives the bus no node") << "no numbers" << false;
    QTest::newRow("/dev/null's numbers under the bus name") << "null" << false;
    QTest::newRow("bus number reused once resolved") << "reused" << false;
}

// The node opened under the bus's name must be the i2c-dev node that sysfs
// gives for the adapter the connector's ddc link resolves to, checked after
// opening; otherwise nothing is sent and a read takes the kernel's copy.
void tst_drm::onlythebusnode()
{
    QFETCH(QString, change);
    QFETCH(bool, sent);

    fakesysfs tree;
    tree.connector("card0-HDMI-A-1", "connected", marked(1), 3);
    tree.devnode("i2c-3");
    tree.bus->memories[tree.device(3)] = marked(0x55);
    // Sysfs keeps the numbers of the adapter's device node here, as text in the form major:minor.
    const QString numbers = tree.root() + "/sys/devices/pci0000:00/0000:00:02.0/i2c-3/i2c-dev/i2c-3/dev";
    if (change == "other numbers") {
        QFile file(numbers);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Major 89 belongs to i2c-dev and the minor is the bus number, so sysfs now names the node
        // of bus 4 while the library opens the one of bus 3.
        file.write("89:4\n");
    } else if (change == "no numbers") {
        QVERIFY(QFile::remove(numbers));
    } else if (change == "null") {
        // The reverse case: sysfs is right, but what is opened under the bus's name carries other
        // device numbers.
        tree.bus->nodes[tree.device(3)] = makedev(1, 3);
    } else if (change == "reused") {
        // Every time between resolving and opening, the adapters change
        // places: the node opened is no longer the connector's bus.
        tree.make(tree.root(), "sys/devices/pci0000:00/0000:00:02.0/i2c-5/");
        const QString link = tree.sys() + "/card0-HDMI-A-1/ddc";
        // The link path is captured by value because the function runs later, during the write and
        // the read, when this block's local variable is gone.
        tree.bus->opened = [link]() {
            // The target flips between i2c-3 and i2c-5 whenever the hook runs, so resolving the
            // link again after opening gives the other adapter, and a retry meets the same swap.
            const QString target = QFile::symLinkTarget(link);
            // The old link must go first, because QFile::link does not replace an existing entry.
            QFile::remove(link);
            QFile::link(target.endsWith("i2c-3") ? "../../../devices/pci0000:00/0000:00:02.0/i2c-5"
                                                 : "../../../devices/pci0000:00/0000:00:02.0/i2c-3",
                        link);
        };
    }
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    QCOMPARE(firsthandle(), 1u);

    const QByteArray page = QByteArray::fromHex("10a1a2a3a4a5a6a7a8");
    QCOMPARE(WriteI2CBuf(1, 0x50, reinterpret_cast<const uint8_t *>(page.constData()), 9, 0),
             sent ? uint(LUMBRA_OK) : uint(LUMBRA_DRIVER_OPEN_FAILED));
    QByteArray bytes;
    // A write refused at the node check sent nothing, so the copy is still allowed for this read.
    QCOMPARE(readedid(1, bytes), uint(LUMBRA_OK));
    QCOMPARE(int(bytes[0]), sent ? 0x55 : 1);
    // The fake logs a transaction just when the node check has accepted the node, hence no entry
    // at all for the refused rows.
    QCOMPARE(tree.bus->log.size(), sent ? 2 : 0);
}

void tst_drm::badinputtouchesnothing()
{
    fakesysfs tree;
    tree.connector("card0-HDMI-A-1", "connected", marked(1), 3);
    tree.connector("card0-HDMI-A-2", "connected", marked(2), 4);
    tree.devnode("i2c-3");
    QCOMPARE(InitLumbra(), uint(LUMBRA_OK));
    lumbra_handle handle = 0;
    // Puts the enumeration on the first display, so that the last check can tell whether a bad
    // call moved it.
    QCOMPARE(EnumGetFirst(&handle), uint(LUMBRA_OK));

    QCOMPARE(EnumGetFirst(nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(EnumGetNext(nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(ReadEDID256(1, nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(ReadBusEDID256(1, nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(WriteI2CBuf(1, 0x50, nullptr, 9, 0), uint(LUMBRA_INVALID_PARAMETER));
    // Both arguments are bad here. The null pointer is reported, so parameters are checked before
    // the handle.
    QCOMPARE(ReadEDID256(0, nullptr), uint(LUMBRA_INVALID_PARAMETER));
    QByteArray bytes;
    // 0 and the largest value are the ends of the handle range. Handles count from 1, so turning 0
    // into a list index by subtracting 1 would wrap around.
    QCOMPARE(readedid(0, bytes), uint(LUMBRA_INVALID_DEVICE));
    QCOMPARE(readedid(0xFFFFFFFFu, bytes), uint(LUMBRA_INVALID_DEVICE));
    QCOMPARE(bytes, QByteArray(256, '\0'));
    QVERIFY(tree.bus->log.isEmpty());

    // The two calls with a null pointer neither restarted nor advanced the enumeration: the next
    // display is still the second.
    QCOMPARE(EnumGetNext(&handle), uint(LUMBRA_OK));
    QCOMPARE(handle, 2u);
}

void tst_drm::driver_data()
{
    QTest::addColumn<bool>("install");
    // The loader answers as the kernel does, with 0 or a negative errno. The cause is not passed
    // on: refused and missing modules give the same code.
    QTest::addColumn<int>("answer");
    QTest::addColumn<uint>("expected");

    QTest::newRow("install") << true << 0 << uint(LUMBRA_OK);
    QTest::newRow("install refused") << true << -EPERM << uint(LUMBRA_DRIVER_INSTALL_FAILED);
    QTest::newRow("install: no such module") << true << -ENOENT << uint(LUMBRA_DRIVER_INSTALL_FAILED);
    QTest::newRow("uninstall") << false << 0 << uint(LUMBRA_OK);
    QTest::newRow("uninstall: in use") << false << -EBUSY << uint(LUMBRA_DRIVER_UNINSTALL_FAILED);
}

void tst_drm::driver()
{
    QFETCH(bool, install);
    QFETCH(int, answer);
    QFETCH(uint, expected);

    fakesysfs tree;
    tree.modules->answer = answer;
    QCOMPARE(install ? InstallDriver(0, 1) : UninstallDriver(), expected);
    // The list must match in full, so a failed call is not repeated and no other module is
    // touched.
    QCOMPARE(tree.modules->calls, QStringList{install ? "load i2c-dev" : "unload i2c-dev"});
}

void tst_drm::realtransportclassifies()
{
    // Only paths inside a temporary folder: no real bus is opened.
    QTemporaryDir dir;
    lumbra::devi2ctransport transport;
    uint8_t offset = 0;
    // The message points at the local offset byte, which has to outlive the transfers below.
    lumbra::i2cmessage message;
    message.address = 0x50;
    message.data = &offset;
    message.length = 1;
    int asked = 0;
    // Accepts whatever node it is given and counts the questions. The count of 0 at the end proves
    // that the transport turned the paths down by itself, before it consulted the caller's check.
    const lumbra::nodecheck anynode = [&asked](dev_t) {
        ++asked;
        return true;
    };
    // Nothing exists under this name. A missing node is reported apart from one that exists but
    // cannot be used, and the exported functions turn that difference into separate result codes.
    QCOMPARE(transport.transfer(dir.filePath("i2c-9").toStdString(), anynode, &message, 1), i2cstatus::nodevice);

    // A plain file opens and locks, but is no device node: nothing is sent to it.
    QFile plain(dir.filePath("i2c-4"));
    // Opening for writing creates the empty file; it is closed again so that the transport's own
    // open and lock meet no other user.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(transport.transfer(plain.fileName().toStdString(), anynode, &message, 1), i2cstatus::openfailed);

    // A character device that is no i2c-dev node gets no ioctl either, even
    // when the caller would take any node.
    QCOMPARE(transport.transfer("/dev/null", anynode, &message, 1), i2cstatus::openfailed);
    QCOMPARE(asked, 0);
}

void tst_drm::busnode_data()
{
    QTest::addColumn<uint>("mode");      // the file type of the opened node
    QTest::addColumn<uint>("nodemajor"); // its device numbers
    QTest::addColumn<uint>("nodeminor");
    QTest::addColumn<QString>("sysfs");  // the numbers sysfs gives for the bus; empty: no check at all
    QTest::addColumn<bool>("accepted");

    QTest::newRow("the adapter's own node") << uint(S_IFCHR) << 89u << 3u << "89:3" << true;
    // Minor 0 is a valid bus and must not be mistaken for "no number".
    QTest::newRow("bus 0's node") << uint(S_IFCHR) << 89u << 0u << "89:0" << true;
    QTest::newRow("another adapter's node") << uint(S_IFCHR) << 89u << 4u << "89:3" << false;
    // Comparing the minor alone would accept this node, so the whole device number has to match.
    QTest::newRow("the node of a bus with the same minor under another major")
        << uint(S_IFCHR) << 90u << 3u << "89:3" << false;
    QTest::newRow("/dev/null's numbers") << uint(S_IFCHR) << 1u << 3u << "89:3" << false;
    // Only the major number tells these from the bus: a sysfs that names them
    // must not let them through.
    QTest::newRow("/dev/null's numbers, named by sysfs") << uint(S_IFCHR) << 1u << 3u << "1:3" << false;
    QTest::newRow("major 90, named by sysfs") << uint(S_IFCHR) << 90u << 3u << "90:3" << false;
    // Character and block devices have separate number spaces, so equal numbers do not make this
    // the same device. The file type has to be checked as well.
    QTest::newRow("a block device with the bus's numbers") << uint(S_IFBLK) << 89u << 3u << "89:3" << false;
    QTest::newRow("a regular file") << uint(S_IFREG) << 89u << 3u << "89:3" << false;
    QTest::newRow("a FIFO") << uint(S_IFIFO) << 89u << 3u << "89:3" << false;
    // A missing check refuses the node. It must not be read as "no restriction".
    QTest::newRow("no check given") << uint(S_IFCHR) << 89u << 3u << "" << false;
}

// The classification of the opened node, fed as the kernel would describe it;
// the kernel lab checks the same rules against real nodes.
void tst_drm::busnode()
{
    QFETCH(uint, mode);
    QFETCH(uint, nodemajor);
    QFETCH(uint, nodeminor);
    QFETCH(QString, sysfs);
    QFETCH(bool, accepted);

    struct stat node {};
    // Permission bits are added as on a real node, so the file type has to be masked out;
    // comparing the whole mode with S_IFCHR would fail.
    node.st_mode = mode | 0600;
    node.st_rdev = makedev(nodemajor, nodeminor);
    lumbra::nodecheck isbus;
    // For an empty text isbus stays without a function, which is the "no check given" row.
    if (!sysfs.isEmpty()) {
        // "89:3" is split at the colon into major 89 and minor 3.
        const dev_t expected = makedev(sysfs.section(':', 0, 0).toUInt(), sysfs.section(':', 1, 1).toUInt());
        isbus = [expected](dev_t opened) { return opened == expected; };
    }
    QCOMPARE(lumbra::isbusnode(node, isbus), accepted);
}

// Blocks beyond 1 lie in further 256-byte segments: one transfer each, the
// segment number written to 0x30 first (never for segment 0), as the kernel
// reads them; a segment pointer that is not acknowledged falls back to the
// kernel's copy, all of it.
void tst_drm::readblocks_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("nack");
    QTest::addColumn<QByteArray>("edidfile");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<QString>("source"); // "bus", "file" or "zeros"

    const uint ok = LUMBRA_OK;
    QTest::newRow("1 block") << 1 << false << marked(1, 384) << ok << "bus";
    QTest::newRow("2 blocks") << 2 << false << marked(1, 384) << ok << "bus";
    QTest::newRow("3 blocks") << 3 << false << marked(1, 384) << ok << "bus";
    // 7 blocks are 896 bytes: three full segments and a last one of 128 bytes.
    QTest::newRow("7 blocks") << 7 << false << marked(1, 896) << ok << "bus";
    // The largest request: 32768 bytes in 128 segments, numbered 0 to 127.
    QTest::newRow("256 blocks") << 256 << false << marked(1, 384) << ok << "bus";
    QTest::newRow("segment NACK: the copy") << 3 << true << marked(1, 384) << ok << "file";
    // 896 bytes are asked but the file has 384, so the remaining 512 must be zeros. The bytes of
    // segment 0, which the bus did deliver, must not be mixed in.
    QTest::newRow("segment NACK: a shorter copy") << 7 << true << marked(1, 384) << ok << "file";
    QTest::newRow("segment NACK, no copy") << 3 << true << QByteArray() << uint(LUMBRA_I2C_READ_ERROR) << "zeros";
    // The bus would refuse a segment number, but 256 bytes fit in segment 0, where none is sent,
    // so the read succeeds.
    QTest::newRow("2 blocks need no segment") << 2 << true << marked(1, 384) << ok << "bus";
}

void tst_drm::readblocks()
{
    QFETCH(int, blocks);
    QFETCH(bool, nack);
    QFETCH(QByteArray, edidfile);
    QFETCH(uint, expected);
    QFETCH(QString, source);

    fakesysfs tree;
    tree.connector("card0-DP-1", "connected", edidfile, 3);
    QByteArray memory = simfolder::image(0x40, 256 * 128);
    // The second byte of each block becomes its index, 0 to 255, so a segment read twice or stored
    // in the wrong place changes the comparison.
    for (int i = 0; i < memory.size(); i += 128)
        memory[i + 1] = char(i / 128); // each block says which it is
    tree.bus->memories[tree.device(3)] = memory;
    tree.bus->nacksegment = nack;
    InitLumbra();
    QCOMPARE(firsthandle(), 1u);

    const int length = blocks * 128;
    // One byte more than asked serves as a guard. It is checked right after the call and cut off
    // before the contents are compared.
    QByteArray bytes(length + 1, char(0xEE));
    QCOMPARE(ReadEDIDBlocks(1, reinterpret_cast<uint8_t *>(bytes.data()), uint32_t(blocks)), expected);
    QCOMPARE(bytes.at(length), char(0xEE)); // nothing past the blocks asked
    bytes.chop(1);
    // Cut to the request first, then filled up with zeros, which covers a file that is longer than
    // the request as well as one that is shorter.
    QByteArray file = edidfile.left(length);
    file.resize(length, '\0');
    const QByteArray wanted = source == "bus" ? memory.left(length) : source == "file" ? file : QByteArray(length, '\0');
    QCOMPARE(bytes.toHex(' '), wanted.toHex(' '));

    // One transaction a segment until one fails: 0x30 takes the segment
    // number alone, 0x50 the offset 0, then the segment's bytes are read.
    const int segments = (length + 255) / 256;
    // With the segment refused, segment 0 still succeeds and the transaction for segment 1 fails,
    // so at most two are seen: 7 blocks stop after 2 of 4, and 2 blocks need just 1.
    const int transfers = nack ? qMin(segments, 2) : segments;
    QCOMPARE(tree.bus->log.size(), transfers);
    for (int s = 0; s < transfers; ++s) {
        const QList<fakebus::message> &messages = tree.bus->log.at(s).messages;
        // Skips the segment message where there is one: segment 0 has two messages, the later ones
        // three.
        const int first = s == 0 ? 0 : 1;
        QCOMPARE(messages.size(), first + 2);
        if (s > 0) {
            QCOMPARE(messages[0].address, uint16_t(LUMBRA_SEGMENT_ADDRESS));
            QCOMPARE(messages[0].read, false);
            QCOMPARE(messages[0].data, QByteArray(1, char(s)));
        }
        QCOMPARE(messages[first].address, uint16_t(LUMBRA_EDID_ADDRESS));
        QCOMPARE(messages[first].read, false);
        QCOMPARE(messages[first].data, QByteArray(1, '\0'));
        QCOMPARE(messages[first + 1].address, uint16_t(LUMBRA_EDID_ADDRESS));
        QCOMPARE(messages[first + 1].read, true);
        // The last segment may be short. For 7 blocks, segment 3 asks for 896 - 768 = 128 bytes.
        QCOMPARE(messages[first + 1].data.size(), qMin(256, length - 256 * s));
    }

    QCOMPARE(ReadEDIDBlocks(1, reinterpret_cast<uint8_t *>(bytes.data()), 0), uint(LUMBRA_INVALID_PARAMETER));
    // 257 is one past the limit, and the buffer is smaller than that request, so the count has to
    // be refused before anything is written.
    QCOMPARE(ReadEDIDBlocks(1, reinterpret_cast<uint8_t *>(bytes.data()), 257), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(ReadEDIDBlocks(1, nullptr, 1), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(ReadEDIDBlocks(2, reinterpret_cast<uint8_t *>(bytes.data()), 1), uint(LUMBRA_INVALID_DEVICE));
    QCOMPARE(bytes.left(128), QByteArray(128, '\0')); // a failed read leaves zeros
}

void tst_drm::systemcopy_data()
{
    QTest::addColumn<QByteArray>("edidfile"); // null: no file
    QTest::addColumn<uint>("size");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<int>("length");

    const QByteArray none;
    const uint ok = LUMBRA_OK;
    QTest::newRow("128 bytes") << marked(1, 128) << 256u << ok << 128;
    QTest::newRow("256 bytes") << marked(2) << 256u << ok << 256;
    // Room for 512 bytes, but the file has 384: the length reported is what was copied, not the
    // size of the buffer.
    QTest::newRow("384 bytes, all asked") << marked(3, 384) << 512u << ok << 384;
    QTest::newRow("384 bytes, 256 asked") << marked(4, 384) << 256u << ok << 256;
    // A size of 0 is valid and still tells whether a copy exists: the answer is OK with length 0
    // here, but LUMBRA_DATA_NOT_FOUND where there is no file.
    QTest::newRow("none asked of a copy") << marked(5) << 0u << ok << 0;
    QTest::newRow("no file") << none << 256u << uint(LUMBRA_DATA_NOT_FOUND) << 0;
    QTest::newRow("empty file") << QByteArray("") << 256u << uint(LUMBRA_DATA_NOT_FOUND) << 0;
}

void tst_drm::systemcopy()
{
    QFETCH(QByteArray, edidfile);
    QFETCH(uint, size);
    QFETCH(uint, expected);
    QFETCH(int, length);

    fakesysfs tree;
    tree.connector("card0-DVI-I-1", "connected", edidfile, 3);
    // The bus holds other bytes: the copy comes from the file, never the bus.
    tree.bus->memories[tree.device(3)] = marked(0x55);
    InitLumbra();
    QCOMPARE(firsthandle(), 1u);

    // 600 bytes exceed the largest size in the table, 512, so there is untouched space behind the
    // copy in all rows.
    QByteArray bytes(600, char(0xAA));
    // Starts at a value that no row expects, so the failing rows prove that the length is set to
    // 0.
    uint32_t got = 99;
    QCOMPARE(ReadSystemEDID(1, reinterpret_cast<uint8_t *>(bytes.data()), size, &got), expected);
    QCOMPARE(int(got), length);
    QCOMPARE(bytes.left(length), edidfile.left(length));
    QCOMPARE(bytes.mid(length), QByteArray(600 - length, char(0xAA))); // nothing past what it has
    QVERIFY(tree.bus->log.isEmpty());

    // Read afresh at every call: an override shows without a new enumeration.
    if (expected == LUMBRA_OK && size >= 256) {
        tree.connector("card0-DVI-I-1", "connected", marked(9, 256));
        QCOMPARE(ReadSystemEDID(1, reinterpret_cast<uint8_t *>(bytes.data()), 256, &got), uint(LUMBRA_OK));
        QCOMPARE(got, 256u);
        QCOMPARE(bytes.left(256), marked(9, 256));
    }

    QCOMPARE(ReadSystemEDID(2, reinterpret_cast<uint8_t *>(bytes.data()), size, &got), uint(LUMBRA_INVALID_DEVICE));
    // A bad handle resets the length too, so a stale value from the call before cannot be taken
    // for data.
    QCOMPARE(got, 0u);
    // Refused in the row with size 0 as well: the buffer pointer is required even when nothing
    // would be copied.
    QCOMPARE(ReadSystemEDID(1, nullptr, size, &got), uint(LUMBRA_INVALID_PARAMETER));
    QCOMPARE(ReadSystemEDID(1, reinterpret_cast<uint8_t *>(bytes.data()), size, nullptr),
             uint(LUMBRA_INVALID_PARAMETER));
}

// A kernel copy that cannot be read answers 0x70000011, at once: a folder or
// a FIFO under the name is opened without waiting and refused.
void tst_drm::unreadablecopy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo") << "fifo";
}

void tst_drm::unreadablecopy()
{
    QFETCH(QString, kind);
    fakesysfs tree;
    // The null array leaves the edid name free for the folder or FIFO made below.
    tree.connector("card0-DVI-I-1", "connected", QByteArray(), 3);
    const QString path = tree.sys() + "/card0-DVI-I-1/edid";
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // With the bus failing, the ordinary read further down depends wholly on the copy.
    tree.bus->answer = i2cstatus::transferfailed;
    InitLumbra();
    QCOMPARE(firsthandle(), 1u);

    QByteArray bytes(256, char(0xAA));
    uint32_t got = 99;
    // An entry that exists but cannot be read differs from a missing or empty one, which gives
    // LUMBRA_DATA_NOT_FOUND.
    QCOMPARE(ReadSystemEDID(1, reinterpret_cast<uint8_t *>(bytes.data()), 256, &got), uint(LUMBRA_I2C_READ_ERROR));
    QCOMPARE(got, 0u);
    // The bus does not answer either: the read takes no copy.
    QCOMPARE(readedid(1, bytes), uint(LUMBRA_I2C_READ_ERROR));
    QCOMPARE(bytes, QByteArray(256, '\0'));
}

void tst_drm::connectorname_data()
{
    QTest::addColumn<uint>("handle");
    QTest::addColumn<uint>("size");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("first") << 1u << 64u << uint(LUMBRA_OK) << QByteArray("card0-DVI-I-1");
    QTest::newRow("second, by card") << 2u << 64u << uint(LUMBRA_OK) << QByteArray("card1-HDMI-A-2");
    // The name has 13 characters, and with its terminating zero it needs 14 bytes. A size of 13 in
    // the next row would have to drop the terminator, so the call fails and leaves an empty
    // string, not a cut name.
    QTest::newRow("exactly fits") << 1u << 14u << uint(LUMBRA_OK) << QByteArray("card0-DVI-I-1");
    QTest::newRow("one short") << 1u << 13u << uint(LUMBRA_BUFFER_TOO_SMALL) << QByteArray("");
    QTest::newRow("unknown handle") << 3u << 64u << uint(LUMBRA_INVALID_DEVICE) << QByteArray("");
}

void tst_drm::connectorname()
{
    QFETCH(uint, handle);
    QFETCH(uint, size);
    QFETCH(uint, expected);
    QFETCH(QByteArray, text);

    fakesysfs tree;
    // Created with card1 first, so handle 1 meaning card0 shows that sorting decides. The
    // disconnected VGA connector gets no handle, which makes 3 an unknown one.
    tree.connector("card1-HDMI-A-2", "connected", marked(2));
    tree.connector("card0-DVI-I-1", "connected", marked(1));
    tree.connector("card0-VGA-1", "disconnected");
    InitLumbra();
    QCOMPARE(firsthandle(), 1u);

    char buffer[64];
    // There is no zero byte in the buffer beforehand. Building the QByteArray below reads up to
    // the first zero, so the call has to terminate the text in the failing rows too.
    std::memset(buffer, 'x', sizeof buffer);
    QCOMPARE(GetConnectorName(handle, buffer, size), expected);
    QCOMPARE(QByteArray(buffer), text);
    QCOMPARE(GetConnectorName(1, nullptr, 64), uint(LUMBRA_INVALID_PARAMETER));
}

// No application object is created, so code tested here cannot depend on one or on an event loop.
// The class with Q_OBJECT sits in a source file, which is why the generated moc file is included
// after it.
QTEST_APPLESS_MAIN(tst_drm)
#include "tst_drm.moc"
