/*
 * Exercises the lobby's header, page scroller and page boards, and the row pool, with values
 * written straight into the player record. A lobby test fills the record, builds the scene with
 * Lobby(), then calls a handler or moves the scroller and reads labels, target pages or redraw
 * counts. Where a test calls Restart(), the record has to be filled afterwards, because Restart()
 * loads it again and resets energy and level. The test clock and the board registrations are
 * global, so they are cleared again after use.
 */
#include "data/energy/RestoreEneryAction.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/record/DateTime.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/meta/lobby/LobbyFixture.h"
#include "ui/meta/kit/RowPool.h"
#include "ui/meta/lobby/ILobbyPage.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/lobby/UITitlePage.h"
#include "ui/meta/lobby/UIPageBtn.h"

namespace game::test {
namespace {

class LobbyShellTest : public LobbyFixture {
protected:
    void TearDown() override {
        // Boards are registered statically and outlive the scene, so without this a later test's
        // lobby would still be built with the counting board.
        LobbyPages::Clear();
        LobbyFixture::TearDown();
    }
};

// A board that counts its redraws.
class CountingBoard : public engine::Component, public ILobbyPage {
public:
    int redraws = 0;
    void ResetInfo() override { ++redraws; }
};

TEST_F(LobbyShellTest, HeaderShowsLevelExperienceAndCurrencies) {
    struct Case {
        int level, exp;
        float fill;
        bool full;
    } cases[] = {
        {3, 900, 0.5f, false},   // against the level's real requirement, 3 x 500 + 300
        {99, 0, 0.0f, false},
        {100, 5, 1.0f, true},    // the top level reads full whatever the experience
    };
    for (const Case& c : cases) {
        // Each case needs a new lobby, and the values go into the record before Lobby() builds it,
        // so the header is checked as first drawn. For level 3 the bar is 900 / 1800 = 0.5.
        Restart();
        record->Data().set_level(c.level);
        record->Data().set_exp(c.exp);
        record->Data().set_gold(1234);
        record->Data().set_gem(56);
        record->Data().set_energy(17);
        UIMain& lobby = Lobby();
        EXPECT_EQ(lobby.level->text(), std::to_string(c.level));
        EXPECT_FLOAT_EQ(lobby.expbar->fillAmount(), c.fill) << c.level;
        EXPECT_EQ(lobby.fullleveltext->gameObject().activeSelf(), c.full);
        EXPECT_EQ(lobby.goldnum->text(), "1234");
        EXPECT_EQ(lobby.gemnum->text(), "56");
        EXPECT_EQ(lobby.energynum->text(), "17/20");
        EXPECT_EQ(lobby.oldgemnum, 56);
    }
}

TEST_F(LobbyShellTest, CountDownRunsOnlyBelowTheCapAndAsksForOneRefill) {
    // The fixture's record starts at 20 energy, which is the cap, so there is nothing to count
    // down.
    UIMain& full = Lobby();
    EXPECT_FALSE(full.energytime->gameObject().activeSelf());
    EXPECT_FALSE(full.CountDownRunning());

    Restart();
    const DateTime now = DateTime::FromUnixSeconds(1'700'000'000);
    DateTime::SetClockForTests([now] { return now; });
    record->Data().set_energy(10);
    // One point takes 300 s and 100 s have passed, which leaves 200 s, or 00:03:20. The fixed
    // clock keeps that text exact however long the frames take.
    record->ResetEnergyRestoreTime(now.AddSeconds(-100));
    UIMain& lobby = Lobby();
    EXPECT_TRUE(lobby.energytime->gameObject().activeSelf());
    EXPECT_EQ(lobby.energytime->text(), "00:03:20");
    // Lets the lobby's own requests finish first, so the pending count of 1 checked further down
    // can only be the refill.
    RunUntilSettled();
    EXPECT_EQ(DataActionManager::GetIns().PendingCount(), 0u);

    // At zero one refill is asked for; it fails (no service), the label says so and stops.
    DateTime::SetClockForTests([now] { return now.AddSeconds(400); });
    Frame();
    EXPECT_EQ(lobby.energytime->text(), "00:00:00");
    EXPECT_EQ(DataActionManager::GetIns().PendingCount(), 1u);
    Frame();
    // Never a second one; the first may already have failed, as a refused connection comes back at once.
    EXPECT_LE(DataActionManager::GetIns().PendingCount(), 1u);
    RunUntilSettled();
    DateTime::SetClockForTests(nullptr);
    EXPECT_EQ(lobby.energytime->text(), "Offline");
    EXPECT_FALSE(lobby.CountDownRunning());
}

TEST_F(LobbyShellTest, CurrencyChangesWaitWhileARewardIsOnItsWay) {
    record->Data().set_gem(50);
    UIMain& lobby = Lobby();
    // With isRefresh off the handler leaves both the label and oldgemnum alone, although the
    // record already holds 80.
    lobby.isRefresh = false;
    record->Data().set_gem(80);
    CurrencyChangeEvent gain(ItemType::Gem);
    lobby.OnCurrencyChange(gain);
    EXPECT_EQ(lobby.gemnum->text(), "50");
    EXPECT_EQ(lobby.oldgemnum, 50);

    lobby.isRefresh = true;
    lobby.OnCurrencyChange(gain);  // a gain shows but leaves the old value for the fly-in
    EXPECT_EQ(lobby.gemnum->text(), "80");
    EXPECT_EQ(lobby.oldgemnum, 50);
    record->Data().set_gem(30);
    // The event names only the currency, so the same object serves for a spend: the handler
    // compares the record's 30 with the old 50 and takes the lower value.
    lobby.OnCurrencyChange(gain);  // a spend lowers it
    EXPECT_EQ(lobby.oldgemnum, 30);
}

TEST_F(LobbyShellTest, DragEndsSkipLockedPages) {
    UIMain& lobby = Lobby();
    ScrollPage& pages = *lobby.ScrollPage.Get();
    Run(1);
    // The cases below rely on the pager having settled on the level page, since a fast swipe is
    // counted from the settled page.
    ASSERT_EQ(pages.GetCurrPageIndex(), ScrollPage::Level);
    engine::ScrollRect& scroll = *pages.gameObject().GetComponent<engine::ScrollRect>();
    struct Case {
        const char* what;
        bool tasksOpen;
        float velocity, value;
        int target;
    } cases[] = {
        {"fast swipe left to open tasks", true, -5000, 0.5f, ScrollPage::Tasks},
        {"fast swipe left past locked tasks", false, -5000, 0.5f, ScrollPage::Shop},
        {"released on locked talents", false, 0, 0.0f, ScrollPage::Level},  // keeps the old target
        {"released on equipment", false, 0, 0.25f, ScrollPage::Equipment},
    };
    for (const Case& c : cases) {
        // Ten cleared maps complete the first chapter, which opens the tasks page; zero keeps it
        // locked.
        record->Data().mutable_normalleveldatas()->Set(0, c.tasksOpen ? 10 : 0);
        record->Data().set_level(0);  // talents locked
        // Puts the target back to the level page for each case, so a drag that keeps its old
        // target has a known result and nothing carries over from the previous case.
        pages.OnPageBtn(ScrollPage::Level);
        scroll.SetHorizontalNormalizedPosition(c.value);
        scroll.SetVelocity({c.velocity, 0});
        pages.SetScrollInfor();
        EXPECT_EQ(pages.TargetPage(), c.target) << c.what;
    }
}

TEST_F(LobbyShellTest, PageButtonsFollowTheScrollPosition) {
    UIMain& lobby = Lobby();
    ScrollPage& pages = *lobby.ScrollPage.Get();
    pages.SetBarValue(0.5f);  // the level page in view
    UIPageBtn& level = *pages.pagebtns[ScrollPage::Level].Get();
    UIPageBtn& tasks = *pages.pagebtns[ScrollPage::Tasks].Get();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(level.gameObject()).sizeDelta().x, 210);
    EXPECT_TRUE(level.iconname->gameObject().activeSelf());
    // Two 135-wide buttons and the widened 210 one come before tasks: 270 + 210 = 480, the same as
    // 3 x 135 plus the 75 extra.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(tasks.gameObject()).anchoredPosition().x, 135 * 3 + 75);
    // Pages sit 0.25 apart, level at 0.5 and tasks at 0.75, so 0.625 is the midpoint.
    pages.SetBarValue(0.625f);  // half-way to the tasks page: neither name shows
    EXPECT_FALSE(level.iconname->gameObject().activeSelf());
    EXPECT_FALSE(tasks.iconname->gameObject().activeSelf());
}

TEST_F(LobbyShellTest, ARegisteredBoardTakesItsPageAndRedrawsWhenShown) {
    // On the page object, or (as the shop's) on an object inside it.
    for (bool onChild : {false, true}) {
        Restart();
        // Registered before Lobby(), because the board is attached while the scene is being built.
        // The second pass replaces the first pass's registration for the same page.
        LobbyPages::SetBoard(ScrollPage::Shop, [onChild](engine::RectTransform& page) {
            engine::SceneObject& at = onChild ? *engine::SceneObject::CreateChild("board", page.transform()) : page.gameObject();
            at.AddComponent<CountingBoard>();
        });
        UIMain& lobby = Lobby();
        ScrollPage& pages = *lobby.ScrollPage.Get();
        engine::SceneObject& shop = *pages.uipagelist[ScrollPage::Shop].Get();
        CountingBoard* board = shop.GetComponentInChildren<CountingBoard>(true);
        ASSERT_NE(board, nullptr);
        // The title page is the default content: a registered board takes its place, while the
        // talent page, which has no board here, keeps it.
        EXPECT_EQ(shop.GetComponent<UITitlePage>(), nullptr);
        EXPECT_NE(pages.uipagelist[ScrollPage::Talent]->GetComponent<UITitlePage>(), nullptr);
        // Building the lobby may already have redrawn the board, so the checks compare with a
        // count taken just before each call.
        int before = board->redraws;
        pages.ResetInfo(ScrollPage::Shop);
        EXPECT_EQ(board->redraws, before + 1) << onChild;
        before = board->redraws;
        pages.ResetAllInfo();  // the daily refresh
        EXPECT_EQ(board->redraws, before + 1) << onChild;
        // Arriving on the page redraws it.
        before = board->redraws;
        pages.OnPageBtn(ScrollPage::Shop);
        // Long enough for the glide to end. The count then shows one redraw on arrival, not one
        // for every frame of the scroll.
        Run(1.5f);
        EXPECT_EQ(board->redraws, before + 1) << onChild;
    }
}

TEST_F(LobbyShellTest, RowPoolGrowsFromTheTemplateAndShrinksFromTheEnd) {
    engine::SceneObject* parent = engine::SceneObject::Create("list");
    int made = 0;
    // The counter names the rows and records how many were ever created, which tells a new row
    // from a reused one.
    RowPool pool([&made](engine::Transform* p) { return engine::SceneObject::CreateChild("row" + std::to_string(made++), *p); },
                 parent);
    pool.Resize(3);
    engine::Ref<engine::SceneObject> first = pool.rows()[0];
    pool.Resize(1);
    // Gives removed rows a frame to leave the parent before its children are counted.
    Frame();
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_TRUE(first);  // the row that stays keeps its object
    EXPECT_EQ(parent->transform().childCount(), 1);
    pool.Resize(2);
    // Three rows from the first growth plus one now: rows dropped by shrinking are not kept for
    // reuse.
    EXPECT_EQ(made, 4);
}

}  // namespace
}  // namespace game::test
