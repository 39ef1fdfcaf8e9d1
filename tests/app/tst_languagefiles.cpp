// The rules of the translation files: the language code of a file name, the
// system's language, which files are the program's, and loading exactly the
// file asked for.
#include "languagefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class tst_languagefiles : public QObject
{
    Q_OBJECT

private slots:
    void code_data();
    void code();
    void systemlanguage_data();
    void systemlanguage();
    void programfiles();
    void loadsexactlythefile();
};

void tst_languagefiles::code_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "Velquin_de.qm" << "de";
    QTest::newRow("with country") << "Velquin_pt_BR.qm" << "pt_BR";
    QTest::newRow("cut at the first dot") << "Velquin_de.old.qm" << "de";
}

void tst_languagefiles::code()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QCOMPARE(languagefiles::code(file), code);
}

void tst_languagefiles::systemlanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("de_DE") << "de_DE" << "de";
    QTest::newRow("fr_FR") << "fr_FR" << "fr";
    QTest::newRow("cut at the last _") << "sr_Latn_RS" << "sr_Latn";
    QTest::newRow("C: none") << "C" << "";
}

void tst_languagefiles::systemlanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    languagefiles::setsystemlocale(locale);
    QCOMPARE(languagefiles::systemlanguage(), language);
    languagefiles::setsystemlocale({});
}

void tst_languagefiles::programfiles()
{
    QTemporaryDir folder;
    for (const char *name : {"Velquin_en.qm", "qt_de.qm", "Velquin.qm", "velquin_pt_BR.qm", "Velquin_de.qm", "x.ts"})
        QVERIFY(QFile(folder.filePath(QLatin1String(name))).open(QIODevice::WriteOnly));
    QCOMPARE(languagefiles::programfiles(folder.path()),
             (QStringList{"Velquin_de.qm", "Velquin_en.qm", "velquin_pt_BR.qm"}));
    QCOMPARE(languagefiles::codes(folder.path()), (QStringList{"de", "en", "pt_BR"}));
}

void tst_languagefiles::loadsexactlythefile()
{
    // A plain QTranslator::load("Velquin_xx") would take Velquin.qm instead.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(VELQUIN_BINARY_DIR "/Languages/Velquin_de.qm"), folder.filePath("Velquin.qm")));
    QVERIFY(QFile::copy(QStringLiteral(VELQUIN_BINARY_DIR "/Languages/Velquin_de.qm"),
                        folder.filePath("Velquin_de.qm")));
    const char *context = "Velquin";
    const char *key = "Language";

    QTranslator translator;
    QVERIFY(languagefiles::load(translator, folder.path(), QStringLiteral("Velquin_de.qm")));
    QCOMPARE(translator.translate(context, key), QStringLiteral("Deutsch"));
    // A missing file leaves the translator empty, not holding the file before.
    QVERIFY(!languagefiles::load(translator, folder.path(), QStringLiteral("Velquin_xx.qm")));
    QVERIFY(translator.isEmpty());
    QVERIFY(translator.translate(context, key).isEmpty());

    // Nor does a folder under the file's name: the toolkit would pass over it
    // to Velquin.qm.
    QVERIFY(languagefiles::load(translator, folder.path(), QStringLiteral("Velquin_de.qm")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Velquin_da.qm")));
    QVERIFY(!languagefiles::load(translator, folder.path(), QStringLiteral("Velquin_da.qm")));
    QVERIFY(translator.isEmpty());
    QVERIFY(translator.translate(context, key).isEmpty());
}

QTEST_GUILESS_MAIN(tst_languagefiles)
#include "tst_languagefiles.moc"
