#ifndef SINGLEAPPLICATION_H
#define SINGLEAPPLICATION_H

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QSharedMemory>
#include <QStringList>

#include <memory>

class filelock;
class QTimer;

// The application object that lets one copy run per user: a later start only
// hands its command line to the running copy through a shared segment, which
// the running copy polls every second.
//
// The segment holds one part of a message at a time: a state byte, the part
// and its closing 0x00. A message longer than one part goes in several, each
// written once the running copy has taken the one before, so nothing is
// overwritten unread and no message is cut. State bytes: '0' empty, '1' a
// whole message, '2' the first part of a longer one, '3' a further part with
// more to come, '4' its last part. The segment's last four bytes count the
// parts the running copy took, so that a later start waiting for its turn
// sees that the running copy still answers.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr int segmentsize = 4096;
    static constexpr int countersize = 4;
    // How long a later start waits for the running copy to take a part
    // before giving up; while other starts hand over first, the time counts
    // from the last part the running copy took.
    static constexpr int answertime = 5000;
    // After taking a part the running copy looks again every millisecond for
    // this long, so that starts that come together are not a poll apart.
    static constexpr int quicktime = 1000;
    // The longest wait for the segment's lock; after it the copy goes on
    // without the lock rather than hang behind a stopped process.
    static constexpr int locktime = 2000;

    // key names the segment among this user's programs ("unique" for the
    // program; tests pass their own).
    SingleApplication(int &argc, char **argv, const QString &key);
    ~SingleApplication() override;

    bool alreadyRunning() const;
    // Hands message to the running copy, part by part; false when this is the
    // running copy, or when the running copy did not take a part within
    // answertime (a line on stderr says so then, and failure() tells why).
    bool postMessage(const QString &message);

    enum class handoverfailure { none, unusable, noanswer };
    handoverfailure failure() const;

    // Where this user's segment of that key lives (its native key).
    static QString segmentname(const QString &key);

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

private:
    bool attachtoown();
    void lockcopy();
    void unlockcopy();
    bool waitforturn();
    bool waitforempty(int milliseconds);
    quint32 takencount() const;
    void take(char state, const QByteArray &part);
    void deliver();

    bool running = false;
    // Declared before the segment so that they outlive it: the next start may
    // only take over once this copy has let go of the segment.
    std::unique_ptr<filelock> instancelock; // held by the first copy for its whole run
    std::unique_ptr<filelock> copylock;     // the segment's lock while copying
    std::unique_ptr<filelock> senderlock;   // held by a later start while it hands over
    QSharedMemory sharedmemory;

    // The running copy: the parts of a message so far, and the whole messages
    // not yet handed to the window (one is handled at a time, in order, even
    // while a box of the one before waits for the user).
    QByteArray parts;
    bool partsopen = false;
    QStringList waiting;
    bool delivering = false;
    QTimer *quickpoll = nullptr;
    QDeadlineTimer quickuntil;
    handoverfailure failed = handoverfailure::none;
};

#endif
