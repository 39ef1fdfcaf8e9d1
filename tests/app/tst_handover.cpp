/*
 * Checks both ends of passing a command line to a running copy: the text that carries it, and the
 * warning box when that fails. Each row's arguments and folder go through encodehandover; the text
 * is first taken apart by hand and then given to decodehandover, so an error the two functions
 * share cannot cancel itself out. For the box, a runner set through setboxrunner records what
 * would be shown, so nothing waits for a click.
 */
#include "boxrunner.h"
#include "handover.h"
#include "handoverfailure.h"

#include <QMessageBox>

#include <QFile>
#include <QtTest>

// The message a later start leaves for the running copy.
class tst_handover : public QObject
{
    Q_OBJECT

private slots:
    void roundtrip_data();
    void roundtrip();
    void failureshown_data();
    void failureshown();
};

void tst_handover::roundtrip_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArrayList>("received"); // the bytes of each argument as the running copy gets them

    // The first argument is the program path and stays as given; each relative name after it gets
    // this folder in front.
    const QByteArray later = "/home/u/b";
    QTest::newRow("relative file") << QByteArrayList{"Velquin", "x.bin"} << later
                                   << QByteArrayList{"Velquin", "/home/u/b/x.bin"};
    QTest::newRow("absolute file") << QByteArrayList{"/usr/bin/Velquin", "/a/x.bin"} << later
                                   << QByteArrayList{"/usr/bin/Velquin", "/a/x.bin"};
    QTest::newRow("dot segments kept") << QByteArrayList{"Velquin", "../a/./x.bin"} << later
                                       << QByteArrayList{"Velquin", "/home/u/b/../a/./x.bin"};
    // This folder already ends in a slash, so the joined path must not become "//x.bin".
    QTest::newRow("started in /") << QByteArrayList{"Velquin", "x.bin"} << QByteArray("/")
                                  << QByteArrayList{"Velquin", "/x.bin"};
    QTest::newRow("working folder unknown") << QByteArrayList{"Velquin", "x.bin"} << QByteArray()
                                            << QByteArrayList{"Velquin", "x.bin"};
    // An empty argument keeps its place and does not turn into the folder's path.
    QTest::newRow("empty argument") << QByteArrayList{"Velquin", "", "y.bin"} << later
                                    << QByteArrayList{"Velquin", "", "/home/u/b/y.bin"};
    QTest::newRow("program path alone") << QByteArrayList{"Velquin"} << later << QByteArrayList{"Velquin"};
    // A "?" inside an argument must not split it, and "100%41.bin" would arrive as "100A.bin" if
    // its percent sign went out bare. The "Größe" literal is broken after \x9F because the
    // compiler would read the "e" as another hex digit.
    QTest::newRow("every awkward character")
        << QByteArrayList{"/opt/v?q/Velquin", "w?x.bin", "a b.bin", "new\nline.bin", "Gr\xC3\xB6\xC3\x9F" "e.bin",
                          "100%41.bin", "back\\slash.bin", "tab\t.bin"}
        << QByteArray("/fol?der/with space")
        << QByteArrayList{"/opt/v?q/Velquin", "/fol?der/with space/w?x.bin", "/fol?der/with space/a b.bin",
                          "/fol?der/with space/new\nline.bin", "/fol?der/with space/Gr\xC3\xB6\xC3\x9F" "e.bin",
                          "/fol?der/with space/100%41.bin", "/fol?der/with space/back\\slash.bin",
                          "/fol?der/with space/tab\t.bin"};
    // The columns hold bytes for the sake of names like this one, which a QString could not carry
    // unchanged.
    QTest::newRow("bytes that are no UTF-8") << QByteArrayList{"Velquin", "\xFF\xFE.bin"} << later
                                             << QByteArrayList{"Velquin", "/home/u/b/\xFF\xFE.bin"};
}

void tst_handover::roundtrip()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArrayList, received);

    const QString message = encodehandover(arguments, folder);
    // Plain ASCII without control characters, one "?" between arguments.
    for (const QChar c : message)
        QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7F, qPrintable(message));
    const QStringList parts = message.split(QLatin1Char('?'));
    // Equal sizes must be settled first, since the loop indexes received by the position in parts.
    QCOMPARE(parts.size(), received.size());
    for (qsizetype i = 0; i < parts.size(); ++i)
        QCOMPARE(QByteArray::fromPercentEncoding(parts.at(i).toLatin1()), received.at(i));

    // decodehandover returns strings, so the expected bytes take the same QFile::decodeName step
    // before the comparison.
    QStringList expected;
    for (const QByteArray &argument : std::as_const(received))
        expected.append(QFile::decodeName(argument));
    QCOMPARE(decodehandover(message), expected);
}

// A start that gave up shows a box (a start from a file manager has no
// terminal for its line on stderr); nothing when it did not give up.
void tst_handover::failureshown_data()
{
    // The reason travels as an int and is cast back to the enum for the call; an empty info stands
    // for no box at all.
    QTest::addColumn<int>("why");
    QTest::addColumn<QString>("info");
    QTest::newRow("no answer") << int(SingleApplication::handoverfailure::noanswer)
                               << "Die laufende Kopie hat 5 Sekunden lang nichts angenommen. Bitte die Dateien noch "
                                  "einmal öffnen.";
    QTest::newRow("unusable") << int(SingleApplication::handoverfailure::unusable)
                              << "Die laufende Kopie ist nicht erreichbar. Bitte die Dateien dort über Datei → "
                                 "Öffnen laden.";
    QTest::newRow("none") << int(SingleApplication::handoverfailure::none) << QString();
}

void tst_handover::failureshown()
{
    QFETCH(int, why);
    QFETCH(QString, info);
    QStringList shown;
    // Each box adds four strings, in the order title, text, informative text, icon, and is
    // answered as if OK had been pressed.
    setboxrunner([&shown](QMessageBox &box) {
        shown << box.windowTitle() << box.text() << box.informativeText() << QString::number(int(box.icon()));
        return int(QMessageBox::Ok);
    });
    showhandoverfailure(SingleApplication::handoverfailure(why));
    // The runner holds a reference to the local list, so it is removed before the checks: a
    // failing one returns at once and would leave it set.
    setboxrunner(nullptr);
    if (info.isEmpty()) {
        QVERIFY(shown.isEmpty());
        return;
    }
    // Four entries mean exactly one box; two would give eight.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(0), QStringLiteral("Velquin Writer: Warnung"));
    QVERIFY2(shown.at(1).contains(QStringLiteral(
                 "Velquin Writer läuft bereits, hat die Dateien dieses Aufrufs aber nicht übernommen.")),
             qPrintable(shown.at(1)));
    QCOMPARE(shown.at(2), info);
    QCOMPARE(shown.at(3), QString::number(int(QMessageBox::Warning)));
}

// QTEST_MAIN supplies the QApplication that a QMessageBox needs even when it is never shown.
QTEST_MAIN(tst_handover)
#include "tst_handover.moc"
