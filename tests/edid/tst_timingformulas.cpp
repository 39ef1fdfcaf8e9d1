// The timing formulas and tables: published values of the VESA DMT list
// (whose newer entries are CVT timings), fixed outputs of edid-decode, the
// look-ups by size and rate, and the requests the formulas refuse.
#include "cvt.h"
#include "dmt.h"
#include "gtf.h"
#include "timingmethod.h"
#include "vic.h"

#include <QTest>

// Checks the timing calculators and look-ups against fixed numbers, mostly from tables of rows. A
// function ending in _data fills a table, and the function of the same name without that ending
// runs once per row and fetches the columns by name. Requests take two paths: some tests fill the
// request or arguments themselves, others pass a method name and a text through timingmethodnamed
// and timingfor, as a command line would. Whole timings are turned into one line of text and
// compared as strings. The two types are registered here because table columns hold them as meta
// types.
Q_DECLARE_METATYPE(videotiming)
Q_DECLARE_METATYPE(cvtblanking)

namespace {

// clock in kHz, then H addressable, front porch, sync, back porch, V the
// same, polarities, interlace.
videotiming timing(qint64 khz, int h, int hfp, int hs, int hbp, int v, int vfp, int vs, int vbp, bool hpos,
                   bool vpos, bool interlaced = false)
{
    // Builds an expected timing in the order of a modeline. Porches and syncs are lengths, not
    // positions, so the four horizontal numbers add up to the line total.
    videotiming t;
    // The stored clock is in Hz: 173000 kHz becomes 173000000. The parameter is already 64 bits
    // wide, so the product is too.
    t.pixelclock = khz * 1000;
    t.hactive = h;
    t.hfront = hfp;
    t.hsync = hs;
    t.hback = hbp;
    t.vactive = v;
    t.vfront = vfp;
    t.vsync = vs;
    t.vback = vbp;
    t.hpositive = hpos;
    t.vpositive = vpos;
    t.interlaced = interlaced;
    return t;
}

// Puts all fields into one string, so that a failed QCOMPARE prints both timings in full and a
// wrong porch shows up next to the right ones. A field left out here would go unchecked in the
// tests that compare through it.
QString shown(const videotiming &t)
{
    // The strings go in with one call, so a value is not searched for place markers again. The
    // polarity and interlace parts bring their own leading space, and a progressive timing adds
    // nothing at the end.
    return QStringLiteral("%1 Hz %2 %3 %4 %5 / %6 %7 %8 %9 %10%11%12")
        .arg(QString::number(t.pixelclock), QString::number(t.hactive), QString::number(t.hfront),
             QString::number(t.hsync), QString::number(t.hback), QString::number(t.vactive), QString::number(t.vfront),
             QString::number(t.vsync), QString::number(t.vback), QLatin1String(t.hpositive ? " +h" : " -h"),
             QLatin1String(t.vpositive ? " +v" : " -v"), QLatin1String(t.interlaced ? " i" : ""));
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration; those ending in _data are
// called only to fill the table for their partner. A new table test therefore needs both slots
// with matching names.
class tst_timingformulas : public QObject
{
    Q_OBJECT

private slots:
    void cvtderiveddmt_data();
    void cvtderiveddmt();
    void published_data();
    void published();
    void edidreference_data();
    void edidreference();
    void refused_data();
    void refused();
    // Has no _data partner and so runs once, as does vicnames.
    void rates();
    void dmtlookup_data();
    void dmtlookup();
    void viclookup_data();
    void viclookup();
    void vicnames();
    void requests_data();
    void requests();
};

// Entries of the DMT list that are CVT timings: the formula gives each whole.
void tst_timingformulas::cvtderiveddmt_data()
{
    // Values are streamed into a row in the order of these columns and must have exactly their
    // types. That is why rates are written 60.0: a plain 60 would be an int and fail the column's
    // type check.
    QTest::addColumn<int>("id");
    QTest::addColumn<cvtblanking>("blanking");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("videooptimised");
    const auto normal = cvtblanking::normal;
    const auto rb = cvtblanking::reduced1;
    QTest::newRow("0x0d 800x600@120 RB") << 0x0d << rb << 800 << 600 << 120.0 << false;
    QTest::newRow("0x16 1280x768@60 RB") << 0x16 << rb << 1280 << 768 << 60.0 << false;
    QTest::newRow("0x17 1280x768@60") << 0x17 << normal << 1280 << 768 << 60.0 << false;
    QTest::newRow("0x1b 1280x800@60 RB") << 0x1b << rb << 1280 << 800 << 60.0 << false;
    QTest::newRow("0x1c 1280x800@60") << 0x1c << normal << 1280 << 800 << 60.0 << false;
    QTest::newRow("0x1d 1280x800@75") << 0x1d << normal << 1280 << 800 << 75.0 << false;
    QTest::newRow("0x29 1400x1050@60 RB") << 0x29 << rb << 1400 << 1050 << 60.0 << false;
    QTest::newRow("0x2a 1400x1050@60") << 0x2a << normal << 1400 << 1050 << 60.0 << false;
    QTest::newRow("0x2f 1440x900@60") << 0x2f << normal << 1440 << 900 << 60.0 << false;
    QTest::newRow("0x39 1680x1050@60 RB") << 0x39 << rb << 1680 << 1050 << 60.0 << false;
    QTest::newRow("0x3a 1680x1050@60") << 0x3a << normal << 1680 << 1050 << 60.0 << false;
    QTest::newRow("0x44 1920x1200@60 RB") << 0x44 << rb << 1920 << 1200 << 60.0 << false;
    QTest::newRow("0x45 1920x1200@60") << 0x45 << normal << 1920 << 1200 << 60.0 << false;
    QTest::newRow("0x4c 2560x1600@60 RB") << 0x4c << rb << 2560 << 1600 << 60.0 << false;
    QTest::newRow("0x4d 2560x1600@60") << 0x4d << normal << 2560 << 1600 << 60.0 << false;
    QTest::newRow("0x50 2560x1600@120 RB") << 0x50 << rb << 2560 << 1600 << 120.0 << false;
    QTest::newRow("0x57 4096x2160@60 RB2") << 0x57 << cvtblanking::reduced2 << 4096 << 2160 << 60.0 << false;
    // The nominal rate stays 60 and the flag asks for the video rate: 60 * 1000 / 1001 = 59.94 Hz.
    QTest::newRow("0x58 4096x2160@59.94 RB2") << 0x58 << cvtblanking::reduced2 << 4096 << 2160 << 60.0 << true;
}

void tst_timingformulas::cvtderiveddmt()
{
    QFETCH(int, id);
    QFETCH(cvtblanking, blanking);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, rate);
    QFETCH(bool, videooptimised);
    // Members not set below keep the defaults of cvtrequest.
    cvtrequest request;
    request.width = width;
    request.height = height;
    request.rate = rate;
    request.blanking = blanking;
    request.videooptimised = videooptimised;
    const std::optional<videotiming> listed = dmt(id);
    const std::optional<videotiming> computed = cvt(request);
    // Both optionals are dereferenced next; QVERIFY leaves the function when either is empty.
    QVERIFY(listed && computed);
    // Compares porches, sync widths and polarities as well as the clock, so an error that happens
    // to keep the total is still found.
    QCOMPARE(shown(*computed), shown(*listed));
}

// Pixel clocks everybody quotes for these CVT timings.
void tst_timingformulas::published_data()
{
    QTest::addColumn<cvtblanking>("blanking");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The column is 64 bits wide, so the rows need the qint64 cast; a bare literal would be an
    // int.
    QTest::addColumn<qint64>("clock");
    // Reduced blanking rounds the clock down to 0.25 MHz: totals of 2080 by 1111 at 60 Hz need
    // 138652800 Hz, which gives 138.5 MHz.
    QTest::newRow("1920x1080 RB") << cvtblanking::reduced1 << 1920 << 1080 << qint64(138500000);
    QTest::newRow("2560x1440 RB") << cvtblanking::reduced1 << 2560 << 1440 << qint64(241500000);
    QTest::newRow("1280x800") << cvtblanking::normal << 1280 << 800 << qint64(83500000);
    QTest::newRow("1920x1080") << cvtblanking::normal << 1920 << 1080 << qint64(173000000);
    QTest::newRow("3840x2160 RB") << cvtblanking::reduced1 << 3840 << 2160 << qint64(533250000);
    // Reduced blanking 2 has a finer step of 1 kHz: 3920 * 2222 * 60 = 522614400 Hz, rounded down
    // to 522614 kHz.
    QTest::newRow("3840x2160 RB2") << cvtblanking::reduced2 << 3840 << 2160 << qint64(522614000);
}

void tst_timingformulas::published()
{
    QFETCH(cvtblanking, blanking);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(qint64, clock);
    cvtrequest request;
    request.width = width;
    request.height = height;
    request.rate = 60;
    request.blanking = blanking;
    const std::optional<videotiming> t = cvt(request);
    QVERIFY(t);
    // Only the clock is compared here, since it is the number commonly quoted; the porches are
    // covered by the tests that compare whole timings.
    QCOMPARE(t->pixelclock, clock);
}

// What edid-decode prints for these requests (RB3 with the 1 kHz clock step
// of the current CVT text, which Debian's edid-decode lacks: there the clocks
// are 133.5 and 134.75 MHz).
void tst_timingformulas::edidreference_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("request");
    QTest::addColumn<videotiming>("expected");
    QTest::newRow("cvt 1920x1080@60") << "cvt" << "1920x1080@60" << timing(173000, 1920, 128, 200, 328, 1080, 3, 5, 32, false, true);
    // Interlaced rows give the active lines of the whole frame but the vertical porches and sync
    // of one field.
    QTest::newRow("cvt 1920x1080@60i") << "cvt" << "1920x1080@60i" << timing(82000, 1920, 64, 192, 256, 1080, 3, 5, 14, false, true, true);
    QTest::newRow("cvt 1280x720@50") << "cvt" << "1280x720@50" << timing(60500, 1280, 48, 128, 176, 720, 3, 5, 16, false, true);
    // The CVT vertical sync width tells the aspect ratio. The 16:9 rows have 5 lines; 1368x768 is
    // not exactly 16:9 and gets the 10 lines of a custom ratio.
    QTest::newRow("cvt 1366x768@60 custom ratio") << "cvt" << "1368x768@60" << timing(85250, 1368, 72, 136, 208, 768, 3, 10, 17, false, true);
    QTest::newRow("cvt-rb 1920x1080@60i") << "cvt-rb" << "1920x1080@60i" << timing(69250, 1920, 48, 32, 80, 1080, 3, 5, 8, true, false, true);
    QTest::newRow("cvt-rb2 1920x1080@60") << "cvt-rb2" << "1920x1080@60" << timing(133320, 1920, 8, 32, 40, 1080, 17, 8, 6, true, false);
    // The clock of the row above divided by 1.001 is 133186.8 kHz, rounded down to 133186. The
    // blanking does not change.
    QTest::newRow("cvt-rb2 video-optimized") << "cvt-rb2" << "1920x1080@60,video-optimized" << timing(133186, 1920, 8, 32, 40, 1080, 17, 8, 6, true, false);
    QTest::newRow("cvt-rb3 1920x1080@60") << "cvt-rb3" << "1920x1080@60" << timing(133320, 1920, 8, 32, 40, 1080, 17, 8, 6, true, false);
    // Early vsync moves the sync pulse within the same blanking: 8 + 8 + 15 lines is 31, like 17 +
    // 8 + 6, so the clock stays the same.
    QTest::newRow("cvt-rb3 early-vsync") << "cvt-rb3" << "1920x1080@60,early-vsync" << timing(133320, 1920, 8, 32, 40, 1080, 8, 8, 15, true, false);
    // 160 pixels of blanking make a line of 2080; times 1111 lines and 60 Hz this is 138652.8 kHz.
    // RB3 rounds up to 138653, where RB2 rounds down.
    QTest::newRow("cvt-rb3 hblank=160") << "cvt-rb3" << "1920x1080@60,hblank=160" << timing(138653, 1920, 8, 32, 120, 1080, 17, 8, 6, true, false);
    // The longer minimum of 600 microseconds takes 41 lines instead of 31. All ten extra lines go
    // to the front porch.
    QTest::newRow("cvt-rb3 vblank=600") << "cvt-rb3" << "1920x1080@60,vblank=600" << timing(134520, 1920, 8, 32, 40, 1080, 27, 8, 6, true, false);
    QTest::newRow("gtf 1920x1080@60") << "gtf" << "1920x1080@60" << timing(172798, 1920, 120, 208, 328, 1080, 1, 3, 34, false, true);
    QTest::newRow("gtf 1920x1080@60i") << "gtf" << "1920x1080@60i" << timing(81642, 1920, 64, 192, 256, 1080, 1, 3, 15, false, true, true);
    // The secondary curve with its default parameters gives the same numbers as the default curve;
    // only the two polarities are swapped.
    QTest::newRow("gtf secondary") << "gtf" << "1920x1080@60,secondary" << timing(172798, 1920, 120, 208, 328, 1080, 1, 3, 34, true, false);
    QTest::newRow("gtf secondary curve") << "gtf" << "1920x1080@60,secondary,C=30,M=300,K=128,J=10" << timing(156699, 1920, 24, 184, 208, 1080, 1, 3, 34, true, false);
    // The list has a border of 8 around this mode. It counts as blanking here: 8 + 8 = 16 and 40 +
    // 8 = 48 pixels, 2 + 8 = 10 and 25 + 8 = 33 lines.
    QTest::newRow("dmt 0x04 borders in porches") << "dmt" << "0x04" << timing(25175, 640, 16, 96, 48, 480, 10, 2, 33, false, false);
    QTest::newRow("dmt 0x0f interlaced") << "dmt" << "0x0f" << timing(44900, 1024, 8, 176, 56, 768, 0, 4, 20, true, true, true);
    QTest::newRow("dmt 0x52") << "dmt" << "0x52" << timing(148500, 1920, 88, 44, 148, 1080, 4, 5, 36, true, true);
    QTest::newRow("vic 5") << "vic" << "5" << timing(74250, 1920, 88, 44, 148, 1080, 2, 5, 15, true, true, true);
    QTest::newRow("vic 16") << "vic" << "16" << timing(148500, 1920, 88, 44, 148, 1080, 4, 5, 36, true, true);
    QTest::newRow("vic 97") << "vic" << "97" << timing(594000, 3840, 176, 88, 296, 2160, 8, 10, 72, true, true);
    QTest::newRow("vic 219") << "vic" << "219" << timing(1188000, 4096, 88, 88, 128, 2160, 8, 10, 72, true, true);
}

void tst_timingformulas::edidreference()
{
    QFETCH(QString, method);
    QFETCH(QString, request);
    QFETCH(videotiming, expected);
    QString why;
    // The method is dereferenced unchecked, so the table may only hold names that
    // timingmethodnamed knows.
    const std::optional<timingresult> result = timingfor(*timingmethodnamed(method), request, &why);
    // On a refusal the test log shows the reason that timingfor wrote into why.
    QVERIFY2(result, qPrintable(why));
    // edid-decode shows whole kHz; GTF clocks are not rounded to a step.
    videotiming t = result->timing;
    // Adding half a step before the integer division rounds to the nearest kHz: 156698880 Hz
    // becomes 156699000, and 172798080 becomes 172798000.
    t.pixelclock = (t.pixelclock + 500) / 1000 * 1000;
    QCOMPARE(shown(t), shown(expected));
}

void tst_timingformulas::refused_data()
{
    // Each row is meant to break one rule only, so that a refusal shows that this rule is checked.
    // Keep the rest of a new request valid.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("request");
    QTest::newRow("no rate") << "cvt" << "1920x1080@0";
    QTest::newRow("rate above 1000 Hz") << "cvt" << "640x480@1000.5";
    QTest::newRow("rb rate above 1000 Hz") << "cvt-rb" << "640x480@1001";
    QTest::newRow("gtf rate above 1000 Hz") << "gtf" << "640x480@1001";
    QTest::newRow("rb2 interlaced") << "cvt-rb2" << "1920x1080@60i";
    QTest::newRow("rb3 interlaced") << "cvt-rb3" << "1920x1080@60i";
    QTest::newRow("rb3 hblank not a multiple of 8") << "cvt-rb3" << "1920x1080@60,hblank=84";
    // 72 and, in the next row, 208 are multiples of 8, so it is the range of 80 to 200 that
    // refuses them and not the step.
    QTest::newRow("rb3 hblank below 80") << "cvt-rb3" << "1920x1080@60,hblank=72";
    QTest::newRow("rb3 hblank above 200") << "cvt-rb3" << "1920x1080@60,hblank=208";
    QTest::newRow("rb3 vblank below 460") << "cvt-rb3" << "1920x1080@60,vblank=459";
    // The same option is accepted by cvt-rb3 in the reference table above; options belong to a
    // method.
    QTest::newRow("option of another method") << "cvt-rb" << "1920x1080@60,early-vsync";
    QTest::newRow("too wide") << "cvt" << "16392x1080@60";
    QTest::newRow("too narrow") << "cvt" << "4x1080@60";
    QTest::newRow("not a size") << "cvt" << "1920*1080@60";
    // With C and J at 0 the GTF duty cycle is 0 minus a positive term that grows with the line
    // period. The blanking share would be negative, so there is no timing to return.
    QTest::newRow("gtf without blanking") << "gtf" << "1920x1080@60,secondary,C=0,M=600,K=128,J=0";
    QTest::newRow("curve without secondary") << "gtf" << "1920x1080@60,C=30";
    // The first id after 0x58, the last one that the CVT table above uses.
    QTest::newRow("unassigned dmt") << "dmt" << "0x59";
    // 128 lies in the gap between the two assigned ranges, 1 to 127 and 193 to 219; 0 and 220 in
    // the next rows lie just outside them.
    QTest::newRow("reserved vic") << "vic" << "128";
    QTest::newRow("vic 0") << "vic" << "0";
    QTest::newRow("vic 220") << "vic" << "220";
    QTest::newRow("no such dmt size") << "dmt" << "1920x1080@61";
    QTest::newRow("dmt with options") << "dmt" << "0x52,secondary";
}

void tst_timingformulas::refused()
{
    QFETCH(QString, method);
    QFETCH(QString, request);
    QString why;
    QVERIFY(!timingfor(*timingmethodnamed(method), request, &why));
    // A refusal without a text would leave the user with no explanation, so an empty reason fails
    // too.
    QVERIFY(!why.isEmpty());
}

void tst_timingformulas::rates()
{
    // Worked through: 1920 + 88 + 44 + 148 = 2200 pixels, 1080 + 4 + 5 + 36 = 1125 lines,
    // 148500000 / 2200 = 67500 lines a second, and 67500 / 1125 = 60 Hz.
    const videotiming t = timing(148500, 1920, 88, 44, 148, 1080, 4, 5, 36, true, true);
    QCOMPARE(t.htotal(), 2200);
    QCOMPARE(t.vtotal(), 1125);
    QCOMPARE(t.linerate(), 67500.0);
    QCOMPARE(t.refreshrate(), 60.0);
    // 1080i: two fields of 562.5 lines in a frame of 1125.
    const videotiming i = timing(74250, 1920, 88, 44, 148, 1080, 2, 5, 15, true, true, true);
    // The blanking of 2 + 5 + 15 = 22 lines counts once per field, and the two half lines add one:
    // 1080 + 44 + 1 = 1125.
    QCOMPARE(i.vtotal(), 1125);
    // The rate of an interlaced timing is that of its fields: 74250000 / 2200 / 1125 is 30 frames,
    // hence 60 fields a second.
    QCOMPARE(i.refreshrate(), 60.0);
    // A timing with nothing filled in has to give 0, not the result of a division by an empty
    // total.
    QCOMPARE(videotiming().refreshrate(), 0.0);
}

void tst_timingformulas::dmtlookup_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("interlaced");
    // An id of 0 stands for no match in this table.
    QTest::addColumn<int>("id");
    QTest::newRow("800x600@60 is 60.32 Hz") << 800 << 600 << 60.0 << false << 0x09;
    QTest::newRow("640x480@60 is 59.94 Hz") << 640 << 480 << 60.0 << false << 0x04;
    // 0x16 has the same size and nominal rate with reduced blanking; the normal entry wins when
    // both fit.
    QTest::newRow("normal blanking before RB") << 1280 << 768 << 60.0 << false << 0x17;
    QTest::newRow("RB when no other") << 1280 << 768 << 120.0 << false << 0x1a;
    // 0x57 at 60 Hz and 0x58 at 59.94 Hz are both near enough for either request, so these two
    // rows check that the nearer one is chosen.
    QTest::newRow("closest rate") << 4096 << 2160 << 59.94 << false << 0x58;
    QTest::newRow("closest rate 60") << 4096 << 2160 << 60.0 << false << 0x57;
    // 87 is the field rate: 44900000 / 1264 pixels / 817 lines is 43.48 frames, or 86.96 fields a
    // second.
    QTest::newRow("interlaced") << 1024 << 768 << 87.0 << true << 0x0f;
    QTest::newRow("not progressive") << 1024 << 768 << 87.0 << false << 0;
    // Sets the limit of the tolerance: 0.32 Hz off is still a match, as in the first row, but a
    // full 1 Hz is not.
    QTest::newRow("rate 1 Hz away") << 1920 << 1080 << 61.0 << false << 0;
}

void tst_timingformulas::dmtlookup()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, rate);
    QFETCH(bool, interlaced);
    QFETCH(int, id);
    const std::optional<dmtmatch> m = dmt(width, height, rate, interlaced);
    // Folds a missing match into 0, so one comparison covers both outcomes. Past this line a match
    // means that id is a real entry, and dmt(id) below can be dereferenced.
    QCOMPARE(m ? m->id : 0, id);
    if (m)
        QCOMPARE(shown(m->timing), shown(*dmt(id)));
}

void tst_timingformulas::viclookup_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<int>("vic");
    // The clock shows whether the timing was adapted to the asked rate, which the code alone does
    // not tell.
    QTest::addColumn<qint64>("clock");
    QTest::newRow("1080p60") << 1920 << 1080 << 60.0 << false << 16 << qint64(148500000);
    // The entry is listed at 60 Hz, so its clock is scaled down: 148500000 * 1000 / 1001 =
    // 148351648.
    QTest::newRow("1080p59.94") << 1920 << 1080 << 59.94 << false << 16 << qint64(148351648);
    QTest::newRow("1080p23.976") << 1920 << 1080 << 23.976 << false << 32 << qint64(74175824);
    QTest::newRow("1080p23.97 as named") << 1920 << 1080 << 23.97 << false << 32 << qint64(74175824);
    QTest::newRow("480p59.94 as listed") << 720 << 480 << 59.94 << false << 2 << qint64(27000000);
    // The opposite direction: this entry is listed at 59.94 Hz and scaled up, 27000000 * 1001 /
    // 1000 = 27027000.
    QTest::newRow("480p60 from 59.94") << 720 << 480 << 60.0 << false << 2 << qint64(27027000);
    // The timing sends each pixel twice, so 720 becomes 1440. Both widths have to find the same
    // code.
    QTest::newRow("480i by its timing width") << 1440 << 480 << 59.94 << true << 6 << qint64(27000000);
    QTest::newRow("480i by its name width") << 720 << 480 << 59.94 << true << 6 << qint64(27000000);
    QTest::newRow("1080i50") << 1920 << 1080 << 50.0 << true << 20 << qint64(74250000);
    // 49.95 is 50 * 1000 / 1001. That factor is not applied to 50 Hz modes, so the request has no
    // match.
    QTest::newRow("50 Hz has no 1000/1001 rate") << 1920 << 1080 << 49.95 << false << 0 << qint64(0);
    QTest::newRow("2160p60") << 3840 << 2160 << 60.0 << false << 97 << qint64(594000000);
    // This clock is above 2147483647 and would not fit in a 32-bit int.
    QTest::newRow("4320p120") << 7680 << 4320 << 120.0 << false << 201 << qint64(4752000000);
    QTest::newRow("no such size") << 1920 << 1200 << 60.0 << false << 0 << qint64(0);
}

void tst_timingformulas::viclookup()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, rate);
    QFETCH(bool, interlaced);
    QFETCH(int, vic);
    QFETCH(qint64, clock);
    // The global qualifier is needed because the fetched column vic hides the function of that
    // name.
    const std::optional<vicmatch> m = ::vic(width, height, rate, interlaced);
    QCOMPARE(m ? m->vic : 0, vic);
    if (m) {
        QCOMPARE(m->timing.pixelclock, clock);
        QCOMPARE(m->timing.interlaced, interlaced);
    }
}

void tst_timingformulas::vicnames()
{
    QCOMPARE(*vicname(1), QStringLiteral("640x480(p) 59.94/60Hz 4:3"));
    // The last code before the unassigned gap; 193 below is the first one after it.
    QCOMPARE(*vicname(127), QStringLiteral("5120x2160(p) 100Hz 64:27"));
    QCOMPARE(*vicname(193), QStringLiteral("5120x2160(p) 119.88/120Hz 64:27"));
    QCOMPARE(*vicname(219), QStringLiteral("4096x2160(p) 119.88/120Hz 256:135"));
    QVERIFY(!vicname(0));
    QVERIFY(!vicname(128));
    QVERIFY(!vicname(192));
    QVERIFY(!vicname(220));
    // Every name says what its timing is: size (or half the width when
    // pixels repeat), interlace.
    int count = 0;
    // Walks all values of a byte, so that the timing table and the name table must agree on the
    // gaps as well as on the entries.
    for (int code = 0; code < 256; ++code) {
        const std::optional<videotiming> t = ::vic(code);
        QCOMPARE(bool(t), vicname(code) != nullptr);
        if (!t)
            continue;
        ++count;
        const QString name = *vicname(code);
        QVERIFY2(name.contains(t->interlaced ? QLatin1String("(i)") : QLatin1String("(p)")), qPrintable(name));
        // The x before and the bracket after the number keep a height from matching part of a
        // longer one: x480( is not found in x4800(.
        QVERIFY2(name.contains(QStringLiteral("x%1(").arg(t->vactive)), qPrintable(name));
    }
    // 127 codes from 1 to 127 and 27 from 193 to 219. Without this count the loop would also pass
    // with both tables empty.
    QCOMPARE(count, 127 + 27);
}

// The method names of the command line.
void tst_timingformulas::requests_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("request");
    QTest::addColumn<qint64>("clock");
    // The formulas have no list entry and report 0; the look-ups report the id they found.
    QTest::addColumn<int>("id");
    QTest::newRow("cvt") << "cvt" << "1280x800@60" << qint64(83500000) << 0;
    QTest::newRow("cvt-rb") << "cvt-rb" << "1280x800@60" << qint64(71000000) << 0;
    // 1360 * 823 * 60 = 67156800 Hz falls between two kHz steps: RB2 rounds it down to 67156 kHz
    // and RB3 in the next row up to 67157.
    QTest::newRow("cvt-rb2") << "cvt-rb2" << "1280x800@60" << qint64(67156000) << 0;
    QTest::newRow("cvt-rb3") << "cvt-rb3" << "1280x800@60" << qint64(67157000) << 0;
    // Not a whole number of kHz: 1680 * 828 * 60 = 83462400. There is no rounding before the
    // comparison in this test.
    QTest::newRow("gtf") << "gtf" << "1280x800@60" << qint64(83462400) << 0;
    QTest::newRow("dmt by hex id") << "dmt" << "0x1c" << qint64(83500000) << 0x1c;
    // 28 is 0x1c, so the id may be written in either base.
    QTest::newRow("dmt by decimal id") << "dmt" << "28" << qint64(83500000) << 0x1c;
    QTest::newRow("dmt by size") << "dmt" << "1280x800@60" << qint64(83500000) << 0x1c;
    QTest::newRow("vic by size") << "vic" << "1280x720@50" << qint64(74250000) << 19;
    QTest::newRow("vic by id") << "vic" << "19" << qint64(74250000) << 19;
}

void tst_timingformulas::requests()
{
    QFETCH(QString, method);
    QFETCH(QString, request);
    QFETCH(qint64, clock);
    QFETCH(int, id);
    const std::optional<timingmethod> named = timingmethodnamed(method);
    QVERIFY(named);
    // Passes no string for the reason, which a caller may leave out.
    const std::optional<timingresult> result = timingfor(*named, request, nullptr);
    QVERIFY(result);
    QCOMPARE(result->timing.pixelclock, clock);
    QCOMPARE(result->id, id);
    // Names are matched with their case, and an unknown one gives an empty optional rather than a
    // default method.
    QVERIFY(!timingmethodnamed(QStringLiteral("CVT")));
    QVERIFY(!timingmethodnamed(QStringLiteral("cvt-rb4")));
}

// Runs without creating an application object; nothing in these tests uses one.
QTEST_APPLESS_MAIN(tst_timingformulas)
#include "tst_timingformulas.moc"
