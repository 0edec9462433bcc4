// The combat state and flow effects: immunity windows of the actor and of the player's hero,
// attribute bonuses held for a window, the energy burst, heals, removal, the time-scale ramp and
// frozen component systems.
#include <string>
#include <vector>

#include "combat/actors/ActionState.h"
#include "combat/ai/ActorAi.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/SkillState.h"
#include "combat/presentation/TimeScale.h"
#include "TimeScaleData.pb.h"
#include "engine/log/Log.h"
#include "tests/combat/PresentationFixture.h"

namespace game::test {
namespace {

// The first argument is the effect type that goes with the bracketed record, followed by the start
// and end frames of the window.
std::string Immunity(int start, int end) { return EffectText(26, start, end, "[rec.immunityDamageData] {}"); }
std::string PlayerImmunity(int start, int end) { return EffectText(34, start, end, "[rec.playerImmunityDamageData] {}"); }

class FlowEffectsTest : public PresentationFixture {
protected:
    // An actor with attributes (text entries), life and, when asked, an energy gauge.
    GameEntity* Actor(const std::string& name, const std::string& atts = "defaultAtts { key: 301 value: 100 }",
                      bool energy = false) {
        std::vector<std::pair<GameComType, std::string>> coms = {
            {GameComType::ActorAttribute, "actorAttributeData { " + atts + " }"},
            {GameComType::LifeAttribute, "lifeAttributeData {}"}};
        if (energy) coms.emplace_back(GameComType::EnergyAttribute, "energyAttributeData {}");
        return MakeEntity(name, coms);
    }
    // Reads the attribute with running bonuses included, which is how the tests see a buff come
    // and go.
    static float Att(GameEntity* e, AttType type) { return e->GetCom<ActorAttribute>()->GetAttribute(type); }
};

TEST_F(FlowEffectsTest, ImmunityWindowsRaiseTheCounterOnceAndLetGoAtTheirEndOrTheActionsEnd) {
    // Each window becomes an effect of its own on the same actor, so overlapping windows add up in
    // the one counter.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> windows;
        int lastFrame;                 // the action ends after this authored frame
        std::vector<int> counterAt;    // the counter after each frame 0..lastFrame
    };
    // A window raises the counter on its start frame and lowers it on its end frame, so {2, 4}
    // covers frames 2 and 3. For {1, 3} and {2, 5} the counter goes 1 at frame 1, 2 at frame 2, 1
    // at frames 3 and 4, and 0 at frame 5.
    const Case cases[] = {
        {"cut short at 12", {{5, 20}}, 12, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"end frame lets go", {{2, 4}}, 6, {0, 0, 1, 1, 0, 0, 0}},
        {"overlapping windows", {{1, 3}, {2, 5}}, 6, {0, 1, 2, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameEntity* e = Actor("actor");
        LifeAttribute* life = e->GetCom<LifeAttribute>();
        life->Immunity = 1;  // an immunity source from elsewhere stays as it was
        std::vector<std::shared_ptr<IActionEffect>> effects;
        for (auto [s, t] : c.windows) effects.push_back(Make(e, Immunity(s, t)));
        std::vector<int> seen;
        for (int f = 0; f <= c.lastFrame; ++f) {
            for (auto& fx : effects) fx->UpdateEffect(f, 1);
            // The 1 set from elsewhere is taken off, leaving only what the effects added.
            seen.push_back(life->Immunity - 1);
        }
        EXPECT_EQ(seen, c.counterAt);
        // In the cut-short case this stop is what lowers the counter. In the other cases the
        // windows have already closed, and lowering again would eat into the 1 from elsewhere.
        for (auto& fx : effects) fx->StopEffect();
        for (auto& fx : effects) fx->StopEffect();  // a second undo does nothing
        EXPECT_EQ(life->Immunity, 1);
        e->Release();
    }
}

TEST_F(FlowEffectsTest, AnImmuneActorIgnoresHitsAndALifeThatIsGoneIsNeverTouched) {
    GameEntity* e = Actor("actor");
    LifeAttribute* life = e->GetCom<LifeAttribute>();
    auto fx = Make(e, Immunity(0, 10));
    fx->UpdateEffect(0, 1);
    life->DoAttack(0, AttTable{{AttType::Attack, 30}}, 1, {}, {}, EntityGroupType::Monster);
    EXPECT_FLOAT_EQ(life->LifePercent, 1);
    e->Release();
    // The end frame would normally lower the counter, but the actor was released while the window
    // was open.
    fx->UpdateEffect(10, 1);
    fx->StopEffect();  // the life is gone: nothing to lower, nothing read
    // The effect is stopped once before and once after this flush, so it has to notice the missing
    // life both while the object awaits destruction and when it has been destroyed.
    engine::World::Get().FlushDestroyed();
    fx->StopEffect();
}

TEST_F(FlowEffectsTest, PlayerImmunityGuardsTheHeroWhoeverPlaysItAndSparesAReplacedHero) {
    GameEntity* monster = Actor("monster");
    // The monster plays the effect, but the counter it moves belongs to whoever is Root().Player
    // at the time.
    auto fx = Make(monster, PlayerImmunity(0, 5));
    // A frame without a hero does not use up the raise: the window is still open at frame 1, and
    // the hero found then gets it.
    fx->UpdateEffect(0, 1);  // no hero yet: nothing at all
    EXPECT_EQ(monster->GetCom<LifeAttribute>()->Immunity, 0);

    GameEntity* first = Actor("hero");
    Root().Player = first;
    fx->UpdateEffect(1, 1);
    EXPECT_EQ(first->GetCom<LifeAttribute>()->Immunity, 1);
    EXPECT_EQ(monster->GetCom<LifeAttribute>()->Immunity, 0);

    // The hero is re-created inside the window (a revive, a new map).
    first->Release();
    GameEntity* second = Actor("hero");
    Root().Player = second;
    fx->UpdateEffect(2, 1);  // already raised once: no second raise
    EXPECT_EQ(second->GetCom<LifeAttribute>()->Immunity, 0);
    // At the end frame the effect may only lower the life it raised. Lowering the current hero
    // instead would leave the second hero's counter at -1.
    fx->UpdateEffect(5, 1);
    fx->StopEffect();
    EXPECT_EQ(second->GetCom<LifeAttribute>()->Immunity, 0) << "the new hero's counter is not lowered";

    // The new hero's own window works as usual.
    auto own = Make(monster, PlayerImmunity(0, 1));
    own->UpdateEffect(0, 1);
    EXPECT_EQ(second->GetCom<LifeAttribute>()->Immunity, 1);
    own->UpdateEffect(1, 1);
    EXPECT_EQ(second->GetCom<LifeAttribute>()->Immunity, 0);
}

TEST_F(FlowEffectsTest, BuffsHoldTheirPairsForTheWindowAndTheBurstAddsItsCritBonus) {
    struct Case {
        const char* what;
        std::string record;
        std::string atts;  // the actor's base entries
        float attack, crit, critDmg;  // inside the window
    };
    // Gives Attack 100, Crit 0.1 and CritDmg 2, the values that the expected results build on.
    const std::string base = "defaultAtts { key: 1 value: 100 } defaultAtts { key: 3 value: 0.1 } defaultAtts { key: 4 value: 2 } ";
    // Repeated types sum to 100 + 10 + 5 = 115, while two types with one value apply only the
    // first pair, giving 110 and an unchanged Crit. A burst bonus of 0.5 adds 1 to Crit, 0.1 to
    // 1.1, and the 0.5 itself to CritDmg, 2 to 2.5. A bonus of 0.00005 is below the threshold and
    // adds neither, though the Attack pair still applies.
    const Case cases[] = {
        {"a repeated type adds up", EffectText(29, 2, 6, "[rec.addBuffData] { atts: [1, 1] values: [10, 5] }"), base, 115, 0.1f, 2},
        {"pairs stop at the shorter array", EffectText(29, 2, 6, "[rec.addBuffData] { atts: [1, 3] values: [10] }"), base, 110, 0.1f, 2},
        {"burst crit bonus", EffectText(31, 2, 6, "[rec.actorBurstData] { atts: 1 values: 7 }"),
         base + "defaultAtts { key: 1012 value: 0.5 }", 107, 1.1f, 2.5f},
        {"burst bonus too small", EffectText(31, 2, 6, "[rec.actorBurstData] { atts: 1 values: 7 }"),
         base + "defaultAtts { key: 1012 value: 0.00005 }", 107, 0.1f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs twice because a bonus can come off in two ways: at the end frame 6, or by
        // StopEffect when the action is cut short after frame 4.
        for (bool cutShort : {false, true}) {
            SCOPED_TRACE(cutShort ? "cut short" : "whole window");
            GameEntity* e = Actor("actor", c.atts);
            auto fx = Make(e, c.record);
            Frames(*fx, 0, 1);
            EXPECT_FLOAT_EQ(Att(e, AttType::Attack), 100) << "before the window";
            Frames(*fx, 2, 4);
            EXPECT_FLOAT_EQ(Att(e, AttType::Attack), c.attack);
            EXPECT_FLOAT_EQ(Att(e, AttType::Crit), c.crit);
            EXPECT_FLOAT_EQ(Att(e, AttType::CritDmg), c.critDmg);
            if (!cutShort) {
                Frames(*fx, 5, 6);
                EXPECT_FLOAT_EQ(Att(e, AttType::Attack), 100) << "taken off at the end frame";
            }
            // After a whole window the bonus is already off, and after a cut the first stop
            // removes it, so the further calls must not push Attack below 100.
            fx->StopEffect();
            fx->StopEffect();
            EXPECT_FLOAT_EQ(Att(e, AttType::Attack), 100);
            // Counts the entries as well as their sum, so that a buff left behind shows up even if
            // it changes no value checked here.
            EXPECT_EQ(e->GetCom<ActorAttribute>()->BuffCount(), 0u);
            e->Release();
        }
    }
}

TEST_F(FlowEffectsTest, TheBurstStartsTheGaugeHealsItsShareAndDrainsByTheTimeRate) {
    struct Case {
        float restore, timeRate;
        float lifeAfterStart;
        float pointsPerFrame;
    };
    // The burst heals by the restore share, 0.5 + 0.2 = 0.7 in the first case. The points drained
    // per frame are consumeValue / (1 + timeRate), so a rate of 3 gives 2 / 4 = 0.5.
    const Case cases[] = {
        {0.2f, 1, 0.7f, 1},          // consumeValue 2 / (1 + 1)
        {0.00005f, 3, 0.5f, 0.5f},   // restore too small to heal
        {0, -1, 0.5f, 2},            // a divisor of 0 counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeRate);
        engine::LogCapture log;
        GameEntity* e = Actor("hero",
                              "defaultAtts { key: 301 value: 100 } defaultAtts { key: 1017 value: 2 } defaultAtts { key: 1013 value: " +
                                  std::to_string(c.restore) + " } defaultAtts { key: 1015 value: " + std::to_string(c.timeRate) + " }",
                              true);
        auto* energy = e->GetCom<EnergyAttribute>();
        auto* life = e->GetCom<LifeAttribute>();
        // The gauge needs a whole bar before the start effect runs, or the use could not begin.
        // From 2 bars the end level is 1, far below what three small drains can reach, so it does
        // not affect the result.
        energy->SetEnergyPercent(2);
        // Half a life leaves room for the heal to show without being capped at full.
        life->LifePercent = 0.5f;
        auto start = Make(e, EffectText(32, 0, 10, "[rec.actorBrustStartData] {}"));
        auto drain = Make(e, EffectText(30, 1, 4, "[rec.consumeEnergyData] { consumeValue: 2 }"));
        start->UpdateEffect(0, 1);
        // Frame 0 lies before the drain window, so this call takes nothing even though the gauge
        // is already in use.
        drain->UpdateEffect(0, 1);
        EXPECT_EQ(energy->EnergyState(), 2);
        EXPECT_FLOAT_EQ(life->LifePercent, c.lifeAfterStart);
        start->UpdateEffect(1, 1);  // only the first frame starts
        EXPECT_FLOAT_EQ(life->LifePercent, c.lifeAfterStart);
        Frames(*drain, 1, 5);  // frames 1, 2, 3 drain; the end frame and after do not
        // Points turn into bars at 100 to one: the first case drains 3 * 1 / 100 and ends at 1.97.
        EXPECT_NEAR(energy->EnergyPercent, 2 - 3 * c.pointsPerFrame / 100, 1e-5f);
        // The log must mention the rate exactly when the divisor would be 0, and stay quiet for
        // the usable rates.
        EXPECT_EQ(log.Contains("BurstTimeRate"), c.timeRate == -1);
        e->Release();
    }
}

TEST_F(FlowEffectsTest, AddLifeHealsItsShareOnceAndDestroyReleasesTheActorAtTheFramesEnd) {
    GameEntity* e = Actor("actor");
    LifeAttribute* life = e->GetCom<LifeAttribute>();
    life->LifePercent = 0.5f;
    auto heal = Make(e, EffectText(11, 1, 3, "[rec.addLifeData] { addpercent: 0.25 }"));
    // The window spans several frames, but only one heal is given: 0.5 + 0.25 = 0.75, where a
    // second one would already fill the life.
    Frames(*heal, 0, 3);
    EXPECT_FLOAT_EQ(life->LifePercent, 0.75f);

    // The Ref watches the actor without a raw pointer. It turns false on release, after which e
    // must not be used.
    engine::Ref<GameEntity> ref(e);
    auto destroy = Make(e, EffectText(13, 1, 1, "[rec.destroyData] {}"));
    destroy->UpdateEffect(0, 1);
    // Nothing is queued yet, so this update has to leave the actor alone. It makes the later
    // release attributable to frame 1.
    Root().Update();
    EXPECT_TRUE(ref) << "not before its frame";
    destroy->UpdateEffect(1, 1);
    EXPECT_TRUE(ref) << "queued, not released inside the step";
    Root().Update();
    EXPECT_FALSE(ref);
}

TEST_F(FlowEffectsTest, TimeScaleRampsFromStartToEndOneStepFactorPerFrame) {
    const std::string text = EffectText(20, 0, 10, "[rec.timeScaleData] { startValue: 0.2 endValue: 1 }");
    // The effect works on the time-scale system alone, so it is made without an entity.
    auto fx = Make(nullptr, text);
    TimeScaleSystem& ts = Root().GetTimeScaleSystem();
    // The ramp is linear over the window: at frame 5 of 10 it is 0.2 + 0.8 * 5 / 10 = 0.6.
    for (auto [frame, want] : {std::pair{0, 0.2f}, {5, 0.6f}, {10, 1.0f}}) {
        // The system steps before the effect in each round, so every factor lasts for one step. If
        // the 0.2 of frame 0 were still in force, frame 5 would read 0.12 and not 0.6.
        ts.StepUpdate(Root().FixedDelta());
        fx->UpdateEffect(frame, 1);
        EXPECT_FLOAT_EQ(ts.GetTimeScale(), want) << "frame " << frame;
    }
    ts.StepUpdate(Root().FixedDelta());
    fx->UpdateEffect(11, 1);
    EXPECT_FLOAT_EQ(ts.GetTimeScale(), 1) << "after the window nothing is added";
    // A window of one frame holds the start value.
    const auto aeb = ParseText<rec::ActionEffectBase>(EffectText(20, 4, 4, "[rec.timeScaleData] { startValue: 0.3 endValue: 1 }"));
    // Start and end are both 4, so the ramp has no length to divide by and the start value is
    // taken.
    EXPECT_FLOAT_EQ(TimeScale::ValueAt(aeb, aeb.GetExtension(rec::timeScaleData), 4), 0.3f);
}

// Monsters whose AI runs one long action; the first monster's action freezes the AI systems
// over the whole action.
class StopSystemTest : public FlowEffectsTest {
protected:
    // The effects text goes into the only action of the only skill, which the AI picks from its
    // list. At 100 frames the action outlasts the steps of every test here.
    GameEntity* Monster(const std::string& effects) {
        return MakeEntity("monster",
                          {{GameComType::ActorAttribute, "actorAttributeData {}"},
                           {GameComType::ActorSkill, "actorSkillData { skillDatas { actionDatas { framecount: 100 " + effects + " } } }"},
                           {GameComType::ActorAi, "actorAiData { aistates { key: 0 value { randomtype: List skillList: 0 } } ais { key: 0 } }"}});
    }
    // Gives -1 while no skill or action is running. The tests compare two readings and do not rely
    // on the absolute frame.
    static int FramesPlayed(GameEntity* e) {
        const auto& skills = e->GetCom<ActorAi>()->RunningSkills();
        return skills.empty() || !skills.front()->CurrectAction() ? -1 : skills.front()->CurrectAction()->m_playframe;
    }
};

TEST_F(StopSystemTest, AMonsterFreezingTheAiRunsEveryMonstersAiOnEveryOtherStep) {
    GameEntity* freezer = Monster("actionEffects { actionType: 33 startfram: 0 endfram: 99 [rec.stopGameSystemData] { stopComs: 2 } }");
    GameEntity* other = Monster("");
    Step();  // both machines start their skills
    // The baselines are read only after both skills have started, so start-up does not count
    // towards the ten steps.
    const int a = FramesPlayed(freezer), b = FramesPlayed(other);
    Steps(10);
    // The freezing action is itself played by the AI. A frame it plays stops the AI in the next
    // step, where the action cannot play and so asks for no further freeze, and the step after
    // that runs again: 5 frames in 10 steps.
    EXPECT_EQ(FramesPlayed(freezer) - a, 5);
    // This monster carries no effect of its own, so its equal count shows that the freeze covers
    // the system and not just the monster that asked.
    EXPECT_EQ(FramesPlayed(other) - b, 5);
}

TEST_F(StopSystemTest, AHeroFreezingTheAiOverFourFramesMakesItSkipFourSteps) {
    // The hero's machine runs before the AI in every step, so each frame of its window freezes
    // the AI in the step that played it.
    GameEntity* monster = Monster("");
    // The hero is driven by the command component and has no AI, so its own action plays on while
    // the AI is frozen. The end frame counts here: frames 1 to 4 freeze four steps, leaving 6 of
    // 10 for the monster.
    MakeEntity("hero", {{GameComType::ActorSkill,
                         "actorSkillData { skillDatas { actionDatas { framecount: 100 actionEffects { actionType: 33 startfram: 1 "
                         "endfram: 4 [rec.stopGameSystemData] { stopComs: 2 } } } } }"},
                        {GameComType::ActorCommand, "actorCommandData {}"}});
    const int a = FramesPlayed(monster);
    Steps(10);
    EXPECT_EQ(FramesPlayed(monster) - a, 10 - 4);
}

}  // namespace
}  // namespace game::test
