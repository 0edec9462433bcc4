#include <vector>

#include "core/GameCom.h"
#include "core/SystemTemplate.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

// Counts the steps and frame updates its list gives it.
class StepCounter : public GameCom {
public:
    explicit StepCounter(GameComType t = GameComType::ActorSkill) : GameCom(t) {}
    void FixUpdate(float) override { ++steps; }
    void FrameUpdate(float) override { ++frames; }
    int steps = 0;
    int frames = 0;
};

StepCounter* MakeCounter(GameComType t = GameComType::ActorSkill) {
    GameEntity* e = GameEntity::CreatEmptyGameEntity("e");
    auto* c = e->gameObject().AddComponent<StepCounter>(t);
    c->SetGameEntity(e);
    return c;
}

using GameMainTest = CoreFixture;

TEST_F(GameMainTest, SixtyHertzFramesStepEverySecondFrame) {
    StepCounter* c = MakeCounter();
    std::vector<int> steps;
    for (int i = 0; i < 6; ++i) {
        Frame(1.0f / 60);
        steps.push_back(c->steps);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(c->frames, 6);  // a frame update also when no step ran
}

TEST_F(GameMainTest, OneSecondStallRuns29ThenThirtySteps) {
    StepCounter* c = MakeCounter();
    Frame(1.0f);
    EXPECT_EQ(c->steps, 29);  // single precision keeps almost a whole step carried
    Frame(1.0f);
    EXPECT_EQ(c->steps, 59);
}

TEST_F(GameMainTest, TimeScaleZeroRunsNoStepButFrameUpdates) {
    StepCounter* c = MakeCounter();
    Root().GetTimeScaleSystem().SetBaseTimeScale(0);
    Frame();  // this frame still carries the old scale; its update sets 0 for the next
    int before = c->steps;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(c->steps, before);
    EXPECT_EQ(c->frames, 11);
}

TEST_F(GameMainTest, PauseCounterOfTwoLoweredToOneStaysPaused) {
    StepCounter* c = MakeCounter();
    Root().PauseState = 2;
    Frame(0.1f);
    Root().PauseState = 1;
    Frame(0.1f);
    EXPECT_EQ(c->steps, 0);
    EXPECT_EQ(c->frames, 0);
    Root().PauseState = 0;
    Frame(1.0f / 60);
    EXPECT_EQ(c->steps, 0);  // the paused time never reached the accumulator
    EXPECT_GT(Root().GameTime, 0.2f);  // the game clock ran on while paused
}

// Queues its own entity for removal in its first step and checks it is still whole afterwards.
// Counts live outside the component, which is freed at the frame end.
int g_removerSteps = 0;
int g_removerFrames = 0;
class SelfRemover : public GameCom {
public:
    SelfRemover() : GameCom(GameComType::ActorSkill) {}
    void FixUpdate(float) override {
        if (++g_removerSteps == 1) GameMain::GetIns().RemoveEntity(GetGameEntity());
    }
    void FrameUpdate(float) override { ++g_removerFrames; }
};

TEST_F(GameMainTest, EntityRemovedDuringAStepLivesToTheFrameEnd) {
    GameEntity* e = GameEntity::CreatEmptyGameEntity("e");
    e->gameObject().AddComponent<SelfRemover>()->SetGameEntity(e);
    engine::Ref<GameEntity> ref(e);
    g_removerSteps = g_removerFrames = 0;
    Frame(3.0f / 30 + 0.001f);  // three steps in one frame
    EXPECT_EQ(g_removerSteps, 3);  // fully active for the rest of the frame
    EXPECT_EQ(g_removerFrames, 1);
    EXPECT_FALSE(ref);
}

TEST_F(GameMainTest, EntityQueuedWhilePausedIsStillReleased) {
    GameEntity* e = GameEntity::CreatEmptyGameEntity("e");
    engine::Ref<GameEntity> ref(e);
    Root().PauseState = 1;
    Root().RemoveEntity(ref);
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(GameMainTest, GetSystemOfCountKindIsNull) {
    EXPECT_EQ(Root().GetSystem(GameComType::GomCount), nullptr);
    EXPECT_NE(Root().GetSystem(GameComType::AnimatorView), nullptr);
    EXPECT_FLOAT_EQ(Root().FixedDelta(), 0.033333335f);
}

// Steps only; its frame update is the empty default.
class StepOnly : public GameCom {
public:
    StepOnly() : GameCom(GameComType::ActorSkill) {}
    void FixUpdate(float) override { ++steps; }
    int steps = 0;
};

StepOnly* MakeStepOnly() {
    GameEntity* e = GameEntity::CreatEmptyGameEntity("quiet");
    auto* c = e->gameObject().AddComponent<StepOnly>();
    c->SetGameEntity(e);
    return c;
}

TEST_F(GameMainTest, FrameUpdatesReachMembersWithFrameWorkAmongIdleOnes) {
    SystemTemplate& list = *Root().GetSystem(GameComType::ActorSkill);
    StepOnly* quiet = MakeStepOnly();
    StepOnly* gone = MakeStepOnly();
    Frame(1.0f / 30 + 0.0001f);
    Frame(1.0f / 30);
    // A member with frame work joins a list whose members are all known to have none.
    StepCounter* late = MakeCounter();
    for (int i = 0; i < 3; ++i) Frame(1.0f / 30);
    EXPECT_EQ(late->frames, 3);
    EXPECT_EQ(late->steps, 3);
    EXPECT_EQ(quiet->steps, 5);
    // One that leaves takes its frame work with it; a member whose entity is gone is dropped by
    // a step's walk, though the frames no longer walk the list.
    engine::Destroy(&late->gameObject());
    engine::Destroy(static_cast<engine::Component*>(gone->GetGameEntity().Get()));
    Frame(1.0f / 30);
    Frame(1.0f / 30);
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(quiet->steps, 7);
    EXPECT_EQ(gone->steps, 5);
}

// Sets StopFrame on another kind's list in its own step.
class Stopper : public GameCom {
public:
    explicit Stopper(GameComType own, GameComType target) : GameCom(own), m_target(target) {}
    void FixUpdate(float) override {
        if (armed) GameMain::GetIns().GetSystem(m_target)->StopFrame = true;
        armed = false;
    }
    bool armed = false;

private:
    GameComType m_target;
};

TEST_F(GameMainTest, StopFrameSkipsThisStepOrTheNextByListOrder) {
    struct Case {
        GameComType stopper;
        int stepsAfterTwoSteps;  // of the ActorSkill list (index 1 of the order)
    };
    // ActorCommand runs before ActorSkill, AnimatorView after it.
    for (Case k : {Case{GameComType::ActorCommand, 1}, Case{GameComType::AnimatorView, 1}}) {
        SetUp();
        StepCounter* target = MakeCounter(GameComType::ActorSkill);
        GameEntity* e = GameEntity::CreatEmptyGameEntity("s");
        auto* s = e->gameObject().AddComponent<Stopper>(k.stopper, GameComType::ActorSkill);
        s->SetGameEntity(e);
        s->armed = true;
        Frame(1.0f / 30 + 0.0001f);
        int afterFirst = target->steps;
        int framesAfterFirst = target->frames;
        Frame(1.0f / 30);
        if (k.stopper == GameComType::ActorCommand) {
            EXPECT_EQ(afterFirst, 0);  // skipped the very step in which it was set
            EXPECT_EQ(framesAfterFirst, 0);
        } else {
            EXPECT_EQ(afterFirst, 1);  // already ran: skips the next step instead
        }
        EXPECT_EQ(target->steps, k.stepsAfterTwoSteps);
    }
}

}  // namespace
}  // namespace game::test
