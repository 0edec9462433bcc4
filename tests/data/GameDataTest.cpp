/*
 * Checks the state of one run: its play time, experience, loot, scene and saved snapshot. A
 * GameData changes in memory, is written by Save and is read back by GetGameData, which returns
 * null when there is no usable snapshot. The last two tests reach the same data through the hooks
 * that InstallDataServices puts on the game root. Those hooks outlive a test, so both tests clear
 * them before they end.
 */
#include <gtest/gtest.h>

#include "combat/passive/ActorLowQualityShadow.h"
#include "core/GameEventSystem.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/heroes/InstallDataServices.h"
#include "data/record/ItemData.h"
#include "data/record/PictureQualityChangeEvent.h"
#include "engine/object/SceneObject.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

class GameDataTest : public DataFixture {
protected:
    // Loot entries are made the way rewards are; what para means depends on the item, such as an
    // amount for gold.
    static rec::Item Made(int itemid, int para) { return *ItemData::Reward(itemid, para); }
};

TEST_F(GameDataTest, PlayTimeCountsWholeSecondsAndNeverGoesBack) {
    GameData run;
    Advance(90);
    ASSERT_TRUE(run.Save());
    EXPECT_FLOAT_EQ(run.Data().gametime(), 90);
    // A negative step must add nothing, yet counting has to resume from the earlier time: the next
    // 5 seconds give 95, not a wait until the old time is reached again.
    Advance(-3600);  // the clock moved back
    run.AddGameTime();
    EXPECT_FLOAT_EQ(run.Data().gametime(), 90);
    Advance(5);
    run.AddGameTime();
    EXPECT_FLOAT_EQ(run.Data().gametime(), 95);
}

TEST_F(GameDataTest, RunExperienceWalksTheModeTableWithOneTipPerLevel) {
    int tips = 0;
    // The hook is shared and captures a local by reference, so it must be removed before this test
    // returns.
    GameData::LevelTipHook() = [&] { ++tips; };
    GameData run;  // mode 0: [100, 200]
    // 350 - 100 - 200 leaves 50 at level 2, with one tip for each level gained.
    run.AddExp(350);
    EXPECT_EQ(run.Data().playerlevel(), 2);
    EXPECT_EQ(run.Data().playerexp(), 50);
    EXPECT_EQ(tips, 2);
    // The table has no further level, so experience simply piles up: 50 + 1000.
    run.AddExp(1000);
    EXPECT_EQ(run.Data().playerlevel(), 2);
    EXPECT_EQ(run.Data().playerexp(), 1050);
    EXPECT_EQ(tips, 2);
    GameData::LevelTipHook() = nullptr;
}

TEST_F(GameDataTest, LootMergesOnlyWhatReallyStacks) {
    SignIn();
    GameData run;
    run.AddLootItem(Made(10034, 100));
    run.AddLootItem(Made(10034, 50));
    run.AddLootItem(Made(40001, 1));
    run.AddLootItem(Made(40001, 1));
    run.AddLootItem(Made(190001, 1));
    run.AddLootItem(Made(190002, 2));  // another key type stays its own entry
    run.AddLootItem(Made(140002, 1));
    run.AddLootItem(Made(140002, 1));  // a hero does not stack, but is not lost either
    const auto& loots = run.Data().loots();
    // Eight additions give seven entries, since just the two amounts of gold merge.
    ASSERT_EQ(loots.size(), 7);
    EXPECT_EQ(loots[0].golditem().count(), 150);
    EXPECT_TRUE(loots[1].has_equip());
    EXPECT_TRUE(loots[2].has_equip());
    EXPECT_EQ(loots[3].itemplantformid(), 190001);
    EXPECT_EQ(loots[4].itemplantformid(), 190002);
    EXPECT_EQ(loots[4].chestkey().count(), 2);
}

TEST_F(GameDataTest, TheSnapshotIsSavedReadAndCleared) {
    EXPECT_EQ(GameData::GetGameData(), nullptr);
    SignIn();
    // The mode is taken from the player's record when the run is created, and it picks the hard
    // scene for chapter 0.
    PrefileData::GetIns()->SetLevelMode(1);
    std::shared_ptr<GameData> run = GameData::NewRun(0);
    EXPECT_EQ(run->Data().levemode(), 1);
    EXPECT_EQ(run->GameScene(), "hardlevel1");
    run->Data().set_levelindex(3);
    run->Data().set_lifepercent(0.25f);
    run->AddLootItem(Made(10034, 7));
    ASSERT_TRUE(run->Save());

    Advance(40);
    std::shared_ptr<GameData> read = GameData::GetGameData();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Data().SerializeAsString(), run->Data().SerializeAsString());
    EXPECT_EQ(read->LastDateTime, DateTime::Now());  // play time counts from the read

    GameData::Clear();
    EXPECT_EQ(GameData::GetGameData(), nullptr);
    GameData::Clear();  // nothing left to delete is fine
}

TEST_F(GameDataTest, ADamagedSnapshotMeansNoRunAndIsKeptAside) {
    // The bytes do not parse as a record. The file is renamed rather than deleted, so its contents
    // are not lost.
    WriteBytes("/GameData", "\x0a\xff\xff");
    engine::LogCapture log;
    EXPECT_EQ(GameData::GetGameData(), nullptr);
    EXPECT_TRUE(Exists("/GameData.bad"));
    EXPECT_TRUE(log.Contains("no valid GameData record"));
}

TEST_F(GameDataTest, AChapterWithoutASceneGivesAnEmptyNameAndALogLine) {
    GameData run;
    run.Data().set_levelgroup(9);
    engine::LogCapture log;
    EXPECT_EQ(run.GameScene(), "");
    EXPECT_TRUE(log.Contains("no scene for chapter 9"));
}

TEST_F(GameDataTest, TheGameRootStartsRunsThroughTheInstalledHooks) {
    SignIn();
    InstallDataServices();
    GameMain::Hooks& hooks = GameMain::GetHooks();
    std::shared_ptr<GameData> run = hooks.newRun(1);
    EXPECT_EQ(run->Data().levelgroup(), 1);
    EXPECT_EQ(run->Data().levemode(), 0);
    EXPECT_EQ(hooks.runScene(*run), "level2");
    hooks = GameMain::Hooks{};
}

TEST_F(GameDataTest, TheLowQualityShadowReadsTheAccountsPictureQuality) {
    InstallDataServices();
    // The setting is made before the component is added, which must apply it at once; after that,
    // a change takes effect through the event.
    AcountData::GetIns().Data().set_picturequalitystate(-2);
    engine::SceneObject* actor = engine::SceneObject::Create("actor");
    engine::SceneObject* shadow = engine::SceneObject::CreateChild("shadow", actor->transform());
    actor->AddComponent<ActorLowQualityShadow>();
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_EQ(engine::Platform::QualityLevel(), 0);

    AcountData::GetIns().Data().set_picturequalitystate(1);
    PictureQualityChangeEvent changed;
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(changed);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(engine::Platform::QualityLevel(), 3);
    ActorLowQualityShadow::SetQualitySource(nullptr);
    GameMain::GetHooks() = GameMain::Hooks{};
}

}  // namespace
}  // namespace game::test
