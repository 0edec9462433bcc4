#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& soname, const std::string& withoutIt) {
    // Bound now, so a broken install shows here rather than at the first call; never unmapped,
    // because exit handlers and static destructors of the game may still reach it.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = dlerror();
        LogError("media: " + soname + " does not load (" + (why ? why : "unknown reason") + "); " + withoutIt);
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, soname));
}

SharedLibrary::~SharedLibrary() { dlclose(m_handle); }

void* SharedLibrary::Find(const char* name) const {
    dlerror();
    void* address = dlsym(m_handle, name);
    if (!address) LogError("media: " + m_soname + " has no " + name + "; it is left unused");
    return address;
}

}  // namespace engine
