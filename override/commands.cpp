/*
 * Two ways to answer a command line: start the program and wait for its exit status, or only print
 * what would have been run. The caller holds a commandrunner and need not know which one it has.
 * The real one hands the child an environment built here instead of passing on its own.
 */
#include "commands.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>

namespace velquinoverride {

int spawnrunner::run(const std::vector<std::string> &words)
{
    if (words.empty())
        return -1;
    // posix_spawn wants writable char pointers, so argv points into copies. The copies must
    // outlive the call and must not be resized once the pointers are taken.
    std::vector<std::string> copies = words;
    std::vector<char *> argv;
    for (std::string &word : copies)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Whatever started us, the programs see the system's own search path.
    std::string path = "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
    std::vector<std::string> settings{path};
    // Only the language settings are carried over, and only those that are set.
    for (const char *name : {"LANG", "LC_ALL", "LANGUAGE"}) {
        if (const char *value = getenv(name))
            settings.push_back(std::string(name) + "=" + value);
    }
    // Pointers are taken once settings is complete: a later push_back could move the strings and
    // leave them dangling.
    std::vector<char *> environment;
    for (std::string &setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);

    // Text still in our stdio buffers has to go out first, or it would appear after the child's
    // output.
    std::fflush(stdout);
    std::fflush(stderr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    const bool ready = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0;
    pid_t child = 0;
    const bool started =
        ready && posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return -1;
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so only other errors give up.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // A child ended by a signal has no exit status and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int skiprunner::run(const std::vector<std::string> &words)
{
    out << "not run below a prefix root:";
    for (const std::string &word : words)
        out << ' ' << word;
    out << '\n';
    // Zero reads as success, so the caller carries on as if the program had run.
    return 0;
}

} // namespace velquinoverride
