#ifndef PAUSE_H
#define PAUSE_H

#include <functional>

// Blocking pause of the GUI thread (splash texts stay readable). Tests make it
// instant by installing a replacement; an empty function restores the default.
void pause(int milliseconds);
void setpausehandler(std::function<void(int milliseconds)> handler);

#endif
