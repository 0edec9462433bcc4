#include "engine/app/SceneManager.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UILoading.h"

namespace game::test {
namespace {

using UILoadingTest = UiFixture;

TEST_F(UILoadingTest, WaitsOneRealSecondThenLoadsTheTargetAlsoWhileTimeStands) {
    UILoading::RegisterScene();
    engine::SceneManager::Get().Register("ui-target", [] { engine::SceneObject::Create("target"); });
    GameMain& root = GameMain::GetIns();
    SetGameTimeScale(0);
    root.LoadingToScene("ui-target");
    Frame();
    ASSERT_EQ(engine::SceneManager::Get().ActiveSceneName(), "loading");
    EXPECT_TRUE(UIManager::Ins);
    Run(0.9f);
    EXPECT_TRUE(root.IsLoading());
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "loading");
    Run(0.2f);
    EXPECT_FALSE(root.IsLoading());
    EXPECT_EQ(root.CurrectScene, "ui-target");
    Run(0.5f);
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "ui-target");
    EXPECT_FALSE(UIManager::Ins);  // the loading scene's manager went with its scene
}

}  // namespace
}  // namespace game::test
