// The backups that sending makes: their names from the time, the display and
// its connector, what a name tells again, their bytes, and that no backup is
// ever overwritten, left half-written or left without its name on disk.
#include "windowfixture.h"

#include "backupfile.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <unistd.h>

using namespace fixture;

namespace {

// One fixed second for all saves: names are predictable ("2026-12-16_143501"), and saves into the
// same folder are forced to compete for the same name.
const QDateTime when(QDate(2026, 12, 16), QTime(14, 35, 1));

// Byte i is (i * 7 + seed) & 0xFF, so with seed 3 byte 36 is 255 and byte 37 wraps round to 6.
// Seeds 0, 1 and 2 differ at every position, which shows up a backup holding another one's bytes.
QByteArray pattern(int seed)
{
    QByteArray bytes(backupfile::size, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

// Saves with the fixed time and display and without a connector. Inside the test class it must be
// called as ::save, because the slot of the same name hides it. No length goes with the pointer;
// pattern() supplies exactly backupfile::size bytes.
QString save(const QString &folder, const QByteArray &bytes, QString &error)
{
    return backupfile::save(folder, when, QStringLiteral("Anzeige 2 : SAM 05CD"), QString(),
                            reinterpret_cast<const unsigned char *>(bytes.constData()), error);
}

QStringList entries(const QString &folder)
{
    // Hidden shows temporary files left behind, and System shows links whose target does not
    // exist. Without these flags the counts in the tests below would miss both.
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
    void parse_data();
    void parse();
    void syncsfolderafterlink();
    void syncfails_data();
    void syncfails();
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
    // A run of unsafe characters becomes one "-", so " (" gives a single hyphen, and the closing
    // bracket at the end leaves none.
    QTest::newRow("brackets") << "Display 1 : DEL (U3011)" << "2026-12-16_143501_Display-1_DEL-U3011";
    QTest::newRow("slashes") << "Anzeige 3 : a/../b" << "2026-12-16_143501_Anzeige-3_a-..-b";
    // The newline turns into "-" like a blank does; the blank, the umlaut and the blanks after
    // "schirm" leave nothing at the end.
    QTest::newRow("newline, umlaut, trailing blanks") << "Anzeige 4 : Bild\nschirm Ä  "
                                                      << "2026-12-16_143501_Anzeige-4_Bild-schirm";
    QTest::newRow("nothing safe") << "!!" << "2026-12-16_143501";
    QTest::newRow("empty") << "" << "2026-12-16_143501";
    // The limit counts the display text alone: 17 characters of time, "_" and 100 of the 150
    // letters make 118.
    QTest::newRow("cut at 100 characters") << QString(150, QLatin1Char('A'))
                                           << QStringLiteral("2026-12-16_143501_") + QString(100, QLatin1Char('A'));
}

void tst_backupfile::basename()
{
    QFETCH(QString, display);
    QFETCH(QString, name);
    QCOMPARE(backupfile::basename(when, display), name);
    // A connector follows after "@", made safe, never with a "_".
    QCOMPARE(backupfile::basename(when, display, QStringLiteral("card0-DP-1")), name + QStringLiteral("@card0-DP-1"));
    // The underscore is replaced because parse takes "_" and digits after the connector as the
    // number; " /" shrinks to one hyphen.
    QCOMPARE(backupfile::basename(when, display, QStringLiteral("x_y /z")), name + QStringLiteral("@x-y-z"));
    // When nothing of the connector remains, the "@" is left out too.
    QCOMPARE(backupfile::basename(when, display, QStringLiteral("  ")), name);
}

void tst_backupfile::parse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("connector");
    QTest::addColumn<int>("number");

    QTest::newRow("display and connector") << "2026-12-16_143501_Anzeige-2_SAM-05CD@card0-DP-1.bin"
                                           << "2026-12-16_143501" << "Anzeige-2_SAM-05CD" << "card0-DP-1" << 1;
    QTest::newRow("second in one second") << "2026-12-16_143501_Anzeige-2_SAM-05CD@card0-DP-1_2.bin"
                                          << "2026-12-16_143501" << "Anzeige-2_SAM-05CD" << "card0-DP-1" << 2;
    // Only the digits after "_" are the number; the "-1" before it belongs to the connector. The
    // suffix is accepted in capitals.
    QTest::newRow("twelfth") << "2026-12-16_143501_Anzeige-2@card0-HDMI-A-1_12.BIN" << "2026-12-16_143501"
                             << "Anzeige-2" << "card0-HDMI-A-1" << 12;
    QTest::newRow("no display text") << "2026-12-16_143501@card0-DP-1.bin" << "2026-12-16_143501" << ""
                                     << "card0-DP-1" << 1;
    QTest::newRow("without connector") << "2026-12-16_143501_Anzeige-2_SAM-05CD.bin" << "2026-12-16_143501"
                                       << "Anzeige-2_SAM-05CD" << "" << 1;
    // With no "@" in the name, the number is taken from the end of the display text.
    QTest::newRow("without connector, second") << "2026-12-16_143501_Anzeige-2_SAM-05CD_3.bin"
                                               << "2026-12-16_143501" << "Anzeige-2_SAM-05CD" << "" << 3;
    // With a connector the number can only follow it, so the "_1" before "@" stays part of the
    // display.
    QTest::newRow("display ending in a number") << "2026-12-16_143501_Display-1_X_1@card0-DP-1.bin"
                                                << "2026-12-16_143501" << "Display-1_X_1" << "card0-DP-1" << 1;
    // Without a leading time the whole name, less its suffix, counts as the display.
    QTest::newRow("another file") << "my-monitor.bin" << "" << "my-monitor" << "" << 1;
    // Five digits where the time needs six: nothing is split off as a stamp.
    QTest::newRow("almost a time") << "2026-12-16_14350_x.bin" << "" << "2026-12-16_14350_x" << "" << 1;
}

void tst_backupfile::parse()
{
    QFETCH(QString, name);
    QFETCH(QString, stamp);
    QFETCH(QString, display);
    QFETCH(QString, connector);
    QFETCH(int, number);
    const backupfile::nameparts parts = backupfile::parse(name);
    QCOMPARE(parts.stamp, stamp);
    QCOMPARE(parts.display, display);
    QCOMPARE(parts.connector, connector);
    QCOMPARE(parts.number, number);
    // What basename writes, parse reads back.
    if (!connector.isEmpty() && number == 1 && !display.isEmpty()) {
        // Rows with a higher number are left out because basename writes none; save adds it. The
        // display goes in already made safe, so this also shows that a second pass changes
        // nothing.
        const QDateTime time = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd_HHmmss"));
        QCOMPARE(backupfile::basename(time, display, connector) + QStringLiteral(".bin"), name);
    }
}

// The file is synced under its hidden name, then the folder once the file
// is linked under its own name: a power cut cannot take the name away.
void tst_backupfile::syncsfolderafterlink()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("backups"));
    struct call
    {
        QString target;      // what the descriptor is
        QStringList entries; // the folder at that moment
    };
    QList<call> calls;
    // The hook records the state at each sync and then really syncs, so save runs its normal
    // course.
    backupfile::setsync([&](int descriptor) {
        // The /proc link names what the descriptor has open, which tells the file's sync from the
        // folder's.
        const QString target =
            QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(descriptor)).symLinkTarget();
        calls.append({target, QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)});
        return ::fsync(descriptor);
    });
    // Runs even when a failed check returns early. Declared after the variables the hook captures
    // by reference, it is destroyed before them, so no later save can call a hook that points at
    // dead locals.
    const auto reset = qScopeGuard([]() { backupfile::setsync({}); });

    QString error;
    const QString path = backupfile::save(folder, when, QStringLiteral("Anzeige 2 : SAM 05CD"),
                                          QStringLiteral("card0-DP-1"),
                                          reinterpret_cast<const unsigned char *>(pattern(3).constData()), error);
    QCOMPARE(error, QString());
    QCOMPARE(path, folder + QStringLiteral("/2026-12-16_143501_Anzeige-2_SAM-05CD@card0-DP-1.bin"));
    // Also guards the two at() calls below against a missing entry.
    QCOMPARE(calls.size(), 2);
    // The file (unnamed or under a hidden name, as the toolkit makes it) before it has its name.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // /proc gives the resolved path, so the folder is compared in its canonical form in case the
    // temporary path runs through a link.
    QVERIFY2(calls.at(0).target.startsWith(canonical + QLatin1Char('/')), qPrintable(calls.at(0).target));
    QVERIFY(!calls.at(0).entries.contains(QFileInfo(path).fileName()));
    QCOMPARE(calls.at(1).target, canonical);
    // The exact list also proves that no hidden file is left beside the backup at the folder's
    // sync.
    QCOMPARE(calls.at(1).entries, QStringList{QFileInfo(path).fileName()});
}

void tst_backupfile::syncfails_data()
{
    QTest::addColumn<int>("failing"); // which sync fails: 1 the file's, 2 the folder's
    QTest::addColumn<int>("left");    // files left in the folder
    QTest::newRow("the file's") << 1 << 0;
    // The file is already linked when the folder's sync fails, so it stays, yet save returns no
    // path.
    QTest::newRow("the folder's") << 2 << 1;
}

// A backup that is not surely on disk is no backup: the send is told why.
void tst_backupfile::syncfails()
{
    QFETCH(int, failing);
    QFETCH(int, left);
    QTemporaryDir dir;
    int count = 0;
    backupfile::setsync([&](int descriptor) {
        // With failing = 2 the first sync is real and the second one fails.
        if (++count == failing) {
            // The message checked below ends with the text of this errno.
            errno = EIO;
            return -1;
        }
        return ::fsync(descriptor);
    });
    const auto reset = qScopeGuard([]() { backupfile::setsync({}); });
    QString error;
    QCOMPARE(::save(dir.path(), pattern(0), error), QString());
    QCOMPARE(error, QStringLiteral("%1 kann nicht geschrieben werden: Input/output error").arg(dir.path()));
    QCOMPARE(entries(dir.path()).size(), left);
}

// The folder is made; each save in the same second gets the next number;
// nothing but the backups is left behind.
void tst_backupfile::save()
{
    QTemporaryDir dir;
    // Neither "Velquin" nor "backups" exists yet, so save has to make both levels.
    const QString folder = dir.filePath(QStringLiteral("Velquin/backups"));
    QString error;
    QStringList paths;
    for (int n = 0; n < 3; ++n) {
        paths.append(::save(folder, pattern(n), error));
        QCOMPARE(error, QString());
    }
    const QString base = folder + QStringLiteral("/2026-12-16_143501_Anzeige-2_SAM-05CD");
    // The first name carries no number and the second starts at _2, matching parse, which reports
    // 1 for a name without one.
    QCOMPARE(paths, QStringList({base + QStringLiteral(".bin"), base + QStringLiteral("_2.bin"),
                                 base + QStringLiteral("_3.bin")}));
    // Read only after all three saves, so a later one that damaged an earlier backup would be
    // noticed.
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
    // A check that follows links would call this name free, as its target does not exist.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), base + QStringLiteral("_2.bin")));
    QString error;
    const QString path = ::save(dir.path(), pattern(1), error);
    QCOMPARE(path, base + QStringLiteral("_3.bin"));
    QCOMPARE(readfile(path), pattern(1));
    QCOMPARE(readfile(base + QStringLiteral(".bin")), QByteArray("someone else's"));
    QVERIFY(QFileInfo(base + QStringLiteral("_2.bin")).isSymLink());
    // Had save written through the link, the file "nowhere" would now exist.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    // The foreign file, the link and the new backup, with no temporary file besides.
    QCOMPARE(entries(dir.path()).size(), 3);
}

void tst_backupfile::blocked()
{
    QTemporaryDir dir;
    // A plain file stands where the parent folder would have to be, so the path cannot be made.
    writefile(dir.filePath(QStringLiteral("Velquin")), "in the way");
    const QString folder = dir.filePath(QStringLiteral("Velquin/backups"));
    QString error;
    QCOMPARE(::save(folder, pattern(0), error), QString());
    QCOMPARE(error, QStringLiteral("Ordner %1 kann nicht angelegt werden").arg(folder));
    QCOMPARE(readfile(dir.filePath(QStringLiteral("Velquin"))), QByteArray("in the way"));
}

QTEST_MAIN(tst_backupfile)
#include "tst_backupfile.moc"
