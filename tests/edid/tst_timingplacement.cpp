// Detailed timings placed, made preferred, moved and removed in real EDIDs:
// nothing else changes, no timing is lost, checksums stay right, EDID 1.3
// keeps a timing first, and edid-decode --check finds nothing new.
#include "editinvariants.h"
#include "timingdescriptor.h"
#include "timingplacement.h"
#include "vic.h"

#include <QtTest>

using namespace editinvariants;

namespace {

// The table tests get their rows from this list, so a file added here is run through adding,
// removing, moving and preferring alike. The checks address the first extension at byte 128.
const QStringList fixtures = {
    QStringLiteral("real/digital-apple-appa03e-470199.bin"), // EDID 1.4, two dummy slots
    QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"), // EDID 1.3, timings in the extension
    QStringLiteral("peers/lg-oled55e6v-hdmi.bin"),
    QStringLiteral("real/analog-hp-hwp0c02-383ad8.bin"), // four timings in the base block
    QStringLiteral("real/digital-others-cto9a13-086f49.bin"),
};

// The timing of a VIC with the image size of the EDID's screen.
QByteArray descriptor(int vic, const QByteArray &edid)
{
    // A detailed timing descriptor is 18 bytes long.
    unsigned char out[18];
    // Bytes 21 and 22 hold the screen size in cm and encode is given mm, so a byte of 52 becomes
    // 520. QVERIFY cannot be used in a function that returns a value, hence qFatal, which ends the
    // whole run.
    if (!timingdescriptor::encode(*::vic(vic), out, nullptr, at(edid, 21) * 10, at(edid, 22) * 10))
        qFatal("VIC %d cannot be a descriptor", vic);
    // The length is passed because a descriptor may contain zero bytes; the array copies them out
    // of the local buffer.
    return QByteArray(reinterpret_cast<const char *>(out), 18);
}

// Gives the contents of the timings in list order. Tests compare these instead of offsets, since
// an edit may shift a timing without changing it.
QList<QByteArray> timingbytes(const QByteArray &bytes)
{
    QList<QByteArray> all;
    for (const int o : timingplacement::timings(bytes))
        all << bytes.mid(o, 18);
    return all;
}

// The bytes of each 128-byte block, its checksum included, must add up to a multiple of 256. Bytes
// after the last full block are not looked at.
bool checksumsright(const QByteArray &bytes)
{
    for (int s = 0; s + 128 <= bytes.size(); s += 128) {
        int sum = 0;
        for (int i = s; i < s + 128; ++i)
            sum += at(bytes, i);
        if (sum % 256)
            return false;
    }
    return true;
}

// Real EDIDs may fail some checks to begin with, so only failures that the edit added count. A
// failing QVERIFY2 returns from this helper but not from its caller: the test is marked as failed
// and runs on.
void nonewfailures(const QByteArray &before, const QByteArray &after)
{
    const QStringList added = newfailures(before, after);
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
}

} // namespace

// The tests share one pattern: load a fixture, work out the expected bytes from it, call one edit
// of timingplacement and compare. Refused edits must hand back the input bytes. Accepted ones are
// also checked for checksums and new edid-decode failures.
class tst_timingplacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addtobase_data();
    void addtobase();
    void addtoextension_data();
    void addtoextension();
    void remove_data();
    void remove();
    void move_data();
    void move();
    void setpreferred_data();
    void setpreferred();
    void limits();
};

// Qt Test calls this before the other tests and runs none of them if it fails, so a missing
// edid-decode is reported once instead of in each row.
void tst_timingplacement::initTestCase()
{
    QVERIFY2(haveedidDecode(), "edid-decode (Debian package edid-decode) is needed to check the edited EDIDs");
}

void tst_timingplacement::addtobase_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : fixtures)
        QTest::addRow("%s", qPrintable(file)) << file;
}

void tst_timingplacement::addtobase()
{
    QFETCH(QString, file);
    const QByteArray before = fixture(file);
    // Negative when none of the four base slots can be given up; addtobase must then refuse and
    // report it through noslot.
    const int slot = timingplacement::freeslot(before);
    bool noslot = false;
    const QByteArray timing = descriptor(4, before); // 1280x720 at 60 Hz
    const editresult result = timingplacement::addtobase(before, reinterpret_cast<const unsigned char *>(timing.constData()), &noslot);
    QCOMPARE(noslot, slot < 0);
    if (slot < 0) {
        QVERIFY(!result.ok());
        QCOMPARE(result.bytes, before);
        return;
    }
    QVERIFY(result.ok());
    // Behind the last timing, the display descriptors after it one slot down.
    QList<QByteArray> expected;
    // The base block has four slots of 18 bytes from 54 to 125. Leaving out the free one keeps the
    // three whose contents must survive.
    for (const int o : {54, 72, 90, 108})
        if (o != slot)
            expected << before.mid(o, 18);
    int place = 0;
    // The first two bytes are the pixel clock. Zero marks a display descriptor, so place ends up
    // behind the last timing: with a timing and two display descriptors it is 1, and the new
    // timing becomes the second slot.
    for (int i = 0; i < expected.size(); ++i)
        if (at(expected[i], 0) || at(expected[i], 1))
            place = i + 1;
    expected.insert(place, timing);
    QCOMPARE(result.bytes.mid(54, 72), expected.join());
    QCOMPARE(result.bytes.left(54), before.left(54));
    // Byte 126 is the number of extensions. Byte 127 is the checksum, which changes with the edit
    // and is checked on its own below.
    QCOMPARE(result.bytes.mid(126, 1), before.mid(126, 1));
    QCOMPARE(result.bytes.mid(128), before.mid(128));
    QVERIFY(checksumsright(result.bytes));
    // The base block may carry range limits, and the timing just added must not fall outside them.
    QVERIFY(!timingplacement::outsidelimits(result.bytes, *vic(4)));
    nonewfailures(before, result.bytes);
}

void tst_timingplacement::addtoextension_data()
{
    addtobase_data();
}

// Timings go behind the last one until the extension is full; the one that
// does not fit is refused with the bytes it lacks.
void tst_timingplacement::addtoextension()
{
    QFETCH(QString, file);
    const QByteArray before = fixture(file);
    if (ctaextensions(before).isEmpty())
        QSKIP("no CTA-861 extension");
    const QByteArray timing = descriptor(4, before);
    QByteArray bytes = before;
    // Has no end condition: the loop ends when the extension is full, and the check on added at
    // the bottom stops it if that never happens.
    for (int added = 0;; ++added) {
        const QList<QByteArray> old = extensiondescriptors(bytes, 128);
        // Byte 2 of the extension says where its timings start, counted from the extension itself,
        // so end is the first byte behind the last timing.
        const int end = at(bytes, 130) + 18 * int(old.size());
        const editresult result = timingplacement::addtoextension(bytes, 128, reinterpret_cast<const unsigned char *>(timing.constData()));
        // Byte 127 holds the checksum. With timings from byte 4, six of them end at 112; a seventh
        // would end at 130 and is refused with 3 bytes missing.
        if (end + 18 > 127) {
            QVERIFY(!result.ok());
            QCOMPARE(result.missing, end + 18 - 127);
            QCOMPARE(result.bytes, bytes);
            break;
        }
        QVERIFY2(result.ok(), qPrintable(result.refusal));
        QCOMPARE(extensiondescriptors(result.bytes, 128), old + QList<QByteArray>{timing});
        // The start of the timings must not move, as that would mean the data blocks before them
        // were touched.
        QCOMPARE(at(result.bytes, 130), at(before, 130));
        QCOMPARE(result.bytes.left(128), before.left(128));
        QVERIFY(checksumsright(result.bytes));
        // Compares with the previous round, so a failure points to the timing that caused it.
        nonewfailures(bytes, result.bytes);
        bytes = result.bytes;
        // Even with timings starting at byte 4 only six fit, so a seventh success means that the
        // full extension was not noticed.
        QVERIFY(added < 7);
    }
}

// Makes one row for each timing of each file, named after file and offset. The move and preferred
// tests use the same rows.
void tst_timingplacement::remove_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");
    for (const QString &file : fixtures)
        for (const int offset : timingplacement::timings(fixture(file)))
            QTest::addRow("%s at %d", qPrintable(file), offset) << file << offset;
}

void tst_timingplacement::remove()
{
    QFETCH(QString, file);
    QFETCH(int, offset);
    const QByteArray before = fixture(file);
    QList<QByteArray> expected = timingbytes(before);
    // Offsets and contents come from the same list in the same order, so the index in one is valid
    // in the other.
    expected.removeAt(timingplacement::timings(before).indexOf(offset));
    const editresult result = timingplacement::remove(before, offset);
    // From revision 3 on the first slot must hold a timing. Removing it moves the second slot up,
    // which is refused if that slot has a zero clock and so is a display descriptor.
    const bool lasttiming = at(before, 19) >= 3 && offset == 54 && at(before, 72) == 0 && at(before, 73) == 0;
    // At revision 0, removing a base timing is refused as well.
    if (lasttiming || (offset < 128 && at(before, 19) == 0)) {
        QVERIFY(!result.ok());
        QCOMPARE(result.bytes, before);
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.refusal));
    QCOMPARE(timingbytes(result.bytes), expected);
    QVERIFY(checksumsright(result.bytes));
    const int native = at(before, 131) & 0x0F;
    // The low four bits count the native timings from the front of the list, base block first.
    // With a count of 2, removing index 1 leaves 1, while removing index 2 leaves 2.
    QCOMPARE(at(result.bytes, 131) & 0x0F, native - (timingplacement::timings(before).indexOf(offset) < native ? 1 : 0));
    if (offset < 128) {
        // The slots behind move up, a dummy descriptor comes last; the
        // extension stays but for its native count and checksum.
        QCOMPARE(result.bytes.mid(offset, 108 - offset), before.mid(offset + 18, 108 - offset));
        // A dummy descriptor: zero clock and tag 0x10 in the fourth byte.
        QCOMPARE(result.bytes.mid(108, 18).toHex(), QByteArray("000000100000000000000000000000000000"));
        // Covers bytes 132 to 254, which leaves out the native count in 131 and the checksum in
        // 255.
        QCOMPARE(result.bytes.mid(132, 123), before.mid(132, 123));
    } else {
        QCOMPARE(result.bytes.left(128), before.left(128));
        // The start works out to 237, so this is the 18 bytes up to the checksum at 255. The later
        // timings have moved up and the end must be cleared, or stale bytes would remain.
        QCOMPARE(result.bytes.mid(126 + 128 - 18 + 1, 18), QByteArray(18, '\0'));
    }
    nonewfailures(before, result.bytes);
}

void tst_timingplacement::move_data()
{
    remove_data();
}

void tst_timingplacement::move()
{
    QFETCH(QString, file);
    QFETCH(int, offset);
    const QByteArray before = fixture(file);
    const QList<int> all = timingplacement::timings(before);
    const qsizetype index = all.indexOf(offset);
    for (const bool up : {true, false}) {
        const qsizetype other = up ? index - 1 : index + 1;
        const editresult result = timingplacement::move(before, offset, up);
        // There is no neighbour at either end of the list, and a move does not cross from the base
        // block into the extension: the last base timing cannot go down even though another timing
        // follows.
        if (other < 0 || other >= all.size() || (all[other] < 128) != (offset < 128)) {
            QVERIFY(!result.ok());
            QCOMPARE(result.bytes, before);
            continue;
        }
        QVERIFY2(result.ok(), qPrintable(result.refusal));
        QList<QByteArray> expected = timingbytes(before);
        expected.swapItemsAt(index, other);
        QCOMPARE(timingbytes(result.bytes), expected);
        QVERIFY(checksumsright(result.bytes));
        // Moving the timing back from its new place must restore the EDID byte for byte, checksums
        // included.
        QCOMPARE(timingplacement::move(result.bytes, all[other], !up).bytes, before);
        // A timing moved across the extension's native count changes which
        // timings are native: that is what was asked.
        QStringList added = newfailures(before, result.bytes);
        added.removeAll(QStringLiteral("CTA-861: Native progressive timings are a mix of several resolutions."));
        QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
    }
}

void tst_timingplacement::setpreferred_data()
{
    remove_data();
}

void tst_timingplacement::setpreferred()
{
    QFETCH(QString, file);
    QFETCH(int, offset);
    const QByteArray before = fixture(file);
    const editresult result = timingplacement::setpreferred(before, offset);
    QVERIFY2(result.ok(), qPrintable(result.refusal));
    QCOMPARE(result.bytes.mid(54, 18), before.mid(offset, 18));
    // Every timing is still there, once.
    QList<QByteArray> old = timingbytes(before), now = timingbytes(result.bytes);
    // Making a timing preferred changes the order, so both lists are sorted first. Comparing them
    // still notices a lost or doubled timing.
    std::sort(old.begin(), old.end());
    std::sort(now.begin(), now.end());
    QCOMPARE(now, old);
    // The other base descriptors keep their order.
    QList<QByteArray> otherbefore, otherafter;
    for (const int o : {54, 72, 90, 108}) {
        // Leaves out the chosen timing, found by content since it may come from the extension, and
        // dummies, which may be used up. The loop gathers the same set from the result, where the
        // chosen timing sits at 54.
        if (before.mid(o, 18) != before.mid(offset, 18) && (at(before, o) || at(before, o + 1) || at(before, o + 3) != 0x10))
            otherbefore << before.mid(o, 18);
        if (o != 54 && (at(result.bytes, o) || at(result.bytes, o + 1) || at(result.bytes, o + 3) != 0x10))
            otherafter << result.bytes.mid(o, 18);
    }
    // With an extension timing and no free slot, one base descriptor has to make way, so the order
    // is only checked in the other cases.
    if (offset < 128 || timingplacement::freeslot(before) >= 0)
        QCOMPARE(otherafter, otherbefore);
    // In EDID 1.3 this bit of the feature byte says that the first timing is the preferred one.
    if (at(before, 19) == 3)
        QVERIFY(at(result.bytes, 24) & 0x02);
    QVERIFY(checksumsright(result.bytes));
    // One byte further on no timing starts, so the offset must be refused.
    QVERIFY(!timingplacement::setpreferred(before, offset + 1).ok());
    // edid-decode warns about timings out of the range limits; that is the
    // limits' business (outsidelimits / widenlimits), not the move's.
    QStringList added = newfailures(before, result.bytes);
    added.removeIf([](const QString &line) { return line.contains(QLatin1String("out of range of the Monitor Ranges")); });
    // A timing made first changes which timings the native count covers.
    added.removeAll(QStringLiteral("CTA-861: Native progressive timings are a mix of several resolutions."));
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
}

void tst_timingplacement::limits()
{
    const QByteArray before = fixture(QStringLiteral("peers/samsung-ue40d8000yu-hmdi.bin"));
    // VIC 16 lies within this TV's limits, VIC 97 (3840x2160 at 60 Hz, 594 MHz, 135 kHz) does not.
    QVERIFY(!timingplacement::outsidelimits(before, *vic(16)));
    const auto outside = timingplacement::outsidelimits(before, *vic(97));
    QVERIFY(outside);
    // The message names the line rate: 594000000 / 4400 pixels is 135.00 kHz.
    QVERIFY(outside->contains(QLatin1String("135.00")));
    // Limits that already cover the timing are left alone, down to the last byte.
    QCOMPARE(timingplacement::widenlimits(before, *vic(16)).bytes, before);
    const editresult wider = timingplacement::widenlimits(before, *vic(97));
    QVERIFY2(wider.ok(), qPrintable(wider.refusal));
    QVERIFY(!timingplacement::outsidelimits(wider.bytes, *vic(97)));
    // Widening must only extend the range; what was inside before stays inside.
    QVERIFY(!timingplacement::outsidelimits(wider.bytes, *vic(16)));
    QVERIFY(checksumsright(wider.bytes));
    int limits = -1;
    // Finds the range limits descriptor: a zero clock and tag 0xFD.
    for (const int o : {54, 72, 90, 108})
        if (!at(before, o) && !at(before, o + 1) && at(before, o + 3) == 0xFD)
            limits = o;
    QVERIFY(limits > 0);
    QCOMPARE(at(wider.bytes, limits + 8), 135); // maximum line rate
    // The maximum clock is stored in steps of 10 MHz and rounded up: 594 MHz needs 60, as 59 would
    // shut the timing out.
    QCOMPARE(at(wider.bytes, limits + 9), 60); // 600 MHz
    // The bytes before the descriptor and its five header bytes stay as they were.
    QCOMPARE(wider.bytes.left(limits + 5), before.left(limits + 5));
    // EDID 1.3 has no offsets: 300 kHz does not fit.
    videotiming fast = *vic(97);
    // Three times the clock gives a line rate of 405 kHz, more than the 255 a byte can hold. The
    // clock itself, 1782 MHz or 179 steps, would still fit.
    fast.pixelclock *= 3;
    QVERIFY(!timingplacement::widenlimits(before, fast).ok());
}

// Creates a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(tst_timingplacement)
#include "tst_timingplacement.moc"
