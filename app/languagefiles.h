#ifndef LANGUAGEFILES_H
#define LANGUAGEFILES_H

#include <QString>
#include <QStringList>

class QTranslator;

// The rules of the translation files, shared by the main window and the
// report tool: where they lie, which files are the program's, what language
// a file name stands for and which language the system asks for. QtCore only.
class languagefiles
{
public:
    // The folder "Languages" beside the program (a test may name another).
    static QString folder();
    // The program's translation files in `folder`: the names matching
    // "Velquin_*.qm", in file-name order with case ignored.
    static QStringList programfiles(const QString &folder);
    // The language code of a translation file's name: the name cut at its
    // first ".", then everything up to and including the first "_" removed
    // (Velquin_de.qm gives de, Velquin_pt_BR.qm gives pt_BR).
    static QString code(const QString &filename);
    // The system's language: the system locale's name cut at its last "_"
    // (de_DE gives de); a name without "_" (C, POSIX) gives an empty code.
    static QString systemlanguage();
    // The codes of the program's files in `folder`, in file order.
    static QStringList codes(const QString &folder);
    // Loads exactly `filename` (with its suffix) from `folder` into the
    // translator. A missing, unreadable or broken file leaves the translator
    // empty (false); unlike QTranslator's own search it never falls back to
    // a shorter name such as "Velquin.qm".
    static bool load(QTranslator &translator, const QString &folder, const QString &filename);

    // Seams for the tests: another language folder and another system
    // locale name; an empty text restores the default.
    static void setfolder(const QString &folder);
    static void setsystemlocale(const QString &name);
};

#endif
