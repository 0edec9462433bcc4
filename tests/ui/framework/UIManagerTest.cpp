/*
 * Checks the screen manager's stack: opening, closing and replacing screens, what is destroyed and
 * what is kept, and what happens when a screen cannot be made. Tests build a manager from a table
 * of entries, send it open and close events and read the stack through its queries. Ordinary
 * screens are made when opened and destroyed when they leave, while in-scene ones exist from the
 * start and are only moved aside. The default screen is not counted in the stack and is the answer
 * when a query finds nothing else. The last part checks that a screen which stopped the game
 * releases it on each way out.
 */
#include <stdexcept>

#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/UiFixture.h"

namespace game::test {
namespace {

using UIManagerTest = UiFixture;

// The lobby-like table of most tests: default UIMain, ordinary screens 1, 2, 4 and in-scene 3.
UIManager& Lobby() {
    // The true passed for UIActorChange marks it as in-scene.
    return UiFixture::Build(UIType::UIMain, {UiFixture::Entry(UIType::UIMain), UiFixture::Entry(UIType::UITalentInfo),
                                             UiFixture::Entry(UIType::UIActorAttInfo),
                                             UiFixture::Entry(UIType::UIActorChange, true),
                                             UiFixture::Entry(UIType::UIEquipInfo)});
}

TEST_F(UIManagerTest, OpenedScreenCanBeFetchedAndFilledInTheSameCall) {
    UIManager& m = Lobby();
    ASSERT_EQ(UIManager::Ins.Get(), &m);
    Open(UIType::UITalentInfo);
    // Read right after the event with no frame in between, so a caller can open a screen and fill
    // it at once.
    UIRes top = m.GetTopUIRes();
    EXPECT_EQ(top.uitype, UIType::UITalentInfo);
    ASSERT_NE(top.Get<TestScreen>(UIType::UITalentInfo), nullptr);
    EXPECT_EQ(top.Get<TestScreen>(UIType::UIPause), nullptr);  // a caller expecting another type gets nothing
    ExpectPos(Pos(top.uiobj), UIManager::kOpenPosition);
    EXPECT_EQ(State(top.uiobj), "show");
    EXPECT_EQ(top.uiobj->transform().parent(), &m.uipara->transform());
    // The default screen is not part of the count.
    EXPECT_EQ(m.GetPushUICount(), 1);
    // The default screen stands first among its siblings, behind everything.
    EXPECT_EQ(m.GetMainUIRes().uiobj->transform().GetSiblingIndex(), 0);
    Run(0.5f);
    EXPECT_EQ(State(top.uiobj), "shown");
}

TEST_F(UIManagerTest, EntriesWithoutTheirOwnTemplateUseTheRegisteredOne) {
    UITemplates::Register(UIType::UIReward, [](engine::Transform* parent) {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "registered");
        root->AddComponent<TestScreen>();
        return root;
    });
    // The empty template makes the manager turn to the one registered for the type.
    UIManager& m = Build(UIType::UIMain, {Entry(UIType::UIMain), UIScreenEntry{UIType::UIReward, false, {}}});
    Open(UIType::UIReward);
    ASSERT_EQ(m.GetTopUIRes().uitype, UIType::UIReward);
    EXPECT_EQ(m.GetTopUIRes().uiobj->name(), "registered");
}

TEST_F(UIManagerTest, PushingTheSameTypeTwiceGivesOneScreenAndAgainAfterAnotherASecond) {
    UIManager& m = Lobby();
    Open(UIType::UITalentInfo);
    // Refs are compared by object below, which tells the same screen from a new one of the same
    // type.
    engine::Ref<engine::SceneObject> first = m.GetTopUIRes().uiobj;
    Open(UIType::UITalentInfo);
    EXPECT_EQ(m.GetPushUICount(), 1);
    EXPECT_EQ(m.GetTopUIRes().uiobj, first);
    Open(UIType::UIActorAttInfo);
    Open(UIType::UITalentInfo);
    // Only a repeat directly on top is dropped. With UIActorAttInfo in between, the stack is
    // UITalentInfo, UIActorAttInfo, UITalentInfo.
    ASSERT_EQ(m.GetPushUICount(), 3);
    EXPECT_NE(m.GetTopUIRes().uiobj, first);
    EXPECT_TRUE(first);
    // First from the bottom and last of the type.
    EXPECT_EQ(m.GetUIResByType(UIType::UITalentInfo).uiobj, first);
    EXPECT_EQ(m.GetUIResByTypeLast(UIType::UITalentInfo).uiobj, m.GetTopUIRes().uiobj);
}

TEST_F(UIManagerTest, ChangeDestroysOrdinaryScreensParksInSceneOnesAndHidesTheDefault) {
    UIManager& m = Lobby();
    Open(UIType::UITalentInfo);
    engine::Ref<engine::SceneObject> a = m.GetTopUIRes().uiobj;
    Open(UIType::UIActorAttInfo);
    engine::Ref<engine::SceneObject> b = m.GetTopUIRes().uiobj;
    Open(UIType::UIActorChange);
    engine::Ref<engine::SceneObject> c = m.GetTopUIRes().uiobj;
    // Change clears the whole stack before the new screen goes on it, here two ordinary screens
    // and one in-scene.
    Open(UIType::UIEquipInfo, UIAddType::Change);
    // Already gone without a frame having run: a change does not wait for an end animation.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    ASSERT_TRUE(c);
    ExpectPos(Pos(c), UIManager::kParkPosition);
    ASSERT_EQ(m.GetPushUICount(), 1);
    EXPECT_EQ(m.GetTopUIRes().uitype, UIType::UIEquipInfo);
    EXPECT_EQ(State(m.GetMainUIRes().uiobj), "hide");
    // Only a and b count; the parked in-scene screen was not destroyed.
    EXPECT_EQ(TestScreen::destroyed, 2);
}

TEST_F(UIManagerTest, ClosingTheLastStackedScreenMakesTheDefaultShowAndDestroysOnce) {
    UIManager& m = Lobby();
    // Opened with Change so that the default screen is hidden and has to come back later.
    Open(UIType::UITalentInfo, UIAddType::Change);
    Run(0.5f);
    engine::Ref<engine::SceneObject> screen = m.GetTopUIRes().uiobj;
    EXPECT_EQ(State(m.GetMainUIRes().uiobj), "hidden");
    Close(screen);
    EXPECT_EQ(m.GetPushUICount(), 0);
    // With the stack empty, the default screen is the top again.
    EXPECT_EQ(m.GetTopUIRes().uitype, UIType::UIMain);
    EXPECT_EQ(State(m.GetMainUIRes().uiobj), "show");
    EXPECT_EQ(State(screen), "destroy");  // the screen plays out its end first
    Close(screen);                        // a second close, mid animation, changes nothing
    // After 0.1 seconds the end animation still runs and the object exists; 0.2 more take it past
    // the end.
    Run(0.1f);
    EXPECT_TRUE(screen);
    Run(0.2f);
    EXPECT_FALSE(screen);
    m.PlayDestroyEnd(*m.GetMainUIRes().uiobj);  // a stray end for a shown screen is ignored
    Run(0.2f);
    // One destruction, although the screen was closed twice.
    EXPECT_EQ(TestScreen::destroyed, 1);
    EXPECT_TRUE(m.GetMainUIRes().uiobj);
}

TEST_F(UIManagerTest, InSceneScreenIsParkedAndTheSameObjectReused) {
    UIManager& m = Lobby();
    Open(UIType::UIActorChange);
    engine::Ref<engine::SceneObject> c = m.GetTopUIRes().uiobj;
    EXPECT_TRUE(m.CheckIsSceneUI(*c));
    Close(c);
    // Long enough for the end animation, after which the screen is parked and not destroyed.
    Run(0.5f);
    ASSERT_TRUE(c);
    ExpectPos(Pos(c), UIManager::kParkPosition);
    Open(UIType::UIActorChange);
    // The same object comes back, so an in-scene screen keeps its state from one opening to the
    // next.
    EXPECT_EQ(m.GetTopUIRes().uiobj, c);
    ExpectPos(Pos(c), UIManager::kOpenPosition);
    // Closed and opened again before its "destroy" is over: it stays open.
    Close(c);
    // Short enough to fall inside the end animation, so the screen is reopened while its parking
    // is still pending.
    Run(0.05f);
    Open(UIType::UIActorChange);
    // The old closing would have finished by now. If it still took effect, the open screen would
    // be moved away.
    Run(0.5f);
    ExpectPos(Pos(c), UIManager::kOpenPosition);
    EXPECT_EQ(State(c), "shown");
    // Pushed again while on the stack, it sits there twice and one close takes both entries.
    Open(UIType::UIActorChange);
    // Differs from ordinary screens, where a repeat on top is dropped: there is one object, but
    // two entries point to it.
    EXPECT_EQ(m.GetPushUICount(), 2);
    Close(c);
    EXPECT_EQ(m.GetPushUICount(), 0);
    EXPECT_EQ(TestScreen::destroyed, 0);
}

// A full-screen button that counts its clicks and may close its screen.
UITemplate ButtonScreen(std::shared_ptr<int> clicks, bool closes) {
    // The counter is shared because the click listener lives on after this function has returned.
    return [clicks, closes](engine::Transform* parent) {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "buttons");
        auto* screen = root->AddComponent<TestScreen>();
        root->AddComponent<engine::UIImage>();
        // A Ref turns false once its screen is destroyed, so the listener can check before it
        // closes.
        engine::Ref<TestScreen> self(screen);
        root->AddComponent<engine::Button>()->onClick().AddListener([clicks, closes, self] {
            ++*clicks;
            if (closes && self) self->OnUIClose();
        });
        return root;
    };
}

TEST_F(UIManagerTest, AClosingScreenLetsTouchesThroughToTheScreenBelow) {
    auto behind = std::make_shared<int>(0);
    auto front = std::make_shared<int>(0);
    UIManager& m = Build(UIType::UIMain, {UIScreenEntry{UIType::UIMain, false, ButtonScreen(behind, false)},
                                          UIScreenEntry{UIType::UISetting, false, ButtonScreen(front, true)}});
    Open(UIType::UISetting);
    Run(0.3f);
    engine::Vector2 centre{375, 667};
    engine::EventSystem::Get().PointerDown(centre);
    engine::EventSystem::Get().PointerUp(centre);
    // The front button takes the tap alone and closes its screen from inside its own click.
    EXPECT_EQ(*front, 1);
    EXPECT_EQ(*behind, 0);
    EXPECT_EQ(m.GetPushUICount(), 0);
    Frame();  // still playing its end, but no longer in the way
    engine::EventSystem::Get().PointerDown(centre);
    engine::EventSystem::Get().PointerUp(centre);
    EXPECT_EQ(*front, 1);
    // The same point now reaches the screen behind, while the front one gets no second click.
    EXPECT_EQ(*behind, 1);
}

TEST_F(UIManagerTest, QueriesFallBackToTheDefaultScreen) {
    UIManager& m = Build(UIType::UIGamePlay, {Entry(UIType::UIGamePlay), Entry(UIType::UIPause)});
    UIRes hud = m.GetUIResByType(UIType::UIGamePlay);
    EXPECT_EQ(hud.uitype, UIType::UIGamePlay);
    EXPECT_EQ(hud.uiobj, m.GetMainUIRes().uiobj);
    // UIPause is not open, so the default is returned. A caller has to look at uitype, since the
    // answer is not empty.
    EXPECT_EQ(m.GetUIResByTypeLast(UIType::UIPause).uitype, UIType::UIGamePlay);
    EXPECT_EQ(m.GetTopUIRes().uitype, UIType::UIGamePlay);
    Open(UIType::UIPause);
    // The default is found by its type even while another screen lies above it.
    EXPECT_EQ(m.GetUIResByType(UIType::UIGamePlay).uiobj, m.GetMainUIRes().uiobj);
    Close(m.GetTopUIRes().uiobj);
    // Opening the default screen's own type over itself opens nothing.
    Open(UIType::UIGamePlay);
    EXPECT_EQ(m.GetPushUICount(), 0);
}

TEST_F(UIManagerTest, BadOpeningsLogAndLeaveTheStackAsItWas) {
    struct Case {
        const char* name;
        UITemplate build;
        const char* line;
    };
    const Case cases[] = {
        {"throws",
         [](engine::Transform* parent) -> engine::SceneObject* {
             // Leaves a root behind before failing, so the test can see whether the manager clears
             // it away.
             UIScreenTemplate::CreateRoot(parent, "half");
             throw std::runtime_error("bad widget");
         },
         "bad widget"},
        {"answers null",
         [](engine::Transform* parent) -> engine::SceneObject* {
             UIScreenTemplate::CreateRoot(parent, "half");
             // The same half-built root, but without an exception: a null answer must be cleaned
             // up as well.
             return nullptr;
         },
         "made nothing"},
        {"missing", {}, "no template for screen UIReward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the manager of the case before, so that each case starts from an empty world.
        Clean();
        UIManager& m = Build(UIType::UIMain, {Entry(UIType::UIMain), Entry(UIType::UITalentInfo),
                                              UIScreenEntry{UIType::UIReward, false, c.build}});
        // One good screen goes on first, so there is a stack that the bad opening could damage.
        Open(UIType::UITalentInfo);
        engine::Ref<engine::SceneObject> top = m.GetTopUIRes().uiobj;
        int children = m.uipara->transform().childCount();
        engine::LogCapture log;
        Open(UIType::UIReward);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(m.GetPushUICount(), 1);
        EXPECT_EQ(m.GetTopUIRes().uiobj, top);
        // The leftover root may go at the end of the frame, so the children are counted after one.
        Frame();
        EXPECT_EQ(m.uipara->transform().childCount(), children);  // nothing half built is left
    }
}

TEST_F(UIManagerTest, TypesWithoutEntryOrWithoutObjectOpenNothing) {
    UIManager& m = Lobby();
    engine::LogCapture log;
    // The table has no entry for UIPause, which is another message than an entry without a
    // template.
    Open(UIType::UIPause);
    EXPECT_TRUE(log.Contains("has no screen UIPause"));
    EXPECT_EQ(m.GetPushUICount(), 0);
    // The in-scene screen destroyed behind the manager's back.
    Open(UIType::UIActorChange);
    engine::Ref<engine::SceneObject> c = m.GetTopUIRes().uiobj;
    Close(c);
    // The screen is closed and parked, but its entry remains in the table.
    engine::Destroy(c.Get());
    Open(UIType::UIActorChange);
    // An in-scene screen is not built a second time; the opening is logged and dropped.
    EXPECT_TRUE(log.Contains("no longer exists"));
    EXPECT_EQ(m.GetPushUICount(), 0);
}

TEST_F(UIManagerTest, RemoveAllTakesEveryScreenAtOnceAndLeavesTheDefault) {
    UIManager& m = Lobby();
    Open(UIType::UITalentInfo);
    engine::Ref<engine::SceneObject> a = m.GetTopUIRes().uiobj;
    Open(UIType::UIActorChange);
    engine::Ref<engine::SceneObject> c = m.GetTopUIRes().uiobj;
    // Does without the end animations: the ordinary screen is gone and the in-scene one parked
    // before another frame runs.
    m.RemoveAllUI();
    EXPECT_EQ(m.GetPushUICount(), 0);
    EXPECT_FALSE(a);
    ExpectPos(Pos(c), UIManager::kParkPosition);
    EXPECT_EQ(State(m.GetMainUIRes().uiobj), "show");  // untouched: still its opening state
}

TEST_F(UIManagerTest, DefaultScreenIsMadeAgainWhenGoneAndTheStackEmpties) {
    UIManager& m = Lobby();
    engine::Ref<engine::SceneObject> old = m.GetMainUIRes().uiobj;
    // The manager is not told that its default screen has gone.
    engine::Destroy(old.Get());
    Open(UIType::UITalentInfo);
    // Closing the last stacked screen is the moment when the default is needed, and so the moment
    // when it is made anew.
    Close(m.GetTopUIRes().uiobj);
    ASSERT_TRUE(m.GetMainUIRes().uiobj);
    EXPECT_NE(m.GetMainUIRes().uiobj, old);
    EXPECT_EQ(m.GetMainUIRes().uitype, UIType::UIMain);
}

TEST_F(UIManagerTest, InSceneDefaultStandsAtTheOriginAndOthersStartParked) {
    UIManager& m = Build(UIType::UIMain, {Entry(UIType::UIMain, true), Entry(UIType::UIActorChange, true)});
    ExpectPos(Pos(m.GetMainUIRes().uiobj), UIManager::kDefaultPosition);
    EXPECT_TRUE(m.GetMainUIRes().isInScene);
    // Both in-scene objects exist although nothing has been opened.
    EXPECT_EQ(m.uipara->transform().childCount(), 2);
    for (engine::Transform* t : m.uipara->transform().children())
        if (t != &m.GetMainUIRes().uiobj->transform()) ExpectPos(t->localPosition(), UIManager::kParkPosition);
}

TEST_F(UIManagerTest, ResumeOfferOpensOnlyWhereTheTableHasIt) {
    // Saves a default run, which is enough for a lobby to offer to resume it.
    ASSERT_TRUE(GameData().Save());  // an unfinished run on disk
    {
        engine::LogCapture log;
        UIManager& level = Build(UIType::UIGamePlay, {Entry(UIType::UIGamePlay)});
        EXPECT_EQ(level.GetPushUICount(), 0);
        // A table without the offer is a normal case and must not log a missing screen.
        EXPECT_FALSE(log.Contains("UILastGame"));
    }
    // Removes the level's manager before the lobby's is built; the saved run stays on disk.
    engine::World::Get().Reset();
    UIManager& lobby = Build(UIType::UIMain, {Entry(UIType::UIMain), Entry(UIType::UILastGame)});
    EXPECT_EQ(lobby.GetTopUIRes().uitype, UIType::UILastGame);
    // Without a snapshot the lobby opens nothing.
    GameData::Clear();
    engine::World::Get().Reset();
    // The table has the offer but the saved run has been cleared, so both are needed for it to
    // open.
    EXPECT_EQ(Build(UIType::UIMain, {Entry(UIType::UIMain), Entry(UIType::UILastGame)}).GetPushUICount(), 0);
}

TEST_F(UIManagerTest, EventsReachOnlyAnEnabledManager) {
    UIManager& m = Lobby();
    // While disabled, the manager does not act on events, so the opening below leaves the stack
    // empty.
    m.SetEnabled(false);
    Open(UIType::UITalentInfo);
    EXPECT_EQ(m.GetPushUICount(), 0);
    m.SetEnabled(true);
    Open(UIType::UITalentInfo);
    EXPECT_EQ(m.GetPushUICount(), 1);
    engine::Destroy(&m.gameObject());
    // The static reference follows the object, so it has to be checked before use once a manager
    // can be gone.
    EXPECT_FALSE(UIManager::Ins);
}

// --- A screen that stops the game gives it back on every way out ---

enum class Stop { Pause, Time };

// One way of stopping the game paired with one way of leaving the screen. The leave function gets
// both the manager and the screen, and uses what it needs.
struct StopCase {
    const char* name;
    Stop stop;
    void (*leave)(UIManager& m, engine::Ref<engine::SceneObject> screen);
};

void LeaveByClose(UIManager&, engine::Ref<engine::SceneObject> screen) { screen->GetComponent<TestScreen>()->OnUIClose(); }
// Leaves by opening another screen over it with Change, so the stopping screen is never closed
// itself.
void LeaveByChange(UIManager&, engine::Ref<engine::SceneObject>) { UiFixture::Open(UIType::UIEquipInfo, UIAddType::Change); }
void LeaveByRemoveAll(UIManager& m, engine::Ref<engine::SceneObject>) { m.RemoveAllUI(); }
// The screen goes down with its scene and no closing by the manager.
void LeaveBySceneChange(UIManager&, engine::Ref<engine::SceneObject>) {
    engine::SceneManager::Get().Register("ui-empty", [] {});
    engine::SceneManager::Get().LoadScene("ui-empty");
    // The scene is exchanged in the frame after the request, so the screen is gone only from here
    // on.
    UiFixture::Frame();
}

TEST_F(UIManagerTest, ScreensThatStopTheGameGiveItBackHoweverTheyGo) {
    const StopCase cases[] = {
        {"pause, closed", Stop::Pause, LeaveByClose},
        {"pause, changed over", Stop::Pause, LeaveByChange},
        {"pause, removed with all", Stop::Pause, LeaveByRemoveAll},
        {"pause, scene change", Stop::Pause, LeaveBySceneChange},
        {"time stop, closed", Stop::Time, LeaveByClose},
        {"time stop, changed over", Stop::Time, LeaveByChange},
        {"time stop, scene change", Stop::Time, LeaveBySceneChange},
    };
    for (const StopCase& c : cases) {
        // Run for both kinds, because an in-scene screen is parked and not destroyed, so the
        // release cannot rest on destruction alone.
        for (bool inScene : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inScene ? ", in-scene" : ""));
            Clean();
            UIManager& m = Build(UIType::UIMain, {Entry(UIType::UIMain), Entry(UIType::UIPause, inScene),
                                                  Entry(UIType::UIEquipInfo)});
            GameMain& root = GameMain::GetIns();
            Open(UIType::UIPause);
            engine::Ref<engine::SceneObject> screen = m.GetTopUIRes().uiobj;
            TestScreen* s = m.GetTopUIRes().Get<TestScreen>(UIType::UIPause);
            ASSERT_NE(s, nullptr);
            if (c.stop == Stop::Pause) {
                s->PauseGame();
                // A second call by the same screen must not count again: leaving releases once,
                // and a count of 2 would stay at 1.
                s->PauseGame();  // held once
                EXPECT_EQ(root.PauseState, 1);
            } else {
                s->StopGameTime();
                EXPECT_EQ(root.GetTimeScaleSystem().GetBaseTimeScale(), 0);
            }
            // After a scene change neither m nor the screen exists any more, so only root is read
            // from here on.
            c.leave(m, screen);
            // Checked straight after leaving, so the game runs on while a closed screen still
            // plays its end.
            EXPECT_EQ(root.PauseState, 0);
            EXPECT_EQ(root.GetTimeScaleSystem().GetBaseTimeScale(), 1);
            // An ordinary closed screen is destroyed in this time. A second release would take the
            // count below 0.
            Run(0.5f);  // the screen's own end gives nothing back twice
            EXPECT_EQ(root.PauseState, 0);
        }
    }
}

}  // namespace
}  // namespace game::test
