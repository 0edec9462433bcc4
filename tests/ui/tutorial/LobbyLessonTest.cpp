// The lobby lessons as a player meets them, started by the lobby itself and followed by tapping
// where they point: the task lesson's ways of giving up, the end of the compose lesson, and where
// the rune lesson first points.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/transactions/AccountServiceAddress.h"
#include "tests/ui/tutorial/LessonLobbyFixture.h"
#include "ui/framework/IUIPrompt.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"
#include "ui/meta/talent/UITalentBoard.h"
#include "ui/meta/talent/UITalentInfo.h"
#include "ui/meta/tasks/UIMissionBoard.h"

namespace game::test {
namespace {

// Everything announced and the lessons before the one under test taken, so the lobby start starts
// that one.
class LobbyLessonTest : public LessonLobbyFixture {
public:
    void SetUp() override {
        LessonLobbyFixture::SetUp();
        SetSteps(kUnlockSteps, 1);
        SetSteps({TutorialStep::TalentLevelUp}, 1);
    }
    static AutoTutorialTrigger* Running() {
        engine::SceneObject* obj = Lesson();
        return obj ? obj->GetComponent<AutoTutorialTrigger>() : nullptr;
    }
    static TutorialStep RunningStep() { return Running() ? Running()->tstep : TutorialStep::Null; }
    // Taps where the lesson points and waits for it to point at its next target.
    static void TapAndFollow(float seconds = 3) {
        TapPointed();
        ASSERT_TRUE(RunUntil([] { return !Lit(); }, seconds)) << "the lesson kept pointing there";
        ASSERT_TRUE(RunUntil(Lit, seconds)) << "the lesson pointed at nothing next";
    }
    static bool HoleOver(const engine::RectTransform* target) {
        if (!target || !Lit()) return false;
        const engine::Vector2 hole = CentreOf(*Overlay()->round), at = CentreOf(*target);
        return std::abs(hole.x - at.x) < 1 && std::abs(hole.y - at.y) < 1;
    }
    static UIDispatchTaskBoard* DispatchBoard() {
        UIMissionBoard* page = UIManager::Ins->uipara->GetComponentInChildren<UIMissionBoard>(true);
        return page ? page->GetUIDispatecTash() : nullptr;
    }
    static void MessageBox() { UIManager::Ins->NetworkErrorWindow(); }
};

TEST_F(LobbyLessonTest, TheTaskLessonGivesUpWithoutStoringItsStepOnABoardThatStaysEmptyOrAMessageBox) {
    enum class When { BeforePointing, WhileTheBoardLoads, OverTheStartButton, Never };
    struct Case {
        const char* name;
        bool service;  // the board draws its rows once the service tells the time
        When box;
        bool still = false;  // the game's time stands still once the task page is reached
    } cases[] = {
        {"no row within 5 s", false, When::Never},
        {"no row within 5 s of real time while the game stands still", false, When::Never, true},
        {"a message box before the first highlight", true, When::BeforePointing},
        {"a message box while the board loads", false, When::WhileTheBoardLoads},
        {"a message box over the start button", true, When::OverTheStartButton},
    };
    const std::string service = "http://127.0.0.1:" + std::to_string(server->Port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AccountServiceAddress::Set(c.service ? service : "http://127.0.0.1:9"));
        Lobby();
        ASSERT_EQ(RunningStep(), TutorialStep::Task);
        EXPECT_TRUE(Veiled());
        if (c.box == When::BeforePointing) {
            Run(0.5f);
            MessageBox();
            Run(1);
        } else {
            ASSERT_TRUE(RunUntil(Lit, 2));
            EXPECT_TRUE(HoleOver(&PageIcon(ScrollPage::Tasks)));
            TapPointed();
            ASSERT_TRUE(RunUntil([] { return Page() == ScrollPage::Tasks; }, 3));
            if (c.still) SetGameTimeScale(0);
            Run(0.5f);
            if (c.box == When::Never) {
                Run(4.5f);
                EXPECT_EQ(RunningStep(), TutorialStep::Task);  // still waiting for a row
                EXPECT_TRUE(Veiled());
                Run(0.6f);
            } else if (c.box == When::WhileTheBoardLoads) {
                Run(1);
                MessageBox();
                Frame();
            } else {
                RunUntilSettled();
                ASSERT_TRUE(RunUntil(Lit, 1));
                ASSERT_NE(DispatchBoard(), nullptr);
                EXPECT_TRUE(HoleOver(DispatchBoard()->GetStartBtnRect()));
                MessageBox();
                Frame();
            }
        }
        SetGameTimeScale(1);
        ExpectLessonGone();
        EXPECT_EQ(SavedState(TutorialStep::Task), 0);
        EXPECT_EQ(c.box != When::Never, TopIs<IUIPrompt>());
        Lobby();  // the next lobby start tries again
        EXPECT_EQ(RunningStep(), TutorialStep::Task);
    }
}

// While the player wanders (another page, a screen over the lobby) the task lesson's hole is
// down and the lobby answers taps; back where the target can be pressed, the hole comes back.
TEST_F(LobbyLessonTest, TheTaskLessonPointsOnlyAtATargetThePlayerCanSeeAndPress) {
    enum class Away { OtherPage, Popup };
    struct Case {
        const char* name;
        Away away;
        bool whileRunning;  // wandered off while the job runs, else while the start button is lit
    } cases[] = {
        {"another page while the job runs", Away::OtherPage, true},
        {"a popup over the lobby while the job runs", Away::Popup, true},
        {"a popup over the lit start button", Away::Popup, false},
    };
    const auto goAway = [](Away away) {
        if (away == Away::OtherPage) {
            Tap(engine::RectTransform::Of(PageButton(ScrollPage::Level).gameObject()));
            ASSERT_TRUE(RunUntil([] { return Page() == ScrollPage::Level; }, 3));
        } else {
            Open(UIType::UIShowReward);
            Run(0.5f);
            ASSERT_FALSE(LobbyIdle());
        }
    };
    const auto comeBack = [](Away away) {
        if (away == Away::OtherPage) {
            Tap(engine::RectTransform::Of(PageButton(ScrollPage::Tasks).gameObject()));
            ASSERT_TRUE(RunUntil([] { return Page() == ScrollPage::Tasks; }, 3));
        } else {
            Close(UIManager::Ins->GetTopUIRes().uiobj);
            ASSERT_TRUE(RunUntil(LobbyIdle, 2));
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {  // a fresh player and service for each way
            TearDown();
            SetUp();
        }
        Lobby();
        ASSERT_EQ(RunningStep(), TutorialStep::Task);
        ASSERT_TRUE(RunUntil(Lit, 2));
        TapPointed();  // the tasks page's button
        ASSERT_TRUE(RunUntil([] { return Page() == ScrollPage::Tasks; }, 3));
        Run(0.5f);
        RunUntilSettled();
        ASSERT_TRUE(RunUntil(Lit, 1));
        ASSERT_NE(DispatchBoard(), nullptr);
        engine::Ref<engine::RectTransform> start(DispatchBoard()->GetStartBtnRect());
        ASSERT_TRUE(HoleOver(start.Get()));
        if (!c.whileRunning) {
            goAway(c.away);
            EXPECT_FALSE(Lit()) << "the hole stayed over a button under the popup";
            comeBack(c.away);
            ASSERT_TRUE(RunUntil(Lit, 1));
            EXPECT_TRUE(HoleOver(start.Get()));
        }
        TapPointed();  // the job starts
        RunUntilSettled();
        Run(1);
        EXPECT_FALSE(Lit());
        if (c.whileRunning) goAway(c.away);
        serverSeconds += 1800;  // the job is done
        DispatchBoard()->SetDispatchTaskBoard();
        RunUntilSettled();
        Run(0.5f);
        if (c.whileRunning) {
            EXPECT_FALSE(Lit()) << "the lesson pointed at a reward the player cannot see or press";
            comeBack(c.away);
            ASSERT_TRUE(RunUntil(Lit, 1));
        }
        EXPECT_TRUE(HoleOver(DispatchBoard()->GetRewardBtnRect()));
        TapPointed();  // the reward is taken
        RunUntilSettled();
        Frame();
        ExpectLessonGone();
        EXPECT_EQ(SavedState(TutorialStep::Task), 1);
    }
}

TEST_F(LobbyLessonTest, TheComposeLessonEndsOnTheResultScreenWithItsPiecesForgottenAndItsStepSaved) {
    SetSteps({TutorialStep::Task}, 1);
    rec::PrefileData& d = record->Data();
    for (int i = 0; i < 3; ++i) {  // three pieces that could be composed: the lesson is due
        rec::Item* p = d.add_equiplist();
        p->set_id(d.itemid());
        p->set_itemplantformid(TuTorialConfig::kTutorialEquipId);
        p->mutable_equip()->set_quality(0);
        d.set_itemid(d.itemid() + 1);
    }
    Lobby();
    ASSERT_EQ(RunningStep(), TutorialStep::EquipCompose);
    const std::vector<int> given(d.tutorialequipidlist().begin(), d.tutorialequipidlist().end());
    ASSERT_EQ(given.size(), 3u);

    ASSERT_TRUE(RunUntil(Lit, 2));  // the equipment page's button
    TapAndFollow();                 // the compose button
    TapAndFollow();                 // the grid's first piece
    ASSERT_TRUE(TopIs<UIEquipLevelUpQuality>());
    for (int placed = 1; placed <= 3; ++placed) {
        SCOPED_TRACE(placed);
        TapAndFollow();  // the next piece, then the compose button
        EXPECT_EQ(TutorialSteps::Top<UIEquipLevelUpQuality>()->GetChooseCount(), placed);
    }
    EXPECT_TRUE(HoleOver(engine::RectTransform::Find(TutorialSteps::Top<UIEquipLevelUpQuality>()->upbtn->gameObject())));
    EXPECT_EQ(SavedState(TutorialStep::EquipCompose), 0);

    // Tapped at once: the last piece's flying copy, still passing over the button, lets it through.
    TapPointed();
    RunUntilSettled();
    ASSERT_TRUE(TopIs<UIQualityUpSuccess>());
    Frame();
    ExpectLessonGone();
    std::optional<rec::PrefileData> saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->tutorialequipidlist_size(), 0);
    EXPECT_EQ(SavedState(TutorialStep::EquipCompose), 1);
    // The lesson led to the given pieces: one of them was improved, the other two were used up.
    int kept = 0;
    for (const rec::Item& p : saved->equiplist())
        kept += std::count(given.begin(), given.end(), p.id());
    EXPECT_EQ(kept, 1);
}

TEST_F(LobbyLessonTest, TheRuneLessonPointsAtTheTalentPageButtonOnlyOffThatPageThenAtTheTalentCell) {
    SetSteps({TutorialStep::Task, TutorialStep::EquipCompose}, 1);
    struct Case {
        const char* name;
        int page;              // where the lobby stands when the lesson starts
        float firstPointAfter;  // seconds until the lesson first points
        bool atPageButton;     // first at the talent page's button, else at once at the talent cell
    } cases[] = {
        {"on the talent page", ScrollPage::Talent, 0.5f + 0.6f, false},
        {"on the level page", ScrollPage::Level, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rec().set_talentlevels(0, 0);
        Lobby();
        ASSERT_EQ(Lesson(), nullptr);
        if (Page() != c.page) Tap(engine::RectTransform::Of(PageButton(c.page).gameObject()));
        ASSERT_TRUE(RunUntil([&c] { return Page() == c.page; }, 3));
        Run(0.5f);
        Rec().set_talentlevels(0, 4);  // its first rune opens at level 3
        TuTorialConfig::GetIns().NeedChooseRuneTutorial();  // as the next lobby start would
        ASSERT_EQ(RunningStep(), TutorialStep::ChooseRune);
        int frames = 0;
        for (; !Lit() && frames < 120; ++frames) Frame();
        EXPECT_NEAR(static_cast<float>(frames) / 60, c.firstPointAfter, 0.05f);
        if (c.atPageButton) {
            EXPECT_TRUE(HoleOver(&PageIcon(ScrollPage::Talent)));
            TapAndFollow();
        }
        UITalentBoard* board = UIMain::Current()->ScrollPage->uipagelist[ScrollPage::Talent]->GetComponent<UITalentBoard>();
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(HoleOver(board->GetTutorialRectTransform()));
        TapAndFollow();  // the talent opens with its runes
        EXPECT_TRUE(TopIs<UITalentInfo>());
    }
}

}  // namespace
}  // namespace game::test
