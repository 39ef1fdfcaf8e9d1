// The library search paths written into the built programs and libraries. An
// empty entry (a leading, trailing or doubled ':') or a relative one names the
// current folder: a libQt6Core.so.6 planted in whatever folder the program is
// started from would be loaded. readelf shows what the loader reads.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class tst_runpath : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
};

void tst_runpath::entries_data()
{
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QStringList>("expected"); // the entries; empty: none expected
    QTest::newRow("Velquin") << QStringLiteral(VELQUIN_PROGRAM) << QStringList{QStringLiteral("$ORIGIN")};
    QTest::newRow("edidreport") << QStringLiteral(EDIDREPORT_PROGRAM)
                                << QStringList{QStringLiteral("$ORIGIN"), QStringLiteral("$ORIGIN/" EDIDREPORT_LIBRARY_PATH)};
    QTest::newRow("liblumbra.so") << QStringLiteral(LUMBRA_LIBRARY) << QStringList();
    QTest::newRow("drvsetup") << QStringLiteral(DRVSETUP_PROGRAM) << QStringList();
}

void tst_runpath::entries()
{
    QFETCH(QString, binary);
    QFETCH(QStringList, expected);
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QSKIP("readelf is not installed (package binutils)");

    QProcess process;
    process.start(readelf, {QStringLiteral("-d"), QStringLiteral("-W"), binary});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString dynamic = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QRegularExpression path(QStringLiteral("\\((?:RUNPATH|RPATH)\\)\\s+Library (?:runpath|rpath): \\[([^\\]]*)\\]"));
    QStringList found;
    for (const QRegularExpressionMatch &match : path.globalMatch(dynamic))
        found += match.captured(1).split(QLatin1Char(':'));
    QCOMPARE(found, expected);
    for (const QString &entry : std::as_const(found))
        QVERIFY2(entry.startsWith(QLatin1Char('/')) || entry.startsWith(QLatin1String("$ORIGIN")), qPrintable(entry));
}

QTEST_GUILESS_MAIN(tst_runpath)
#include "tst_runpath.moc"
