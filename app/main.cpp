// The game executable: parses the options, sets up the engine and the game, and runs frames.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CoreTestScene.h"
#include "app/GameOptions.h"
#include "core/GameMain.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/SceneManager.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/platform/Storage.h"
#include "ui/framework/UILoading.h"

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60;

void RegisterScenes() {
    game::UILoading::RegisterScene();
    game::RegisterCoreTestScene();
}

int RunHeadless(const game::GameOptions& o) {
    long frames = o.frames < 0 ? 600 : o.frames;
    for (long i = 0; i < frames; ++i) engine::FrameDriver::Get().Frame(kHeadlessFrameSeconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = game::GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), game::GameOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(game::GameOptions::Usage(), stdout);
        return 0;
    }
    engine::AssetBundles::SetStreamingAssetsPath(options->assetsDir.empty() ? GAME_STREAMING_ASSETS : options->assetsDir);
    if (!options->dataDir.empty()) engine::Storage::SetRoot(options->dataDir);
    RegisterScenes();

    std::string first = options->scene.empty() ? "coretest" : options->scene;
    if (!engine::SceneManager::Get().Has(first)) {
        std::fprintf(stderr, "game: no scene named %s\n", first.c_str());
        return 2;
    }
    game::GameMain::GetIns();  // the root drives every frame, from the first one on
    engine::SceneManager::Get().LoadScene(first);
    int rc = RunHeadless(*options);
    if (game::GameMain::Exists())
        engine::Log("logic steps ran: " + std::to_string(game::GameMain::GetIns().LogicStepCount()));
    engine::World::Get().Reset();
    return rc;
}
