/*
 * Builds triggers from text records and asks them directly, or through a running skill, whether
 * they fire. A trigger is bound to the state it is created on and finds what it needs there: the
 * entity's AI, weapon, energy or life, the skill, or the map state. Other inputs come from the
 * game clock, the player's commands and the installed combat run. Most cases create the trigger
 * first and change those inputs afterwards, which shows that the answer is worked out at each
 * call. Several also use a state that lacks the needed part, to pin down the answer in that case.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TriggerBaseData.pb.h"
#include "combat/actors/ActorCommand.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/SkillState.h"
#include "combat/actors/TriggerBase.h"
#include "combat/actors/TriggerCreater.h"
#include "tests/combat/CombatFixture.h"
#include "tests/combat/Fakes.h"

namespace game::test {
namespace {

class TriggerTest : public CombatFixture {
protected:
    std::unique_ptr<TriggerBase> Make(const std::string& text, StateBase& state) {
        // The records live in the fixture, so they outlast the triggers a test holds as locals.
        // Each sits in its own allocation, so its address stays the same when the vector grows.
        m_records.push_back(std::make_unique<rec::TriggerBaseData>(ParseText<rec::TriggerBaseData>(text)));
        // The 7 is an arbitrary switch index that the trigger must hand back as SwitchID.
        return TriggerCreater::CreatTriggerByData(*m_records.back(), 7, state);
    }
    static void Command(CommandType t, CommandState s) {
        Root().GetCommandSystem().SetCommand(EntityGroupType::Player, t, s, {});
    }

private:
    std::vector<std::unique_ptr<rec::TriggerBaseData>> m_records;
};

// One row of the command table: the pairs the trigger asks for, how they are combined, the
// commands given beforehand, and the expected answer.
struct CommandCase {
    std::string pairs;  // CommandTypes / CommandStates fields
    std::string equal;
    std::vector<std::pair<CommandType, CommandState>> given;
    bool fires;
};

TEST_F(TriggerTest, CommandCombinations) {
    const auto Move = CommandType::Move, Shoot = CommandType::Shoot;
    const auto Open = CommandState::Open;
    // Types and states pair up by position, so "CommandTypes: 0 CommandStates: 0" asks for Move
    // being Open. With no pairs, And and Nor hold and Or fails, whatever is given. With Move and
    // Shoot asked for but only Shoot given, Or fires and And does not. A Move command that is
    // Close does not match an Open pair, so Nor still fires.
    const std::vector<CommandCase> cases = {
        {"", "And", {}, true},
        {"", "Or", {{Move, Open}}, false},
        {"", "Nor", {}, true},
        {"CommandTypes: 0 CommandStates: 0", "Nor", {}, true},
        {"CommandTypes: 0 CommandStates: 0", "Nor", {{Move, Open}}, false},
        {"CommandTypes: 0 CommandStates: 0", "Nor", {{Move, CommandState::Close}}, true},
        {"CommandTypes: 0 CommandTypes: 1 CommandStates: 0 CommandStates: 0", "Or", {{Shoot, Open}}, true},
        {"CommandTypes: 0 CommandTypes: 1 CommandStates: 0 CommandStates: 0", "And", {{Shoot, Open}}, false},
        {"CommandTypes: 0 CommandTypes: 1 CommandStates: 0 CommandStates: 0", "And", {{Shoot, Open}, {Move, Open}}, true},
        // A type without a state counts as an absent pair.
        {"CommandTypes: 0 CommandTypes: 1 CommandStates: 0", "Or", {{Shoot, Open}}, false},
        {"CommandTypes: 0 CommandTypes: 1 CommandStates: 0", "And", {{Shoot, Open}, {Move, Open}}, false},
    };
    PlainState state(GameEntity::CreatEmptyGameEntity("e"));
    for (const CommandCase& c : cases) {
        // Commands stay set until cleared, so without this a row would also see those of the rows
        // before it.
        Root().GetCommandSystem().CommandClear();
        for (auto [t, s] : c.given) Command(t, s);
        auto t = Make("triggerType: 2 commandTriggerData { " + c.pairs + " equalType: " + c.equal + " }", state);
        // Stops here on a null trigger, since the next checks dereference it.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->SwitchID, 7);
        EXPECT_EQ(t->IsTrigger(), c.fires) << c.equal << " " << c.pairs;
    }
}

TEST_F(TriggerTest, ActionEndFrameFiresWhenTheScaledClockReachesTheLastFrame) {
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 2003 value: 1 } }"},
                                        {GameComType::ActorSkill, R"(actorSkillData { skillDatas { actionDatas {
                                            framecount: 10 actionBody: UpperBody
                                            actionEffects { actionType: 7 [rec.actionScaleData] { weaponAtt: 2003 } }
                                            switchdatas { switchtrigger { triggerType: 1 } actionindex: 1 } } } })"},
                                        {GameComType::ActorCommand, "actorCommandData {}"}});
    // The switch leads to action index 1, which lies past the skill's only action, so firing ends
    // the skill and IsEnd shows that the trigger fired.
    SkillState* skill = e->GetCom<ActorCommand>()->GetSkill(0);
    // The scale effect stretches the ten authored frames over 30 steps, a third of a frame each,
    // so the action is still running after 29. Without scaling one step is one frame.
    Steps(29);
    EXPECT_FALSE(skill->IsEnd);
    Step();
    EXPECT_TRUE(skill->IsEnd);
}

TEST_F(TriggerTest, ActionAndCommandWaitsForTheLastFrameThenTheCommand) {
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorSkill, R"(actorSkillData { skillDatas { actionDatas {
                                            framecount: 2 actionBody: UpperBody
                                            switchdatas { switchtrigger { triggerType: 3 actionEndAndCommandTriggerData {
                                                CommandTypes: 1 CommandStates: 0 equalType: Or } } actionindex: 1 } } } })"},
                                        {GameComType::ActorCommand, "actorCommandData {}"}});
    SkillState* skill = e->GetCom<ActorCommand>()->GetSkill(0);
    // The command is already held while the action runs, which shows that it alone does not end
    // the action early.
    Command(CommandType::Shoot, CommandState::Open);
    Step();
    EXPECT_FALSE(skill->IsEnd);  // frame 1 of 2
    Root().GetCommandSystem().CommandClear();
    // Runs well past the two frames. The action waits at its end, and the command may come any
    // number of steps later.
    Steps(3);
    EXPECT_FALSE(skill->IsEnd);  // at the end, but no command
    Command(CommandType::Shoot, CommandState::Open);
    Step();
    EXPECT_TRUE(skill->IsEnd);
}

TEST_F(TriggerTest, TimeTriggerCountsGameSecondsFromItsStart) {
    GameEntity* e = GameEntity::CreatEmptyGameEntity("m");
    FakeAi* ai = AddFake<FakeAi>(*e);
    ai->attackDelay = 2;
    PlainState state(e);
    // The clock is set before the triggers are made because they take their start time at
    // creation: one is due at 10 + 1.5 = 11.5, the other at 10 + 2 = 12.
    Root().GameTime = 10;
    auto wait = Make("triggerType: 5 timeTriggerData { waitTime: 1.5 }", state);
    // Has no waitTime of its own; the delay comes from the AI's attackDelay of 2.
    auto aiDelay = Make("triggerType: 5 timeTriggerData { delayTimeType: AiAttackDelay }", state);
    Root().GameTime = 11.49f;
    EXPECT_FALSE(wait->IsTrigger());
    // Reaching the due time exactly is enough. Both due times are exact in floating point, so the
    // comparison is not blurred by rounding.
    Root().GameTime = 11.5f;
    EXPECT_TRUE(wait->IsTrigger());
    EXPECT_FALSE(aiDelay->IsTrigger());
    Root().GameTime = 12;
    EXPECT_TRUE(aiDelay->IsTrigger());
}

TEST_F(TriggerTest, AiTargetTriggers) {
    GameEntity* monster = GameEntity::CreatEmptyGameEntity("m");
    GameEntity* hero = GameEntity::CreatEmptyGameEntity("h");
    hero->transform().SetPosition({3, 10, 0});  // 3 away on the ground plane
    FakeAi* ai = AddFake<FakeAi>(*monster);
    PlainState state(monster);
    auto toTarget = Make("triggerType: 4", state);
    auto warning = Make("triggerType: 8", state);
    auto noEnemy = Make("triggerType: 6", state);
    // The AI has no target yet, so both distance triggers stay quiet and only the one for a
    // missing enemy fires.
    EXPECT_FALSE(toTarget->IsTrigger());
    EXPECT_FALSE(warning->IsTrigger());
    EXPECT_TRUE(noEnemy->IsTrigger());
    ai->target = hero;
    // The height difference of 10 is ignored. The distance of 3 is beyond the attack range of 2
    // but within the warning range of 5.
    EXPECT_FALSE(toTarget->IsTrigger());  // attack range 2
    EXPECT_TRUE(warning->IsTrigger());    // warning range 5
    EXPECT_FALSE(noEnemy->IsTrigger());
    // Slightly more than 3, so the result does not hang on how an exact tie is decided.
    ai->attackRange = 3.01f;
    EXPECT_TRUE(toTarget->IsTrigger());
    // Without an AI none of them fires.
    PlainState bare(hero);
    EXPECT_FALSE(Make("triggerType: 4", bare)->IsTrigger());
    // A missing AI is not the same as an AI without a target: the trigger for a missing enemy
    // needs an AI to ask.
    EXPECT_FALSE(Make("triggerType: 6", bare)->IsTrigger());
}

TEST_F(TriggerTest, ClipStateReadsTheWeaponAndTheClipSize) {
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 2004 value: 12.9 } }"}});
    FakeWeapon* weapon = AddFake<FakeWeapon>(*e);
    PlainState state(e);
    auto full = Make("triggerType: 9 clipStateTriggerData { clipState: ClipFull }", state);
    auto empty = Make("triggerType: 9 clipStateTriggerData { clipState: ClipEmpty }", state);
    // The size attribute of 12.9 is cut to 12, so twelve rounds count as full.
    weapon->clip = 12;
    EXPECT_TRUE(full->IsTrigger());
    EXPECT_FALSE(empty->IsTrigger());
    weapon->clip = 13;
    // Full means equal to the size, not at least the size: 13 rounds in a clip of 12 do not fire.
    EXPECT_FALSE(full->IsTrigger());
    weapon->clip = 0;
    EXPECT_TRUE(empty->IsTrigger());
    // The clip still reads 0, but with no weapon carried there is no clip to be empty.
    weapon->carried = false;
    EXPECT_FALSE(empty->IsTrigger());
}

TEST_F(TriggerTest, EnergyEmptyComparesWhatIsLeftOfTheSkill) {
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 1017 value: 2 } }"},
                                        {GameComType::EnergyAttribute, "energyAttributeData {}"}});
    EnergyAttribute* energy = e->GetCom<EnergyAttribute>();
    // What is left is 2.0 - 1.4 = 0.6. That is above 0.5, so Big fires and Small does not.
    energy->EnergyPercent = 2.0f;
    energy->SkillToPercent = 1.4f;
    PlainState state(e);
    EXPECT_TRUE(Make("triggerType: 10 energyEmptyTriggerData { energyValue: 0.5 equipType: Big }", state)->IsTrigger());
    EXPECT_FALSE(Make("triggerType: 10 energyEmptyTriggerData { energyValue: 0.5 equipType: Small }", state)->IsTrigger());
    PlainState bare(GameEntity::CreatEmptyGameEntity("x"));
    // An entity without energy does not count as having 0 left, which would make Small fire.
    EXPECT_FALSE(Make("triggerType: 10 energyEmptyTriggerData { energyValue: 0.5 equipType: Small }", bare)->IsTrigger());
}

// Combat run whose top screen the test sets by hand; an empty value means no screen is open.
class TopScreen : public CombatRun {
public:
    std::optional<int> TopUIType() const override { return top; }
    std::optional<int> top;
};

TEST_F(TriggerTest, CloseUIComparesTheTopScreen) {
    // The test keeps its own pointer to the installed run so that it can open a screen after the
    // triggers exist.
    auto run = std::make_shared<TopScreen>();
    CombatRun::Install(run);
    PlainState state(GameEntity::CreatEmptyGameEntity("x"));
    auto equal = Make("triggerType: 11 closeUITriggerData { checkuitype: 40 checkType: Equal }", state);
    auto notEqual = Make("triggerType: 11 closeUITriggerData { checkuitype: 40 checkType: NotEqual }", state);
    // With no screen open nothing equals 40, so Equal fails and NotEqual holds.
    EXPECT_FALSE(equal->IsTrigger());
    EXPECT_TRUE(notEqual->IsTrigger());
    run->top = 40;
    EXPECT_TRUE(equal->IsTrigger());
    EXPECT_FALSE(notEqual->IsTrigger());
}

TEST_F(TriggerTest, LevelTriggersAskTheMapStateAndNeverFireElsewhere) {
    FakeMapState map;
    auto killAll = Make("triggerType: 12", map);
    auto clearTrap = Make("triggerType: 13", map);
    EXPECT_FALSE(killAll->IsTrigger());
    EXPECT_FALSE(clearTrap->IsTrigger());
    // Changed after the triggers were made; they must ask the map state again instead of keeping
    // their first answer.
    map.clear = true;
    map.traps = 0;
    EXPECT_TRUE(killAll->IsTrigger());
    EXPECT_TRUE(clearTrap->IsTrigger());
    PlainState other(GameEntity::CreatEmptyGameEntity("x"));
    // On a state that is no map state these triggers answer false.
    EXPECT_FALSE(Make("triggerType: 12", other)->IsTrigger());
    EXPECT_FALSE(Make("triggerType: 13", other)->IsTrigger());
    EXPECT_FALSE(Make("triggerType: 7", other)->IsTrigger());  // skill end on a state that is no skill
    EXPECT_FALSE(Make("triggerType: 1", other)->IsTrigger());  // action end on a state that is no action
}

TEST_F(TriggerTest, TargetHpReadsOwnLifeAndFiresWithoutOne) {
    GameEntity* e = MakeEntity("m", {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: 100 } }"},
                                     {GameComType::LifeAttribute, "lifeAttributeData {}"}});
    LifeAttribute* life = e->GetCom<LifeAttribute>();
    PlainState state(e);
    auto below = Make("triggerType: 14 targetHpTriggerData { lifePercent: 0.5 }", state);
    auto atLeast = Make("triggerType: 14 targetHpTriggerData { lifePercent: 0.5 isMore: true }", state);
    // The percentage is set directly. At 0.6 only the isMore trigger fires, at 0.49 only the plain
    // one.
    life->LifePercent = 0.6f;
    EXPECT_FALSE(below->IsTrigger());
    EXPECT_TRUE(atLeast->IsTrigger());
    life->LifePercent = 0.49f;
    EXPECT_TRUE(below->IsTrigger());
    EXPECT_FALSE(atLeast->IsTrigger());
    PlainState bare(GameEntity::CreatEmptyGameEntity("x"));
    // An entity without a life counts as below the limit, unlike the AI and energy triggers, which
    // stay quiet when their part is missing.
    EXPECT_TRUE(Make("triggerType: 14 targetHpTriggerData { lifePercent: 0.5 }", bare)->IsTrigger());
}

TEST_F(TriggerTest, ImmediatelyAlwaysAndSkillEndAfterTheSkillEnds) {
    PlainState state(GameEntity::CreatEmptyGameEntity("x"));
    EXPECT_TRUE(Make("triggerType: 0", state)->IsTrigger());
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorSkill, "actorSkillData { skillDatas { actionDatas { framecount: 5 } } }"},
                                        {GameComType::ActorCommand, "actorCommandData {}"}});
    SkillState* skill = e->GetCom<ActorCommand>()->GetSkill(0);
    // The skill itself is the state here, as this trigger reads the end of the state it is bound
    // to.
    auto ended = Make("triggerType: 7", *skill);
    EXPECT_FALSE(ended->IsTrigger());
    // Ends the skill by hand instead of running its five frames.
    skill->StateEnd();
    EXPECT_TRUE(ended->IsTrigger());
}

}  // namespace
}  // namespace game::test
