/*
 * Creates the hero through the game root and checks its position, life, group and weapon. The
 * factory is installed as a root hook, and LoadActor uses it to fill the root's Player. Bundles,
 * world and hook are shared, so the fixture clears them around each test.
 */
#include "combat/actors/ActorAttribute.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/ActorWeapon.h"
#include "data/run/GameData.h"
#include "data/heroes/HeroFactory.h"
#include "engine/app/FrameDriver.h"
#include "engine/assets/AssetBundles.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

// The shipped item table and hero templates, through the root's hero factory.
class HeroFactoryTest : public DataFixture {
protected:
    // The bundle path must be set before anything loads, and the old table and entity caches
    // dropped, or the hero could be built from an earlier test's data.
    void SetUp() override {
        DataFixture::SetUp();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        ItemDataConfig::Reset();
        GameEntity::ClearCaches();
        RegisterCombatComponents();
        HeroFactory::Install();
    }
    // The hook and the world go before the bundles that the hero was loaded from.
    void TearDown() override {
        GameMain::GetHooks().createHero = nullptr;
        engine::World::Get().Reset();
        engine::AssetBundles::Reset();
        DataFixture::TearDown();
    }
};

TEST_F(HeroFactoryTest, HeroStartsWithTheRunsLifeOrFullAndIsTheRootsPlayer) {
    struct Case {
        bool run;
        float lost;
        float life;
    };
    // The run stores the life lost, not the life left: 0.25 lost gives 1 - 0.25 = 0.75. Without a
    // run the hero starts full.
    for (Case k : {Case{false, 0, 1}, Case{true, 0.25f, 0.75f}}) {
        GameMain& root = GameMain::GetIns();
        root.ChooseGameData.reset();
        if (k.run) {
            root.ChooseGameData = std::make_shared<GameData>();
            root.ChooseGameData->Data().set_lifepercent(k.lost);
        }
        root.LoadActor({1, 0, 2});
        GameEntity* hero = root.Player.Get();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->transform().position(), (engine::Vector3{1, 0, 2}));
        EXPECT_FLOAT_EQ(hero->GetCom<LifeAttribute>()->LifePercent, k.life);
        EXPECT_EQ(hero->GetCom<EntityGroup>()->Group, EntityGroupType::Player);
        EXPECT_EQ(hero->GetCom<EntityGroup>()->GroupMask, 16);
        EXPECT_EQ(hero->GetCom<ActorWeapon>()->WeaponCount(), 1u);  // nothing equipped: the default gun
        engine::FrameDriver::Get().Frame(1.0f / 60);
    }
}

}  // namespace
}  // namespace game::test
