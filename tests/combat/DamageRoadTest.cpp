// The damage road: queued pairs, single hits, damage over time, blasts and their chains, the
// bullet's destruction blast and body contact.
#include "combat/actors/ActorAttribute.h"
#include "combat/damage/ContactDamageCompont.h"
#include "combat/bullets/DamageAttribute.h"
#include "engine/physics/BoxCollider.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// Damages 1, 5 and 6 are equal single hits under different ids, so a list can show which entries
// were applied. Damage 8 lists itself, which makes its blast start another one on each body it
// reaches.
constexpr const char* kDamages = R"(
damages { key: 1 value { id: 1 damageEffectType: 1 singleDamage {} } }
damages { key: 5 value { id: 5 damageEffectType: 1 singleDamage {} } }
damages { key: 6 value { id: 6 damageEffectType: 1 singleDamage {} } }
damages { key: 2 value { id: 2 damageEffectType: 2
  continueDamage { damagelist: 1 damageFrame: 10 damageCount: 3 damagePercent: 0.5 } } }
damages { key: 3 value { id: 3 damageEffectType: 3 explodeDamage { damagelist: 1 radius: 2 exporePower: 3 } } }
damages { key: 8 value { id: 8 damageEffectType: 3 explodeDamage { damagelist: 8 radius: 2 exporePower: 1 } } }
)";

class DamageRoadTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        Table(kDamages);
    }
    // A monster whose body records its pushes.
    std::pair<LifeAttribute*, FakeBody*> PushedMonster(engine::Vector3 pos, engine::Vector3 size = engine::Vector3::one()) {
        LifeAttribute* life = Monster(pos, 1000, size);
        GameEntity* e = life->GetGameEntity().Get();
        return {life, AddFake<FakeBody>(*e)};
    }
    // Feeds the damage queue directly, without a bullet or a collider contact. Nothing is applied
    // until the next Step. A null hit means there is no victim, only a position, which is enough
    // for a blast but not for a single hit.
    static void Queue(std::vector<int> ids, engine::Ref<engine::Component> hit, engine::Vector3 pos = {},
                      engine::Vector3 dir = {0, 0, 1}) {
        Root().GetGamePhysicsSystem().AddCollision(std::move(ids), AttackTable(10), EntityGroupType::Player, hit, pos, dir);
    }
};

// The push fades with the distance between positions, while the lift of 2 and the damage of 10 do
// not. The far monster is 6 wide around 4.5, so its side at 1.5 is inside the radius of 2 although
// its position is outside: it gets the lift alone. The one straight above has no sideways
// direction and also gets only the lift.
TEST_F(DamageRoadTest, BlastPushesByDistanceAndAlwaysLiftsByTwo) {
    auto [near, nearBody] = PushedMonster({1, 0, 0});
    // Its collider reaches into the sphere, its position is 4.5 away.
    auto [far, farBody] = PushedMonster({4.5f, 0, 0}, {6, 1, 1});
    auto [above, aboveBody] = PushedMonster({0, 1.2f, 0});
    Queue({3}, nullptr);
    Step();
    ASSERT_EQ(nearBody->pushes.size(), 1u);
    EXPECT_NEAR(nearBody->pushes[0].x, 9, 1e-4);
    EXPECT_EQ(nearBody->pushes[0].y, 2);
    EXPECT_EQ(nearBody->drags[0], 10);
    ASSERT_EQ(farBody->pushes.size(), 1u);
    EXPECT_EQ(farBody->pushes[0], engine::Vector3(0, 2, 0));
    ASSERT_EQ(aboveBody->pushes.size(), 1u);
    EXPECT_EQ(aboveBody->pushes[0], engine::Vector3(0, 2, 0));
    for (LifeAttribute* l : {near, far, above}) EXPECT_FLOAT_EQ(Lost(l), 10);  // each hit once, in the same step
}

TEST_F(DamageRoadTest, IdsWithoutRecordAreSkippedAndReportedOnce) {
    engine::LogCapture log;
    LifeAttribute* m = Monster({});
    // The unknown id stands between two good ones: a loss of 20 shows that the entry after it was
    // still applied.
    Queue({5, 999, 6}, m);
    // A second request with the same bad id must not log again.
    Queue({999}, m);
    Step();
    EXPECT_FLOAT_EQ(Lost(m), 20);
    EXPECT_EQ(log.Count("damage effect id 999 has no record"), 1);
}

// The monster stands exactly at the hit position and still loses nothing, because a single hit
// does not search for bodies around it.
TEST_F(DamageRoadTest, SingleHitNeedsAVictim) {
    LifeAttribute* m = Monster({});
    Queue({1}, nullptr);
    Step();
    EXPECT_EQ(Lost(m), 0);
}

TEST_F(DamageRoadTest, DamageOverTimeTicksEveryDamageFrameWithItsShare) {
    LifeAttribute* m = Monster({});
    Queue({2}, m);
    Step();  // queued and started; the victim steps it from the next step on
    EXPECT_EQ(Lost(m), 0);
    Steps(9);
    EXPECT_EQ(Lost(m), 0);
    Step();
    EXPECT_FLOAT_EQ(Lost(m), 5);  // 10 x 0.5 at the tenth frame
    // The remaining ticks come at the 20th and 30th frame, so 3 x 5 = 15. The steps beyond that
    // show that no fourth tick follows.
    Steps(40);
    EXPECT_FLOAT_EQ(Lost(m), 15);  // three ticks, then it is spent
    EXPECT_EQ(m->ContinueAttackCount(), 0u);
}

TEST_F(DamageRoadTest, ABlastChainThatLoopsIsCutOffWithALogLine) {
    engine::LogCapture log;
    Monster({0.5f, 0, 0});
    Queue({8}, nullptr);
    Step();  // every blast queues the next one on the same body
    EXPECT_EQ(log.Count("more than 10000 in one pass"), 1);
    // Cutting the chain also empties the queue. If entries were left in it, the next step would
    // take up the loop again and log a second time.
    EXPECT_EQ(Root().GetGamePhysicsSystem().QueuedCount(), 0u);
    Step();
    EXPECT_EQ(log.Count("more than 10000 in one pass"), 1);  // the chain does not come back
}

// The limit itself is excluded: 1 sets off the blast, exactly 0.5 does not. The monster at 1.5 is
// out of touch of the resting bullet with radius 0.1, so any loss comes from the blast of radius
// 2.
TEST_F(DamageRoadTest, DestructionBlastOnlyAboveOneHalf) {
    struct Case {
        float destroyDamage;
        float lost;
    };
    for (Case c : {Case{1, 10}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.destroyDamage);
        Table(std::string(kDamages) + R"(bullets { key: 10 value { id: 10 bulletType: 1 damagelist: 3 shapType: Sphere radius: 0.1
          trailData { trailType: 0 } sigleBullet { bulletMainRes: "bt_bullet" } } })");
        LifeAttribute* m = Monster({1.5f, 0, 0});
        auto table = std::make_shared<AttTable>(*AttackTable(10));
        table->Set(AttType::BulletDestroyDamage, c.destroyDamage);
        // A life of 0.05 s is one and a half steps of 1/30 s, so it runs out in the second.
        GameEntity* bullet = Shoot(10, {}, {}, 0.05f, table);
        ASSERT_NE(bullet, nullptr);
        engine::Ref<GameEntity> ref = bullet;
        Steps(3);  // its life ends in the second step
        EXPECT_FALSE(ref);
        EXPECT_FLOAT_EQ(Lost(m), c.lost);
        // Otherwise the monster would stand in the same place as the one the next case makes.
        engine::Destroy(&m->gameObject());
    }
}

TEST_F(DamageRoadTest, EveryTouchQueuesItsOwnHitWithoutKnockBack) {
    GameEntity* toucher = MakeEntity("toucher", {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 1 value: 7 } }"},
                                                 {GameComType::EntityGroup, "entityGroupData { defaultGroupType: 16 }"}});
    auto* contact = toucher->gameObject().AddComponent<ContactDamageCompont>();
    contact->actorAttribute = toucher->GetCom<ActorAttribute>();
    contact->damagelist = {1};
    auto [a, aBody] = PushedMonster({0, 0, 1});
    auto [b, bBody] = PushedMonster({1, 0, 0});
    // The trigger callback is called by hand, once for each body, so no physics overlap is needed.
    // Both bodies losing 7, the toucher's own attribute value, shows that one touch does not block
    // the next.
    for (LifeAttribute* l : {a, b}) contact->OnTriggerEnter(*l->gameObject().GetComponent<engine::BoxCollider>());
    Step();
    EXPECT_FLOAT_EQ(Lost(a), 7);
    EXPECT_FLOAT_EQ(Lost(b), 7);
    ASSERT_EQ(aBody->pushes.size(), 1u);
    // The body still receives a push call, but with a zero vector.
    EXPECT_EQ(aBody->pushes[0], engine::Vector3());
}

TEST_F(DamageRoadTest, BulletAttributeRoundingReadsZeroForAbsentTypes) {
    Table(std::string(kDamages) + R"(bullets { key: 10 value { id: 10 bulletType: 1 trailData { trailType: 0 }
        sigleBullet { bulletMainRes: "bt_bullet" } } })");
    // The values are picked so that rounding to the nearest number would fail both ways: 2.1 must
    // go up to 3 and 2.9 down to 2.
    auto table = std::make_shared<AttTable>(AttTable{{AttType::BulletDamageFrame, 2.1f}, {AttType::BulletCollisionCount, 2.9f}});
    GameEntity* bullet = Shoot(10, {}, {0, 0, 1}, 5, table);
    ASSERT_NE(bullet, nullptr);
    const DamageAttribute* d = bullet->GetCom<DamageAttribute>();
    EXPECT_EQ(d->GetBulletAttCeilInt(AttType::BulletDamageFrame), 3);
    EXPECT_EQ(d->GetBulletAttFloorInt(AttType::BulletCollisionCount), 2);
    EXPECT_EQ(d->GetBulletAttCeilInt(AttType::HitPower), 0);
    EXPECT_EQ(d->GetBulletAttFloorInt(AttType::HitPower), 0);
}

}  // namespace
}  // namespace game::test
