#ifndef WINDOWPLACE_H
#define WINDOWPLACE_H

#include <QRect>
#include <QSize>

#include <functional>

// Where the window goes when no place of its own is stored (the first start):
// centred by its real size on the screen the cursor is on, inside that
// screen's available area.
namespace windowplace {

// The window's rectangle of the given size centred in the area; a window
// larger than the area is cut to it, a window that cannot be cut (its
// minimum is larger) starts at the area's top left.
QRect centred(const QSize &size, const QRect &area, const QSize &minimum = QSize());

// The available area of the screen under the cursor (of the primary screen
// when the cursor is on none); tests put their own screen in its place.
QRect availablearea();
using areafunction = std::function<QRect()>;
// An empty function restores the real screens.
void setavailablearea(areafunction area);

} // namespace windowplace

#endif
