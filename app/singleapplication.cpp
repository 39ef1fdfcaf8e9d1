#include "singleapplication.h"

#include "filelock.h"
#include "imageresources.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

// Keeps a key usable as part of a file name.
QString filesafe(const QString &key)
{
    QString safe;
    for (const QChar c : key)
        safe += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : QChar(u'_');
    return safe;
}

// True unless the segment under this native key belongs to someone else:
// another user's segment is never attached, let alone read or written.
bool ownedbyme(const QString &nativekey)
{
    const QFileInfo keyfile(nativekey);
    if (keyfile.exists() && keyfile.ownerId() != ::geteuid())
        return false;
    // The System V key is made from the key file as QSharedMemory does it.
    const key_t key = ::ftok(QFile::encodeName(nativekey).constData(), 'Q');
    if (key == -1)
        return true; // no key file, so nothing to attach to
    const int id = ::shmget(key, 0, 0);
    if (id == -1)
        return true; // no segment yet
    shmid_ds status;
    if (::shmctl(id, IPC_STAT, &status) == -1)
        return false; // not even readable: not ours
    return status.shm_perm.uid == ::geteuid() && status.shm_perm.cuid == ::geteuid();
}

} // namespace

SingleApplication::SingleApplication(int &argc, char **argv, const QString &key)
    : QApplication(argc, argv)
{
    registerimages();
    setWindowIcon(applicationicon());
    // The desktop finds the menu entry, and with it the name and icon of the
    // windows, by this name (the Wayland app id).
    setDesktopFileName(QStringLiteral(VELQUIN_APP_ID));

    // The segment of a copy that was killed outlives it. The lock file tells
    // whether a copy really runs: the kernel drops its lock with the process.
    const QString name = segmentname(key);
    instancelock = std::make_unique<filelock>(name + QStringLiteral(".instance"));
    copylock = std::make_unique<filelock>(name + QStringLiteral(".lock"));
    senderlock = std::make_unique<filelock>(name + QStringLiteral(".sender"));
    sharedmemory.setNativeKey(name);

    bool first = instancelock->trylock();
    if (!first && instancelock->isopen()) {
        // A copy runs. It may be between taking its lock and making the
        // segment, which on a busy machine (fifty starts at once) takes a
        // while: wait for the segment as long as a hand-over would wait, and
        // take over when that copy ends meanwhile.
        const QDeadlineTimer deadline(answertime);
        for (;;) {
            if (attachtoown()) {
                running = true;
                return;
            }
            if (instancelock->trylock()) {
                first = true;
                break;
            }
            if (deadline.hasExpired()) {
                qDebug("Unable to create single instance.");
                return;
            }
            QThread::msleep(5);
        }
    }
    if (first) {
        // No copy runs: take over a segment left behind, or make a new one.
        if (!attachtoown() && !sharedmemory.create(segmentsize)) {
            qDebug("Unable to create single instance.");
            return;
        }
    } else {
        // Without a lock file only the segment can tell.
        if (attachtoown()) {
            running = true;
            return;
        }
        if (!sharedmemory.create(segmentsize)) {
            qDebug("Unable to create single instance.");
            return;
        }
    }

    lockcopy();
    if (sharedmemory.size() > 0)
        std::memcpy(sharedmemory.data(), "0", 1);
    unlockcopy();

    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &SingleApplication::checkForMessage);
    timer->start(1000);
    quickpoll = new QTimer(this);
    quickpoll->setSingleShot(true);
    connect(quickpoll, &QTimer::timeout, this, &SingleApplication::checkForMessage);
}

SingleApplication::~SingleApplication() = default;

QString SingleApplication::segmentname(const QString &key)
{
    // The user's runtime folder is private to the user; the name carries the
    // program and the user as well, so that no other program shares it.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        + QStringLiteral("/velquin-%1-%2").arg(QString::number(::geteuid()), filesafe(key));
}

bool SingleApplication::alreadyRunning() const
{
    return running;
}

SingleApplication::handoverfailure SingleApplication::failure() const
{
    return failed;
}

bool SingleApplication::postMessage(const QString &message)
{
    if (!running)
        return false;
    const qsizetype size = sharedmemory.size();
    if (!sharedmemory.isAttached() || size < 3 + countersize) {
        std::fprintf(stderr, "Velquin: the running copy's segment cannot be used; nothing was handed over.\n");
        failed = handoverfailure::unusable;
        return false;
    }
    // Later starts hand over one after the other, so that their parts never
    // interleave.
    if (!waitforturn()) {
        std::fprintf(stderr, "Velquin: the running copy took nothing from the starts before this one within "
                             "%d seconds; nothing was handed over.\n",
                     answertime / 1000);
        failed = handoverfailure::noanswer;
        return false;
    }
    const QByteArray bytes = message.toUtf8();
    const qsizetype room = size - 2 - countersize; // the state byte, the closing 0x00 and the count
    qsizetype offset = 0;
    bool delivered = true;
    do {
        const qsizetype length = qMin(room, bytes.size() - offset);
        const bool first = offset == 0;
        const bool last = offset + length == bytes.size();
        const char state = first ? (last ? '1' : '2') : (last ? '4' : '3');
        if (!waitforempty(answertime)) {
            delivered = false;
            break;
        }
        lockcopy();
        char *segment = static_cast<char *>(sharedmemory.data());
        std::memcpy(segment + 1, bytes.constData() + offset, size_t(length));
        segment[1 + length] = '\0';
        segment[0] = state;
        unlockcopy();
        offset += length;
    } while (offset < bytes.size());
    senderlock->unlock();
    if (!delivered) {
        std::fprintf(stderr, "Velquin: the running copy did not answer within %d seconds; "
                             "its files were not handed over.\n",
                     answertime / 1000);
        failed = handoverfailure::noanswer;
    }
    return delivered;
}

bool SingleApplication::waitforturn()
{
    // However many starts wait, the running copy answers as long as it
    // takes parts: only a pause of answertime without one ends the wait.
    quint32 seen = takencount();
    QDeadlineTimer deadline(answertime);
    while (!senderlock->trylock()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        const quint32 now = takencount();
        if (now != seen) {
            seen = now;
            deadline.setRemainingTime(answertime);
        }
    }
    return true;
}

quint32 SingleApplication::takencount() const
{
    // Read without the copy lock, often: a torn value only restarts a wait.
    const auto *counter = reinterpret_cast<const quint32 *>(static_cast<const char *>(sharedmemory.constData())
                                                            + sharedmemory.size() - countersize);
    return __atomic_load_n(counter, __ATOMIC_RELAXED);
}

bool SingleApplication::waitforempty(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    for (;;) {
        lockcopy();
        const bool empty = static_cast<const char *>(sharedmemory.constData())[0] == '0';
        unlockcopy();
        if (empty)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

void SingleApplication::checkForMessage()
{
    const qsizetype size = sharedmemory.size();
    if (!sharedmemory.isAttached() || size <= countersize + 1)
        return;
    const qsizetype textsize = size - countersize;
    QByteArray content;
    lockcopy();
    char *segment = static_cast<char *>(sharedmemory.data());
    if (segment[0] != '0') {
        content = QByteArray(segment, textsize);
        // Taken: the next part or message may come at once, and whoever
        // waits for a turn sees the count move.
        segment[0] = '0';
        __atomic_fetch_add(reinterpret_cast<quint32 *>(segment + textsize), 1u, __ATOMIC_RELAXED);
    }
    unlockcopy();

    if (content.isEmpty()) {
        if (quickpoll && !quickuntil.hasExpired())
            quickpoll->start(1);
        return;
    }
    // Starts that come together follow each other closely: look again soon.
    quickuntil.setRemainingTime(quicktime);
    if (quickpoll)
        quickpoll->start(1);
    // The text ends at the first 0x00 or at the end of the text's room.
    const char *text = content.constData() + 1;
    const void *end = std::memchr(text, '\0', size_t(textsize - 1));
    const qsizetype length = end ? static_cast<const char *>(end) - text : textsize - 1;
    take(content.at(0), QByteArray(text, length));
}

void SingleApplication::take(char state, const QByteArray &part)
{
    switch (state) {
    case '2': // a new message begins; parts of one whose sender died go
        parts = part;
        partsopen = true;
        break;
    case '3':
    case '4':
        if (!partsopen)
            return; // the rest of a message whose start was lost
        parts += part;
        break;
    default: // '1', and anything else a foreign writer left: a whole message
        parts = part;
        partsopen = false;
        break;
    }
    if (state == '2' || state == '3')
        return; // the sender waits with the next part, which the quick poll takes
    partsopen = false;
    waiting.append(QString::fromUtf8(parts));
    parts.clear();
    // Handed to the window from the event loop, not from this poll, so that
    // the polls go on while a handler shows a box.
    if (!delivering)
        QMetaObject::invokeMethod(this, &SingleApplication::deliver, Qt::QueuedConnection);
}

void SingleApplication::deliver()
{
    if (delivering)
        return;
    delivering = true;
    while (!waiting.isEmpty())
        emit messageAvailable(waiting.takeFirst());
    delivering = false;
}

bool SingleApplication::attachtoown()
{
    return ownedbyme(sharedmemory.nativeKey()) && sharedmemory.attach(QSharedMemory::ReadWrite);
}

void SingleApplication::lockcopy()
{
    if (!copylock->lock(locktime))
        qWarning("Single instance: the segment's lock is not available; copying without it.");
}

void SingleApplication::unlockcopy()
{
    copylock->unlock();
}
