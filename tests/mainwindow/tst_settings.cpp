// config.ini: what the window restores at its construction and writes when
// it closes, in the user's configuration folder and in QSettings' INI notation.
#include "languagefolder.h"
#include "windowfixture.h"
#include "windowprobe.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

using namespace fixture;

class tst_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { instantpauses(); }
    void restoreactions_data();
    void restoreactions();
    void position_data();
    void position();
    void written();
    void closequestion_data();
    void closequestion();
    void unusablefile();
};

void tst_settings::restoreactions_data()
{
    QTest::addColumn<QVariant>("listexpand");
    QTest::addColumn<QVariant>("advancedview");

    QTest::newRow("absent") << QVariant() << QVariant();
    QTest::newRow("both on") << QVariant(true) << QVariant(true);
    QTest::newRow("expand only") << QVariant(true) << QVariant(false);
    QTest::newRow("advanced only") << QVariant(false) << QVariant(true);
}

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
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    velquin window(nullptr, {});
    windowprobe probe(window);
    QDir::setCurrent(before);
    QCOMPARE(probe.expandaction()->isChecked(), listexpand.toBool());
    QCOMPARE(probe.advancedaction()->isChecked(), advancedview.toBool());
    QCOMPARE(probe.advancedpanel()->isVisibleTo(&window), advancedview.toBool());
}

void tst_settings::position_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("centred");

    QTest::newRow("absent") << QVariant() << true;
    QTest::newRow("(0, 0) counts as absent") << QVariant(QPoint(0, 0)) << true;
    QTest::newRow("stored point") << QVariant(QPoint(100, 120)) << false;
}

void tst_settings::position()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, centred);

    languagefolder folder(QStringLiteral("C"), {});
    if (stored.isValid())
        folder.store(QStringLiteral("Position"), stored);
    folder.store(QStringLiteral("Size"), QSize(1000, 700));

    velquin window(nullptr, {});
    QCOMPARE(window.size(), QSize(1000, 700));
    if (!centred) {
        QCOMPARE(window.pos(), stored.toPoint());
        return;
    }
    // Centred by the size a new window has before the stored size applies.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect fresh = QMainWindow().geometry();
    QCOMPARE(window.pos(), QPoint((area.left() + area.right()) / 2 - (fresh.right() - fresh.left()) / 2,
                                  (area.top() + area.bottom()) / 2 - (fresh.bottom() - fresh.top()) / 2));
}

void tst_settings::written()
{
    languagefolder folder(QStringLiteral("C"), {});
    {
        velquin window(nullptr, {});
        windowprobe probe(window);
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

void tst_settings::closequestion()
{
    QFETCH(int, answer);
    QFETCH(bool, writes);

    languagefolder folder(QStringLiteral("C"), {});
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("sample.bin"));
    writefile(file, readfile(QStringLiteral(VELQUIN_SOURCE_DIR "/samples/displays/01-dell-u3011-del4065.bin")));
    boxrecorder box;
    box.answer = answer;

    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(file);
    probe.sources().at(0)->modified = true;
    QCOMPARE(window.close(), writes);
    QCOMPARE(box.boxes.size(), 1);
    QCOMPARE(QFile::exists(folder.configfile()), writes);
}

void tst_settings::unusablefile()
{
    // A folder where the file should be: nothing can be read or written,
    // the defaults apply and nobody is told.
    languagefolder folder(QStringLiteral("C"), {});
    QVERIFY(QDir().mkpath(folder.configfile()));
    boxrecorder box;
    {
        velquin window(nullptr, {});
        windowprobe probe(window);
        QVERIFY(!probe.expandaction()->isChecked());
        QVERIFY(!probe.advancedaction()->isChecked());
        probe.expandaction()->setChecked(true);
        QVERIFY(window.close());
    }
    QVERIFY(QFileInfo(folder.configfile()).isDir());
    QVERIFY(box.boxes.isEmpty());
}

QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
