#include "registration.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace drvsetup {

namespace {

// Starts the program directly (no shell, so no word may be reinterpreted),
// with its standard streams on /dev/null so the tool stays silent, and waits
// for it: each step relies on the one before. A program that is not there or
// fails is passed over.
void run(std::vector<std::string> words)
{
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return;
    bool ready = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0;
    ready = ready && posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0;
    ready = ready && posix_spawn_file_actions_adddup2(&actions, 1, 2) == 0;
    pid_t child = 0;
    const bool started = ready && posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

void refreshsystem(bool withgroup)
{
    run({"ldconfig"});
    if (withgroup)
        run({"groupadd", "-f", "--system", "i2c"});
    run({"udevadm", "control", "--reload-rules"});
    run({"udevadm", "trigger", "--subsystem-match=i2c-dev"});
}

}

void securesearchpath()
{
    const char *current = std::getenv("PATH");
    // An empty entry means the current folder, just like ".".
    std::string kept;
    const std::string path = current ? current : "";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(':', start);
        const std::string entry = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!entry.empty() && entry.front() == '/')
            kept += (kept.empty() ? "" : ":") + entry;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // With nothing left an empty PATH would again mean the current folder.
    if (kept.empty())
        kept = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
    setenv("PATH", kept.c_str(), 1);
}

void registerfiles()
{
    refreshsystem(true);
}

void unregisterfiles()
{
    refreshsystem(false);
}

}
