/*
 * Tests how a life takes hits and heals, opens immunity windows, dies, feeds the energy gauge and
 * carries damage over time. Make builds an actor from text attributes, and Hit sends an attack
 * table through DoAttack, whose outcome is read from the life, its Immunity counter and the
 * components left on the entity. The damage roll is also called directly on the defender's
 * attributes. The damage-over-time tests install a tick runner that is static, so each sets it
 * back to null before it ends.
 */
#include <memory>
#include <string>
#include <vector>

#include "combat/actors/ActorAttribute.h"
#include "combat/actors/DeadMachine.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "engine/log/Log.h"
#include "tests/combat/CombatFixture.h"
#include "tests/combat/Fakes.h"

namespace game::test {
namespace {

// The trailing space lets several entries be joined with + into one record.
std::string Att(AttType t, float v) {
    return "defaultAtts { key: " + std::to_string(static_cast<int>(t)) + " value: " + std::to_string(v) + " } ";
}

class LifeTest : public CombatFixture {
protected:
    // A monster (faction 16) or hero (faction 1) with the given attributes.
    LifeAttribute* Make(const std::string& atts, EntityGroupType group = EntityGroupType::Monster, bool energy = false) {
        std::vector<std::pair<GameComType, std::string>> coms = {
            {GameComType::ActorAttribute, "actorAttributeData { " + atts + " }"},
            {GameComType::ActorSkill, "actorSkillData { skillDatas { actionDatas { framecount: 5 } } }"},
            {GameComType::LifeAttribute, "lifeAttributeData { deadSkillID: 0 }"},
            {GameComType::EntityGroup, "entityGroupData { defaultGroupType: " + std::to_string(static_cast<int>(group)) + " }"}};
        if (energy) coms.emplace_back(GameComType::EnergyAttribute, "energyAttributeData { hitEnergyRate: 100 }");
        return MakeEntity("actor", coms)->GetCom<LifeAttribute>();
    }
    // The attacker's group is Player whatever the defender is, and a damage id of 0 stands for no
    // id.
    static void Hit(LifeAttribute& life, const AttTable& att, int damageId = 0) {
        life.DoAttack(damageId, att, 1, {}, {0, 0, 1}, EntityGroupType::Player);
    }
    static float Life(LifeAttribute& l) { return l.GetCurrectLife(); }
};

TEST_F(LifeTest, DamageRollAgainstTheDefender) {
    LifeAttribute* life = Make(Att(AttType::Hp, 1000) + Att(AttType::DamageReduction, 0.3f) + Att(AttType::DamageIncrease, 0.1f) +
                               Att(AttType::ArmorDamageReduction, 0.5f));
    // The defender's increase and reduction are summed before the armor factor applies: 100 * (1 -
    // 0.3 + 0.1) * (1 - 0.5) = 40, so 1000 falls to 960.
    Hit(*life, {{AttType::Attack, 100}});
    EXPECT_FLOAT_EQ(Life(*life), 960);
    ActorAttribute* att = life->GetGameEntity()->GetCom<ActorAttribute>();
    // A table without an Attack entry produces no result at all.
    EXPECT_EQ(att->CalculateDamage({}, 1).resultType, DamageResultType::Null);
    // A negative attack is a heal. It takes the multiplier, 20 * 2 = 40, but none of the
    // defender's reductions.
    DamageData heal = att->CalculateDamage({{AttType::Attack, -20}}, 2);
    EXPECT_EQ(heal.resultType, DamageResultType::AddLife);
    EXPECT_EQ(heal.value, 40);
    // The crit draw needs the Crit key and a draw below it; the draws are 0.5.
    DamageData crit = att->CalculateDamage({{AttType::Attack, 100}, {AttType::Crit, 0.6f}, {AttType::CritDmg, 2}}, 1);
    EXPECT_EQ(crit.resultType, DamageResultType::Crit);
    // The crit doubles the same sum, 100 * 2 * 0.8 * 0.5 = 80. Damage carries a negative value and
    // a heal a positive one.
    EXPECT_FLOAT_EQ(crit.value, -80);
    EXPECT_EQ(att->CalculateDamage({{AttType::Attack, 100}, {AttType::Crit, 0.4f}}, 1).resultType, DamageResultType::Normal);
    // The draw of 0.5 lies below 0.6, so the attack misses. Dodge goes back to 0 further down so
    // that it cannot hide the Immune checks.
    att->ChangeBaseAtt(AttType::Dodge, 0.6f);
    EXPECT_EQ(att->CalculateDamage({{AttType::Attack, 100}}, 1).resultType, DamageResultType::Miss);
    att->ChangeBaseAtt(AttType::Immune, 0.5f);  // rounds to 0: protects nothing
    att->ChangeBaseAtt(AttType::Dodge, 0);
    EXPECT_EQ(att->CalculateDamage({{AttType::Attack, 100}}, 1).resultType, DamageResultType::Normal);
    att->ChangeBaseAtt(AttType::Immune, 1);
    EXPECT_EQ(att->CalculateDamage({{AttType::Attack, 100}}, 1).resultType, DamageResultType::Null);
    // Immune is still 1 here, and the heal gets through all the same.
    EXPECT_EQ(att->CalculateDamage({{AttType::Attack, -5}}, 1).resultType, DamageResultType::AddLife);
}

TEST_F(LifeTest, HealsPassAnImmunityWindowButHitsDoNot) {
    LifeAttribute* life = Make(Att(AttType::Hp, 100));
    Hit(*life, {{AttType::Attack, 50}});
    life->SetImmunityFrame(15);
    Hit(*life, {{AttType::Attack, 30}});
    EXPECT_FLOAT_EQ(Life(*life), 50);
    Hit(*life, {{AttType::Attack, -20}});
    EXPECT_FLOAT_EQ(Life(*life), 70);
    // A heal of 100 on a life of 70 is capped at the full life.
    Hit(*life, {{AttType::Attack, -100}});
    EXPECT_FLOAT_EQ(life->LifePercent, 1);
}

TEST_F(LifeTest, KillingBlowStripsTheEntityAndStartsItsDeath) {
    LifeAttribute* life = Make(Att(AttType::Hp, 100));
    // The entity is fetched before the blow, because the blow takes the life component off it.
    GameEntity* e = life->GetGameEntity().Get();
    Hit(*life, {{AttType::Attack, 150}});
    EXPECT_TRUE(life->IsDead);
    EXPECT_EQ(life->LifePercent, 0);
    EXPECT_FALSE(life->IsAlive());
    EXPECT_NE(e->GetCom<DeadMachine>(), nullptr);
    EXPECT_NE(e->GetCom<ActorAttribute>(), nullptr);
    EXPECT_NE(e->GetCom<EntityGroup>(), nullptr);
    EXPECT_EQ(e->GetCom<LifeAttribute>(), nullptr);
    // A dead life ignores heals too.
    Hit(*life, {{AttType::Attack, -50}});
    EXPECT_EQ(life->LifePercent, 0);
}

TEST_F(LifeTest, ZeroHpDiesOnAHitWithoutDividingByZero) {
    engine::LogCapture log;
    LifeAttribute* life = Make(Att(AttType::Hp, 0));
    // With Hp at 0 there is no share to compute. A heal leaves the actor alive, while a hit kills
    // it even with an attack of 0, and both together log the message once.
    Hit(*life, {{AttType::Attack, -10}});
    EXPECT_FALSE(life->IsDead);
    Hit(*life, {{AttType::Attack, 0}});
    EXPECT_TRUE(life->IsDead);
    EXPECT_EQ(life->LifePercent, 0);
    EXPECT_EQ(log.Count("Hp is 0"), 1);
}

TEST_F(LifeTest, ImmunityWindowLengthensWithoutASecondSource) {
    LifeAttribute* life = Make(Att(AttType::Hp, 100));
    life->SetImmunityFrame(15);
    Steps(5);
    life->SetImmunityFrame(3);  // shorter: nothing changes
    // Five of the 15 frames have passed, and a request for 3 is shorter than the 10 left.
    EXPECT_EQ(life->ImmunityFrame(), 10);
    // The longer request replaces the remaining time, but the counter stays at 1. A second raise
    // would never be matched, since the window lowers the counter once when it closes.
    life->SetImmunityFrame(30);
    EXPECT_EQ(life->Immunity, 1);
    // 29 of the 30 frames leave the window open, and the next step closes it.
    Steps(29);
    EXPECT_EQ(life->Immunity, 1);
    Step();
    EXPECT_EQ(life->Immunity, 0);
    Hit(*life, {{AttType::Attack, 10}});
    EXPECT_FLOAT_EQ(Life(*life), 90);
}

TEST_F(LifeTest, HeroHitReactionOpensImmunityAndGainsEnergyFromTheClampedLoss) {
    LifeAttribute* hero = Make(Att(AttType::Hp, 100) + Att(AttType::EnergySkillCoolDown, 2), EntityGroupType::Player, true);
    hero->LifePercent = 0.4f;
    // Taken before the fatal hit, since death strips components from the entity.
    EnergyAttribute* energy = hero->GetGameEntity()->GetCom<EnergyAttribute>();
    // 150% of the life: the loss counted is the 40% left; 100 points per whole life -> 0.4 bar.
    AttTable heavy{{AttType::Attack, 150}};
    hero->LifePercent = 0.4f;
    auto pair = std::make_shared<AttTable>(heavy);
    // Keep the hero alive for the check: a second hero takes the partial loss instead.
    LifeAttribute* other = Make(Att(AttType::Hp, 100) + Att(AttType::EnergySkillCoolDown, 2), EntityGroupType::Player, true);
    other->LifePercent = 0.9f;
    // The hit takes 0.3 of the life, which at a hit rate of 100 is 30 points or 0.3 bar. The
    // immunity window opens only after this hit has counted.
    Hit(*other, {{AttType::Attack, 30}});
    EXPECT_EQ(other->Immunity, 1);
    EXPECT_EQ(other->ImmunityFrame(), 15);
    EXPECT_NEAR(other->GetGameEntity()->GetCom<EnergyAttribute>()->EnergyPercent, 0.3f, 1e-5f);
    // Death does not cancel the gain: the fatal hit still credits the 0.4 of the life that was
    // left.
    Hit(*hero, *pair);
    EXPECT_TRUE(hero->IsDead);
    EXPECT_NEAR(energy->EnergyPercent, 0.4f, 1e-5f);
    // A monster gets no reaction.
    LifeAttribute* monster = Make(Att(AttType::Hp, 100));
    Hit(*monster, {{AttType::Attack, 10}});
    EXPECT_EQ(monster->Immunity, 0);
}

TEST_F(LifeTest, HitDamageIncreaseGoesToThePassiveEffect) {
    LifeAttribute* life = Make(Att(AttType::Hp, 100));
    FakePassive* passive = AddFake<FakePassive>(*life->GetGameEntity());
    // The hits are worth 1 each against 100 Hp, so the actor survives all three. Only the second
    // has both a damage id and the DamageAddDamage entry, which is why a single buff is expected.
    Hit(*life, {{AttType::Attack, 1}, {AttType::DamageAddDamage, 0.1f}}, 0);  // no damage id: none
    Hit(*life, {{AttType::Attack, 1}, {AttType::DamageAddDamage, 0.1f}}, 33);
    Hit(*life, {{AttType::Attack, 1}}, 33);
    ASSERT_EQ(passive->buffs.size(), 1u);
    EXPECT_EQ(passive->buffs[0].id, 33);
    EXPECT_EQ(passive->buffs[0].type, AttType::DamageIncrease);
    EXPECT_EQ(passive->buffs[0].maxStacks, 10);
    EXPECT_EQ(passive->buffs[0].seconds, 5);
}

TEST_F(LifeTest, DamageOverTimeOfOneIdAddsATickAndEndsWhenSpent) {
    LifeAttribute* life = Make(Att(AttType::Hp, 100));
    std::vector<std::pair<int, float>> ticks;
    // The runner holds ticks by reference, so it must be removed before this test returns.
    ContinueAttack::SetTickRunner([&](int id, const DamagePair&, float mul) { ticks.emplace_back(id, mul); });
    ContinueAttack::Params p;
    p.id = 9;
    p.damagelist = {501};
    p.damageFrame = 2;
    p.damageCount = 2;
    p.damagePercent = 0.5f;
    life->DoContinueAttack(std::make_unique<ContinueAttack>(p, DamagePair{}, 2.0f));
    // The second attack shares id 9, so it raises the tick count from 2 to 3 and its multiplier of
    // 7 is dropped. Every tick therefore runs at 2 * 0.5 = 1, where the dropped one would have
    // shown as 3.5.
    life->DoContinueAttack(std::make_unique<ContinueAttack>(p, DamagePair{}, 7.0f));  // adds a tick only
    EXPECT_EQ(life->ContinueAttackCount(), 1u);
    // Three ticks at one every 2 frames take exactly 6 steps.
    Steps(6);
    ContinueAttack::SetTickRunner(nullptr);
    EXPECT_EQ(ticks, (std::vector<std::pair<int, float>>{{501, 1.0f}, {501, 1.0f}, {501, 1.0f}}));
    EXPECT_EQ(life->ContinueAttackCount(), 0u);
}

TEST_F(LifeTest, DamageOverTimeThatKillsItsVictimStopsTheWalk) {
    LifeAttribute* life = Make(Att(AttType::Hp, 10));
    // The runner hits the very life whose list of attacks is being walked, so the death happens in
    // the middle of that walk.
    ContinueAttack::SetTickRunner([life](int, const DamagePair&, float) { Hit(*life, {{AttType::Attack, 100}}); });
    ContinueAttack::Params p;
    p.damagelist = {1};
    p.damageCount = 3;
    p.damageFrame = 0;  // reported; ticks every frame
    for (int id = 1; id <= 2; ++id) {
        // Different ids keep the two attacks as separate entries. The first tick kills the 10 Hp
        // victim, and the walk must not go on to the second entry after the list has been emptied.
        p.id = id;
        life->DoContinueAttack(std::make_unique<ContinueAttack>(p, DamagePair{}, 1.0f));
    }
    Step();
    ContinueAttack::SetTickRunner(nullptr);
    EXPECT_TRUE(life->IsDead);
    EXPECT_EQ(life->ContinueAttackCount(), 0u);
}

}  // namespace
}  // namespace game::test
