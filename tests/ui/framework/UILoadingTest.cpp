/*
 * Checks the way from one scene to another through the loading scene: the wait of one second, the
 * progress bar, and the return when the wanted scene does not exist. The tests register small
 * scenes, ask GameMain to change and run frames while reading the active scene's name.
 * RegisterScene has to come before a change is asked for, since the change passes through the
 * loading scene. GameMain and the scene manager are shared objects, so what a test changes in them
 * outlives its local variables.
 */
#include <memory>
#include <string>

#include "data/run/GameData.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UILoading.h"

namespace game::test {
namespace {

using UILoadingTest = UiFixture;

TEST_F(UILoadingTest, WaitsOneRealSecondThenLoadsTheTargetAlsoWhileTimeStands) {
    UILoading::RegisterScene();
    engine::SceneManager::Get().Register("ui-target", [] { engine::SceneObject::Create("target"); });
    GameMain& root = GameMain::GetIns();
    // With game time standing still, the wait can only end if it is measured in real time.
    SetGameTimeScale(0);
    root.LoadingToScene("ui-target");
    Frame();
    ASSERT_EQ(engine::SceneManager::Get().ActiveSceneName(), "loading");
    EXPECT_TRUE(UIManager::Ins);
    // 0.9 seconds is just short of the wait; the further 0.2 below takes it past one second.
    Run(0.9f);
    EXPECT_TRUE(root.IsLoading());
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "loading");
    Run(0.2f);
    EXPECT_FALSE(root.IsLoading());
    EXPECT_EQ(root.CurrectScene, "ui-target");
    // The load has been handed over by now, but the target may need more frames to become the
    // active scene.
    Run(0.5f);
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "ui-target");
    EXPECT_FALSE(UIManager::Ins);  // the loading scene's manager went with its scene
}

TEST_F(UILoadingTest, TheBarIsHalfTheWaitAndHalfTheLoad) {
    UILoading::RegisterScene();
    engine::SceneManager::Get().Register("ui-target", [] { engine::SceneObject::Create("target"); });
    // Set up before the change is asked for, so that the line logged at the start is caught too.
    engine::LogCapture log;
    GameMain::GetIns().LoadingToScene("ui-target");
    Frame();
    ASSERT_TRUE(UIManager::Ins);
    UILoading* screen = UIManager::Ins->uipara->GetComponentInChildren<UILoading>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.Contains("startloading!"));
    auto width = [](engine::Ref<engine::UIImage> image) {
        return engine::RectTransform::Of(image->gameObject()).sizeDelta().x;
    };
    const float full = 600;
    // Half of the wait fills half of its share, a quarter of the bar: 150 of 600.
    Run(0.5f);
    EXPECT_NEAR(width(screen->fill), full / 4, 1.0f);
    EXPECT_NEAR(width(screen->progressPic), full / 4, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(screen->Percent(), 50, 0.1f);
    // Once the load reports, its share is added on top of the full wait.
    while (engine::SceneManager::Get().ActiveSceneName() == "loading" && screen->Progress() == 0) Frame();
    // The loop also ends when the target is already active, and then the loading screen is gone
    // and must not be read. While it still stands, a progress of 0.4 would give 50 + 20 = 70
    // percent.
    if (engine::SceneManager::Get().ActiveSceneName() == "loading") {
        EXPECT_FLOAT_EQ(screen->Percent(), 50 + screen->Progress() * 50);
    }
    Run(0.5f);
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "ui-target");
    EXPECT_TRUE(log.Contains("endloading!"));
}

TEST_F(UILoadingTest, AnUnknownTargetGoesBackToTheLobbyInsteadOfWaitingAtAFullBar) {
    UILoading::RegisterScene();
    engine::SceneManager::Get().Register("ui-target", [] { engine::SceneObject::Create("target"); });
    engine::SceneManager::Get().Register(UIManager::kLobbyScene, [] { engine::SceneObject::Create("lobby"); });
    GameMain& root = GameMain::GetIns();
    struct Case {
        const char* target;
        const char* reached;
    } cases[] = {{"ui-target", "ui-target"}, {"no-such-scene", UIManager::kLobbyScene}};
    // Each case gets a new run and a new log capture, so neither the dropped run nor the message
    // of one case can show up in the other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        root.ChooseGameData = std::make_shared<GameData>();
        engine::LogCapture log;
        root.LoadingToScene(c.target);
        Run(2);
        EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), c.reached);
        EXPECT_FALSE(root.IsLoading());
        // True when the scene reached is not the one asked for. Making one side a std::string
        // compares the text and not the pointers.
        const bool unknown = std::string(c.target) != c.reached;
        EXPECT_EQ(log.Contains("loading: no scene named \"no-such-scene\"; back to the lobby"), unknown);
        EXPECT_EQ(root.ChooseGameData == nullptr, unknown);  // a run that cannot be played is dropped
    }
    root.ChooseGameData.reset();
}

// A chapter whose scene the game-mode table names but the build lacks is not started: the player
// goes back to the scene the start was asked from.
TEST_F(UILoadingTest, AChapterStartedWithoutItsSceneGoesBackWhereItWasAsked) {
    UILoading::RegisterScene();
    engine::SceneManager::Get().Register("ui-home", [] { engine::SceneObject::Create("home"); });
    GameMain::Hooks& hooks = GameMain::GetHooks();
    // A copy, because hooks refers to the shared object and the lines below overwrite it.
    const GameMain::Hooks kept = hooks;
    hooks.newRun = [](int) { return std::make_shared<GameData>(); };
    hooks.runScene = [](const GameData&) { return std::string("no-such-chapter"); };
    // The scene that is active when the start is asked for is the one to return to.
    engine::SceneManager::Get().LoadScene("ui-home");
    Frame();
    engine::LogCapture log;
    GameMain& root = GameMain::GetIns();
    root.StartGame(3);
    // The refusal comes inside StartGame itself, before a frame runs, and the new run is dropped
    // with it.
    EXPECT_TRUE(log.Contains("GameMain.StartGame: chapter 3 names no known scene (\"no-such-chapter\"); back to ui-home"));
    EXPECT_EQ(root.ChooseGameData, nullptr);
    Run(2);
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "ui-home");
    EXPECT_FALSE(root.IsLoading());
    // Every check above is an EXPECT, so a failure cannot jump past this line. An ASSERT would
    // leave the changed hooks to later tests.
    hooks = kept;
}

}  // namespace
}  // namespace game::test
