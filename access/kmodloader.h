// Kernel modules through libkmod, as modprobe and rmmod do it.
#ifndef LUMBRA_KMODLOADER_H
#define LUMBRA_KMODLOADER_H

#include "moduleloader.h"

namespace lumbra {

class kmodloader : public moduleloader
{
public:
    int load(const char *name) override;
    int unload(const char *name) override;
};

} // namespace lumbra

#endif
