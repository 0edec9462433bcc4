#include "app/GameSetup.h"

#include "core/RegisterCoreComponents.h"
#include "engine/anim/AnimPrefabParts.h"
#include "engine/assets/AssetBundles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsPrefabParts.h"
#include "engine/platform/Storage.h"
#include "engine/render/RenderPrefabParts.h"

namespace game {

void SetUpEngine(const GameOptions& options, const std::string& defaultAssetsDir) {
    engine::AssetBundles::SetStreamingAssetsPath(options.assetsDir.empty() ? defaultAssetsDir : options.assetsDir);
    if (!options.dataDir.empty()) engine::Storage::SetRoot(options.dataDir);
    engine::AudioSettings audio;
    audio.headless = options.headless;
    engine::AudioSystem::Get().Initialize(audio);
    engine::RegisterRenderPrefabParts();
    engine::RegisterAnimPrefabParts();
    engine::RegisterPhysicsPrefabParts();
}

void SetUpGame() { RegisterCoreComponents(); }

}  // namespace game
