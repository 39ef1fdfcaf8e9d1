#ifndef IMAGERESOURCES_H
#define IMAGERESOURCES_H

#include <QIcon>
#include <QString>

// The compiled-in images live in a static library, whose resource data the
// linker only keeps when something registers it: call this before the first
// use (the application object and the splash do). Safe to call again.
void registerimages();

// Resource path of one image of the program's image set, e.g. "open.png".
QString imagefile(const QString &file);

// The application icon in every size it is drawn in, for the window title
// bar and the task bar.
QIcon applicationicon();

#endif
