#ifndef MODELINE_H
#define MODELINE_H

#include "videotiming.h"

#include <QString>

#include <optional>

// A timing as an X11 modeline and back.
namespace modeline {

// "1920x1080_60.00": size, "i" when interlaced, the rate with 2 decimals.
QString defaultname(const videotiming &t);

// `Modeline "1920x1080_60.00" 148.50 1920 2008 2052 2200 1080 1084 1089 1125
// +hsync +vsync`, "Interlace" behind the polarities when interlaced; the
// clock with as many decimals as it needs, at least 2. An empty name is
// the default one.
QString text(const videotiming &t, const QString &name = QString());

// The timing of a pasted modeline: a "Modeline" line of cvt and gtf (with or
// without the keyword, the name and comment lines), the arguments of xrandr
// --newmode, or a mode of xrandr --verbose (its line with the clock and flags
// and its "h:" and "v:" lines). `name` receives the mode's name. Nothing when
// no mode is found or its numbers are out of order; doublescan modes are not
// taken.
std::optional<videotiming> parse(const QString &pasted, QString *name = nullptr);

} // namespace modeline

#endif
