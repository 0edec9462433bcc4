// The shipped heroes' energy skill, from their own records: a full gauge and the skill command
// start the burst, which spends exactly one bar and ends.
#include <fstream>
#include <sstream>
#include <string>

#include "EntityData.pb.h"
#include "PrefabData.pb.h"
#include "combat/actors/ActorCommand.h"
#include "combat/actors/EnergyAttribute.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

template <class Record>
Record Shipped(const std::string& path) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/res/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return ParseText<Record>(text.str());
}

rec::EntityData ShippedHero(const std::string& name) {
    return Shipped<rec::EntityData>("actor/heroes/" + name + ".bytes.EntityData.txtpb");
}

// The first node of that name below t, depth first.
const engine::Transform* FindBelow(const engine::Transform& t, const std::string& name) {
    for (int i = 0; i < t.childCount(); ++i) {
        const engine::Transform* c = t.GetChild(i);
        if (c->gameObject().name() == name) return c;
        if (const engine::Transform* deeper = FindBelow(*c, name)) return deeper;
    }
    return nullptr;
}

// The world height of the node of that name below root.
float HeightOf(engine::SceneObject& root, const std::string& name) {
    const engine::Transform* t = FindBelow(root.transform(), name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->position().y : 0;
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

// The gauges are made the way the hero's components make them: the energy gauge's root at the
// hero's own pose, the clip gauge's at the hero's origin. Both stand over the hero's head, the
// energy gauge above the clip gauge, wherever the hero is.
TEST_F(HeroEnergySkillTest, TheShippedGaugesStandOverTheHeroesHead) {
    const auto energy = Shipped<rec::PrefabData>("effect/energybar.prefab.PrefabData.txtpb");
    const auto clip = Shipped<rec::PrefabData>("bullettest/bt_clipbar.prefab.PrefabData.txtpb");
    for (engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{4, 0.5f, 11}}) {
        SCOPED_TRACE(at.z);
        engine::SceneObject* hero = engine::SceneObject::Create("hero");
        hero->transform().SetPosition(at);
        engine::SceneObject* gauge = engine::PrefabInstantiator::Instantiate(energy, hero->transform().position(),
                                                                            hero->transform().rotation(), &hero->transform());
        engine::SceneObject* clips = engine::PrefabInstantiator::Instantiate(clip, {}, engine::Quaternion::identity(),
                                                                            &hero->transform());
        ASSERT_NE(gauge, nullptr);
        ASSERT_NE(clips, nullptr);
        clips->transform().SetLocalPosition({});
        const float clipAt = HeightOf(*clips, "bar") - at.y;
        EXPECT_GT(clipAt, 1.8f) << "the clip gauge is not over the head";
        EXPECT_GT(HeightOf(*gauge, "back") - at.y, clipAt + 0.1f) << "the energy gauge is not over the clip gauge";
        engine::Destroy(hero);
        Step();
    }
}

}  // namespace
}  // namespace game::test
