// The faults of a simulated display folder, read from its lumbra-sim.ini.
#ifndef LUMBRA_SIMCONFIG_H
#define LUMBRA_SIMCONFIG_H

#include "lumbra.h"

#include <map>
#include <string>

namespace lumbra {

struct simfaults
{
    lumbra_result readfault = LUMBRA_OK;   // ReadEDID256 answers this (0: reads work)
    lumbra_result busfault = LUMBRA_OK;    // the bus read answers this; ReadEDID256 the kernel's copy
    bool writeprotect = false;             // every write answers 0x70000012, nothing stored
    lumbra_result writefault = LUMBRA_OK;  // writes into the faulty page answer this
    int writefaultat = -1;                 // an offset inside the faulty page; -1: every page
    bool ignorewrites = false;             // writes answer 0 but nothing is stored
    bool segmentnack = false;              // the E-DDC segment pointer (0x30) is not acknowledged:
                                           // reads beyond 256 bytes answer 0x70000011
    std::string connector;                 // its DRM connector name; empty: card0-Virtual-N
    std::string system;                    // a file in the folder: the kernel's copy; empty: the image
};

struct simconfig
{
    lumbra_result init = LUMBRA_OK;        // result of InitLumbra
    lumbra_result enumfirst = LUMBRA_OK;   // EnumGetFirst fails with this code (0: it works)
    bool persist = false;                  // writes go into the image files
    std::map<std::string, simfaults> displays; // by file name

    // Reads the INI text; on a line it cannot use it returns false and says
    // which line and why in error.
    bool parse(const std::string &text, std::string &error);
};

} // namespace lumbra

#endif
