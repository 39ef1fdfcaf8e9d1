/*
 * Holds the DMT timings as one constant array and gives it out as a range of pointers. dmt() walks
 * the range from begin() to end(), either for an ID or for a size, a scan mode and a rate, and
 * turns the entry it picks into a videotiming. The entries are plain numbers: the clock is in kHz
 * and no refresh rate is stored, so the rate has to follow from the clock and the totals. The
 * array is constant, so lookups share no changing state.
 */
#include "dmttable.h"

#include <iterator>

// The VESA Display Monitor Timing list (version 1.13) by ID, with the values
// that `edid-decode --dmt ID` prints for each entry. Borders of the
// early entries are counted into their porches, as a detailed timing holds them.
namespace {

// Rows are initialised by position, so two swapped numbers still compile, and swapped porches do
// not even change the rate. The totals check a row: 0x52 has 1920 + 88 + 44 + 148 = 2200 pixels
// and 1080 + 4 + 5 + 36 = 1125 lines, and 148500000 / (2200 * 1125) is 60 Hz. The IDs do not
// ascend throughout (0x55 stands between 0x15 and 0x16), so a binary search by ID would miss
// entries. In the interlaced 0x0f the height of 768 counts the whole frame, but its 0, 4 and 20
// blanking lines are per field.
const dmttable::entry entries[] = {
    // id, kHz, interlaced, width, front porch, sync, back porch, height, front porch, sync, back porch,
    // +hsync, +vsync, reduced blanking
    {0x01, 31500, false, 640, 32, 64, 96, 350, 32, 3, 60, true, false, false},
    {0x02, 31500, false, 640, 32, 64, 96, 400, 1, 3, 41, false, true, false},
    {0x03, 35500, false, 720, 36, 72, 108, 400, 1, 3, 42, false, true, false},
    {0x04, 25175, false, 640, 16, 96, 48, 480, 10, 2, 33, false, false, false},
    {0x05, 31500, false, 640, 24, 40, 128, 480, 9, 3, 28, false, false, false},
    {0x06, 31500, false, 640, 16, 64, 120, 480, 1, 3, 16, false, false, false},
    {0x07, 36000, false, 640, 56, 56, 80, 480, 1, 3, 25, false, false, false},
    {0x08, 36000, false, 800, 24, 72, 128, 600, 1, 2, 22, true, true, false},
    {0x09, 40000, false, 800, 40, 128, 88, 600, 1, 4, 23, true, true, false},
    {0x0a, 50000, false, 800, 56, 120, 64, 600, 37, 6, 23, true, true, false},
    {0x0b, 49500, false, 800, 16, 80, 160, 600, 1, 3, 21, true, true, false},
    {0x0c, 56250, false, 800, 32, 64, 152, 600, 1, 3, 27, true, true, false},
    {0x0d, 73250, false, 800, 48, 32, 80, 600, 3, 4, 29, true, false, true},
    {0x0e, 33750, false, 848, 16, 112, 112, 480, 6, 8, 23, true, true, false},
    {0x0f, 44900, true, 1024, 8, 176, 56, 768, 0, 4, 20, true, true, false},
    {0x10, 65000, false, 1024, 24, 136, 160, 768, 3, 6, 29, false, false, false},
    {0x11, 75000, false, 1024, 24, 136, 144, 768, 3, 6, 29, false, false, false},
    {0x12, 78750, false, 1024, 16, 96, 176, 768, 1, 3, 28, true, true, false},
    {0x13, 94500, false, 1024, 48, 96, 208, 768, 1, 3, 36, true, true, false},
    {0x14, 115500, false, 1024, 48, 32, 80, 768, 3, 4, 38, true, false, true},
    {0x15, 108000, false, 1152, 64, 128, 256, 864, 1, 3, 32, true, true, false},
    {0x55, 74250, false, 1280, 110, 40, 220, 720, 5, 5, 20, true, true, false},
    {0x16, 68250, false, 1280, 48, 32, 80, 768, 3, 7, 12, true, false, true},
    {0x17, 79500, false, 1280, 64, 128, 192, 768, 3, 7, 20, false, true, false},
    {0x18, 102250, false, 1280, 80, 128, 208, 768, 3, 7, 27, false, true, false},
    {0x19, 117500, false, 1280, 80, 136, 216, 768, 3, 7, 31, false, true, false},
    {0x1a, 140250, false, 1280, 48, 32, 80, 768, 3, 7, 35, true, false, false},
    {0x1b, 71000, false, 1280, 48, 32, 80, 800, 3, 6, 14, true, false, true},
    {0x1c, 83500, false, 1280, 72, 128, 200, 800, 3, 6, 22, false, true, false},
    {0x1d, 106500, false, 1280, 80, 128, 208, 800, 3, 6, 29, false, true, false},
    {0x1e, 122500, false, 1280, 80, 136, 216, 800, 3, 6, 34, false, true, false},
    {0x1f, 146250, false, 1280, 48, 32, 80, 800, 3, 6, 38, true, false, true},
    {0x20, 108000, false, 1280, 96, 112, 312, 960, 1, 3, 36, true, true, false},
    {0x21, 148500, false, 1280, 64, 160, 224, 960, 1, 3, 47, true, true, false},
    {0x22, 175500, false, 1280, 48, 32, 80, 960, 3, 4, 50, true, false, true},
    {0x23, 108000, false, 1280, 48, 112, 248, 1024, 1, 3, 38, true, true, false},
    {0x24, 135000, false, 1280, 16, 144, 248, 1024, 1, 3, 38, true, true, false},
    {0x25, 157500, false, 1280, 64, 160, 224, 1024, 1, 3, 44, true, true, false},
    {0x26, 187250, false, 1280, 48, 32, 80, 1024, 3, 7, 50, true, false, true},
    {0x27, 85500, false, 1360, 64, 112, 256, 768, 3, 6, 18, true, true, false},
    {0x28, 148250, false, 1360, 48, 32, 80, 768, 3, 5, 37, true, false, true},
    {0x51, 85500, false, 1366, 70, 143, 213, 768, 3, 3, 24, true, true, false},
    {0x56, 72000, false, 1366, 14, 56, 64, 768, 1, 3, 28, true, true, true},
    {0x29, 101000, false, 1400, 48, 32, 80, 1050, 3, 4, 23, true, false, true},
    {0x2a, 121750, false, 1400, 88, 144, 232, 1050, 3, 4, 32, false, true, false},
    {0x2b, 156000, false, 1400, 104, 144, 248, 1050, 3, 4, 42, false, true, false},
    {0x2c, 179500, false, 1400, 104, 152, 256, 1050, 3, 4, 48, false, true, false},
    {0x2d, 208000, false, 1400, 48, 32, 80, 1050, 3, 4, 55, true, false, true},
    {0x2e, 88750, false, 1440, 48, 32, 80, 900, 3, 6, 17, true, false, true},
    {0x2f, 106500, false, 1440, 80, 152, 232, 900, 3, 6, 25, false, true, false},
    {0x30, 136750, false, 1440, 96, 152, 248, 900, 3, 6, 33, false, true, false},
    {0x31, 157000, false, 1440, 104, 152, 256, 900, 3, 6, 39, false, true, false},
    {0x32, 182750, false, 1440, 48, 32, 80, 900, 3, 6, 44, true, false, true},
    {0x53, 108000, false, 1600, 24, 80, 96, 900, 1, 3, 96, true, true, true},
    {0x33, 162000, false, 1600, 64, 192, 304, 1200, 1, 3, 46, true, true, false},
    {0x34, 175500, false, 1600, 64, 192, 304, 1200, 1, 3, 46, true, true, false},
    {0x35, 189000, false, 1600, 64, 192, 304, 1200, 1, 3, 46, true, true, false},
    {0x36, 202500, false, 1600, 64, 192, 304, 1200, 1, 3, 46, true, true, false},
    {0x37, 229500, false, 1600, 64, 192, 304, 1200, 1, 3, 46, true, true, false},
    {0x38, 268250, false, 1600, 48, 32, 80, 1200, 3, 4, 64, true, false, true},
    {0x39, 119000, false, 1680, 48, 32, 80, 1050, 3, 6, 21, true, false, true},
    {0x3a, 146250, false, 1680, 104, 176, 280, 1050, 3, 6, 30, false, true, false},
    {0x3b, 187000, false, 1680, 120, 176, 296, 1050, 3, 6, 40, false, true, false},
    {0x3c, 214750, false, 1680, 128, 176, 304, 1050, 3, 6, 46, false, true, false},
    {0x3d, 245500, false, 1680, 48, 32, 80, 1050, 3, 6, 53, true, false, true},
    {0x3e, 204750, false, 1792, 128, 200, 328, 1344, 1, 3, 46, false, true, false},
    {0x3f, 261000, false, 1792, 96, 216, 352, 1344, 1, 3, 69, false, true, false},
    {0x40, 333250, false, 1792, 48, 32, 80, 1344, 3, 4, 72, true, false, true},
    {0x41, 218250, false, 1856, 96, 224, 352, 1392, 1, 3, 43, false, true, false},
    {0x42, 288000, false, 1856, 128, 224, 352, 1392, 1, 3, 104, false, true, false},
    {0x43, 356500, false, 1856, 48, 32, 80, 1392, 3, 4, 74, true, false, true},
    {0x52, 148500, false, 1920, 88, 44, 148, 1080, 4, 5, 36, true, true, false},
    {0x44, 154000, false, 1920, 48, 32, 80, 1200, 3, 6, 26, true, false, true},
    {0x45, 193250, false, 1920, 136, 200, 336, 1200, 3, 6, 36, false, true, false},
    {0x46, 245250, false, 1920, 136, 208, 344, 1200, 3, 6, 46, false, true, false},
    {0x47, 281250, false, 1920, 144, 208, 352, 1200, 3, 6, 53, false, true, false},
    {0x48, 317000, false, 1920, 48, 32, 80, 1200, 3, 6, 62, true, false, true},
    {0x49, 234000, false, 1920, 128, 208, 344, 1440, 1, 3, 56, false, true, false},
    {0x4a, 297000, false, 1920, 144, 224, 352, 1440, 1, 3, 56, false, true, false},
    {0x4b, 380500, false, 1920, 48, 32, 80, 1440, 2, 3, 78, true, false, true},
    {0x54, 162000, false, 2048, 26, 80, 96, 1152, 1, 3, 44, true, true, true},
    {0x4c, 268500, false, 2560, 48, 32, 80, 1600, 3, 6, 37, true, false, true},
    {0x4d, 348500, false, 2560, 192, 280, 472, 1600, 3, 6, 49, false, true, false},
    {0x4e, 443250, false, 2560, 208, 280, 488, 1600, 3, 6, 63, false, true, false},
    {0x4f, 505250, false, 2560, 208, 280, 488, 1600, 3, 6, 73, false, true, false},
    {0x50, 552750, false, 2560, 48, 32, 80, 1600, 3, 6, 85, true, false, true},
    {0x57, 556744, false, 4096, 8, 32, 40, 2160, 48, 8, 6, true, false, true},
    {0x58, 556188, false, 4096, 8, 32, 40, 2160, 48, 8, 6, true, false, true},
};

} // namespace

// The first row, 0x01. The pointer leads into static constant data: it stays valid for the whole
// run, needs no release and can be kept by a caller. As dmttable is a namespace and not a
// container, callers write the loop with two pointers, as both dmt() functions do. They scan from
// the front, which matters for ties: between entries with the same blanking flag and the same
// distance from the rate asked for, the earlier row is kept, so moving rows can change a match.
const dmttable::entry *dmttable::begin()
{
    // The array is hidden in the unnamed namespace, so this pointer and the one from end() are the
    // only way to the rows from outside.
    return std::begin(entries);
}

// One past the last row, 0x58: a limit to compare with, not an entry to read. The length comes
// from the array itself, so a row added or removed needs no count changed here. A search by ID
// that reaches this pointer has found nothing, and dmt() then returns nullopt.
const dmttable::entry *dmttable::end()
{
    // std::end takes the length from the array's type, so it works here, where entries is visible
    // as an array; on the plain pointer that begin() returns it would not compile.
    return std::end(entries);
}
