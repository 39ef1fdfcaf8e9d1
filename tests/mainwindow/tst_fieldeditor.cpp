// The editors of the tree's values, driven by the keyboard on a tree of a
// real EDID's report: every kind of field takes a new value into the bytes
// (checksums right, nothing else touched), refuses one outside its range in
// words while staying open, and says what it means in German and English.
#include "edid.h"
#include "edidmodel.h"
#include "fieldcodec.h"
#include "fieldeditor.h"
#include "fieldtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

QByteArray fixturefile(const QString &name)
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/real/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test fixture %s missing", qPrintable(name));
    QByteArray bytes = file.readAll();
    if (bytes.size() < 256)
        bytes.append(QByteArray(256 - bytes.size(), '\0'));
    return bytes;
}

// Digital EDID 1.4 with two detailed timings, a name, range limits and a CTA-861 extension.
QByteArray digital()
{
    return fixturefile(QStringLiteral("digital-aoc-aoc2401-653f46.bin"));
}

// Analog EDID 1.3 with established timings, a serial text and a name.
QByteArray analog()
{
    return fixturefile(QStringLiteral("analog-acer-acr0019-0c20e1.bin"));
}

bool checksumsvalid(const QByteArray &bytes)
{
    for (int start = 0; start + 128 <= bytes.size(); start += 128) {
        int sum = 0;
        for (int i = start; i < start + 128; ++i)
            sum += static_cast<unsigned char>(bytes[i]);
        if (sum % 256 != 0)
            return false;
    }
    return true;
}

// A tree of the report of `bytes` with the editors on its values; a change
// comes back as the window will handle it: new bytes, new report.
class editbench
{
public:
    explicit editbench(const QByteArray &start)
        : bytes(start), editor([this] { return bytes; }), edits(&editor, &fieldeditor::edited),
          refusals(&editor, &fieldeditor::refused), helps(&editor, &fieldeditor::help)
    {
        model.setvalueseditable(true);
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectItems);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.setColumnHidden(2, true);
        editor.attach(&view);
        QObject::connect(&editor, &fieldeditor::edited, &editor, [this](const QByteArray &changed) {
            bytes = changed;
            refill();
        });
        refill();
        view.resize(900, 600);
        view.show();
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            qWarning("the tree did not become the active window");
    }

    void refill()
    {
        const edid decoder(reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
        model.setlines(decoder.reportlines(), Qt::EditRole);
        view.expandAll();
        view.resizeColumnToContents(0);
        view.resizeColumnToContents(1);
    }

    // The value of the nth row named `name` with the byte range `range`.
    QModelIndex value(const QString &name, const QString &range, int nth = 0) const
    {
        QList<QModelIndex> pending{QModelIndex()};
        QList<QModelIndex> rows;
        // Rows read from the top, as the report has them.
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int r = 0; r < model.rowCount(parent); ++r) {
                const QModelIndex row = model.index(r, 0, parent);
                if (row.data().toString() == name && row.siblingAtColumn(2).data().toString() == range)
                    rows.append(row.siblingAtColumn(1));
                walk(row);
            }
        };
        walk(QModelIndex());
        return nth < rows.size() ? rows.at(nth) : QModelIndex();
    }

    // Opens the line's editor the way `trigger` names: F2 or Enter on the
    // line's name, or a double click on its value.
    void open(const QModelIndex &value, const QString &trigger)
    {
        view.scrollTo(value);
        if (trigger == QLatin1String("double click")) {
            // The press and release a double click begins with, then the double click.
            const QPoint at = view.visualRect(value).center();
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
        view.setCurrentIndex(value.siblingAtColumn(0));
        view.setFocus();
        QTest::keyClick(&view, trigger == QLatin1String("F2") ? Qt::Key_F2 : Qt::Key_Return);
    }

    // Types into whatever has the focus; "<Tab>", "<Up>" ... are keys.
    static void type(const QStringList &steps)
    {
        static const QHash<QString, Qt::Key> keys = {
            {QStringLiteral("<Tab>"), Qt::Key_Tab},   {QStringLiteral("<Up>"), Qt::Key_Up},
            {QStringLiteral("<Down>"), Qt::Key_Down}, {QStringLiteral("<Home>"), Qt::Key_Home},
            {QStringLiteral("<Space>"), Qt::Key_Space}, {QStringLiteral("<Enter>"), Qt::Key_Return},
            {QStringLiteral("<Escape>"), Qt::Key_Escape}, {QStringLiteral("<Backspace>"), Qt::Key_Backspace},
        };
        for (const QString &step : steps) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY(target);
            if (keys.contains(step))
                QTest::keyClick(target, keys.value(step));
            else
                QTest::keyClicks(target, step);
        }
    }

    QByteArray bytes;
    edidmodel model;
    QTreeView view;
    fieldeditor editor;
    QSignalSpy edits;
    QSignalSpy refusals;
    QSignalSpy helps;
};

bool sameValue(const QVariant &read, const QString &expected)
{
    if (read.typeId() == QMetaType::Double) {
        bool ok = false;
        const double want = expected.toDouble(&ok);
        return ok && std::fabs(read.toDouble() - want) < 0.001;
    }
    return read.toString() == expected;
}

// The lines of edid-decode --check's failures section.
QStringList failures(const QByteArray &bytes, const QString &folder, QString *output = nullptr)
{
    const QString path = folder + QStringLiteral("/edid.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {QStringLiteral("cannot write %1").arg(path)};
    file.close();
    QProcess decode;
    decode.start(QStringLiteral("edid-decode"), {QStringLiteral("--check"), path});
    if (!decode.waitForFinished(30000))
        return {QStringLiteral("edid-decode did not finish")};
    const QString text = QString::fromUtf8(decode.readAllStandardOutput());
    if (output)
        *output = text;
    QStringList found;
    bool infailures = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Failures:")))
            infailures = true;
        else if (line.startsWith(QLatin1String("EDID conformity")))
            infailures = false;
        else if (infailures && !line.trimmed().isEmpty())
            found.append(line.trimmed());
    }
    return found;
}

} // namespace

class tst_fieldeditor : public QObject
{
    Q_OBJECT

private slots:
    void edit_data();
    void edit();
    void refuse_data();
    void refuse();
    void textsholdonlywhatfits();
    void escapecancels();
    void numbersasthereportwritesthem();
    void focusleaving();
    void treereplacedwhileopen();
    void readonlylines_data();
    void readonlylines();
    void truncatedblock();
    void help_data();
    void help();
    void edidDecodeAgrees();
};

void tst_fieldeditor::edit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // "key=value" after the edit

    const QByteArray d = digital();
    const QByteArray a = analog();
    QTest::newRow("pixel clock, F2") << d << "Pixel Clock" << "54,2" << 0 << "F2" << QStringList{"154.25"}
                                     << QStringList{"timing.clock=154.25"};
    QTest::newRow("pixel clock in the extension, Enter")
        << d << "Pixel Clock" << "168,2" << 0 << "Enter" << QStringList{"297"} << QStringList{"timing.clock=297"};
    QTest::newRow("two values, double click")
        << d << "Addressable Pixel (H/V)" << "56,6" << 0 << "double click" << QStringList{"1680", "<Tab>", "1050"}
        << QStringList{"timing.hactive=1680", "timing.vactive=1050"};
    QTest::newRow("second value only") << d << "Front Porch (H/V)" << "62,4" << 0 << "F2" << QStringList{"<Tab>", "63"}
                                       << QStringList{"timing.hfrontporch=88", "timing.vfrontporch=63"};
    QTest::newRow("arrow stops at the top of the range")
        << d << "Pixel Clock" << "72,2" << 0 << "Enter" << QStringList{"655.34", "<Up>", "<Up>", "<Up>"}
        << QStringList{"timing.clock=655.35"};
    QTest::newRow("arrow stops at the bottom of the range")
        << d << "Horizontal Screen Size" << "21,1" << 0 << "F2" << QStringList{"2", "<Down>", "<Down>"}
        << QStringList{"screen.width=1"};
    QTest::newRow("screen size") << d << "Vertical Screen Size" << "22,1" << 0 << "F2" << QStringList{"34"}
                                 << QStringList{"screen.height=34"};
    QTest::newRow("gamma") << d << "Display Transfer Characteristic (Gamma)" << "23,1" << 0 << "F2"
                           << QStringList{"2.4"} << QStringList{"screen.gamma=2.4"};
    QTest::newRow("range limits' pixel clock") << d << "Maximal Pixel Clock" << "117,1" << 0 << "F2"
                                               << QStringList{"300"} << QStringList{"range.clock=300"};
    QTest::newRow("two rates") << d << "Vertical Rate" << "108,7" << 0 << "F2" << QStringList{"50", "<Tab>", "75"}
                               << QStringList{"range.vmin=50", "range.vmax=75"};
    QTest::newRow("rate with its 1.4 offset") << d << "Horizontal Rate" << "115,2" << 0 << "F2"
                                              << QStringList{"<Tab>", "300"} << QStringList{"range.hmax=300"};
    QTest::newRow("chromaticity") << a << "Red" << "25,10" << 0 << "F2" << QStringList{"0.65", "<Tab>", "0.33"}
                                  << QStringList{"colour.redx=0.65", "colour.redy=0.33"};
    QTest::newRow("week") << a << "Week of Manufacture" << "16,1" << 0 << "F2" << QStringList{"1"}
                          << QStringList{"id.week=1"};
    QTest::newRow("year") << a << "Year of Manufacture" << "17,1" << 0 << "F2" << QStringList{"2245"}
                          << QStringList{"id.year=2245"};
    QTest::newRow("serial number beyond 31 bits")
        << a << "Serial Number" << "" << 0 << "F2" << QStringList{"4294967295"} << QStringList{"id.serial=4294967295"};
    QTest::newRow("product code in hexadecimal, as the line shows it")
        << a << "Product Code" << "" << 0 << "F2" << QStringList{"1a2b"} << QStringList{"id.productcode=6699"};
    QTest::newRow("monitor name") << d << "Display Product Name" << "90,18" << 0 << "F2" << QStringList{"Bench 27"}
                                  << QStringList{"descriptor.name=Bench 27"};
    QTest::newRow("serial text") << a << "Display Product Serial Number" << "90,18" << 0 << "Enter"
                                 << QStringList{"SN-0001"} << QStringList{"descriptor.serial=SN-0001"};
    QTest::newRow("manufacturer in small letters") << a << "Manufacturer Name" << "8,2" << 0 << "F2"
                                                   << QStringList{"del"} << QStringList{"id.manufacturer=DEL"};
    QTest::newRow("list") << d << "Digital Video Interface Standard" << "20,1" << 0 << "F2"
                          << QStringList{"<Home>", "<Down>", "<Down>"} << QStringList{"input.interface=2"};
    QTest::newRow("list of a detailed timing") << d << "Vertical Sync" << "71,1" << 0 << "double click"
                                               << QStringList{"<Home>"} << QStringList{"timing.vpolarity=0"};
    QTest::newRow("flag") << d << "Active Off" << "24,1" << 0 << "F2" << QStringList{"<Space>"}
                          << QStringList{"feature.activeoff=false"};
    QTest::newRow("flag of the extension") << d << "Underscan" << "131,1" << 0 << "Enter" << QStringList{"<Space>"}
                                           << QStringList{"cta.underscan=false"};
    // The line of one established timing stands for that timing's bit alone.
    QTest::newRow("established timing") << a << "Established Timing II" << "36,1" << 1 << "F2"
                                        << QStringList{"<Space>"} << QStringList{"established=false"};
}

void tst_fieldeditor::edit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QFETCH(QString, range);
    QFETCH(int, nth);
    QFETCH(QString, trigger);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    editbench bench(bytes);
    const QModelIndex value = bench.value(line, range, nth);
    QVERIFY(value.isValid());
    QVERIFY(bench.editor.editable(value));
    const QList<field> shown = bench.editor.fieldsof(value);
    bench.open(value, trigger);
    QWidget *box = bench.view.indexWidget(value);
    QVERIFY2(box, "no editor opened");
    QVERIFY(box->isVisible());
    editbench::type(steps);
    editbench::type({QStringLiteral("<Enter>")});

    QCOMPARE(bench.refusals.count(), 0);
    QCOMPARE(bench.edits.count(), 1);
    QVERIFY(!bench.view.indexWidget(bench.value(line, range, nth)));
    const QList<QVariant> edit = bench.edits.first();
    const QByteArray changed = edit.at(0).toByteArray();
    const int offset = edit.at(2).toInt();
    const int length = edit.at(3).toInt();
    QCOMPARE(edit.at(1).toString(), QStringLiteral("%1 ändern").arg(line));
    QCOMPARE(changed.size(), bytes.size());
    QVERIFY(checksumsvalid(changed));
    // Only the fields' bytes and the checksums changed.
    for (int i = 0; i < bytes.size(); ++i) {
        if (changed[i] != bytes[i])
            QVERIFY2((i >= offset && i < offset + length) || i % 128 == 127,
                     qPrintable(QStringLiteral("byte %1 changed outside %2,%3").arg(i).arg(offset).arg(length)));
    }
    for (const QString &want : expected) {
        const QString key = want.section(QLatin1Char('='), 0, 0);
        const QString text = want.section(QLatin1Char('='), 1);
        field f;
        for (const field &g : shown)
            if (key == QLatin1String(g.def->key))
                f = g;
        QVERIFY2(f.def, qPrintable(key));
        QVERIFY2((f.first() >= offset && f.last() < offset + length)
                     || fieldcodec::read(f, changed) == fieldcodec::read(f, bytes),
                 qPrintable(key));
        const QVariant read = fieldcodec::read(f, changed);
        QVERIFY2(sameValue(read, text), qPrintable(QStringLiteral("%1 reads %2").arg(key, read.toString())));
    }
}

void tst_fieldeditor::refuse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("reason");

    QTest::newRow("active pixels above 4095") << "Addressable Pixel (H/V)" << "56,6" << QStringList{"5000"}
                                              << "Erlaubt: 0 bis 4095 Pixel";
    QTest::newRow("second value out of range") << "Front Porch (H/V)" << "62,4" << QStringList{"<Tab>", "64"}
                                               << "Erlaubt: 0 bis 63 Zeilen";
    QTest::newRow("clock 0") << "Pixel Clock" << "54,2" << QStringList{"0"} << "Erlaubt: 0.01 bis 655.35 MHz";
    QTest::newRow("clock above 655.35") << "Pixel Clock" << "54,2" << QStringList{"655.36"}
                                        << "Erlaubt: 0.01 bis 655.35 MHz";
    QTest::newRow("negative blanking") << "Blanking Pixel (H/V)" << "57,5" << QStringList{"-1"}
                                       << "Erlaubt: 0 bis 4095 Pixel";
    QTest::newRow("screen size 0 typed is not a size") << "Horizontal Screen Size" << "21,1" << QStringList{"256"}
                                                       << "Erlaubt: 1 bis 255 cm";
    QTest::newRow("range clock between its steps") << "Maximal Pixel Clock" << "117,1" << QStringList{"305"}
                                                   << "Erlaubt: 10 bis 2550 MHz in Schritten von 10";
    QTest::newRow("rate above its offset") << "Vertical Rate" << "108,7" << QStringList{"511"}
                                           << "Erlaubt: 1 bis 510 Hz";
    QTest::newRow("year before 1990") << "Year of Manufacture" << "17,1" << QStringList{"1989"}
                                      << "Erlaubt: 1990 bis 2245";
    QTest::newRow("product code beyond four digits") << "Product Code" << "" << QStringList{"10000"}
                                                     << "Erlaubt: 0000 bis FFFF (hexadezimal)";
    QTest::newRow("two letters") << "Manufacturer Name" << "8,2" << QStringList{"DE"}
                                 << "Erlaubt: drei Buchstaben A bis Z";
    QTest::newRow("empty number") << "Pixel Clock" << "54,2" << QStringList{"<Backspace>"}
                                  << "Erlaubt: 0.01 bis 655.35 MHz";
}

void tst_fieldeditor::refuse()
{
    QFETCH(QString, line);
    QFETCH(QString, range);
    QFETCH(QStringList, steps);
    QFETCH(QString, reason);

    editbench bench(digital());
    const QByteArray before = bench.bytes;
    const QModelIndex value = bench.value(line, range);
    QVERIFY(value.isValid());
    bench.open(value, QStringLiteral("F2"));
    QWidget *box = bench.view.indexWidget(value);
    QVERIFY(box);
    editbench::type(steps);
    editbench::type({QStringLiteral("<Enter>")});

    QCOMPARE(bench.refusals.count(), 1);
    QCOMPARE(bench.refusals.first().first().toString(), reason);
    QCOMPARE(bench.edits.count(), 0);
    QCOMPARE(bench.bytes, before);
    // The editor stays, with the focus, for another try.
    QCOMPARE(bench.view.indexWidget(value), box);
    QVERIFY(box->isVisible());
    QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
    editbench::type({QStringLiteral("<Escape>")});
    QVERIFY(!bench.view.indexWidget(value));
    QCOMPARE(bench.edits.count(), 0);
}

void tst_fieldeditor::textsholdonlywhatfits()
{
    editbench bench(digital());
    const QModelIndex value = bench.value(QStringLiteral("Display Product Name"), QStringLiteral("90,18"));
    bench.open(value, QStringLiteral("F2"));
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(edit);
    // Beyond 13 printable ASCII characters nothing is taken; an umlaut not at all.
    QTest::keyClicks(edit, QStringLiteral("Ab"));
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("\u00fc"), Qt::NoModifier);
    QTest::keyClicks(edit, QStringLiteral("CDEFGHIJKLMNOPQ"));
    QCOMPARE(edit->text(), QStringLiteral("AbCDEFGHIJKLM"));
    // Pasted text that does not fit is refused whole, not cut.
    edit->clear();
    edit->insert(QStringLiteral("Fourteen chars"));
    QCOMPARE(edit->text(), QString());
    editbench::type({QStringLiteral("Monitor"), QStringLiteral("<Enter>")});
    QCOMPARE(bench.edits.count(), 1);
    // Stored as the standard asks: ended by 0x0A, padded with blanks.
    QCOMPARE(bench.bytes.mid(95, 13), QByteArray("Monitor\n     "));

    const QModelIndex maker = bench.value(QStringLiteral("Manufacturer Name"), QStringLiteral("8,2"));
    bench.open(maker, QStringLiteral("F2"));
    auto *letters = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(letters);
    QTest::keyClicks(letters, QStringLiteral("a1bcd"));
    QCOMPARE(letters->text(), QStringLiteral("ABC"));
    editbench::type({QStringLiteral("<Escape>")});
}

// A German system writes 154,25 and groups thousands with a point; the
// editors take numbers as the report and the ranges write them.
void tst_fieldeditor::numbersasthereportwritesthem()
{
    const QLocale outer;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        editbench bench(digital());
        const QModelIndex clock = bench.value(QStringLiteral("Pixel Clock"), QStringLiteral("54,2"));
        bench.open(clock, QStringLiteral("F2"));
        auto *box = qobject_cast<QAbstractSpinBox *>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("148.50 MHz"));
        editbench::type({QStringLiteral("1.234"), QStringLiteral("<Enter>")});
        QCOMPARE(bench.edits.count(), 1);
        QCOMPARE(bench.bytes.mid(54, 2), QByteArray("\x7b\x00", 2)); // 1.23 MHz: the third decimal is not taken
    }
    QLocale::setDefault(outer);
}

void tst_fieldeditor::escapecancels()
{
    editbench bench(digital());
    const QByteArray before = bench.bytes;
    const QModelIndex value = bench.value(QStringLiteral("Pixel Clock"), QStringLiteral("54,2"));
    bench.open(value, QStringLiteral("Enter"));
    QVERIFY(bench.view.indexWidget(value));
    editbench::type({QStringLiteral("100"), QStringLiteral("<Escape>")});
    QVERIFY(!bench.view.indexWidget(value));
    QCOMPARE(bench.edits.count(), 0);
    QCOMPARE(bench.bytes, before);
    // Enter on a value left as it was changes nothing and makes no step.
    bench.open(value, QStringLiteral("F2"));
    editbench::type({QStringLiteral("<Enter>")});
    QVERIFY(!bench.view.indexWidget(value));
    QCOMPARE(bench.edits.count(), 0);
}

// Focus that leaves the line's editor takes a value that fits and drops one
// that does not, saying why; a move between the line's values keeps it open.
void tst_fieldeditor::focusleaving()
{
    editbench bench(digital());
    const QByteArray before = bench.bytes;
    const QModelIndex clock = bench.value(QStringLiteral("Pixel Clock"), QStringLiteral("54,2"));
    bench.open(clock, QStringLiteral("F2"));
    editbench::type({QStringLiteral("0")});
    bench.view.setFocus();
    QVERIFY(!bench.view.indexWidget(clock));
    QCOMPARE(bench.refusals.count(), 1);
    QCOMPARE(bench.refusals.first().first().toString(), QStringLiteral("Erlaubt: 0.01 bis 655.35 MHz"));
    QCOMPARE(bench.edits.count(), 0);
    QCOMPARE(bench.bytes, before);

    const QModelIndex pair = bench.value(QStringLiteral("Addressable Pixel (H/V)"), QStringLiteral("56,6"));
    bench.open(pair, QStringLiteral("F2"));
    QWidget *box = bench.view.indexWidget(pair);
    QVERIFY(box);
    QWidget *first = QApplication::focusWidget();
    editbench::type({QStringLiteral("1280"), QStringLiteral("<Tab>")});
    QVERIFY(QApplication::focusWidget() != first);
    QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(bench.view.indexWidget(pair), box);
    QCOMPARE(bench.edits.count(), 0);
    editbench::type({QStringLiteral("1024")});
    bench.view.setFocus();
    QCOMPARE(bench.edits.count(), 1);
    QCOMPARE(bench.refusals.count(), 1);
    QCOMPARE(bench.bytes.mid(56, 6).toHex(' '), QByteArray("00 18 51 00 2d 40"));
}

// Another entry shown while an editor is open: what was typed goes nowhere.
void tst_fieldeditor::treereplacedwhileopen()
{
    editbench bench(digital());
    const QModelIndex clock = bench.value(QStringLiteral("Pixel Clock"), QStringLiteral("54,2"));
    bench.open(clock, QStringLiteral("F2"));
    QVERIFY(bench.view.indexWidget(clock));
    editbench::type({QStringLiteral("100")});
    const QByteArray other = analog();
    bench.bytes = other;
    bench.refill();
    QCOMPARE(bench.edits.count(), 0);
    QCOMPARE(bench.bytes, other);

    // The same bytes shown anew (a tree rebuilt in place) close it the same way.
    const QModelIndex name = bench.value(QStringLiteral("Display Product Name"), QStringLiteral("108,18"));
    bench.open(name, QStringLiteral("F2"));
    QVERIFY(bench.view.indexWidget(name));
    editbench::type({QStringLiteral("Other")});
    bench.refill();
    QCOMPARE(bench.edits.count(), 0);
    QCOMPARE(bench.bytes, other);
}

void tst_fieldeditor::readonlylines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("range");
    QTest::newRow("derived from other fields") << "Total Pixel (H/V)" << "56,6";
    QTest::newRow("without bytes") << "Frequency (H/V)" << "";
    QTest::newRow("title") << "Display Range Limits" << "";
    QTest::newRow("worked out from two fields") << "Aspect Ratio" << "21,2";
}

void tst_fieldeditor::readonlylines()
{
    QFETCH(QString, line);
    QFETCH(QString, range);
    editbench bench(digital());
    const QModelIndex value = bench.value(line, range);
    QVERIFY(value.isValid());
    QVERIFY(bench.editor.fieldsof(value).isEmpty());
    QVERIFY(!bench.editor.editable(value));
    QCOMPARE(bench.editor.helpfor(value), QString());
    for (const QString &trigger : {QStringLiteral("F2"), QStringLiteral("Enter"), QStringLiteral("double click")}) {
        bench.open(value, trigger);
        QVERIFY2(!bench.view.indexWidget(value), qPrintable(trigger));
    }
    QCOMPARE(bench.refusals.count(), 0);
    QCOMPARE(bench.edits.count(), 0);
}

void tst_fieldeditor::truncatedblock()
{
    // The extension's bytes end at 200: its fields are shown, not editable.
    editbench bench(digital().left(200));
    const QModelIndex cut = bench.value(QStringLiteral("Pixel Clock"), QStringLiteral("168,2"));
    QVERIFY(cut.isValid());
    QCOMPARE(bench.editor.fieldsof(cut).size(), 1);
    QVERIFY(!bench.editor.editable(cut));
    const QString reason = QStringLiteral("Die Bytes dieses Feldes liegen nicht ganz in der EDID.");
    QVERIFY(bench.editor.helpfor(cut).endsWith(reason));
    bench.open(cut, QStringLiteral("F2"));
    QVERIFY(!bench.view.indexWidget(cut));
    QCOMPARE(bench.refusals.count(), 1);
    QCOMPARE(bench.refusals.first().first().toString(), reason);
    bench.open(cut, QStringLiteral("double click"));
    QVERIFY(!bench.view.indexWidget(cut));
    QCOMPARE(bench.edits.count(), 0);

    // The base block is whole and stays editable.
    const QModelIndex whole = bench.value(QStringLiteral("Pixel Clock"), QStringLiteral("54,2"));
    QVERIFY(bench.editor.editable(whole));
    bench.open(whole, QStringLiteral("F2"));
    editbench::type({QStringLiteral("100"), QStringLiteral("<Enter>")});
    QCOMPARE(bench.edits.count(), 1);
    QCOMPARE(bench.bytes.size(), 200);
    QCOMPARE(bench.bytes.mid(54, 2), QByteArray("\x10\x27", 2));
}

void tst_fieldeditor::help_data()
{
    QTest::addColumn<QString>("language"); // "" for the code's own texts
    QTest::addColumn<QString>("name"); // the line's name in that language
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("pairname"); // the line of the active pixels

    QTest::newRow("German") << "de" << "Pixeltakt"
                            << "Pixeltakt dieses Timings in MHz, in Schritten von 10 kHz. Erlaubt: 0.01 bis 655.35 MHz."
                            << "Pixeltakt ändern" << "Aktive Bildpunkte (H/V)";
    QTest::newRow("English") << "en" << "Pixel Clock"
                             << "Pixel clock of this timing in MHz, in steps of 10 kHz. Allowed: 0.01 to 655.35 MHz."
                             << "Change Pixel Clock" << "Addressable Pixel (H/V)";
}

void tst_fieldeditor::help()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, help);
    QFETCH(QString, what);
    QFETCH(QString, pairname);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VELQUIN_BINARY_DIR "/Languages/Velquin_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    {
        // The report in that language: the lines are known by their bytes
        // and place, whatever their names read.
        editbench bench(digital());
        const QModelIndex value = bench.value(name, QStringLiteral("54,2"));
        QVERIFY(value.isValid());
        QCOMPARE(bench.editor.helpfor(value), help);
        bench.view.setCurrentIndex(value);
        QVERIFY(bench.helps.count() > 0);
        QCOMPARE(bench.helps.last().first().toString(), help);

        bench.open(value, QStringLiteral("F2"));
        QWidget *box = bench.view.indexWidget(value);
        QVERIFY(box);
        QCOMPARE(box->toolTip(), help);
        QCOMPARE(QApplication::focusWidget()->toolTip(), help);
        editbench::type({QStringLiteral("100"), QStringLiteral("<Enter>")});
        QCOMPARE(bench.edits.count(), 1);
        QCOMPARE(bench.edits.first().at(1).toString(), what);
        QCOMPARE(bench.bytes.mid(54, 2), QByteArray("\x10\x27", 2));

        // A line of two values says what both mean; a line without fields nothing.
        const QModelIndex pair = bench.value(pairname, QStringLiteral("56,6"));
        QVERIFY(pair.isValid());
        QCOMPARE(bench.editor.fieldsof(pair).size(), 2);
        QVERIFY(bench.editor.helpfor(pair).contains(QLatin1String("4095")));
    }
    QCoreApplication::removeTranslator(&translator);
}

void tst_fieldeditor::edidDecodeAgrees()
{
    if (QStandardPaths::findExecutable(QStringLiteral("edid-decode")).isEmpty())
        QSKIP("edid-decode is not installed (Debian package edid-decode)");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    editbench bench(digital());
    const QStringList before = failures(bench.bytes, folder.path());

    const struct
    {
        const char *line;
        const char *range;
        QStringList steps;
    } edits[] = {
        {"Display Product Name", "90,18", {"Bench 27"}},
        {"Horizontal Screen Size", "21,1", {"53"}},
        {"Vertical Screen Size", "22,1", {"30"}},
        {"Pixel Clock", "54,2", {"148.35"}},
        {"Maximal Pixel Clock", "117,1", {"340"}},
        {"Underscan", "131,1", {"<Space>"}},
    };
    for (const auto &e : edits) {
        const QModelIndex value = bench.value(QLatin1String(e.line), QLatin1String(e.range));
        QVERIFY2(value.isValid(), e.line);
        bench.open(value, QStringLiteral("F2"));
        editbench::type(e.steps);
        editbench::type({QStringLiteral("<Enter>")});
    }
    QCOMPARE(bench.edits.count(), int(std::size(edits)));

    QString output;
    const QStringList after = failures(bench.bytes, folder.path(), &output);
    for (const QString &failure : after)
        QVERIFY2(before.contains(failure), qPrintable(QStringLiteral("new failure: ") + failure));
    QVERIFY2(!output.contains(QLatin1String("Checksum")) || !output.contains(QLatin1String("(should be")),
             qPrintable(output));
    QVERIFY(output.contains(QLatin1String("Display Product Name: 'Bench 27'")));
    QVERIFY(output.contains(QLatin1String("Maximum image size: 53 cm x 30 cm")));
    QVERIFY(output.contains(QLatin1String("148.350000 MHz (521 mm x 293 mm)")));
    QVERIFY(output.contains(QLatin1String("max dotclock 340 MHz")));
}

QTEST_MAIN(tst_fieldeditor)
#include "tst_fieldeditor.moc"
