/*
 * Checks the queue of damage pairs, the physics world while time is frozen, and the sound service
 * when its template can't be loaded. The queue tests use their own GamePhysicsSystem with a
 * resolver that records pairs and may add more while it runs. The other two work on global engine
 * state and reset it themselves.
 */
#include <string>
#include <vector>

#include "core/GamePhysicsSystem.h"
#include "core/GameSound.h"
#include "engine/assets/AssetBundles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

using PhysicsQueueTest = CoreFixture;

TEST_F(PhysicsQueueTest, PairsResolveInQueueOrderIncludingOnesQueuedWhileResolving) {
    GamePhysicsSystem physics;
    std::vector<std::string> order;
    physics.SetResolver([&](DamagePair& p) {
        order.push_back(std::to_string(p.damagelist.at(0)));
        // Pair 3 is added while 2 is still waiting, so it goes to the back and is resolved last,
        // but within the same pass.
        if (p.damagelist[0] == 1) physics.AddCollision({3}, nullptr, EntityGroupType::Player, {}, {}, {});
    });
    physics.AddCollision({1}, nullptr, EntityGroupType::Player, {}, {}, {});
    physics.AddCollision({2}, nullptr, EntityGroupType::Player, {}, {}, {});
    physics.DamagePairUpdate();
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(physics.QueuedCount(), 0u);
}

TEST_F(PhysicsQueueTest, EndlessChainIsCutWithAnErrorLine) {
    GamePhysicsSystem physics;
    long resolved = 0;
    physics.SetResolver([&](DamagePair&) {
        ++resolved;
        // Each pair queues the next, so the pass would never end by itself. It stops after
        // kMaxPairsPerPass pairs and discards the one still waiting, which is why the queue is
        // empty afterwards.
        physics.AddCollision({1}, nullptr, EntityGroupType::Monster, {}, {}, {});
    });
    physics.AddCollision({1}, nullptr, EntityGroupType::Monster, {}, {}, {});
    engine::LogCapture log;
    physics.DamagePairUpdate();
    EXPECT_EQ(resolved, static_cast<long>(GamePhysicsSystem::kMaxPairsPerPass));
    EXPECT_TRUE(log.Contains("more than 10000"));
    EXPECT_EQ(physics.QueuedCount(), 0u);
}

TEST_F(PhysicsQueueTest, FrozenTimeLeavesTheWorldStill) {
    engine::PhysicsWorld::Get().Reset();
    Root();
    auto* ball = engine::SceneObject::Create("ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<engine::Rigidbody>();  // dynamic, under gravity
    Root().GetTimeScaleSystem().SetBaseTimeScale(0);
    Frame();  // the frame that sets the scale to 0 still runs at the old one
    float y = ball->transform().position().y;
    for (int i = 0; i < 30; ++i) Frame();
    // An exact comparison is right here, since with no step run the position isn't written at all.
    // The fall after the scale returns to 1 proves that the ball was able to move.
    EXPECT_EQ(ball->transform().position().y, y);
    Root().GetTimeScaleSystem().SetBaseTimeScale(1);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(ball->transform().position().y, y);
    engine::World::Get().Reset();
    engine::PhysicsWorld::Get().Reset();
}

TEST_F(PhysicsQueueTest, MissingSoundTemplateGivesASilentService) {
    engine::AudioSystem::Get().Reset();
    engine::AssetBundles::Reset();
    // Must be set before GetIns, so that the service looks for its template in a place where there
    // is none.
    engine::AssetBundles::SetStreamingAssetsPath("/nonexistent");
    engine::LogCapture log;
    GameSound& sound = GameSound::GetIns();
    EXPECT_TRUE(sound.IsSilent());
    EXPECT_TRUE(log.Contains("gamesound"));
    // Playing on the silent service must simply do nothing, for a null clip as well as for an
    // unknown name.
    sound.PlayMusic(nullptr);
    sound.PlaySound(std::string("nothing"));
    // Takes the unusable path away again, as the bundle settings outlive this test.
    engine::AssetBundles::Reset();
}

}  // namespace
}  // namespace game::test
