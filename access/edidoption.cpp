// GetEDIDOption: texts that both backends derive from EDID bytes alone.
#include "lumbra.h"

#include <cstdio>
#include <cstring>

extern "C" lumbra_result GetEDIDOption(const uint8_t *edid, uint32_t option, char *text, uint32_t size)
{
    if (!edid || !text)
        return LUMBRA_INVALID_PARAMETER;

    char value[32] = {};
    switch (option) {
    case LUMBRA_OPTION_PRODUCTCODE:
        // bytes 10-11: product code, little-endian
        std::snprintf(value, sizeof value, "%04X", unsigned(edid[10] | (edid[11] << 8)));
        break;
    case LUMBRA_OPTION_SERIALNUMBER: {
        // bytes 12-15: serial number, little-endian, 0 = not given
        const uint32_t serial = uint32_t(edid[12]) | uint32_t(edid[13]) << 8 | uint32_t(edid[14]) << 16
                                | uint32_t(edid[15]) << 24;
        if (serial == 0)
            return LUMBRA_DATA_NOT_FOUND;
        std::snprintf(value, sizeof value, "%u", serial);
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
        std::snprintf(value, sizeof value, "%u", pixels);
        break;
    }
    default:
        return LUMBRA_UNKNOWN_OPTION;
    }

    const size_t needed = std::strlen(value) + 1;
    if (size < needed)
        return LUMBRA_BUFFER_TOO_SMALL;
    std::memcpy(text, value, needed);
    return LUMBRA_OK;
}
