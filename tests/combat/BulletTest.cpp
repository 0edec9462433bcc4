// Bullets: making them, their damage lists and reach, hit counting, splitting, bursting,
// bouncing and landing, the attack table each owns, and bad records.
#include <cmath>

#include "combat/bullets/BulletMachine.h"
#include "combat/bullets/DamageAttribute.h"
#include "combat/bullets/DamageAttributeCompont.h"
#include "combat/trails/Trail.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// Ids refer to each other across records: bullet 4 splits into bullet 1, bullet 7 leaves bullet 2
// behind, and bullet 22 reaches as far as damage 3. Bullets 30 to 35 are broken on purpose, each
// in one way, so changing a field there can change which log line a test gets.
constexpr const char* kTable = R"(
damages { key: 1 value { id: 1 damageEffectType: 1 singleDamage {} } }
damages { key: 3 value { id: 3 damageEffectType: 3 explodeDamage { damagelist: 1 radius: 2 } } }
bullets { key: 1 value { id: 1 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.2
  trailData { trailType: 0 } sigleBullet { bulletMainRes: "bt_bullet" damageCountType: Single } } }
bullets { key: 2 value { id: 2 bulletType: 1 damagelist: 1 shapType: Sphere radius: 3
  trailData { trailType: 4 } sigleBullet { bulletMainRes: "bt_bullet" damageCountType: Range } } }
bullets { key: 4 value { id: 4 bulletType: 4 damagelist: 1 shapType: Sphere radius: 0.1 trailData { trailType: 0 }
  splitBullet { bulletMainRes: "bt_bullet" frame: 10 splitBulletID: 1 splitCount: 3 splitAngle: 30 lifeTime: 2 } } }
bullets { key: 5 value { id: 5 bulletType: 2
  shrapnelBullet { mainid: 1 sonid: 1 rotatespeedY: 90 shapepara: 10 sonNumber: 2 sonSpeed: 4 lifeTime: 1 frameDelay: 4 } } }
bullets { key: 6 value { id: 6 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.2
  trailData { trailType: 0 linerTrailData { physicsmat: "bt_bounce" } } sigleBullet { bulletMainRes: "bt_bullet" } } }
bullets { key: 7 value { id: 7 bulletType: 3 damagelist: 1 shapType: Sphere radius: 0.2
  trailData { trailType: 1 parabolaTrailData { gravity { y: -20 } } }
  burningFloorBullet { bulletMainRes: "bt_bullet" floorBulletID: 2 floorBulletTime: 3 } } }
bullets { key: 20 value { id: 20 bulletType: 1 damagelist: 7 damagelist: 8 } }
bullets { key: 21 value { id: 21 bulletType: 1 shapType: Box size { x: 1 z: 1 } } }
bullets { key: 22 value { id: 22 bulletType: 1 damagelist: 3 shapType: Sphere radius: 0.5 } }
bullets { key: 30 value { id: 30 bulletType: 1 sigleBullet { bulletMainRes: "bt_bullet" } } }
bullets { key: 31 value { id: 31 bulletType: 1 trailData { trailType: 0 } sigleBullet { bulletMainRes: "no_such_template" } } }
bullets { key: 32 value { id: 32 bulletType: 2 shrapnelBullet { mainid: 404 } } }
bullets { key: 33 value { id: 33 bulletType: 2 shrapnelBullet { mainid: 33 } } }
bullets { key: 34 value { id: 34 bulletType: 0 trailData { trailType: 0 } } }
bullets { key: 35 value { id: 35 bulletType: 4 damagelist: 1 shapType: Sphere radius: 0.1 trailData { trailType: 0 }
  splitBullet { bulletMainRes: "bt_bullet" frame: 1 splitBulletID: 404 splitCount: 2 splitAngle: 10 lifeTime: 1 } } }
)";

class BulletTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        Table(kTable);
    }
    // Heading in degrees, measured from +z towards +x: {0, 0, 5} gives 0, {5, 0, 5} gives 45 and
    // {-5, 0, 5} gives -45.
    static float YawOf(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }
};

// Bullet 20 lists 7 and 8. Extra ids push out the 7 and go behind what remains, giving 8, 20, 21;
// without extras the list stays whole. An empty record has nothing to push out, so the extras
// stand alone.
TEST_F(BulletTest, ExtraDamagesReplaceTheFirstListedId) {
    const rec::BulletData& b = *BulletDataConfig::GetBullet(20);
    EXPECT_EQ(BulletData::GetDamageList(b, {20, 21}), (std::vector<int>{8, 20, 21}));
    EXPECT_EQ(BulletData::GetDamageList(b, {}), (std::vector<int>{7, 8}));
    EXPECT_EQ(BulletData::GetDamageList(rec::BulletData(), {20}), (std::vector<int>{20}));
}

TEST_F(BulletTest, ReachIsTheLargerOfShapeAndBlast) {
    // Half the diagonal of the 1 x 1 box: the root of 0.5 squared plus 0.5 squared is 0.7071.
    EXPECT_NEAR(BulletData::GetDamageRange(*BulletDataConfig::GetBullet(21)), 0.7071f, 1e-4);
    // The shape has radius 0.5, but its damage 3 is a blast of radius 2, and the larger one
    // counts.
    EXPECT_FLOAT_EQ(BulletData::GetDamageRange(*BulletDataConfig::GetBullet(22)), 2);
}

// A row of two bodies; the bullet spends several steps inside each.
TEST_F(BulletTest, SingleCountingHitsEachBodyOnceAndCountsOnlyNewBodies) {
    struct Case {
        float damageCount;
        float lostA, lostB;
    };
    // A count of 1 is spent on the first body, 2 reaches both, and 0 behaves like 1. No loss
    // exceeds 10, although the bullet overlaps a body for several steps, so the same body is not
    // hit again.
    for (Case c : {Case{1, 10, 0}, Case{2, 10, 10}, Case{0, 10, 0}}) {
        SCOPED_TRACE(c.damageCount);
        LifeAttribute* a = Monster({0, 0, 2});
        LifeAttribute* b = Monster({0, 0, 4});
        engine::Ref<GameEntity> bullet = Shoot(1, {}, {0, 0, 6}, 5, AttackTable(10, c.damageCount));
        // At speed 6 and 1/30 s per step the bullet covers 0.2 a step, so 40 steps carry it 8
        // units, well past the second body at 4.
        for (int i = 0; i < 40; ++i) {
            Step();
            engine::World::Get().FlushDestroyed();
        }
        Root().Update();  // the end of a frame releases a used-up bullet
        EXPECT_FLOAT_EQ(Lost(a), c.lostA);
        EXPECT_FLOAT_EQ(Lost(b), c.lostB);
        engine::Destroy(&a->gameObject());
        engine::Destroy(&b->gameObject());
        // A bullet with hits left may still be flying. It has to go, along with both bodies,
        // before the next case sets up the same row.
        if (GameEntity* e = bullet.Get()) e->Release();
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(BulletTest, RangeCountingHitsEveryBodyAtItsInterval) {
    LifeAttribute* a = Monster({1, 0, 0});
    LifeAttribute* b = Monster({-1, 0, 0});
    // A count of 100 stays far above the six hits made here, so the bullet is not used up. The
    // table is copied so that the interval can be set on it.
    auto table = std::make_shared<AttTable>(*AttackTable(1, 100));
    table->Set(AttType::BulletDamageFrame, 10);
    Shoot(2, {}, {}, 5, table);
    std::vector<int> hitSteps;
    float last = 0;
    for (int step = 1; step <= 30; ++step) {
        Step();
        if (Lost(a) != last) hitSteps.push_back(step);
        last = Lost(a);
    }
    // An interval of 10 gives hits 11 steps apart, because ten steps pass between one hitting step
    // and the next.
    EXPECT_EQ(hitSteps, (std::vector<int>{1, 12, 23}));
    EXPECT_FLOAT_EQ(Lost(b), Lost(a));
}

TEST_F(BulletTest, UsedUpBulletIsRemovedAtTheFrameEndWithoutItsBlast) {
    Table(std::string(kTable) + R"(bullets { key: 40 value { id: 40 bulletType: 1 damagelist: 3 shapType: Sphere radius: 0.2
        trailData { trailType: 0 } sigleBullet { bulletMainRes: "bt_bullet" } } })");
    LifeAttribute* a = Monster({0, 0, 0.5f});
    LifeAttribute* side = Monster({2.5f, 0, 0.5f});  // only a destruction blast at the bullet would reach it
    // Destroy damage of 1 would allow a blast when the bullet ends. The bullet also carries blast
    // damage 3, so the missing blast comes from how it ended and not from its data.
    auto table = std::make_shared<AttTable>(*AttackTable(10, 1));
    table->Set(AttType::BulletDestroyDamage, 1);
    engine::Ref<GameEntity> bullet = Shoot(40, {}, {0, 0, 1}, 5, table);
    Step();
    // Using up its only hit does not remove the bullet inside the step; the entity lives until the
    // root's Update.
    EXPECT_TRUE(bullet);
    Root().Update();
    EXPECT_FALSE(bullet);
    // One more step gives anything queued during the removal the chance to do damage before the
    // losses are read.
    Step();
    EXPECT_GT(Lost(a), 0);
    EXPECT_LE(Lost(side), 10);  // the hit's own blast around a; nothing more
}

// The split comes in the step that the record's frame names: nine steps leave the parent alone,
// and the tenth replaces it with its children. Three children at splitAngle 30 leave at -30, 0 and
// 30 degrees; a single child flies straight on.
TEST_F(BulletTest, SplitFansChildrenAroundTheFlightAndEnds) {
    struct Case {
        int count;
        std::vector<float> yaws;
    };
    for (const Case& c : {Case{3, {-30, 0, 30}}, Case{1, {0}}}) {
        SCOPED_TRACE(c.count);
        // The appended record uses key 4 again, and the test relies on it taking the place of the
        // one in kTable.
        Table(std::string(kTable) + "bullets { key: 4 value { id: 4 bulletType: 4 damagelist: 1 shapType: Sphere radius: 0.1 "
                                    "trailData { trailType: 0 } splitBullet { bulletMainRes: \"bt_bullet\" frame: 10 "
                                    "splitBulletID: 1 splitCount: " + std::to_string(c.count) + " splitAngle: 30 lifeTime: 2 } } }");
        engine::Ref<GameEntity> parent = Shoot(4, {}, {0, 0, 5});
        Steps(9);
        EXPECT_EQ(Bullets().size(), 1u);
        Step();
        EXPECT_FALSE(parent);
        std::vector<BulletPhysics*> children = Bullets();
        ASSERT_EQ(children.size(), c.yaws.size());
        for (size_t i = 0; i < children.size(); ++i) {
            const engine::Vector3 v = children[i]->GetTrail()->StartVp;
            EXPECT_NEAR(YawOf(v), c.yaws[i], 1e-3);
            // Children keep the parent's speed of 5; only the direction is turned.
            EXPECT_NEAR(v.magnitude(), 5, 1e-4);
        }
        // Bullets left over from this case would spoil the count of one at the start of the next.
        for (BulletPhysics* b : children) b->GetGameEntity()->Release();
        engine::World::Get().FlushDestroyed();
    }
}

// A frameDelay of 4 puts bursts 5 steps apart, at steps 1, 6 and 11: four steps of waiting and
// then the step that bursts. The fan turns in each step, whether it bursts or not.
TEST_F(BulletTest, ShrapnelBurstsAfterEveryDelayWhileItsFanTurns) {
    GameEntity* carrier = Shoot(5, {}, {0, 0, 1});
    ASSERT_NE(carrier, nullptr);
    const BulletMachine* machine = carrier->GetCom<BulletMachine>();
    ASSERT_NE(machine, nullptr);
    std::vector<int> burstSteps;
    // The carrier already has its main bullet in the air, so the count starts at 1 and a burst
    // shows as a change.
    size_t last = 1;
    float lastYaw = 0;
    for (int step = 1; step <= 11; ++step) {
        Step();
        if (Bullets().size() != last) burstSteps.push_back(step);
        last = Bullets().size();
        // 90 degrees per second over a step of 1/30 s is 3 degrees.
        EXPECT_NEAR(machine->FanYaw() - lastYaw, 3, 1e-4);
        lastYaw = machine->FanYaw();
    }
    EXPECT_EQ(burstSteps, (std::vector<int>{1, 6, 11}));
    // The main bullet plus three bursts of two. This holds only while none of them ends within the
    // 11 steps.
    EXPECT_EQ(last, 1u + 3 * 2);
}

TEST_F(BulletTest, ABouncingBulletEndsAtItsLastCollision) {
    // Two walls 3 apart on the default layer; the bullet bounces between them.
    for (float x : {-1.5f, 1.5f}) {
        engine::SceneObject* wall = engine::SceneObject::Create("wall");
        wall->transform().SetPosition({x, 0, 0});
        wall->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 4, 4});
    }
    auto table = std::make_shared<AttTable>(*AttackTable(10, 1));
    table->Set(AttType::BulletCollisionCount, 3);
    // A life of 10 seconds is 300 steps, far beyond the loop's limit of 120, so only the
    // collisions can end the bullet in time.
    engine::Ref<GameEntity> bullet = Shoot(6, {}, {6, 0, 0}, 10, table);
    ASSERT_TRUE(bullet);
    // The collision limit is read from the object that carries the rigidbody, where it was copied
    // from the attribute table.
    const DamageAttributeCompont* link =
        bullet->GetCom<BulletPhysics>()->Rig()->gameObject().GetComponent<DamageAttributeCompont>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->maxCollisionCount, 3);
    int steps = 0;
    while (bullet && steps < 120) {
        Step();
        ++steps;
    }
    EXPECT_FALSE(bullet);
    // The wall faces are at 1.4 and the radius is 0.2, so the centre swings between -1.2 and 1.2.
    // At 0.2 a step and unchanged speed the collisions fall near steps 6, 18 and 30; a bullet that
    // ended at its second one would fail here.
    EXPECT_GT(steps, 20);  // two bounces before the end: it crossed the gap at least twice
}

TEST_F(BulletTest, ABurningFloorBulletLeavesItsFloorBulletWhereItLands) {
    engine::SceneObject* floor = engine::SceneObject::Create("floor");
    floor->SetLayer(engine::Layers::NameToLayer("Floor"));
    // The box is 0.2 high and centred at -0.1, which puts its upper face at y 0.
    floor->transform().SetPosition({0, -0.1f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({20, 0.2f, 20});
    // The height follows 1 + 2t - 10t², so the sphere of radius 0.2 touches the floor after about
    // 0.4 s. By then it has moved about 1.2 along z, which is why the landing point is expected
    // beyond 1.
    engine::Ref<GameEntity> bomb = Shoot(7, {0, 1, 0}, {0, 2, 3});
    int steps = 0;
    while (bomb && steps < 90) {
        Step();
        ++steps;
    }
    EXPECT_FALSE(bomb);
    std::vector<BulletPhysics*> left = Bullets();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->Bullet()->id(), 2);
    const engine::Vector3 at = left[0]->transform().position();
    // The floor bullet is placed just above the floor's face, not at the height of the bomb's
    // centre.
    EXPECT_FLOAT_EQ(at.y, 0.05f);
    EXPECT_GT(at.z, 1);
}

TEST_F(BulletTest, AFiveBulletVolleyOnOneTableAddsEachBulletsBonusOnce) {
    Table(std::string(kTable) + R"(bullets { key: 41 value { id: 41 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.1
        bulletAtt { key: 11 value: 1 } trailData { trailType: 0 } sigleBullet { bulletMainRes: "bt_bullet" } } })");
    auto shared = AttackTable(10, 1);
    // All five bullets get the same table pointer. The record's bonus of 1 must go into a table of
    // the bullet's own: 1 + 1 = 2 for each. Written into the shared table, the bonuses would pile
    // up with every shot.
    for (int i = 0; i < 5; ++i) Shoot(41, {static_cast<float>(i), 0, 0}, {0, 0, 1}, 5, shared);
    for (BulletPhysics* b : Bullets())
        EXPECT_FLOAT_EQ(b->GetGameEntity()->GetCom<DamageAttribute>()->GetBulletAttFloat(AttType::BulletDamageCount), 2);
    EXPECT_FLOAT_EQ(shared->Get(AttType::BulletDamageCount), 1);
}

TEST_F(BulletTest, RecordsThatCannotFlyMakeNoBulletAndSayWhy) {
    struct Case {
        int id;
        const char* line;
    };
    // Bullet 30 has no trailData, 31 names an unknown template, 32 has a carrier id without a
    // record, 33 names itself as carrier, so the nesting has to be cut off, and 34 has a kind that
    // makes nothing.
    for (const Case& c : {Case{30, "bullet 30 has no usable trajectory"}, Case{31, "object template 'no_such_template'"},
                          Case{32, "carrier 404 has no record"}, Case{33, "nests too deep"},
                          Case{34, "bullet 34 has kind 0, which makes no bullet"}}) {
        SCOPED_TRACE(c.id);
        // A new capture for each case keeps the counts apart.
        engine::LogCapture log;
        EXPECT_EQ(Shoot(c.id, {}, {0, 0, 1}), nullptr);
        EXPECT_EQ(log.Count(c.line), 1);
    }
    // A null record also gives null instead of a bullet.
    EXPECT_EQ(BulletData::CreatBullet(nullptr, AttackTable(), {}, nullptr, {}, {}, {}, 1, EntityGroupType::Player), nullptr);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletTest, AChildIdWithoutRecordIsReportedAndTheParentStillEnds) {
    engine::LogCapture log;
    engine::Ref<GameEntity> parent = Shoot(35, {}, {0, 0, 1});
    Step();
    EXPECT_FALSE(parent);
    // The record asks for two children, but the bad id is reported once.
    EXPECT_EQ(log.Count("子弹ID错误:404"), 1);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletTest, BetweenStepsTheBulletRunsAheadAndIsPutBackOnItsBody) {
    GameEntity* bullet = Shoot(1, {}, {0, 0, 6});
    BulletPhysics* physics = bullet->GetCom<BulletPhysics>();
    Step();
    const float stepped = bullet->transform().position().z;
    physics->FrameUpdate(1.0f / 60);  // the frame of the step: it stays
    EXPECT_FLOAT_EQ(bullet->transform().position().z, stepped);
    physics->FrameUpdate(1.0f / 60);  // a frame without a step: it runs ahead
    EXPECT_NEAR(bullet->transform().position().z, stepped + 0.1f, 1e-4);
    // Taken before the next step, because that step moves the body on while the entity is set to
    // this earlier position. The distance run ahead between steps therefore does not add up.
    const float body = physics->Rig()->transform().position().z;  // where the last physics step left it
    Step();
    EXPECT_FLOAT_EQ(bullet->transform().position().z, body);
}

}  // namespace
}  // namespace game::test
