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

TEST_F(UILoadingTest, TheBarIsHalfTheWaitAndHalfTheLoad) {
    UILoading::RegisterScene();
    engine::SceneManager::Get().Register("ui-target", [] { engine::SceneObject::Create("target"); });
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
    Run(0.5f);
    EXPECT_NEAR(width(screen->fill), full / 4, 1.0f);
    EXPECT_NEAR(width(screen->progressPic), full / 4, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(screen->Percent(), 50, 0.1f);
    // Once the load reports, its share is added on top of the full wait.
    while (engine::SceneManager::Get().ActiveSceneName() == "loading" && screen->Progress() == 0) Frame();
    if (engine::SceneManager::Get().ActiveSceneName() == "loading") {
        EXPECT_FLOAT_EQ(screen->Percent(), 50 + screen->Progress() * 50);
    }
    Run(0.5f);
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "ui-target");
    EXPECT_TRUE(log.Contains("endloading!"));
}

}  // namespace
}  // namespace game::test
