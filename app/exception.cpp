#include "exception.h"

#include "boxrunner.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QSplashScreen>

namespace {

// Results of the display-access library above this value are errors, the
// others warnings.
constexpr unsigned highestwarning = 0x6FFFFFFF;

struct codetext
{
    unsigned code;
    const char *text;
};

const codetext codetexts[] = {
    {0x60000001, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber nicht verfügbar.</font></b>")},
    {0x70000001, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber kann nicht installiert werden.</font></b>")},
    {0x70000002, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber kann nicht deinstalliert werden.</font></b>")},
    {0x70000003, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber kann nicht gestartet werden.</font></b>")},
    {0x70000004, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber kann nicht gestoppt werden.</font></b>")},
    {0x70000005, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber nicht installiert.</font></b>")},
    {0x70000006, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber kann nicht geöffnet werden.</font></b>")},
    {0x70000007, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Treiber nicht geöffnet.</font></b>")},
    {0x70000010, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Ungültige(r) Parameter.</font></b>")},
    {0x70000011, QT_TRANSLATE_NOOP("exception", "<b><font size=4>I2C Lesefehler.</font></b>")},
    {0x70000012, QT_TRANSLATE_NOOP("exception", "<b><font size=4>I2C Schreibfehler.</font></b>")},
    {0x70000013, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Ungültige EDID.</font></b>")},
    {0x70000014, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Ungültige I2C Adresse.</font></b>")},
    {0x70000015, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Lesefähigkeit fehlerhaft.</font></b>")},
    {0x70000016, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Keine weiteren unterstützten Geräte.</font></b>")},
    {0x70000017, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Enum nicht gestartet.</font></b>")},
    {0x70000018, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Ungültiges Gerät.</font></b>")},
    {0x70000019, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Kleiner Puffer.</font></b>")},
    {0x7000001A, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Fehlerhafte Anweisung.</font></b>")},
    {0x7000001B, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Fehler unbekannt.</font></b>")},
    {0x7000001C, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Kein PCI Modus.</font></b>")},
    {0x7000001D, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Unbekannte Option.</font></b>")},
    {0x7000001E, QT_TRANSLATE_NOOP("exception", "<b><font size=4>Daten wurden nicht gefunden.</font></b>")},
};

// The box's own layout sizes it to its text; a spacer in a new last row that
// spans every column keeps it at least this wide. Added once the content is
// set, because setting an icon or an informative text rebuilds the layout.
void widen(QMessageBox &box, int width)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The splash while the program starts; boxes raised before the main window is
// on screen belong over it.
const QWidget *visiblesplash()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window->isVisible() && qobject_cast<const QSplashScreen *>(window))
            return window;
    }
    return nullptr;
}

// A message box that centres its frame over the window's frame: over the main
// window while it is on screen, before that over the splash, and without
// either over the screen. The toolkit sizes a message box to its texts only
// as it shows it, so the box places itself then.
class placedbox : public QMessageBox
{
public:
    explicit placedbox(const QWidget *window)
        : window(window)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QWidget *anchor = window && window->isVisible() ? window.data() : visiblesplash();
        QRect outer;
        if (anchor) {
            outer = anchor->frameGeometry();
        } else if (const QScreen *shown = screen()) {
            outer = shown->availableGeometry();
        } else {
            return;
        }
        const QRect inner = frameGeometry();
        move(outer.x() + (outer.width() - inner.width()) / 2, outer.y() + (outer.height() - inner.height()) / 2);
    }

private:
    QPointer<const QWidget> window;
};

} // namespace

exception::exception(unsigned code, const QString &info, QWidget *window)
    : QWidget(nullptr, Qt::WindowFlags())
{
    QString text;
    errortext(code, text);

    placedbox box(window);
    if (code > highestwarning) {
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(tr("Velquin Writer: Fehler"));
    } else {
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(tr("Velquin Writer: Warnung"));
    }
    box.setText(text);
    box.setInformativeText(info);
    widen(box, 250);
    box.setFixedWidth(800);
    runbox(box);
}

exception::exception(const QString &text, const QString &info, int kind, QWidget *window)
    : QWidget(nullptr, Qt::WindowFlags())
{
    const QString maintext = QStringLiteral("<b><font size=4>%1</font></b>").arg(text);

    placedbox box(window);
    switch (kind) {
    case 1:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(tr("Velquin Writer: Warnung"));
        break;
    case 2:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(tr("Velquin Writer: Fehler"));
        break;
    default:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(tr("Velquin Writer: Frage"));
        break;
    }
    box.setText(maintext);
    box.setInformativeText(info);
    if (kind != 1 && kind != 2) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
    }
    widen(box, 450);
    box.setFixedSize(450, 140);
    answervalue = runbox(box);
}

exception::exception(const exception &other)
    : QWidget(nullptr, Qt::WindowFlags()), answervalue(other.answervalue)
{
}

int exception::answer() const
{
    return answervalue;
}

void exception::errortext(unsigned code, QString &text)
{
    for (const codetext &entry : codetexts) {
        if (entry.code == code) {
            text = QCoreApplication::translate("exception", entry.text);
            return;
        }
    }
    text = tr("<b><font size=5>Fehlercode: 0x%1.</font></b>").arg(code, 0, 16);
}
