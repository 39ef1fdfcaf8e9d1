/*
 * Keeps one replaceable function for opening and one for saving; a request for a file name goes to
 * it, or to Qt's static dialog while it is empty.
 */
#include "filedialogs.h"

#include <QFileDialog>

namespace {
filedialogfunction &opendialog()
{
    // Built empty on first use, so it exists however early a setter runs.
    static filedialogfunction dialog;
    return dialog;
}

filedialogfunction &savedialog()
{
    static filedialogfunction dialog;
    return dialog;
}
} // namespace

QString askopenfilename(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
{
    if (opendialog())
        return opendialog()(parent, caption, directory, filter);
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString asksavefilename(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (savedialog())
        return savedialog()(parent, caption, directory, filter);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void setopenfiledialog(filedialogfunction dialog)
{
    opendialog() = std::move(dialog);
}

void setsavefiledialog(filedialogfunction dialog)
{
    // Leaves the open dialog's function as it was.
    savedialog() = std::move(dialog);
}
