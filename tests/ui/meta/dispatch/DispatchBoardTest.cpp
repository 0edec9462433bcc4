// The dispatch board on the tasks page: its time format, and rows drawn and pressed on the
// service's clock, including a clock that moved back and a service that gives no time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/inventory/RedPointItem.h"
#include "data/inventory/RedPointManager.h"
#include "tests/ui/meta/tasks/BoardsFixture.h"
#include "ui/framework/UIAddNumAnimation.h"
#include "ui/framework/UIItemBox.h"
#include "ui/meta/dispatch/DispatchTimeText.h"
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"
#include "ui/meta/dispatch/UIDispatchTaskItem.h"
#include "ui/meta/lobby/ScrollPage.h"

namespace game::test {
namespace {

class DispatchBoardTest : public BoardsFixture {
protected:
    static rec::DispatchTask& Task(int id) { return *DispatchTask::Find(id); }
    // The row of a task on the lobby's dispatch board; null when it was not drawn.
    static UIDispatchTaskItem* Row(int id) {
        for (UIDispatchTaskItem* row : UIManager::Ins->uipara->GetComponentsInChildren<UIDispatchTaskItem>())
            if (row->TaskId() == id) return row;
        return nullptr;
    }
    static float Width(const engine::Ref<engine::RectTransform>& bar) { return bar->sizeDelta().x; }
};

TEST_F(DispatchBoardTest, TimeFormatWritesHoursMinutesAndSecondsThatAreThere) {
    const std::pair<long long, const char*> cases[] = {{0, "0s"},      {59, "59s"},     {60, "1m"},
                                                       {3600, "1h"},   {3661, "1h1m1s"}, {7260, "2h1m"},
                                                       {3601, "1h1s"}, {-5, "0s"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(DispatchTimeText::Format(seconds), text) << seconds;
    EXPECT_EQ(DispatchTimeText::Line(17195, 30, 90), "Cooling down 30s/1m30s");
}

TEST_F(DispatchBoardTest, AClockThatMovedBackDrawsAnEmptyBarAndNoNegativeTime) {
    // Task 1 runs for 30 minutes; its saved start lies an hour after what the service now says.
    Task(1).set_state(1);
    DispatchTask::SetTiming(Task(1), ServerTime().AddSeconds(3600));
    // Task 2 cools down for 8 hours since an hour after the service's time.
    DispatchTask::SetTiming(Task(2), ServerTime().AddSeconds(3600));
    LobbyAt(ScrollPage::Tasks);
    UIDispatchTaskItem* running = Row(1);
    UIDispatchTaskItem* cooling = Row(2);
    ASSERT_TRUE(running && cooling);
    Run(2.5f);  // the rows' own clocks run on
    EXPECT_EQ(running->cdtimetext->text(), "On the job 0s/30m");
    EXPECT_EQ(Width(running->addbar), 0);
    EXPECT_FALSE(running->rewardbtn->interactable());
    EXPECT_EQ(cooling->cdtimetext->text(), "Cooling down 0s/8h");
    EXPECT_EQ(Width(cooling->cdbar), 0);
    EXPECT_FALSE(cooling->startbtn->interactable());
}

TEST_F(DispatchBoardTest, WithoutServerTimeStartAndCollectChangeNothingAndSaySo) {
    // Task 1 is ready to start; task 3 accumulates and has run a full day.
    Task(3).set_state(1);
    DispatchTask::SetTiming(Task(3), ServerTime().AddDays(-1));
    LobbyAt(ScrollPage::Tasks);
    ASSERT_TRUE(Row(1) && Row(3));
    ASSERT_TRUE(Row(1)->startbtn->interactable());
    ASSERT_TRUE(Row(3)->rewardbtn->interactable());
    const std::string before = Rec().SerializeAsString();
    ServiceDown();
    TapButton("DispatchStartButton1");
    RunUntilSettled();
    EXPECT_EQ(LastToast(), "Network error.");
    toasts.clear();
    TapButton("DispatchRewardButton3");
    RunUntilSettled();
    EXPECT_EQ(LastToast(), "Network error.");
    EXPECT_EQ(Rec().SerializeAsString(), before);
    EXPECT_TRUE(UIMain::Current()->isRefresh);  // the header follows the currencies again
}

TEST_F(DispatchBoardTest, StartAndCollectOnTheServiceClockEachPressedTwiceRunOnce) {
    LobbyAt(ScrollPage::Tasks);
    TapButton("DispatchStartButton1");
    TapButton("DispatchStartButton1");
    RunUntilSettled();
    EXPECT_EQ(Task(1).state(), 1);
    EXPECT_EQ(Task(1).timing(), ServerTime().ToText());
    UIDispatchTaskItem* row = Row(1);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->rewardbtn->interactable());

    serverSeconds += 1800;
    Row(1)->gameObject().GetComponentInParent<UIDispatchTaskBoard>()->SetDispatchTaskBoard();
    RunUntilSettled();
    const int gold = Rec().gold();
    TapButton("DispatchRewardButton1");
    TapButton("DispatchRewardButton1");
    RunUntilSettled();
    EXPECT_EQ(Task(1).rewardcount(), 1);
    EXPECT_GT(Rec().gold(), gold);
}

TEST_F(DispatchBoardTest, ARowsDotShowsWhileItsTaskRunsAndComesBackAfterAPress) {
    // Task 1 has run its 30 minutes: its dot is wanted while the claim button shows.
    PrefileData::GetIns()->SetTutorialStepState(TutorialStep::UnLockTask, 1, false);
    Task(1).set_state(1);
    DispatchTask::SetTiming(Task(1), ServerTime().AddSeconds(-2000));
    LobbyAt(ScrollPage::Tasks);
    UIDispatchTaskItem* row = Row(1);
    ASSERT_TRUE(row);
    auto* dot = row->redpointpos->gameObject().GetComponentInChildren<RedPointItem>(true);
    ASSERT_NE(dot, nullptr);
    auto seen = [&] { return dot->ShowState() && dot->gameObject().activeInHierarchy(); };
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::DispatchTask);
    EXPECT_TRUE(seen());
    // A claim that the service cannot answer hides the dot for the press only.
    ServiceDown();
    TapButton("DispatchRewardButton1");
    EXPECT_FALSE(seen());
    RunUntilSettled();
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::DispatchTask);
    EXPECT_TRUE(seen());
}

TEST_F(DispatchBoardTest, AnAccumulatingRowFloatsTheRiseOfWhatItEarnedSoFar) {
    // Task 3 gathers gold and a material over 8 hours and has run for two.
    Task(3).set_state(1);
    DispatchTask::SetTiming(Task(3), ServerTime().AddSeconds(-7200));
    LobbyAt(ScrollPage::Tasks);
    UIDispatchTaskItem* row = Row(3);
    ASSERT_TRUE(row);
    // The floats now on the row, taken off it; and the counts its cells show so far.
    auto takeFloats = [&] {
        std::vector<std::string> texts;
        for (UIAddNumAnimation* gain : row->gameObject().GetComponentsInChildren<UIAddNumAnimation>()) {
            texts.push_back(gain->numtext->text());
            engine::Destroy(&gain->gameObject());
        }
        return texts;
    };
    auto got = [&] {
        std::vector<int> counts;
        for (UIItemBox* cell : row->rewardcontent->gameObject().GetComponentsInChildren<UIItemBox>())
            counts.push_back(std::stoi(cell->numtext->text()));
        return counts;
    };
    EXPECT_TRUE(takeFloats().empty());  // the first draw announces nothing
    struct Case {
        bool play;
        long long seconds;  // since the start
        bool floats;
    } cases[] = {
        {true, 10800, true},    // an hour more: each count's rise floats
        {true, 10800, false},   // no rise, no float
        {false, 14400, false},  // a plain redraw stays quiet
        {true, 18000, true},    // and the next rise is counted from what was last shown
    };
    for (const Case& c : cases) {
        const std::vector<int> before = got();
        row->SetPlayAddNumState(c.play);
        row->SetInfo(Task(3), ServerTime().AddSeconds(c.seconds - 7200));
        const std::vector<int> after = got();
        ASSERT_EQ(after.size(), 2u);
        std::vector<std::string> expected;
        for (size_t i = 0; c.floats && i < after.size(); ++i)
            if (after[i] > before[i]) expected.push_back("+" + std::to_string(after[i] - before[i]));
        if (c.floats) EXPECT_FALSE(expected.empty()) << c.seconds;
        EXPECT_EQ(takeFloats(), expected) << c.seconds;
    }
}

}  // namespace
}  // namespace game::test
