// One chapter run driven headless step by step over the shipped maps: the start state, the level
// controller's hand-overs and switch ids, the map transitions, and the level end's booking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/bodies/ActorPhysics.h"
#include "engine/log/Log.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "engine/physics/Rigidbody.h"
#include "level/flow/LevelStartState.h"
#include "level/flow/TranslationSwitchMapState.h"
#include "level/mapstate/GameModuleMap.h"
#include "tests/level/flow/FlowFixture.h"

namespace game::test {
namespace {

using Step = TransSwitchStep;

// The hero stands at the spot (its body may lift it a little off the cell).
void ExpectOnGround(engine::Vector3 pos, engine::Vector3 spot) {
    EXPECT_FLOAT_EQ(pos.x, spot.x);
    EXPECT_FLOAT_EQ(pos.z, spot.z);
    EXPECT_NEAR(pos.y, spot.y, 0.1f);
}

// Adds the walk through a run on top of the fixture. The usual order is StartLevel, UntilMapRuns,
// then a switch on the running map, because a transition starts from a map that is the current
// state.
class LevelFlowTest : public FlowFixture {
protected:
    // Steps until the prepared map runs, closing the start buff screen whenever it is on top.
    bool UntilMapRuns(GameLevel& level) {
        // The map object exists long before it runs: while the start state waits, NextMap is set
        // but IsEnd is still true. So the map has to be the current state and also no longer be
        // marked as ended.
        return StepUntil([&] {
            if (Top() == UIType::UIStartBuff) Close(UIType::UIStartBuff);
            return level.NextMap() && level.CurrectState() == level.NextMap() && !level.NextMap()->IsEnd;
        });
    }
    // The running transition, or null.
    static TranslationSwitchMapState* Trans(GameLevel& level) {
        return dynamic_cast<TranslationSwitchMapState*>(level.CurrectState());
    }
    // Takes whatever buff is offered and holds the hero's body on the end point until the
    // transition leaves its watch.
    bool WalkToEndPoint(GameLevel& level) {
        // The condition does the work as well as the check: before each frame it closes an open
        // buff choice and, in CheckToEndPoint, puts the hero on the end point. Any later step
        // counts as arrival. With no transition running it returns false, so calling it without
        // one just uses up the step limit.
        return StepUntil([&] {
            if (Top() == UIType::UIChooseBuff) Close(UIType::UIChooseBuff);
            TranslationSwitchMapState* t = Trans(level);
            if (!t) return false;
            if (t->Step() == Step::TransOut || t->Step() == Step::WaitTrans || t->Step() == Step::TransIn ||
                t->Step() == Step::End)
                return true;
            if (t->Step() != Step::CheckToEndPoint) return false;
            GameEntity* hero = GameMain::GetIns().Player.Get();
            engine::Rigidbody* rig = hero ? hero->GetCom<ActorPhysics>()->ActorRig() : nullptr;
            if (rig && t->EndPoint()) {
                // Both the transform and the body are sent to the end point, and again on each
                // step, so the hero is there whenever the transition looks.
                rig->transform().SetPosition(t->EndPoint()->transform().position());
                rig->MovePosition(t->EndPoint()->transform().position());
            }
            return false;
        });
    }
    // A map-clearing switch on the running map, then the whole walk to the next map (or the end).
    bool ClearMap(GameLevel& level) {
        // The switch is made on whatever state is current, so call this only while a map runs. It
        // returns true once no transition is left, which covers both a running next map and a
        // level that ended with no state at all.
        StateBase* map = level.CurrectState();
        if (!map) return false;
        level.ChangeState(*map, 0);
        if (!WalkToEndPoint(level)) {
            ADD_FAILURE() << "stuck at step " << (Trans(level) ? static_cast<int>(Trans(level)->Step()) : -1) << " hero "
                          << bool(GameMain::GetIns().Player) << " top " << static_cast<int>(Top());
            return false;
        }
        return StepUntil([&] { return !Trans(level); });
    }
};

TEST_F(LevelFlowTest, StartPlacesTheHeroAndShowsTheIntroScreensOnlyOnAFreshRun) {
    struct Case {
        int mapIndex;
        bool introDue;
        std::vector<UIType> screens;  // opened in this order before the map starts
    };
    const Case cases[] = {
        {0, false, {UIType::UIStartBuff}},
        {0, true, {UIType::UITutorialSkillShow, UIType::UIStartBuff}},
        {2, true, {}},  // a resumed run skips both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map index " + std::to_string(c.mapIndex) + (c.introDue ? ", intro due" : ""));
        bool introDue = c.introDue;
        // The hook reads the local flag by reference, so clearing the flag when the introduction
        // closes changes the answer at once. The Reset at the end of the case replaces the hook
        // before the flag goes out of scope.
        LevelFlowHooks::Get().isExitSkillTutorial = [&] { return introDue; };
        ChooseRun(0, c.mapIndex);
        GameLevel& level = StartLevel();
        auto* start = dynamic_cast<LevelStartState*>(level.CurrectState());
        ASSERT_NE(start, nullptr);
        ASSERT_NE(level.NextMap(), nullptr) << "the first map is built at the start";
        EXPECT_EQ(level.NextMap()->ModuleMapData->resname(), "normal1_map0" + std::to_string(c.mapIndex + 1));

        // 14 steps are 0.47 s, just short of the 0.5 s actor delay, and two more make 0.53 s, just
        // past it.
        Steps(14);
        EXPECT_FALSE(GameMain::GetIns().Player) << "the hero waits for the actor delay";
        Steps(2);
        GameEntity* hero = GameMain::GetIns().Player.Get();
        ASSERT_NE(hero, nullptr);
        const engine::Vector3 startPos = level.NextMap()->GetActorLoadPos();
        ExpectOnGround(hero->transform().position(), startPos);

        std::vector<UIType> seen;
        ASSERT_TRUE(StepUntil([&] {
            if (Top() != UIType::UIGamePlay) {
                // A screen is recorded only when it differs from the last one seen, so one that
                // stays on top for several checks counts once.
                if (seen.empty() || seen.back() != Top()) seen.push_back(Top());
                // These steps come on top of those counted by StepUntil. They show that the map
                // does not start by itself while a screen is open.
                Steps(10);  // the state keeps waiting while the screen is on top
                EXPECT_TRUE(level.NextMap()->IsEnd);
                if (Top() == UIType::UITutorialSkillShow) introDue = false;  // the intro marks itself seen
                Close(Top());
            }
            return level.CurrectState() == level.NextMap() && !level.NextMap()->IsEnd;
        }));
        EXPECT_EQ(seen, c.screens);
        // Gives the next case a new world, new progress and default hooks; the level and hero
        // pointers of this case are invalid afterwards.
        Reset();
    }
}

TEST_F(LevelFlowTest, AnIntroductionThatCannotOpenIsGivenUpAndTheRunStarts) {
    // The screen table loses the introduction: asking for it opens nothing.
    std::erase_if(ui->uiobjs, [](const UIScreenEntry& e) { return e.uitype == UIType::UITutorialSkillShow; });
    LevelFlowHooks::Get().isExitSkillTutorial = [] { return true; };
    engine::LogCapture log;
    ChooseRun(0, 0);
    GameLevel& level = StartLevel();
    ASSERT_TRUE(StepUntil([&] { return Top() == UIType::UIStartBuff; }, 120)) << "the start buff choice follows";
    // A count of exactly one shows that the start state gives up after the first failure and does
    // not ask again on each frame.
    EXPECT_EQ(log.Count("energy-skill introduction did not open"), 1);
    Close(UIType::UIStartBuff);
    EXPECT_TRUE(StepUntil([&] { return level.CurrectState() == level.NextMap(); }));
}

TEST_F(LevelFlowTest, OnlySwitchIdsZeroAndOneStartATransition) {
    ChooseRun(0, 0);
    GameLevel& level = StartLevel();
    ASSERT_TRUE(UntilMapRuns(level));
    GameModuleMap* map = level.NextMap();
    // These ids must leave both the current state and the map's running flag untouched, with no
    // frame in between.
    for (int id : {2, 3, -2}) {
        level.ChangeState(*map, id);
        EXPECT_EQ(level.CurrectState(), map) << "switch " << id;
        EXPECT_FALSE(map->IsEnd) << "switch " << id;
    }
    // The hand-over happens inside ChangeState, so the transition can be examined before any step
    // is made.
    level.ChangeState(*map, 1);
    TranslationSwitchMapState* t = Trans(level);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Step(), Step::StartDelay);
    EXPECT_FALSE(map->IsEnd) << "the old map lives on until the hero has left";
    EXPECT_FLOAT_EQ(t->Delay(), 0) << "an NPC is due: the long start delay";
}

TEST_F(LevelFlowTest, TransitionWithoutLevelGainWalksTheHeroToTheNextMap) {
    // One cleared map is already stored. Clearing map index 0 books the value 1, so the entry has
    // to stay at 1 and not be added up to 2.
    progress->SetLevelData(0, 0, 1);
    GameData& run = ChooseRun(0, 0);
    GameLevel& level = StartLevel();
    ASSERT_TRUE(UntilMapRuns(level));
    GameModuleMap* oldMap = level.NextMap();
    // The Ref turns false once its object is destroyed, which is how the test later sees that the
    // old map is gone.
    engine::Ref<engine::SceneObject> oldRoot = oldMap->MapRootTrans;

    // A survivor with life goes at the removal; a monster-faction object without life stays.
    auto survivor = [](bool withLife) {
        // The entity gets its components one by one, each started by hand. Returning a Ref lets
        // the test notice the removal without touching a destroyed entity.
        GameEntity* e = GameEntity::CreatEmptyGameEntity("survivor");
        rec::ComData group = ParseText<rec::ComData>("entityGroupData { defaultGroupType: 16 }");
        rec::ComData life = ParseText<rec::ComData>("lifeAttributeData { deadSkillID: -1 }");
        GameEntity::CreatGameCom(*e, GameComType::EntityGroup, &group)->GameComStart();
        if (withLife) GameEntity::CreatGameCom(*e, GameComType::LifeAttribute, &life)->GameComStart();
        return engine::Ref<GameEntity>(e);
    };
    engine::Ref<GameEntity> alive = survivor(true), lifeless = survivor(false);
    const engine::Vector3 heroPos = GameMain::GetIns().Player->transform().position();

    level.ChangeState(*oldMap, 0);
    TranslationSwitchMapState* t = Trans(level);
    ASSERT_NE(t, nullptr);
    // 40 experience is below the 100 needed for run level 0, so no level is gained and no buff
    // choice is due.
    EXPECT_EQ(run.Data().playerlevel(), 0);
    EXPECT_EQ(run.Data().playerexp(), 40) << "the map's experience is granted at once";
    EXPECT_EQ(t->ChooseUiCount(), 0);

    // 14 steps are 0.47 s and 16 are 0.53 s, one check on each side of the removal at 0.5 s.
    Steps(14);
    EXPECT_TRUE(alive) << "the survivors stay for 0.5 s";
    Steps(2);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(lifeless);
    EXPECT_EQ(t->Step(), Step::WaitLevelUpCheck);

    // The 0.3 s check takes 9 steps, so a limit of 15 leaves a little slack but still catches a
    // much longer wait.
    ASSERT_TRUE(StepUntil([&] { return bool(t->EndPoint()); }, 15)) << "the end point follows the 0.3 s check";
    engine::SceneObject& end = *t->EndPoint();
    EXPECT_EQ(end.transform().parent(), &oldRoot->transform()) << "it goes with the old map";
    EXPECT_LT(engine::Vector3::Distance(end.transform().position(), heroPos + engine::Vector3{2, 0, 2}), 4.0f);

    ui->AddUI(UIAddEvent(UIType::UIChooseBuff, UIAddType::Push));  // anything over the HUD holds the watch
    // 40 steps are 1.33 s, and the transition must not leave AntiCheck in that time although the
    // hero and the end point are both there.
    Steps(40);
    EXPECT_EQ(t->Step(), Step::AntiCheck);
    Close(UIType::UIChooseBuff);

    Steps(2);
    ASSERT_EQ(t->Step(), Step::CheckToEndPoint);
    ASSERT_TRUE(ui->targetArrow());
    EXPECT_EQ(ui->targetArrow()->GetComponent<TestArrow>()->target.Get(), &end) << "the arrow guides to the end point";
    ASSERT_TRUE(WalkToEndPoint(level));
    EXPECT_FALSE(ui->targetArrow()) << "the arrow goes on arrival";
    EXPECT_EQ(progress->GetLevelData(0, 0), 1) << "map index 0 booked as 1 cleared map";
    // WalkToEndPoint can return as early as TransOut, when the hero may still exist, so the
    // absence is demanded only from WaitTrans on. The comparison relies on the order of the
    // TransSwitchStep values.
    EXPECT_FALSE(GameMain::GetIns().Player.Get() && t->Step() >= Step::WaitTrans) << "the hero leaves";
    ASSERT_TRUE(StepUntil([&] { return !Trans(level); }, 60));
    EXPECT_FALSE(oldRoot) << "the old map is gone, its end point with it";
    EXPECT_EQ(run.Data().levelindex(), 1);
    ASSERT_NE(level.NextMap(), nullptr);
    EXPECT_EQ(level.CurrectState(), level.NextMap());
    EXPECT_EQ(level.NextMap()->ModuleMapData->resname(), "normal1_map02");
    ASSERT_TRUE(GameMain::GetIns().Player);
    ExpectOnGround(GameMain::GetIns().Player->transform().position(), level.NextMap()->GetActorLoadPos());
    // The snapshot is fetched through GameData and not taken from the run object, so this checks
    // what the transition saved.
    auto saved = GameData::GetGameData();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Data().levelindex(), 1);
    EXPECT_FLOAT_EQ(saved->Data().lifepercent(), 0) << "the hero left with full life";
}

TEST_F(LevelFlowTest, EachLevelGainedOffersOneBuffChoiceAfterThePreviousClosed) {
    GameData& run = ChooseRun(0, 0);
    // 255 pays 100 for the first level, leaving 155, then 150 for the second, leaving 5, which is
    // below the 200 of the third.
    run.Data().set_playerexp(215);  // + 40 = 255: two run levels (100 + 150)
    GameLevel& level = StartLevel();
    ASSERT_TRUE(UntilMapRuns(level));
    level.ChangeState(*level.NextMap(), 0);
    TranslationSwitchMapState* t = Trans(level);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(run.Data().playerlevel(), 2);
    EXPECT_EQ(t->ChooseUiCount(), 2);

    for (int choice = 0; choice < 2; ++choice) {
        SCOPED_TRACE("choice " + std::to_string(choice));
        // The second round passes only if closing the first choice brings up the next one, and the
        // push count shows that they are not stacked.
        ASSERT_TRUE(StepUntil([&] { return Top() == UIType::UIChooseBuff; }, 90));
        EXPECT_EQ(ui->GetPushUICount(), 1) << "one choice at a time";
        // While the choice stays open the transition has to wait in ChooseBuff, without creating
        // the end point early.
        Steps(20);
        EXPECT_EQ(t->Step(), Step::ChooseBuff);
        EXPECT_FALSE(t->EndPoint());
        Close(UIType::UIChooseBuff);
    }
    // After the last choice the end point has to follow within 5 steps, and the counter is back at
    // 0.
    ASSERT_TRUE(StepUntil([&] { return bool(t->EndPoint()); }, 5));
    EXPECT_EQ(t->ChooseUiCount(), 0);
    EXPECT_NE(Top(), UIType::UIChooseBuff);
}

TEST_F(LevelFlowTest, AChapterOfThreeMapsEndsAfterTheThirdTransition) {
    ChooseRun(0, 0);
    GameLevel& level = StartLevel();
    ASSERT_TRUE(UntilMapRuns(level));
    // Two cleared maps bring the run to map index 2, the chapter's last map, with two maps booked.
    ASSERT_TRUE(ClearMap(level));
    ASSERT_TRUE(ClearMap(level));
    EXPECT_EQ(progress->GetLevelData(0, 0), 2);

    StateBase* last = level.CurrectState();
    ASSERT_NE(last, nullptr);
    // The third switch is made by hand instead of through ClearMap, so that the end can be watched
    // frame by frame.
    level.ChangeState(*last, 0);
    ASSERT_TRUE(WalkToEndPoint(level));
    // The step that saves the snapshot also ends the level.
    ASSERT_TRUE(StepUntil([&] {
        auto saved = GameData::GetGameData();
        // Both sides are compared on each check: a saved index of 3 without the finish screen, or
        // the screen without the save, fails the test.
        EXPECT_EQ(saved && saved->Data().levelindex() == 3, Top() == UIType::UIGameFinish);
        return Top() == UIType::UIGameFinish;
    }, 60));
    EXPECT_EQ(level.CurrectState(), nullptr);
    EXPECT_EQ(level.NextMap(), nullptr);
    EXPECT_EQ(progress->GetLevelData(0, 0), 3) << "three maps, not four";
    EXPECT_EQ(GameData::GetGameData()->Data().levelindex(), 3);
    EXPECT_EQ(progress->GetChooseLevelIndex(0), 1) << "the first clear selects the next chapter";
}

// A run whose map index already passed the chapter's last map goes straight to the level end.
TEST_F(LevelFlowTest, LevelEndBooksTheChapterAndMovesTheSelectionOnAFirstClear) {
    struct Case {
        const char* name;
        int chapter;
        std::vector<int> stored;  // cleared maps of c0..c2 before the run
        int selected;
        std::vector<int> booked;
        int selectedAfter;
    };
    // The selection moves by one only on a first clear, and only if the selected chapter is itself
    // cleared. Clearing c2 with c0 done moves it from 0 to 1; with c0 not done it stays at 0. A
    // replay of c0 leaves it at 0, and from c2 there is no further chapter.
    const Case cases[] = {
        {"first clear of the selected chapter", 0, {0, 0, 0}, 0, {3, 0, 0}, 1},
        {"replay of a cleared chapter", 0, {3, 0, 0}, 0, {3, 0, 0}, 0},
        {"clear of another chapter moves on from the selected one", 2, {3, 0, 0}, 0, {3, 0, 3}, 1},
        {"the chapter after the selected one is closed", 2, {0, 0, 0}, 0, {0, 0, 3}, 0},
        {"the last chapter selected stays", 2, {3, 3, 0}, 2, {3, 3, 3}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one progress record without a Reset, so the stored values and the
        // selection are written anew for each.
        for (int i = 0; i < 3; ++i) progress->SetLevelData(0, i, c.stored[static_cast<size_t>(i)]);
        progress->SetChooseLevelIndex(0, c.selected);
        ChooseRun(c.chapter, 3);
        GameLevel& level = StartLevel();
        // Checked without a single step, because a run at map index 3 ends the level during
        // StartLevel.
        EXPECT_EQ(level.CurrectState(), nullptr);
        EXPECT_EQ(level.NextMap(), nullptr) << "no map is built";
        EXPECT_FALSE(GameMain::GetIns().Player);
        EXPECT_EQ(Top(), UIType::UIGameFinish);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(progress->GetLevelData(0, i), c.booked[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(progress->GetChooseLevelIndex(0), c.selectedAfter);
        Steps(1);
        // The level entity and the finish screen are removed by hand, so the next case cannot find
        // the old screen on top and pass by mistake.
        level.GetGameEntity()->Release();
        ui->RemoveAllUI();
    }
}

TEST_F(LevelFlowTest, TheTutorialChapterEndsWithoutBookingAndDeletesTheSnapshot) {
    GameData& run = ChooseRun(0, 3);
    // A snapshot has to exist first, or its absence at the end would prove nothing.
    ASSERT_TRUE(run.Save());
    // The level is built by hand because StartLevel takes its data from the mode table, whose
    // chapters do not set the tutorial flag.
    GameEntity* entity = GameEntity::CreatEmptyGameEntity("levle");
    rec::ComData record;
    *record.mutable_gameleveldata() = Chapter("tutorial");
    record.mutable_gameleveldata()->set_istutorial(true);
    auto* level = dynamic_cast<GameLevel*>(GameEntity::CreatGameCom(*entity, GameComType::GameLevel, &record));
    ASSERT_NE(level, nullptr);
    level->GameComStart();
    EXPECT_EQ(Top(), UIType::UIGameFinish);
    // An ordinary chapter still has its snapshot after the end, with map index 3; the tutorial
    // must leave none.
    EXPECT_FALSE(SnapshotSaved());
    EXPECT_EQ(progress->GetLevelData(0, 0), 0);
    EXPECT_EQ(progress->GetChooseLevelIndex(0), 0);
}

}  // namespace
}  // namespace game::test
