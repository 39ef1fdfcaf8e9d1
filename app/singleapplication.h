#ifndef SINGLEAPPLICATION_H
#define SINGLEAPPLICATION_H

#include <QApplication>
#include <QSharedMemory>

#include <memory>

class filelock;

// The application object that lets one copy run per user: a later start only
// hands its command line to the running copy through a shared segment, which
// the running copy polls every second.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    // The segment holds a state byte, the message and its closing 0x00.
    static constexpr int segmentsize = 4096;

    // key names the segment among this user's programs ("unique" for the
    // program; tests pass their own).
    SingleApplication(int &argc, char **argv, const QString &key);
    ~SingleApplication() override;

    bool alreadyRunning() const;
    // Leaves message for the running copy; false when this is the running copy.
    bool postMessage(const QString &message);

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

    bool running = false;
    // Declared before the segment so that they outlive it: the next start may
    // only take over once this copy has let go of the segment.
    std::unique_ptr<filelock> instancelock; // held by the first copy for its whole run
    std::unique_ptr<filelock> copylock;     // the segment's lock while copying
    QSharedMemory sharedmemory;
};

#endif
