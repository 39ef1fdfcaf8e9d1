/* Runs a program once per line of a list file, the line as its last argument,
 * one after the other, and prints "CPU WALL" in seconds for all of them: the
 * children's user + system time and the wall time from the first start to
 * the last exit. The processes are started with posix_spawnp and their output
 * goes to /dev/null, so the figures hold the program's own start and run, no
 * shell around it (bench/compare.sh). A run in which a child fails (an exit
 * status other than 0, or a signal) times nothing worth having: it stops
 * there, names the child on stderr, prints no figures and exits with 1.
 *
 * Usage: spawnrun LIST PROGRAM [ARGS...]
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static double seconds(struct timeval t)
{
    return (double)t.tv_sec + (double)t.tv_usec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s LIST PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    FILE *list = fopen(argv[1], "r");
    if (!list) {
        perror(argv[1]);
        return 2;
    }
    const int fixed = argc - 2;
    char **args = calloc((size_t)fixed + 2, sizeof *args);
    if (!args)
        return 2;
    for (int i = 0; i < fixed; ++i)
        args[i] = argv[i + 2];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    char *line = NULL;
    size_t size = 0;
    ssize_t length;
    int failed = 0;
    while ((length = getline(&line, &size, list)) > 0) {
        if (line[length - 1] == '\n')
            line[--length] = '\0';
        if (length == 0)
            continue;
        args[fixed] = line;
        args[fixed + 1] = NULL;
        pid_t child;
        const int error = posix_spawnp(&child, args[0], &actions, NULL, args, environ);
        if (error != 0) {
            fprintf(stderr, "%s: %s\n", args[0], strerror(error));
            failed = 1;
            break;
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
            if (errno != EINTR) {
                perror("waitpid");
                failed = 1;
                break;
            }
        }
        if (failed)
            break;
        if (WIFSIGNALED(status)) {
            fprintf(stderr, "%s %s: ended by signal %d\n", args[0], line, WTERMSIG(status));
            failed = 1;
            break;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fprintf(stderr, "%s %s: exit status %d\n", args[0], line, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            failed = 1;
            break;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);

    if (!failed) {
        struct rusage children;
        getrusage(RUSAGE_CHILDREN, &children);
        printf("%.4f %.4f\n", seconds(children.ru_utime) + seconds(children.ru_stime),
               (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) / 1e9);
    }

    free(line);
    free(args);
    posix_spawn_file_actions_destroy(&actions);
    fclose(list);
    return failed;
}
