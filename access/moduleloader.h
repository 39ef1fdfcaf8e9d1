// Loads and unloads a kernel module by name. The real loader is libkmod;
// tests put a recording fake in its place so that no test touches the kernel.
#ifndef LUMBRA_MODULELOADER_H
#define LUMBRA_MODULELOADER_H

namespace lumbra {

class moduleloader
{
public:
    virtual ~moduleloader() = default;
    // 0, or a negative errno.
    virtual int load(const char *name) = 0;
    virtual int unload(const char *name) = 0;
};

} // namespace lumbra

#endif
