#ifndef BACKUPSDIALOG_H
#define BACKUPSDIALOG_H

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableView;
class backuplist;

// "Sicherungen": the backups that sending made, newest first. One of them
// goes back to the display it came from ("Zurückschreiben") or opens as an
// entry of the source list ("Öffnen"); the dialog only says which and closes.
class backupsdialog : public QDialog
{
    Q_OBJECT

public:
    enum class choice { none, restore, open };

    backupsdialog(QWidget *parent, const QString &folder);

    choice chosen() const { return what; }
    QString chosenpath() const { return path; }

private:
    friend class windowprobe; // the tests' view of the dialog's insides

    void choose(choice kind);
    void updatebuttons();

    backuplist *list = nullptr;
    QLabel *folderline = nullptr;
    QTableView *table = nullptr;
    QPushButton *restorebutton = nullptr;
    QPushButton *openbutton = nullptr;
    QPushButton *closebutton = nullptr;
    choice what = choice::none;
    QString path;
};

#endif
