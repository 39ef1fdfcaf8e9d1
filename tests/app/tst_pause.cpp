#include "pause.h"

#include <QTimer>
#include <QtTest>

class tst_pause : public QObject
{
    Q_OBJECT

private slots:
    void handlerreplacesthepause();
    void emptyhandlerrestoresthedefault();
    void defaultrunsnoevents();
};

void tst_pause::handlerreplacesthepause()
{
    QList<int> asked;
    setpausehandler([&asked](int milliseconds) { asked.append(milliseconds); });
    pause(200);
    pause(1000);
    QCOMPARE(asked, (QList<int>{200, 1000}));
    setpausehandler(nullptr);
}

void tst_pause::emptyhandlerrestoresthedefault()
{
    int calls = 0;
    setpausehandler([&calls](int) { ++calls; });
    setpausehandler(nullptr);
    pause(1);
    pause(0);
    pause(-5);
    QCOMPARE(calls, 0);
}

// The pause only holds the thread: what waits in the event loop (a timer, the
// single-instance poll) runs after it, never inside it.
void tst_pause::defaultrunsnoevents()
{
    bool fired = false;
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    pause(5);
    QVERIFY(!fired);
    QTRY_VERIFY(fired);
}

QTEST_GUILESS_MAIN(tst_pause)
#include "tst_pause.moc"
