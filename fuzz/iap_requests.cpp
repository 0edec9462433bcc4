// The order file "/IapRequests": each input is laid down as it, then the purchase bridge starts as
// it does at launch (it loads the open orders and grants the confirmed ones once a progress record
// is loaded), and a few frames run, with the store answering as the desktop simulation does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/iap/IapManager.h"
#include "data/record/PrefileData.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetBundles.h"
#include "engine/object/World.h"
#include "fuzz/FuzzStorage.h"
#include "online/InstallIapBridge.h"
#include "online/PlatformBridge.h"

namespace {

constexpr int kFrames = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::fuzz::FuzzStorage;
    FuzzStorage::Folder();
    static const bool installed = [] {
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        game::InstallIapBridge();
        return true;
    }();
    (void)installed;
    FuzzStorage::Put(game::IapManager::requestpath, std::string_view(reinterpret_cast<const char*>(data), size));
    engine::World::Get().Reset();
    engine::Time::Reset();
    game::PlatformBridge::Get().Reset();
    game::PrefileData::Forget();
    game::PrefileData::LoadPrefileData("fuzz");
    game::IapManager::GetIns();
    for (int i = 0; i < kFrames; ++i) engine::FrameDriver::Get().Frame(1.0f / 60);
    game::PlatformBridge::Get().Reset();
    engine::World::Get().Reset();
    game::PrefileData::Forget();
    FuzzStorage::Clear();
    return 0;
}
