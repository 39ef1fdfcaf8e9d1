// A DRM connector as the helper takes it: a name as the kernel gives its
// connector folders (cardN-NAME, letters, digits and dashes only, so never
// a path), split into the card and the name the kernel's own parameters use.
#ifndef OVERRIDE_CONNECTOR_H
#define OVERRIDE_CONNECTOR_H

#include <string>

namespace velquinoverride {

struct connector
{
    std::string folder;  // card0-DVI-I-1, as in /sys/class/drm
    std::string card;    // 0: the DRM minor, the folder below debugfs' dri/
    std::string name;    // DVI-I-1, as drm.edid_firmware names connectors
};

// Splits text into c; false (why set) when it is no such name.
bool parseconnector(const std::string &text, connector &c, std::string &why);

} // namespace velquinoverride

#endif
