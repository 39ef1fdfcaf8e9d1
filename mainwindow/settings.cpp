#include "velquin.h"

#include "windowplace.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace {

// config.ini lies in the user's configuration folder (~/.config/Velquin):
// an installed program's folder is not writable, and the program must not
// leave files in whatever folder it was started from. The folder is named
// here rather than taken from the executable's name, so every build of the
// program finds the same file.
QString settingsfile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Velquin/config.ini");
}

const QString listexpandkey = QStringLiteral("ListExpand");
const QString advancedviewkey = QStringLiteral("AdvancedView");
const QString languagekey = QStringLiteral("Language");
const QString decodingkey = QStringLiteral("CTA861H");
const QString positionkey = QStringLiteral("Position");
const QString sizekey = QStringLiteral("Size");
const QString maximizedkey = QStringLiteral("Maximized");

// Only a regular file (or none yet) is read or written: opening a FIFO under
// that name would wait for a writer for ever, a device would be read as it is.
bool usablefile(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

// The area of `a` that lies inside `b`.
qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

// A file that cannot be read gives the defaults; one that cannot be written
// is left as it is. Neither is reported.
void velquin::readsettings()
{
    if (!usablefile(settingsfile())) {
        placewindow(QPoint(), QSize());
        return;
    }
    const QSettings settings(settingsfile(), QSettings::IniFormat);
    expandaction->setChecked(settings.value(listexpandkey, false).toBool());
    advancedaction->setChecked(settings.value(advancedviewkey, false).toBool());
    decodingaction->setChecked(settings.value(decodingkey, true).toBool());

    if (settings.contains(languagekey)) {
        const QString language = settings.value(languagekey).toString();
        for (QAction *action : std::as_const(languageactions)) {
            if (action->data().toString() == language) {
                action->setChecked(true);
                loadlanguage(language);
            }
        }
    }

    placewindow(settings.value(positionkey).toPoint(), settings.value(sizekey).toSize());
    if (settings.value(maximizedkey, false).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The stored position holds only where the window, cut to a screen's
// available area, then lies mostly (more than half of it) on that area: a
// screen unplugged since would leave it out of sight. Else, and for (0, 0) or
// none, the window is centred by the size it will show at, on the screen the
// cursor is on and inside its available area. The size is capped at the
// available area of the screen it lands on; without a stored one the window
// has the least size its contents need.
void velquin::placewindow(const QPoint &position, const QSize &stored)
{
    const QSize minimum = minimumSizeHint();
    resize(stored.isValid() ? stored.expandedTo(minimum) : minimum);
    const QScreen *target = nullptr;
    if (!position.isNull()) {
        double best = 0.5;
        for (const QScreen *screen : QGuiApplication::screens()) {
            const QRect area = screen->availableGeometry();
            const QSize capped = size().boundedTo(area.size());
            const qint64 whole = qint64(capped.width()) * capped.height();
            if (whole <= 0)
                continue;
            const double part = double(overlap(QRect(position, capped), area)) / double(whole);
            if (part > best) {
                best = part;
                target = screen;
            }
        }
    }
    if (!target) {
        const QRect area = windowplace::availablearea();
        if (area.isEmpty())
            move(position);
        else
            setGeometry(windowplace::centred(size(), area, minimum));
        return;
    }
    resize(size().boundedTo(target->availableGeometry().size()));
    move(position);
}

void velquin::writesettings()
{
    if (!usablefile(settingsfile()))
        return;
    QSettings settings(settingsfile(), QSettings::IniFormat);
    settings.setValue(listexpandkey, expandaction->isChecked());
    settings.setValue(advancedviewkey, advancedaction->isChecked());
    settings.setValue(decodingkey, decodingaction->isChecked());
    settings.setValue(languagekey, currentlanguage);
    // A maximised window keeps the place it had before, for when the user
    // restores it.
    const bool maximized = isMaximized();
    const QRect normal = maximized ? normalGeometry() : geometry();
    settings.setValue(positionkey, normal.topLeft() - (geometry().topLeft() - pos()));
    settings.setValue(sizekey, normal.size());
    settings.setValue(maximizedkey, maximized);
}
