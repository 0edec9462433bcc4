// The entity templates of the "res" bundle (monsters, heroes, bullets, effects): each input is
// decoded as one, built into a scene with every combat component class registered and the
// shipped object templates at hand, stepped for a few frames and released.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "EntityData.pb.h"
#include "combat/base/CombatRandom.h"
#include "combat/scenes/CombatComponents.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetBundles.h"
#include "engine/assets/DecodeRecord.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"
#include "fuzz/FuzzStorage.h"

namespace {

constexpr int kFrames = 8;

void SetUpOnce() {
    static const bool done = [] {
        game::fuzz::FuzzStorage::Folder();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        game::CombatRandom::SetSource([] { return 0.5f; });
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    auto record = std::make_shared<rec::EntityData>();
    if (!engine::ParseRecord(*record, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz")) return 0;
    engine::World::Get().Reset();
    engine::Time::Reset();
    game::GameEntity::ClearCaches();
    game::RegisterCombatComponents();
    game::GameMain::GetIns();
    // The entity may destroy itself while it steps; the weak handle tells.
    engine::Ref<game::GameEntity> entity(game::GameEntity::CreatEntityByDataTrans(record, {0, 0, 0}, {}));
    if (entity.Get()) {
        for (int i = 0; i < kFrames; ++i) engine::FrameDriver::Get().Frame(1.0f / 60);
        if (game::GameEntity* still = entity.Get()) still->Release();
    }
    engine::FrameDriver::Get().Frame(1.0f / 60);
    engine::World::Get().Reset();
    return 0;
}
