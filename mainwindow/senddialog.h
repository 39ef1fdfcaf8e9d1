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
// with, is written only when the user says so.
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
    };

    senddialog();

    // Fixes what every send until the next call writes: the 256 bytes and the
    // list text of the source entry, whatever becomes current in the window
    // meanwhile; and the displays it can go to, in list order.
    void prepare(const QByteArray &bytes, const QString &sourcename, const QList<target> &targets);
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
    bool ask(const QString &question);
    void showresult(const QString &text, outcome kind);

    QLabel *sourceline = nullptr;
    QGroupBox *targetgroup = nullptr;
    QComboBox *targetbox = nullptr;
    QPushButton *sendbutton = nullptr;
    QPushButton *targetclose = nullptr;
    QProgressBar *progressbar = nullptr;
    QPlainTextEdit *resultline = nullptr;
    QLabel *warninglabel = nullptr;

    unsigned char source[256] = {};
    bool hassource = false;
    QString sourcename;
    QList<target> targets;
};

#endif
