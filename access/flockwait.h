// An exclusive flock that waits a bounded time: another process holds a bus
// or an image only for the moment of its own transfer, and one that keeps it
// longer must not stall the caller for ever.
#ifndef LUMBRA_FLOCKWAIT_H
#define LUMBRA_FLOCKWAIT_H

namespace lumbra {

// Tries every 10 ms for about `milliseconds`; false when the lock stayed
// taken or flock failed for another reason.
bool flockwait(int fd, int milliseconds);

} // namespace lumbra

#endif
