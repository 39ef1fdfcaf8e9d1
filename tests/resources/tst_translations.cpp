// The translation sources: every translated report line keeps the line format
// the tree and the text report are built from, and every text of the code has
// a translation in every file, none left unfinished or obsolete.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

const QStringList files{QStringLiteral("Velquin_de.ts"), QStringLiteral("Velquin_en.ts")};

struct message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QString location;
};

QList<message> readts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("location") && current.location.isEmpty()) {
            const QDir here = QFileInfo(path).absoluteDir();
            current.location = QStringLiteral("%1:%2").arg(
                QDir::cleanPath(here.filePath(xml.attributes().value(QLatin1String("filename")).toString())),
                xml.attributes().value(QLatin1String("line")).toString());
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

int leadingblanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

QStringList markers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.append(match.captured());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

class tst_translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportlines_data();
    void reportlines();
    void complete_data();
    void complete();

private:
    QTemporaryDir updated;
    QString lupdateoutput;
};

void tst_translations::initTestCase()
{
    // lupdate runs over the code into copies of the files, exactly as the
    // maintainer's update would, but drops and fills in nothing.
    QVERIFY(updated.isValid());
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(LUPDATE));
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral("bash"), {QStringLiteral(VELQUIN_SOURCE_DIR "/scripts/translations"),
                                          QStringLiteral("--into"), updated.path()});
    QVERIFY(update.waitForFinished(120000));
    lupdateoutput = QString::fromLocal8Bit(update.readAllStandardOutput() + update.readAllStandardError());
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, qPrintable(lupdateoutput));
}

void tst_translations::reportlines_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    for (const QString &file : files) {
        for (const message &m : readts(QStringLiteral(VELQUIN_SOURCE_DIR "/resources/Languages/") + file)) {
            if (m.context == QLatin1String("edid"))
                QTest::newRow(qPrintable(file + QLatin1String(": ") + m.source)) << m.source << m.translation;
        }
    }
}

void tst_translations::reportlines()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);

    QVERIFY(!translation.trimmed().isEmpty());
    // The leading blanks are the line's depth in the tree.
    QCOMPARE(leadingblanks(translation), leadingblanks(source));
    // Name, value and byte range are told apart by the TABs.
    QCOMPARE(translation.count(QLatin1Char('\t')), source.count(QLatin1Char('\t')));
    QCOMPARE(markers(translation), markers(source));
    // The byte range is no text: it stays as it is.
    if (source.count(QLatin1Char('\t')) == 2)
        QCOMPARE(translation.section(QLatin1Char('\t'), -1), source.section(QLatin1Char('\t'), -1));
    // The text report's dots line up the values behind a 60-character name column.
    constexpr int namewidth = 60;
    if (source.indexOf(QLatin1Char('\t')) >= 0 && source.indexOf(QLatin1Char('\t')) < namewidth)
        QVERIFY(translation.indexOf(QLatin1Char('\t')) < namewidth);
}

void tst_translations::complete_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void tst_translations::complete()
{
    QFETCH(QString, file);
    // lupdate itself warns of texts it cannot place in a context.
    QVERIFY2(!lupdateoutput.contains(QLatin1String("tr() cannot be called without context")), qPrintable(lupdateoutput));

    QStringList missing;
    for (const message &m : readts(updated.filePath(file))) {
        if (m.type == QLatin1String("unfinished"))
            missing.append(QStringLiteral("%1: %2: \"%3\" has no translation").arg(m.location, m.context, m.source));
        else if (!m.type.isEmpty())
            missing.append(QStringLiteral("%1: \"%2\" is no longer in the code (%3)").arg(m.context, m.source, m.type));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(file + QLatin1String(" is not up to date; run scripts/translations and "
                                                               "translate what it lists:\n") +
                                           missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_translations)
#include "tst_translations.moc"
