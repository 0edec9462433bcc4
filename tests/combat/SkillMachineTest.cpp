/*
 * Drives an actor's skill machine one fixed step at a time and checks which skill and action run,
 * in which order, and how authored frames follow the clock. Small helpers build the record text
 * from the inside out: effects and switches go into actions, actions into skills, and skills into
 * a hero whose default skill starts by itself. A probe effect writes its calls to a shared list, U
 * for an update, R for a repeat and S for a stop, the first two with the frame number. Most tests
 * compare that list after a number of steps.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ActionData.pb.h"
#include "ActionEffectBase.pb.h"
#include "combat/actors/ActionState.h"
#include "combat/actors/ActorCommand.h"
#include "combat/base/FrameState.h"
#include "combat/actors/SkillState.h"
#include "engine/log/Log.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

using Calls = std::vector<std::string>;

// An action record: framecount, body, priority, then extra fields (effects, switches).
std::string Action(int frames, const std::string& body, int prio, const std::string& extra) {
    return "actionDatas { framecount: " + std::to_string(frames) + " actionBody: " + body + " actionPriority: " +
           std::to_string(prio) + " " + extra + " }";
}
std::string Skill(const std::string& actions) { return "skillDatas { " + actions + " }"; }
const std::string kProbe = "actionEffects { actionType: 0 } ";
// The start frame doubles as a tag: calls of a probe that starts at 1 are listed with "1:" in
// front. It is updated from frame 0 on, so updates also reach an effect before its own window.
std::string ProbeAt(int start) { return "actionEffects { actionType: 0 startfram: " + std::to_string(start) + " } "; }
// Trigger type 1 fires when the action reaches its last frame. A target equal to the action's own
// index makes a loop, and one past the last action ends the skill.
std::string EndSwitch(int target) {
    return "switchdatas { switchtrigger { triggerType: 1 } actionindex: " + std::to_string(target) + " } ";
}
// A looping idle skill that occupies no body part.
const std::string kIdle = Skill(Action(1000, "NoBody", 0, EndSwitch(0)));

class SkillMachineTest : public CombatFixture {
protected:
    ActorCommand* MakeHero(const std::string& skills, int defaultSkill = 0, const std::string& atts = "") {
        GameEntity* e = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData { " + atts + " }"},
                                            {GameComType::ActorSkill, "actorSkillData { " + skills + " }"},
                                            {GameComType::ActorCommand, "actorCommandData { defaultSkill: " +
                                                                            std::to_string(defaultSkill) + " }"}});
        return e->GetCom<ActorCommand>();
    }
    // Registers skills 1..n as command skills so they can be used directly.
    static void RegisterSkills(ActorCommand& m, int n) {
        ActorCommand::CommandMap map;
        // Command i - 1 is bound to skill i, which leaves skill 0 out as the default.
        for (int i = 1; i <= n; ++i) map.emplace_back(static_cast<CommandType>(i - 1), i);
        m.ChangeCommandSkill(map, 0);
    }
    static const Calls& C() { return ProbeEffect::Calls(); }
};

// The attribute 2003 stands for any weapon attribute that gives the action's length.
std::string Scaled(int frames) {
    return Skill(Action(frames, "UpperBody", 0,
                        "actionEffects { actionType: 7 [rec.actionScaleData] { actionScaleType: WeaponAtt weaponAtt: 2003 } } " +
                            kProbe));
}

// 0.68 s at 30 steps a second is 20.4, cut to 20 steps for 10 authored frames, so a frame lasts
// two steps. The start gives U0, and steps that reach no new frame give an R.
TEST_F(SkillMachineTest, SlowedClockRepeatsEachAuthoredFrameBetweenUpdates) {
    MakeHero(Scaled(10), 0, "defaultAtts { key: 2003 value: 0.68 }");
    Steps(4);
    EXPECT_EQ(C(), (Calls{"U0", "R0", "U1", "R1", "U2"}));
}

// 0.17 s is 5.1, cut to 5 steps for 10 frames. Each step covers two frames, and both are updated
// so that no effect misses its frame.
TEST_F(SkillMachineTest, FastClockUpdatesSeveralAuthoredFramesInOrder) {
    MakeHero(Scaled(10), 0, "defaultAtts { key: 2003 value: 0.17 }");
    Steps(2);
    EXPECT_EQ(C(), (Calls{"U0", "U1", "U2", "U3", "U4"}));
}

struct ScaleCase {
    std::string atts;
    int weaponAtt;
    int expected;
};

// Length is seconds times 30, cut to a whole number and at least 1: 0.5 gives 15, and 0.02 gives
// 0.6 and so 1. For attribute 2002 it is also divided by attribute 2: 15 / 2 gives 7. A zero
// weapon value or divisor keeps the authored 10.
TEST_F(SkillMachineTest, ActionScaleSetsTheLengthFromTheWeaponAttribute) {
    const std::vector<ScaleCase> cases = {
        {"defaultAtts { key: 2003 value: 0.5 }", 2003, 15},
        {"defaultAtts { key: 2003 value: 0.02 }", 2003, 1},
        {"defaultAtts { key: 2003 value: 0 }", 2003, 10},  // no rescale: the authored length
        {"defaultAtts { key: 2002 value: 0.5 } defaultAtts { key: 2 value: 2 }", 2002, 7},
        {"defaultAtts { key: 2002 value: 0.5 } defaultAtts { key: 2 value: 0 }", 2002, 10},
    };
    for (const ScaleCase& c : cases) {
        std::string skill = Skill(Action(10, "UpperBody", 0,
                                         "actionEffects { actionType: 7 [rec.actionScaleData] { weaponAtt: " +
                                             std::to_string(c.weaponAtt) + " } }"));
        ActorCommand* m = MakeHero(skill, 0, c.atts);
        ASSERT_NE(m->GetSkill(0), nullptr);
        EXPECT_EQ(m->GetSkill(0)->CurrectAction()->PlayFrameCount, c.expected) << c.atts;
    }
}

// -1 is before the window, 0 its first frame, 1 inside, 2 its last frame and 3 after it. In a
// window of one frame the first frame wins, so 2 is not reported and code that waits for it gets
// no call.
TEST_F(SkillMachineTest, FrameStateAgainstTheWindow) {
    rec::ActionEffectBase wide, single;
    wide.set_startfram(2);
    wide.set_endfram(5);
    single.set_startfram(3);
    single.set_endfram(3);
    EXPECT_EQ((std::vector<int>{FrameState(wide, 1), FrameState(wide, 2), FrameState(wide, 3), FrameState(wide, 5),
                                FrameState(wide, 6)}),
              (std::vector<int>{-1, 0, 1, 2, 3}));
    EXPECT_EQ((std::vector<int>{FrameState(single, 2), FrameState(single, 3), FrameState(single, 4)}),
              (std::vector<int>{-1, 0, 3}));
}

TEST_F(SkillMachineTest, SwitchFiredByAnActionStartsTheNextActionInTheSameStep) {
    // The first action has 2 frames and is updated at frame 2 as well before its switch fires. It
    // is stopped before the second action gets its frame 0.
    MakeHero(Skill(Action(2, "UpperBody", 0, kProbe + EndSwitch(1)) + Action(5, "UpperBody", 0, ProbeAt(1))));
    Steps(2);
    EXPECT_EQ(C(), (Calls{"U0", "U1", "U2", "S", "1:U0"}));
    Step();  // the new action's clock first moves in the next step
    EXPECT_EQ(C().back(), "1:U1");
}

TEST_F(SkillMachineTest, ArbitrationByBodyBitsAndPriority) {
    // Skill 1 holds the upper body at priority 5. Skills 2 and 3 want the whole body, which
    // includes it, at 4 and 5.
    ActorCommand* m = MakeHero(kIdle + Skill(Action(100, "UpperBody", 5, "")) + Skill(Action(100, "WholeBody", 4, "")) +
                               Skill(Action(100, "WholeBody", 5, "")));
    RegisterSkills(*m, 3);
    Step();
    m->UseSkill(1, {});
    Step();
    SkillState* a = m->GetSkill(1);
    ASSERT_FALSE(a->IsEnd);
    // A lower priority on a shared body part loses at its first action switch and reports -1.
    m->UseSkill(2, {});
    EXPECT_TRUE(m->GetSkill(2)->IsEnd);
    EXPECT_EQ(m->GetSkill(2)->CurrectAction(), nullptr);
    EXPECT_FALSE(a->IsEnd);
    // An equal priority wins: the newcomer ends the running one. The idle skill on no body runs on.
    m->UseSkill(3, {});
    EXPECT_TRUE(a->IsEnd);
    EXPECT_FALSE(m->GetSkill(3)->IsEnd);
    EXPECT_FALSE(m->GetSkill(0)->IsEnd);
}

// A skill that loses is ended at once but is taken off the lists later: it is pending after
// UseSkill, among the running ones after the next step, and gone after the step that follows.
TEST_F(SkillMachineTest, ASkillThatLosesAtUseSkillStaysPendingThenLeaves) {
    ActorCommand* m = MakeHero(kIdle + Skill(Action(100, "UpperBody", 5, "")) + Skill(Action(100, "WholeBody", 4, "")));
    RegisterSkills(*m, 2);
    m->UseSkill(1, {});
    Step();
    m->UseSkill(2, {});
    SkillState* b = m->GetSkill(2);
    ASSERT_EQ(m->PendingSkills().size(), 1u);
    Step();
    auto inRunning = [&] {
        // Compares addresses and does not look into the skill.
        for (const auto& s : m->RunningSkills())
            if (s.get() == b) return true;
        return false;
    };
    EXPECT_TRUE(inRunning());  // merged although ended
    Step();
    EXPECT_FALSE(inRunning());
}

TEST_F(SkillMachineTest, SwitchPastTheLastActionEndsTheSkillAndTheDefaultRestartsNextStep) {
    // The skill has one action, so index 1 lies past the last one. The restart and the whole
    // one-frame action fit into a single step, hence the same three calls again.
    ActorCommand* m = MakeHero(Skill(Action(1, "UpperBody", 0, kProbe + EndSwitch(1))));
    Step();
    EXPECT_EQ(C(), (Calls{"U0", "U1", "S"}));
    EXPECT_TRUE(m->IsAllSkillEnd());
    Step();
    EXPECT_EQ(C(), (Calls{"U0", "U1", "S", "U0", "U1", "S"}));
}

TEST_F(SkillMachineTest, TwoSwitchesToOneSkillInAStepStartItOnce) {
    ActorCommand* m = MakeHero(kIdle + Skill(Action(100, "NoBody", 0, "")) + Skill(Action(100, "NoBody", 0, kProbe)));
    RegisterSkills(*m, 2);
    Step();
    // Drops what came before, so that the one U0 below can come just from the skill started here.
    // It is listed without a step, which shows that ChangeState starts the skill directly.
    ProbeEffect::Calls().clear();
    m->ChangeState(*m->GetSkill(0), 2);
    m->ChangeState(*m->GetSkill(1), 2);
    EXPECT_EQ(m->PendingSkills().size(), 1u);
    EXPECT_EQ(C(), (Calls{"U0"}));
}

TEST_F(SkillMachineTest, BadRecordsAreReportedOnceAndPlayWithoutTheBadPart) {
    engine::LogCapture log;
    const std::string skill =
        Skill(Action(0, "UpperBody", 0,
                     "actionEffects { actionType: 40 } actionEffects { actionType: 99 } " + kProbe +
                         "switchdatas { switchtrigger { triggerType: 15 } actionindex: 0 } "
                         "switchdatas { switchtrigger { triggerType: 77 } actionindex: 0 } "
                         "switchdatas { actionindex: 0 } " +
                         EndSwitch(0)));
    // Frame count 0 is raised to 1. Of three effects the probe remains, and of four switches the
    // last one, since an entry with an unknown kind or without a trigger is left out.
    ActorCommand* m = MakeHero(skill);
    // The action restarts in each of these steps, so a message written at every start would be
    // counted more than once.
    Steps(5);
    ActionState* act = m->GetSkill(0)->CurrectAction();
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->FrameCount(), 1);
    EXPECT_EQ(act->EffectCount(), 1u);
    EXPECT_EQ(act->TriggerCount(), 1u);
    EXPECT_EQ(log.Count("framecount 0"), 1);
    EXPECT_EQ(log.Count("action effect kind 40 (End)"), 1);
    EXPECT_EQ(log.Count("action effect kind 99 has no effect class"), 1);
    EXPECT_EQ(log.Count("switch trigger kind 15 (End)"), 1);
    EXPECT_EQ(log.Count("switch trigger kind 77"), 1);
    // A frame count of 1 with an end-frame loop: every step restarts the action.
    EXPECT_EQ(std::count(C().begin(), C().end(), "U0"), 6);
}

TEST_F(SkillMachineTest, DefaultSkillOutsideTheSkillsIsReportedAndNothingRuns) {
    engine::LogCapture log;
    // The hero has skill 0 alone. The steps that follow find no default to start, and the message
    // still appears once.
    ActorCommand* m = MakeHero(kIdle, 5);
    Steps(3);
    EXPECT_TRUE(m->RunningSkills().empty());
    EXPECT_EQ(log.Count("skill id 5 is outside the 1 skills"), 1);
}

TEST_F(SkillMachineTest, EffectThatStripsItsEntityMidWalkIsSafe) {
    ActorCommand* m = MakeHero(Skill(Action(10, "UpperBody", 0, kProbe + ProbeAt(1))));
    GameEntity* e = m->GetGameEntity().Get();
    // The hook runs inside the machine's own walk over its effects, so the components disappear
    // while that walk is under way.
    ProbeEffect::OnUpdate() = [e](int frame) {
        if (frame == 2) e->RemoveAllGameCom();
    };
    Steps(3);
    // The first probe stripped the machine at frame 2: both effects stopped, the second never saw frame 2.
    EXPECT_EQ(C(), (Calls{"U0", "1:U0", "U1", "1:U1", "U2", "S", "1:S"}));
    // The last look at m, taken before the destroyed objects are flushed below.
    EXPECT_FALSE(m->IsAlive());
    Step();
    engine::World::Get().FlushDestroyed();
}

TEST_F(SkillMachineTest, ClockProductDoesNotWrapOnLongActions) {
    ActorCommand* m = MakeHero(Skill(Action(1000, "UpperBody", 0, kProbe)));
    ActionState* act = m->GetSkill(0)->CurrectAction();
    // Both counters are moved together, so the next step advances by one frame; moving the first
    // alone would make it update every frame in between. At 3,000,000 times 1000 frames the
    // product is 3,000,000,000, beyond the 2,147,483,647 of a signed 32-bit integer.
    act->m_playframe = 2'999'999;
    act->m_crrectframe = 2'999'999;
    Step();
    EXPECT_EQ(act->GetCurrectFrame(), 3'000'000);
    EXPECT_EQ(C().back(), "U3000000");
}

}  // namespace
}  // namespace game::test
