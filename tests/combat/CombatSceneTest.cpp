/*
 * Plays the combat test scene for ten seconds of game time, in 600 frames of 1/60 s, and checks
 * the fight by counting log lines. SetUp points the asset bundles at the game's content before the
 * scene is loaded.
 */
#include "combat/scenes/CombatTestScene.h"
#include "engine/app/SceneManager.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

class CombatSceneTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    }
};

TEST_F(CombatSceneTest, TheHeroKillsTheMonsterAndItsDeathMachineRuns) {
    engine::LogCapture log;
    RegisterCombatTestScene();
    engine::SceneManager::Get().LoadScene("combattest");
    for (int i = 0; i < 600; ++i) engine::FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(log.Count("combattest: hero and monster built"), 1);
    // Only hits that leave the monster alive log this line, so the killing blow is counted by the
    // next check instead.
    EXPECT_EQ(log.Count("combattest: the monster was hit"), 3);  // 70%, 40%, 10%; the fourth hit kills
    EXPECT_EQ(log.Count("combattest: the monster is dead"), 1);
    EXPECT_EQ(log.Count("loot: drop request for monster power 0"), 1);
    EXPECT_EQ(log.Count("combattest: the monster died; its death machine ran"), 1);
    EXPECT_EQ(CombatRun::Get().KillAnyMonsterNum(), 1);
    // The other counts could match even if an actor failed to be built, so that failure is checked
    // by itself.
    EXPECT_EQ(log.Count("actorbase creat  fail"), 0);
}

}  // namespace
}  // namespace game::test
