#include "windowplace.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace windowplace {

namespace {

areafunction &replacement()
{
    static areafunction area;
    return area;
}

} // namespace

QRect centred(const QSize &size, const QRect &area, const QSize &minimum)
{
    const QSize fitted = size.boundedTo(area.size()).expandedTo(minimum.isValid() ? minimum : QSize(0, 0));
    QRect placed(QPoint(), fitted);
    placed.moveCenter(area.center());
    // Never above or left of the area: a window too large for it shows its
    // title bar and its menus, and its rest reaches past the other edges.
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    return placed;
}

QRect availablearea()
{
    if (replacement())
        return replacement()();
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setavailablearea(areafunction area)
{
    replacement() = std::move(area);
}

} // namespace windowplace
