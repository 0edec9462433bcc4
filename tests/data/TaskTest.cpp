// The achievement keeper: the merge at sign-in, the list shown to the player, progress reports,
// texts, reward lists and the go-to pages; and the shipped task table.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "ItemDataConfig.pb.h"
#include "data/record/AchievementData.h"
#include "data/claims/TaskDalayReward.h"
#include "data/record/TaskData.h"
#include "tests/data/TaskFixture.h"

namespace game::test {
namespace {

class TaskTest : public TaskFixture {};

// Starts from a hand-made record that is too short everywhere: one counter, one chest state and
// three achievements out of order. Signing in must complete it without losing what is still valid.
TEST_F(TaskTest, SignInPadsTheCountersAndMergesSavedProgressByIdWithTheConfiguredGoals) {
    rec::PrefileData& d = Rec();
    d.clear_achievementdatalist();
    d.clear_tasktypevalue();
    d.add_tasktypevalue(42);
    d.clear_taskboxstate();
    d.add_taskboxstate(1);
    auto save = [&](int id, int progress, bool claimed, int target) {
        rec::AchievementData* a = d.add_achievementdatalist();
        a->set_id(id);
        a->set_completecount(progress);
        a->set_isgetreward(claimed);
        a->set_tasktargetcount(target);
    };
    // Saved as 50 of 999 while the table asks for 10, so it has to come back as 10 of 10.
    save(3, 50, false, 999);  // an older goal: the configured target wins and clamps the progress
    save(77, 5, true, 5);     // no longer configured
    save(1, 400, true, 1000);
    PrefileData::GetIns()->SavePrefile();
    SignIn();

    const rec::PrefileData disk = OnDisk();
    // The same checks run on the record in memory and on the one read back from disk, so a merge
    // that is not saved fails too.
    for (const rec::PrefileData* r : {static_cast<const rec::PrefileData*>(&Rec()), &disk}) {
        // The size follows the table and not the save: entry 77 is dropped and the achievements
        // the save lacked are added with no progress.
        ASSERT_EQ(r->achievementdatalist_size(), Tasks().Config().achievements_size());
        for (int i = 0; i < r->achievementdatalist_size(); ++i) {
            const rec::AchievementData& a = r->achievementdatalist(i);
            EXPECT_EQ(a.id(), Tasks().Config().achievements(i).id()) << "configured order";
            int progress = a.id() == 1 ? 400 : a.id() == 3 ? 10 : 0;
            EXPECT_EQ(a.completecount(), progress) << a.id();
            EXPECT_EQ(a.isgetreward(), a.id() == 1) << a.id();
        }
        // Index 2 holds ID 3 because the list is in table order; its saved goal of 999 has given
        // way to 10.
        EXPECT_EQ(r->achievementdatalist(2).tasktargetcount(), 10);
        ASSERT_EQ(r->tasktypevalue_size(), PrefileData::TaskTypeCount);
        EXPECT_EQ(r->tasktypevalue(0), 42);
        // The claimed first chest stays claimed and the two added slots start unclaimed.
        EXPECT_EQ(std::vector<int>(r->taskboxstate().begin(), r->taskboxstate().end()), (std::vector<int>{1, 0, 0}));
    }
}

// Achievements 2 and 9 are missing at first: 2 waits for the claim of 1, and 9 waits for 99, which
// does not exist. Within the complete and the incomplete group the table order is kept.
TEST_F(TaskTest, TheShownListSkipsClaimedAndLockedAchievementsAndPutsCompleteOnesFirst) {
    SetCounter(TaskType::GetGoldNum, 1000);
    Rec().set_level(5);
    std::vector<int> shown = Ids(Tasks().GetCurrAchievementDataList());
    // Complete are 1 (1000 of 1000), 7 (level 5 of 5), 13 (1000 is above 300) and 14, whose target
    // of 0 is met with no progress.
    EXPECT_EQ(shown, (std::vector<int>{1, 7, 13, 14, 3, 4, 5, 6, 8, 10, 11, 12}));

    Achievement(1).set_isgetreward(true);
    Achievement(13).set_isgetreward(true);
    shown = Ids(Tasks().GetCurrAchievementDataList());
    // Claiming 1 unlocks 2, which stands among the incomplete ones with 1000 of 5000. Claiming 13
    // only removes it, as nothing depends on it.
    EXPECT_EQ(shown, (std::vector<int>{7, 14, 2, 3, 4, 5, 6, 8, 10, 11, 12}));
    EXPECT_EQ(Achievement(2).completecount(), 1000) << "joins with everything counted so far";
    EXPECT_EQ(Tasks().GetAchievementDataByID(9)->completecount(), 0);
    EXPECT_EQ(Tasks().GetAchievementDataByID(99), nullptr);
}

// Progress is worked out while the list is built, so the call to GetCurrAchievementDataList has to
// come between setting the sources and reading the results.
TEST_F(TaskTest, ProgressIsTakenFromTheSourceOfEachKind) {
    SetCounter(TaskType::KillAnyMonsterNum, 25);
    // Below the level 7 piece added further down, so the listing has to raise it.
    SetCounter(TaskType::EquipPlusLevel, 4);
    Rec().set_level(3);
    // Mode and chapter are zero-based here while the target ids in the table count from 1.
    // Achievement 4 with target 2 therefore reads index 1 and gets 3, not the 10 stored for the
    // first chapter.
    PrefileData::GetIns()->SetLevelData(0, 0, 10);
    PrefileData::GetIns()->SetLevelData(0, 1, 3);
    PrefileData::GetIns()->SetLevelData(1, 0, 6);
    AddPiece(40001, 0, 7);
    Achievement(8).set_completecount(2);
    Tasks().GetCurrAchievementDataList();

    const std::pair<int, int> cases[] = {
        {3, 10},  // counter 25, clamped to the target
        {4, 3},   // normal chapter number 2
        {5, 6},   // hard chapter number 1
        {6, 7},   // the kept level rises to the level owned
        {7, 3},   // player level
        {8, 2},   // logins have no source: kept
        {11, 0},  // chapter number 0
        {12, 0},  // no chapter 9
    };
    for (auto [id, progress] : cases) EXPECT_EQ(Achievement(id).completecount(), progress) << id;

    // With no equipment left, a progress taken from the owned pieces alone would fall back to 0.
    Rec().clear_equiplist();
    Tasks().GetCurrAchievementDataList();
    EXPECT_EQ(Counter(TaskType::EquipPlusLevel), 7) << "the highest level stays when the piece goes";
    EXPECT_EQ(Achievement(6).completecount(), 7);
}

// The steps share one record and build on each other, so the expected counters are running totals:
// gold goes 200, 700, 700, 1100, 1150. Reordering or removing a step changes the numbers of the
// later ones.
TEST_F(TaskTest, EachReportCountsOnceAndMovesOnlyTheMatchingIncompleteAchievements) {
    SetCounter(TaskType::GetGoldNum, 200);
    Achievement(8).set_completecount(2);
    struct Step {
        TaskType type;
        int target, num;
        int counter;         // of the step's kind afterwards
        int id, progress;    // an achievement to look at afterwards
        bool event;
    };
    // A report sends the event when it matches a shown, incomplete achievement, even if the
    // progress does not move. The second step adds 0 gold and still sends it, because achievement
    // 1 stands at 700 of 1000. In the fourth step 1 and 13 are complete and 2 is still locked, so
    // there is no event. The counter belongs to the kind and not to the target id: the piece
    // reported for id 3 moves nothing at first, but is part of the 2 that achievement 10 shows
    // after the report for id 2.
    const Step steps[] = {
        {TaskType::GetGoldNum, 0, 500, 700, 1, 700, true},   // two gold goals: counted once
        {TaskType::GetGoldNum, 0, 0, 700, 13, 300, true},
        {TaskType::GetGoldNum, 0, 400, 1100, 1, 1000, true},
        {TaskType::GetGoldNum, 0, 50, 1150, 1, 1000, false},  // all complete, still counted
        {TaskType::Login, 0, 1, 0, 8, 2, true},               // no source: matched, unchanged
        {TaskType::GetEquipNum, 3, 1, 1, 10, 0, false},       // another target id
        {TaskType::GetEquipNum, 2, 1, 2, 10, 2, true},
        {TaskType::EquipComposeNum, 0, 1, 1, 10, 2, false},   // nothing of the kind configured
        {TaskType::KillBossNum, 0, 1, 0, 10, 2, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(s.type) << " num " << s.num);
        // Emptied for each step so that the comparison below sees only what this report sent.
        events.clear();
        Tasks().SetTriggerAchievementTask(s.type, s.target, s.num);
        // The frame has to run before the checks on the saved counter and the received events.
        Frame();
        EXPECT_EQ(Counter(s.type), s.counter);
        EXPECT_EQ(OnDisk().tasktypevalue(static_cast<int>(s.type) - 1), s.counter);
        EXPECT_EQ(Achievement(s.id).completecount(), s.progress);
        EXPECT_EQ(events, s.event ? std::vector<std::string>{"Task"} : std::vector<std::string>{});
    }

    // A goal unlocked by a claim joins the reports only once the list is built again.
    Achievement(1).set_isgetreward(true);
    // Counted as 1150 + 100 = 1250, although achievement 2 does not show it yet.
    Tasks().SetTriggerAchievementTask(TaskType::GetGoldNum, 0, 100);
    EXPECT_EQ(Achievement(2).completecount(), 0);
    Tasks().GetCurrAchievementDataList();
    EXPECT_EQ(Achievement(2).completecount(), 1250);

    PrefileData::Forget();
    // There is no expectation to check here; the call only has to return without a record.
    Tasks().SetTriggerAchievementTask(TaskType::GetGoldNum, 0, 100);  // no record: nothing happens
}

// Both kinds of record share the rule: 50 against a target of 30 is stored as 30, and 29 stays one
// short of complete.
TEST_F(TaskTest, AProgressSetterNeverPassesTheTarget) {
    rec::AchievementData a;
    a.set_tasktargetcount(30);
    AchievementData::SetCompleteCount(a, 50);
    EXPECT_EQ(a.completecount(), 30);
    EXPECT_TRUE(AchievementData::IsComplete(a));
    rec::TaskData t;
    t.set_tasktargetcount(30);
    TaskData::SetCompleteCount(t, 29);
    EXPECT_EQ(t.completecount(), 29);
    EXPECT_FALSE(TaskData::IsComplete(t));
}

// %s takes the target count and %a the chapter name. For a hard chapter the suffix follows the
// count and the name stays the plain one, hence "Desert: 8 (Hard)". The daily task has no chapter,
// so %a falls back to the text for any chapter.
TEST_F(TaskTest, DescriptionsFillTheCountAndTheChapterName) {
    EXPECT_EQ(AchievementData::DesStr(Achievement(1)), "Gain 1000 gold");
    EXPECT_EQ(AchievementData::DesStr(Achievement(4)), "Clear Forest: 5 maps");
    EXPECT_EQ(AchievementData::DesStr(Achievement(5)), "Clear Desert: 8 (Hard) maps");
    EXPECT_EQ(TaskData::DesStr(Tasks().Config().taskdatas(0)), "Kill 5 in any chapter");
}

// The three record types read the same pair of id and count lists, but what a count means depends
// on the record and the item.
TEST_F(TaskTest, RewardListsFollowEachRecordsParaRule) {
    engine::LogCapture log;
    ItemList achievement = AchievementData::RewardItemDataList(Achievement(1));
    // Two rewards are configured, but the unknown item 999 is left out with a log line instead of
    // failing the whole list.
    ASSERT_EQ(achievement.size(), 1u);
    EXPECT_EQ(achievement[0]->gemitem().count(), 20);
    EXPECT_TRUE(log.Contains("reward item 999 is not configured"));

    ItemList task = TaskData::RewardItemDataList(Tasks().Config().taskdatas(0));
    ASSERT_EQ(task.size(), 3u);
    // Of the configured counts 50, 3 and 7 only the gold's shows up: the piece has quality 0 and
    // there is one chest key.
    EXPECT_EQ(task[0]->golditem().count(), 50);
    EXPECT_EQ(task[1]->equip().quality(), 0);
    EXPECT_EQ(task[2]->chestkey().count(), 1);

    ItemList box = TaskDalayReward::RewardItemDataList(*Tasks().GetTaskDalayReward(1));
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->golditem().count(), 100);
    // Chests are looked up by index. The table has two, so 2 is just past the end, and it gives
    // null like the negative index.
    EXPECT_EQ(Tasks().GetTaskDalayReward(2), nullptr);
    EXPECT_EQ(Tasks().GetTaskDalayReward(-1), nullptr);
    EXPECT_EQ(Rec().gold(), 0) << "lists are not applied";
}

TEST_F(TaskTest, DrawnDailyTasksListReadyOnesFirstAndClaimedOnesLast) {
    Draw(2, 1)->set_isgetreward(true);
    Draw(1, 0);
    Draw(2, 1);
    std::vector<std::pair<int, int>> order;
    for (const rec::TaskData* t : Tasks().GetRandomTaskDataList()) order.push_back({t->id(), t->completecount()});
    // Ready, then unfinished, then claimed: the claimed task was drawn first and still ends up
    // behind the unfinished one.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 1}, {1, 0}, {2, 1}}));
    // Claimed tasks still count as completed; otherwise collecting a reward would take away
    // progress towards the daily chests.
    EXPECT_EQ(Tasks().GetDailyTaskCompletNum(), 2);
}

TEST_F(TaskTest, TheGoToButtonNamesTheLobbyPageOfTheKind) {
    std::vector<int> pages;
    // Runs one past each end of the kinds 1 to 17; both outside values give -1, as does kind 1,
    // which has no page.
    for (int kind = 0; kind <= 18; ++kind) pages.push_back(TaskDataConfig::GoToTaskPage(kind));
    EXPECT_EQ(pages, (std::vector<int>{-1, -1, 2, 1, 4, 2, 2, 2, 2, 2, 4, 2, 4, 1, 1, 1, 2, 2, -1}));
    std::vector<int> asked;
    // Asked before a hook is set: nothing is recorded and nothing may fail.
    Tasks().GoToTask(12);
    TaskDataConfig::SetGoToPageHook([&](int page) { asked.push_back(page); });
    Tasks().GoToTask(14);
    Tasks().GoToTask(1);
    // Only kind 14 arrives, with its page 1. Kind 1 has page -1, so the hook is not called for it.
    EXPECT_EQ(asked, (std::vector<int>{1}));
}

// A file that cannot be opened gives an empty string rather than an error.
std::string Source(const std::string& rel) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/_config/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Needs no fixture, because it parses the shipped files itself and checks the references between
// them.
TEST(TaskContentTest, TheShippedTaskTableNamesExistingItemsChaptersAndPrerequisites) {
    auto tasks = ParseText<rec::TaskDataConfig>(Source("TaskConfig.bytes.TaskDataConfig.txtpb").c_str());
    auto items = ParseText<rec::ItemDataConfig>(Source("ItemConfig.bytes.ItemDataConfig.txtpb").c_str());
    auto modes = ParseText<rec::GameModeConfig>(Source("GameModeConfig.bytes.GameModeConfig.txtpb").c_str());
    std::set<int> itemIds, achievementIds;
    for (const auto& e : items.itemdatas()) itemIds.insert(e.key());
    auto rewardsExist = [&](const auto& ids, const auto& counts, const std::string& what) {
        EXPECT_GT(ids.size(), 0) << what;
        // The two lists are paired by position, so a missing count would shift or drop a reward.
        EXPECT_EQ(ids.size(), counts.size()) << what;
        for (int id : ids) EXPECT_TRUE(itemIds.count(id)) << what << " rewards " << id;
    };
    for (const auto& a : tasks.achievements()) {
        std::string what = "achievement " + std::to_string(a.id());
        // Inserting reports false for an id already seen, so the same set finds duplicates and
        // serves the prerequisite check below.
        EXPECT_TRUE(achievementIds.insert(a.id()).second) << what;
        EXPECT_TRUE(a.tasktype() >= 1 && a.tasktype() <= 17) << what;
        EXPECT_GT(a.tasktargetcount(), 0) << what;
        rewardsExist(a.rewarditemids(), a.rewarditemcount(), what);
        if (a.tasktype() == 11 || a.tasktype() == 17) {
            // Kind 11 refers to the first mode and kind 17 to the second. Chapter numbers start at
            // 1, so the last valid one equals the number of chapters.
            int mode = a.tasktype() == 11 ? 0 : 1;
            EXPECT_TRUE(a.tasktargetid() >= 1 && a.tasktargetid() <= modes.gamemodedatas(mode).leveldatas_size()) << what;
        }
    }
    // A second pass, because a prerequisite may stand after the achievement that names it.
    for (const auto& a : tasks.achievements()) {
        if (a.preachievementid() != 0) { EXPECT_TRUE(achievementIds.count(a.preachievementid())) << a.id(); }
    }
    for (const auto& t : tasks.taskdatas()) rewardsExist(t.rewarditemids(), t.rewarditemcount(), "task " + std::to_string(t.id()));
    // Also guards the loops, which would pass without checking anything if the table were empty.
    EXPECT_EQ(tasks.taskdalayrewards_size(), 3);
    for (const auto& b : tasks.taskdalayrewards()) rewardsExist(b.rewarditemids(), b.rewarditemcount(), "daily chest");
}

}  // namespace
}  // namespace game::test
