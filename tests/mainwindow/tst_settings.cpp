// config.ini: what the window restores at its construction and writes when
// it closes, in the user's configuration folder and in QSettings' INI notation.
#include "languagefolder.h"
#include "windowfixture.h"
#include "windowprobe.h"

#include "../fifo.h"
#include "windowplace.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

using namespace fixture;

namespace {

// Two screens side by side, as the offscreen platform is told in main():
// "left" (the primary) 1366 x 768 at (0, 0), "right" 1920 x 1080 at (1366, 0).
const char screens[] = R"({
    "windowFrameMargins": true,
    "screens": [
        { "name": "left", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "right", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 }
    ]
})";

} // namespace

// Most cases here follow one path: a languagefolder stands in for the user's configuration folder,
// a velquin window built over it reads config.ini in its constructor, and closing the window
// writes the file again. The checks then look at the window, at the stored values or at the raw
// text of the file. centredplace() alone needs no window; it tests the arithmetic of the placing
// by itself. The expected coordinates depend on the two screens that main() sets up before the
// application exists.
class tst_settings : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the first case, so the setting holds for the whole run.
    void initTestCase() { instantpauses(); }
    void restoreactions_data();
    void restoreactions();
    void position_data();
    void position();
    void firststart_data();
    void firststart();
    void centredplace_data();
    void centredplace();
    void written();
    void closequestion_data();
    void closequestion();
    void unusablefile();
    void fifofile();
    void maximized();
};

// An invalid QVariant stands for a key that is left out of the file, which is not the same as a
// stored false.
void tst_settings::restoreactions_data()
{
    QTest::addColumn<QVariant>("listexpand");
    QTest::addColumn<QVariant>("advancedview");

    QTest::newRow("absent") << QVariant() << QVariant();
    QTest::newRow("both on") << QVariant(true) << QVariant(true);
    QTest::newRow("expand only") << QVariant(true) << QVariant(false);
    QTest::newRow("advanced only") << QVariant(false) << QVariant(true);
}

// The values are stored before the window exists, because the constructor is what reads them. An
// invalid QVariant gives false from toBool(), so the same three comparisons also cover the
// defaults.
void tst_settings::restoreactions()
{
    QFETCH(QVariant, listexpand);
    QFETCH(QVariant, advancedview);

    languagefolder folder(QStringLiteral("C"), {});
    if (listexpand.isValid())
        folder.store(QStringLiteral("ListExpand"), listexpand);
    if (advancedview.isValid())
        folder.store(QStringLiteral("AdvancedView"), advancedview);
    // The file is the user's, wherever the program is started from.
    QTemporaryDir elsewhere;
    // The current folder belongs to the whole process. It is changed only around the construction
    // and put back before the first check, since a failing QCOMPARE returns at once and would
    // leave later cases in a folder that is about to be deleted.
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    velquin window(nullptr, {});
    windowprobe probe(window);
    QDir::setCurrent(before);
    QCOMPARE(probe.expandaction()->isChecked(), listexpand.toBool());
    QCOMPARE(probe.advancedaction()->isChecked(), advancedview.toBool());
    // The window is not shown here, so isVisible() would be false in either case; isVisibleTo()
    // tells whether the panel would appear together with the window.
    QCOMPARE(probe.advancedpanel()->isVisibleTo(&window), advancedview.toBool());
}

// Columns: the stored point, the stored size, then the place and size expected. An invalid point
// leaves the key out of the file.
void tst_settings::position_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("storedsize");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");

    const QVariant normal(QSize(1000, 700));
    // Centred on the primary screen by the size the window gets.
    const QPoint centred(183, 34);
    // The centred place comes from the left screen: (1366 - 1000) / 2 = 183 and (768 - 700) / 2 =
    // 34.
    QTest::newRow("absent") << QVariant() << normal << centred << QSize(1000, 700);
    QTest::newRow("(0, 0) counts as absent") << QVariant(QPoint(0, 0)) << normal << centred << QSize(1000, 700);
    QTest::newRow("stored point") << QVariant(QPoint(100, 120)) << normal << QPoint(100, 120) << QSize(1000, 700);
    QTest::newRow("on the second screen") << QVariant(QPoint(2000, 300)) << normal << QPoint(2000, 300) << QSize(1000, 700);
    // The window covers x from 900 to 1899: 466 columns lie on the left screen and 534 on the
    // right. Straddling the border is no reason to move it, as nearly all of it can be seen.
    QTest::newRow("half on each screen, more on the second")
        << QVariant(QPoint(900, 300)) << normal << QPoint(900, 300) << QSize(1000, 700);
    // The two screens end at x = 1366 + 1920 = 3286, so a window at 4000 would be wholly out of
    // sight and is centred instead.
    QTest::newRow("a screen unplugged since") << QVariant(QPoint(4000, 300)) << normal << centred << QSize(1000, 700);
    // Of 1000 columns, 600 lie left of x = 0 and only 400 would show.
    QTest::newRow("more than half left of the screens")
        << QVariant(QPoint(-600, 100)) << normal << centred << QSize(1000, 700);
    // The rows run from 500 to 1199, but the left screen ends at 768: 268 of 700 rows would show.
    QTest::newRow("more than half below the screens")
        << QVariant(QPoint(100, 500)) << normal << centred << QSize(1000, 700);
    // A size beyond the screen is cut to what the screen has.
    QTest::newRow("a size larger than any screen")
        << QVariant() << QVariant(QSize(1000000000, 1000000000)) << QPoint(0, 0) << QSize(1366, 768);
    // The screen that limits the size is the one the stored point lies on, here 1920 x 1080 and
    // not the primary's 1366 x 768. The point itself is kept, although the window then reaches
    // past the right and lower edges.
    QTest::newRow("larger than the second screen, placed on it")
        << QVariant(QPoint(1500, 100)) << QVariant(QSize(1000000000, 1000000000)) << QPoint(1500, 100) << QSize(1920, 1080);
}

void tst_settings::position()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, storedsize);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    // The expected places hold for exactly these two screens. Should the platform not have taken
    // over the configuration from main(), this fails first and names the cause.
    QCOMPARE(QGuiApplication::screens().size(), 2);

    languagefolder folder(QStringLiteral("C"), {});
    // Only the point can be missing; each row gives a size, so the size is written without a test.
    if (stored.isValid())
        folder.store(QStringLiteral("Position"), stored);
    folder.store(QStringLiteral("Size"), storedsize);

    // The window is not shown, so what is compared is the geometry the constructor gave it, before
    // a window system could change it.
    velquin window(nullptr, {});
    QCOMPARE(window.size(), size);
    QCOMPARE(window.pos(), position);
    QVERIFY(!window.isMaximized());
}

// One cursor position on each screen, with the rectangle of the screen the window has to appear
// on.
void tst_settings::firststart_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("screen");
    QTest::newRow("cursor on the 1366 x 768 screen") << QPoint(10, 10) << QRect(0, 0, 1366, 768);
    QTest::newRow("cursor on the second screen") << QPoint(2000, 500) << QRect(1366, 0, 1920, 1080);
}

void tst_settings::firststart()
{
    // No config.ini: the window shows at the size its contents need, centred
    // by that size on the screen the cursor is on.
    QFETCH(QPoint, cursor);
    QFETCH(QRect, screen);
    languagefolder folder(QStringLiteral("C"), {});
    QCursor::setPos(cursor);
    // Without a cursor that really moves, the window would open on some other screen and the row
    // would say nothing about the placing, so it is skipped and not failed.
    if (QCursor::pos() != cursor)
        QSKIP("the platform does not move the cursor");
    velquin window(nullptr, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect shown = window.geometry();
    // The frame has to fit too, not just the contents, or the title bar could lie outside the
    // screen.
    QVERIFY2(screen.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    // QRect::right() is left + width - 1 for both rectangles, so the two margins compare directly.
    // One pixel is allowed for an odd remainder: a width of 641 on 1366 leaves 725, split into 362
    // and 363.
    QVERIFY(qAbs((shown.left() - screen.left()) - (screen.right() - shown.right())) <= 1);
    QVERIFY(qAbs((shown.top() - screen.top()) - (screen.bottom() - shown.bottom())) <= 1);
    QCOMPARE(shown.size(), window.minimumSizeHint());
    // The cursor outlives the window, so it goes back to the primary screen for the cases that
    // follow.
    QCursor::setPos(0, 0);
}

// A default QSize is invalid and stands for no minimum. The place is the corner of the area plus
// half of what is left over: 1366 + (1920 - 1000) / 2 = 1826 for the screen on the right, 28 +
// (740 - 620) / 2 = 88 below the panel.
void tst_settings::centredplace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("1366 x 768") << QSize(640, 620) << QRect(0, 0, 1366, 768) << QSize() << QRect(363, 74, 640, 620);
    QTest::newRow("a panel above") << QSize(640, 620) << QRect(0, 28, 1366, 740) << QSize() << QRect(363, 88, 640, 620);
    QTest::newRow("a screen right of another")
        << QSize(1000, 700) << QRect(1366, 0, 1920, 1080) << QSize() << QRect(1826, 190, 1000, 700);
    QTest::newRow("larger than the area: cut to it")
        << QSize(1500, 900) << QRect(0, 0, 1366, 768) << QSize() << QRect(0, 0, 1366, 768);
    // The minimum wins over the area: 1400 x 800 does not fit into 1366 x 768, so the rectangle
    // starts at the corner (10, 20) and runs over on the right and below, which keeps the top left
    // in view.
    QTest::newRow("a minimum larger than the area: from its top left")
        << QSize(1500, 900) << QRect(10, 20, 1366, 768) << QSize(1400, 800) << QRect(10, 20, 1400, 800);
}

void tst_settings::centredplace()
{
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QSize, minimum);
    QFETCH(QRect, placed);
    QCOMPARE(windowplace::centred(size, area, minimum), placed);
}

// A whole round trip: change, close, look at the file, start again. The inner block ends the first
// window before the file is examined.
void tst_settings::written()
{
    languagefolder folder(QStringLiteral("C"), {});
    {
        velquin window(nullptr, {});
        windowprobe probe(window);
        // Both actions are off by default, so a stored true can only come from the changes made
        // here.
        probe.expandaction()->setChecked(true);
        probe.advancedaction()->setChecked(true);
        window.move(200, 150);
        window.resize(1000, 700);
        QVERIFY(window.close());
    }
    QCOMPARE(folder.stored(QStringLiteral("ListExpand")), QVariant(true));
    QCOMPARE(folder.stored(QStringLiteral("AdvancedView")), QVariant(true));
    QCOMPARE(folder.stored(QStringLiteral("Language")), QVariant(QStringLiteral("en")));
    // QSettings' own notation for the point and the size.
    const QByteArray text = readfile(folder.configfile());
    // Checked in the raw text, because reading the value back through QSettings would succeed with
    // other notations as well.
    QVERIFY2(text.contains("Position=@Point(200 150)"), text.constData());
    QVERIFY2(text.contains("Size=@Size(1000 700)"), text.constData());

    // ... and the next start comes back there.
    velquin again(nullptr, {});
    QCOMPARE(again.pos(), QPoint(200, 150));
    QCOMPARE(again.size(), QSize(1000, 700));
}

void tst_settings::closequestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("writes");

    QTest::newRow("Yes: closes and writes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No: stays open, writes nothing") << int(QMessageBox::No) << false;
}

// The case turns on close(): it returns false when the window refuses to close, and the same flag
// tells whether config.ini may exist afterwards.
void tst_settings::closequestion()
{
    QFETCH(int, answer);
    QFETCH(bool, writes);

    languagefolder folder(QStringLiteral("C"), {});
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("sample.bin"));
    // The sample is copied first, so that the window works on a temporary file and not on the one
    // in the source tree.
    writefile(file, readfile(QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin")));
    boxrecorder box;
    box.answer = answer;

    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(file);
    // Setting the flag by hand is enough to bring up the question; the bytes stay as they were
    // loaded.
    probe.entries().at(0)->modified = true;
    QCOMPARE(window.close(), writes);
    QCOMPARE(box.boxes.size(), 1);
    // Nothing was stored beforehand, so the mere existence of the file shows that closing has
    // written it.
    QCOMPARE(QFile::exists(folder.configfile()), writes);
}

void tst_settings::unusablefile()
{
    // A folder where the file should be: nothing can be read or written,
    // the defaults apply and nobody is told.
    languagefolder folder(QStringLiteral("C"), {});
    // mkpath() takes the full name of the file, so config.ini itself becomes a folder.
    QVERIFY(QDir().mkpath(folder.configfile()));
    boxrecorder box;
    {
        velquin window(nullptr, {});
        windowprobe probe(window);
        QVERIFY(!probe.expandaction()->isChecked());
        QVERIFY(!probe.advancedaction()->isChecked());
        // A value away from its default gives the closing window something to write, and close()
        // still has to succeed.
        probe.expandaction()->setChecked(true);
        QVERIFY(window.close());
    }
    QVERIFY(QFileInfo(folder.configfile()).isDir());
    QVERIFY(box.boxes.isEmpty());
}

// A FIFO under the name of the file is neither opened (that would wait for
// a writer for ever) nor replaced: the defaults apply.
void tst_settings::fifofile()
{
    languagefolder folder(QStringLiteral("C"), {});
    // Only the parent folder is made this time; the FIFO takes the name of the file inside it.
    QVERIFY(QDir().mkpath(QFileInfo(folder.configfile()).path()));
    const fifo pipe(folder.configfile());
    boxrecorder box;
    {
        velquin window(nullptr, {});
        windowprobe probe(window);
        QVERIFY(!probe.expandaction()->isChecked());
        probe.expandaction()->setChecked(true);
        QVERIFY(window.close());
    }
    const QFileInfo after(folder.configfile());
    QVERIFY(after.exists());
    // isFile() is true for a regular file only, so it would turn true if the window had put a new
    // file in place of the FIFO.
    QVERIFY(!after.isFile());
    QVERIFY(box.boxes.isEmpty());
}

// A maximised window is stored as such, with the place it had before, and
// comes back maximised.
void tst_settings::maximized()
{
    languagefolder folder(QStringLiteral("C"), {});
    {
        velquin window(nullptr, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(200, 150);
        window.resize(1000, 700);
        // The order matters: move and resize come first, so that (200, 150) and 1000 x 700 are the
        // normal geometry when the window is maximised. That geometry, not the maximised one, is
        // expected in the file.
        window.showMaximized();
        QVERIFY(window.isMaximized());
        QVERIFY(window.close());
    }
    QCOMPARE(folder.stored(QStringLiteral("Maximized")), QVariant(true));
    const QByteArray text = readfile(folder.configfile());
    QVERIFY2(text.contains("Position=@Point(200 150)"), text.constData());
    QVERIFY2(text.contains("Size=@Size(1000 700)"), text.constData());

    velquin again(nullptr, {});
    // Looked at before show(), so the state has to come from the constructor.
    QVERIFY(again.windowState().testFlag(Qt::WindowMaximized));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(again.isMaximized());
    // The maximised window must still know its normal size, or leaving the maximised state would
    // give some other one.
    QCOMPARE(again.normalGeometry().size(), QSize(1000, 700));
    // A second close without a change must keep the stored state.
    QVERIFY(again.close());
    QCOMPARE(folder.stored(QStringLiteral("Maximized")), QVariant(true));

    // Restored to normal, the next start is normal again.
    velquin plain(nullptr, {});
    plain.showNormal();
    QVERIFY(!plain.isMaximized());
    QVERIFY(plain.close());
    QCOMPARE(folder.stored(QStringLiteral("Maximized")), QVariant(false));
}

int main(int argc, char **argv)
{
    // The offscreen platform reads its screens from a file named in its
    // options, before the application exists.
    QTemporaryDir platform;
    const QString config = platform.filePath(QStringLiteral("screens.json"));
    writefile(config, QByteArray(screens));
    // The plugin reads this variable when QApplication is constructed, so it has to be set before.
    // QTEST_MAIN would construct the application itself and leave no place for it. The temporary
    // folder is declared ahead of the application and so outlives it.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication application(argc, argv);
    tst_settings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settings.moc"
