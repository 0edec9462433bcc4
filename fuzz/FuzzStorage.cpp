/*
 * Gives a fuzz target a scratch folder and points the game's storage root at it, so bytes written
 * by Put sit where the game's own loaders look. The first call to Folder does the whole setup in
 * MakeFolder. Put relies on that having happened, while Clear triggers it itself.
 */
#include "fuzz/FuzzStorage.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "engine/log/Log.h"
#include "engine/platform/Storage.h"

namespace game::fuzz {
namespace {

// Memory-backed when the system has it: every save syncs its file, which costs a disk round trip.
std::filesystem::path TempRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::string MakeFolder() {
    std::string pattern = (TempRoot() / "shooter-fuzz-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X's in place, so it needs a writable, terminated buffer.
    name.push_back('\0');
    if (!::mkdtemp(name.data())) std::abort();
    std::string folder = name.data();
    engine::Storage::SetRoot(folder);
    engine::SetLogEcho(false);
    google::protobuf::SetLogHandler(nullptr);
    // Constructed before the handler is registered, so destroyed after it runs; the static in
    // Folder() would already be gone.
    static const std::string removeAtExit = folder;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(removeAtExit, ec);
    });
    return folder;
}

}  // namespace

const std::string& FuzzStorage::Folder() {
    static const std::string folder = MakeFolder();
    return folder;
}

void FuzzStorage::Put(std::string_view name, std::string_view bytes) {
    std::ofstream out(engine::Storage::PathOf(name.empty() ? "/" : name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Keeps the folder itself, because the storage root still points at it.
void FuzzStorage::Clear() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace game::fuzz
