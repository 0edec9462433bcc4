// Run settlement, level-up rewards, revives and the transactions paid with a rewarded video.
#include <gtest/gtest.h>

#include "data/run/ChangeBuffAction.h"
#include "data/run/ChooseAllBuffAction.h"
#include "data/run/GameClearAction.h"
#include "data/run/GameData.h"
#include "data/upgrades/HeroLevelUpAction.h"
#include "data/run/LotteryBuffAction.h"
#include "data/run/PlayReviveVedioAction.h"
#include "data/run/ReviveAction.h"
#include "data/record/TaskType.h"
#include "data/claims/VedioScaleRewardAction.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

class RunTransactionsTest : public TransactionFixture {
protected:
    // The tests edit the progress record through Rec(), so an account must be signed in before
    // they start.
    void SetUp() override {
        TransactionFixture::SetUp();
        SignIn();
    }
    // A run in memory with its snapshot on disk.
    std::shared_ptr<GameData> StartRun(std::initializer_list<std::pair<int, int>> loot, int kills) {
        // The settlement takes its loot and kills from the run in GameMain, while the saved
        // snapshot is the file it must delete. Both are set up here, so a test can check each one
        // separately.
        auto run = GameData::NewRun(0);
        for (auto [id, para] : loot) run->AddLootItem(*ItemData::Reward(id, para));
        run->Data().set_killanymonsternum(kills);
        EXPECT_TRUE(run->Save());
        GameMain::GetIns().ChooseGameData = run;
        return run;
    }
    // Task values are stored from index 0 while the task types count from 1, hence the minus one.
    int Kills() const { return Rec().tasktypevalue(static_cast<int>(TaskType::KillAnyMonsterNum) - 1); }
};

TEST_F(RunTransactionsTest, SettlementGrantsTheLootOnceAndSavesBeforeTheSnapshotGoes) {
    // One item for each way loot lands in the record: 10034 adds its 100 to gold, 40001 becomes an
    // equipment piece, and 180069 adds 3 to a material count.
    StartRun({{10034, 100}, {40001, 1}, {180069, 3}}, 7);
    ASSERT_TRUE(Exists(GameData::gamedatapath));
    auto clear = Run(std::make_shared<GameClearAction>(1, Caller(), nullptr));
    EXPECT_TRUE(clear->reslt);
    EXPECT_EQ(Rec().gold(), 100);
    EXPECT_EQ(Rec().equiplist_size(), 1);
    EXPECT_EQ(Rec().equipplus().equipplus().count(), 3);
    EXPECT_EQ(Kills(), 7);
    // The record on disk must hold the loot before the snapshot is deleted; in the other order, a
    // kill between the two steps would lose the run's loot.
    rec::PrefileData disk = OnDisk();
    EXPECT_EQ(disk.gold(), 100);
    EXPECT_EQ(disk.equiplist_size(), 1);
    EXPECT_FALSE(Exists(GameData::gamedatapath));
    EXPECT_TRUE(Reported("GetCurrecy|1|GameFinish|100"));
    EXPECT_EQ(events, (std::vector<std::string>{"Currency:1", "Equip", "Material"}));

    // The failure screen of the same run settles nothing again.
    engine::LogCapture log;
    // The same run is still the current one, so the second action finds it settled. It reports
    // success, because a repeat is no error, but adds neither loot nor kills.
    auto again = Run(std::make_shared<GameClearAction>(0, Caller("failure"), nullptr));
    EXPECT_TRUE(again->reslt);
    EXPECT_EQ(Rec().gold(), 100);
    EXPECT_EQ(Rec().equiplist_size(), 1);
    EXPECT_EQ(Kills(), 7);
    EXPECT_TRUE(log.Contains("already settled"));
}

TEST_F(RunTransactionsTest, ARecordThatCannotBeWrittenKeepsTheSnapshotAndAnEmptyRunStillCountsKills) {
    StartRun({}, 4);
    engine::SetFailBeforeRenameForTest(true);
    engine::LogCapture log;
    auto failed = Run(std::make_shared<GameClearAction>(0, Caller(), nullptr));
    // The result tells that the run was settled in memory, not that the record reached the disk.
    // The snapshot stays because it is then the only copy of the run on disk.
    EXPECT_TRUE(failed->reslt);
    EXPECT_TRUE(Exists(GameData::gamedatapath));
    EXPECT_EQ(Kills(), 4);
    // StartRun checks that its own save succeeds, so the forced failure must have been used up by
    // the settlement above. The new run is also not marked as settled.
    StartRun({{10034, 5}}, 0);
    Run(std::make_shared<GameClearAction>(0, Caller(), nullptr));
    EXPECT_TRUE(Reported("GetCurrecy|1|GameFailure|5"));
}

TEST_F(RunTransactionsTest, EachLevelGainedGrantsTheLevelUpRewardOnce) {
    auto caller = Caller();
    Run(std::make_shared<HeroLevelUpAction>(3, caller, nullptr));
    Run(std::make_shared<HeroLevelUpAction>(4, caller, nullptr));
    // Two levels at 5 gems each; the reward does not grow with the level number.
    EXPECT_EQ(Rec().gem(), 10);
    EXPECT_EQ(OnDisk().gem(), 10);
    EXPECT_TRUE(Reported("LevelUp|3"));
    EXPECT_TRUE(Reported("LevelUp|4"));
    EXPECT_TRUE(Reported("GetCurrecy|2|GameClear|5"));

    rec::ItemDataConfig table = ParseText<rec::ItemDataConfig>(kItemTable);
    // Without the reward's row in the item table the action must fail and leave the gems at 10,
    // rather than grant something else.
    table.mutable_itemdatas()->erase(table.mutable_itemdatas()->begin() + 1);  // 20035
    ItemDataConfig::SetTable(table);
    auto missing = Run(std::make_shared<HeroLevelUpAction>(5, caller, nullptr));
    EXPECT_FALSE(missing->reslt);
    EXPECT_EQ(Rec().gem(), 10);
}

TEST_F(RunTransactionsTest, ARevivePaysGemsOrAWatchedVideo) {
    struct Case {
        int gems, cost;
        int videoAnswer;  // for cost 0
        bool reslt;
        int gemsAfter;
        const char* report;
    };
    // The cost selects the payment: above zero takes gems, zero asks for a video, and below zero
    // is refused. Subtracting -5 from 50 would otherwise raise the balance to 55.
    const Case cases[] = {
        {100, 100, 0, true, 0, "CostCurrecy|2|gemRevive|100"},
        {99, 100, 0, false, 99, ""},
        {50, -5, 0, false, 50, ""},
        {7, 0, 1, true, 7, "PlayVedioEnd|Revive|1"},
        {7, 0, 2, false, 7, "PlayVedioEnd|Revive|2"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gems << " gems, cost " << c.cost);
        Rec().set_gem(c.gems);
        // The counter keeps growing from case to case, so each case compares against its own
        // starting value.
        int watched = Rec().tasktypevalue(static_cast<int>(TaskType::WatchVideoNum) - 1);
        reports.lines.clear();
        auto revive = std::make_shared<ReviveAction>(c.cost, Caller(), nullptr);
        // Added by hand rather than through Run, so the video can be answered while the action is
        // still waiting for it.
        Runner().AddAction(revive);
        if (c.cost == 0) {
            EXPECT_TRUE(Reported("ClickVidio|Revive"));
            videos.Answer(c.videoAnswer);
        }
        Finish();
        EXPECT_EQ(revive->reslt, c.reslt);
        EXPECT_EQ(Rec().gem(), c.gemsAfter);
        if (*c.report) { EXPECT_TRUE(Reported(c.report)) << c.report; }
        int watchedNow = Rec().tasktypevalue(static_cast<int>(TaskType::WatchVideoNum) - 1);
        EXPECT_EQ(watchedNow - watched, c.cost == 0 && c.videoAnswer == 1 ? 1 : 0);
    }
    EXPECT_TRUE(log.Contains("refused a negative gem cost -5"));
}

TEST_F(RunTransactionsTest, VideoPaymentsSucceedOnlyWhenTheVideoWasWatched) {
    using Make = std::function<std::shared_ptr<VedioOnlyAction>()>;
    struct Kind {
        Make make;
        const char* label;
        bool click;
    };
    // The last kind reports no click of its own; ReviveAction, which uses the same label, does
    // report one.
    const Kind kinds[] = {
        {[] { return std::make_shared<ChangeBuffAction>(Caller(), nullptr); }, "ChangeBuff", true},
        {[] { return std::make_shared<ChooseAllBuffAction>(Caller(), nullptr); }, "ChooseAllBuff", true},
        {[] { return std::make_shared<LotteryBuffAction>(Caller(), nullptr); }, "LotteryBuff", true},
        {[] { return std::make_shared<PlayReviveVedioAction>(Caller(), nullptr); }, "Revive", false},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.label);
        const std::string label = k.label;
        // No video available: the routine is over inside AddAction.
        videos.available = false;
        reports.lines.clear();
        auto none = k.make();
        Runner().AddAction(none);
        EXPECT_TRUE(Reported("PlayVedioEnd|" + label + "|0"));
        Finish();
        EXPECT_FALSE(none->reslt);
        videos.available = true;
        for (int answer : {2, 1}) {
            reports.lines.clear();
            // Each attempt gets a new action, because the result stays on the object after it
            // ends.
            auto paid = k.make();
            Runner().AddAction(paid);
            // One frame passes before the answer, which shows that the action keeps waiting when
            // the video does not answer at once.
            Frame();
            videos.Answer(answer);
            Finish();
            EXPECT_EQ(paid->reslt, answer == 1);
            std::vector<std::string> expected;
            if (k.click) expected.push_back("ClickVidio|" + label);
            expected.push_back("PlayVedioStart|" + label);
            expected.push_back("PlayVedioEnd|" + label + "|" + std::to_string(answer));
            // Comparing the whole list also fixes the order and rules out duplicate reports, which
            // Reported alone would not notice.
            EXPECT_EQ(reports.lines, expected);
        }
    }
}

TEST_F(RunTransactionsTest, AVideoThatNeverAnswersEndsAfterSixtySecondsOfRealTimeAtTimeScaleZero) {
    // Scaled time stands still from here on, so a timeout counted in game time would never be
    // reached.
    engine::Time::SetTimeScale(0);
    auto buff = std::make_shared<ChangeBuffAction>(Caller(), nullptr);
    Runner().AddAction(buff);
    engine::LogCapture log;
    // 30 * 60 - 3 = 1797 frames make 59.9 s, still pending; the six frames after them reach 60.1
    // s. The margin of three frames on each side absorbs rounding in the summed frame times.
    for (int i = 0; i < 30 * 60 - 3; ++i) Frame(1.0f / 30);
    EXPECT_EQ(Runner().PendingCount(), 1u);
    for (int i = 0; i < 6; ++i) Frame(1.0f / 30);
    EXPECT_EQ(Runner().PendingCount(), 0u);
    EXPECT_FALSE(buff->reslt);
    EXPECT_EQ(buff->GetVedioState(), 0);
    EXPECT_EQ(videos.forgotten, (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("no answer within 60 s"));
    EXPECT_TRUE(Reported("PlayVedioEnd|ChangeBuff|0"));
}

TEST_F(RunTransactionsTest, AWatchedVideoMultipliesAnAlreadyGrantedReward) {
    ItemList granted = {ItemData::Reward(10034, 100), ItemData::Reward(180069, 10)};
    // The base reward is granted first, giving 100 gold and 10 material, so the action has to add
    // only the difference.
    for (auto& item : granted) Item::Loot(*item);
    struct Case {
        int scale;
        int answer;
        bool reslt;
        int gold, material;
        size_t listed;
    };
    // Scale 3 adds two more copies: 100 + 2 * 100 = 300 gold, 10 + 2 * 10 = 30 material, and 2
    // items * 2 copies = 4 listed. Scale 1 adds none yet still succeeds. The totals carry over
    // between cases, so their order matters.
    const Case cases[] = {
        {3, 1, true, 300, 30, 4},
        {1, 1, true, 300, 30, 0},
        {3, 2, false, 300, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " answer " << c.answer);
        auto more = std::make_shared<VedioScaleRewardAction>(granted, c.scale, Caller(), nullptr);
        Runner().AddAction(more);
        videos.Answer(c.answer);
        Finish();
        EXPECT_EQ(more->reslt, c.reslt);
        EXPECT_EQ(Rec().gold(), c.gold);
        EXPECT_EQ(Rec().equipplus().equipplus().count(), c.material);
        EXPECT_EQ(OnDisk().gold(), c.gold);
        EXPECT_EQ(more->rewarditemlist.size(), c.listed);
    }
    // Each extra copy is reported separately, as 100 and not as a sum of 200.
    EXPECT_TRUE(Reported("GetCurrecy|1|VedioScaleReward|100"));
    reports.lines.clear();
    // With nothing to multiply the action ends before it asks for a video, so no answer is given
    // here and no report is expected.
    auto nothing = Run(std::make_shared<VedioScaleRewardAction>(ItemList{}, 3, Caller(), nullptr));
    EXPECT_FALSE(nothing->reslt);
    EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
}  // namespace game::test
