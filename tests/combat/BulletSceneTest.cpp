/*
 * Plays the bullet test scene for 20 seconds of game time and judges it afterwards by its log
 * lines and the kill counter. SetUp points the asset bundles at the game's content and registers
 * prefab parts and core components before the test loads the scene. The test then drives the
 * frames by hand, 1200 of them at a fixed 1/60 s, and reads the captured log once at the end.
 */
#include "combat/scenes/BulletTestScene.h"
#include "core/RegisterCoreComponents.h"
#include "engine/app/SceneManager.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsPrefabParts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderPrefabParts.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

class BulletSceneTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        engine::RegisterPhysicsPrefabParts();
        engine::RegisterRenderPrefabParts();
        RegisterCoreComponents();  // the hit effects play their sounds, as in the game
    }
    void TearDown() override {
        CombatFixture::TearDown();
        // The base TearDown resets World and Time; the physics world is reset here so that its
        // state does not reach the next test.
        engine::PhysicsWorld::Get().Reset();
    }
};

TEST_F(BulletSceneTest, TheHeroKillsThreeMonstersWithEveryTrajectoryInFlight) {
    engine::LogCapture log(false);
    RegisterBulletTestScene();
    engine::SceneManager::Get().LoadScene("bullettest");
    for (int i = 0; i < 1200; ++i) engine::FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(log.Count("bullettest: the hero and 3 monsters are built"), 1);
    EXPECT_EQ(log.Count("bullettest: monster"), 3);
    EXPECT_EQ(log.Count("bullettest: every monster is down"), 1);
    EXPECT_EQ(log.Count("loot: drop request for monster power 0"), 3);
    EXPECT_EQ(CombatRun::Get().KillAnyMonsterNum(), 3);
    for (const char* kind : {"LinerTrail", "ParabolaTrail", "TrackTrail", "CurveTrail", "StaticTrail", "BoomerangTrail",
                             "DelayTrackTrail"})
        EXPECT_EQ(log.Count(std::string("bullettest: a ") + kind + " bullet flies"), 1) << kind;
    // An error line fails the test even when the counts above match.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace game::test
