/* labtool: what the kernel lab's scenarios need besides the library.
 *
 *   labtool hold FILE SECONDS   takes an exclusive flock on FILE, prints
 *                               "held" and keeps it for SECONDS (or until killed)
 *   labtool as UID COMMAND...   runs COMMAND with user and group UID and no
 *                               supplementary groups
 *   labtool mark DEVICE BYTE    one I2C_RDWR write of the single byte BYTE to
 *                               0x50 on DEVICE: a marker in QEMU's I2C trace
 *                               (it only sets the EEPROM's address pointer) */
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

static int hold(const char *file, const char *seconds)
{
    const int fd = open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) {
        fprintf(stderr, "labtool hold %s: %s\n", file, strerror(errno));
        return 1;
    }
    printf("held\n");
    fflush(stdout);
    sleep((unsigned)atoi(seconds));
    return 0;
}

static int as(const char *id, char **command)
{
    const int uid = atoi(id);
    if (setgroups(0, NULL) != 0 || setgid((gid_t)uid) != 0 || setuid((uid_t)uid) != 0) {
        fprintf(stderr, "labtool as %s: %s\n", id, strerror(errno));
        return 1;
    }
    execvp(command[0], command);
    fprintf(stderr, "labtool as: %s: %s\n", command[0], strerror(errno));
    return 127;
}

static int mark(const char *device, const char *value)
{
    unsigned char byte = (unsigned char)strtoul(value, NULL, 0);
    struct i2c_msg message = {0x50, 0, 1, &byte};
    struct i2c_rdwr_ioctl_data data = {&message, 1};
    const int fd = open(device, O_RDWR | O_CLOEXEC);
    if (fd < 0 || ioctl(fd, I2C_RDWR, &data) != 1) {
        fprintf(stderr, "labtool mark %s: %s\n", device, strerror(errno));
        return 1;
    }
    close(fd);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 4 && !strcmp(argv[1], "hold"))
        return hold(argv[2], argv[3]);
    if (argc >= 4 && !strcmp(argv[1], "as"))
        return as(argv[2], argv + 3);
    if (argc == 4 && !strcmp(argv[1], "mark"))
        return mark(argv[2], argv[3]);
    fprintf(stderr, "usage: labtool hold FILE SECONDS | as UID COMMAND... | mark DEVICE BYTE\n");
    return 2;
}
