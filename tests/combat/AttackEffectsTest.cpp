// The attack effects on their own: strikes, barrages, lobbed shots and volleys, sky strikes,
// summons and splits, each played on one authored frame of a bare state.
#include <algorithm>
#include <cmath>
#include <memory>

#include "ActionEffectBase.pb.h"
#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/effects/Attack.h"
#include "combat/effects/MonsterSplit.h"
#include "combat/effects/ShootBullets.h"
#include "combat/effects/ShootParabola.h"
#include "combat/effects/ShootParabolaGroup.h"
#include "combat/effects/Summon.h"
#include "combat/effects/SummonSkyBullet.h"
#include "combat/trails/Trail.h"
#include "core/ResLoader.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// Both bullets share damage 1 and differ in their trail: bullet 1 flies straight, bullet 2 falls
// with gravity 10. The lobbed shot's expected velocity is worked out from that 10, and the refusal
// case needs bullet 1 to stay without a parabola. Number 404 must stay absent for the barrage
// test.
constexpr const char* kTable = R"(
damages { key: 1 value { id: 1 damageEffectType: 1 singleDamage {} } }
bullets { key: 1 value { id: 1 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.5
  trailData { trailType: 0 linerTrailData { noCollision: true } } sigleBullet { bulletMainRes: "bt_bullet" } } }
bullets { key: 2 value { id: 2 bulletType: 1 damagelist: 1 shapType: Sphere radius: 0.2
  trailData { trailType: 1 parabolaTrailData { gravity { y: -10 } noCollision: true } } sigleBullet { bulletMainRes: "bt_bullet" } } }
)";

// Plays single effects without a skill or state machine around them. A test places its actors,
// calls Play once, and reads the result from the live bullets, the scene's root objects or the
// life lost. Several tests play more than once, so they clear bullets or actors in between to keep
// the counts separate.
class AttackEffectsTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        Table(kTable);
    }
    // An actor of the player group at the origin facing +z, its anchors at its own object.
    GameEntity* Caster(EntityGroupType group = EntityGroupType::Player) {
        // Attack 10 and 100 life are the base of the damage and summon numbers below. The mask
        // names the opposite side: 16 for a player caster, 1 for any other group.
        GameEntity* e = MakeEntity("caster",
                                   {{GameComType::ActorAttribute,
                                     "actorAttributeData { defaultAtts { key: 1 value: 10 } defaultAtts { key: 301 value: 100 } }"},
                                    {GameComType::EntityGroup, "entityGroupData { defaultGroupType: " +
                                                                   std::to_string(static_cast<int>(group)) + " defaultMask: " +
                                                                   (group == EntityGroupType::Player ? "16" : "1") + " }"}});
        SceneActorBody::GiveAnchors(*e);
        return e;
    }
    // Plays the effect of the record text on one authored frame of a bare state of e.
    template <class Effect>
    std::unique_ptr<Effect> Play(GameEntity& e, const std::string& text, int frame = 0) {
        // Init receives references, so the record and the state are stored in the fixture and
        // outlive the returned effect. They sit behind unique_ptr because a growing vector would
        // otherwise move them.
        m_records.push_back(std::make_unique<rec::ActionEffectBase>(ParseText<rec::ActionEffectBase>(text)));
        m_states.push_back(std::make_unique<PlainState>(&e));
        auto effect = std::make_unique<Effect>();
        effect->Init(*m_records.back(), *m_states.back());
        // One update is all the effect gets. Callers that drop the result destroy the effect right
        // after it, so whatever happens later, such as a delayed shot, has to run without it.
        effect->UpdateEffect(frame, 1);
        return effect;
    }
    // Degrees from +z towards +x, between -180 and 180: (1, 0, 0) gives 90 and (-1, 0, 0) gives
    // -90. Height plays no part.
    static float YawOf(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }
    static std::vector<float> SortedYaws(bool flat = true) {
        std::vector<float> yaws;
        for (BulletPhysics* b : Bullets()) {
            engine::Vector3 v = b->GetTrail()->StartVp;
            if (flat) v.y = 0;
            yaws.push_back(YawOf(v));
        }
        // Sorting frees the expectations from the order in which an effect creates its bullets.
        std::sort(yaws.begin(), yaws.end());
        return yaws;
    }
    static void ExpectNear(const std::vector<float>& got, const std::vector<float>& want, float tolerance = 1e-3f) {
        // Guards the indexing below. A failed ASSERT leaves just this helper, so the calling test
        // carries on.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << i;
    }
    // The live top-level objects of a name.
    static std::vector<engine::SceneObject*> Named(const std::string& name) {
        std::vector<engine::SceneObject*> out;
        // Walks the roots alone, so a child object with the same name is not counted.
        for (engine::SceneObject* obj : engine::World::Get().CurrentScene().RootObjects())
            if (obj->name() == name) out.push_back(obj);
        return out;
    }
    static void ClearBullets() {
        // Bullets() returns a vector of its own, so releasing entities cannot disturb this loop.
        // The flush then finishes pending destruction, and the next salvo is counted alone.
        for (BulletPhysics* b : Bullets()) b->GetGameEntity()->Release();
        engine::World::Get().FlushDestroyed();
    }

    // Declared before the states, so the records are destroyed after them.
    std::vector<std::unique_ptr<rec::ActionEffectBase>> m_records;
    std::vector<std::unique_ptr<PlainState>> m_states;
};

// The numbers fit an inner radius of half attackRound. With 2 it is 1, which spares the target at
// exactly 1 and hits the one at 1.5 for the caster's 10; with 4 it is 2 and spares both. The
// second target stands to the side, so the ring also reaches away from the caster's forward.
TEST_F(AttackEffectsTest, RingStrikeSparesWhatLiesWithinItsInnerRadius) {
    struct Case {
        float round;
        float lostAtOne, lostAtOneAndAHalf;
    };
    for (Case c : {Case{2, 0, 10}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.round);
        LifeAttribute* atOne = Monster({0, 0, 1});
        LifeAttribute* beyond = Monster({1.5f, 0, 0});
        GameEntity* hero = Caster();
        Play<Attack>(*hero, "actionType: 12 startfram: 0 endfram: 5 [rec.attackData] { attackDistance: 4 attackRangeType: Ring "
                            "attackRound: " + std::to_string(c.round) + " }");
        EXPECT_FLOAT_EQ(Lost(atOne), c.lostAtOne);
        EXPECT_FLOAT_EQ(Lost(beyond), c.lostAtOneAndAHalf);
        // The next case puts new actors on the same spots, so the old ones must be gone before it
        // strikes.
        for (auto* o : {&atOne->gameObject(), &beyond->gameObject(), &hero->gameObject()}) engine::Destroy(o);
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(AttackEffectsTest, StrikeHitsABodyOncePerColliderAndNotBehindOrAside) {
    LifeAttribute* twoColliders = Monster({0, 0, 1.5f});
    // A second collider on the same body makes one strike count twice: 2 x 10 = 20.
    twoColliders->gameObject().AddComponent<engine::BoxCollider>()->SetCenter({0, 0.5f, 0});
    LifeAttribute* behind = Monster({0, 0, -2});
    LifeAttribute* aside = Monster({3, 0, 1});
    GameEntity* hero = Caster();
    Play<Attack>(*hero, "actionType: 12 startfram: 0 endfram: 5 [rec.attackData] { attackDistance: 2 attackRound: 1 }");
    EXPECT_FLOAT_EQ(Lost(twoColliders), 20);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Lost(aside), 0);
    // The rectangle adds another 20 to the doubled body. The target aside is about 3.2 away,
    // within the distance of 4, so here it is the width of the strike that leaves it out.
    Play<Attack>(*hero, "actionType: 12 startfram: 0 endfram: 5 [rec.attackData] { attackDistance: 4 attackRound: 2 "
                        "attackRangeType: Rect }");
    EXPECT_FLOAT_EQ(Lost(twoColliders), 40);
    EXPECT_EQ(Lost(aside), 0);
}

TEST_F(AttackEffectsTest, BarrageFansAndLinesAroundTheAnchorsForward) {
    GameEntity* hero = Caster();
    // In an arc, size is the angle between neighbours and not the whole fan: three bullets with 20
    // give -20, 0 and 20 degrees.
    Play<ShootBullets>(*hero, "actionType: 15 startfram: 0 endfram: 2 [rec.shootBulletsData] { bulletID: 1 shootSpeed: 5 "
                              "shootTime: 2 bulletShapType: Arc count: 3 size: 20 }");
    ExpectNear(SortedYaws(), {-20, 0, 20});
    ClearBullets();
    // In a line the same size is the sideways distance between start points, while the flight
    // directions stay parallel to the caster's forward.
    Play<ShootBullets>(*hero, "actionType: 15 startfram: 0 endfram: 2 [rec.shootBulletsData] { bulletID: 1 shootSpeed: 5 "
                              "shootTime: 2 bulletShapType: Line count: 3 size: 20 }");
    std::vector<float> xs;
    for (BulletPhysics* b : Bullets()) {
        xs.push_back(b->GetTrail()->StartPos.x);
        EXPECT_NEAR(YawOf(b->GetTrail()->StartVp), 0, 1e-3);
    }
    std::sort(xs.begin(), xs.end());
    ExpectNear(xs, {-20, 0, 20});
    ClearBullets();
    // An unknown bullet id yields no bullet and one error for the whole salvo, although two were
    // asked for.
    engine::LogCapture log;
    Play<ShootBullets>(*hero, "actionType: 15 startfram: 0 endfram: 2 [rec.shootBulletsData] { bulletID: 404 shootSpeed: 5 "
                              "bulletShapType: Arc count: 2 }");
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(log.Count("子弹ID错误:404"), 1);
}

// The target is 5 away and the speed is 5, so the flight takes 1 second. To come back to its
// starting height under gravity 10 the shot must rise with 10 x 1 / 2 = 5, which gives the
// velocity (0, 5, 5). Its lifetime of 1.1 lasts slightly longer than the flight.
TEST_F(AttackEffectsTest, LobbedShotReachesItsPointUnderGravity) {
    GameEntity* target = Caster(EntityGroupType::Monster);
    target->transform().SetPosition({0, 0, 5});
    GameEntity* hero = Caster();
    // The Traget mode takes its point from the AI component's target, so the fake has to be on the
    // hero before Play.
    AddFake<FakeAi>(*hero)->target = target;
    Play<ShootParabola>(*hero, "actionType: 24 startfram: 0 endfram: 2 [rec.shootParabolaData] { bulletID: 2 shootSpeed: 5 "
                               "targettype: Traget targetRadius: 0 }");
    std::vector<BulletPhysics*> shots = Bullets();
    ASSERT_EQ(shots.size(), 1u);
    const engine::Vector3 u = shots[0]->GetTrail()->StartVp;
    EXPECT_NEAR(u.x, 0, 1e-4);
    EXPECT_NEAR(u.y, 5, 1e-4);
    EXPECT_NEAR(u.z, 5, 1e-4);
    EXPECT_NEAR(shots[0]->GetTrail()->LifeTime, 1.1f, 1e-5);
    ClearBullets();

    struct Case {
        const char* record;
        const char* line;
    };
    // Two records that give no lobbed path: a bullet with a straight trail, and a speed of zero,
    // for which distance divided by speed has no value. Each must log its reason once and shoot
    // nothing.
    for (const Case& c : {Case{"bulletID: 1 shootSpeed: 5", "bullet 1 is not ballistic"},
                          Case{"bulletID: 2 shootSpeed: 0", "(speed 0.000000); not shot"}}) {
        SCOPED_TRACE(c.record);
        engine::LogCapture log;
        Play<ShootParabola>(*hero, std::string("actionType: 24 startfram: 0 endfram: 2 [rec.shootParabolaData] { ") + c.record + " }");
        EXPECT_TRUE(Bullets().empty());
        EXPECT_EQ(log.Count(c.line), 1);
    }
}

// Equation spreads the shots evenly around the forward direction: three at 30 degrees give -30, 0
// and 30, and a single shot goes straight ahead. Equal minimum and target radius fix the distance
// at 5, leaving the angle as the thing tested.
TEST_F(AttackEffectsTest, EvenVolleySpreadsItsPointsDegreeApart) {
    for (auto [count, yaws] : {std::pair{3, std::vector<float>{-30, 0, 30}}, std::pair{1, std::vector<float>{0}}}) {
        SCOPED_TRACE(count);
        GameEntity* hero = Caster();
        Play<ShootParabolaGroup>(*hero, "actionType: 39 startfram: 0 endfram: 2 [rec.shootParabolaGroupData] { bulletID: 2 "
                                        "shootSpeed: 5 targettype: Self minRadius: 5 targetRadius: 5 degree: 30 "
                                        "randomType: Equation shootCount: " + std::to_string(count) + " }");
        ExpectNear(SortedYaws(), yaws);
        ClearBullets();
        engine::Destroy(&hero->gameObject());
    }
}

TEST_F(AttackEffectsTest, DelayedSkyStrikeWarnsAtOnceAndFallsAfterHalfASecond) {
    GameEntity* hero = Caster();
    auto* anchors = hero->GetCom<ActorAnchor>();
    // rangeIndex 0 in the record picks the warning from this list, so the entry must be there
    // before the effect plays.
    anchors->effects.push_back(CombatAssets::GetObject(ResLoader::BulletPack, ResLoader::HitEffectGroup, "bt_blast"));
    Play<SummonSkyBullet>(*hero, "actionType: 27 startfram: 0 endfram: 2 [rec.summonSkyBulletData] { bulletID: 1 lifeTime: 2 "
                                 "shootSpeed: 4 targettype: Self shootDelay: 0.5 targetHeight: 1 randomType: Equation "
                                 "shootCount: 1 showWarning: true rangeIndex: 0 warningTime: 3 }");
    EXPECT_EQ(Named("bt_blast").size(), 1u);
    // The delay of 0.5 seconds equals 15 steps: none may have fallen after 14, and the next step
    // brings the bullet.
    Steps(14);
    EXPECT_TRUE(Bullets().empty());
    Step();
    std::vector<BulletPhysics*> shots = Bullets();
    ASSERT_EQ(shots.size(), 1u);
    // Speed 4 over a lifetime of 2 makes a travel of 8, and the target height of 1 puts the start
    // at 1 + 8 = 9.
    EXPECT_EQ(shots[0]->GetTrail()->StartVp, engine::Vector3(0, -8, 0));  // the whole travel
    EXPECT_EQ(shots[0]->GetTrail()->StartPos, engine::Vector3(0, 9, 0));  // one second above q + height
}

// With speed 0 the travel is 0 as well, so the bullet starts at the target height itself. A zero
// velocity has no direction to look along, hence the identity rotation. The record sets no delay,
// so the bullet exists as soon as Play returns.
TEST_F(AttackEffectsTest, SkyStrikeWithoutSpeedStandsUnrotatedAtItsAimPoint) {
    GameEntity* hero = Caster();
    Play<SummonSkyBullet>(*hero, "actionType: 27 startfram: 0 endfram: 2 [rec.summonSkyBulletData] { bulletID: 1 lifeTime: 2 "
                                 "shootSpeed: 0 targettype: Self targetHeight: 1.5 randomType: Equation shootCount: 1 }");
    std::vector<BulletPhysics*> shots = Bullets();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->GetTrail()->StartPos, engine::Vector3(0, 1.5f, 0));
    EXPECT_EQ(shots[0]->GetTrail()->StartVp, engine::Vector3());
    EXPECT_EQ(shots[0]->transform().rotation(), engine::Quaternion::identity());
}

TEST_F(AttackEffectsTest, SummonsAroundTheCasterWhenItHasNoTarget) {
    GameEntity* hero = Caster(EntityGroupType::Monster);
    hero->transform().SetPosition({2, 0, 2});
    // The AI is present but is given no target, so the Target position mode falls back to the
    // caster's own place at (2, 0, 2).
    AddFake<FakeAi>(*hero);
    Play<Summon>(*hero, "actionType: 23 startfram: 0 endfram: 2 [rec.summonData] { summonName: \"bullettest_monster\" "
                        "attackpct: 0.5 hppct: 2 number: 2 summonPosType: Target para: 3 }");
    int summoned = 0;
    for (engine::SceneObject* obj : Named("bullettest_monster")) {
        const GameEntity* e = obj->GetComponent<GameEntity>();
        ASSERT_NE(e, nullptr);
        ++summoned;
        // para is the distance from the caster. The percentages scale the caster's values, not
        // those of the summoned template: 100 x 2 = 200 life and 10 x 0.5 = 5 attack.
        EXPECT_NEAR((obj->transform().position() - engine::Vector3(2, 0, 2)).magnitude(), 3, 1e-4);
        EXPECT_FLOAT_EQ(e->GetCom<ActorAttribute>()->GetAttribute(AttType::Hp), 200);
        EXPECT_FLOAT_EQ(e->GetCom<ActorAttribute>()->GetAttribute(AttType::Attack), 5);
        EXPECT_EQ(e->GetCom<EntityGroup>()->MonsterPower, MonsterPower::Summon);
    }
    EXPECT_EQ(summoned, 2);
}

TEST_F(AttackEffectsTest, SplitPlacesPiecesAtWholeDegreeStepsOnTheNavigationMesh) {
    // The box is centred half a unit below zero and one unit high, so its top, the walkable
    // ground, lies at height 0 where the caster stands.
    engine::NavMesh::AddNavMeshData(engine::NavMeshBuilder::Build(
        {engine::NavMeshBuildSource::Box({0, -0.5f, 0}, {40, 1, 40})}, {0, 0, 0}, {50, 10, 50}));
    GameEntity* caster = Caster(EntityGroupType::Monster);
    Play<MonsterSplit>(*caster, "actionType: 38 startfram: 0 endfram: 2 [rec.monsterSplitData] { splitCount: 7 splitRaido: 2 "
                                "monsterName: \"bullettest_monster\" hpPercent: 0.5 attackPercent: 0.5 }");
    // The caster is switched off but not yet counted as a kill; its group component keeps count of
    // the seven pieces.
    EXPECT_FALSE(caster->gameObject().activeSelf());
    const EntityGroup* parent = caster->GetCom<EntityGroup>();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->ChildCount(), 7u);
    std::vector<float> yaws;
    for (engine::SceneObject* obj : Named("bullettest_monster")) {
        const float yaw = YawOf(obj->transform().position());
        // YawOf reports 204 degrees as -156, so negative angles are turned by 360. The limit is
        // -0.5 and not 0 because the first piece may come out slightly below zero and would
        // otherwise sort last as nearly 360.
        yaws.push_back(yaw < -0.5f ? yaw + 360 : yaw);
    }
    std::sort(yaws.begin(), yaws.end());
    // 360 / 7 is about 51.4 and is cut to 51, so six steps reach 306. Uncut steps would end near
    // 308.6, well outside the tolerance.
    ExpectNear(yaws, {0, 51, 102, 153, 204, 255, 306}, 0.5f);  // the last gap is 54 degrees
    EXPECT_EQ(CombatRun::Get().KillAnyMonsterNum(), 0);
}

TEST_F(AttackEffectsTest, ASplitThatMakesNoPiecePaysTheCastersLootAtOnce) {
    struct Case {
        int count;
        bool navMesh;
    };
    int kills = 0;
    // Two ways to end with no piece: none requested, or three requested with no mesh to stand on.
    // With no piece left to die later, the caster's own death has to be settled during Play.
    for (Case c : {Case{0, true}, Case{3, false}}) {
        SCOPED_TRACE(c.count);
        // Clears the mesh of the case before, without which the second case would find ground.
        engine::NavMesh::RemoveAll();
        if (c.navMesh)
            engine::NavMesh::AddNavMeshData(engine::NavMeshBuilder::Build(
                {engine::NavMeshBuildSource::Box({0, -0.5f, 0}, {40, 1, 40})}, {0, 0, 0}, {50, 10, 50}));
        engine::LogCapture log;
        GameEntity* caster = Caster(EntityGroupType::Monster);
        // A checked reference, because the caster is destroyed during Play and a plain pointer
        // could not be tested afterwards.
        engine::Ref<engine::SceneObject> obj = &caster->gameObject();
        Play<MonsterSplit>(*caster, "actionType: 38 startfram: 0 endfram: 2 [rec.monsterSplitData] { splitRaido: 2 "
                                    "monsterName: \"bullettest_monster\" splitCount: " + std::to_string(c.count) + " }");
        // The run's kill counter carries over between the cases, so the expected number grows by
        // one each time.
        EXPECT_EQ(CombatRun::Get().KillAnyMonsterNum(), ++kills);
        EXPECT_EQ(log.Count("loot: drop request"), 1);
        EXPECT_FALSE(obj);  // the death outcome removes the caster
    }
}

}  // namespace
}  // namespace game::test
