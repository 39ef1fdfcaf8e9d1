/*
 * Checks a splash through its public screen and messagelabel: the state right after construction,
 * the markup put around a message, and that it goes away once a main window is up. Each test
 * builds its own splash, so no text or geometry carries over from one to the next.
 */
#include "splash.h"

#include <QLabel>
#include <QSplashScreen>
#include <QtTest>

class tst_splash : public QObject
{
    Q_OBJECT

private slots:
    void builds();
    void showmessage();
    void finish();
};

void tst_splash::builds()
{
    splash screen;
    QVERIFY(screen.screen->isVisible());
    QCOMPARE(screen.screen->pixmap().size(), QSize(480, 300));
    QVERIFY(screen.messagelabel->text().isEmpty());
    QCOMPARE(screen.messagelabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // The logo sits in the top left corner, the progress text above the title
    // at the bottom, indented.
    const QList<QLabel *> labels = screen.screen->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 3);
    QLabel *logo = nullptr;
    QLabel *title = nullptr;
    // With three labels in all, elimination names them: the one with a pixmap is the logo, and the
    // one left that is not messagelabel is the title.
    for (QLabel *label : labels) {
        if (!label->pixmap().isNull())
            logo = label;
        else if (label != screen.messagelabel)
            title = label;
    }
    QVERIFY(logo && title);
    QCOMPARE(logo->pixmap().size(), QSize(220, 70));
    QCOMPARE(title->text(), QStringLiteral("<b><font color=#7A7A7A><font size=8>Velquin Writer</font></b><br>"
                                           "<font color=#7A7A7A><font size=5>Version 3.03</font>"));
    screen.screen->resize(480, 300);
    screen.showmessage(QStringLiteral("Initializing application..."));
    QVERIFY(logo->geometry().top() < 40 && logo->geometry().left() < 40);
    QVERIFY(screen.messagelabel->geometry().bottom() < title->geometry().top());
    QVERIFY(screen.messagelabel->geometry().left() > title->geometry().left() + 40);
    // Below row 240 of 300, so the title ends in the bottom fifth.
    QVERIFY(title->geometry().bottom() > 240);
}

void tst_splash::showmessage()
{
    splash screen;
    screen.showmessage(QStringLiteral("Reading files...no %1 files."));
    // The %1 must come out unchanged, so a message may not be used as a format string.
    QCOMPARE(screen.messagelabel->text(), QStringLiteral("<font color=#7A7A7A>Reading files...no %1 files.</font>"));
    screen.showmessage(QStringLiteral("Reading files...done."));
    QCOMPARE(screen.messagelabel->text(), QStringLiteral("<font color=#7A7A7A>Reading files...done.</font>"));
}

void tst_splash::finish()
{
    splash screen;
    QWidget window;
    window.show();
    screen.finish(&window);
    // Hiding may need events to be handled first, so this polls with the event loop running.
    QTRY_VERIFY(!screen.screen->isVisible());
}

QTEST_MAIN(tst_splash)
#include "tst_splash.moc"
