#include "kmodloader.h"

#include <cerrno>
#include <cstddef>
#include <libkmod.h>

namespace lumbra {

namespace {

// Runs action on every module the name resolves to (aliases included).
template <typename Action>
int withmodules(const char *name, Action action)
{
    kmod_ctx *context = kmod_new(nullptr, nullptr);
    if (!context)
        return -ENOMEM;
    kmod_list *list = nullptr;
    int result = kmod_module_new_from_lookup(context, name, &list);
    if (result == 0 && !list)
        result = -ENOENT;
    kmod_list *entry = nullptr;
    kmod_list_foreach(entry, list) {
        if (result != 0)
            break;
        kmod_module *module = kmod_module_get_module(entry);
        result = action(module);
        kmod_module_unref(module);
    }
    kmod_module_unref_list(list);
    kmod_unref(context);
    return result;
}

} // namespace

int kmodloader::load(const char *name)
{
    return withmodules(name, [](kmod_module *module) {
        const int state = kmod_module_get_initstate(module);
        if (state == KMOD_MODULE_BUILTIN || state == KMOD_MODULE_LIVE)
            return 0;
        const int inserted = kmod_module_probe_insert_module(module, 0, nullptr, nullptr, nullptr, nullptr);
        return inserted < 0 ? inserted : 0;
    });
}

int kmodloader::unload(const char *name)
{
    return withmodules(name, [](kmod_module *module) {
        const int state = kmod_module_get_initstate(module);
        if (state == KMOD_MODULE_BUILTIN)
            return -EPERM; // part of the kernel: cannot be removed
        if (state < 0)
            return 0;      // not loaded: nothing to remove
        return kmod_module_remove_module(module, 0);
    });
}

} // namespace lumbra
