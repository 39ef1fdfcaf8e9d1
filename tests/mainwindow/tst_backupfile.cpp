// The backups that sending makes: their names from the time and the display,
// their bytes, and that no backup is ever overwritten or left half-written.
#include "windowfixture.h"

#include "backupfile.h"

#include <QFileInfo>

using namespace fixture;

namespace {

const QDateTime when(QDate(2026, 12, 16), QTime(14, 35, 1));

QByteArray pattern(int seed)
{
    QByteArray bytes(backupfile::size, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

QString save(const QString &folder, const QByteArray &bytes, QString &error)
{
    return backupfile::save(folder, when, QStringLiteral("Anzeige 2 : SAM 05CD"),
                            reinterpret_cast<const unsigned char *>(bytes.constData()), error);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class tst_backupfile : public QObject
{
    Q_OBJECT

private slots:
    void folder();
    void basename_data();
    void basename();
    void save();
    void nooverwrite();
    void blocked();
};

void tst_backupfile::folder()
{
    datafolder data;
    QCOMPARE(backupfile::folder(), data.backups());
}

void tst_backupfile::basename_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("name");
    QTest::newRow("list text") << "Anzeige 2 : SAM 05CD" << "2026-12-16_143501_Anzeige-2_SAM-05CD";
    QTest::newRow("brackets") << "Display 1 : DEL (U3011)" << "2026-12-16_143501_Display-1_DEL-U3011";
    QTest::newRow("slashes") << "Anzeige 3 : a/../b" << "2026-12-16_143501_Anzeige-3_a-..-b";
    QTest::newRow("newline, umlaut, trailing blanks") << "Anzeige 4 : Bild\nschirm Ä  "
                                                      << "2026-12-16_143501_Anzeige-4_Bild-schirm";
    QTest::newRow("nothing safe") << "!!" << "2026-12-16_143501";
    QTest::newRow("empty") << "" << "2026-12-16_143501";
    QTest::newRow("cut at 100 characters") << QString(150, QLatin1Char('A'))
                                           << QStringLiteral("2026-12-16_143501_") + QString(100, QLatin1Char('A'));
}

void tst_backupfile::basename()
{
    QFETCH(QString, display);
    QFETCH(QString, name);
    QCOMPARE(backupfile::basename(when, display), name);
}

// The folder is made; each save in the same second gets the next number;
// nothing but the backups is left behind.
void tst_backupfile::save()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Velquin/backups"));
    QString error;
    QStringList paths;
    for (int n = 0; n < 3; ++n) {
        paths.append(::save(folder, pattern(n), error));
        QCOMPARE(error, QString());
    }
    const QString base = folder + QStringLiteral("/2026-12-16_143501_Anzeige-2_SAM-05CD");
    QCOMPARE(paths, QStringList({base + QStringLiteral(".bin"), base + QStringLiteral("_2.bin"),
                                 base + QStringLiteral("_3.bin")}));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(readfile(paths.at(n)), pattern(n));
    QCOMPARE(entries(folder).size(), 3);
}

// A file or a link to nothing under the name is left as it is.
void tst_backupfile::nooverwrite()
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("2026-12-16_143501_Anzeige-2_SAM-05CD"));
    writefile(base + QStringLiteral(".bin"), "someone else's");
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), base + QStringLiteral("_2.bin")));
    QString error;
    const QString path = ::save(dir.path(), pattern(1), error);
    QCOMPARE(path, base + QStringLiteral("_3.bin"));
    QCOMPARE(readfile(path), pattern(1));
    QCOMPARE(readfile(base + QStringLiteral(".bin")), QByteArray("someone else's"));
    QVERIFY(QFileInfo(base + QStringLiteral("_2.bin")).isSymLink());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    QCOMPARE(entries(dir.path()).size(), 3);
}

void tst_backupfile::blocked()
{
    QTemporaryDir dir;
    writefile(dir.filePath(QStringLiteral("Velquin")), "in the way");
    const QString folder = dir.filePath(QStringLiteral("Velquin/backups"));
    QString error;
    QCOMPARE(::save(folder, pattern(0), error), QString());
    QCOMPARE(error, QStringLiteral("Ordner %1 kann nicht angelegt werden").arg(folder));
    QCOMPARE(readfile(dir.filePath(QStringLiteral("Velquin"))), QByteArray("in the way"));
}

QTEST_MAIN(tst_backupfile)
#include "tst_backupfile.moc"
