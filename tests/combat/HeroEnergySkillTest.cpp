// The shipped heroes' energy skill, from their own records: a full gauge and the skill command
// start the burst, which spends exactly one bar and ends.
#include <fstream>
#include <sstream>
#include <string>

#include "EntityData.pb.h"
#include "combat/actors/ActorCommand.h"
#include "combat/actors/EnergyAttribute.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

rec::EntityData ShippedHero(const std::string& name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/res/actor/heroes/" + name + ".bytes.EntityData.txtpb");
    std::stringstream text;
    text << in.rdbuf();
    return ParseText<rec::EntityData>(text.str());
}

class HeroEnergySkillTest : public CombatFixture {
protected:
    // The hero's attribute, skill, command and energy components, started in that order.
    GameEntity* MakeHero(const rec::EntityData& hero) {
        GameEntity* e = GameEntity::CreatEmptyGameEntity(hero.resname());
        std::vector<IGameCom*> made;
        for (GameComType kind : {GameComType::ActorAttribute, GameComType::ActorSkill, GameComType::ActorCommand,
                                 GameComType::EnergyAttribute})
            for (const rec::ComDataEntry& c : hero.comdatas())
                if (c.key() == static_cast<int>(kind))
                    if (IGameCom* com = GameEntity::CreatGameCom(*e, kind, &c.value())) made.push_back(com);
        for (IGameCom* com : made) com->GameComStart();
        return e;
    }
};

TEST_F(HeroEnergySkillTest, AFullGaugeAndTheSkillCommandFireTheSkillWhichSpendsOneBar) {
    for (const char* name : {"hero1", "hero2"}) {
        SCOPED_TRACE(name);
        const rec::EntityData hero = ShippedHero(name);
        GameEntity* e = MakeHero(hero);
        EnergyAttribute* energy = e->GetCom<EnergyAttribute>();
        ActorCommand* command = e->GetCom<ActorCommand>();
        ASSERT_NE(energy, nullptr);
        ASSERT_NE(command, nullptr);
        const rec::EnergyAttributeData& data = energy->Data();
        EXPECT_FALSE(data.energyskillicon().empty());
        EXPECT_NE(data.skillnameid(), 0);
        EXPECT_NE(data.skilldesid(), 0);
        command->ChangeCommandSkill({{CommandType::Shoot, 1}}, 0);
        ASSERT_NE(command->GetSkill(data.energyskillid()), nullptr) << "the energy skill is no skill of the hero";

        energy->SetEnergyPercent(1);
        ASSERT_EQ(energy->EnergyState(), 1);
        Root().GetCommandSystem().SetCommand(EntityGroupType::Player, CommandType::Skill_2, CommandState::Open, {});
        Step();
        EXPECT_EQ(energy->EnergyState(), 2) << "the skill command did not start the burst";
        Root().GetCommandSystem().SetCommand(EntityGroupType::Player, CommandType::Skill_2, CommandState::Close, {});
        Steps(90);
        EXPECT_EQ(energy->EnergyState(), 0) << "the burst never ended";
        EXPECT_FLOAT_EQ(energy->EnergyPercent, 0);
        engine::Destroy(e);
        Step();
    }
}

}  // namespace
}  // namespace game::test
