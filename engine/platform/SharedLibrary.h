#pragma once
// A shared library opened at run time by its soname, for the media libraries only some runs need
// (window and GL, fonts, sound): a headless run never loads them, so its start-up skips their
// relocations and static initialisers. A library once opened stays mapped until the process ends
// (static destructors may still call into it); the object only closes its handle.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class SharedLibrary {
public:
    // The sonames the engine opens: the ABI versions the -dev packages link against.
    static constexpr const char* kSdl = "libSDL2-2.0.so.0";
    static constexpr const char* kSdlMixer = "libSDL2_mixer-2.0.so.0";
    static constexpr const char* kSdlTtf = "libSDL2_ttf-2.0.so.0";

    // Null, with one log line naming the library, the loader's reason and what goes without it
    // (withoutIt, e.g. "sound plays silently"), when it does not load.
    static std::unique_ptr<SharedLibrary> Open(const std::string& soname, const std::string& withoutIt);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Sets slot to the named function; false (slot null, one log line naming the symbol) when the
    // library lacks it.
    template <class Function>
    bool Bind(const char* name, Function*& slot) const {
        slot = reinterpret_cast<Function*>(Find(name));
        return slot != nullptr;
    }

    // The call table Calls (made by ENGINE_CALL_TABLE) of the library soname, opened and bound on
    // the first call and kept for the process; null (logged once) when the library or one of its
    // calls is missing.
    template <class Calls>
    static const Calls* LoadCalls(const char* soname, const char* withoutIt) {
        // Only function pointers: static destructors at exit may still call through it.
        static_assert(std::is_trivially_destructible_v<Calls>);
        static Calls calls;
        static const bool bound = [&] {
            std::unique_ptr<SharedLibrary> library = Open(soname, withoutIt);
            return library && Calls::BindAll(*library, calls);
        }();
        return bound ? &calls : nullptr;
    }

private:
    SharedLibrary(void* handle, std::string soname) : m_handle(handle), m_soname(std::move(soname)) {}
    void* Find(const char* name) const;

    void* m_handle;
    std::string m_soname;
};

// A table of a library's functions, one pointer per call, each named and typed as declared in the
// library's header: CALLS(X) lists them as X(SDL_GetError) X(SDL_PollEvent) ...
#define ENGINE_CALL_TABLE(Name, CALLS)                                         \
    struct Name {                                                              \
        CALLS(ENGINE_CALL_SLOT)                                                \
        static bool BindAll(const ::engine::SharedLibrary& library, Name& calls) { \
            bool all = true;                                                   \
            CALLS(ENGINE_CALL_BIND)                                            \
            return all;                                                        \
        }                                                                      \
    }
#define ENGINE_CALL_SLOT(call) decltype(&::call) call = nullptr;
#define ENGINE_CALL_BIND(call) all = library.Bind(#call, calls.call) && all;

}  // namespace engine
