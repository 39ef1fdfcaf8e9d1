#ifndef SENDDIALOG_H
#define SENDDIALOG_H

#include "lumbra.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// "EDID senden": writes the EDID the dialog was opened with into one of the
// listed displays, page by page, verified by reading it back. Before the
// first page the display's own EDID is saved as a backup; a display that can
// not be backed up, or that no longer holds what its list entry was read
// with, is written only when the user says so. Every read of the display
// here is a read of its EEPROM over the bus, never the kernel's copy.
class senddialog : public QDialog
{
    Q_OBJECT

public:
    // One display the dialog can write to.
    struct target
    {
        QString name;          // its list text, without the "*" of an adapted entry
        lumbra_handle handle = 0;
        QByteArray listed;     // the 256 bytes it answered when the list was read
        QString connector;     // "card0-DP-1"; empty when the library could not name it
        bool modified = false; // its entry holds an adaptation that is not saved
    };

    senddialog();

    // Fixes what every send until the next call writes: the 256 bytes and the
    // list text of the source entry, whatever becomes current in the window
    // meanwhile; and the displays it can go to, in list order. current is the
    // target whose entry is the source (-1: a file). Selected is the display
    // of the last send since the program started, found by its connector,
    // else current; nothing when neither is listed.
    void prepare(const QByteArray &bytes, const QString &sourcename, const QList<target> &targets,
                 int current = -1);
    // As prepare, for a backup going back to target `index`: all 256 bytes
    // are written exactly as they are, checksums and byte 126 included.
    void preparerestore(const QByteArray &bytes, const QString &sourcename, const QList<target> &targets,
                        int index);
    void retranslate();

signals:
    void statusmessage(const QString &text, int milliseconds);
    // At least one page reached display `index` of the targets; `bytes` are
    // the 256 bytes it answered afterwards.
    void displayread(int index, const QByteArray &bytes);

public slots:
    void send();

private:
    friend class windowprobe; // the tests' view of the dialog's insides

    enum class outcome { success, failure, cancelled };

    // Reads the target before anything is written, saves the backup and asks
    // where that or the comparison with the list fails; false: write nothing.
    bool backup(const target &display, int number, QString &backuppath);
    bool ask(const QString &question, const QString &info = QString());
    void showresult(const QString &text, outcome kind);
    // Where the display's old EDID is, and how it goes back.
    QString wayback(const QString &backuppath) const;
    void filltargets(const QByteArray &bytes, const QString &name, const QList<target> &displays);
    // "&Senden" only with a source and a chosen display; the hint says what is missing.
    void updatestate();
    // Grows the dialog to show the result line whole.
    void fitheight();
    static QString keyof(const target &display);

    QLabel *sourceline = nullptr;
    QGroupBox *targetgroup = nullptr;
    QComboBox *targetbox = nullptr;
    QPushButton *sendbutton = nullptr;
    QPushButton *targetclose = nullptr;
    QProgressBar *progressbar = nullptr;
    QPlainTextEdit *resultline = nullptr;
    QLabel *hintline = nullptr;
    QLabel *warninglabel = nullptr;

    unsigned char source[256] = {};
    bool hassource = false;
    bool exact = false;   // a backup put back as it is
    bool sending = false;
    QString sourcename;
    QList<target> targets;
    int sourcetarget = -1; // the target whose entry is the source
    QString lastsent;      // keyof() the target of the last send, empty before the first
};

#endif
