// The unlock announcement in the lobby: which features the lobby start announces, the steps and
// entries an announcement stores and shows, and its close, which flies the icons home and gives
// the lobby back.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/tutorial/LessonLobbyFixture.h"
#include "ui/tutorial/UIUnLock.h"
#include "ui/tutorial/UIUnLockAnimation.h"
#include "ui/tutorial/UIUnLockItem.h"

namespace game::test {
namespace {

constexpr UnLockType kAllTypes[] = {UnLockType::Talent, UnLockType::Equip,  UnLockType::Task,
                                    UnLockType::Shop,   UnLockType::Energy, UnLockType::HardMode};

// The lobby with its lessons already taken, so that what it shows after an announcement is the
// lobby itself (a test that wants a lesson sets its step back).
class UIUnLockTest : public LessonLobbyFixture {
public:
    void SetUp() override {
        LessonLobbyFixture::SetUp();
        SetSteps({TutorialStep::TalentLevelUp, TutorialStep::Task, TutorialStep::EquipCompose, TutorialStep::ChooseRune},
                 1);
    }
    static UIUnLock* Popup() { return TutorialSteps::Top<UIUnLock>(); }
    static bool Listed(const std::vector<UnLockType>& list, UnLockType t) {
        return std::find(list.begin(), list.end(), t) != list.end();
    }
    static bool Shown(const UIUnLock& popup, UnLockType t) {
        const UIUnLockItem* entry = popup.Entry(t);
        return entry && entry->gameObject().activeSelf();
    }
    // Goes through every feature, not just the announced ones, so an entry shown beyond the list
    // raises the count.
    static int ShownCount(const UIUnLock& popup) {
        int n = 0;
        for (UnLockType t : kAllTypes) n += Shown(popup, t);
        return n;
    }
    // The lobby page a feature's icon flies to; -1 for hard mode (the level page's mode icon).
    static int PageOf(UnLockType t) {
        // Energy takes the default too, so a caller must test for a negative page before using it
        // as an index.
        switch (t) {
            case UnLockType::Talent: return ScrollPage::Talent;
            case UnLockType::Equip: return ScrollPage::Equipment;
            case UnLockType::Task: return ScrollPage::Tasks;
            case UnLockType::Shop: return ScrollPage::Shop;
            default: return -1;
        }
    }
    static bool PageLocked(int page) { return PageButton(page).lockobj->activeSelf(); }
    static engine::RectTransform& CloseButton() {
        for (engine::Button* b : UIManager::Ins->uipara->GetComponentsInChildren<engine::Button>())
            if (b->gameObject().name() == "UnLockCloseButton") return engine::RectTransform::Of(b->gameObject());
        // This failure does not stop the test, and the function still has to return a reference,
        // so it falls back to the root that was searched.
        ADD_FAILURE() << "no close button";
        return engine::RectTransform::Of(*UIManager::Ins->uipara.Get());
    }
};

// The lobby first starts with every unlock step saved as done, so it announces nothing by itself.
// Each case then clears the steps, opens the popup directly and hands it a list.
TEST_F(UIUnLockTest, AnnouncingStoresEachListedFeaturesStepAndShowsItsEntryOnce) {
    SetSteps(kUnlockSteps, 1);
    Lobby();
    ASSERT_TRUE(LobbyIdle());
    // Indexed by the value of UnLockType, so the order here has to follow the enum.
    const TutorialStep stepOf[] = {TutorialStep::UnLockTalent, TutorialStep::UnLockEquip,
                                   TutorialStep::UnLockTask,   TutorialStep::UnLockShop,
                                   TutorialStep::UnLockEnergySkill, TutorialStep::UnLockHardMode};
    struct Case {
        const char* name;
        std::vector<UnLockType> list;
    } cases[] = {
        {"equipment, then talents", {UnLockType::Equip, UnLockType::Talent}},
        {"tasks", {UnLockType::Task}},
        {"the shop", {UnLockType::Shop}},
        {"the energy skill", {UnLockType::Energy}},
        {"hard mode", {UnLockType::HardMode}},
        {"talents twice", {UnLockType::Talent, UnLockType::Talent}},
        {"every feature", {std::begin(kAllTypes), std::end(kAllTypes)}},
        {"a value outside the features", {static_cast<UnLockType>(9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case saved; a step left at 1 would look like one stored by this
        // case.
        SetSteps(kUnlockSteps, 0);
        Open(UIType::UIUnLock);
        UIUnLock* popup = Popup();
        ASSERT_NE(popup, nullptr);
        engine::LogCapture log;
        popup->SetUnLockInfo(c.list);
        for (UnLockType t : kAllTypes) {
            SCOPED_TRACE(static_cast<int>(t));
            EXPECT_EQ(SavedState(stepOf[static_cast<int>(t)]), Listed(c.list, t) ? 1 : 0);
            EXPECT_EQ(Shown(*popup, t), Listed(c.list, t));
        }
        // Only the case with the value 9 may log this. For that case the loop above has also
        // checked that no step is saved and no entry shown.
        EXPECT_EQ(log.Contains("unknown feature 9"), Listed(c.list, static_cast<UnLockType>(9)));
        Close(UIManager::Ins->GetTopUIRes().uiobj);
        Frame();
    }
}

// Each row is a saved game, and the lobby start has to work out the announcement from it. In the
// last row two chapters have 10 maps cleared and equipment and talents are already announced,
// which leaves tasks and hard mode. The Task step is still 0 there, so its lesson follows once the
// announcement is gone.
TEST_F(UIUnLockTest, TheLobbyStartAnnouncesOnlyNewFeaturesAndItsCloseGivesTheLobbyBack) {
    std::vector<TutorialStep> allAnnounced = kUnlockSteps;
    allAnnounced.push_back(TutorialStep::Task);
    struct Case {
        const char* name;
        int level;
        std::vector<int> cleared;  // maps cleared per normal chapter
        std::vector<TutorialStep> done;
        std::vector<UnLockType> announced;
        TutorialStep lessonAfter;  // the lesson the lobby starts once the announcement is gone
        int pageToOpen;            // the page the player then turns to
    } cases[] = {
        {"everything announced before", 5, {10}, allAnnounced, {}, TutorialStep::Null, ScrollPage::Tasks},
        {"the gun levelled, talents locked", 0, {}, {TutorialStep::GunPlus}, {}, TutorialStep::Null,
         ScrollPage::Equipment},
        {"back from the first run", 1, {0}, {}, {UnLockType::Equip, UnLockType::Talent}, TutorialStep::Null,
         ScrollPage::Talent},
        {"the first chapters cleared", 1, {10, 10}, {TutorialStep::UnLockEquip, TutorialStep::UnLockTalent},
         {UnLockType::Task, UnLockType::HardMode}, TutorialStep::Task, ScrollPage::Tasks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one record, so everything is cleared before the row's own steps are set;
        // the other way round would wipe them. GunPlus is cleared by its own call because the
        // second row leaves it at 1.
        SetSteps(allAnnounced, 0);
        SetSteps({TutorialStep::GunPlus}, 0);
        SetSteps(c.done, 1);
        record->Data().set_level(c.level);
        // Adding appends, so without this the last row would see 10, 0, 10, 10 instead of 10, 10.
        record->Data().clear_normalleveldatas();
        for (int n : c.cleared) record->Data().add_normalleveldatas(n);
        Lobby();
        if (c.announced.empty()) {
            EXPECT_TRUE(LobbyIdle());
        } else {
            UIUnLock* popup = Popup();
            ASSERT_NE(popup, nullptr);
            // Compares the order as well as the members: equipment has to come before talents.
            EXPECT_EQ(popup->unlocklists, c.announced);
            EXPECT_EQ(ShownCount(*popup), static_cast<int>(c.announced.size()));
            Tap(CloseButton());
            ASSERT_TRUE(TopIs<UIUnLockAnimation>());
            // Brackets the flight: its screen is still on top after one pulse length and must be
            // gone half a second later.
            Run(UIUnLockAnimation::kPulseSeconds);
            EXPECT_TRUE(TopIs<UIUnLockAnimation>());  // the icons are on their way
            Run(0.5f);
            EXPECT_TRUE(LobbyIdle());  // landed: the flight screen has gone
            for (UnLockType t : c.announced) {
                if (const int page = PageOf(t); page >= 0) {
                    EXPECT_FALSE(PageLocked(page)) << page;
                }
            }
        }
        engine::SceneObject* lesson = Lesson();
        EXPECT_EQ(lesson ? lesson->GetComponent<AutoTutorialTrigger>()->tstep : TutorialStep::Null, c.lessonAfter);
        // Both branches end in one tap that should turn to pageToOpen, either where the lesson
        // points or on the page button itself. The page check after them therefore also shows that
        // the lobby takes input again.
        if (lesson) {
            ASSERT_TRUE(RunUntil(Lit, 2));  // the lesson points at the page it is about
            TapPointed();
        } else {
            EXPECT_FALSE(Veiled());
            Tap(engine::RectTransform::Of(PageButton(c.pageToOpen).gameObject()));
        }
        Run(1.5f);
        EXPECT_EQ(UIMain::Current()->ScrollPage->GetCurrPageIndex(), c.pageToOpen);
    }
}

// Hard mode has no page of its own, so its announcement must leave all five page buttons as they
// were. Their lock states are recorded before the close and compared at the end.
TEST_F(UIUnLockTest, AnnouncedHardModePulsesTheModeIconAndKeepsThePageButtonsLook) {
    SetSteps(kUnlockSteps, 1);
    // Has to follow the call that marks all unlock steps done, so that hard mode is the one
    // feature left to announce.
    SetSteps({TutorialStep::UnLockHardMode}, 0);
    record->Data().clear_normalleveldatas();
    for (int n : {10, 10}) record->Data().add_normalleveldatas(n);
    Lobby();
    ASSERT_NE(Popup(), nullptr);
    ASSERT_EQ(Popup()->unlocklists, std::vector<UnLockType>{UnLockType::HardMode});
    engine::Transform& icon = Board(*UIMain::Current()).normalmodeicon->transform();
    std::vector<bool> locked;
    for (int p = 0; p < 5; ++p) locked.push_back(PageLocked(p));
    Tap(CloseButton());
    // By now the flight has ended and the lobby's own icon is swollen; one more pulse length and a
    // small margin bring it back to scale 1.
    Run(0.5f + UIUnLockAnimation::kPulseSeconds);
    EXPECT_GT(icon.localScale().x, 1.2f);  // at the top of the pulse
    EXPECT_TRUE(LobbyIdle());
    Run(UIUnLockAnimation::kPulseSeconds + 0.1f);
    EXPECT_NEAR(icon.localScale().x, 1, 1e-4);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(PageLocked(p), locked[static_cast<size_t>(p)]) << p;
}

}  // namespace
}  // namespace game::test
