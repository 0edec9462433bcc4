// An asset bundle file: opened as the game opens its bundles, every asset listed and read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/platform/Storage.h"
#include "fuzz/FuzzStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::fuzz::FuzzStorage;
    FuzzStorage::Folder();
    FuzzStorage::Put("/bundle", std::string_view(reinterpret_cast<const char*>(data), size));
    if (std::unique_ptr<engine::Bundle> bundle = engine::Bundle::Open(engine::Storage::PathOf("/bundle"))) {
        for (const std::string& name : bundle->Names()) {
            bundle->Has(name);
            bundle->Read(name);
        }
        bundle->Read("missing.bytes");
    }
    FuzzStorage::Clear();
    return 0;
}
