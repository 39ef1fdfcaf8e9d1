// The programs the helper starts (update-grub, update-initramfs): behind a
// seam, so that tests record them instead and nothing runs below a prefix.
#ifndef OVERRIDE_COMMANDS_H
#define OVERRIDE_COMMANDS_H

#include <ostream>
#include <string>
#include <vector>

namespace velquinoverride {

class commandrunner
{
public:
    virtual ~commandrunner() = default;
    // Runs words[0] (an absolute path) with the rest as its arguments; its
    // output goes where the helper's goes. The exit status, or -1 when it
    // could not be started.
    virtual int run(const std::vector<std::string> &words) = 0;
};

// Starts the program directly (no shell), standard input from /dev/null,
// with the system's search path, and waits for it.
class spawnrunner : public commandrunner
{
public:
    int run(const std::vector<std::string> &words) override;
};

// Below a prefix root the system's programs have no business: says what
// would run and answers 0.
class skiprunner : public commandrunner
{
public:
    explicit skiprunner(std::ostream &out) : out(out) {}
    int run(const std::vector<std::string> &words) override;

private:
    std::ostream &out;
};

} // namespace velquinoverride

#endif
