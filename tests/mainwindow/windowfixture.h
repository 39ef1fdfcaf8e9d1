#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

// Shared helpers of the main-window tests: real EDIDs from tests/fixtures,
// simulated display folders, and recorders for the boxes and file dialogs.

#include "boxrunner.h"
#include "filedialogs.h"
#include "lumbra.h"
#include "pause.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace fixture {

// A display with a valid base block and a CEA extension with a valid checksum.
inline const char *withextension = "digital-aoc-aoc2401-653f46.bin";
// A 128-byte EDID: no extension block.
inline const char *baseonly = "analog-aoc-aoc1970-2a4cad.bin";

inline QByteArray corpusfile(const char *name)
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/real/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test fixture %s missing", name);
    return file.readAll();
}

// The first 256 bytes, zero-padded, as the window keeps them.
inline QByteArray edidbytes(const char *name)
{
    QByteArray bytes = corpusfile(name).left(256);
    bytes.append(QByteArray(256 - bytes.size(), '\0'));
    return bytes;
}

inline void writefile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray readfile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline unsigned char blocksum(const QByteArray &bytes, int start)
{
    unsigned char sum = 0;
    for (int i = start; i < start + 128; ++i)
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(bytes.at(i)));
    return sum;
}

// A folder of simulated displays (one .bin per display, in file-name order,
// faults in lumbra-sim.ini), made the library's backend by InitLumbra.
class displayfolder
{
public:
    QTemporaryDir dir;

    void add(const QString &name, const QByteArray &bytes) { writefile(dir.filePath(name), bytes); }
    void config(const QByteArray &ini) { writefile(dir.filePath(QStringLiteral("lumbra-sim.ini")), ini); }
    // Points the library at this folder; returns InitLumbra's result.
    lumbra_result use() const
    {
        qputenv("LUMBRA_SIMULATION", dir.path().toLocal8Bit());
        return InitLumbra();
    }
};

// Points $XDG_DATA_HOME, and with it the backups that sending makes, at a
// temporary folder while the object lives.
class datafolder
{
public:
    QTemporaryDir dir;

    datafolder()
        : outer(qgetenv("XDG_DATA_HOME")), hadouter(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    }
    ~datafolder()
    {
        if (hadouter)
            qputenv("XDG_DATA_HOME", outer);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    datafolder(const datafolder &) = delete;
    datafolder &operator=(const datafolder &) = delete;

    QString backups() const { return dir.filePath(QStringLiteral("Velquin/backups")); }
    // Every entry of the backups folder, hidden ones included, by name.
    QStringList backupnames() const
    {
        return QDir(backups()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
    }

private:
    QByteArray outer;
    bool hadouter;
};

// A box that no test expects would wait for a user who never comes: it fails
// the running test, naming the box, and is answered No. Every window test
// starts with this guard; a boxrecorder takes its place while it lives.
inline int unexpectedbox(QMessageBox &box)
{
    const QByteArray what = QStringLiteral("unexpected message box \"%1\": %2 %3")
                                .arg(box.windowTitle(), box.text(), box.informativeText())
                                .toUtf8();
    QTest::qFail(what.constData(), __FILE__, __LINE__);
    return QMessageBox::No;
}

inline void guardboxes()
{
    setboxrunner(unexpectedbox);
}

inline const bool boxesguarded = (guardboxes(), true);

// Takes the place of every message box: records it and answers with a chosen button.
struct shownbox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QString informative;
};

class boxrecorder
{
public:
    QList<shownbox> boxes;
    int answer = QMessageBox::Ok;
    // Called with each box before it is recorded (to show it and look at it).
    std::function<void(QMessageBox &)> visit;

    boxrecorder()
    {
        setboxrunner([this](QMessageBox &box) {
            if (visit)
                visit(box);
            boxes.append({box.icon(), box.windowTitle(), box.text(), box.informativeText()});
            return answer;
        });
    }
    ~boxrecorder() { guardboxes(); }
    boxrecorder(const boxrecorder &) = delete;
    boxrecorder &operator=(const boxrecorder &) = delete;
};

// Answers the open and save dialogs with fixed paths and records the calls.
class dialogrecorder
{
public:
    QString openanswer;
    QString saveanswer;
    QStringList captions;
    QStringList filters;
    QStringList directories;

    dialogrecorder()
    {
        const auto record = [this](const QString &caption, const QString &directory, const QString &filter) {
            captions.append(caption);
            directories.append(directory);
            filters.append(filter);
        };
        setopenfiledialog([this, record](QWidget *, const QString &caption, const QString &directory,
                                         const QString &filter) {
            record(caption, directory, filter);
            return openanswer;
        });
        setsavefiledialog([this, record](QWidget *, const QString &caption, const QString &directory,
                                         const QString &filter) {
            record(caption, directory, filter);
            return saveanswer;
        });
    }
    ~dialogrecorder()
    {
        setopenfiledialog({});
        setsavefiledialog({});
    }
    dialogrecorder(const dialogrecorder &) = delete;
    dialogrecorder &operator=(const dialogrecorder &) = delete;
};

// Start-up pauses cost no time in tests.
inline void instantpauses()
{
    setpausehandler([](int) {});
}

} // namespace fixture

#endif
