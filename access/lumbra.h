// The display-access library: enumerates connected displays, reads their
// 256 EDID bytes, writes to their EDID memory over DDC/I2C and derives a few
// texts from an EDID. Every function returns an unsigned 32-bit status code,
// 0 for success.
//
// Threads: the functions may be called from several threads. One lock inside
// the library serialises them: a call waits while another one runs, and each
// call is whole (a send's page writes and its read-back are separate calls,
// so another thread's calls may come between them). The enumeration cursor
// is shared by all threads of the process, not kept per thread: an
// EnumGetFirst in one thread restarts the enumeration that another thread
// walks with EnumGetNext, and handles stay valid only until the next
// EnumGetFirst, whichever thread makes it.
//
// Reading: ReadEDID256 reads the EDID memory over the display's DDC bus. When
// the bus cannot be used or does not answer a read, it returns the copy that
// the kernel read when the display was connected (padded with zeros), which
// need not be what the memory holds now. The read-back after sending is the
// exception: it must show what the memory holds, so it never falls back to
// that copy.
#ifndef LUMBRA_H
#define LUMBRA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define LUMBRA_API __attribute__((visibility("default")))
#else
#define LUMBRA_API
#endif

typedef uint32_t lumbra_result;
typedef uint32_t lumbra_handle;

enum {
    LUMBRA_OK                     = 0x00000000u,
    LUMBRA_DRIVER_NOT_AVAILABLE   = 0x60000001u,
    LUMBRA_DRIVER_INSTALL_FAILED  = 0x70000001u,
    LUMBRA_DRIVER_UNINSTALL_FAILED = 0x70000002u,
    LUMBRA_DRIVER_START_FAILED    = 0x70000003u,
    LUMBRA_DRIVER_STOP_FAILED     = 0x70000004u,
    LUMBRA_DRIVER_NOT_INSTALLED   = 0x70000005u,
    LUMBRA_DRIVER_OPEN_FAILED     = 0x70000006u,
    LUMBRA_DRIVER_NOT_OPEN        = 0x70000007u,
    LUMBRA_INVALID_PARAMETER      = 0x70000010u,
    LUMBRA_I2C_READ_ERROR         = 0x70000011u,
    LUMBRA_I2C_WRITE_ERROR        = 0x70000012u,
    LUMBRA_INVALID_EDID           = 0x70000013u,
    LUMBRA_INVALID_I2C_ADDRESS    = 0x70000014u,
    LUMBRA_READ_CAPABILITY_FAULT  = 0x70000015u,
    LUMBRA_NO_MORE_DEVICES        = 0x70000016u,
    LUMBRA_ENUM_NOT_STARTED       = 0x70000017u,
    LUMBRA_INVALID_DEVICE         = 0x70000018u,
    LUMBRA_BUFFER_TOO_SMALL       = 0x70000019u,
    LUMBRA_BAD_INSTRUCTION        = 0x7000001Au,
    LUMBRA_UNKNOWN_ERROR          = 0x7000001Bu,
    LUMBRA_NO_PCI_MODE            = 0x7000001Cu,
    LUMBRA_UNKNOWN_OPTION         = 0x7000001Du,
    LUMBRA_DATA_NOT_FOUND         = 0x7000001Eu
};

/* The only I2C address the library writes to: the EDID memory. */
#define LUMBRA_EDID_ADDRESS 0x50u
/* The E-DDC segment pointer: written only with a segment number, before a read. */
#define LUMBRA_SEGMENT_ADDRESS 0x30u

/* Option numbers of GetEDIDOption. */
enum {
    LUMBRA_OPTION_HRESOLUTION  = 3,
    LUMBRA_OPTION_VRESOLUTION  = 4,
    LUMBRA_OPTION_SERIALNUMBER = 5,
    LUMBRA_OPTION_PRODUCTCODE  = 6
};

LUMBRA_API lumbra_result InitLumbra(void);
LUMBRA_API lumbra_result EnumGetFirst(lumbra_handle *handle);
LUMBRA_API lumbra_result EnumGetNext(lumbra_handle *handle);
/* ReadEDID256 fills 256 bytes; on any failure the buffer is all zeros.
 * Real displays are read over the connector's own DDC bus at 0x50. While
 * that bus cannot be used or does not answer, the kernel's copy in the
 * connector's edid file is taken instead, padded with zeros. That copy dates
 * from when the display was connected, so once WriteI2CBuf has sent a page
 * to a display's bus (whatever its result), ReadEDID256 on that handle reads
 * only the bus until the next EnumGetFirst: a bus that does not answer gives
 * 0x70000011 and zeros, never the old copy, so that a read-back after
 * writing always shows what the EEPROM holds. */
LUMBRA_API lumbra_result ReadEDID256(lumbra_handle handle, uint8_t *buffer);
/* ReadBusEDID256 is ReadEDID256 without the kernel's copy: the 256 bytes come
 * from the EDID memory over the display's DDC bus, or the call fails (all
 * zeros; 0x70000011 when the bus does not answer, the codes of WriteI2CBuf
 * when it cannot be used). For what must be what the memory holds: a backup
 * before writing, the check that a display is still the one listed, the
 * read-back after writing. */
LUMBRA_API lumbra_result ReadBusEDID256(lumbra_handle handle, uint8_t *buffer);
/* ReadEDIDBlocks reads the first `blocks` 128-byte blocks (1 to 256) of the
 * display's EDID into buffer (blocks * 128 bytes): an EDID longer than 256
 * bytes lies in several 256-byte segments, which E-DDC selects by writing the
 * segment number (block / 2) to 0x30 before the offset goes to 0x50; segment
 * 0 is read without that write, as ReadEDID256 reads it. 0x30 is only ever
 * written that byte, and 0x50 only read. The bus and the kernel's copy are
 * used under the same rules as ReadEDID256 (the copy padded with zeros to
 * the blocks asked for); a display that does not acknowledge the segment
 * pointer, or any other failed segment, makes the whole read fall back to
 * that copy. On any failure the buffer is all zeros. */
LUMBRA_API lumbra_result ReadEDIDBlocks(lumbra_handle handle, uint8_t *buffer, uint32_t blocks);
/* WriteI2CBuf sends one page (the start offset and 1 to 8 bytes) to 0x50.
 * Real displays: the connector's status is read again first; when it no
 * longer reads "connected" (the display was unplugged since EnumGetFirst)
 * nothing is sent and the answer is 0x70000018. */
LUMBRA_API lumbra_result WriteI2CBuf(lumbra_handle handle, uint32_t address, const uint8_t *buffer,
                                     uint32_t length, uint32_t flags);
LUMBRA_API lumbra_result GetEDIDOption(const uint8_t *edid, uint32_t option, char *text, uint32_t size);
/* InstallDriver and UninstallDriver load and unload i2c-dev on real
 * displays through libkmod.so.2, opened at the first of these calls; when it
 * cannot be opened they fail as any other failed load or unload does. */
LUMBRA_API lumbra_result InstallDriver(uint32_t mode, uint32_t start);
LUMBRA_API lumbra_result UninstallDriver(void);

/* The system's side of a display, beyond what the bus gives.
 *
 * GetConnectorName writes the name of the display's DRM connector as sysfs
 * names it ("card0-DVI-I-1"), NUL-terminated, into text of size bytes. A
 * name that does not fit leaves "" (when size > 0) and answers 0x70000019;
 * an unknown handle answers 0x70000018. A simulated display is named by the
 * key connector of its ini section, else "card0-Virtual-N" with N its
 * position in the enumeration (from 1).
 *
 * ReadSystemEDID copies the EDID that the kernel uses for the display (the
 * connector's sysfs edid file; an override or a firmware EDID shows there,
 * not on the bus) into buffer: as many bytes as the kernel has, at most size,
 * their number into *length. No copy (no edid file, an empty one) answers
 * 0x7000001E and an unreadable one 0x70000011, both with *length 0. A
 * simulated display's copy is the file its ini key system names in the
 * folder, else the bytes its image holds. */
LUMBRA_API lumbra_result GetConnectorName(lumbra_handle handle, char *text, uint32_t size);
LUMBRA_API lumbra_result ReadSystemEDID(lumbra_handle handle, uint8_t *buffer, uint32_t size, uint32_t *length);

#ifdef __cplusplus
}
#endif

#endif
