#ifndef LANGUAGEFOLDER_H
#define LANGUAGEFOLDER_H

// One start of the window in a chosen environment: a temporary "Languages"
// folder holding the named translation files, a system locale name and a
// temporary configuration folder for config.ini.

#include "languagefiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

class languagefolder
{
public:
    QTemporaryDir languages;
    QTemporaryDir config;

    // Velquin_da.qm is the test's own file without the entry "Language";
    // qt_de.qm comes with the toolkit catalogues it loads; every other file
    // is the one built for the program.
    languagefolder(const QString &locale, const QStringList &files)
    {
        const QDir built(QStringLiteral(VELQUIN_BINARY_DIR "/Languages"));
        for (const QString &file : files) {
            if (file == QLatin1String("Velquin_da.qm")) {
                copy(QStringLiteral(LANGUAGE_FIXTURE_DIR "/") + file, file);
            } else if (file == QLatin1String("qt_de.qm")) {
                for (const QString &catalogue : built.entryList({QStringLiteral("qt*_de.qm")}))
                    copy(built.filePath(catalogue), catalogue);
            } else {
                copy(built.filePath(file), file);
            }
        }
        languagefiles::setfolder(languages.path());
        languagefiles::setsystemlocale(locale);
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    ~languagefolder()
    {
        languagefiles::setfolder({});
        languagefiles::setsystemlocale({});
        if (outerconfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", outerconfig);
    }
    languagefolder(const languagefolder &) = delete;
    languagefolder &operator=(const languagefolder &) = delete;

    QString configfile() const { return config.filePath(QStringLiteral("Velquin/config.ini")); }
    void store(const QString &key, const QVariant &value) const
    {
        QSettings(configfile(), QSettings::IniFormat).setValue(key, value);
    }
    QVariant stored(const QString &key) const { return QSettings(configfile(), QSettings::IniFormat).value(key); }

private:
    const QByteArray outerconfig = qgetenv("XDG_CONFIG_HOME");

    void copy(const QString &from, const QString &name)
    {
        if (!QFile::copy(from, languages.filePath(name)))
            qFatal("cannot copy %s (is the target \"languages\" built?)", qPrintable(from));
    }
};

#endif
