/*
 * Drives the real pause screen through button taps on a HUD and checks what it does to the game,
 * the account and the tutorial. SetUp fills process-wide state (texts, settings provider, buff
 * table, current run, tester profile) and then builds the screens; TearDown takes that state back
 * so the next test starts fresh. Tests open the screen through OpenPause and judge whether the
 * game runs by the logic steps counted in Steps. Account and profile results are read again after
 * a Forget, so the check sees what was stored and not the objects in memory.
 */
#include <memory>
#include <string>

#include "BuffDataConfig.pb.h"
#include "core/DeviceSettings.h"
#include "core/GameCamera.h"
#include "core/GameEntity.h"
#include "core/GameEvent.h"
#include "data/record/TutorialStep.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UISettingControls.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/FinishScreenHooks.h"
#include "ui/run/HudTemplates.h"
#include "ui/run/RegisterHudScreens.h"
#include "ui/run/UIBuffChoosBtn.h"
#include "ui/run/UIPause.h"

#include "tests/ui/run/RowCheck.h"

namespace game::test {
namespace {

// A level scene in miniature: the real HUD over a run with two taken buffs, a game camera with
// its shakes, the pause screen and a stand-in failure screen; the switches read the account file.
class PauseTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        UseTexts(LangText::en, {{1000, "Plate"}, {1001, "Fury"}, {1002, "Haste"}});
        // The lambda reads the account on each call, so a switch flipped during a test shows up in
        // the next settings read.
        DeviceSettings::SetProvider([] {
            const rec::AcountData& d = AcountData::GetIns().Data();
            return DeviceSettings{d.musicstate(), d.soundstate(), d.shakestate()};
        });
        rec::BuffDataConfig table;
        // A buff's id is its position in the table: id 0 is named by text 1000 (Plate), id 1 by
        // 1001 (Fury) and id 2 by 1002 (Haste). The run takes 2 and then 0, so its list reads
        // Haste, Plate.
        for (int i = 0; i < 3; ++i) table.add_buffdatas()->set_buffnameid(1000 + i);
        BuffDataConfig::SetTable(table);
        auto run = std::make_shared<GameData>();
        run->Data().add_buffids(2);
        run->Data().add_buffids(0);
        GameMain::GetIns().ChooseGameData = run;
        record = PrefileData::LoadPrefileData("tester");
        RegisterHudScreens();
        engine::SceneObject* camObj = engine::SceneObject::Create("GameCamera");
        cam = camObj->AddComponent<engine::Camera>();
        shakes = camObj->AddComponent<GameCamera>();
        // The camera has to exist before this call, because the last argument hands cam to the UI
        // manager.
        Build(UIType::UIGamePlay,
              {UIScreenEntry{UIType::UIGamePlay, false, {}}, UIScreenEntry{UIType::UIPause, false, {}},
               Entry(UIType::UIGameFailure)},
              [this](UIManager& ui) { ui.gamecam = cam; });
        Frame();
    }
    void TearDown() override {
        GameMain::GetIns().ChooseGameData.reset();
        // A test may end with the pause screen still open, so the pause is cleared by hand. The
        // quality level below is put back for the same reason, as one test moves it to 3.
        GameMain::GetIns().PauseState = 0;
        BuffDataConfig::Reset();
        DeviceSettings::SetProvider(nullptr);
        engine::Platform::SetQualityLevel(2);
        UiFixture::TearDown();
    }

    // The HUD's pause button opens the pause screen.
    UIPause& OpenPause() {
        TapButton("PauseButton");
        UIPause* pause = UIManager::Ins->GetTopUIRes().Get<UIPause>(UIType::UIPause);
        EXPECT_NE(pause, nullptr);
        return *pause;
    }
    // Returns how many logic steps the given frames produced: 0 means the game stood still, more
    // than 0 that it ran. Callers compare with 0 only, so the number of steps per frame does not
    // matter.
    static long Steps(int frames) {
        const long before = GameMain::GetIns().LogicStepCount();
        for (int i = 0; i < frames; ++i) Frame();
        return GameMain::GetIns().LogicStepCount() - before;
    }

    PrefileData* record = nullptr;
    engine::Ref<engine::Camera> cam;
    engine::Ref<GameCamera> shakes;
};

TEST_F(PauseTest, OpeningStopsTheGameListsTakenBuffsAndShowsTheStoredSettings) {
    // A stored state of 1 means off: the music switch shows its closed picture, while the
    // untouched sound switch shows the open one.
    AcountData::GetIns().Data().set_musicstate(1);
    AcountData::GetIns().SetPictureQuality(1);
    // Proves that the game was running first; without it the 0 steps after opening would show
    // nothing.
    ASSERT_GT(Steps(6), 0);
    UIPause& pause = OpenPause();
    EXPECT_EQ(GameMain::GetIns().PauseState, 1);
    EXPECT_EQ(Steps(6), 0);

    ASSERT_EQ(pause.items().size(), 2u);
    EXPECT_EQ(pause.items()[0]->buffname->text(), "Haste");  // taking order
    EXPECT_EQ(pause.items()[1]->buffname->text(), "Plate");
    EXPECT_FALSE(pause.musicopen->activeSelf());
    EXPECT_TRUE(pause.musicclose->activeSelf());
    EXPECT_TRUE(pause.soundopen->activeSelf());
    EXPECT_EQ(pause.qualitybtn->value(), 1);
    EXPECT_EQ(pause.qualitytexts[1]->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(pause.qualitytexts[2]->color(), UISettingControls::kCaptionOff);
}

TEST_F(PauseTest, ALongBuffListScrollsInsideThePanel) {
    rec::BuffDataConfig table;
    for (int i = 0; i < 9; ++i) table.add_buffdatas()->set_buffnameid(1000 + i % 3);
    // Ids 3 to 8 need table entries, and the table from SetUp ends at id 2. The names repeat
    // through i % 3 because only three texts exist.
    BuffDataConfig::SetTable(table);
    // Six more buffs join the two from SetUp, which makes the 8 cells expected below.
    for (int i = 3; i < 9; ++i) GameMain::GetIns().ChooseGameData->Data().add_buffids(i);
    UIPause& pause = OpenPause();
    ASSERT_EQ(pause.items().size(), 8u);
    // The panel sits two levels above the row's content. The row check needs it to tell that the
    // scroll window does not run past the panel.
    const engine::Transform* panel = pause.itemContent->transform().parent()->parent();
    ExpectEveryCellCanBeSeen(*pause.itemContent, engine::RectTransform::Of(panel->gameObject()), 8);
}

TEST_F(PauseTest, RunWithoutBuffsShowsAnEmptyList) {
    GameMain::GetIns().ChooseGameData->Data().clear_buffids();
    EXPECT_TRUE(OpenPause().items().empty());
}

TEST_F(PauseTest, EveryWayOutGivesThePauseBack) {
    struct Case {
        const char* name;
        void (*leave)();
        UIType top;
    } cases[] = {
        {"continue", [] { TapButton("PauseContinueButton"); }, UIType::UIGamePlay},
        {"leave", [] { TapButton("PauseLeaveButton"); }, UIType::UIGameFailure},
        {"a change from elsewhere", [] { Open(UIType::UIGameFailure, UIAddType::Change); }, UIType::UIGameFailure},
        {"closed by the manager", [] { Close(UIManager::Ins->GetTopUIRes().uiobj); }, UIType::UIGamePlay},
    };
    // All cases share one fixture, so a pause that one way out failed to give back would also be
    // seen by the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPause();
        c.leave();
        EXPECT_EQ(GameMain::GetIns().PauseState, 0);
        EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, c.top);
        EXPECT_GT(Steps(6), 0);
        // Two of the cases leave the failure screen on top. The stack is emptied and given half a
        // second, since the next case begins with a tap on the HUD's pause button.
        UIManager::Ins->RemoveAllUI();
        Run(0.5f);
    }
}

TEST_F(PauseTest, SceneChangeGivesThePauseBack) {
    OpenPause();
    // GameMain outlives the scene, so a pause still held by the destroyed screen would carry over
    // into level2.
    engine::World::Get().ReplaceScene("level2");
    ASSERT_TRUE(GameMain::Exists());  // the root is kept across scenes
    EXPECT_EQ(GameMain::GetIns().PauseState, 0);
}

TEST_F(PauseTest, LeavingRemovesTheHeroEndsTheMovementLessonAndOpensOnlyTheFailureScreen) {
    record->SetTutorialStepState(TutorialStep::Move, 0, true);
    static int lessonsEnded = 0;
    // The static's initializer runs once per process, so a repeated run of this test needs the
    // count set back here.
    lessonsEnded = 0;
    FinishScreenHooks::Get().clearTutorial = [] { ++lessonsEnded; };
    engine::Ref<GameEntity> hero(GameEntity::CreatEmptyGameEntity("hero"));
    GameMain::GetIns().Player = hero;
    OpenPause();
    TapButton("PauseLeaveButton");
    FinishScreenHooks::Get().clearTutorial = nullptr;
    EXPECT_EQ(lessonsEnded, 1);
    EXPECT_FALSE(GameMain::GetIns().Player);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 1);
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIGameFailure);
    // The player reference is empty right after the tap, while the hero object is checked as
    // destroyed only after a further frame.
    Frame();
    EXPECT_FALSE(hero);
    PrefileData::Forget();
    EXPECT_EQ(PrefileData::LoadPrefileData("tester")->GetTutorialStepState(TutorialStep::Move), 1);  // saved
}

TEST_F(PauseTest, LeavingWithoutAFailureScreenStillClosesThePause) {
    // Works because SetUp lists the failure screen last; another entry added after it would be
    // removed instead.
    UIManager::Ins->uiobjs.pop_back();  // the stand-in failure screen
    engine::LogCapture log;
    OpenPause();
    TapButton("PauseLeaveButton");
    EXPECT_TRUE(log.Contains("failure screen did not open"));
    EXPECT_EQ(GameMain::GetIns().PauseState, 0);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
}

TEST_F(PauseTest, SwitchesAndQualityAreSavedAndApplied) {
    UIPause& pause = OpenPause();
    int qualityEvents = 0;
    GameMain::GetIns().GetGameEventSystem().AddListener(
        GameEvent::PictureQualityChange, engine::SceneObject::Create("listener"), [&qualityEvents](EventData&) { ++qualityEvents; }, 0);
    TapButton("PauseShakeToggle");
    TapButton("PauseSoundToggle");
    // The second tap brings sound back to 0, while shake, tapped once, ends at 1. Both directions
    // of a switch are thus covered.
    TapButton("PauseSoundToggle");
    pause.qualitybtn->SetValue(3);
    EXPECT_EQ(shakes->ShakeSetting(), 0);  // the camera stops shaking at once
    EXPECT_TRUE(pause.shakeclose->activeSelf());
    EXPECT_EQ(pause.qualitytexts[3]->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(pause.qualitytexts[2]->color(), UISettingControls::kCaptionOff);
    EXPECT_EQ(engine::Platform::QualityLevel(), 3);

    AcountData::Forget();  // what was written
    EXPECT_EQ(AcountData::GetIns().Data().shakestate(), 1);
    EXPECT_EQ(AcountData::GetIns().Data().soundstate(), 0);
    EXPECT_EQ(AcountData::GetIns().GetPictureQuality(), 3);

    Frame();
    EXPECT_EQ(qualityEvents, 0);  // queued events wait for the pause to end
    // Ending the pause must deliver the queued event once, not drop it: the count goes from 0 to 1
    // in the next frame.
    TapButton("PauseContinueButton");
    Frame();
    EXPECT_EQ(qualityEvents, 1);
}

}  // namespace
}  // namespace game::test
