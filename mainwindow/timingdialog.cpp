/*
 * Turns a timing method and its inputs into a video timing and the bytes of a detailed timing
 * descriptor, shown live beside the inputs. A changed input runs update(): compute() picks the
 * calculation, the encoder accepts or refuses its result, and showtiming() fills the result side.
 * `current` holds the timing and `encoded` its bytes; a timing can exist without bytes, and is
 * then shown together with the reason for the refusal. The OK button follows `encoded`, and
 * accept() copies it to `taken`, which run() empties at the start.
 */
#include "timingdialog.h"

#include "cvt.h"
#include "dmt.h"
#include "fieldcodec.h"
#include "fieldsections.h"
#include "gtf.h"
#include "vic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One runner shared by all dialogs, held in a local static so that it exists at the first call. It
// is empty until setrunner() fills it.
timingdialog::runnerfunction &runner()
{
    static timingdialog::runnerfunction function;
    return function;
}

// The box has no parent here; the layout it is put into hands it to the dialog. The range goes
// before the value, as setValue() clamps to the range in force: under Qt's default of 0 to 99,
// 1920 would become 99.
QSpinBox *spinbox(int minimum, int maximum, int value)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// Decimals come first, since the range and the value are rounded to the decimals in force when
// they are set; the range then comes before the value, which is clamped to it.
QDoubleSpinBox *doublebox(double minimum, double maximum, int decimals, double value)
{
    auto *box = new QDoubleSpinBox;
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// A scratch block with one digital separate-sync detailed timing at byte 54,
// so that the table of fields checks what is typed by hand as it checks an
// edit in the tree.
constexpr int scratchslot = 54;

} // namespace

timingdialog::timingdialog(QWidget *parent)
    : QDialog(parent)
{
    form = new QFormLayout;
    // Keeps the untranslated text beside its label, so that retranslate() can look it up again in
    // another language. QT_TR_NOOP only marks a string for the translation tools, it translates
    // nothing here.
    const auto addrow = [this](const char *text, QWidget *field) {
        auto *label = new QLabel;
        labeltexts.append({label, text});
        form->addRow(label, field);
    };

    methods = new QComboBox;
    // Items go in by enum value, so currentIndex() can be compared directly with cvt, gtf and the
    // rest. That needs cvt to be 0 and the values to follow without gaps.
    for (int m = cvt; m <= byhand; ++m)
        methods->addItem(QString(), m);
    addrow(QT_TR_NOOP("Verfahren"), methods);

    width = spinbox(1, cvtlargest, 1920);
    height = spinbox(1, cvtlargest, 1080);
    rate = doublebox(1, cvthighestrate, 3, 60);
    interlace = new QCheckBox;
    addrow(QT_TR_NOOP("Breite (Pixel)"), width);
    addrow(QT_TR_NOOP("Höhe (Zeilen)"), height);
    addrow(QT_TR_NOOP("Bildwiederholrate (Hz)"), rate);
    form->addRow(QString(), interlace);

    optimised = new QCheckBox;
    form->addRow(QString(), optimised);
    rb3hblank = spinbox(80, 200, 80);
    // The arrows go 80, 88, 96 and so on; a number typed in between, such as 85, is still taken.
    rb3hblank->setSingleStep(8);
    addrow(QT_TR_NOOP("Horizontale Austastung (80 bis 200 Pixel)"), rb3hblank);
    earlyvsync = new QCheckBox;
    form->addRow(QString(), earlyvsync);

    secondary = new QCheckBox;
    form->addRow(QString(), secondary);
    // The secondary curve's parameters as a range limits descriptor holds them.
    const double curvemaximum[4] = {127.5, 65535, 255, 127.5};
    // These four are the parameters of GTF's default curve. A range limits descriptor stores C and
    // J doubled in one byte, hence their maximum of 255 / 2 = 127.5 and the one decimal below.
    const double curvedefault[4] = {40, 600, 128, 20};
    const char *curvename[4] = {"C", "M", "K", "J"};
    for (int p = 0; p < 4; ++p) {
        curve[p] = doublebox(0, curvemaximum[p], 1, curvedefault[p]);
        form->addRow(QString::fromLatin1(curvename[p]), curve[p]);
    }

    dmtbyid = new QCheckBox;
    form->addRow(QString(), dmtbyid);
    dmtid = spinbox(0x01, 0x58, 0x52);
    // Affects typing and display only: 0x52 in the box is 82 from value().
    dmtid->setDisplayIntegerBase(16);
    dmtid->setPrefix(QStringLiteral("0x"));
    addrow(QT_TR_NOOP("DMT-ID"), dmtid);

    viccode = spinbox(1, 219, 16);
    vicname = new QLabel;
    // Code and name share one widget so that they form a single row. showmethod() finds that row
    // through viccode->parentWidget(), so viccode must stay a direct child of it.
    auto *vicrow = new QWidget;
    auto *viclayout = new QHBoxLayout(vicrow);
    viclayout->setContentsMargins(0, 0, 0, 0);
    viclayout->addWidget(viccode);
    viclayout->addWidget(vicname, 1);
    addrow(QT_TR_NOOP("VIC"), vicrow);

    // By hand the fields of a detailed timing, with 1920x1080 at 60 Hz to start from.
    clock = doublebox(0, 99999.99, 2, 148.5);
    addrow(QT_TR_NOOP("Pixeltakt (MHz)"), clock);
    // In these pairs index 0 is horizontal and 1 vertical. The back porch is what remains: 280 -
    // 88 - 44 = 148 pixels and 45 - 4 - 5 = 36 lines. The totals are 2200 and 1125, and 148.5 MHz
    // / (2200 * 1125) gives 60 Hz.
    const int blankdefault[2] = {280, 45};
    const int frontdefault[2] = {88, 4};
    const int syncdefault[2] = {44, 5};
    for (int v = 0; v < 2; ++v) {
        handblank[v] = spinbox(0, 99999, blankdefault[v]);
        handfront[v] = spinbox(0, 99999, frontdefault[v]);
        handsync[v] = spinbox(0, 99999, syncdefault[v]);
        handpositive[v] = new QCheckBox;
        handpositive[v]->setChecked(true);
    }
    addrow(QT_TR_NOOP("Horizontale Austastung (Pixel)"), handblank[0]);
    addrow(QT_TR_NOOP("Horizontale vordere Schwarzschulter (Pixel)"), handfront[0]);
    addrow(QT_TR_NOOP("Horizontaler Sync (Pixel)"), handsync[0]);
    form->addRow(QString(), handpositive[0]);
    addrow(QT_TR_NOOP("Vertikale Austastung (Zeilen je Halbbild)"), handblank[1]);
    addrow(QT_TR_NOOP("Vertikale vordere Schwarzschulter (Zeilen)"), handfront[1]);
    addrow(QT_TR_NOOP("Vertikaler Sync (Zeilen)"), handsync[1]);
    form->addRow(QString(), handpositive[1]);

    // The result.
    resultgroup = new QGroupBox;
    auto *grid = new QGridLayout(resultgroup);
    const auto name = [this](const char *text) {
        auto *label = new QLabel;
        labeltexts.append({label, text});
        return label;
    };
    // Labels for results stay out of labeltexts, as showtiming() sets their text; they can be
    // selected so that a number can be copied.
    const auto value = [] {
        auto *label = new QLabel;
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    title = value();
    grid->addWidget(title, 0, 0, 1, 3);
    clockname = name(QT_TR_NOOP("Pixeltakt"));
    clockvalue = value();
    grid->addWidget(clockname, 1, 0);
    grid->addWidget(clockvalue, 1, 1, 1, 2);
    storedname = name(QT_TR_NOOP("Im Deskriptor"));
    storedvalue = value();
    grid->addWidget(storedname, 2, 0);
    grid->addWidget(storedvalue, 2, 1, 1, 2);
    columnnames[0] = name(QT_TR_NOOP("Horizontal (Pixel)"));
    columnnames[1] = new QLabel; // its text follows the scan
    grid->addWidget(columnnames[0], 3, 1);
    grid->addWidget(columnnames[1], 3, 2);
    // The order has to match the table of numbers in showtiming(), which fills these rows by
    // index; the polarity comes last because it is filled with words instead.
    const char *rowtexts[rows] = {QT_TR_NOOP("Sichtbar"),  QT_TR_NOOP("Vordere Schwarzschulter"),
                                  QT_TR_NOOP("Sync"),      QT_TR_NOOP("Hintere Schwarzschulter"),
                                  QT_TR_NOOP("Austastung"), QT_TR_NOOP("Gesamt"),
                                  QT_TR_NOOP("Sync-Polarität")};
    for (int r = 0; r < rows; ++r) {
        rownames[r] = name(rowtexts[r]);
        grid->addWidget(rownames[r], 4 + r, 0);
        for (int v = 0; v < 2; ++v) {
            values[r][v] = value();
            grid->addWidget(values[r][v], 4 + r, 1 + v);
        }
    }
    scanname = name(QT_TR_NOOP("Abtastung"));
    scanvalue = value();
    linename = name(QT_TR_NOOP("Zeilenfrequenz"));
    linevalue = value();
    framename = new QLabel; // "Bildfrequenz" or "Halbbildfrequenz"
    framevalue = value();
    // The table above takes grid rows 4 to 3 + rows, so what follows starts at 4 + rows and moves
    // along when a row is added.
    grid->addWidget(scanname, 4 + rows, 0);
    grid->addWidget(scanvalue, 4 + rows, 1, 1, 2);
    grid->addWidget(linename, 5 + rows, 0);
    grid->addWidget(linevalue, 5 + rows, 1, 1, 2);
    grid->addWidget(framename, 6 + rows, 0);
    grid->addWidget(framevalue, 6 + rows, 1, 1, 2);
    refusaltext = new QLabel;
    refusaltext->setWordWrap(true);
    refusaltext->setStyleSheet(QStringLiteral("color: rgb(180, 0, 0)"));
    grid->addWidget(refusaltext, 7 + rows, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // update() returns at once while this pointer is null, so the widgets it writes to have to be
    // built above this line.
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &timingdialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addWidget(resultgroup, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Every input shows its result at once.
    connect(methods, &QComboBox::currentIndexChanged, this, [this] {
        showmethod();
        update();
    });
    connect(dmtbyid, &QCheckBox::toggled, this, [this] {
        showmethod();
        update();
    });
    connect(secondary, &QCheckBox::toggled, this, [this] {
        showmethod();
        update();
    });
    // The search finds the inputs only after the layouts above were installed on the dialog, which
    // makes the widgets its children. An input created below this point would not be connected and
    // its changes would not be computed.
    const QList<QSpinBox *> spins = findChildren<QSpinBox *>();
    for (QSpinBox *box : spins)
        connect(box, &QSpinBox::valueChanged, this, &timingdialog::update);
    const QList<QDoubleSpinBox *> doubles = findChildren<QDoubleSpinBox *>();
    for (QDoubleSpinBox *box : doubles)
        connect(box, &QDoubleSpinBox::valueChanged, this, &timingdialog::update);
    const QList<QCheckBox *> checks = findChildren<QCheckBox *>();
    for (QCheckBox *box : checks)
        connect(box, &QCheckBox::toggled, this, &timingdialog::update);

    // Texts before results: compute() builds its heading from the text of the current method,
    // which is empty until now.
    retranslate();
    showmethod();
    update();
}

QPushButton *timingdialog::takebutton() const
{
    return buttons->button(QDialogButtonBox::Ok);
}

// Emptying `taken` first means a cancelled run leaves no descriptor of an earlier one behind. A
// runner, when set, takes the place of exec(), and its return value is passed on as the dialog's
// result.
int timingdialog::run()
{
    taken.clear();
    return runner() ? runner()(*this) : exec();
}

// Applies to each dialog run from now on, not to a single one; an empty function brings exec()
// back.
void timingdialog::setrunner(runnerfunction function)
{
    runner() = std::move(function);
}

// Sets the texts in the language of the moment and may be called repeatedly, as the source strings
// are kept and not the translated ones.
void timingdialog::retranslate()
{
    setWindowTitle(tr("Timing"));
    const char *methodtexts[] = {QT_TR_NOOP("CVT 1.2 (normale Austastung)"), QT_TR_NOOP("CVT-RB v1 (verkürzte Austastung)"),
                                 QT_TR_NOOP("CVT-RB v2"), QT_TR_NOOP("CVT-RB v3"), QT_TR_NOOP("GTF"), QT_TR_NOOP("DMT"),
                                 QT_TR_NOOP("CTA-861 VIC"), QT_TR_NOOP("Von Hand")};
    // methodtexts is indexed by enum value, so a new method needs its text at the same place;
    // without it the loop would read past the array.
    for (int m = cvt; m <= byhand; ++m)
        methods->setItemText(m, tr(methodtexts[m]));
    for (const namedlabel &n : std::as_const(labeltexts))
        n.label->setText(tr(n.text));
    interlace->setText(tr("Zeilensprung"));
    optimised->setText(tr("Rate × 1000/1001 (z. B. 59,94 statt 60 Hz)"));
    earlyvsync->setText(tr("Früher VSync (in der Mitte der Austastung)"));
    secondary->setText(tr("Sekundäre Kurve"));
    dmtbyid->setText(tr("Nach DMT-ID statt nach Größe und Rate"));
    handpositive[0]->setText(tr("Horizontaler Sync positiv"));
    handpositive[1]->setText(tr("Vertikaler Sync positiv"));
    resultgroup->setTitle(tr("Ergebnis"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Übernehmen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    // Headings, refusals and words such as the scan and polarity are translated when computed, so
    // they have to be computed again.
    update();
}

// Shows the rows that the chosen method reads. Hiding a row keeps its value, so a tick or number
// is back when the method is chosen again, and compute() has to test the method before it reads
// such an input.
void timingdialog::showmethod()
{
    const int m = methods->currentIndex();
    // A size applies to everything but a VIC and a DMT picked by ID, which bring their own. By
    // hand the size is typed too, but the rate follows from clock and totals, so its row is
    // hidden.
    const bool bysize = m != vic && !(m == dmt && dmtbyid->isChecked());
    form->setRowVisible(width, bysize);
    form->setRowVisible(height, bysize);
    form->setRowVisible(rate, bysize && m != byhand);
    // Reduced blanking v2 and v3 know no interlace.
    form->setRowVisible(interlace, bysize && m != cvtrb2 && m != cvtrb3);
    form->setRowVisible(optimised, m == cvtrb2);
    form->setRowVisible(rb3hblank, m == cvtrb3);
    form->setRowVisible(earlyvsync, m == cvtrb3);
    form->setRowVisible(secondary, m == gtf);
    for (QDoubleSpinBox *box : curve) {
        form->setRowVisible(box, m == gtf);
        // With GTF the parameters stay visible but greyed out until the secondary curve is ticked.
        box->setEnabled(secondary->isChecked());
    }
    form->setRowVisible(dmtbyid, m == dmt);
    form->setRowVisible(dmtid, m == dmt && dmtbyid->isChecked());
    form->setRowVisible(viccode->parentWidget(), m == vic);
    form->setRowVisible(clock, m == byhand);
    for (int v = 0; v < 2; ++v) {
        form->setRowVisible(handblank[v], m == byhand);
        form->setRowVisible(handfront[v], m == byhand);
        form->setRowVisible(handsync[v], m == byhand);
        form->setRowVisible(handpositive[v], m == byhand);
    }
}

// Writes six decimals, which is exact to the hertz, then drops trailing zeros down to two
// decimals: 148500000 gives "148.50 MHz" and 25175000 gives "25.175 MHz".
QString timingdialog::megahertz(qint64 hertz)
{
    QString text = QString::number(double(hertz) / 1000000.0, 'f', 6);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    return text + QStringLiteral(" MHz");
}

// Builds the timing from the typed fields. On a refusal it returns nothing and puts the first
// problem found into `reason`.
std::optional<videotiming> timingdialog::handmade(QString &reason) const
{
    videotiming t;
    // Rounded, not cut: a decimal such as 148.35 has no exact binary form, and cutting the product
    // could lose a hertz.
    t.pixelclock = std::llround(clock->value() * 1000000.0);
    t.hactive = width->value();
    t.vactive = height->value();
    t.interlaced = interlace->isChecked();
    t.hfront = handfront[0]->value();
    t.hsync = handsync[0]->value();
    // The back porch has no input of its own. It can come out as zero or less here, which is
    // tested only after the ranges, so that a value out of range is named first.
    t.hback = handblank[0]->value() - t.hfront - t.hsync;
    t.vfront = handfront[1]->value();
    t.vsync = handsync[1]->value();
    t.vback = handblank[1]->value() - t.vfront - t.vsync;
    t.hpositive = handpositive[0]->isChecked();
    t.vpositive = handpositive[1]->isChecked();

    // Every value goes through its row of the table of fields, which refuses
    // it with the range in words, as an edit in the tree is refused.
    QByteArray scratch(128, '\0');
    // The byte at 54 + 17 = 71 holds the sync kind; it is set before the fields are listed from
    // the block.
    scratch[scratchslot + 17] = char(0x18);
    // Within this method the name means the list of fields and hides the row count of the result
    // table.
    QList<field> rows;
    fields::sections::timing(scratch, scratchslot, rows);
    const struct
    {
        const char *key;
        double value;
        const char *name;
    } checks[] = {
        {"timing.clock", clock->value(), QT_TR_NOOP("Pixeltakt")},
        {"timing.hactive", double(t.hactive), QT_TR_NOOP("Breite")},
        // The descriptor holds the lines of one field.
        {"timing.vactive", double(t.interlaced ? t.vactive / 2 : t.vactive), QT_TR_NOOP("Höhe")},
        {"timing.hblank", double(handblank[0]->value()), QT_TR_NOOP("Horizontale Austastung")},
        {"timing.hfrontporch", double(t.hfront), QT_TR_NOOP("Horizontale vordere Schwarzschulter")},
        {"timing.hsync", double(t.hsync), QT_TR_NOOP("Horizontaler Sync")},
        {"timing.vblank", double(handblank[1]->value()), QT_TR_NOOP("Vertikale Austastung")},
        {"timing.vfrontporch", double(t.vfront), QT_TR_NOOP("Vertikale vordere Schwarzschulter")},
        {"timing.vsync", double(t.vsync), QT_TR_NOOP("Vertikaler Sync")},
    };
    // The order of checks decides which refusal is shown, as the first one ends the method. A key
    // has to match a row's key exactly; one without a matching row is passed over.
    for (const auto &check : checks) {
        for (const field &f : std::as_const(rows)) {
            if (qstrcmp(f.def->key, check.key) != 0)
                continue;
            const fieldcodec::outcome written = fieldcodec::write(f, scratch, check.value);
            if (!written.ok) {
                reason = tr("%1: %2").arg(tr(check.name), written.reason);
                return std::nullopt;
            }
        }
    }
    // Zero is refused as well: with a blanking of 280, a front porch of 236 and a sync of 44,
    // nothing is left.
    if (t.hback <= 0) {
        reason = tr("Vordere Schwarzschulter und Sync füllen die horizontale Austastung: keine hintere Schwarzschulter.");
        return std::nullopt;
    }
    if (t.vback <= 0) {
        reason = tr("Vordere Schwarzschulter und Sync füllen die vertikale Austastung: keine hintere Schwarzschulter.");
        return std::nullopt;
    }
    return t;
}

// Runs the calculation of the chosen method. `heading` is set on each path, also when there is no
// timing, so the result side can say what was asked for; `reason` is written only on a refusal.
std::optional<videotiming> timingdialog::compute(QString &heading, QString &reason) const
{
    const int m = methods->currentIndex();
    const QString size = QStringLiteral("%1x%2%3 @ %4 Hz")
                             .arg(QString::number(width->value()), QString::number(height->value()),
                                  interlace->isChecked() ? QStringLiteral("i") : QString(),
                                  QString::number(rate->value()));
    switch (m) {
    case cvt:
    case cvtrb1:
    case cvtrb2:
    case cvtrb3: {
        cvtrequest r;
        r.width = width->value();
        r.height = height->value();
        r.rate = rate->value();
        // The box keeps its tick while its row is hidden for v2 and v3, so the method is tested
        // along with it; the same holds for the v2 option below.
        r.interlaced = (m == cvt || m == cvtrb1) && interlace->isChecked();
        r.blanking = m == cvt      ? cvtblanking::normal
                     : m == cvtrb1 ? cvtblanking::reduced1
                     : m == cvtrb2 ? cvtblanking::reduced2
                                   : cvtblanking::reduced3;
        r.videooptimised = m == cvtrb2 && optimised->isChecked();
        // For the other methods these two members keep the values the request was made with.
        if (m == cvtrb3) {
            r.hblank = rb3hblank->value();
            r.earlyvsync = earlyvsync->isChecked();
        }
        heading = methods->currentText() + QLatin1Char(' ') + size;
        // Inside the class the plain name is the method in the combo box; the leading :: reaches
        // the function that calculates. The same goes for gtf, dmt, vic and vicname below.
        const std::optional<videotiming> t = ::cvt(r);
        if (!t)
            reason = tr("%1 ergibt für diese Angaben kein Timing.").arg(methods->currentText());
        return t;
    }
    case gtf: {
        gtfrequest r;
        r.width = width->value();
        r.height = height->value();
        r.rate = rate->value();
        r.interlaced = interlace->isChecked();
        r.secondary = secondary->isChecked();
        // Without the tick the typed parameters are ignored and the request keeps its own.
        if (r.secondary) {
            r.c = curve[0]->value();
            r.m = curve[1]->value();
            r.k = curve[2]->value();
            r.j = curve[3]->value();
        }
        heading = methods->currentText() + QLatin1Char(' ') + size;
        const std::optional<videotiming> t = ::gtf(r);
        if (!t)
            reason = tr("%1 ergibt für diese Angaben kein Timing.").arg(methods->currentText());
        return t;
    }
    case dmt: {
        if (dmtbyid->isChecked()) {
            // Two hexadecimal digits, filled with a zero: 5 becomes 0x05 and 82 becomes 0x52.
            const QString id = QStringLiteral("0x%1").arg(dmtid->value(), 2, 16, QLatin1Char('0'));
            heading = QStringLiteral("DMT %1").arg(id);
            const std::optional<videotiming> t = ::dmt(dmtid->value());
            if (!t)
                reason = tr("DMT-ID %1 ist nicht vergeben.").arg(id);
            return t;
        }
        // The search by size returns the ID together with the timing, so the heading can name the
        // entry that was found.
        const std::optional<dmtmatch> match = ::dmt(width->value(), height->value(), rate->value(),
                                                    interlace->isChecked());
        if (!match) {
            heading = QStringLiteral("DMT ") + size;
            reason = tr("Die DMT-Liste hat kein Timing %1.").arg(size);
            return std::nullopt;
        }
        heading = QStringLiteral("DMT 0x%1: ").arg(match->id, 2, 16, QLatin1Char('0')) + size;
        return match->timing;
    }
    case vic: {
        const int code = viccode->value();
        // A null name marks a reserved code. It is tested before it is dereferenced, and no timing
        // is looked up for such a code.
        const QString *name = ::vicname(code);
        heading = QStringLiteral("VIC %1").arg(code);
        if (!name) {
            reason = tr("VIC %1 ist reserviert.").arg(code);
            return std::nullopt;
        }
        heading += QStringLiteral(": ") + *name;
        return ::vic(code);
    }
    // Stands for the method by hand, the one without a case of its own.
    default:
        heading = methods->currentText();
        return handmade(reason);
    }
}

// Computes everything anew from the inputs. The name hides QWidget::update(), so a call within
// this class does not ask for a repaint.
void timingdialog::update()
{
    // Called while the dialog is being built, before the last widgets exist.
    if (!buttons)
        return;
    const int m = methods->currentIndex();
    if (m == vic) {
        const QString *name = ::vicname(viccode->value());
        vicname->setText(name ? *name : tr("reserviert"));
    } else {
        // The name belongs to the VIC row, which is hidden for the other methods.
        vicname->clear();
    }
    QString heading;
    QString reason;
    current = compute(heading, reason);
    // Emptied before encoding, so a refused input cannot leave the bytes of the one before it to
    // be taken.
    encoded.clear();
    if (current) {
        unsigned char bytes[timingdescriptor::size] = {};
        // A timing may be computed and yet be refused here. Then `current` stays set and its
        // numbers show, while `reason` tells why there is no descriptor.
        if (timingdescriptor::encode(*current, bytes, &reason))
            encoded = QByteArray(reinterpret_cast<const char *>(bytes), timingdescriptor::size);
    }
    why = encoded.isEmpty() ? reason : QString();
    // Has to follow the encoding, as it reads both `current` and `encoded`.
    showtiming(heading);
    refusaltext->setText(why);
    takebutton()->setEnabled(!encoded.isEmpty());
}

// Writes `current` to the result side. The heading is escaped because the label gets it inside
// markup.
void timingdialog::showtiming(const QString &heading)
{
    title->setText(QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped()));
    const bool interlaced = current && current->interlaced;
    columnnames[1]->setText(interlaced ? tr("Vertikal (Zeilen, Austastung je Halbbild)") : tr("Vertikal (Zeilen)"));
    framename->setText(interlaced ? tr("Halbbildfrequenz") : tr("Bildfrequenz"));
    // Without a timing the numbers of the last one must not stay: dashes replace them, and the row
    // of the stored clock goes.
    if (!current) {
        const QString none = QStringLiteral("–");
        for (auto &pair : values)
            for (QLabel *label : pair)
                label->setText(none);
        for (QLabel *label : {clockvalue, storedvalue, scanvalue, linevalue, framevalue})
            label->setText(none);
        storedname->hide();
        storedvalue->hide();
        return;
    }
    const videotiming &t = *current;
    clockvalue->setText(megahertz(t.pixelclock));
    // The descriptor holds the clock in steps of 10 kHz.
    const qint64 stored = (t.pixelclock + 5000) / 10000 * 10000;
    storedvalue->setText(megahertz(stored));
    // The row shows only where rounding changes the clock and a descriptor exists. 148352000 Hz is
    // stored as 148350000 and shown as 148.35 MHz; 148500000 is a whole number of steps and leaves
    // the row hidden.
    storedname->setVisible(stored != t.pixelclock && !encoded.isEmpty());
    storedvalue->setVisible(stored != t.pixelclock && !encoded.isEmpty());
    const int numbers[rows - 1][2] = {{t.hactive, t.vactive}, {t.hfront, t.vfront}, {t.hsync, t.vsync},
                                      {t.hback, t.vback},     {t.hblank(), t.vblank()}, {t.htotal(), t.vtotal()}};
    // Stops before the last row, the polarity, which gets words below.
    for (int r = 0; r < rows - 1; ++r)
        for (int v = 0; v < 2; ++v)
            values[r][v]->setText(QString::number(numbers[r][v]));
    values[polarity][0]->setText(t.hpositive ? tr("positiv") : tr("negativ"));
    values[polarity][1]->setText(t.vpositive ? tr("positiv") : tr("negativ"));
    scanvalue->setText(interlaced ? tr("Zeilensprung") : tr("progressiv"));
    linevalue->setText(QStringLiteral("%1 kHz").arg(QString::number(t.linerate() / 1000.0, 'f', 3)));
    framevalue->setText(QStringLiteral("%1 Hz").arg(QString::number(t.refreshrate(), 'f', 3)));
}

// Replaces QDialog's own accept(), so that the dialog closes with a result only when there is a
// descriptor to take.
void timingdialog::accept()
{
    // Enter takes nothing that is refused.
    if (encoded.isEmpty())
        return;
    // Stored before the dialog closes, so the bytes are there when run() returns to its caller.
    taken = encoded;
    QDialog::accept();
}
