#include "kmodloader.h"

#include <cerrno>
#include <cstddef>
#include <dlfcn.h>
#include <libkmod.h>

namespace lumbra {

namespace {

// libkmod is opened when a module is first loaded or unloaded, not linked:
// it brings libcrypto and liblzma along, and every start of the program and
// of the report tool paid for relocating them although hardly any of them
// ever touches a kernel module.
struct kmodfunctions
{
    decltype(&kmod_new) newcontext = nullptr;
    decltype(&kmod_unref) unref = nullptr;
    decltype(&kmod_module_new_from_lookup) lookup = nullptr;
    decltype(&kmod_list_next) next = nullptr;
    decltype(&kmod_module_get_module) module = nullptr;
    decltype(&kmod_module_unref) moduleunref = nullptr;
    decltype(&kmod_module_unref_list) listunref = nullptr;
    decltype(&kmod_module_get_initstate) initstate = nullptr;
    decltype(&kmod_module_probe_insert_module) insert = nullptr;
    decltype(&kmod_module_remove_module) remove = nullptr;
    bool complete = false;
};

template <typename F>
bool resolve(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// The functions, or nullptr when the library or one of them is missing. The
// library stays open for the life of the process.
const kmodfunctions *kmod()
{
    static const kmodfunctions functions = [] {
        kmodfunctions f;
        void *library = dlopen("libkmod.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return f;
        f.complete = resolve(library, "kmod_new", f.newcontext) && resolve(library, "kmod_unref", f.unref)
            && resolve(library, "kmod_module_new_from_lookup", f.lookup)
            && resolve(library, "kmod_list_next", f.next)
            && resolve(library, "kmod_module_get_module", f.module)
            && resolve(library, "kmod_module_unref", f.moduleunref)
            && resolve(library, "kmod_module_unref_list", f.listunref)
            && resolve(library, "kmod_module_get_initstate", f.initstate)
            && resolve(library, "kmod_module_probe_insert_module", f.insert)
            && resolve(library, "kmod_module_remove_module", f.remove);
        return f;
    }();
    return functions.complete ? &functions : nullptr;
}

// Runs action on every module the name resolves to (aliases included).
template <typename Action>
int withmodules(const char *name, Action action)
{
    const kmodfunctions *k = kmod();
    if (!k)
        return -ELIBACC;
    kmod_ctx *context = k->newcontext(nullptr, nullptr);
    if (!context)
        return -ENOMEM;
    kmod_list *list = nullptr;
    int result = k->lookup(context, name, &list);
    if (result == 0 && !list)
        result = -ENOENT;
    for (kmod_list *entry = list; entry && result == 0; entry = k->next(list, entry)) {
        kmod_module *module = k->module(entry);
        result = action(*k, module);
        k->moduleunref(module);
    }
    k->listunref(list);
    k->unref(context);
    return result;
}

} // namespace

int kmodloader::load(const char *name)
{
    return withmodules(name, [](const kmodfunctions &k, kmod_module *module) {
        const int state = k.initstate(module);
        if (state == KMOD_MODULE_BUILTIN || state == KMOD_MODULE_LIVE)
            return 0;
        const int inserted = k.insert(module, 0, nullptr, nullptr, nullptr, nullptr);
        return inserted < 0 ? inserted : 0;
    });
}

int kmodloader::unload(const char *name)
{
    return withmodules(name, [](const kmodfunctions &k, kmod_module *module) {
        const int state = k.initstate(module);
        if (state == KMOD_MODULE_BUILTIN)
            return -EPERM; // part of the kernel: cannot be removed
        if (state < 0)
            return 0;      // not loaded: nothing to remove
        return k.remove(module, 0);
    });
}

} // namespace lumbra
