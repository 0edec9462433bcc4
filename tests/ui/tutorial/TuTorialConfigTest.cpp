/*
 * Checks how the saved progress decides which lesson starts, and how a lesson is ended or its step
 * marked done, without building a real lobby or level scene. The tests act through the installed
 * hooks or the config singleton, then read the outcome from the progress record, from the trigger
 * object in the current scene or from the collected reports. Table rows share one record and one
 * singleton, so each row first writes the values that its outcome depends on.
 */
#include <string>

#include "data/record/GameModeConfig.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/TrackingReports.h"
#include "data/record/TutorialRunning.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "level/flow/LevelFlowHooks.h"
#include "tests/data/DataFixture.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/run/BuffScreenHooks.h"
#include "ui/run/FinishScreenHooks.h"
#include "ui/tutorial/AutoTutorialTrigger.h"
#include "ui/tutorial/TuTorialConfig.h"

namespace game::test {
namespace {

// A loaded progress record over a one-chapter game of three maps, the compose lesson's item in
// the item table, and the tutorial's answers installed.
class TuTorialConfigTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        rec::GameModeConfig modes;
        modes.add_gamemodedatas()->add_leveldatas("first");
        // The loader ignores the name it is given: whichever chapter is asked for has three maps,
        // so a count of 3 means that the whole chapter is cleared.
        GameModeConfig::SetConfig(modes, [](const std::string&) {
            auto chapter = std::make_shared<rec::GameLevelData>();
            chapter->set_maxlevelcount(3);
            return chapter;
        });
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(
            "itemDatas { key: 90015 value { ID: 90015 itemType: Foot equipData { maxLevel: 20 maxQuality: 5 } } }"));
        TrackingReports::Install(&reports);
        record = PrefileData::LoadPrefileData("tester");
        // The running flag sits in a singleton that outlives the test. It is cleared here and in
        // TearDown, because a flag left true would make the next test look as if a lesson were
        // already running.
        TuTorialConfig::GetIns().isTutorial = false;
        TuTorialConfig::Install();
    }
    void TearDown() override {
        TuTorialConfig::GetIns().isTutorial = false;
        // The reports object is a member of this fixture and was installed by address, so the
        // pointer has to be taken back before the fixture goes.
        TrackingReports::Install(nullptr);
        GameModeConfig::Reset();
        ItemDataConfig::Reset();
        UiFixture::TearDown();
    }
    // All three maps of the only chapter, which is what unlocks the energy skill in these tests.
    void ClearChapter() { record->SetLevelData(0, 0, 3); }
    // A started lesson is an object of this name carrying the trigger component. Null means that
    // the current scene has no such pair.
    static AutoTutorialTrigger* Lesson() {
        engine::SceneObject* obj = engine::World::Get().CurrentScene().Find("tutorialTrigger");
        return obj ? obj->GetComponent<AutoTutorialTrigger>() : nullptr;
    }

    RecordingReports reports;
    PrefileData* record = nullptr;
};

// The movement lesson comes first: while its step is not done, the skill lesson is not offered.
// With move 1 the skill lesson starts only if its own state is 0 and all three maps are cleared.
// State 7 counts as not done, so it starts the movement lesson just as 0 does.
TEST_F(TuTorialConfigTest, TheBuffScreenStartsTheDueLessonOnlyWhenNoneRuns) {
    struct Case {
        const char* name;
        int move, energy;
        bool unlocked, running;
        TutorialStep started;  // Null: none
    } cases[] = {
        {"new player", 0, 0, false, false, TutorialStep::Move},
        {"a lesson runs", 0, 0, false, true, TutorialStep::Null},
        {"moved, skill locked", 1, 0, false, false, TutorialStep::Null},
        {"moved, skill unlocked", 1, 0, true, false, TutorialStep::EnergySkill},
        {"skill lesson done", 1, 1, true, false, TutorialStep::Null},
        {"damaged movement state", 7, 0, false, false, TutorialStep::Move},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so that messages logged in one row cannot satisfy or break the
        // checks of the next.
        engine::LogCapture log;
        record->SetTutorialStepState(TutorialStep::Move, c.move, false);
        record->SetTutorialStepState(TutorialStep::EnergySkill, c.energy, false);
        record->SetLevelData(0, 0, c.unlocked ? 3 : 0);
        TuTorialConfig::GetIns().isTutorial = c.running;
        BuffScreenHooks::Get().tutorialChecks();
        AutoTutorialTrigger* lesson = Lesson();
        EXPECT_EQ(lesson ? lesson->tstep : TutorialStep::Null, c.started);
        if (c.started != TutorialStep::Null) {
            EXPECT_TRUE(TuTorialConfig::GetIns().isTutorial);
            EXPECT_TRUE(log.Contains("start tutorial:" + TutorialStepName(c.started)));
        }
        // Compared both ways: the warning has to appear in the row with state 7 and in no other.
        EXPECT_EQ(log.Contains("has the unknown state 7; taken as not done"), c.move == 7);
        // Lesson() searches by name, so a trigger left over from this row would be taken for the
        // next row's result.
        if (lesson) engine::World::Get().Destroy(&lesson->gameObject());
        Frame();
    }
}

TEST_F(TuTorialConfigTest, TheSkillIntroductionIsDueOnceTheSkillIsUnlockedUntilShown) {
    const LevelFlowHooks& hooks = LevelFlowHooks::Get();
    EXPECT_FALSE(hooks.IsExitSkillTutorial());
    ClearChapter();
    EXPECT_TRUE(hooks.IsExitSkillTutorial());
    record->SetTutorialStepState(TutorialStep::EnergySkillTextShow, 1, true);
    EXPECT_FALSE(hooks.IsExitSkillTutorial());
    PrefileData::Forget();
    EXPECT_FALSE(hooks.IsExitSkillTutorial());  // no record, no lesson
}

// The flag is set through the config but read through TutorialRunning, so the first expectation
// also shows that the two are connected.
TEST_F(TuTorialConfigTest, TheFinishScreensAndTheLobbyEndALeftoverLesson) {
    struct Case {
        const char* name;
        void (*end)();
    } cases[] = {
        {"a finish screen stores the movement step", [] { FinishScreenHooks::Get().clearTutorial(); }},
        {"the lobby is reached", [] {
             // The scene is registered with a builder that does nothing: reaching it under this
             // name ends the lesson, with no lobby screen involved.
             engine::SceneManager::Get().Register(UIManager::kLobbyScene, [] {});
             engine::SceneManager::Get().LoadScene(UIManager::kLobbyScene);
             Frame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TuTorialConfig::GetIns().isTutorial = true;
        EXPECT_TRUE(TutorialRunning::IsTutorial());
        c.end();
        EXPECT_FALSE(TutorialRunning::IsTutorial());
    }
}

// The top-up adds a thousand and does not merely fill up to one: 500 becomes 1500, while 1200
// stays. Level 0 or an announcement already stored leaves the gold alone.
TEST_F(TuTorialConfigTest, TheTalentAnnouncementTopsGoldUpOnlyWhenDueAndBelowAThousand) {
    struct Case {
        const char* name;
        int level, gold, unlockTalent, goldAfter;
    } cases[] = {
        {"talents locked", 0, 500, 0, 500},
        {"due, gold below", 1, 500, 0, 1500},
        {"due, gold enough", 1, 1200, 0, 1200},
        {"announced before", 1, 500, 1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record->Data().set_level(c.level);
        record->Data().set_gold(c.gold);
        record->SetTutorialStepState(TutorialStep::UnLockTalent, c.unlockTalent, false);
        TuTorialConfig::GetIns().UnLockAnimation();
        EXPECT_EQ(record->Data().gold(), c.goldAfter);
    }
}

// No trigger is destroyed between the two counts, so 9, which expects no lesson, has to come
// before 10.
TEST_F(TuTorialConfigTest, TheTaskLessonStartsFromTheTenthClearedMapOnly) {
    for (const auto& [cleared, starts] : {std::pair{9, false}, std::pair{10, true}}) {
        SCOPED_TRACE(cleared);
        record->SetLevelData(0, 0, cleared);
        TuTorialConfig::GetIns().isTutorial = false;
        TuTorialConfig::GetIns().NeedTaskTutorial();
        AutoTutorialTrigger* lesson = Lesson();
        EXPECT_EQ(lesson ? lesson->tstep : TutorialStep::Null, starts ? TutorialStep::Task : TutorialStep::Null);
    }
}

TEST_F(TuTorialConfigTest, ClearingMarksEveryStepDoneAndReportsIt) {
    TuTorialConfig::GetIns().ClearTutorial();
    int finished = 0;
    for (int s = 1; s <= kTutorialStepLast; ++s) {
        EXPECT_EQ(record->GetTutorialStepState(static_cast<TutorialStep>(s)), 1) << s;
        finished += std::count(reports.lines.begin(), reports.lines.end(),
                               "FinishTutorial|" + TutorialStepName(static_cast<TutorialStep>(s)));
    }
    // Steps count from 1, so this total is one finish report per step.
    EXPECT_EQ(finished, kTutorialStepLast);
    EXPECT_EQ(PrefileData::LoadPrefileData("tester")->GetTutorialStepState(TutorialStep::UnLockHardMode), 1);
}

// The second call must change nothing. Three pieces take the ids firstId to firstId + 2 and leave
// the counter at firstId + 3; giving them again would make six entries.
TEST_F(TuTorialConfigTest, ComposeLessonPiecesAreGivenOnce) {
    const int firstId = record->Data().itemid();
    TuTorialConfig::GetIns().SendEquip();
    TuTorialConfig::GetIns().SendEquip();
    ASSERT_EQ(record->Data().tutorialequipidlist_size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(record->Data().tutorialequipidlist(i), firstId + i);
    EXPECT_EQ(record->Data().itemid(), firstId + 3);
}

// Progress alone marks the talent and equipment steps here, with no lesson played, while the task
// and shop steps stay at 0.
TEST_F(TuTorialConfigTest, UnlockStepsFollowProgress) {
    record->Data().set_talentlevelupcount(1);
    record->SetTutorialStepState(TutorialStep::GunPlus, 1, false);
    TuTorialConfig::GetIns().CheckTutorial();
    EXPECT_EQ(record->GetTutorialStepState(TutorialStep::UnLockTalent), 1);
    EXPECT_EQ(record->GetTutorialStepState(TutorialStep::UnLockEquip), 1);
    EXPECT_EQ(record->GetTutorialStepState(TutorialStep::UnLockTask), 0);
    EXPECT_EQ(record->GetTutorialStepState(TutorialStep::UnLockShop), 0);
}

}  // namespace
}  // namespace game::test
