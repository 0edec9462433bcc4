/*
 * Plays the lessons of a run on the real HUD: the movement lesson, the skill lesson and the skill
 * introduction screen. Each test builds the scene first, then acts as the player through taps,
 * input values or gauge states, lets frames pass, and reads what is shown, the base time scale and
 * the stored steps. Opening the buff choice starts the movement lesson through the installed
 * hooks, whereas the skill lesson is started by hand on a trigger that the test creates.
 */
#include <memory>

#include "BuffDataConfig.pb.h"
#include "core/EntityGroupType.h"
#include "data/record/DataRandom.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "tests/ui/framework/UiFixture.h"
#include "tests/ui/framework/ScreenTaps.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/BuffScreens.h"
#include "ui/run/RegisterHudScreens.h"
#include "ui/run/UIBuffChoosBtn.h"
#include "ui/run/UIChooseBuff.h"
#include "ui/run/UIGamePlay.h"
#include "ui/run/UISkillBar.h"
#include "ui/framework/UITemplates.h"
#include "ui/tutorial/UITutorialSkillShow.h"
#include "ui/tutorial/AutoTutorialTrigger.h"
#include "ui/tutorial/TuTorialConfig.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/TutorialTemplates.h"
#include "ui/tutorial/UITutorial.h"

namespace game::test {
namespace {

// A level scene in miniature for a new player: the real HUD and buff choice over a run, a buff
// table long enough to hold the lesson's buff, and the tutorial installed.
class TutorialLessonTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        rec::BuffDataConfig table;
        for (int i = 0; i < 12; ++i) table.add_buffdatas()->set_buffnameid(1000 + i);
        BuffDataConfig::SetTable(table);
        // A constant source takes chance out of the test, so that random draws come out the same
        // on each run.
        DataRandom::SetSource([] { return 0.0; });
        // The run's data has to exist before a reel is taken, because the chosen buff is read back
        // from it.
        GameMain::GetIns().ChooseGameData = std::make_shared<GameData>();
        PrefileData::LoadPrefileData("player");
        RegisterHudScreens();
        RegisterBuffScreens();
        TuTorialConfig::GetIns().isTutorial = false;
        TuTorialConfig::Install();
    }
    void TearDown() override {
        TuTorialConfig::GetIns().isTutorial = false;
        // The time scale is kept by a singleton, so a test that stops while the joystick lesson
        // holds it at 0 would otherwise leave time standing for the next one.
        GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(1);
        GameMain::GetIns().ChooseGameData = nullptr;
        DataRandom::SetSource(nullptr);
        BuffDataConfig::Reset();
        UiFixture::TearDown();
    }
    // The flag leaves out only the lessons' overlay. The HUD, the buff choice, the skill
    // introduction and the pause screen are there either way.
    void BuildScene(bool withOverlay) {
        UITemplates::Register(UIType::UITutorialSkillShow, TutorialTemplates::SkillShow());
        Build(UIType::UIGamePlay,
              {{UIType::UIGamePlay, false, {}}, {UIType::UIChooseBuff, false, {}},
               {UIType::UITutorialSkillShow, false, {}}, Entry(UIType::UIPause)},
              [withOverlay](UIManager& ui) {
                  if (withOverlay) TutorialTemplates::Overlay(ui);
              });
        Frame();
    }
    static UIGamePlay* Hud() { return UIManager::Ins->GetMainUIRes().Get<UIGamePlay>(UIType::UIGamePlay); }
    static UITutorial* Overlay() { return TutorialSteps::Overlay(); }
    // False both when the scene has no overlay and when the overlay is there but switched off.
    static bool Lit() { return Overlay() && Overlay()->gameObject().activeSelf(); }
    static engine::SceneObject* Lesson() { return engine::World::Get().CurrentScene().Find("tutorialTrigger"); }
    static float BaseScale() { return GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(); }
    // Opens the buff choice (which starts the lesson) and lets its reels stop.
    UIChooseBuff& ChooseWithReelsStopped() {
        Open(UIType::UIChooseBuff);
        UIChooseBuff* screen = UIManager::Ins->GetTopUIRes().Get<UIChooseBuff>(UIType::UIChooseBuff);
        EXPECT_NE(screen, nullptr);
        Run(1.5f);
        return *screen;
    }
    static engine::RectTransform& ReelRect(UIChooseBuff& s, int i) {
        return *engine::RectTransform::Find(s.uIBuffChoosBtns[i]->gameObject());
    }
    static void TakeSecondReel(UIChooseBuff& screen) {
        Tap(ReelRect(screen, 1));
        Run(1.5f);  // the screen has closed and the lesson waited its second
    }
    engine::LogCapture quiet;  // the test table's texts are unknown
};

// One overlay serves two stops: its hole first lies over the reels with the hand on the second
// one, then over the joystick. At the joystick the base time scale stays at 0 until the player
// moves.
TEST_F(TutorialLessonTest, MovementLessonLeadsFromTheBoostToTheJoystickAndLetsTheRunGo) {
    BuildScene(true);
    UIChooseBuff& screen = ChooseWithReelsStopped();
    ASSERT_TRUE(Lit());
    EXPECT_EQ(Overlay()->round->sizeDelta(), screen.tutorial->sizeDelta());  // the hole over the reels
    ExpectPos(Overlay()->hand->transform().position(), ReelRect(screen, 1).transform().position());
    EXPECT_TRUE(Overlay()->hand->gameObject().activeSelf());

    ASSERT_TRUE(screen.videoBtn);
    // The overlay catches a tap outside its hole before the button beneath can get it, while a tap
    // inside the hole goes through to the reel.
    EXPECT_TRUE(TapReaches(*engine::RectTransform::Find(*screen.videoBtn), Overlay()->gameObject()));  // masked
    EXPECT_TRUE(TapReaches(ReelRect(screen, 1), screen.uIBuffChoosBtns[1]->gameObject()));  // through the hole
    TakeSecondReel(screen);
    ASSERT_EQ(GameMain::GetIns().ChooseGameData->Data().buffids_size(), 1);
    EXPECT_EQ(GameMain::GetIns().ChooseGameData->Data().buffids(0), BuffDataConfig::kTutorialBuffId);

    UIGamePlay* hud = UIManager::Ins->GetTopUIRes().Get<UIGamePlay>(UIType::UIGamePlay);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(BaseScale(), 0);  // the run stands still under the joystick lesson
    ASSERT_TRUE(Lit());
    EXPECT_EQ(Overlay()->round->sizeDelta(), hud->movejoy->sizeDelta());
    // Another second of frames changes nothing: the hold ends on input, not on a timer.
    Run(1);
    EXPECT_EQ(BaseScale(), 0);

    // The Move value is written straight into the player's input instead of dragging the joystick.
    // One frame is enough for the lesson to see it, give the time back and take the hole down.
    GameMain::GetIns().GetGameInputSystem().SetValue(EntityGroupType::Player, "Move", 1);
    Frame();
    EXPECT_EQ(BaseScale(), 1);
    EXPECT_FALSE(Lit());
    EXPECT_TRUE(TuTorialConfig::GetIns().isTutorial);  // until a way out of the run stores the step
}

// The lesson starts even though it has nothing to point with. It must neither stop the time nor
// raise the veil before it can point, or the player would be stuck with no hint of what to do.
TEST_F(TutorialLessonTest, MissingOverlayKeepsTheLessonWaitingWithoutHoldingTheRun) {
    BuildScene(false);
    UIChooseBuff& screen = ChooseWithReelsStopped();
    ASSERT_NE(Lesson(), nullptr);
    TakeSecondReel(screen);
    Run(2);
    EXPECT_NE(Lesson(), nullptr);  // still waiting for an overlay to point with
    EXPECT_EQ(BaseScale(), 1);
    EXPECT_FALSE(UIManager::Ins->uitransition->activeSelf());  // and never veiled the player
}

TEST_F(TutorialLessonTest, MissingJoystickKeepsTheLessonWaitingWithTheRunGoingAndNoVeil) {
    BuildScene(true);
    // Emptied before the buff choice opens, so the lesson gets past the reels and finds its target
    // missing only at the joystick.
    Hud()->movejoy = {};
    TakeSecondReel(ChooseWithReelsStopped());
    Run(1);
    EXPECT_NE(Lesson(), nullptr);
    EXPECT_EQ(BaseScale(), 1);
    EXPECT_FALSE(UIManager::Ins->uitransition->activeSelf());
    EXPECT_FALSE(Lit());
}

TEST_F(TutorialLessonTest, ALessonCutOffWhileTheRunStandsStillGivesTheTimeBack) {
    BuildScene(true);
    TakeSecondReel(ChooseWithReelsStopped());
    // Without this check the final 1 would prove nothing, since 1 is also the scale of a run that
    // was never held.
    ASSERT_EQ(BaseScale(), 0);
    // No Move value is sent in this test, so the scale can come back only through the end of the
    // lesson object.
    engine::World::Get().Destroy(Lesson());  // the scene goes, the lesson with it
    Frame();
    EXPECT_EQ(BaseScale(), 1);
}

TEST_F(TutorialLessonTest, SkillLessonHandWaitsForAFullGaugeHidesUnderPopupsAndGoesWithTheSkill) {
    BuildScene(true);
    UIGamePlay* hud = UIManager::Ins->GetTopUIRes().Get<UIGamePlay>(UIType::UIGamePlay);
    ASSERT_NE(hud, nullptr);
    UISkillBar& bar = *hud->skillBar;
    bar.SetSkill("Blast", nullptr, 0, 1);
    // Started by hand because the hooks would give a new player the movement lesson. The step is
    // set before StartTutorial, which runs the lesson that the step names.
    auto* lesson = engine::SceneObject::Create("tutorialTrigger")->AddComponent<AutoTutorialTrigger>();
    lesson->tstep = TutorialStep::EnergySkill;
    lesson->StartTutorial();
    // The hand comes and goes as a direct child of the bar, so it is looked up afresh for each
    // check and no pointer to it is kept.
    const auto hand = [&bar]() -> engine::UIImage* {
        for (engine::Transform* child : bar.transform().children())
            if (child->gameObject().name() == "hand") return child->gameObject().GetComponent<engine::UIImage>();
        return nullptr;
    };
    Run(0.5f);
    EXPECT_EQ(hand(), nullptr);  // the gauge is not full

    // The gauge goes from 0 out of 1 to 1 out of 1, which is what brings the hand out.
    bar.SetPressState(true, true, 1, 1);
    Run(0.1f);
    ASSERT_NE(hand(), nullptr);
    EXPECT_TRUE(hand()->enabled());
    Open(UIType::UIPause);
    Frame();
    // The popup only switches the hand's image off. The object stays under the bar, so closing the
    // popup shows it again without a new change of the gauge.
    EXPECT_FALSE(hand()->enabled());
    Close(UIManager::Ins->GetTopUIRes().uiobj);
    Frame();
    EXPECT_TRUE(hand()->enabled());
    // Seeing the hand does not finish the lesson; the step stays at 0 until the skill is used.
    EXPECT_EQ(PrefileData::GetIns()->GetTutorialStepState(TutorialStep::EnergySkill), 0);

    bar.SetPressState(false, true, 0, 1);  // the skill was used
    Run(0.1f);
    EXPECT_EQ(PrefileData::GetIns()->GetTutorialStepState(TutorialStep::EnergySkill), 1);
    EXPECT_EQ(hand(), nullptr);
}

// In order: the step is stored within a frame of opening, the first fill ends after its delay and
// fill time, CloseUI starts the flight, and the screen closes a short delay after the bar has
// arrived. The extra 0.1 s in the waits is slack for whole frames.
TEST_F(TutorialLessonTest, SkillIntroductionIsStoredSeenAndFliesItsBarHomeBeforeClosing) {
    BuildScene(true);
    Open(UIType::UITutorialSkillShow);
    auto* intro = UIManager::Ins->GetTopUIRes().Get<UITutorialSkillShow>(UIType::UITutorialSkillShow);
    ASSERT_NE(intro, nullptr);
    Frame();
    // Stored on showing and not on closing, so an introduction broken off halfway still counts as
    // seen.
    EXPECT_EQ(PrefileData::GetIns()->GetTutorialStepState(TutorialStep::EnergySkillTextShow), 1);
    UISkillBar& bar = *intro->skillbar;
    Run(UITutorialSkillShow::kFirstFillDelay + UITutorialSkillShow::kFillSeconds + 0.1f);
    EXPECT_TRUE(bar.light->activeSelf());  // one fill done: the glow
    EXPECT_FLOAT_EQ(bar.bar->fillAmount(), 1);

    intro->CloseUI();
    // CloseUI empties the bar at once, with no frame in between, so the glow and the fill do not
    // travel with it.
    EXPECT_FALSE(bar.light->activeSelf());
    EXPECT_FLOAT_EQ(bar.bar->fillAmount(), 0);
    const engine::Vector3 from = bar.transform().position();
    const engine::Vector3 to = Hud()->skillBar->transform().position();
    Run(UITutorialSkillShow::kFlySeconds / 2);
    const engine::Vector3 at = bar.transform().position();
    // The dot product of the way covered and the whole way to the HUD's bar. With the goal at (3,
    // 4) from the start, having moved (1, 1) gives 7; standing still gives 0 and moving away gives
    // less, and both fail.
    EXPECT_GT((at.x - from.x) * (to.x - from.x) + (at.y - from.y) * (to.y - from.y), 0);  // on its way to the HUD
    Run(UITutorialSkillShow::kFlySeconds / 2 + 0.1f);
    ExpectPos(intro->transform().localScale(), {0, 0, 0});  // arrived: gone from sight, not yet closed
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UITutorialSkillShow);
    Run(UITutorialSkillShow::kCloseDelay + 0.1f);
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIGamePlay);
}

}  // namespace
}  // namespace game::test
