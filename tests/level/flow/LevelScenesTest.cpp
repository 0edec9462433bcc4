// The chapter scenes start the chosen run's first map with the scene's camera objects.
#include <gtest/gtest.h>

#include "core/CameraTargets.h"
#include "core/GameCamera.h"
#include "engine/app/SceneManager.h"
#include "level/flow/LevelScenes.h"
#include "level/flow/LevelStartState.h"
#include "level/mapstate/GameModuleMap.h"
#include "tests/level/flow/FlowFixture.h"

namespace game::test {
namespace {

using LevelScenesTest = FlowFixture;

TEST_F(LevelScenesTest, AChapterSceneStartsTheRunsFirstMap) {
    RegisterLevelScenes();
    for (const char* scene : {"level1", "level2", "level3"}) {
        SCOPED_TRACE(scene);
        ChooseRun(0, 0);
        engine::SceneManager::Get().LoadScene(scene);
        // One step is enough to load the scene and start the level, yet far shorter than the 0.5 s
        // actor delay, so the controller is still in its start state.
        Steps(1);
        GameMain& root = GameMain::GetIns();
        ASSERT_TRUE(root.cameraTargets);
        ASSERT_TRUE(root.gameCamera);
        SystemTemplate* levels = root.GetSystem(GameComType::GameLevel);
        ASSERT_EQ(levels->Count(), 1u);
        // The system's list holds entries that have to be resolved to a component before the cast
        // to GameLevel.
        auto* level = dynamic_cast<GameLevel*>(SystemTemplate::Resolve(levels->GetComList()[0]));
        ASSERT_NE(level, nullptr);
        EXPECT_NE(dynamic_cast<LevelStartState*>(level->CurrectState()), nullptr);
        ASSERT_NE(level->NextMap(), nullptr);
        EXPECT_EQ(level->NextMap()->ModuleMapData->resname(), "normal1_map01");
        EXPECT_EQ(root.cameraTargets->transform().position(), level->NextMap()->GetActorLoadPos()) << "the rig waits at the start";
        EXPECT_TRUE(UIManager::Ins) << "the scene's screens are managed";
        // Clears the world so that the next scene again finds exactly one level. ChooseRun must
        // follow, as the scene starts from the chosen run.
        Reset();
    }
}

}  // namespace
}  // namespace game::test
