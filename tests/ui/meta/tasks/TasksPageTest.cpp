// The tasks page: achievement and daily chest claims pressed twice grant once, and the go-to
// buttons turn the lobby's pager.
#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/meta/tasks/BoardsFixture.h"
#include "tests/ui/framework/ScreenTaps.h"
#include "ui/framework/UIItemDes.h"
#include "ui/meta/equipment/EquipmentScreens.h"
#include "ui/meta/equipment/UIActorBoard.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/shop/ShopScreens.h"
#include "ui/meta/shop/UIGetJump.h"
#include "ui/meta/shop/UIGetJumpItem.h"
#include "ui/meta/tasks/UIAchievementTaskBoard.h"
#include "ui/meta/tasks/UIDailyTaskBoard.h"
#include "ui/meta/tasks/UIMissionBoard.h"

namespace game::test {
namespace {

// Adds two helpers to the boards fixture: one reaches the mission board inside the lobby's pager,
// the other fills the player's record with finished daily tasks. The tests press buttons or call
// the handlers, then read the outcome from the record, the pager and the popup stack.
class TasksPageTest : public BoardsFixture {
protected:
    static UIMissionBoard& Page(UIMain& lobby) {
        return *lobby.ScrollPage->uipagelist[ScrollPage::Tasks]->GetComponent<UIMissionBoard>();
    }
    // Two of the day's tasks, drawn and complete: enough for the first chest.
    static void DrawCompleteDailyTasks() {
        // Copies table entries in order until the record holds two, counting those already there,
        // and raises each one's progress to its own target so that it reads as complete.
        for (const rec::TaskData& t : TaskDataConfig::GetIns().Config().taskdatas()) {
            if (Rec().taskdatalist_size() == 2) break;
            rec::TaskData* drawn = Rec().add_taskdatalist();
            *drawn = t;
            drawn->set_completecount(t.tasktargetcount());
        }
    }
};

TEST_F(TasksPageTest, AnAchievementClaimPressedTwiceGrantsOnce) {
    // The list is zero-based while the task types count from 1, hence the minus one. Set
    // overwrites an existing element, so the list must already reach that index.
    Rec().mutable_tasktypevalue()->Set(static_cast<int>(TaskType::GetGoldNum) - 1, 1000);  // "gain 1000 gold" done
    UIMain& lobby = LobbyAt(ScrollPage::Tasks);
    Page(lobby).OnClickTaskBtn(UIMissionBoard::Achievement);
    RunUntilSettled();
    TapButton("AchievementRewardButton1");
    TapButton("AchievementRewardButton1");
    RunUntilSettled();
    Run(1);
    // The fixture starts with 100 gems and the achievement pays 20; a second grant would show as
    // 140.
    EXPECT_EQ(Rec().gem(), 120);
    EXPECT_TRUE(TaskDataConfig::GetIns().GetAchievementDataByID(1)->isgetreward());
    EXPECT_TRUE(lobby.isRefresh);
}

TEST_F(TasksPageTest, ADailyChestClaimPressedTwiceGrantsOnce) {
    DrawCompleteDailyTasks();
    UIMain& lobby = LobbyAt(ScrollPage::Tasks);
    UIMissionBoard& page = Page(lobby);
    page.OnClickTaskBtn(UIMissionBoard::Daily);
    // BoxState is 0 for a chest not yet reached, 1 for one ready to claim and 2 for one already
    // claimed. Two finished tasks reach the first chest but not the second.
    ASSERT_EQ(page.dailyboard->BoxState(0), 1);
    EXPECT_EQ(page.dailyboard->BoxState(1), 0);
    const int gold = Rec().gold();
    TapButton("TaskBox0");
    TapButton("TaskBoxClaimButton");
    TapButton("TaskBoxClaimButton");
    RunUntilSettled();
    EXPECT_EQ(Rec().gold(), gold + 300);
    // The record uses its own coding: 1 here means claimed, while the board reports the same chest
    // as 2 further down.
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
        // Each round starts from the level page, so a turn made by the previous kind can't carry
        // over into this one.
        lobby.ScrollPage->OnPageBtn(ScrollPage::Level);
        TaskDataConfig::GetIns().GoToTask(kind);
        // No frame has run since the call, so the check reads the page the pager is heading for,
        // not the one it currently shows.
        EXPECT_EQ(lobby.ScrollPage->TargetPage(), page) << kind;
    }
    // Under a popup the hook leaves the pager alone.
    Open(UIType::UIBuyPower);
    // Kind 14 led to the equipment page in the loop above. The last round left the pager on the
    // level page, so an unchanged target means the call was ignored.
    TaskDataConfig::GetIns().GoToTask(14);
    EXPECT_EQ(lobby.ScrollPage->TargetPage(), ScrollPage::Level);
}

TEST_F(TasksPageTest, ItemSourceLinksFromTheDetailsOpenTheTasksPageOnTheirTab) {
    // The shop screens are not among those the boards fixture adds, and they have to be registered
    // before the lobby is built.
    LobbyScene::AddScreens(RegisterShopScreens);
    UIMain& lobby = LobbyAt(ScrollPage::Level);
    UIMissionBoard& page = Page(lobby);
    struct Case {
        int itemid;
        JumpType link;
        int tab;
    } cases[] = {{10034, JumpType::DailyTask, UIMissionBoard::Daily}, {180069, JumpType::Achievement, UIMissionBoard::Achievement}};
    for (const Case& c : cases) {
        // Starting on the dispatch tab with the pager on the level page means that the link must
        // change both the tab and the page to pass.
        page.OnClickTaskBtn(UIMissionBoard::Dispatch);
        lobby.ScrollPage->OnPageBtn(ScrollPage::Level);
        rec::Item item;
        item.set_itemplantformid(c.itemid);
        // The payload differs by item: the first carries a gold item count, the second an
        // equipment plus count.
        if (c.link == JumpType::DailyTask) item.mutable_golditem()->set_count(5);
        else item.mutable_equipplus()->set_count(5);
        Open(UIType::UIItemDesHaveGoToBtn);
        auto* details = UIManager::Ins->GetTopUIRes().Get<UIItemDes>(UIType::UIItemDesHaveGoToBtn);
        ASSERT_NE(details, nullptr);
        details->SetInfo(item);
        // This opens the list of sources on top of the details, which is why the next lookup reads
        // the top screen again.
        details->OnClickGoToBtn();
        auto* sources = UIManager::Ins->GetTopUIRes().Get<UIGetJump>(UIType::UIGetJump);
        ASSERT_NE(sources, nullptr);
        sources->SetInfo(item);  // a second fill lists the same entries once
        ASSERT_EQ(sources->content->transform().childCount(), 3) << c.itemid;
        UIGetJumpItem* link = nullptr;
        // Entries are matched by their jump type and not by position, so the order of the list
        // doesn't matter; if several matched, the last would be kept.
        for (engine::Transform* child : sources->content->transform().children())
            if (auto* entry = child->gameObject().GetComponent<UIGetJumpItem>(); entry && entry->m_jumptype == c.link) link = entry;
        ASSERT_NE(link, nullptr) << c.itemid;
        EXPECT_TRUE(link->gameObject().activeSelf());
        link->OnClickGoToBtn();
        Run(1.5f);
        EXPECT_EQ(lobby.ScrollPage->TargetPage(), ScrollPage::Tasks) << c.itemid;
        EXPECT_EQ(page.CurrentTab(), c.tab) << c.itemid;
        EXPECT_TRUE(page.boards[static_cast<size_t>(c.tab)]->activeSelf()) << c.itemid;
        // Following the link must also close both popups, the details and the source list, or the
        // tasks page would stay covered.
        EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
    }
}

TEST_F(TasksPageTest, ASidewaysSwipeStartingOnAListTurnsThePage) {
    // Registration comes before Lobby() so that the equipment page has its board when the pager is
    // built; the search below finds it even while inactive.
    RegisterEquipmentBoard();
    UIMain& lobby = Lobby();
    ScrollPage& pages = *lobby.ScrollPage.Get();
    UIMissionBoard& tasks = Page(lobby);
    auto* backpackBoard = pages.uipagelist[ScrollPage::Equipment]->GetComponentInChildren<UIActorBoard>(true);
    ASSERT_NE(backpackBoard, nullptr);
    // The scrolled view around a list's content.
    auto viewOf = [](engine::RectTransform* inner) { return &engine::RectTransform::Of(inner->transform().parent()->gameObject()); };
    // A tab of -1 marks a page without tabs. The list is a function because its view is looked up
    // only once the page and tab are showing. A negative dx drags to the left: from the tasks page
    // that leads to the shop, while a positive one leads to the level page.
    struct Case {
        const char* what;
        int from, tab;
        std::function<engine::RectTransform*()> list;
        float dx;
        int to;
    } cases[] = {
        {"achievements", ScrollPage::Tasks, UIMissionBoard::Achievement,
         [&] { return viewOf(viewOf(tasks.achievementboard->rowparent.Get())); }, -60, ScrollPage::Shop},
        {"daily tasks", ScrollPage::Tasks, UIMissionBoard::Daily,
         [&] { return viewOf(viewOf(tasks.dailyboard->rowparent.Get())); }, 60, ScrollPage::Level},
        {"backpack", ScrollPage::Equipment, -1, [&] { return viewOf(backpackBoard->equipcontent.Get()); }, -60, ScrollPage::Level},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pages.OnPageBtn(c.from);
        Run(2);
        // The swipe must begin on a page that has arrived, so this checks the current index and
        // not the target.
        ASSERT_EQ(pages.GetCurrPageIndex(), c.from);
        if (c.tab >= 0) tasks.OnClickTaskBtn(c.tab);
        engine::Vector2 at = CentreOf(*c.list());
        engine::EventSystem& input = engine::EventSystem::Get();
        input.PointerDown(at);
        // Six moves of 60 add up to 360 units with the height unchanged, and a frame after each
        // lets the input be handled as a continuing drag instead of one jump.
        for (int i = 0; i < 6; ++i) {
            at.x += c.dx;
            input.PointerMove(at);
            Frame();
        }
        input.PointerUp(at);
        Run(2);
        EXPECT_EQ(pages.GetCurrPageIndex(), c.to);
    }
}

}  // namespace
}  // namespace game::test
