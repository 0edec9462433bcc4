// Passives made from talent attributes (energy, regeneration, homing missiles, shield), their
// rebuild, and the timed stacking attribute bundles keyed by id.
#include <cmath>
#include <string>
#include <vector>

#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttDataConfig.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/passive/DynamicAddAtt.h"
#include "combat/passive/PassiveEffect.h"
#include "combat/passive/RegisterPassive.h"
#include "combat/trails/Trail.h"
#include "engine/log/Log.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// Key of the one bullet row in kTable. SetUp points the missile passive at it, and a test that
// needs an unknown bullet installs another id.
constexpr int kMissileId = 1;
constexpr const char* kTable = R"(
damages { key: 1 value { id: 1 damageEffectType: 1 singleDamage {} } }
bullets { key: 1 value { id: 1 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.2
  trailData { trailType: 0 } sigleBullet { bulletMainRes: "bt_bullet" damageCountType: Single } } }
)";

// Missiles take their bullet id from the configuration and the bullet itself from the table, so
// both are installed before a test builds its hero.
class PassiveEffectsTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        RegisterPassiveComponents();
        Table(kTable);
        Config(kMissileId);
    }
    void TearDown() override {
        // The configuration is set through a static function and so outlives the test object;
        // clearing it keeps one test's missile id, such as 404, out of the next.
        AttDataConfig::SetForTest(nullptr);
        BulletFixture::TearDown();
    }
    static void Config(int missileId) {
        AttDataConfig::SetForTest(std::make_shared<rec::AttDataConfig>(ParseText<rec::AttDataConfig>(
            "trackMessileID: " + std::to_string(missileId) + " wudieffect: \"bt_hit\" addDamageEffect: \"bt_hit\"")));
    }

    // A hero (player faction, attacks monsters) with Hp 100 and the given extra base attributes,
    // its passives rebuilt once.
    GameEntity* Hero(const std::vector<std::pair<AttType, float>>& atts, bool energy = false) {
        std::string defaults = "defaultAtts { key: 301 value: 100 } defaultAtts { key: 2012 value: 10 } ";
        // to_string writes a float with six decimals, so 2.5 goes in as 2.500000. The key is the
        // number of the enum value, as the record text needs it.
        for (auto [type, v] : atts)
            defaults += "defaultAtts { key: " + std::to_string(static_cast<int>(type)) + " value: " + std::to_string(v) + " } ";
        std::vector<std::pair<GameComType, std::string>> coms = {
            {GameComType::ActorAttribute, "actorAttributeData { " + defaults + "}"},
            {GameComType::LifeAttribute, "lifeAttributeData {}"},
            {GameComType::EntityGroup, "entityGroupData { defaultGroupType: 1 defaultMask: 16 }"},
            {GameComType::PassiveEffect, "passiveEffectData {}"}};
        if (energy) coms.push_back({GameComType::EnergyAttribute, "energyAttributeData {}"});
        GameEntity* e = MakeEntity("hero", coms);
        // The passives are made here from the attributes set above. A test that changes a base
        // attribute afterwards calls this again before it expects the new value.
        Passive(e)->ResetPassiveEffect();
        return e;
    }
    static PassiveEffect* Passive(GameEntity* e) { return e->GetCom<PassiveEffect>(); }
    static ActorAttribute* Att(GameEntity* e) { return e->GetCom<ActorAttribute>(); }
    // Rounds to the nearest step at 30 steps a second: 4.9 s is 147 steps. Cutting off instead
    // could lose a step when the float product lands just under a whole number.
    static void Seconds(float s) { Steps(static_cast<int>(std::lround(s * 30))); }
    // Yaw 0 points along +z and grows towards +x, hence x before z in atan2; the factor turns
    // radians into degrees.
    static float YawOf(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }
};

// The attribute's value is the number of missiles, rounded up: 2.5 gives three, at yaws -25, 0 and
// 25. A single missile leaves at -25 and not straight ahead, because the fan starts at that edge
// and adds 25 degrees per further missile.
TEST_F(PassiveEffectsTest, MissilesFanFromMinus25DegreesOneEachStartedUnit) {
    struct Case {
        float value;
        std::vector<float> yaws;
    };
    for (const Case& c : {Case{1, {-25}}, Case{3, {-25, 0, 25}}, Case{2.5f, {-25, 0, 25}}}) {
        SCOPED_TRACE(c.value);
        GameEntity* hero = Hero({{AttType::TrackingMissile5Second, c.value}});
        LifeAttribute* monster = Monster({0, 0, 8});
        // 147 steps stay short of the 5 s period; the next 6 bring the total to 153, past the 150
        // at which the first volley is due.
        Seconds(4.9f);
        EXPECT_TRUE(Bullets().empty());
        Seconds(0.2f);
        const std::vector<BulletPhysics*> fired = Bullets();
        ASSERT_EQ(fired.size(), c.yaws.size());
        for (size_t i = 0; i < fired.size(); ++i) {
            const engine::Vector3 v = fired[i]->GetTrail()->StartVp;
            EXPECT_NEAR(YawOf(v), c.yaws[i], 1e-3);
            EXPECT_NEAR(v.magnitude(), 2, 1e-4);
        }
        // Launched one unit ahead of the hero and one up.
        EXPECT_NEAR(fired[0]->transform().position().y, hero->transform().position().y + 1, 1e-3);
        // Bullets, monster and hero go before the next case: a bullet left over would be counted
        // there, and a hero left over could fire again.
        for (BulletPhysics* b : fired) b->GetGameEntity()->Release();
        monster->GetGameEntity()->Release();
        hero->Release();
    }
}

TEST_F(PassiveEffectsTest, MissilesWaitForATargetThenFireAtOnce) {
    Hero({{AttType::TrackingMissile5Second, 1}});
    // The period runs out at 5 s with nobody to shoot at, so the passive is due and waiting when
    // the monster appears at 8 s.
    Seconds(8);
    EXPECT_TRUE(Bullets().empty());
    Monster({0, 0, 9.5f});
    Steps(2);  // the shot, and the bullet list taking it in
    EXPECT_EQ(Bullets().size(), 1u);
    // The period starts again from the shot.
    Seconds(3);
    // About 11 s have passed. A timer that kept to multiples of 5 s would have fired again at 10
    // s; counted from the shot, the next one is due at about 13 s.
    EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(PassiveEffectsTest, UnknownMissileBulletIsLoggedAtEveryAttemptAndFiresNothing) {
    Config(404);
    engine::LogCapture log;
    // Two missiles are asked for, yet one log line is expected per attempt: the bad id is reported
    // for the volley, not for each missile.
    Hero({{AttType::TrackingMissile5Second, 2}});
    Monster({0, 0, 5});
    Seconds(5.2f);
    EXPECT_EQ(log.Count("子弹ID错误:404"), 1);
    // 156 and 144 steps make 300, exactly 10 s, and the second attempt is still to come; the 12
    // steps after that bring it. A failed attempt therefore uses up its period instead of being
    // retried at the next step.
    Seconds(4.8f);
    EXPECT_EQ(log.Count("子弹ID错误:404"), 1);
    Seconds(0.4f);
    EXPECT_EQ(log.Count("子弹ID错误:404"), 2);
    EXPECT_TRUE(Bullets().empty());
}

// Every 5 s the passive heals its value times the missing life and skips amounts below 1. With 100
// Hp, a LifePercent of 0.95 leaves 5 missing, and 0.1 of that is 0.5.
TEST_F(PassiveEffectsTest, RegenerationHealsTheMissingShareOnlyWhenAtLeastOne) {
    GameEntity* hero = Hero({{AttType::RestoreHp5, 0.1f}});
    LifeAttribute* life = hero->GetCom<LifeAttribute>();
    life->LifePercent = 0.95f;  // heal would be 0.5
    Seconds(5.2f);
    EXPECT_FLOAT_EQ(life->GetCurrectLife(), 95);
    // The period restarted although nothing was healed.
    life->LifePercent = 0.5f;
    // 297 steps in all, 9.9 s, so the second period is not over. Had the skipped heal left the
    // timer due, the lowered life would have been healed at once.
    Seconds(4.7f);
    EXPECT_FLOAT_EQ(life->GetCurrectLife(), 50);
    Seconds(0.4f);
    EXPECT_NEAR(life->GetCurrectLife(), 55, 1e-3);
    // Heals pass an immunity window.
    life->SetImmunityFrame(1000);
    Seconds(5.1f);
    // 45 were missing, so a tenth of that, 4.5, is added to 55.
    EXPECT_NEAR(life->GetCurrectLife(), 59.5f, 1e-3);
}

// A rebuild goes by attribute type: a passive whose value is still above 0 keeps its object and
// elapsed time and takes the new value, while one whose value has become 0 is removed.
TEST_F(PassiveEffectsTest, RebuildKeepsRunningTimersUsesNewValuesAndDropsTheRest) {
    GameEntity* hero = Hero({{AttType::AutoAddEnergy, 50}, {AttType::RestoreHp5, 0.1f}}, true);
    PassiveEffect* passive = Passive(hero);
    EnergyAttribute* energy = hero->GetCom<EnergyAttribute>();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(passive->PassiveCount(), 2u);
    PassiveEffectBase* running = passive->GetPassive(AttType::AutoAddEnergy);
    Seconds(1.5f);
    // One addition in 1.5 s: 50 points fill half of the gauge, and 0.5 s of the next second has
    // already run.
    EXPECT_NEAR(energy->EnergyPercent, 0.5f, 1e-5);
    Att(hero)->ChangeBaseAtt(AttType::AutoAddEnergy, 20);
    Att(hero)->ChangeBaseAtt(AttType::RestoreHp5, 0);
    passive->ResetPassiveEffect();
    EXPECT_EQ(passive->GetPassive(AttType::AutoAddEnergy), running);
    EXPECT_EQ(passive->GetPassive(AttType::RestoreHp5), nullptr);
    EXPECT_FLOAT_EQ(running->value, 20);
    // The half second carried over: the next addition comes after 0.5 s, at the new value.
    Seconds(0.6f);
    // 2.1 s in all, past the addition due at 2 s, which brings 20 points: 0.5 + 0.2. A timer reset
    // by the rebuild would not be due yet.
    EXPECT_NEAR(energy->EnergyPercent, 0.7f, 1e-5);
    Att(hero)->ChangeBaseAtt(AttType::AutoAddEnergy, 0);
    passive->ResetPassiveEffect();
    EXPECT_EQ(passive->PassiveCount(), 0u);
    Seconds(2);
    EXPECT_NEAR(energy->EnergyPercent, 0.7f, 1e-5);
}

TEST_F(PassiveEffectsTest, EnergyPassiveWithoutGaugeDoesNothing) {
    GameEntity* hero = Hero({{AttType::AutoAddEnergy, 50}});
    // The passive is made from the attribute alone, so it counts although the hero has no gauge to
    // fill.
    EXPECT_EQ(Passive(hero)->PassiveCount(), 1u);
    Seconds(3);
    EXPECT_EQ(hero->GetCom<EnergyAttribute>(), nullptr);
}

// Adding an id that is already running restarts its lifetime and adds a stack up to the limit. In
// the second case 11 adds span 10 s, twice the 5 s lifetime, and stop at 10 stacks: 10 x 0.05 =
// 0.5.
TEST_F(PassiveEffectsTest, TimedBuffsRefreshStackToTheirLimitAndEndTogether) {
    struct Case {
        const char* name;
        int id;
        AttType type;
        int maxStacks;
        float seconds;
        int adds;
        float interval;
        float perStack;
        int stacks;
    };
    const Case cases[] = {
        {"hurt bonus", 1010, AttType::DamageAddRate, 1, 15, 4, 3, 0.2f, 1},
        {"damage increase", 7, AttType::DamageIncrease, 10, 5, 11, 1, 0.05f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity* hero = Hero({});
        PassiveEffect* passive = Passive(hero);
        for (int i = 0; i < c.adds; ++i) {
            // Waits before each add except the first, so that the lifetime checked below is
            // counted from the last add.
            if (i > 0) Seconds(c.interval);
            passive->AddTimedAttBuff(c.id, c.type, c.perStack, c.maxStacks, c.seconds, "");
        }
        EXPECT_EQ(passive->DynamicEffectCount(), 1u);
        EXPECT_NEAR(Att(hero)->GetAttribute(c.type), c.perStack * static_cast<float>(c.stacks), 1e-5);
        // The whole lifetime runs again from the last refresh, and the stack ends at once.
        Seconds(c.seconds - 0.1f);
        EXPECT_NEAR(Att(hero)->GetAttribute(c.type), c.perStack * static_cast<float>(c.stacks), 1e-5);
        Seconds(0.2f);
        EXPECT_EQ(Att(hero)->GetAttribute(c.type), 0);
        // The bundle has to leave both places, the buffs of the attribute component and the list
        // of the passive component.
        EXPECT_EQ(Att(hero)->BuffCount(), 0u);
        EXPECT_EQ(passive->DynamicEffectCount(), 0u);
        hero->Release();
    }
}

TEST_F(PassiveEffectsTest, TimedBuffEffectHangsAtTheBuffAnchorUntilItEnds) {
    GameEntity* hero = Hero({});
    // Made before the ActorAnchor is added, because that component binds the named children when
    // it is added.
    engine::SceneObject* buffPos = engine::SceneObject::CreateChild("BuffPos", hero->transform());
    buffPos->transform().SetLocalPosition({0, 2, 0});
    hero->gameObject().AddComponent<ActorAnchor>();
    PassiveEffect* passive = Passive(hero);
    passive->AddTimedAttBuff(3, AttType::DamageIncrease, 0.1f, 10, 1, "bt_hit");
    passive->AddTimedAttBuff(3, AttType::DamageIncrease, 0.1f, 10, 1, "bt_hit");  // refresh: no second object
    auto* effect = dynamic_cast<DynamicAddAtt*>(passive->GetDynamicEffect(3));
    ASSERT_NE(effect, nullptr);
    // A Ref turns false once its object is destroyed, so it can still be tested after the bundle
    // has ended.
    engine::Ref<engine::SceneObject> obj = effect->Effect();
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->transform().parent(), &buffPos->transform());
    EXPECT_EQ(buffPos->transform().children().size(), 1u);
    EXPECT_NEAR(obj->transform().position().y, 2, 1e-5);
    // A missing template leaves the bundle without an object.
    engine::LogCapture log;
    passive->AddTimedAttBuff(4, AttType::Attack, 5, 1, 1, "no_such_effect");
    EXPECT_EQ(dynamic_cast<DynamicAddAtt*>(passive->GetDynamicEffect(4))->Effect(), nullptr);
    EXPECT_FLOAT_EQ(Att(hero)->GetAttribute(AttType::Attack), 5);
    Seconds(1.1f);
    EXPECT_FALSE(obj);
    EXPECT_EQ(passive->DynamicEffectCount(), 0u);
}

// The value is the shield's length in seconds, while the period stays at 15 s. Immune reads 1
// while a shield runs.
TEST_F(PassiveEffectsTest, ShieldComesEvery15SecondsAndARunningOneIsRefreshed) {
    GameEntity* hero = Hero({{AttType::Shield30Second, 2}});
    Seconds(14.9f);
    EXPECT_EQ(Att(hero)->GetRoundIntAttribute(AttType::Immune), 0);
    Seconds(0.2f);
    EXPECT_EQ(Att(hero)->GetRoundIntAttribute(AttType::Immune), 1);
    Seconds(2);
    EXPECT_EQ(Att(hero)->GetRoundIntAttribute(AttType::Immune), 0);
    // A shield longer than the period: the next one refreshes it, never stacks.
    Att(hero)->ChangeBaseAtt(AttType::Shield30Second, 20);
    Passive(hero)->ResetPassiveEffect();
    Seconds(15);
    EXPECT_EQ(Att(hero)->GetRoundIntAttribute(AttType::Immune), 1);
    // 51.1 s in all. The 20 s shield given at 30 s would have ended at 50 s; the refresh at 45 s
    // carries it to about 65 s.
    Seconds(19);
    EXPECT_EQ(Att(hero)->GetRoundIntAttribute(AttType::Immune), 1);
    EXPECT_EQ(Att(hero)->BuffCount(), 1u);
    // Without the passive the last shield runs out its full length.
    Att(hero)->ChangeBaseAtt(AttType::Shield30Second, 0);
    Passive(hero)->ResetPassiveEffect();
    // 64.1 s in all, just inside the end at 65 s. The 4 s that follow pass that end, whereas a
    // refresh at 60 s would have held the shield until 80 s.
    Seconds(13);
    EXPECT_EQ(Att(hero)->GetRoundIntAttribute(AttType::Immune), 1);
    Seconds(4);
    EXPECT_EQ(Att(hero)->GetRoundIntAttribute(AttType::Immune), 0);
}

}  // namespace
}  // namespace game::test
