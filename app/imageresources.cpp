/*
 * Builds resource paths and the application icon from images compiled into the program.
 */
#include "imageresources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initresources()
{
    Q_INIT_RESOURCE(resources);
}

void registerimages()
{
    // The static's initialiser runs once, so repeated calls register nothing again.
    static const bool registered = (initresources(), true);
    Q_UNUSED(registered);
}

QString imagefile(const QString &file)
{
    return QStringLiteral(":/images/Images/%1/").arg(QStringLiteral("Tesk")) + file;
}

QIcon applicationicon()
{
    // The ":/" paths below resolve only after registration.
    registerimages();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/velquin.png").arg(size), QSize(size, size));
    return icon;
}
