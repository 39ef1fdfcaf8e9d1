/*
 * Checks the message boxes that constructing an exception object puts up: their texts, icons,
 * buttons, sizes, place on screen and the answer they leave behind. No box waits for a user,
 * because each test first installs a runner through setboxrunner, and the constructor hands its
 * box to that runner. Most tests use a fixture whose runner copies the box's properties into a
 * record and then supplies an answer; the placement test installs its own, which shows the box and
 * measures its frame. The runner must be in place before the exception is built and removed before
 * the locals it refers to go away.
 */
#include "boxrunner.h"
#include "exception.h"
#include "splash.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplashScreen>
#include <QtTest>

#include <memory>

namespace {

// What a box looked like when it was run.
struct boxshot
{
    int runs = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informative;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultbutton = QMessageBox::NoButton;
    // Code boxes are checked by width alone, text boxes by the whole minimum and maximum size, so
    // both forms are kept.
    int minimumwidth = 0;
    int maximumwidth = 0;
    QSize minimumsize;
    QSize maximumsize;
    QPoint position;
    int spacerwidth = 0;
    // Kept apart from the width so that a spacer found with width 0 still differs from no spacer
    // at all.
    bool spacerspans = false;
};

// Width of a spacer in the grid's last row that spans every column, 0 if none.
void findspacer(QMessageBox &box, boxshot &shot)
{
    // If the box's layout is not a grid the cast gives null and the shot keeps its defaults, so
    // the caller's check of spacerspans fails instead of the test crashing.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    for (int i = 0; i < grid->count(); ++i) {
        // Null for grid items that hold a widget or a layout.
        QSpacerItem *spacer = grid->itemAt(i)->spacerItem();
        if (!spacer)
            continue;
        int row = 0, column = 0, rowspan = 0, columnspan = 0;
        grid->getItemPosition(i, &row, &column, &rowspan, &columnspan);
        // Row and column count from 0, so the last row is rowCount() - 1. Height 0 with an
        // Expanding vertical policy means the spacer forces only width on the box. All of this
        // must match; if several items did, the last would win.
        if (row == grid->rowCount() - 1 && column == 0 && columnspan == grid->columnCount()
            && spacer->sizeHint().height() == 0
            && spacer->sizePolicy().horizontalPolicy() == QSizePolicy::Minimum
            && spacer->sizePolicy().verticalPolicy() == QSizePolicy::Expanding) {
            shot.spacerwidth = spacer->sizeHint().width();
            shot.spacerspans = true;
        }
    }
}

// Installs a runner that records the box and answers it: either with a fixed
// button, or (NoButton) by showing the box and pressing Return as a user would.
class boxfixture
{
public:
    explicit boxfixture(QMessageBox::StandardButton reply = QMessageBox::NoButton)
    {
        // The runner captures this, so it is valid only while the fixture lives at the same
        // address.
        setboxrunner([this, reply](QMessageBox &box) {
            // Everything is read before the box is shown. Showing a QMessageBox without buttons
            // adds an OK button, so a later reading would give Ok where the rows for kinds 1 and 2
            // expect NoButton.
            ++shot.runs;
            shot.icon = box.icon();
            shot.title = box.windowTitle();
            shot.text = box.text();
            shot.informative = box.informativeText();
            shot.buttons = box.standardButtons();
            shot.defaultbutton = box.defaultButton() ? box.standardButton(box.defaultButton())
                                                     : QMessageBox::NoButton;
            shot.minimumwidth = box.minimumWidth();
            shot.maximumwidth = box.maximumWidth();
            shot.minimumsize = box.minimumSize();
            shot.maximumsize = box.maximumSize();
            shot.position = box.pos();
            findspacer(box, shot);
            // With a fixed reply the box is never shown and no button is clicked; the number alone
            // stands for the user's choice.
            if (reply != QMessageBox::NoButton)
                return int(reply);
            // show() returns at once, unlike exec(), so the key press can be sent from here
            // without an event loop. Return clicks the default button, and clickedButton() then
            // names it.
            box.show();
            QTest::keyClick(&box, Qt::Key_Return);
            return int(box.standardButton(box.clickedButton()));
        });
    }
    // Takes the runner out, since its captured pointer would dangle after this.
    ~boxfixture() { setboxrunner(nullptr); }

    // The last box run; runs counts up over the fixture's life, while later boxes overwrite the
    // scalar properties.
    boxshot shot;
};

// Builds the expected headline: "Ungültige EDID." becomes "<b><font size=4>Ungültige
// EDID.</font></b>". The umlauts in the literals need the UTF-8 decoding.
QString bold4(const char *text)
{
    return QStringLiteral("<b><font size=4>%1</font></b>").arg(QString::fromUtf8(text));
}

} // namespace

// Qt Test runs the private slots as tests and pairs each with the slot of the same name plus
// _data, so codebox runs once for every row of codebox_data. A renamed test must take its data
// slot along.
class tst_exception : public QObject
{
    Q_OBJECT

private slots:
    void codebox_data();
    void codebox();
    void textbox_data();
    void textbox();
    void textboxkeepstexts();
    void placement_data();
    void placement();
    void copy();
};

void tst_exception::codebox_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Held as int because Qt Test compares a streamed value's type with its column's, and the icon
    // column is int.
    const int warning = QMessageBox::Warning;
    const int critical = QMessageBox::Critical;
    const QString warningtitle = QStringLiteral("Velquin Writer: Warnung");
    const QString errortitle = QStringLiteral("Velquin Writer: Fehler");

    QTest::newRow("60000001") << 0x60000001u << warning << warningtitle << bold4("Treiber nicht verfügbar.");
    const struct
    {
        unsigned code;
        const char *text;
    } errors[] = {
        {0x70000001, "Treiber kann nicht installiert werden."},
        {0x70000002, "Treiber kann nicht deinstalliert werden."},
        {0x70000003, "Treiber kann nicht gestartet werden."},
        {0x70000004, "Treiber kann nicht gestoppt werden."},
        {0x70000005, "Treiber nicht installiert."},
        {0x70000006, "Treiber kann nicht geöffnet werden."},
        {0x70000007, "Treiber nicht geöffnet."},
        {0x70000010, "Ungültige(r) Parameter."},
        {0x70000011, "I2C Lesefehler."},
        {0x70000012, "I2C Schreibfehler."},
        {0x70000013, "Ungültige EDID."},
        {0x70000014, "Ungültige I2C Adresse."},
        {0x70000015, "Lesefähigkeit fehlerhaft."},
        {0x70000016, "Keine weiteren unterstützten Geräte."},
        {0x70000017, "Enum nicht gestartet."},
        {0x70000018, "Ungültiges Gerät."},
        {0x70000019, "Kleiner Puffer."},
        {0x7000001A, "Fehlerhafte Anweisung."},
        {0x7000001B, "Fehler unbekannt."},
        {0x7000001C, "Kein PCI Modus."},
        {0x7000001D, "Unbekannte Option."},
        {0x7000001E, "Daten wurden nicht gefunden."},
    };
    // The row is named by its code in lower-case hex, so 0x7000001A shows up as "7000001a" in the
    // output.
    for (const auto &row : errors)
        QTest::addRow("%x", row.code) << row.code << critical << errortitle << bold4(row.text);

    // Codes without a text of their own: the code in lower-case hex at font size 5,
    // warning or error by the code's unsigned value.
    QTest::newRow("70000008 no text") << 0x70000008u << critical << errortitle
                                      << QStringLiteral("<b><font size=5>Fehlercode: 0x70000008.</font></b>");
    QTest::newRow("7000000f no text") << 0x7000000Fu << critical << errortitle
                                      << QStringLiteral("<b><font size=5>Fehlercode: 0x7000000f.</font></b>");
    QTest::newRow("6fffffff highest warning") << 0x6FFFFFFFu << warning << warningtitle
                                              << QStringLiteral("<b><font size=5>Fehlercode: 0x6fffffff.</font></b>");
    // As a signed 32-bit int this code would be -2147483648, below 0x6fffffff, and would come out
    // as a warning; the row pins the unsigned comparison.
    QTest::newRow("80000000 unsigned") << 0x80000000u << critical << errortitle
                                       << QStringLiteral("<b><font size=5>Fehlercode: 0x80000000.</font></b>");
    QTest::newRow("ffffffff") << 0xFFFFFFFFu << critical << errortitle
                              << QStringLiteral("<b><font size=5>Fehlercode: 0xffffffff.</font></b>");
    QTest::newRow("0") << 0u << warning << warningtitle
                       << QStringLiteral("<b><font size=5>Fehlercode: 0x0.</font></b>");
}

void tst_exception::codebox()
{
    QFETCH(unsigned, code);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);

    // The text is looked up directly as well as read from the box, so a failure tells whether the
    // lookup or the box is at fault.
    QString looked;
    exception::errortext(code, looked);
    QCOMPARE(looked, text);

    boxfixture fixture(QMessageBox::Ok);
    const exception box(code);
    QCOMPARE(fixture.shot.runs, 1);
    QCOMPARE(int(fixture.shot.icon), icon);
    QCOMPARE(fixture.shot.title, title);
    QCOMPARE(fixture.shot.text, text);
    QVERIFY(fixture.shot.informative.isEmpty());
    QCOMPARE(fixture.shot.minimumwidth, 800);
    QCOMPARE(fixture.shot.maximumwidth, 800);
    QVERIFY(fixture.shot.spacerspans);
    QCOMPARE(fixture.shot.spacerwidth, 250);
    // The runner replied Ok (0x400), yet a code box reports 0: its answer does not carry the
    // button.
    QCOMPARE(box.answer(), 0);
    QVERIFY(!box.isVisible());
}

void tst_exception::textbox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("reply"); // NoButton: press Return on the shown box
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultbutton");
    QTest::addColumn<int>("answer");

    // Serves in three columns: as reply it asks for a real Return key press, as buttons and
    // default button it means that none was set.
    const int none = QMessageBox::NoButton;
    const int yesno = QMessageBox::Yes | QMessageBox::No;
    const QString question = QStringLiteral("Velquin Writer: Frage");

    // Kinds 1 and 2 leave the buttons to the box, which offers one OK button.
    QTest::newRow("1 warning") << 1 << none << int(QMessageBox::Warning)
                               << QStringLiteral("Velquin Writer: Warnung") << none << none
                               << int(QMessageBox::Ok);
    QTest::newRow("2 error") << 2 << none << int(QMessageBox::Critical)
                             << QStringLiteral("Velquin Writer: Fehler") << none << none
                             << int(QMessageBox::Ok);
    // The numeric answers are Qt's button values: No is 0x10000 and Yes is 0x4000. Return must
    // land on No, the default, so that a hasty key press does not confirm.
    QTest::newRow("3 Return is No") << 3 << none << int(QMessageBox::Question) << question << yesno
                                    << int(QMessageBox::No) << 0x10000;
    QTest::newRow("3 Yes") << 3 << int(QMessageBox::Yes) << int(QMessageBox::Question) << question
                           << yesno << int(QMessageBox::No) << 0x4000;
    // Kinds other than 1 and 2 get the question box, here tried above and below the usual 3.
    QTest::newRow("5 as 3") << 5 << int(QMessageBox::Yes) << int(QMessageBox::Question) << question
                            << yesno << int(QMessageBox::No) << 0x4000;
    QTest::newRow("0 as 3") << 0 << none << int(QMessageBox::Question) << question << yesno
                            << int(QMessageBox::No) << 0x10000;
}

void tst_exception::textbox()
{
    QFETCH(int, kind);
    QFETCH(int, reply);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(int, buttons);
    QFETCH(int, defaultbutton);
    QFETCH(int, answer);

    // Braces are needed: with parentheses this line would declare a function named fixture with a
    // parameter called reply.
    boxfixture fixture{QMessageBox::StandardButton(reply)};
    const exception box(QStringLiteral("Die Datei ist zu kurz."), QStringLiteral("Sie wird nicht geladen."),
                        kind, nullptr);
    QCOMPARE(fixture.shot.runs, 1);
    QCOMPARE(int(fixture.shot.icon), icon);
    QCOMPARE(fixture.shot.title, title);
    QCOMPARE(fixture.shot.text, QStringLiteral("<b><font size=4>Die Datei ist zu kurz.</font></b>"));
    QCOMPARE(fixture.shot.informative, QStringLiteral("Sie wird nicht geladen."));
    QCOMPARE(int(fixture.shot.buttons), buttons);
    QCOMPARE(int(fixture.shot.defaultbutton), defaultbutton);
    QCOMPARE(fixture.shot.minimumsize, QSize(450, 140));
    QCOMPARE(fixture.shot.maximumsize, QSize(450, 140));
    QVERIFY(fixture.shot.spacerspans);
    QCOMPARE(fixture.shot.spacerwidth, 450);
    QCOMPARE(box.answer(), answer);
}

void tst_exception::textboxkeepstexts()
{
    // Names from a file or a display reach the box as they are, markers included.
    boxfixture fixture(QMessageBox::Ok);
    // If the texts were put in by chained arg() calls, a %1 inside the first would be replaced by
    // the next value. The %L2 covers the localised form of a marker.
    const exception box(QStringLiteral("Anzeige %1 %2"), QStringLiteral("%1 <i>x</i> %L2"), 1, nullptr);
    QCOMPARE(fixture.shot.text, QStringLiteral("<b><font size=4>Anzeige %1 %2</font></b>"));
    QCOMPARE(fixture.shot.informative, QStringLiteral("%1 <i>x</i> %L2"));
}

void tst_exception::placement_data()
{
    QTest::addColumn<bool>("codebox");
    QTest::addColumn<bool>("windowshown");
    QTest::addColumn<bool>("splashshown");
    QTest::addColumn<QString>("over");

    // Both candidates are present here, so the row also fixes the order: a visible window wins
    // over the splash.
    QTest::newRow("text box, window on screen") << false << true << true << "window";
    QTest::newRow("text box at start-up") << false << false << true << "splash";
    QTest::newRow("text box, no window, no splash") << false << false << false << "screen";
    QTest::newRow("code box at start-up") << true << false << true << "splash";
    // The code box is given no window, so one on screen does not draw it away from the screen's
    // centre.
    QTest::newRow("code box, window on screen") << true << true << false << "screen";
}

void tst_exception::placement()
{
    QFETCH(bool, codebox);
    QFETCH(bool, windowshown);
    QFETCH(bool, splashshown);
    QFETCH(QString, over);

    QWidget window;
    // The centre is 101 + 1001 / 2 = 601.5 across and 57 + 601 / 2 = 357.5 down, well away from
    // the screen's (400, 400), so the two cases cannot be confused.
    window.setGeometry(101, 57, 1001, 601);
    if (windowshown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Outlives the box, because its frame is measured again below for the expected centre.
    std::unique_ptr<splash> screen;
    if (splashshown) {
        screen = std::make_unique<splash>();
        screen->screen->move(10, 20);
    }

    // The box is sized to its texts as it is shown, and places itself then.
    QRect frame;
    // The frame has to be taken in here, while the box is up. boxfixture would not do, as it reads
    // the position before showing.
    setboxrunner([&frame](QMessageBox &box) {
        box.show();
        frame = box.frameGeometry();
        box.hide();
        return int(QMessageBox::Ok);
    });
    // The exceptions are temporaries: their constructors run the box, so frame is filled when the
    // statement ends.
    if (codebox)
        exception(0x70000011u);
    else
        exception(QStringLiteral("Die Datei ist zu kurz."), QStringLiteral("Sie wird nicht geladen."), 1, &window);
    // Removed before any check below can return early, since the runner refers to the local frame.
    setboxrunner(nullptr);

    // The window's frame (2 px around it offscreen) is centred on
    // (601.5, 357.5), the offscreen screen (800 x 800) on (400, 400).
    QPointF centre(400, 400);
    if (over == QLatin1String("window")) {
        centre = QPointF(601.5, 357.5);
    } else if (over == QLatin1String("splash")) {
        const QRect splashframe = screen->screen->frameGeometry();
        // The centre computed next relies on the move above having put the frame, not just the
        // contents, at (10, 20).
        QCOMPARE(splashframe.topLeft(), QPoint(10, 20));
        centre = QPointF(10 + splashframe.width() / 2.0, 20 + splashframe.height() / 2.0);
    }
    // Halved as floating point because QRect::center() rounds: for x 0 and width 450 it gives 224,
    // not 225.
    const QPointF shown(frame.x() + frame.width() / 2.0, frame.y() + frame.height() / 2.0);
    // A box sits on whole pixels. A frame 454 wide centred on 601.5 would start at 374.5; at 374
    // or 375 its centre is 601 or 602, half a pixel off and within the limit.
    QVERIFY2(qAbs(shown.x() - centre.x()) <= 1 && qAbs(shown.y() - centre.y()) <= 1,
             qPrintable(QStringLiteral("box centred on (%1, %2)").arg(shown.x()).arg(shown.y())));
}

void tst_exception::copy()
{
    boxfixture fixture(QMessageBox::Yes);
    try {
        // The box is answered while the object is being built, before it is thrown, so the handler
        // only reads the stored answer.
        throw exception(QStringLiteral("Änderungen verwerfen?"), QString(), 3, nullptr);
    } catch (const exception &caught) {
        QCOMPARE(caught.answer(), int(QMessageBox::Yes));
    }
    QCOMPARE(fixture.shot.runs, 1);

    const exception original(QStringLiteral("a"), QString(), 3, nullptr);
    // An explicit copy, since a throw may build the object in place without calling the copy
    // constructor.
    const exception copied(original);
    QCOMPARE(copied.answer(), int(QMessageBox::Yes));
    QCOMPARE(copied.parent(), nullptr);
    QVERIFY(!copied.isVisible());
    // One run for the thrown object and one for original make 2.
    QCOMPARE(fixture.shot.runs, 2); // copying shows no box
}

// Creates the application object the widgets need, then runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_exception)
#include "tst_exception.moc"
