#pragma once
// The lobby as the game builds it with the tutorial installed: the talent, equipment, tasks and
// compose screens over the shipped tables, the message box, the unlock announcement and the
// lessons' overlay. A player taps where a lesson points, through the pointer event system; the
// helpers read what the lesson left on screen and in the saved record.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "level/flow/LevelFlowHooks.h"
#include "tests/ui/meta/tasks/BoardsFixture.h"
#include "tests/ui/framework/ScreenTaps.h"
#include "ui/framework/UITextInfo.h"
#include "ui/meta/compose/ComposeScreens.h"
#include "ui/meta/equipment/EquipmentScreens.h"
#include "ui/meta/lobby/LobbyTutorialHooks.h"
#include "ui/meta/lobby/UIPageBtn.h"
#include "ui/start/StartScreens.h"
#include "ui/tutorial/AutoTutorialTrigger.h"
#include "ui/tutorial/TuTorialConfig.h"
#include "ui/tutorial/TutorialScreens.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/UITutorial.h"

namespace game::test {

class LessonLobbyFixture : public BoardsFixture {
public:
    // The steps that keep the lobby from announcing anything.
    static inline const std::vector<TutorialStep> kUnlockSteps{
        TutorialStep::UnLockTalent, TutorialStep::UnLockEquip,       TutorialStep::UnLockTask,
        TutorialStep::UnLockShop,   TutorialStep::UnLockEnergySkill, TutorialStep::UnLockHardMode};

    void SetUp() override {
        BoardsFixture::SetUp();
        m_levelHooks = LevelFlowHooks::Get();
        StartScreens::Register();  // the message box
        LobbyScene::AddScreens(RegisterEquipmentScreens);
        RegisterEquipmentBoard();
        LobbyScene::AddScreens(RegisterComposeScreens);
        ComposeScreens::RegisterTemplates();
        TutorialScreens::Register();
        TuTorialConfig::GetIns().isTutorial = false;
    }
    void TearDown() override {
        TuTorialConfig::GetIns().isTutorial = false;
        LobbyTutorialHooks::Get() = LobbyTutorialHooks{};
        LevelFlowHooks::Get() = m_levelHooks;
        BoardsFixture::TearDown();
    }

    void SetSteps(const std::vector<TutorialStep>& steps, int state) {
        for (TutorialStep s : steps) record->SetTutorialStepState(s, state, true);
    }
    // The saved record as a fresh start would read it.
    static std::optional<rec::PrefileData> OnDisk() {
        std::optional<std::string> bytes = engine::ReadFile(s_dir + "/PrefileData");
        rec::PrefileData d;
        if (!bytes || !d.ParseFromString(*bytes)) return std::nullopt;
        return d;
    }
    static int SavedState(TutorialStep step) {
        std::optional<rec::PrefileData> d = OnDisk();
        if (d)
            for (const rec::IntIntEntry& e : d->tutorialstepstates())
                if (e.key() == static_cast<int>(step)) return e.value();
        return 0;
    }

    static engine::SceneObject* Lesson() { return engine::World::Get().CurrentScene().Find("tutorialTrigger"); }
    static UITutorial* Overlay() { return TutorialSteps::Overlay(); }
    static bool Lit() { return Overlay() && Overlay()->gameObject().activeSelf(); }
    static bool Veiled() { return TutorialSteps::VeilShown(); }
    static bool HintShown() {
        const UITextInfo* panel = UIManager::Ins->textinfor.Get();
        if (!panel || !panel->gameObject().activeSelf()) return false;
        const engine::Vector2 at = engine::RectTransform::Of(panel->gameObject()).anchoredPosition();
        return at.x != panel->hidepos.x || at.y != panel->hidepos.y;
    }
    static UIPageBtn& PageButton(int page) { return *UIMain::Current()->ScrollPage->pagebtns[static_cast<size_t>(page)]; }
    static engine::RectTransform& PageIcon(int page) { return engine::RectTransform::Of(PageButton(page).icon->gameObject()); }
    static int Page() { return UIMain::Current()->ScrollPage->GetCurrPageIndex(); }
    static bool LobbyIdle() { return UIMain::Current() && UIManager::Ins->GetPushUICount() == 0 && TopIs<UIMain>(); }
    template <class T>
    static bool TopIs() {
        return TutorialSteps::Top<T>() != nullptr;
    }
    // Frames until the condition holds, at most `seconds`; whether it did.
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
        return done();
    }
    // The player taps the middle of the lit hole, where the lesson points.
    static void TapPointed() {
        ASSERT_TRUE(Lit()) << "the lesson points at nothing";
        Tap(*Overlay()->round);
    }
    // The lesson has run to its end and left the lobby as it found it.
    static void ExpectLessonGone() {
        EXPECT_EQ(Lesson(), nullptr);
        EXPECT_FALSE(TuTorialConfig::GetIns().isTutorial);
        EXPECT_FALSE(Lit());
        EXPECT_FALSE(Veiled());
        EXPECT_FALSE(HintShown());
    }

    engine::LogCapture quiet;  // the lobby's texts and pictures are not in the test's folders

private:
    LevelFlowHooks m_levelHooks;
};

}  // namespace game::test
