#include "filelock.h"

#include <QTemporaryDir>
#include <QtTest>

// The advisory lock of the single-instance guard. Two locks on one file in
// one process stand for two processes (flock locks belong to the open file).
class tst_filelock : public QObject
{
    Q_OBJECT

private slots:
    void waitisbounded();
    void nofile();
};

// A holder that never lets go (a copy held still by SIGSTOP) must not block
// the next one for good: the wait ends, and the lock is not taken.
void tst_filelock::waitisbounded()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("segment.lock"));
    filelock holder(path);
    filelock waiter(path);
    QVERIFY(holder.isopen());
    QVERIFY(holder.lock(0));
    QVERIFY(!waiter.trylock());
    QVERIFY(!waiter.lock(20));
    holder.unlock();
    QVERIFY(waiter.lock(20));
    QVERIFY(!holder.trylock());
    QVERIFY(!holder.lock(0));
}

void tst_filelock::nofile()
{
    filelock lock(QStringLiteral("/nonexistent/folder/segment.lock"));
    QVERIFY(!lock.isopen());
    QVERIFY(!lock.trylock());
    QVERIFY(!lock.lock(0));
}

QTEST_GUILESS_MAIN(tst_filelock)
#include "tst_filelock.moc"
