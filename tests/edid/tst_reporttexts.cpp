// How the decoder makes its texts: templates filled as QString::arg fills
// them, numbers written as QString::number writes them, texts kept in shared
// blocks, and translations that follow a change of language.
#include "edidfixture.h"
#include "numbertext.h"
#include "reporttexts.h"
#include "textstore.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Translates a few report texts of the context "edid" and nothing else.
class markedtranslator : public QTranslator
{
public:
    explicit markedtranslator(QString mark) : mark(std::move(mark)) {}

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "edid") != 0)
            return QString();
        if (qstrcmp(source, " Vendor & Product Identification") == 0)
            return QStringLiteral(" Hersteller") + mark;
        if (qstrcmp(source, "  Manufacturer Name\t%1\t8,2") == 0)
            return QStringLiteral("  Herstellername") + mark + QStringLiteral("\t%1\t8,2");
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString mark;
};

QString filled(const QString &pattern, const QStringList &args)
{
    std::vector<textarg> list;
    for (const QString &arg : args)
        list.emplace_back(arg);
    return linetemplate(pattern).fill(list.data(), int(list.size()), textstore::current());
}

QStringList vendorlines()
{
    const auto decoder = fixture::decode(fixture::base());
    return fixture::linesstartingwith(decoder->reportlines(), QStringLiteral(" "))
        .filter(QRegularExpression(QStringLiteral("^ (Vendor|Hersteller)|^  (Manufacturer|Herstellername)")));
}

} // namespace

class tst_reporttexts : public QObject
{
    Q_OBJECT

private slots:
    void fillsasarg_data();
    void fillsasarg();
    void fixedasnumber();
    void storedtextsstayintact();
    void followslanguage();
    void untranslatedwhilekept();
};

// Every marker form QString::arg knows, also in translations that reorder,
// repeat or lack markers; the expected text is QString::arg's own.
void tst_reporttexts::fillsasarg_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("args");
    const QStringList one = {QStringLiteral("a")};
    const QStringList two = {QStringLiteral("a"), QStringLiteral("bb")};
    const QStringList three = {QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("")};
    QTest::newRow("plain") << "  Name\t%1\t8,2" << one;
    QTest::newRow("three in order") << "%1 x %2\t%3,6" << three;
    QTest::newRow("reordered") << "%2 / %1" << two;
    QTest::newRow("repeated") << "%1 %1 %2" << two;
    QTest::newRow("gap in numbers") << "%3 and %7" << two;
    QTest::newRow("marker beyond the arguments") << "%1 %2 %3" << two;
    QTest::newRow("no marker") << "title only" << QStringList();
    QTest::newRow("percent text") << "100% of %1%" << one;
    QTest::newRow("percent at the end") << "%1 %" << one;
    QTest::newRow("double percent") << "%%1" << one;
    QTest::newRow("locale marker") << "%L1 and %2" << two;
    QTest::newRow("zero marker") << "%0 %1" << two;
    QTest::newRow("two digits") << "%10 %2" << two;
    QTest::newRow("three digits") << "%100 %99" << two;
    QTest::newRow("four digits") << "%1000 %1" << one;
    QTest::newRow("leading zero") << "%01 %2" << two;
    QTest::newRow("non-ASCII") << "Größe %1 ≥ %2" << QStringList{QStringLiteral("ü"), QStringLiteral("€")};
    QTest::newRow("empty") << "" << QStringList();
}

void tst_reporttexts::fillsasarg()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, args);
    QString expected = pattern;
    if (args.size() == 1)
        expected = pattern.arg(args.at(0));
    else if (args.size() == 2)
        expected = pattern.arg(args.at(0), args.at(1));
    else if (args.size() == 3)
        expected = pattern.arg(args.at(0), args.at(1), args.at(2));
    QCOMPARE(filled(pattern, args), expected);
}

// The decoder's fractions: coordinates (n / 1024), gammas, frequencies and
// clocks, exact binary ties among them, against QString::number.
void tst_reporttexts::fixedasnumber()
{
    const auto check = [](double value, int decimals) {
        const QString made = shorttext().fixed(value, decimals).string();
        const QString expected = QString::number(value, 'f', decimals);
        if (made != expected)
            QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3 instead of %4")
                                 .arg(value, 0, 'g', 17).arg(decimals).arg(made, expected)));
    };
    for (int n = 0; n < 1024; ++n)
        check(n / 1024.0, 3);
    for (int g = 0; g < 256; ++g) {
        check((g + 100) / 100.0, 2);
        check((g + 100) / 100.0, 3);
    }
    // Ties exactly halfway between two printed values.
    for (const double tie : {0.125, 0.375, 0.625, 0.875, 2.5, 1234.625, 0.0625, 1.0005})
        for (int decimals = 0; decimals <= 3; ++decimals)
            check(tie, decimals);
    // Frequencies as the detailed timings compute them, over a spread of clocks and totals.
    unsigned state = 12345;
    const auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % range;
    };
    for (int i = 0; i < 20000; ++i) {
        const int clock = int(next(65536));
        const int htotal = int(next(8191)) + 1;
        const int vtotal = int(next(8191)) + 1;
        const double khz = static_cast<double>(clock) / htotal * 10;
        check(khz, 2);
        check(khz / vtotal * 1000, 2);
    }
    // Clocks of the range limits, negative ones included, and values too large to write exactly.
    for (int byte9 = 0; byte9 < 256; byte9 += 5)
        for (int steps = 0; steps < 64; ++steps)
            check(byte9 * 10.0 - steps * 0.25, 2);
    for (const double odd : {-0.0, -1.5, 1e300, 5e-324, 4503599627370496.5, std::nan("")})
        check(odd, 2);
}

// Texts cut out of a shared block stay as they were while the store goes on,
// also when they are changed, outlive other texts or outgrow a block.
void tst_reporttexts::storedtextsstayintact()
{
    textstore &store = textstore::current();
    QList<QString> kept;
    QStringList expected;
    for (int i = 0; i < 5000; ++i) {
        const QString text = QStringLiteral("text %1 ").arg(i).repeated(1 + i % 7);
        const QString made = store.copy(text);
        QCOMPARE(made, text);
        QCOMPARE(made.size(), text.size());
        QCOMPARE(made.constData()[made.size()].unicode(), 0); // terminated like any QString
        if (i % 3 == 0) {
            kept.append(made);
            expected.append(text);
        }
    }
    // A long text is one of its own.
    const QString longtext(3000, QLatin1Char('x'));
    QCOMPARE(store.copy(longtext), longtext);

    // Changing one text leaves the others alone, and the store keeps working after it.
    kept[0].append(QStringLiteral(" changed"));
    expected[0].append(QStringLiteral(" changed"));
    kept[1].replace(0, 4, QStringLiteral("TEXT"));
    expected[1].replace(0, 4, QStringLiteral("TEXT"));
    for (int i = 0; i < 100; ++i)
        QCOMPARE(store.copy(QStringLiteral("after %1").arg(i)), QStringLiteral("after %1").arg(i));
    QCOMPARE(QStringList(kept), expected);

    // The last text of a block may grow in place; new texts do not overwrite it.
    QString last = store.join(u"only ", u"this");
    kept.clear();
    expected.clear();
    last.append(QStringLiteral(" and more"));
    const QString later = store.copy(QStringLiteral("later text"));
    QCOMPARE(last, QStringLiteral("only this and more"));
    QCOMPARE(later, QStringLiteral("later text"));
    QCOMPARE(store.copy(QLatin1StringView("latin")), QStringLiteral("latin"));
}

// A decoder reports in the language of its moment: installing or removing a
// translator changes the lines of every decoder built afterwards.
void tst_reporttexts::followslanguage()
{
    const QStringList english = {QStringLiteral(" Vendor & Product Identification"),
                                 QStringLiteral("  Manufacturer Name\t   \t8,2")};
    QCOMPARE(vendorlines(), english);

    markedtranslator first(QStringLiteral("-1"));
    QVERIFY(QCoreApplication::installTranslator(&first));
    QCOMPARE(vendorlines(), QStringList({QStringLiteral(" Hersteller-1"), QStringLiteral("  Herstellername-1\t   \t8,2")}));

    markedtranslator second(QStringLiteral("-2"));
    QVERIFY(QCoreApplication::installTranslator(&second));
    QCOMPARE(vendorlines(), QStringList({QStringLiteral(" Hersteller-2"), QStringLiteral("  Herstellername-2\t   \t8,2")}));

    QVERIFY(QCoreApplication::removeTranslator(&second));
    QCOMPARE(vendorlines(), QStringList({QStringLiteral(" Hersteller-1"), QStringLiteral("  Herstellername-1\t   \t8,2")}));

    QVERIFY(QCoreApplication::removeTranslator(&first));
    QCOMPARE(vendorlines(), english);
}

// While a guard lives, a decoder reports in the code's English with a
// translator installed; before and after it, in the translator's language.
void tst_reporttexts::untranslatedwhilekept()
{
    const QStringList english = {QStringLiteral(" Vendor & Product Identification"),
                                 QStringLiteral("  Manufacturer Name\t   \t8,2")};
    const QStringList marked = {QStringLiteral(" Hersteller-1"), QStringLiteral("  Herstellername-1\t   \t8,2")};
    markedtranslator first(QStringLiteral("-1"));
    QVERIFY(QCoreApplication::installTranslator(&first));
    QCOMPARE(vendorlines(), marked);
    {
        const reporttexts::untranslated guard;
        QCOMPARE(vendorlines(), english);
        {
            const reporttexts::untranslated inner;
            QCOMPARE(vendorlines(), english);
        }
        QCOMPARE(vendorlines(), english);
    }
    QCOMPARE(vendorlines(), marked);
    QVERIFY(QCoreApplication::removeTranslator(&first));
}

QTEST_GUILESS_MAIN(tst_reporttexts)
#include "tst_reporttexts.moc"
