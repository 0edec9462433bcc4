// The game executable: parses the options, sets up the engine and the game, and runs frames in a
// window or headless.
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CoreTestScene.h"
#include "autoplay/AutoPlayer.h"
#include "combat/base/CombatRandom.h"
#include "combat/scenes/BulletTestScene.h"
#include "combat/scenes/CombatTestScene.h"
#include "app/GameOptions.h"
#include "app/GameSetup.h"
#include "app/InputScript.h"
#include "app/MetaScreensScene.h"
#include "app/TestStage.h"
#include "app/UiFrameworkScene.h"
#include "app/UiTestScene.h"
#include "core/GameMain.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "level/flow/LevelScenes.h"
#include "engine/app/SceneManager.h"
#include "engine/platform/Files.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WriteBehind.h"
#include "engine/window/Runner.h"
#include "ui/framework/UILoading.h"
#include "ui/meta/chapterbox/ChapterBoxScreens.h"
#include "ui/meta/compose/ComposeScreens.h"
#include "ui/meta/equipment/EquipmentScreens.h"
#include "ui/meta/idle/IdleScreens.h"
#include "ui/meta/lobby/LobbyScene.h"
#include "ui/meta/rewards/RewardScreens.h"
#include "ui/meta/settings/SettingsScreens.h"
#include "ui/meta/shop/ShopScreens.h"
#include "ui/meta/talent/TalentScreens.h"
#include "ui/meta/tasks/TaskScreens.h"
#include "ui/start/StartScreens.h"

namespace {

// How long a run told to end on a scene keeps going there, so that the scene settles.
constexpr int kFramesAfterUntilScene = 30;

// A headless automatic run without --frames plays until its last run is back in the lobby,
// within this bound per run.
constexpr long kAutoplayFramesPerRun = 360000;

// The game opens on the start screen.
constexpr const char* kDefaultScene = game::StartScreens::kStartScene;

void RegisterScenes() {
    game::InstallTestStage();
    game::UILoading::RegisterScene();
    game::StartScreens::RegisterScene();
    game::LobbyScene::RegisterScene();
    game::LobbyScene::AddScreens(game::RegisterSettingsScreens);
    game::LobbyScene::AddScreens(game::RegisterIdleScreens);
    game::LobbyScene::AddScreens(game::RegisterRewardScreens);
    game::LobbyScene::AddScreens(game::RegisterChapterBoxScreens);
    game::LobbyScene::AddScreens(game::RegisterShopScreens);
    game::RegisterShopBoard();
    game::LobbyScene::AddScreens(game::RegisterComposeScreens);
    game::ComposeScreens::RegisterTemplates();
    game::LobbyScene::AddScreens(game::TalentScreens::Register);
    game::LobbyScene::AddScreens(game::TaskScreens::Register);
    game::TalentScreens::RegisterBoard();
    game::TaskScreens::RegisterBoard();
    game::LobbyScene::AddScreens(game::RegisterEquipmentScreens);
    game::RegisterEquipmentBoard();
    game::RegisterCoreTestScene();
    game::RegisterUiTestScene();
    game::RegisterUiFrameworkScene();
    game::RegisterMetaScreensScene();
    game::RegisterCombatTestScene();
    game::RegisterBulletTestScene();
    game::RegisterLevelScenes();
}

bool IsChapterScene(const std::string& scene) { return scene.rfind("level", 0) == 0; }

// A chapter scene opened straight from the command line plays a new run of the first chapter.
void ChooseRunFor(const std::string& scene) {
    game::GameMain& root = game::GameMain::GetIns();
    if (IsChapterScene(scene) && !root.ChooseGameData) root.ChooseGameData = game::GameData::NewRun(0);
}

// Every random source of the game draws the same numbers again from the same seed. They are seeded
// again whenever a chapter scene has loaded: the way there (sign-in answers, the loading screen)
// takes a number of frames that depends on real time, and a run must not depend on it.
void SeedRandomSources(const game::GameOptions& options) {
    if (!options.seed) return;
    game::CombatRandom::Seed(*options.seed);
    game::DataRandom::Seed(*options.seed);
}

void ReseedOnChapterScenes(const game::GameOptions& options) {
    if (!options.seed) return;
    engine::SceneManager::Get().AddLoadedHook([options](const std::string& scene) {
        if (IsChapterScene(scene)) SeedRandomSources(options);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // A peer that closes a connection while an answer or request is still being written must end
    // that exchange with an error, not the whole game.
    std::signal(SIGPIPE, SIG_IGN);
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
    std::optional<game::InputScript> script;
    if (!options->inputScript.empty()) {
        script = game::InputScript::Load(options->inputScript, error);
        if (!script) {
            std::fprintf(stderr, "game: --input-script %s\n", error.c_str());
            return 2;
        }
    }
    if (!options->caFile.empty() && !engine::FileExists(options->caFile)) {
        std::fprintf(stderr, "game: --ca-file %s: no such file\n", options->caFile.c_str());
        return 2;
    }
    SeedRandomSources(*options);
    if (!game::SetUpEngine(*options, GAME_STREAMING_ASSETS)) return 2;
    if (!game::SetUpGame(*options)) {
        std::fprintf(stderr, "game: the account service address is refused: %s\n", options->serviceAddress.c_str());
        return 2;
    }
    RegisterScenes();
    ReseedOnChapterScenes(*options);

    std::string first = options->scene.empty() ? kDefaultScene : options->scene;
    if (!engine::SceneManager::Get().Has(first)) {
        std::fprintf(stderr, "game: no scene named %s\n", first.c_str());
        return 2;
    }
    game::GameMain::GetIns();  // the root drives every frame, from the first one on
    ChooseRunFor(first);
    engine::SceneManager::Get().LoadScene(first);

    engine::RunOptions run;
    run.title = "Shooter";
    run.frames = options->frames < 0 ? 0 : static_cast<int>(options->frames);
    // Headless runs end by themselves: half a minute of play unless told otherwise.
    if (options->headless && options->frames < 0) run.frames = options->autoplay ? static_cast<int>(std::min<long>(kAutoplayFramesPerRun * options->chapters, INT_MAX)) : 1800;
    std::optional<game::AutoPlayer> autoplayer;
    if (options->autoplay) autoplayer.emplace(options->chapters);
    run.screenshotPath = options->screenshot;
    // A run that must reach a scene ends on that scene rather than after a counted number of frames.
    int framesInTarget = 0;
    run.onFrame = [&](int frame) {
        if (script) script->RunFrame(frame);
        if (autoplayer) autoplayer->RunFrame(frame);
        if (options->untilScene.empty() || engine::SceneManager::Get().ActiveSceneName() != options->untilScene) return;
        if (++framesInTarget == kFramesAfterUntilScene) engine::Platform::RequestQuit();
    };
    int rc = options->headless ? engine::RunHeadless(run) : engine::RunWindowed(run);
    // Out of energy, the automatic player has said so and ended the game itself.
    if (autoplayer && !autoplayer->Finished() && !autoplayer->OutOfEnergy()) {
        // A run that never reached its end screen is reported as such, never as a result.
        autoplayer->Summary().Print();
        // Cut short by --frames it was asked to be; without it, the bound was hit and that is a failure.
        if (options->frames < 0) {
            std::fprintf(stderr, "game: the automatic player stopped after %d frames with %zu of %d runs played to their end screen\n",
                         run.frames, autoplayer->Runs().size(), options->chapters);
            if (rc == 0) rc = 1;
        }
    }
    if (game::GameMain::Exists())
        engine::Log("logic steps ran: " + std::to_string(game::GameMain::GetIns().LogicStepCount()));
    engine::World::Get().Reset();
    engine::WriteBehind::Finish();  // every save is on the disk before the game ends
    return rc;
}
