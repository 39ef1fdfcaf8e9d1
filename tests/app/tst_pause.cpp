#include "pause.h"

#include <QElapsedTimer>
#include <QtTest>

class tst_pause : public QObject
{
    Q_OBJECT

private slots:
    void handlerreplacesthepause();
    void defaultblocks();
};

void tst_pause::handlerreplacesthepause()
{
    QList<int> asked;
    setpausehandler([&asked](int milliseconds) { asked.append(milliseconds); });
    QElapsedTimer clock;
    clock.start();
    pause(200);
    pause(1000);
    QVERIFY(clock.elapsed() < 200);
    QCOMPARE(asked, (QList<int>{200, 1000}));
    setpausehandler(nullptr);
}

void tst_pause::defaultblocks()
{
    QElapsedTimer clock;
    clock.start();
    pause(30);
    QVERIFY(clock.elapsed() >= 30);
}

QTEST_GUILESS_MAIN(tst_pause)
#include "tst_pause.moc"
