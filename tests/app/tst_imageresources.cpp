/*
 * Checks the pictures built into the program: that registering them makes the whole set available
 * under one resource folder, and that each has its expected pixel size. Registration happens once
 * before the other tests, which all read from that shared state. The application icon is checked
 * apart, since it bundles several sizes.
 */
#include "imageresources.h"

#include <QDir>
#include <QImage>
#include <QtTest>

class tst_imageresources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registeringagain();
    void imageset_data();
    void imageset();
    void applicationicon();
};

void tst_imageresources::initTestCase()
{
    registerimages();
}

void tst_imageresources::registeringagain()
{
    // The splash and the window both register the images; the second call
    // must neither lose them nor list them twice.
    const QDir folder(QStringLiteral(":/images/Images/Tesk"));
    // The comparison is exact and follows QDir::Name order, so a new image needs its entry at its
    // sorted place here.
    const QStringList images{"aboutlogo.png", "edid.png",   "expand.png",  "icon.png",
                             "monitor.png",   "open.png",   "reload.png",  "save.png",
                             "splash.png",    "splashlogo.png", "toolbarlogo.png"};
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), images);
    registerimages();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), images);
    // A listed name proves only the entry; decoding the picture shows that its data is still
    // there.
    QVERIFY(!QImage(imagefile(QStringLiteral("splash.png"))).isNull());
}

void tst_imageresources::imageset_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << "splash.png" << QSize(480, 300);
    QTest::newRow("splashlogo") << "splashlogo.png" << QSize(220, 70);
    QTest::newRow("aboutlogo") << "aboutlogo.png" << QSize(250, 70);
    QTest::newRow("toolbarlogo") << "toolbarlogo.png" << QSize(102, 35);
    QTest::newRow("icon") << "icon.png" << QSize(32, 32);
    for (const char *name : {"open.png", "save.png", "reload.png", "expand.png", "monitor.png", "edid.png"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(16, 16);
}

void tst_imageresources::imageset()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QString path = imagefile(file);
    QCOMPARE(path, QStringLiteral(":/images/Images/Tesk/") + file);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void tst_imageresources::applicationicon()
{
    // The leading :: is needed because the plain name would find this test method, which returns
    // nothing.
    const QIcon icon = ::applicationicon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // QIcon does not enlarge a picture that is too small, so a missing size would come back
        // smaller than asked.
        QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    }
}

QTEST_MAIN(tst_imageresources)
#include "tst_imageresources.moc"
