/*
 * Sends a message box to the installed runner, or to its own exec() while the one shared function
 * object is empty.
 */
#include "boxrunner.h"

#include <QMessageBox>

namespace {

boxrunnerfunction &currentrunner()
{
    static boxrunnerfunction runner;
    return runner;
}

} // namespace

int runbox(QMessageBox &box)
{
    const boxrunnerfunction &runner = currentrunner();
    if (runner)
        return runner(box);
    return box.exec();
}

void setboxrunner(boxrunnerfunction runner)
{
    currentrunner() = std::move(runner);
}
