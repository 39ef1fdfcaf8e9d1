#ifndef FILEDIALOGS_H
#define FILEDIALOGS_H

#include <QString>

#include <functional>

class QWidget;

// The window asks for file names only through these two functions, so that
// tests can answer in place of a person. The defaults run the platform's
// file dialogs; an empty result means the dialog was cancelled.
using filedialogfunction =
    std::function<QString(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)>;

QString askopenfilename(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);
QString asksavefilename(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);

// Installs replacements; an empty function restores the platform's dialog.
void setopenfiledialog(filedialogfunction dialog);
void setsavefiledialog(filedialogfunction dialog);

#endif
