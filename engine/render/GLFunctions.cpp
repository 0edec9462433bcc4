/*
 * Fills the global gl pointers by asking SDL for each name listed in ENGINE_GL_FUNCTIONS. A GL
 * context must be current, and gl calls must wait until this has returned true.
 */
#include "engine/render/GLFunctions.h"

#include <SDL_video.h>

#include <memory>
#include <string>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine::gl {

bool LoadFunctions() {
    // The window that made the context has loaded SDL already; this only finds it again.
    std::unique_ptr<SharedLibrary> sdl = SharedLibrary::Open(SharedLibrary::kSdl, "nothing is drawn");
    decltype(&SDL_GL_GetProcAddress) procAddress = nullptr;
    if (!sdl || !sdl->Bind("SDL_GL_GetProcAddress", procAddress)) return false;
    bool all = true;
    // A missing entry point does not end the loading, so one run logs each absent name before
    // false is returned.
    auto bind = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(procAddress(name));
        if (!slot) LogError(std::string("OpenGL entry point ") + name + " could not be loaded");
        all = all && slot;
    };
#define ENGINE_GL_LOAD(type, name) bind(name, #name);
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return all;
}

}  // namespace engine::gl
