#include "languagefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString &chosenfolder()
{
    static QString folder;
    return folder;
}

QString &chosenlocale()
{
    static QString name;
    return name;
}

} // namespace

QString languagefiles::folder()
{
    if (!chosenfolder().isEmpty())
        return chosenfolder();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Languages");
}

QStringList languagefiles::programfiles(const QString &folder)
{
    // The listing's defaults: files and folders alike, names compared
    // without regard to case, sorted by name with case ignored.
    return QDir(folder).entryList({QStringLiteral("Velquin_*.qm")});
}

QString languagefiles::code(const QString &filename)
{
    const qsizetype dot = filename.indexOf(QLatin1Char('.'));
    const QString name = dot < 0 ? filename : filename.left(dot);
    return name.mid(name.indexOf(QLatin1Char('_')) + 1);
}

QString languagefiles::systemlanguage()
{
    const QString name = chosenlocale().isEmpty() ? QLocale::system().name() : chosenlocale();
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    return underscore < 0 ? QString() : name.left(underscore);
}

QStringList languagefiles::codes(const QString &folder)
{
    QStringList list;
    for (const QString &file : programfiles(folder))
        list.append(code(file));
    return list;
}

bool languagefiles::load(QTranslator &translator, const QString &folder, const QString &filename)
{
    const QFileInfo file(QDir(folder), filename);
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || !file.isFile() || !file.isReadable()) {
        // Loading no data empties the translator; that load itself fails.
        static_cast<void>(translator.load(static_cast<const uchar *>(nullptr), 0));
        return false;
    }
    // Name and suffix given apart, QTranslator tries exactly this file first;
    // the check above makes sure that attempt finds it.
    return translator.load(filename.left(dot), folder, QString(), filename.mid(dot));
}

void languagefiles::setfolder(const QString &folder)
{
    chosenfolder() = folder;
}

void languagefiles::setsystemlocale(const QString &name)
{
    chosenlocale() = name;
}
