#ifndef BOXRUNNER_H
#define BOXRUNNER_H

#include <functional>

class QMessageBox;

// Every message box of the program is run through this one function, so that
// tests can look at the finished box (icon, title, texts, buttons) and choose
// the answer instead of waiting for a user. The default runs the box modally.
using boxrunnerfunction = std::function<int(QMessageBox &box)>;

int runbox(QMessageBox &box);
// Installs a replacement; an empty function restores the default.
void setboxrunner(boxrunnerfunction runner);

#endif
