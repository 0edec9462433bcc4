// What combat asks of the run: the death counters in the run snapshot, a dead monster's drops as
// loot in the world, and the mode's kill energy.
#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLevelData.pb.h"
#include "GameModeConfig.pb.h"
#include "LootDataConfig.pb.h"
#include "combat/tables/AttType.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/actors/HeroAttributeSource.h"
#include "combat/actors/TotalAttData.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/SystemTemplate.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/LootDataConfig.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/tween/TweenManager.h"
#include "level/loot/LevelLootComponents.h"
#include "level/loot/LootTrigger.h"
#include "level/run/RunCombat.h"
#include "tests/ParseText.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

// The account's totals: only the gold rate.
class GoldRate : public HeroAttributeSource {
public:
    explicit GoldRate(float rate) : m_rate(rate) {}
    // The table has a single entry, so the gold rate is the one account attribute that can change
    // a drop here.
    AttTable TalentTotalAtts() const override { return AttTable{{AttType::GameGoldRate, m_rate}}; }

private:
    float m_rate;
};

class RunCombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        RegisterCombatComponents();
        RegisterLevelLootComponents();
        // A constant draw makes every weighted choice and count repeatable.
        DataRandom::SetSource([] { return 0.5; });
        // Table 0: gold; table 1: a potion; table 2: wings, which never have a loot model.
        LootDataConfig::SetTable(ParseText<rec::LootDataConfig>(
            "levelLoots { itemid: 10034 itemWeight: 1 } levelLoots { itemid: 200001 itemWeight: 1 } "
            "levelLoots { itemid: 50001 itemWeight: 1 }"));
        // Rank 0 drops one gold of 10 and rank 3 an item without a model; rank 1 has no pool.
        GameModeConfig::SetConfig(ParseText<rec::GameModeConfig>(
            "gameModeDatas { monsterLoots { key: 0 value { poorids: 0 countsWeights: 1 paras: 10 } } "
            "monsterLoots { key: 3 value { poorids: 2 countsWeights: 1 paras: 1 } } "
            "monsterPotions { poorids: 1 countsWeights: 1 paras: 1 } "
            "monsterDeadEnergys { key: 2 value: 10 } }"));
        // The code under test finds the run through GameMain, so it must be set there before
        // anything can drop or be counted in the snapshot.
        auto run = std::make_shared<GameData>();
        GameMain::GetIns().ChooseGameData = run;
    }
    void TearDown() override {
        Clean();
        // The random source and the two tables are restored here and not in Clean, because tests
        // call Clean between cases and still need them afterwards.
        DataRandom::SetSource(nullptr);
        LootDataConfig::Reset();
        GameModeConfig::Reset();
    }
    static void Clean() {
        engine::World::Get().Reset();
        engine::TweenManager::Get().Clear();
        GameEntity::ClearCaches();
        HeroAttributeSource::Install(nullptr);
        // The totals are reloaded after the source is removed, so that a rate installed by an
        // earlier case does not stay in effect.
        TotalAttData::GetIns().ReloadTotalAtt();
        GameMain::GetIns().ChooseGameData = nullptr;
    }
    // This writes into the current run, so a run must already be set; after Clean there is none.
    static void Chapter(int goldMul) {
        auto level = std::make_shared<rec::GameLevelData>();
        level->set_goldmul(goldMul);
        GameMain::GetIns().ChooseGameData->GameLevelData = level;
    }
    // The loot lying in the world, in list order.
    static std::vector<LootTrigger*> Loots() {
        std::vector<LootTrigger*> out;
        // The system lists ids, not pointers. An id that resolves to nothing or to another type is
        // left out, so the result holds no null entries.
        for (engine::ObjectId id : GameMain::GetIns().GetSystem(GameComType::LootTrigger)->GetComList())
            if (auto* l = dynamic_cast<LootTrigger*>(SystemTemplate::Resolve(id))) out.push_back(l);
        return out;
    }
    RunCombat run;
};

TEST_F(RunCombatTest, GoldDropsAreScaledByTheChapterAndTheAccountAndCutToWholeCoins) {
    struct Case {
        int goldMul;
        float rate;
        int coins;
    };
    // The pool gives 10 gold, multiplied by the chapter and by one plus the rate: 10 * 2 * 1.25 =
    // 25, and 10 * 1 * 1.15 = 11.5, which is cut to 11 and not rounded to 12.
    for (const Case& c : {Case{2, 0.25f, 25}, Case{1, 0.15f, 11}}) {
        // Clean removes the previous case's loot, so exactly one is expected below. It also drops
        // the run, which is why a new one is made before Chapter is called.
        Clean();
        GameMain::GetIns().ChooseGameData = std::make_shared<GameData>();
        Chapter(c.goldMul);
        HeroAttributeSource::Install(std::make_shared<GoldRate>(c.rate));
        // The reload has to follow Install, so that the totals are built from this case's rate.
        TotalAttData::GetIns().ReloadTotalAtt();
        run.LoadLoot(MonsterPower::Monster1, EntityGroupType::Player, {1, 0, 2}, 1);
        std::vector<LootTrigger*> loots = Loots();
        ASSERT_EQ(loots.size(), 1u);
        const rec::LootTriggerData* d = loots[0]->Data();
        EXPECT_EQ(d->item().golditem().count(), c.coins);
        EXPECT_EQ(d->lootgrouptype(), static_cast<int>(EntityGroupType::Player));
        EXPECT_FLOAT_EQ(d->lootdes(), 4);
        EXPECT_FLOAT_EQ(d->movespeed(), 15);
        EXPECT_EQ(loots[0]->transform().position(), engine::Vector3(1, 0, 2));
    }
}

TEST_F(RunCombatTest, ARankWithoutAPoolDropsOnlyPotionsAndAMissingModelIsLoggedAndSkipped) {
    // Monster2 is rank 1, which has no entry in the configured monsterLoots.
    run.LoadLoot(MonsterPower::Monster2, EntityGroupType::Player, {}, 1);
    EXPECT_TRUE(Loots().empty());
    // The potion pool is not keyed by rank, so the same monster that dropped no loot still gives
    // one potion.
    run.LoadConsume(MonsterPower::Monster2, EntityGroupType::Player, {});
    ASSERT_EQ(Loots().size(), 1u);
    EXPECT_TRUE(Loots()[0]->Data()->item().has_potions());
    EXPECT_FLOAT_EQ(Loots()[0]->Data()->round(), 1.5f);

    // The capture must exist before the call whose message it checks.
    engine::LogCapture capture;
    // Boss is rank 3, whose pool leads to table 2 and its one item, 50001.
    run.LoadLoot(MonsterPower::Boss, EntityGroupType::Player, {}, 3.5f);
    EXPECT_TRUE(capture.Contains("无法掉落道具50001"));
    // The one loot left is the potion from before, so the item without a model added nothing to
    // the world.
    EXPECT_EQ(Loots().size(), 1u);
}

TEST_F(RunCombatTest, ADroppedWeaponCarriesItsGunModelWithItsLoot) {
    rec::Item gun;
    gun.set_itemplantformid(40001);
    // Two different places, neither at the origin, show that the model follows the loot and does
    // not keep a fixed or earlier position.
    for (engine::Vector3 at : {engine::Vector3(3, 0, 4), engine::Vector3(-2, 1, 7)}) {
        Clean();
        GameMain::GetIns().ChooseGameData = std::make_shared<GameData>();
        ASSERT_TRUE(RunCombat::DropItem(gun, EntityGroupType::Player, at, 1, "no model "));
        ASSERT_EQ(Loots().size(), 1u);
        engine::Transform& loot = Loots()[0]->transform();
        // Asserted first because the index childCount() - 1 below would be -1 for loot without
        // children.
        ASSERT_GT(loot.childCount(), 0);
        // The model is taken to be the last child, so attaching something else to the loot after
        // it would make this check look at the wrong object.
        engine::Transform* model = loot.GetChild(loot.childCount() - 1);
        // A zero local offset together with the world position below rules out the drop position
        // being applied twice, once to the loot and again to the model.
        EXPECT_EQ(model->localPosition(), engine::Vector3()) << at.x;
        EXPECT_EQ(model->position(), at) << at.x;
    }
}

TEST_F(RunCombatTest, CountersLiveInTheRunSnapshotAndKillsGrantTheModesEnergy) {
    run.SetPassiveReviveCount(1);
    run.SetReviveCount(2);
    run.SetLifeLost(0.25f);
    run.AddKillAnyMonster();
    // The setters wrote to the run held by GameMain, so the values are read back from its record
    // and not from the RunCombat object. All reads come before the run is dropped further down.
    const rec::GameData& snapshot = GameMain::GetIns().ChooseGameData->Data();
    EXPECT_EQ(snapshot.passiverevivecount(), 1);
    EXPECT_EQ(snapshot.revivecount(), 2);
    EXPECT_FLOAT_EQ(snapshot.lifepercent(), 0.25f);
    EXPECT_EQ(snapshot.killanymonsternum(), 1);
    // Elite is rank 2, the one key with an energy entry. A rank without an entry gives no value at
    // all, which callers can tell from an energy of 0.
    EXPECT_EQ(run.MonsterDeadEnergy(MonsterPower::Elite), 10.0f);
    EXPECT_EQ(run.MonsterDeadEnergy(MonsterPower::Boss), std::nullopt);

    GameMain::GetIns().ChooseGameData = nullptr;  // no run: counted in memory, nothing drops
    run.AddKillAnyMonster();
    // The result is 1 and not 2: the kill counted earlier belongs to the run's snapshot and is not
    // carried into the count kept in memory.
    EXPECT_EQ(run.KillAnyMonsterNum(), 1);
    // Monster1 does have a gold pool, so the empty world is due to the absent run.
    run.LoadLoot(MonsterPower::Monster1, EntityGroupType::Player, {}, 1);
    EXPECT_TRUE(Loots().empty());
}

// This test needs DataFixture for SignIn and the progress record, and uses none of the loot tables
// set up above.
class RunCombatUnlockTest : public DataFixture {};

TEST_F(RunCombatUnlockTest, EnergySkillFollowsTheProgressRecordOnceSignedIn) {
    // One object serves all three checks, so the answer has to be looked up at each call; a value
    // stored at construction would fail.
    RunCombat run;
    EXPECT_TRUE(run.ActorSkillIsUnLock());  // no record yet: the base's answer
    PrefileData& prefile = SignIn();
    // Signing in alone changes the answer: a record exists now but holds no cleared chapter, so
    // the skill is locked.
    EXPECT_FALSE(run.ActorSkillIsUnLock());
    prefile.SetLevelData(0, 0, 10);  // first normal chapter cleared
    EXPECT_TRUE(run.ActorSkillIsUnLock());
}

}  // namespace
}  // namespace game::test
