/*
 * Two checks of how damage reaches a life component: one through an action skill that strikes
 * while the combat steps run, one through a collision pair put straight into the physics system.
 * Both build targets with 1000 life and read the damage as what is missing from that number. The
 * table for the second check is global, so TearDown clears it before the base fixture goes down.
 */
#include <string>

#include "combat/actors/ActorAttribute.h"
#include "combat/damage/DamagePairResolver.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/bodies/SceneActorBody.h"
#include "combat/tables/BulletDataConfig.h"
#include "tests/combat/CombatFixture.h"

namespace game::test {
namespace {

class AttackEffectTest : public CombatFixture {
protected:
    void TearDown() override {
        BulletDataConfig::SetForTest(nullptr);
        CombatFixture::TearDown();
    }
    LifeAttribute* MakeTarget(EntityGroupType group, engine::Vector3 pos) {
        GameEntity* e = MakeEntity("target",
                                   {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: 1000 } }"},
                                    {GameComType::LifeAttribute, "lifeAttributeData {}"},
                                    {GameComType::EntityGroup, "entityGroupData { defaultGroupType: " + std::to_string(static_cast<int>(group)) + " }"}},
                                   pos);
        SceneActorBody::Give(*e);
        return e->GetCom<LifeAttribute>();
    }
    // Holds just for targets from MakeTarget, since the 1000 repeats the value given there for key
    // 301.
    static float Lost(LifeAttribute* l) { return 1000 - l->GetCurrectLife(); }
};

TEST_F(AttackEffectTest, StrikeHitsEnemiesInFrontAtItsInterval) {
    LifeAttribute* front = MakeTarget(EntityGroupType::Monster, {0, 0, 1.5f});
    LifeAttribute* behind = MakeTarget(EntityGroupType::Monster, {0, 0, -2});
    LifeAttribute* friendly = MakeTarget(EntityGroupType::Player, {0, 0, 1});
    GameEntity* hero = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 1 value: 10 } }"},
                        {GameComType::EntityGroup, "entityGroupData { defaultGroupType: 1 defaultMask: 16 }"},
                        {GameComType::ActorSkill, R"(actorSkillData { skillDatas { actionDatas { framecount: 100 actionBody: UpperBody
                            actionEffects { actionType: 12 startfram: 0 endfram: 10
                              [rec.attackData] { attackframe: 2 attackDistance: 2 attackRound: 1 } } } } })"},
                        {GameComType::ActorCommand, "actorCommandData {}"}},
                                  {}, [](GameEntity& e) { SceneActorBody::GiveAnchors(e); });
    // The body joins the monster-masked hero to the physics scene; twelve steps then run past the
    // window's end at frame 10, so a strike after it would show as more than 4 x 10 damage.
    SceneActorBody::Give(*hero);
    Steps(12);
    EXPECT_FLOAT_EQ(Lost(front), 40);  // frames 0, 3, 6 and 9 of the window 0..10
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Lost(friendly), 0);
}

TEST_F(AttackEffectTest, QueuedPairHitsItsTargetAfterThePhysicsStep) {
    DamagePairResolver::Install();
    BulletDataConfig::SetForTest(std::make_shared<rec::BulletDataConfig>(
        ParseText<rec::BulletDataConfig>("damages { key: 7 value { id: 7 damageEffectType: 1 singleDamage {} } }")));
    LifeAttribute* target = MakeTarget(EntityGroupType::Monster, {});
    auto table = std::make_shared<AttTable>(AttTable{{AttType::Attack, 25}});
    Root().GetGamePhysicsSystem().AddCollision({7}, table, EntityGroupType::Player, target, {}, {0, 0, 1});
    // The same pair without a target must be passed over: the loss stays at one hit of 25 and the
    // step still completes.
    Root().GetGamePhysicsSystem().AddCollision({7}, table, EntityGroupType::Player, nullptr, {}, {0, 0, 1});
    Step();
    EXPECT_FLOAT_EQ(Lost(target), 25);
}

}  // namespace
}  // namespace game::test
