// Dispatch tasks: reconciling the saved tasks with the table, the run times and scales, and the
// start and collect transactions on the server clock with their extra bonus.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "GameModeConfig.pb.h"
#include "LootDataConfig.pb.h"
#include "combat/tables/AttType.h"
#include "data/dispatch/DispatchTask.h"
#include "data/dispatch/DispatchTaskDataConfig.h"
#include "data/claims/DispatchTaskRewardAction.h"
#include "data/dispatch/DispatchTaskStartAction.h"
#include "data/record/TutorialStep.h"
#include "tests/data/ShippedTables.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// 1 and 3 cool down between cycles, 2 accumulates; 4 is a cooldown task with broken times.
const char* kDispatchTable = R"(
dispatchTaskDatas { ID: 1 taskType: HaveCD carryOutCount: 3 cdTime: 1000 carryOutTime: 100 nameID: 5
                    rewardIDs: [10034, 40001] rewardCounts: [100, 2] }
dispatchTaskDatas { ID: 2 taskType: NoCD carryOutTime: 1000 nameID: 6
                    rewardIDs: [10034, 20035, 40001, 999] rewardCounts: [101, 1, 1, 5] }
dispatchTaskDatas { ID: 3 taskType: HaveCD carryOutCount: 2 cdTime: 1000 carryOutTime: 100 rewardIDs: 20035 rewardCounts: 5 }
dispatchTaskDatas { ID: 4 taskType: HaveCD carryOutCount: 1 cdTime: 0 carryOutTime: 0 rewardIDs: 20035 rewardCounts: 1 }
dispatchTaskExtraBonusDatas { clearChapter: 0 rewardScale: 1 rewardMinTime: 600 rewardMaxTime: 601
                              lootPoor { poorids: 0 countsWeights: 1 paras: 7 } }
dispatchTaskExtraBonusDatas { clearChapter: 2 rewardScale: 2 rewardMinTime: 50 rewardMaxTime: 50
                              lootPoor { poorids: 1 countsWeights: 1 paras: 1 } }
extraBonusVedioScale: 3
)";

// Table 0 gold; table 1 names an item nobody configured.
const char* kLoot = R"(
levelLoots { itemid: [10034] itemWeight: [1] }
levelLoots { itemid: [999] itemWeight: [1] }
)";

// The account-wide attributes the dispatch maths read.
class FixedAtts : public HeroAttributeSource {
public:
    AttTable totals;
    AttTable TalentTotalAtts() const override { return totals; }
};

// Two clocks are in play. Reconciling stamps tasks with m_now, which Advance moves, while the
// start and collect actions go by the server time, which Later moves. A test of a transaction
// therefore has to use Later to let a run or a cooldown pass.
class DispatchTest : public TransactionFixture {
protected:
    void SetUp() override {
        TransactionFixture::SetUp();
        // The tables must be in place before the sign-in and the GetIns() call below, because the
        // first use with a loaded record copies the table's tasks into that record.
        DispatchTaskDataConfig::SetTable(ParseText<rec::DispatchTaskDataConfig>(kDispatchTable));
        LootDataConfig::SetTable(ParseText<rec::LootDataConfig>(kLoot));
        SignIn();
        // Called for its side effect: it reconciles the new record, which gives it the four tasks
        // that Task, Start and Collect look up.
        DispatchTaskDataConfig::GetIns();
        StartService();
    }
    void TearDown() override {
        TransactionFixture::TearDown();
        DispatchTaskDataConfig::Reset();
        // The totals sit in a singleton that outlives the test, so they are computed again after
        // the attributes a test may have changed.
        TotalAttData::GetIns().ReloadTotalAtt();
    }
    // Each call builds a new source, so an attribute left out of the list does not keep its value
    // from an earlier call. Install has to come before the reload, which then reads the new
    // source.
    static void SetAtts(std::initializer_list<std::pair<AttType, float>> atts) {
        auto src = std::make_shared<FixedAtts>();
        for (auto [t, v] : atts) src->totals.Set(t, v);
        HeroAttributeSource::Install(src);
        TotalAttData::GetIns().ReloadTotalAtt();
    }
    // Find's result is dereferenced unchecked, so the id must be in the record's task list. The
    // reference leads into that list and must not be kept across a call that clears or rebuilds
    // it.
    static rec::DispatchTask& Task(int id) { return *DispatchTask::Find(id); }
    // Moves the server clock on by seconds.
    void Later(long long seconds) { serverSeconds += seconds; }
    // Returns the finished action so that a test can read its outcome: state 0 means started, 1
    // means still cooling down and -1 means nothing was decided. reslt is separate: it stays true
    // for a refusal and turns false when there is no task at all.
    std::shared_ptr<DispatchTaskStartAction> Start(int id) {
        return Run(std::make_shared<DispatchTaskStartAction>(DispatchTask::Find(id), Caller(), nullptr));
    }
    // Uses the same codes as Start: state 0 means paid, 1 means nothing is ready to collect, and
    // -1 means there was no server time.
    std::shared_ptr<DispatchTaskRewardAction> Collect(int id) {
        return Run(std::make_shared<DispatchTaskRewardAction>(DispatchTask::Find(id), Caller(), nullptr));
    }
    static int Pieces() { return Rec().equiplist_size(); }
};

// The saved list is [99, 2] and the table holds 1, 2, 3, 4. Dropping 99 leaves [2], and appending
// what is missing gives [2, 1, 3, 4], so a task's place in the list need not follow its id.
TEST_F(DispatchTest, ReconcilingDropsUnknownTasksKeepsSavedOnesAndAppendsMissingOnesInTableOrder) {
    // A save made under an older table: task 99 is gone, task 2 runs.
    Rec().clear_dispatchtasklist();
    rec::DispatchTask* gone = Rec().add_dispatchtasklist();
    gone->set_id(99);
    gone->set_state(1);
    rec::DispatchTask* kept = Rec().add_dispatchtasklist();
    kept->set_id(2);
    kept->set_state(1);
    kept->set_timing("2024-03-01 08:00:00");
    kept->set_extratime("2024-03-20 08:00:00");
    Rec().set_dispatchtaskextratime("2020-01-01 00:00:00");
    // Saved while the list has two entries, so that the last check can tell the file, still at 2,
    // from the record in memory, by then at 4.
    PrefileData::GetIns()->SavePrefile();
    Advance(5);
    // Init is called directly because SetUp has already used up the one reconciliation that
    // GetIns() does by itself.
    DispatchTaskDataConfig::GetIns().Init();

    std::vector<int> ids;
    for (const rec::DispatchTask& t : Rec().dispatchtasklist()) ids.push_back(t.id());
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(Task(2).state(), 1);
    EXPECT_EQ(Task(2).timing(), "2024-03-01 08:00:00");
    EXPECT_EQ(DispatchTask::ExtraTime(Task(2)).ToText(), "2024-03-20 08:00:00");
    EXPECT_EQ(Task(1).state(), 0);
    EXPECT_EQ(Task(1).rewardcount(), 0);
    // One day is 86400 seconds, well past the 1000 second cooldown, so an appended task can be
    // started at once.
    EXPECT_EQ(DispatchTask::Timing(Task(1)), m_now.AddDays(-1));
    EXPECT_EQ(Rec().dispatchtaskextratime(), m_now.ToText()) << "an appended cooldown task resets the shared time";
    EXPECT_EQ(OnDisk().dispatchtasklist_size(), 2) << "reconciling does not write";
}

TEST_F(DispatchTest, ANewSaveHasEveryTaskCoolingWithItsCooldownOverAndItsBonusDue) {
    ASSERT_EQ(Rec().dispatchtasklist_size(), 4);
    for (const rec::DispatchTask& t : Rec().dispatchtasklist()) {
        SCOPED_TRACE(t.id());
        EXPECT_EQ(t.state(), 0);
        EXPECT_TRUE(DispatchTask::IsShowRedPoint(t, m_now));
        EXPECT_TRUE(DispatchTask::IsHaveExtraReward(t, m_now));
        // The due time is exactly m_now: the bonus counts as due at that second and not one second
        // before.
        EXPECT_FALSE(DispatchTask::IsHaveExtraReward(t, m_now.AddSeconds(-1)));
    }
    EXPECT_EQ(Task(2).extratime(), m_now.ToText());
}

TEST_F(DispatchTest, ATableFirstUsedBeforeTheSignInReconcilesOnceARecordIsLoaded) {
    // With no record loaded, the table can still be read but there is nothing to reconcile, so
    // that step has to wait for a later GetIns().
    PrefileData::Forget();
    DispatchTaskDataConfig::SetTable(ParseText<rec::DispatchTaskDataConfig>(kDispatchTable));
    EXPECT_EQ(DispatchTaskDataConfig::GetIns().GetDispatchTaskDataByID(3)->cdtime(), 1000);
    SignIn("player2");
    // Emptied so that the four entries counted below can only come from the GetIns() call in
    // between.
    Rec().clear_dispatchtasklist();
    DispatchTaskDataConfig::GetIns();
    EXPECT_EQ(Rec().dispatchtasklist_size(), 4);
    // Emptied once more: if GetIns() reconciled on every use, the four tasks would come back here.
    Rec().clear_dispatchtasklist();
    DispatchTaskDataConfig::GetIns();
    EXPECT_EQ(Rec().dispatchtasklist_size(), 0) << "only the first use with a record reconciles";
}

TEST_F(DispatchTest, RunTimesScalesAndWaitsFollowTheAttributes) {
    const auto& cfg = DispatchTaskDataConfig::GetIns();
    struct Case {
        float complete, timeAdd, goldAdd;
        int cooldownRun, accumulation;
        float goldScale;
    };
    // The second row gives 100 x (1 - 0.25) = 75, 1000 x (1 + 0.2) = 1200 and 1 x (1 + 0.5) = 1.5.
    // In the third, 1 - 1.5 and 1 - 2 are negative and the times stop at 0. In the fourth, 66.7
    // becomes 66 and 1000.5 becomes 1000.
    const Case cases[] = {
        {0, 0, 0, 100, 1000, 1.0f},
        {0.25f, 0.2f, 0.5f, 75, 1200, 1.5f},
        {1.5f, -2, 0, 0, 0, 1.0f},  // never below 0
        {0.333f, 0.0005f, 0, 66, 1000, 1.0f},  // floored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        SetAtts({{AttType::MessionComplateRata, c.complete}, {AttType::MessionTimeAddRate, c.timeAdd},
                 {AttType::MessionGoldAdd, c.goldAdd}});
        EXPECT_EQ(DispatchTask::CarryOutTime(*cfg.GetDispatchTaskDataByID(1)), c.cooldownRun);
        EXPECT_EQ(DispatchTask::CarryOutTime(*cfg.GetDispatchTaskDataByID(2)), c.accumulation);
        EXPECT_FLOAT_EQ(DispatchTask::GoldRewardScale(*cfg.GetDispatchTaskExtraBonusDataByClearLevel(0)), c.goldScale);
    }
    // The upper end of the range is left out, so 600 to 601 can give nothing but 600. That keeps
    // the random wait predictable in these tests.
    EXPECT_EQ(DispatchTask::LastTima(*cfg.GetDispatchTaskExtraBonusDataByClearLevel(0)), 600);
    EXPECT_EQ(DispatchTask::LastTima(*cfg.GetDispatchTaskExtraBonusDataByClearLevel(2)), 50) << "empty range: the minimum";
    engine::LogCapture log;
    // The table has records for 0 and 2. A request for 1 falls back to 0 and logs it, 7 falls back
    // to 2, and -1 has no record at or below it and gives null, which a caller must expect.
    EXPECT_EQ(cfg.GetDispatchTaskExtraBonusDataByClearLevel(1)->clearchapter(), 0) << "the highest record below";
    EXPECT_EQ(cfg.GetDispatchTaskExtraBonusDataByClearLevel(7)->clearchapter(), 2);
    EXPECT_EQ(cfg.GetDispatchTaskExtraBonusDataByClearLevel(-1), nullptr);
    EXPECT_TRUE(log.Contains("no extra-bonus record for 1"));
    // Elapsed time never goes negative when the clock moved back.
    DispatchTask::SetTiming(Task(1), m_now);
    EXPECT_EQ(DispatchTask::GetTimingNumber(Task(1), m_now.AddSeconds(-50)), 0);
    EXPECT_EQ(DispatchTask::GetTimingNumber(Task(1), m_now.AddSeconds(99)), 99);
    // An unreadable time is treated like that of a new task, one day back, so damaged text does
    // not lock the task.
    Task(1).set_timing("garbage");
    EXPECT_EQ(DispatchTask::Timing(Task(1)), m_now.AddDays(-1));
}

TEST_F(DispatchTest, StartingRespectsTheCooldownAndChangesNothingWithoutServerTime) {
    struct Case {
        int id;
        int state;            // saved state before
        long long sinceTiming;  // server seconds since the task's timing
        int expect;           // the action's state
    };
    // The first two rows sit on both sides of the 1000 second cooldown: 999 refuses, 1000 starts.
    // Task 2 has no cooldown, so it starts at 0 seconds, and starting it while it runs moves its
    // timing to now, which gives up the 5 seconds gathered.
    const Case cases[] = {
        {1, 0, 999, 1}, {1, 0, 1000, 0}, {2, 0, 0, 0}, {2, 1, 5, 0},
        {4, 0, 0, 0},  // a cooldown of 0 is a configuration error that never blocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " after " << c.sinceTiming);
        Task(c.id).set_state(c.state);
        DispatchTask::SetTiming(Task(c.id), ServerTime().AddSeconds(-c.sinceTiming));
        // Kept because a refused start must leave the timing as it was; moving it would make the
        // player wait from the beginning again.
        const std::string before = Task(c.id).timing();
        engine::LogCapture log;
        auto start = Start(c.id);
        EXPECT_TRUE(start->reslt);
        EXPECT_EQ(start->state, c.expect);
        EXPECT_EQ(Task(c.id).state(), c.expect == 0 ? 1 : c.state);
        EXPECT_EQ(Task(c.id).timing(), c.expect == 0 ? ServerTime().ToText() : before);
        // The file is indexed by id - 1, which works because a new save lists the tasks in table
        // order, 1 to 4.
        if (c.expect == 0) { EXPECT_EQ(OnDisk().dispatchtasklist(c.id - 1).state(), 1); }
        EXPECT_EQ(log.Contains("configuration error"), c.id == 4);
    }

    Task(1).set_state(0);
    stampMode = StampMode::ServerError;
    auto offline = Start(1);
    EXPECT_TRUE(offline->reslt);
    // Without server time the action still completes, but with state -1 and the task untouched;
    // local time is not used in its place.
    EXPECT_EQ(offline->state, -1);
    EXPECT_EQ(Task(1).state(), 0);
    auto none = Run(std::make_shared<DispatchTaskStartAction>(nullptr, Caller(), nullptr));
    EXPECT_FALSE(none->reslt);
    EXPECT_EQ(none->state, -1);
}

// Task 1 pays three runs of 100 seconds and then cools down for 1000. A collect sets the timing to
// now, so the next run is measured from the collect and not from the start of the cycle.
TEST_F(DispatchTest, ACooldownTaskPaysEachFinishedRunAndCoolsDownAfterItsCycle) {
    ASSERT_EQ(Start(1)->state, 0);
    Later(99);
    auto early = Collect(1);
    EXPECT_TRUE(early->reslt);
    EXPECT_EQ(early->state, 1) << "run not finished";
    EXPECT_EQ(Rec().gold(), 0);

    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        // 99 seconds have passed already, so one more completes the first run; the later runs need
        // their full 100.
        Later(run == 1 ? 1 : 100);
        const int gold = Rec().gold();
        auto collect = Collect(1);
        EXPECT_EQ(collect->state, 0);
        // The bonus draws 7 gold from loot table 0, giving 100 + 7 = 107. It then falls due 600
        // seconds later, and the next two collects come after 100 and 200 seconds, so they pay the
        // plain 100.
        EXPECT_EQ(Rec().gold() - gold, run == 1 ? 107 : 100) << "the first collect also takes the due bonus";
        EXPECT_EQ(Pieces(), run);
        // The third collect reaches carryOutCount, so the count returns to 0 and the task leaves
        // the running state, which begins the cooldown.
        EXPECT_EQ(Task(1).rewardcount(), run == 3 ? 0 : run);
        EXPECT_EQ(Task(1).state(), run == 3 ? 0 : 1);
        EXPECT_EQ(Task(1).timing(), ServerTime().ToText());
    }
    // The count 2 configured for item 40001 becomes the quality of one piece instead of two
    // pieces, which is why Pieces() grows by one per collect.
    EXPECT_EQ(Rec().equiplist(0).equip().quality(), 2) << "equipment takes its count as the reward argument";
    EXPECT_EQ(OnDisk().gold(), Rec().gold());

    // Cooling now: a collect pays nothing, a start waits for the whole cooldown.
    Later(999);
    EXPECT_EQ(Collect(1)->state, 1);
    EXPECT_EQ(Start(1)->state, 1);
    Later(1);
    EXPECT_EQ(Start(1)->state, 0);
}

TEST_F(DispatchTest, ACooldownCollectMadeAfterTheCooldownOpensANewCycleAndKeepsRunning) {
    ASSERT_EQ(Start(1)->state, 0);
    Later(100);
    ASSERT_EQ(Collect(1)->state, 0);
    // This wait reaches the cooldown of 1000 while the count is 1. The old cycle is dropped, so
    // the next collect counts as the first of a new one and leaves 1, not 2.
    Later(1000);
    ASSERT_EQ(Collect(1)->state, 0);
    EXPECT_EQ(Task(1).rewardcount(), 1);
    EXPECT_EQ(Task(1).state(), 1);
}

TEST_F(DispatchTest, AnAccumulatingTaskPaysItsShareScaledAndCutAndEquipmentOnlyWhenFull) {
    SetAtts({{AttType::MessionTimeAddRate, 0.2f}});  // full accumulation 1200 s, rewards x 1.2
    ASSERT_EQ(Start(2)->state, 0);
    // Both bonus times are moved a day ahead, so the amounts below hold the task's own rewards and
    // nothing else.
    Rec().set_dispatchtaskextratime(ServerTime().AddDays(1).ToText());
    Task(2).set_extratime(ServerTime().AddDays(1).ToText());
    Later(600);
    auto half = Collect(2);
    EXPECT_EQ(half->state, 0);
    // 600 of 1200 seconds gives 0.5. Gems come to 1 x 0.5 x 1.2 = 0.6, cut to 0, and reward id
    // 999, which the item table lacks, adds no entry.
    EXPECT_FLOAT_EQ(half->RewardValue, 0.5f);
    ASSERT_EQ(half->itemlist.size(), 1u) << "gem 0.6 is cut to 0 and dropped; no equipment";
    EXPECT_EQ(Rec().gold(), 60);  // 1.2 x (0.5 x 101)
    EXPECT_EQ(Rec().gem(), 0);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(Task(2).state(), 1);
    EXPECT_EQ(Task(2).timing(), ServerTime().ToText());

    Later(5000);  // capped at one full accumulation
    auto full = Collect(2);
    // 5000 / 1200 is above 1 and is held at 1. Gold is 101 x 1.2 = 121.2, cut to 121, gems 1.2
    // become 1, and the full share also releases the equipment.
    EXPECT_FLOAT_EQ(full->RewardValue, 1.0f);
    EXPECT_EQ(Rec().gold(), 60 + 121);
    EXPECT_EQ(Rec().gem(), 1);
    EXPECT_EQ(Pieces(), 1);
    EXPECT_FALSE(full->GetExtraReward());

    // A task that was never started has nothing to collect.
    Task(3).set_state(0);
    const int gem = Rec().gem();
    EXPECT_EQ(Collect(3)->state, 1);
    EXPECT_EQ(Rec().gem(), gem);
}

TEST_F(DispatchTest, CooldownTasksShareOneExtraBonusAndAccumulatingTasksHaveTheirOwn) {
    for (int id : {1, 2, 3}) ASSERT_EQ(Start(id)->state, 0);
    Later(100);
    auto first = Collect(1);
    ASSERT_TRUE(first->GetExtraReward());
    ASSERT_EQ(first->GetExtraReward()->size(), 1u);
    EXPECT_EQ(Item::Count(*first->GetExtraReward()->front()), 7);
    // The bonus is the last entry of itemlist as well as the content of GetExtraReward(), the very
    // same object, so code that shows both lists must not count it twice.
    EXPECT_EQ(first->itemlist.back(), first->GetExtraReward()->front());
    EXPECT_EQ(Rec().gold(), 107);
    EXPECT_EQ(Rec().dispatchtaskextratime(), ServerTime().AddSeconds(600).ToText());

    // Task 3 has a cooldown like task 1, so it uses the shared time that the collect above has
    // just moved 600 seconds ahead.
    auto second = Collect(3);
    EXPECT_EQ(second->state, 0);
    EXPECT_FALSE(second->GetExtraReward()) << "the shared bonus is not due again yet";
    // Task 2 keeps its due time in its own record, so the collect of task 1 has not used up its
    // bonus.
    auto own = Collect(2);
    EXPECT_TRUE(own->GetExtraReward());
    EXPECT_EQ(Task(2).extratime(), ServerTime().AddSeconds(600).ToText());

    Later(600);
    EXPECT_TRUE(Collect(3)->GetExtraReward()) << "due again at the new time";
}

TEST_F(DispatchTest, AnEmptyBonusDrawGrantsNothingButStillMovesTheDueTime) {
    // 10 and 5 are the full map counts of n1 and n2, so two chapters count as cleared. That
    // selects the record with scale 2, a fixed wait of 50 seconds and loot table 1, whose item 999
    // is not configured.
    PrefileData::GetIns()->SetLevelData(0, 0, 10);
    PrefileData::GetIns()->SetLevelData(0, 1, 5);  // both chapters cleared: the bonus record for 2
    ASSERT_EQ(Start(3)->state, 0);
    Later(100);
    engine::LogCapture log;
    auto collect = Collect(3);
    EXPECT_EQ(collect->state, 0);
    EXPECT_FALSE(collect->GetExtraReward());
    EXPECT_EQ(collect->itemlist.size(), 1u);
    EXPECT_EQ(Rec().gem(), 10) << "scaled by the record for 2 chapters";
    // The due time moves even though the draw gave nothing; otherwise each later collect would
    // find the bonus still due and draw again.
    EXPECT_EQ(Rec().dispatchtaskextratime(), ServerTime().AddSeconds(50).ToText());
    EXPECT_TRUE(log.Contains("gave no item"));
}

TEST_F(DispatchTest, ACollectEndsTheTaskLessonReportsTheTaskAndChangesNothingWithoutServerTime) {
    ASSERT_EQ(PrefileData::GetIns()->GetTutorialStepState(TutorialStep::Task), 0);
    ASSERT_EQ(Start(1)->state, 0);
    Later(100);
    stampMode = StampMode::NoDate;
    auto offline = Collect(1);
    EXPECT_TRUE(offline->reslt);
    // A missing date gives the same -1 as a server error: no gold, and the finished run is not
    // counted, so it can still be collected below.
    EXPECT_EQ(offline->state, -1);
    EXPECT_EQ(Rec().gold(), 0);
    EXPECT_EQ(Task(1).rewardcount(), 0);

    stampMode = StampMode::Answer;
    reports.lines.clear();
    auto collect = Collect(1);
    EXPECT_EQ(collect->state, 0);
    EXPECT_EQ(PrefileData::GetIns()->GetTutorialStepState(TutorialStep::Task), 1);
    // 5 is the nameID of task 1, not its id.
    EXPECT_TRUE(Reported("FinishTask||5"));
    // The reward and the bonus are reported as two lines, 100 and 7, and are not summed to 107.
    EXPECT_TRUE(Reported("GetCurrecy|1|DispatchTaskReward|100"));
    EXPECT_TRUE(Reported("GetCurrecy|1|DispatchTaskReward|7"));
    Frame();
    EXPECT_TRUE(std::find(events.begin(), events.end(), "Equip") != events.end());
    EXPECT_EQ(OnDisk().dispatchtasklist(0).rewardcount(), 1);
}

TEST_F(DispatchTest, ARunTimeOfZeroCompletesOnAnyElapsedSecond) {
    ASSERT_EQ(Start(4)->state, 0);
    engine::LogCapture log;
    // Task 4 has a run time of 0, yet a collect in the same second is refused: some time has to
    // pass, and one second is enough.
    EXPECT_EQ(Collect(4)->state, 1) << "no time has passed";
    Later(1);
    EXPECT_EQ(Collect(4)->state, 0);
    EXPECT_TRUE(log.Contains("configuration error"));
}

// Checks the shipped tables instead of the small test table. It needs no fixture, since it parses
// the files itself and leaves the installed tables alone.
TEST(DispatchContentTest, TheShippedTasksAreConsistentAndEveryClearedChapterCountHasItsBonus) {
    auto table = Shipped<rec::DispatchTaskDataConfig>("DispatchTaskDataConfig.bytes.DispatchTaskDataConfig.txtpb");
    const std::set<int> items = ShippedItemIds();
    const int lootTables = Shipped<rec::LootDataConfig>("LootDataConfig.bytes.LootDataConfig.txtpb").levelloots_size();
    const int normalChapters =
        Shipped<rec::GameModeConfig>("GameModeConfig.bytes.GameModeConfig.txtpb").gamemodedatas(0).leveldatas_size();
    std::set<int> ids, kinds;
    for (const rec::DispatchTaskData& t : table.dispatchtaskdatas()) {
        SCOPED_TRACE(t.id());
        EXPECT_TRUE(ids.insert(t.id()).second);
        kinds.insert(t.tasktype());
        EXPECT_GT(t.carryouttime(), 0);
        if (t.tasktype() == rec::HaveCD) {
            // A cooldown of 0 is reported as a configuration error and never blocks a start, so
            // shipped cooldown tasks have to be above it.
            EXPECT_GT(t.cdtime(), 0);
            EXPECT_GT(t.carryoutcount(), 0);
        }
        // rewardIDs and rewardCounts are parallel lists: entry i of one belongs to entry i of the
        // other.
        ASSERT_EQ(t.rewardids_size(), t.rewardcounts_size());
        for (int id : t.rewardids()) EXPECT_TRUE(items.count(id)) << id;
    }
    EXPECT_EQ(kinds, (std::set<int>{rec::HaveCD, rec::NoCD}));
    std::set<int> counts;
    for (const rec::DispatchTaskExtraBonusData& b : table.dispatchtaskextrabonusdatas()) {
        SCOPED_TRACE(b.clearchapter());
        counts.insert(b.clearchapter());
        EXPECT_GT(b.rewardscale(), 0);
        // Strictly less, because an empty range falls back to its minimum and would take the
        // randomness out of the wait.
        EXPECT_LT(b.rewardmintime(), b.rewardmaxtime());
        ASSERT_GT(b.lootpoor().poorids_size(), 0);
        // Pool ids are zero-based positions in levelLoots, so they must stay below its size.
        for (int pool : b.lootpoor().poorids()) EXPECT_LT(pool, lootTables);
    }
    // Both ends are included, since a player may have cleared no chapter or all of them. A gap
    // would silently pay by a lower record, with a log line as the one sign.
    for (int n = 0; n <= normalChapters; ++n) EXPECT_TRUE(counts.count(n)) << n;
    EXPECT_GT(table.extrabonusvedioscale(), 1);
}

}  // namespace
}  // namespace game::test
