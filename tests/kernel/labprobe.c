/* labprobe: calls the display-access library inside the kernel lab's VM, one
 * step per argument, in the order given, within one process (so that a
 * snapshot, a handle and a written page carry over from step to step). Each
 * step prints one line on standard output that the scenario scripts check:
 *
 *   init                  "init CODE"               InitLumbra
 *   first                 "first CODE HANDLE"       EnumGetFirst
 *   next                  "next CODE HANDLE"        EnumGetNext
 *   list                  "display HANDLE CODE HEX" per display, then
 *                         "end CODE COUNT"          EnumGetFirst, ReadEDID256, EnumGetNext ...
 *   read H                "read CODE HEX"           ReadEDID256 (HEX: the 256 bytes, 512 digits)
 *   blocks H N            "blocks CODE HEX"         ReadEDIDBlocks of N blocks (at most 8), then
 *                                                   "+" and the byte after them (0xee when untouched)
 *   write H HEX           "write CODE"              WriteI2CBuf(H, 0x50, bytes of HEX, their count, 0)
 *   send H HEX PAUSE      "send CODE PAGES", then "read CODE HEX"
 *                         the program's send: the 8-byte pages of HEX, each
 *                         followed by PAUSE ms, stopping at the first failure,
 *                         then the read-back
 *   name H SIZE           "name CODE TEXT"          GetConnectorName into SIZE bytes (at most 64)
 *   system H SIZE         "system CODE LENGTH HEX"  ReadSystemEDID of at most SIZE bytes (at most
 *                         512); HEX: the LENGTH bytes given, then "+" and the
 *                         first byte after them (0xee when untouched)
 *   install / uninstall   "install CODE" / "uninstall CODE"
 *   sleep MS              "sleep MS"
 *   run COMMAND           "run STATUS"              a shell command between two calls
 *
 * CODE is the library's result as 0x%08x. A malformed step ends the program
 * with status 2; every library result, good or bad, is only printed. */
#include "lumbra.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void printhex(const uint8_t *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        printf("%02x", bytes[i]);
}

static int parsehex(const char *text, uint8_t *bytes, size_t capacity, size_t *count)
{
    const size_t digits = strlen(text);
    if (digits % 2 != 0 || digits / 2 > capacity)
        return 0;
    for (size_t i = 0; i < digits / 2; ++i) {
        char pair[3] = {text[2 * i], text[2 * i + 1], 0};
        char *end = NULL;
        bytes[i] = (uint8_t)strtoul(pair, &end, 16);
        if (*end != 0)
            return 0;
    }
    *count = digits / 2;
    return 1;
}

static int parsenumber(const char *text, unsigned long *value)
{
    char *end = NULL;
    *value = strtoul(text, &end, 0);
    return *text != 0 && *end == 0;
}

static void waitms(unsigned long milliseconds)
{
    struct timespec wait = {(time_t)(milliseconds / 1000), (long)(milliseconds % 1000) * 1000000L};
    nanosleep(&wait, NULL);
}

static void printread(lumbra_handle handle)
{
    uint8_t buffer[256];
    memset(buffer, 0xee, sizeof buffer);
    const lumbra_result code = ReadEDID256(handle, buffer);
    printf("read 0x%08x ", code);
    printhex(buffer, sizeof buffer);
    printf("\n");
}

static int usage(const char *step)
{
    fprintf(stderr, "labprobe: malformed step at '%s'\n", step ? step : "(end)");
    return 2;
}

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *step = argv[i];
        unsigned long number = 0;
        if (!strcmp(step, "init")) {
            printf("init 0x%08x\n", InitLumbra());
        } else if (!strcmp(step, "first") || !strcmp(step, "next")) {
            lumbra_handle handle = 0;
            const lumbra_result code = step[0] == 'f' ? EnumGetFirst(&handle) : EnumGetNext(&handle);
            printf("%s 0x%08x %u\n", step, code, handle);
        } else if (!strcmp(step, "list")) {
            lumbra_handle handle = 0;
            lumbra_result code = EnumGetFirst(&handle);
            unsigned count = 0;
            while (code == LUMBRA_OK) {
                uint8_t buffer[256];
                memset(buffer, 0xee, sizeof buffer);
                const lumbra_result read = ReadEDID256(handle, buffer);
                printf("display %u 0x%08x ", handle, read);
                printhex(buffer, sizeof buffer);
                printf("\n");
                ++count;
                code = EnumGetNext(&handle);
            }
            printf("end 0x%08x %u\n", code, count);
        } else if (!strcmp(step, "read")) {
            if (i + 1 >= argc || !parsenumber(argv[i + 1], &number))
                return usage(step);
            ++i;
            printread((lumbra_handle)number);
        } else if (!strcmp(step, "write")) {
            uint8_t bytes[64];
            size_t count = 0;
            if (i + 2 >= argc || !parsenumber(argv[i + 1], &number) || !parsehex(argv[i + 2], bytes, sizeof bytes, &count))
                return usage(step);
            i += 2;
            printf("write 0x%08x\n", WriteI2CBuf((lumbra_handle)number, LUMBRA_EDID_ADDRESS, bytes, (uint32_t)count, 0));
        } else if (!strcmp(step, "send")) {
            uint8_t edid[256];
            size_t count = 0;
            unsigned long wait = 0;
            if (i + 3 >= argc || !parsenumber(argv[i + 1], &number) || !parsehex(argv[i + 2], edid, sizeof edid, &count)
                || count % 8 != 0 || !parsenumber(argv[i + 3], &wait))
                return usage(step);
            i += 3;
            lumbra_result code = LUMBRA_OK;
            unsigned pages = 0;
            for (size_t offset = 0; offset < count && code == LUMBRA_OK; offset += 8) {
                uint8_t page[9];
                page[0] = (uint8_t)offset;
                memcpy(page + 1, edid + offset, 8);
                code = WriteI2CBuf((lumbra_handle)number, LUMBRA_EDID_ADDRESS, page, sizeof page, 0);
                if (code == LUMBRA_OK)
                    ++pages;
                waitms(wait);
            }
            printf("send 0x%08x %u\n", code, pages);
            printread((lumbra_handle)number);
        } else if (!strcmp(step, "name")) {
            char text[64];
            unsigned long size = 0;
            if (i + 2 >= argc || !parsenumber(argv[i + 1], &number) || !parsenumber(argv[i + 2], &size)
                || size > sizeof text)
                return usage(step);
            i += 2;
            memset(text, 'x', sizeof text);
            text[sizeof text - 1] = 0;
            const lumbra_result code = GetConnectorName((lumbra_handle)number, text, (uint32_t)size);
            printf("name 0x%08x %s\n", code, size > 0 ? text : "");
        } else if (!strcmp(step, "system")) {
            uint8_t buffer[513];
            unsigned long size = 0;
            if (i + 2 >= argc || !parsenumber(argv[i + 1], &number) || !parsenumber(argv[i + 2], &size)
                || size > sizeof buffer - 1)
                return usage(step);
            i += 2;
            memset(buffer, 0xee, sizeof buffer);
            uint32_t length = 0xeeeeeeee;
            const lumbra_result code = ReadSystemEDID((lumbra_handle)number, buffer, (uint32_t)size, &length);
            printf("system 0x%08x %u ", code, length);
            if (length <= size) {
                printhex(buffer, length);
                printf("+%02x", buffer[length]);
            }
            printf("\n");
        } else if (!strcmp(step, "blocks")) {
            uint8_t buffer[8 * 128 + 1];
            unsigned long blocks = 0;
            if (i + 2 >= argc || !parsenumber(argv[i + 1], &number) || !parsenumber(argv[i + 2], &blocks)
                || blocks > 8)
                return usage(step);
            i += 2;
            memset(buffer, 0xee, sizeof buffer);
            const lumbra_result code = ReadEDIDBlocks((lumbra_handle)number, buffer, (uint32_t)blocks);
            printf("blocks 0x%08x ", code);
            printhex(buffer, blocks * 128);
            printf("+%02x\n", buffer[blocks * 128]);
        } else if (!strcmp(step, "install")) {
            printf("install 0x%08x\n", InstallDriver(0, 1));
        } else if (!strcmp(step, "uninstall")) {
            printf("uninstall 0x%08x\n", UninstallDriver());
        } else if (!strcmp(step, "sleep")) {
            if (i + 1 >= argc || !parsenumber(argv[i + 1], &number))
                return usage(step);
            ++i;
            waitms(number);
            printf("sleep %lu\n", number);
        } else if (!strcmp(step, "run")) {
            if (i + 1 >= argc)
                return usage(step);
            ++i;
            fflush(stdout);
            printf("run %d\n", system(argv[i]));
        } else {
            return usage(step);
        }
        fflush(stdout);
    }
    return 0;
}
