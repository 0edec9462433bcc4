/*
 * Checks how commands held by the player start skills through the map that ActorCommand is given.
 * A test builds a hero, binds commands with ChangeCommandSkill, holds a command in the shared
 * command system and steps the world; the skill bound to it then starts unless it is already
 * running. Fakes for the weapon and the aim supply the clip and record the direction.
 */
#include <string>

#include "combat/actors/ActionState.h"
#include "combat/actors/ActorCommand.h"
#include "combat/actors/SkillState.h"
#include "tests/combat/CombatFixture.h"
#include "tests/combat/Fakes.h"

namespace game::test {
namespace {

// Skills: 0 idle (no body), 1 fire and 2 reload, both three frames long, ending after their last frame.
const std::string kSkills = R"(actorSkillData {
  skillDatas { actionDatas { framecount: 1000 switchdatas { switchtrigger { triggerType: 1 } actionindex: 0 } } }
  skillDatas { actionDatas { framecount: 3 actionBody: UpperBody switchdatas { switchtrigger { triggerType: 1 } actionindex: 1 } } }
  skillDatas { actionDatas { framecount: 3 actionBody: UpperBody switchdatas { switchtrigger { triggerType: 1 } actionindex: 1 } } }
  skillDatas { actionDatas { framecount: 3 } }
})";

class ActorCommandTest : public CombatFixture {
protected:
    GameEntity* MakeHero(bool withEnergy) {
        std::vector<std::pair<GameComType, std::string>> coms = {{GameComType::ActorAttribute, "actorAttributeData {}"},
                                                                   {GameComType::ActorSkill, kSkills},
                                                                   {GameComType::ActorCommand, "actorCommandData {}"}};
        // Skill 3 is bound by this component and not by the maps the tests pass in.
        if (withEnergy) coms.emplace_back(GameComType::EnergyAttribute, "energyAttributeData { energyskillid: 3 }");
        return MakeEntity("hero", coms);
    }
    // Set once, the command stays open over the following steps, so one call stands for a button
    // kept down.
    static void Hold(CommandType t, engine::Vector2 dir = {}) {
        Root().GetCommandSystem().SetCommand(EntityGroupType::Player, t, CommandState::Open, dir);
    }
    // Both halves are needed: a skill that ended in the step just run must not count as running,
    // or back-to-back plays would look like a single one.
    static bool Runs(ActorCommand& m, int id) { return m.CheckStateHasPlay(id) && !m.GetSkill(id)->IsEnd; }
};

TEST_F(ActorCommandTest, EmptyClipTurnsFireIntoTheSkill1BindingOncePerEnd) {
    GameEntity* e = MakeHero(false);
    FakeWeapon* weapon = AddFake<FakeWeapon>(*e);
    ActorCommand* m = e->GetCom<ActorCommand>();
    m->ChangeCommandSkill({{CommandType::Shoot, 1}, {CommandType::Skill_1, 2}}, 0);
    // An empty clip sends Shoot to whatever Skill_1 is bound to, here skill 2, so skill 1 must not
    // run in any of the twelve steps.
    weapon->clip = 0;
    Hold(CommandType::Shoot);
    int reloadStarts = 0;
    bool wasRunning = false;
    for (int i = 0; i < 12; ++i) {
        Step();
        bool running = Runs(*m, 2);
        // Counts changes from not running to running. The starts fall in steps 1, 4, 7 and 10,
        // because each third step ends the skill and leaves a gap.
        if (running && !wasRunning) ++reloadStarts;
        wasRunning = running;
        EXPECT_FALSE(Runs(*m, 1));
    }
    // Three steps of play, ended in the third; the held command starts it again in the next step.
    EXPECT_EQ(reloadStarts, 4);
    // With rounds in the clip the same held command reaches its own skill again, without being
    // pressed anew.
    weapon->clip = 5;
    Steps(5);
    EXPECT_TRUE(m->CheckStateHasPlay(1));
}

TEST_F(ActorCommandTest, HeldFireDoesNotRestartARunningFireSkill) {
    GameEntity* e = MakeHero(false);
    ActorCommand* m = e->GetCom<ActorCommand>();
    m->ChangeCommandSkill({{CommandType::Shoot, 1}, {CommandType::Skill_1, 2}}, 0);
    Hold(CommandType::Shoot);
    Step();
    ActionState* first = m->GetSkill(1)->CurrectAction();
    ASSERT_NE(first, nullptr);
    Step();
    EXPECT_EQ(m->GetSkill(1)->CurrectAction()->GetCurrectFrame(), 2);  // kept playing, not restarted
}

TEST_F(ActorCommandTest, EnergyGaugeBindsSkill2AndWeaponRemovalKeepsOnlyIt) {
    ActorCommand* plain = MakeHero(false)->GetCom<ActorCommand>();
    plain->ChangeCommandSkill({{CommandType::Shoot, 1}, {CommandType::Skill_1, 2}}, 0);
    ActorCommand::CommandMap expected = {{CommandType::Shoot, 1}, {CommandType::Skill_1, 2}};
    EXPECT_EQ(*plain->CommandSkillIDs(), expected);

    ActorCommand* m = MakeHero(true)->GetCom<ActorCommand>();
    // The energy binding is added when a map is given, so before the first one there is no map at
    // all, not one that holds Skill_2 alone.
    EXPECT_EQ(m->CommandSkillIDs(), nullptr);
    // A map that also binds Skill_2 has that binding replaced by the energy skill.
    m->ChangeCommandSkill({{CommandType::Shoot, 1}, {CommandType::Skill_2, 2}}, 0);
    expected = {{CommandType::Shoot, 1}, {CommandType::Skill_2, 3}};
    EXPECT_EQ(*m->CommandSkillIDs(), expected);
    // An empty map stands for taking the weapon away: skill 1 is dropped along with its binding,
    // while the energy skill and the default skill 0 remain.
    m->ChangeCommandSkill({}, 0);
    expected = {{CommandType::Skill_2, 3}};
    EXPECT_EQ(*m->CommandSkillIDs(), expected);
    EXPECT_EQ(m->DefaultSkillID(), 0);
    EXPECT_EQ(m->GetSkill(1), nullptr);
    Step();
    EXPECT_TRUE(m->CheckStateHasPlay(0));
}

TEST_F(ActorCommandTest, CommandsStartNothingBeforeTheFirstMap) {
    ActorCommand* m = MakeHero(false)->GetCom<ActorCommand>();
    Hold(CommandType::Shoot);
    Steps(3);
    // The default skill plays even without a map; the held Shoot finds no binding and adds nothing
    // beside it.
    ASSERT_EQ(m->RunningSkills().size(), 1u);
    EXPECT_EQ(m->RunningSkills()[0].get(), m->GetSkill(0));
}

TEST_F(ActorCommandTest, TheCommandDirectionGoesToTheAimOnTheGroundPlane) {
    GameEntity* e = MakeHero(false);
    FakeAim* aim = AddFake<FakeAim>(*e);
    e->GetCom<ActorCommand>()->ChangeCommandSkill({{CommandType::Move, 1}}, 0);
    Hold(CommandType::Move, {0.6f, 0.8f});
    Step();
    // The second number of the command goes to z and the height stays 0.
    EXPECT_EQ(aim->dir, (engine::Vector3{0.6f, 0, 0.8f}));
}

}  // namespace
}  // namespace game::test
