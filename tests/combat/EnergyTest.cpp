/*
 * Tests the energy gauge through its public calls: adding energy, starting and draining a use,
 * gaining from hits, and placing the gauge object under its entity. Make builds a hero from text
 * records and returns its energy component, which the tests then drive directly. EnergyPercent
 * counts in bars, 100 points to a bar, and EnergyState reads 0 while charging, 1 with a whole bar
 * ready and 2 while in use.
 */
#include <string>

#include "combat/actors/ActorAttribute.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/base/CombatAssets.h"
#include "engine/assets/AssetBundles.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

class EnergyTest : public CombatFixture {
protected:
    // coolDown sets how many bars come on top of the first: 0 gives a gauge of one bar, 2 gives
    // three.
    EnergyAttribute* Make(float coolDown, float addRate = 0, float hitRate = 0) {
        GameEntity* e = MakeEntity(
            "hero", {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 1017 value: " + std::to_string(coolDown) +
                                                       " } defaultAtts { key: 1014 value: " + std::to_string(addRate) + " } }"},
                     {GameComType::EnergyAttribute, "energyAttributeData { hitEnergyRate: " + std::to_string(hitRate) + " }"}});
        return e->GetCom<EnergyAttribute>();
    }
};

TEST_F(EnergyTest, OneBarGaugeCutsEnergyAboveOneBar) {
    EnergyAttribute* e = Make(0);
    EXPECT_EQ(e->BarCount(), 1);
    // 250 points would be 2.5 bars, and the single bar caps them at 1.
    e->AddEnergy(250);
    EXPECT_EQ(e->EnergyPercent, 1);
    EXPECT_EQ(e->EnergyState(), 1);
}

TEST_F(EnergyTest, BarsFillAndTheSkillSpendsExactlyOne) {
    EnergyAttribute* e = Make(2);
    EXPECT_EQ(e->BarCount(), 3);
    e->AddEnergy(60);
    EXPECT_EQ(e->EnergyState(), 0);
    e->SetEnergyPercent(2.4f);
    EXPECT_EQ(e->EnergyState(), 1);
    e->StartUseEnergy();
    EXPECT_EQ(e->EnergyState(), 2);
    // The end level is fixed at the start as the current level less one bar, 2.4 - 1.
    EXPECT_FLOAT_EQ(e->SkillToPercent, 1.4f);
    e->StartUseEnergy();  // a second start does nothing
    EXPECT_FLOAT_EQ(e->SkillToPercent, 1.4f);
    e->AddEnergy(50);  // lost while in use
    EXPECT_FLOAT_EQ(e->EnergyPercent, 2.4f);
    // Nine drains take 90 of the bar's 100 points, 2.4 down to 1.5, still short of the end level.
    for (int i = 0; i < 9; ++i) e->UseEnergy(10);
    EXPECT_EQ(e->EnergyState(), 2);
    e->UseEnergy(10);
    // Ends exactly at the end level and, with a whole bar left, is ready again at once.
    EXPECT_FLOAT_EQ(e->EnergyPercent, 1.4f);
    EXPECT_EQ(e->EnergyState(), 1);
}

TEST_F(EnergyTest, BelowOneBarAfterTheSkillTheGaugeCharges) {
    EnergyAttribute* e = Make(2);
    e->SetEnergyPercent(1.2f);
    e->StartUseEnergy();
    // 150 points would reach -0.3, but the drain stops at the end level, 1.2 - 1.
    e->UseEnergy(150);
    EXPECT_FLOAT_EQ(e->EnergyPercent, 0.2f);
    EXPECT_EQ(e->EnergyState(), 0);
    e->UseEnergy(10);  // not in use any more: nothing
    EXPECT_FLOAT_EQ(e->EnergyPercent, 0.2f);
}

TEST_F(EnergyTest, HitEnergyIsScaledByTheAddRate) {
    EnergyAttribute* e = Make(2, 0.2f, 50);
    // A loss of 0.3 at hit rate 50 gives 15 points, and the add rate makes it 15 * 1.2 = 18, or
    // 0.18 bar.
    e->BeHitAddEnergy(0.3f);
    EXPECT_NEAR(e->EnergyPercent, 0.18f, 1e-6f);
    e->BeHitAddEnergy(0);
    e->BeHitAddEnergy(-0.5f);
    EXPECT_NEAR(e->EnergyPercent, 0.18f, 1e-6f);
}

TEST_F(EnergyTest, TheWorldGaugeHangsUnderTheHeroWhereverTheHeroStands) {
    engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    CombatAssets::ClearCaches();
    for (engine::Vector3 at : {engine::Vector3(3, 1, 4), engine::Vector3(-6, 0, 2)}) {
        GameEntity* hero = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData {}"},
                                               {GameComType::EnergyAttribute, "energyAttributeData { energybar: \"hpbar\" }"}},
                                      at);
        engine::Transform* gauge = hero->transform().Find("hpbar");
        ASSERT_NE(gauge, nullptr);
        // Both positions are checked because a world position applied again as a local offset
        // would put the gauge at (6, 2, 8) for a hero at (3, 1, 4).
        EXPECT_EQ(gauge->localPosition(), engine::Vector3()) << at.x;
        EXPECT_EQ(gauge->position(), at) << at.x;
    }
    CombatAssets::ClearCaches();
    engine::AssetBundles::Reset();
}

TEST_F(EnergyTest, LockedEnergySkillRemovesTheGauge) {
    // The lock must be set before the entity is made, since the component is already gone when
    // MakeEntity returns.
    CombatRun::Get().SetActorSkillIsUnLock(false);
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData {}"},
                                        {GameComType::EnergyAttribute, "energyAttributeData {}"}});
    EXPECT_EQ(e->GetCom<EnergyAttribute>(), nullptr);
    Steps(2);
}

}  // namespace
}  // namespace game::test
