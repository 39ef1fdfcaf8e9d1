#ifndef IMAGES_H
#define IMAGES_H

#include <QString>

// Path of a compiled-in image of the program's image set.
inline QString imagepath(const QString &file)
{
    return QStringLiteral(":/images/Images/%1/").arg(QStringLiteral("Tesk")) + file;
}

#endif
