#pragma once
// A private storage folder for a fuzz target, made once per process in memory-backed or temporary
// storage and removed at exit, with the game's log quietened: decoders log every bad input, and a
// fuzzer feeds millions of them.
#include <string>
#include <string_view>

namespace game::fuzz {

class FuzzStorage {
public:
    // The folder (made on first use); the game's storage root points at it.
    static const std::string& Folder();
    // Writes bytes as the storage file name ("/PrefileData"), replacing what was there.
    static void Put(std::string_view name, std::string_view bytes);
    // Removes every file in the folder (the ".bad" copies a bad input leaves included).
    static void Clear();
};

}  // namespace game::fuzz
