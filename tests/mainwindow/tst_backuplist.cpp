// The list of "Sicherungen…": which files of the backups folder it shows,
// newest first, and what each row says of its backup.
#include "windowfixture.h"

#include "backuplist.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <utime.h>

using namespace fixture;

namespace {

// Reads the display text through the model's own index() and data(), top row first, so a whole
// column can be compared in one step and row n of the result is row n of the list.
QStringList column(const backuplist &list, int which)
{
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row)
        out.append(list.index(row, which).data().toString());
    return out;
}

} // namespace

class tst_backuplist : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void product_data();
    void product();
    void nofolder();
};

// The files are written in another order than the list should show. In the expected columns one
// position stands for one file throughout: position 1, say, is the "_10" backup.
void tst_backuplist::rows()
{
    QTemporaryDir dir;
    const QByteArray samsung = corpusfile(withextension);
    const QByteArray analog = edidbytes(baseonly);
    const auto add = [&dir](const QString &name, const QByteArray &bytes) {
        writefile(dir.filePath(name), bytes);
    };
    // Three backups of the same second differ only in their number: none, 2 and 10. They must come
    // out as 10, 2, none; a plain descending text order would put "_2" above "_10".
    add(QStringLiteral("2026-12-16_143501_Anzeige-2_AOC-2401@card0-DP-1.bin"), samsung.left(256));
    add(QStringLiteral("2026-12-16_143501_Anzeige-2_AOC-2401@card0-DP-1_2.bin"), analog);
    // Cut to one block, so that the size column has a value that differs from the others.
    add(QStringLiteral("2026-12-16_143501_Anzeige-2_AOC-2401@card0-DP-1_10.bin"), analog.left(128));
    // Without an "@" part in the name the connector stays empty.
    add(QStringLiteral("2026-12-17_080000_Display-1_AOC-1970.bin"), analog);
    // Covers an upper-case ending, a name without a product part and, as 256 bytes of FF hold no
    // EDID header, an empty product.
    add(QStringLiteral("2025-01-01_000000_Anzeige-3@card1-HDMI-A-1.BIN"), QByteArray(256, '\xFF'));
    // Another file, dated by its last change: before all the others.
    add(QStringLiteral("copied.bin"), analog);
    struct utimbuf old {};
    old.actime = old.modtime = 946684800; // 2000-01-01
    // Has to follow the writing of the file, which would set the time of change to now and move
    // the row to the top.
    QVERIFY(::utime(QFile::encodeName(dir.filePath(QStringLiteral("copied.bin"))).constData(), &old) == 0);
    // Not backups: a backup being written, other files, a folder.
    add(QStringLiteral(".backup-AbC123"), analog);
    add(QStringLiteral("notes.txt"), "x");
    // A folder whose name ends in ".bin" shows that the ending alone does not make a row.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.bin")));

    backuplist list;
    list.load(dir.path());
    QCOMPARE(list.columnCount(), 6);
    // Six of the nine things in the folder count. This also has to hold before times.at(5) is read
    // below.
    QCOMPARE(list.rowCount(), 6);
    QCOMPARE(column(list, backuplist::filecolumn),
             QStringList({"2026-12-17_080000_Display-1_AOC-1970.bin",
                          "2026-12-16_143501_Anzeige-2_AOC-2401@card0-DP-1_10.bin",
                          "2026-12-16_143501_Anzeige-2_AOC-2401@card0-DP-1_2.bin",
                          "2026-12-16_143501_Anzeige-2_AOC-2401@card0-DP-1.bin",
                          "2025-01-01_000000_Anzeige-3@card1-HDMI-A-1.BIN", "copied.bin"}));
    QCOMPARE(column(list, backuplist::displaycolumn),
             QStringList({"Display 1", "Anzeige 2", "Anzeige 2", "Anzeige 2", "Anzeige 3", "copied"}));
    QCOMPARE(column(list, backuplist::connectorcolumn),
             QStringList({"", "card0-DP-1", "card0-DP-1", "card0-DP-1", "card1-HDMI-A-1", ""}));
    // The expected names come from product() itself, so this compares the column with that
    // function; the text it builds is checked by the product() test.
    const QString analogname = backuplist::product(analog);
    const QString samsungname = backuplist::product(samsung);
    QCOMPARE(column(list, backuplist::productcolumn),
             QStringList({analogname, analogname, analogname, samsungname, "", analogname}));
    // The first five times come from the file names: 2026-12-16_143501 reads as 2026-12-16
    // 14:35:01.
    const QStringList times = column(list, backuplist::timecolumn);
    QCOMPARE(times.mid(0, 5), QStringList({"2026-12-17 08:00:00", "2026-12-16 14:35:01", "2026-12-16 14:35:01",
                                          "2026-12-16 14:35:01", "2025-01-01 00:00:00"}));
    // 946684800 is midnight in UTC, which is still 1999-12-31 in local time west of Greenwich, so
    // both dates pass.
    QVERIFY2(times.at(5).startsWith(QLatin1String("1999-12-31")) || times.at(5).startsWith(QLatin1String("2000-01-01")),
             qPrintable(times.at(5)));
    QCOMPARE(column(list, backuplist::sizecolumn),
             QStringList({"256 Bytes", "128 Bytes", "256 Bytes", "256 Bytes", "256 Bytes", "256 Bytes"}));
    QCOMPARE(list.path(1), dir.filePath(QStringLiteral("2026-12-16_143501_Anzeige-2_AOC-2401@card0-DP-1_10.bin")));
    QCOMPARE(list.index(1, backuplist::filecolumn).data(Qt::ToolTipRole).toString(), list.path(1));
    QCOMPARE(list.connector(4), QStringLiteral("card1-HDMI-A-1"));
    // Row 6 is one past the end and -1 is before the start: both give an empty string.
    QCOMPARE(list.path(6), QString());
    QCOMPARE(list.connector(-1), QString());
    QCOMPARE(list.headerData(backuplist::productcolumn, Qt::Horizontal).toString(),
             QStringLiteral("Hersteller und Produkt"));

    // A second load lists the folder as it is now.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("copied.bin"))));
    list.load(dir.path());
    // Five, not eleven: loading replaces the rows and does not append to them.
    QCOMPARE(list.rowCount(), 5);
}

void tst_backuplist::product_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("product");

    // The length is given because the header begins with a zero byte, at which a plain C string
    // would end.
    const QByteArray header("\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00", 8);
    // "SAM": S=19, A=1, M=13 -> 0 10011 00 001 01101 = 0x4C 0x2D
    QTest::newRow("Samsung") << header + QByteArray("\x4C\x2D\xCD\x05", 4) << "SAM (05CD)";
    // Z is 26: 0 11010 11010 11010 = 0x6B 0x5A.
    QTest::newRow("all letters Z, product FFFF") << header + QByteArray("\x6B\x5A\xFF\xFF", 4) << "ZZZ (FFFF)";
    // 0x03FF is 0 00000 11111 11111, the codes 0, 31 and 31. They give three blanks, and the
    // fourth blank stands before the bracket. The product 01 00 has its low byte first: 0001.
    QTest::newRow("codes 0 and 31 read as blanks") << header + QByteArray("\x03\xFF\x01\x00", 4) << "    (0001)";
    // Maker and product take bytes 8 to 11, so twelve bytes are the least that give a name.
    QTest::newRow("eleven bytes") << header + QByteArray("\x4C\x2D\xCD", 3) << "";
    QTest::newRow("no header") << QByteArray("\x00\xFF\xFF\xFF\xFF\xFF\xFF\x01\x4C\x2D\xCD\x05", 12) << "";
    QTest::newRow("nothing") << QByteArray() << "";
}

void tst_backuplist::product()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, product);
    QCOMPARE(backuplist::product(bytes), product);
}

// A path that does not exist and a path that is a file both leave the list empty.
void tst_backuplist::nofolder()
{
    QTemporaryDir dir;
    backuplist list;
    list.load(dir.filePath(QStringLiteral("missing")));
    QCOMPARE(list.rowCount(), 0);
    writefile(dir.filePath(QStringLiteral("file")), "x");
    list.load(dir.filePath(QStringLiteral("file")));
    QCOMPARE(list.rowCount(), 0);
}

QTEST_MAIN(tst_backuplist)
#include "tst_backuplist.moc"
