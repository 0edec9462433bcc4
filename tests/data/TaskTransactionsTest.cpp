// Claiming achievements, drawn daily tasks and daily chests: granted once, only when earned.
#include <gtest/gtest.h>

#include "data/claims/AchievementRewardAction.h"
#include "data/claims/TaskBoxRewardAction.h"
#include "data/claims/TaskRewardAction.h"
#include "tests/data/TaskFixture.h"

namespace game::test {
namespace {

class TaskTransactionsTest : public TaskFixture {};

// Each case resets the gems and writes the progress and claim state it needs, so unlike the chest
// cases below these do not depend on their order. The near miss is 999 of 1000.
TEST_F(TaskTransactionsTest, AnAchievementIsGrantedOnceAndOnlyWhenComplete) {
    struct Case {
        const char* name;
        int id, progress;
        bool claimed, reslt;
        int gemAfter;
    };
    const Case cases[] = {
        {"complete", 1, 1000, false, true, 20},
        {"claimed already", 1, 1000, true, false, 0},
        {"incomplete", 1, 999, false, false, 0},
        {"no rewards", 14, 0, false, false, 0},
        {"not in the record", 50, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rec().set_gem(0);
        reports.lines.clear();
        events.clear();
        rec::AchievementData handed;
        if (rec::AchievementData* a = Tasks().GetAchievementDataByID(c.id)) {
            a->set_completecount(c.progress);
            a->set_isgetreward(c.claimed);
            handed = *a;  // screens may hand in a copy
        } else {
            // An entry the record does not have, but with a reward of 20 gems attached. The gems
            // staying at 0 shows that the handed-in data alone is not enough for a grant.
            handed.set_id(c.id);
            handed.add_rewarditemids(20035);
            handed.add_rewarditemcount(20);
        }
        auto claim = std::make_shared<AchievementRewardAction>(&handed, Caller(), nullptr);
        // Kept from before the run, because the action replaces its list when it grants. Case 14
        // has no rewards, so its list is empty and there is nothing to keep.
        std::shared_ptr<rec::Item> shown = claim->itemlist.empty() ? nullptr : claim->itemlist[0];
        Run(claim);
        EXPECT_EQ(claim->reslt, c.reslt);
        EXPECT_EQ(Rec().gem(), c.gemAfter);
        EXPECT_EQ(claim->dataActionType, DataActionType::TaskReward);
        // Only the first case gets past this point, which is why the checks below can name the
        // text of achievement 1 and index 0 on disk.
        if (!c.reslt) continue;
        EXPECT_EQ(OnDisk().gem(), c.gemAfter);
        // The action was given a copy, so the claim has to be marked on the record's own entry;
        // marking only the copy would let it be claimed again.
        EXPECT_TRUE(Achievement(c.id).isgetreward());
        EXPECT_TRUE(OnDisk().achievementdatalist(0).isgetreward());
        ASSERT_EQ(claim->itemlist.size(), 1u);
        EXPECT_NE(claim->itemlist[0], shown) << "the granted items replace the shown ones";
        EXPECT_TRUE(Reported("FinishTask|Gain 1000 gold|1"));
        EXPECT_TRUE(Reported("GetCurrecy|2|TaskReward|20"));
        EXPECT_EQ(events, (std::vector<std::string>{"Currency:2"}));
    }
    // A null achievement is refused like the other bad cases.
    EXPECT_FALSE(Run(std::make_shared<AchievementRewardAction>(nullptr, Caller(), nullptr))->reslt);
}

TEST_F(TaskTransactionsTest, ADrawnDailyTaskIsGrantedOnceAndOnlyWhenComplete) {
    // Progress 5 meets the target of 5. The pointer leads into the record, so the second claim
    // below sees the state the first one left.
    rec::TaskData* task = Draw(1, 5);
    Rec().set_gold(0);
    auto first = Run(std::make_shared<TaskRewardAction>(task, Caller(), nullptr));
    EXPECT_TRUE(first->reslt);
    // Gold, one piece of equipment and a chest key; the checks below follow the first two into the
    // record.
    EXPECT_EQ(first->itemlist.size(), 3u);
    EXPECT_EQ(Rec().gold(), 50);
    EXPECT_EQ(Rec().equiplist_size(), 1);
    EXPECT_EQ(Rec().equiplist(0).equip().quality(), 0);
    EXPECT_TRUE(OnDisk().taskdatalist(0).isgetreward());
    EXPECT_EQ(Counter(TaskType::GetGoldNum), 50) << "the grant's bookkeeping ran";

    auto again = Run(std::make_shared<TaskRewardAction>(task, Caller(), nullptr));
    EXPECT_FALSE(again->reslt);
    // 0 of 1, so this one is refused for being unfinished and not for being claimed.
    rec::TaskData* open = Draw(2, 0);
    engine::LogCapture log;
    EXPECT_FALSE(Run(std::make_shared<TaskRewardAction>(open, Caller(), nullptr))->reslt);
    EXPECT_TRUE(log.Contains("task 2 is not complete"));
    // Still the amounts of the first grant, so neither refused claim added anything.
    EXPECT_EQ(Rec().gold(), 50);
    EXPECT_EQ(Rec().equiplist_size(), 1);
}

// The rows run against one record without a reset: gems and gold are running totals and a claimed
// chest stays claimed. The second row is refused only because the first succeeded.
TEST_F(TaskTransactionsTest, ADailyChestIsGrantedOnceAndOnlyWithEnoughDailyTasksDone) {
    struct Case {
        int index, tasksDone;
        bool reslt;
        int gemAfter, goldAfter;
    };
    // Chest 0 needs no finished task and chest 1 needs one. Index 2 is past the two configured
    // chests and -1 is before them, so both are refused whatever has been done.
    const Case cases[] = {
        {0, 0, true, 5, 0},
        {0, 0, false, 5, 0},  // claimed already
        {1, 0, false, 5, 0},  // needs one daily task complete
        {1, 1, true, 5, 100},
        {2, 1, false, 5, 100},
        {-1, 1, false, 5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chest " << c.index << " tasks " << c.tasksDone);
        // Adds at most one finished task per row, which is enough because the column only rises
        // from 0 to 1.
        if (c.tasksDone > Tasks().GetDailyTaskCompletNum()) Draw(2, 1);
        auto claim = Run(std::make_shared<TaskBoxRewardAction>(c.index, Caller(), nullptr));
        EXPECT_EQ(claim->reslt, c.reslt);
        EXPECT_EQ(Rec().gem(), c.gemAfter);
        EXPECT_EQ(Rec().gold(), c.goldAfter);
        if (c.reslt) {
            EXPECT_EQ(OnDisk().taskboxstate(c.index), 1);
            // Chest 0 pays 5 gems, reported as currency 2, and chest 1 pays 100 gold, reported as
            // currency 1.
            EXPECT_TRUE(Reported(c.index == 0 ? "GetCurrecy|2|TaskBoxReward|5" : "GetCurrecy|1|TaskBoxReward|100"));
        }
    }
}

}  // namespace
}  // namespace game::test
