// The tasks page: achievement and daily chest claims pressed twice grant once, and the go-to
// buttons turn the lobby's pager.
#include <gtest/gtest.h>

#include "tests/ui/meta/tasks/BoardsFixture.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/tasks/UIDailyTaskBoard.h"
#include "ui/meta/tasks/UIMissionBoard.h"

namespace game::test {
namespace {

class TasksPageTest : public BoardsFixture {
protected:
    static UIMissionBoard& Page(UIMain& lobby) {
        return *lobby.ScrollPage->uipagelist[ScrollPage::Tasks]->GetComponent<UIMissionBoard>();
    }
    // Two of the day's tasks, drawn and complete: enough for the first chest.
    static void DrawCompleteDailyTasks() {
        for (const rec::TaskData& t : TaskDataConfig::GetIns().Config().taskdatas()) {
            if (Rec().taskdatalist_size() == 2) break;
            rec::TaskData* drawn = Rec().add_taskdatalist();
            *drawn = t;
            drawn->set_completecount(t.tasktargetcount());
        }
    }
};

TEST_F(TasksPageTest, AnAchievementClaimPressedTwiceGrantsOnce) {
    Rec().mutable_tasktypevalue()->Set(static_cast<int>(TaskType::GetGoldNum) - 1, 1000);  // "gain 1000 gold" done
    UIMain& lobby = LobbyAt(ScrollPage::Tasks);
    Page(lobby).OnClickTaskBtn(UIMissionBoard::Achievement);
    RunUntilSettled();
    TapButton("AchievementRewardButton1");
    TapButton("AchievementRewardButton1");
    RunUntilSettled();
    Run(1);
    EXPECT_EQ(Rec().gem(), 120);
    EXPECT_TRUE(TaskDataConfig::GetIns().GetAchievementDataByID(1)->isgetreward());
    EXPECT_TRUE(lobby.isRefresh);
}

TEST_F(TasksPageTest, ADailyChestClaimPressedTwiceGrantsOnce) {
    DrawCompleteDailyTasks();
    UIMain& lobby = LobbyAt(ScrollPage::Tasks);
    UIMissionBoard& page = Page(lobby);
    page.OnClickTaskBtn(UIMissionBoard::Daily);
    ASSERT_EQ(page.dailyboard->BoxState(0), 1);
    EXPECT_EQ(page.dailyboard->BoxState(1), 0);
    const int gold = Rec().gold();
    TapButton("TaskBox0");
    TapButton("TaskBoxClaimButton");
    TapButton("TaskBoxClaimButton");
    RunUntilSettled();
    EXPECT_EQ(Rec().gold(), gold + 300);
    EXPECT_EQ(Rec().taskboxstate(0), 1);
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIReward);  // the chest popup made way for the reward
    Run(0.5f);
    EXPECT_EQ(page.dailyboard->BoxState(0), 2);
    // Claimed, the chest's popup offers no claim.
    TapButton("TaskBox0");
    TapButton("TaskBoxClaimButton");
    RunUntilSettled();
    EXPECT_EQ(Rec().gold(), gold + 300);
}

TEST_F(TasksPageTest, GoToButtonsTurnThePagerToWhereTheTaskIsDone) {
    UIMain& lobby = LobbyAt(ScrollPage::Tasks);
    const std::pair<int, int> cases[] = {{14, ScrollPage::Equipment}, {12, ScrollPage::Shop}, {6, ScrollPage::Level},
                                         {1, ScrollPage::Level}, {18, ScrollPage::Level}};
    for (auto [kind, page] : cases) {
        lobby.ScrollPage->OnPageBtn(ScrollPage::Level);
        TaskDataConfig::GetIns().GoToTask(kind);
        EXPECT_EQ(lobby.ScrollPage->TargetPage(), page) << kind;
    }
    // Under a popup the hook leaves the pager alone.
    Open(UIType::UIBuyPower);
    TaskDataConfig::GetIns().GoToTask(14);
    EXPECT_EQ(lobby.ScrollPage->TargetPage(), ScrollPage::Level);
}

}  // namespace
}  // namespace game::test
