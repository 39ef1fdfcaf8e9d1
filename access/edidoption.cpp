// GetEDIDOption: texts that both backends derive from EDID bytes alone.
#include "lumbra.h"

#include <cstring>

namespace {

// n in decimal, written backwards from `end`; returns where the digits start.
char *decimaltext(uint32_t n, char *end)
{
    do {
        *--end = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return end;
}

} // namespace

// Called for every report the decoder writes: the texts are put together by
// hand, which costs a fraction of a formatted print.
extern "C" lumbra_result GetEDIDOption(const uint8_t *edid, uint32_t option, char *text, uint32_t size)
{
    if (!edid || !text)
        return LUMBRA_INVALID_PARAMETER;

    char value[16];
    char *const end = value + sizeof value;
    const char *start = end;
    switch (option) {
    case LUMBRA_OPTION_PRODUCTCODE: {
        // bytes 10-11: product code, little-endian, as four upper-case hex digits
        static const char digits[] = "0123456789ABCDEF";
        const unsigned code = unsigned(edid[10] | (edid[11] << 8));
        char *p = end;
        for (int shift = 0; shift < 16; shift += 4)
            *--p = digits[(code >> shift) & 0x0F];
        start = p;
        break;
    }
    case LUMBRA_OPTION_SERIALNUMBER: {
        // bytes 12-15: serial number, little-endian, 0 = not given
        const uint32_t serial = uint32_t(edid[12]) | uint32_t(edid[13]) << 8 | uint32_t(edid[14]) << 16
                                | uint32_t(edid[15]) << 24;
        if (serial == 0)
            return LUMBRA_DATA_NOT_FOUND;
        start = decimaltext(serial, end);
        break;
    }
    case LUMBRA_OPTION_HRESOLUTION:
    case LUMBRA_OPTION_VRESOLUTION: {
        // first descriptor slot (byte 54) holds a detailed timing when its pixel clock is not 0
        if (edid[54] == 0 && edid[55] == 0)
            return LUMBRA_DATA_NOT_FOUND;
        const unsigned pixels = option == LUMBRA_OPTION_HRESOLUTION
                                    ? unsigned(edid[56] | ((edid[58] & 0xF0) << 4))
                                    : unsigned(edid[59] | ((edid[61] & 0xF0) << 4));
        start = decimaltext(pixels, end);
        break;
    }
    default:
        return LUMBRA_UNKNOWN_OPTION;
    }

    const size_t length = size_t(end - start);
    if (size < length + 1)
        return LUMBRA_BUFFER_TOO_SMALL;
    std::memcpy(text, start, length);
    text[length] = '\0';
    return LUMBRA_OK;
}
