#include "velquin.h"

#include <QAction>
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

} // namespace

// A file that cannot be read gives the defaults; one that cannot be written
// is left as it is. Neither is reported.
void velquin::readsettings()
{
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

    // (0, 0) counts as no position: the window is centred on the primary
    // screen by its size at this moment, before the stored size applies.
    const QPoint position = settings.value(positionkey).toPoint();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!position.isNull()) {
        move(position);
    } else if (screen) {
        const QRect area = screen->availableGeometry();
        const QRect window = geometry();
        move((area.left() + area.right()) / 2 - (window.right() - window.left()) / 2,
             (area.top() + area.bottom()) / 2 - (window.bottom() - window.top()) / 2);
    }
    // Without a stored size the request is for an invalid size, and the
    // window comes up at its minimum size.
    resize(settings.value(sizekey).toSize());
}

void velquin::writesettings()
{
    QSettings settings(settingsfile(), QSettings::IniFormat);
    settings.setValue(listexpandkey, expandaction->isChecked());
    settings.setValue(advancedviewkey, advancedaction->isChecked());
    settings.setValue(decodingkey, decodingaction->isChecked());
    settings.setValue(languagekey, currentlanguage);
    settings.setValue(positionkey, pos());
    settings.setValue(sizekey, size());
}
