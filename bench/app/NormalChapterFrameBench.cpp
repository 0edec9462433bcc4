// What an ordinary frame of play costs in a real window (run it under xvfb-run): chapter 1's
// fifth map loaded from the shipped content, the automatic player steering the hero, whose gun
// fires by itself at the monsters the map spawns. Frames are timed once the map has been in play
// for a few seconds; each is one logic frame of 1/60 s, drawn through the OpenGL backend and
// presented. Skips without a display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameOptions.h"
#include "app/GameSetup.h"
#include "autoplay/AutoPlayer.h"
#include "combat/base/CombatRandom.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIScreen.h"
#include "engine/window/Keyboard.h"
#include "engine/window/Window.h"
#include "level/flow/LevelScenes.h"
#include "ui/framework/UILoading.h"

namespace {

constexpr int kMapIndex = 4;             // the fifth map of the chapter
constexpr int kWarmUpFrames = 240;       // monsters are out and the hero is firing by then
constexpr float kFrameSeconds = 1.0f / 60;

// The game's services, set up once for the program with a private data folder of its own.
bool SetUpOnce(const std::string& dataDir) {
    static const bool ok = [&] {
        std::string error;
        auto options = game::GameOptions::Parse({"--data-dir", dataDir, "--scene", "level1"}, error);
        if (!options || !game::SetUpEngine(*options, GAME_STREAMING_ASSETS) || !game::SetUpGame(*options)) return false;
        game::UILoading::RegisterScene();
        game::RegisterLevelScenes();
        return true;
    }();
    return ok;
}

struct Frames {
    engine::Window& window;
    game::AutoPlayer& player;
    long count = 0;

    void Run() {
        engine::Keyboard::BeginFrame();
        window.PumpEvents();
        player.RunFrame(count++);
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        engine::RenderSystem::Get().renderer()->SetOutputSize(w, h);
        engine::FrameDriver::Get().Frame(kFrameSeconds);
        window.Present();
    }
};

}  // namespace

static void BM_NormalChapterFrameInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "bench_normal_chapter_frame";
    std::filesystem::remove_all(dataDir);
    if (!SetUpOnce(dataDir.string())) {
        state.SkipWithError("the game could not be set up (is the content built?)");
        return;
    }
    engine::Window::Options wo;
    std::unique_ptr<engine::Window> window = engine::Window::Open(wo);
    engine::Platform::SetScreenSize(wo.width, wo.height);
    engine::Camera::SetScreenSize(wo.width, wo.height);
    engine::UIScreen::SetSize(wo.width, wo.height);
    if (!window || !engine::RenderSystem::Get().Start("gl", wo.width, wo.height)) {
        state.SkipWithError("no GL 3.3 context");
        return;
    }
    game::CombatRandom::Seed(1);
    game::DataRandom::Seed(1);
    game::GameMain& root = game::GameMain::GetIns();
    root.ChooseGameData = game::GameData::NewRun(0);
    root.ChooseGameData->Data().set_levelindex(kMapIndex);
    engine::SceneManager::Get().LoadScene("level1");
    game::AutoPlayer player;
    Frames frames{*window, player};
    while (frames.count < kWarmUpFrames) frames.Run();
    const int killsBefore = player.Summary().kills;
    for (auto _ : state) frames.Run();
    const game::RunSummary run = player.Summary();
    const engine::RenderStats& stats = engine::RenderSystem::Get().stats();
    state.counters["meshDraws"] = stats.meshDraws;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.meshTriangles + stats.effectTriangles;
    state.counters["kills"] = run.kills - killsBefore;
    state.counters["mapsCleared"] = run.mapsCleared;
    state.counters["heroAlive"] = root.Player.Get() ? 1 : 0;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::RenderSystem::Get().Stop();
    window.reset();
    engine::World::Get().Reset();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_NormalChapterFrameInAWindow)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
