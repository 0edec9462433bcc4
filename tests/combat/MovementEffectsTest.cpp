// The movement and facing effects on their own: each is played frame by frame on a bare state of
// an actor with a real body, and the body's requests are read back after a logic step.
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "ActionEffectBase.pb.h"
#include "EntityData.pb.h"
#include "PrefabData.pb.h"
#include "combat/bodies/ActorAming.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorCommand.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/movement/AimingTarget.h"
#include "combat/movement/AutoMove.h"
#include "combat/movement/CantHitMove.h"
#include "combat/movement/DirMove.h"
#include "combat/movement/FlyToSky.h"
#include "combat/movement/FollowTarget.h"
#include "combat/movement/Look.h"
#include "combat/movement/LookAtScreen.h"
#include "combat/movement/Move.h"
#include "combat/movement/PathWalker.h"
#include "combat/movement/RandomMove.h"
#include "combat/movement/RandomPositon.h"
#include "combat/movement/RegisterMovement.h"
#include "combat/movement/Rotate.h"
#include "combat/movement/RotateXYZ.h"
#include "combat/movement/Stand.h"
#include "core/CameraTargets.h"
#include "core/CommandSystem.h"
#include "core/ResLoader.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// Actor uses this text twice, for the live component and for the record inside the entity's
// template, so a body rebuilt from the template matches the first one.
constexpr const char* kBody = "actorPhysicsData { resname: \"actor_body\" mass: 1 }";

// Angles run clockwise seen from above, starting at +z: Yawed(90) is +x, Yawed(180) is -z and
// Yawed(-90) is -x. The wanted directions in the cases below are written in this sense.
engine::Vector3 Yawed(float degrees) { return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()) * engine::Vector3::forward(); }

// Height is left out of the comparison, so a test that cares about y has to check it separately.
// The tolerance applies to x and z each, not to the distance between the points.
void ExpectFlatNear(engine::Vector3 got, engine::Vector3 want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// Holds the scene helpers for the effect tests. The usual order is Actor, then GiveAi if the
// effect needs a target, then Make. After that the test drives the frames by hand and calls Step
// before it reads the body's velocity.
class MovementEffectsTest : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        // Runs after the base set-up and before any test body, because the creation test and the
        // skill-driven leap get their effects by type number instead of through Make.
        RegisterMovementEffects();
    }
    void TearDown() override {
        // The camera test stores a pointer to a component of its own scene object in this global.
        // It is cleared before the base tear-down so that it can't outlive that object and reach
        // the next test.
        GameMain::GetIns().cameraTargets = nullptr;
        BulletFixture::TearDown();
    }

    static void Ground() {
        // The box is centred half a unit below the origin and is 1 high, so its top, the walkable
        // surface, lies at y 0, where the actors stand. It reaches 20 units each way from the
        // origin, far beyond the goals used here.
        engine::NavMesh::AddNavMeshData(engine::NavMeshBuilder::Build(
            {engine::NavMeshBuildSource::Box({0, -0.5f, 0}, {40, 1, 40})}, {0, 0, 0}, {50, 10, 50}));
    }
    // Draws the listed values in order, then 0.5 for ever.
    static void Draws(std::vector<float> values) {
        // The source outlives this call, so the queue lives on the heap and is shared. Copies of
        // the function object then draw from one queue instead of each starting the list again.
        auto queue = std::make_shared<std::deque<float>>(values.begin(), values.end());
        CombatRandom::SetSource([queue] {
            // 0.5 is the middle of any range, so a draw that a case doesn't list gives the middle
            // distance or an angle of 0.
            if (queue->empty()) return 0.5f;
            const float v = queue->front();
            queue->pop_front();
            return v;
        });
    }

    // An actor at pos facing forward, with move speed 3, a life and a body; its template carries
    // the body record, so a lost body can be rebuilt. extra components come before the body.
    GameEntity* Actor(engine::Vector3 pos = {}, engine::Vector3 forward = engine::Vector3::forward(),
                      std::vector<std::pair<GameComType, std::string>> extra = {}) {
        // Attributes and life go to the front of the list and the body to its end, so a caller's
        // extra components sit between them in a fixed order.
        extra.insert(extra.begin(),
                     {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: 100 } defaultAtts { key: 303 value: 3 } }"},
                      {GameComType::LifeAttribute, "lifeAttributeData {}"}});
        extra.push_back({GameComType::ActorPhysics, kBody});
        GameEntity* e = MakeEntity("actor", extra, pos,
                                   [forward](GameEntity& bare) { bare.transform().SetRotation(engine::Quaternion::LookRotation(forward)); });
        // The leap tests depend on this record: FlyToSky takes the body away in the air, and they
        // expect a new one on landing or when the effect is stopped.
        e->EntityData = std::make_shared<rec::EntityData>(
            ParseText<rec::EntityData>(std::string("comDatas { key: 7 value { ") + kBody + " } }"));
        return e;
    }
    // Gives e an AI whose target is a bare entity at targetPos (none when absent).
    FakeAi* GiveAi(GameEntity& e, std::optional<engine::Vector3> targetPos, float attackRange = 4) {
        auto* ai = AddFake<FakeAi>(e);
        ai->attackRange = attackRange;
        if (targetPos) {
            GameEntity* t = GameEntity::CreatEmptyGameEntity("target");
            t->transform().SetPosition(*targetPos);
            ai->target = t;
        }
        return ai;
    }
    // The effect of the record text after its Init on a bare state of e.
    template <class Effect>
    std::unique_ptr<Effect> Make(GameEntity& e, const std::string& text) {
        // Init receives references to the record and the state. Each sits in its own heap object,
        // so those references stay valid when a later Make in the same test grows the vectors.
        m_records.push_back(std::make_unique<rec::ActionEffectBase>(ParseText<rec::ActionEffectBase>(text)));
        m_states.push_back(std::make_unique<PlainState>(&e));
        auto effect = std::make_unique<Effect>();
        effect->Init(*m_records.back(), *m_states.back());
        return effect;
    }
    static ActorPhysics* Body(GameEntity& e) { return e.GetCom<ActorPhysics>(); }
    static engine::Rigidbody* Rig(GameEntity& e) { return Body(e)->ActorRig(); }
    // The live top-level objects of a name.
    static std::vector<engine::SceneObject*> Named(const std::string& name) {
        std::vector<engine::SceneObject*> out;
        // An object that is already destroyed but not yet flushed from the scene doesn't count, so
        // a test can look for a body straight after the effect removed it. Children of other
        // objects are not found.
        for (engine::SceneObject* obj : engine::World::Get().CurrentScene().RootObjects())
            if (obj->IsAlive() && obj->name() == name) out.push_back(obj);
        return out;
    }

    // Effects are locals of the test bodies, while these vectors belong to the fixture, so records
    // and states live longer than the effects that were given references to them.
    std::vector<std::unique_ptr<rec::ActionEffectBase>> m_records;
    std::vector<std::unique_ptr<PlainState>> m_states;
};

// Creates each kind from a record that holds nothing but its type number, so creation must also
// cope with a record that lacks the kind's own data.
TEST_F(MovementEffectsTest, EveryKindHasItsOwnClass) {
    const std::pair<ActionEffectType, std::type_index> kinds[] = {
        {ActionEffectType::Move, typeid(Move)},
        {ActionEffectType::Stand, typeid(Stand)},
        {ActionEffectType::Look, typeid(Look)},
        {ActionEffectType::FollowTarget, typeid(FollowTarget)},
        {ActionEffectType::AimingTarget, typeid(AimingTarget)},
        {ActionEffectType::DirMove, typeid(DirMove)},
        {ActionEffectType::CantHitMove, typeid(CantHitMove)},
        {ActionEffectType::Rotate, typeid(Rotate)},
        {ActionEffectType::FlyToSky, typeid(FlyToSky)},
        {ActionEffectType::LookAtScreen, typeid(LookAtScreen)},
        {ActionEffectType::RandomMove, typeid(RandomMove)},
        {ActionEffectType::AutoMove, typeid(AutoMove)},
    };
    GameEntity* e = Actor();
    PlainState state(e);
    for (const auto& [kind, cls] : kinds) {
        rec::ActionEffectBase aeb;
        aeb.set_actiontype(static_cast<int>(kind));
        std::shared_ptr<IActionEffect> effect = ActionEffectCreater::CreatActionEffectByData(aeb, state);
        // Stops the test here because the next line dereferences the effect.
        ASSERT_NE(effect, nullptr) << ActionEffectTypeName(kind);
        // typeid on the dereferenced pointer gives the dynamic type, so a base class or a class
        // derived from the expected one would fail.
        EXPECT_EQ(std::type_index(typeid(*effect)), cls) << ActionEffectTypeName(kind);
    }
    // RotateXYZ is a scene component and not an action effect, so it is looked up in the component
    // registry instead of being created by type.
    EXPECT_NE(engine::ComponentRegistry::Find("RotateXYZ"), nullptr);
}

TEST_F(MovementEffectsTest, RandomRoundPosition) {
    struct Case {
        const char* what;
        float minrd, maxrd;
        int degree;
        std::vector<float> draws;  // distance, then angle
        engine::Vector3 want;
    };
    // The centre is away from the origin, so a result that forgot to add it would fail.
    const engine::Vector3 centre{1, 0, 1};
    // A draw u gives the distance minrd + u x (maxrd - minrd) and the angle (u - 0.5) x degree,
    // with degree 0 read as 360. So 0.75 on the full circle is +90 degrees and 1 on 90 degrees is
    // +45. In the negative case the raw distance would be -2, which would land at (1, 0, -1); the
    // wanted centre shows that it must not be used.
    const Case cases[] = {
        {"a largest distance of 0 gives the centre", -2, 0, 90, {1}, centre},
        {"a negative range gives the centre", -3, -1, 90, {0.5f}, centre},
        {"degree 0 is the full circle: the lowest draw turns back", 2, 2, 0, {0.5f, 0}, centre + engine::Vector3{0, 0, -2}},
        {"degree 0, three quarters: a quarter turn to the right", 2, 2, 0, {0.5f, 0.75f}, centre + engine::Vector3{2, 0, 0}},
        {"degree 90 keeps within 45 degrees; distances include both ends", 1, 3, 90, {0, 1}, centre + Yawed(45)},
    };
    for (const Case& c : cases) {
        Draws(c.draws);
        const engine::Vector3 got = RandomPositon::GetRandomRoundPos(centre, engine::Vector3::forward(), c.minrd, c.maxrd, c.degree);
        ExpectFlatNear(got, c.want, 1e-4f, c.what);
    }
}

TEST_F(MovementEffectsTest, PathWalkingSkipsReachedCornersAndNeverOvershoots) {
    struct Case {
        const char* what;
        std::vector<engine::Vector3> path;
        std::optional<engine::Vector3> want;  // at speed 2 with steps of 0.1 s, from the origin
        int indexAfter;
    };
    // One step covers 2 x 0.1 = 0.2 units. A corner 0.15 away therefore gets 0.15 / 0.1 = 1.5
    // instead of full speed. In the fourth case the corner at 0.05 is skipped and the walk heads
    // for (3, 0, 0.05), so z is 2 x 0.05 / 3 = 0.0333.
    const Case cases[] = {
        {"no path: no velocity", {}, std::nullopt, 1},
        {"a far corner: full speed towards it", {{0, 0, 0}, {0, 0, 5}}, engine::Vector3{0, 0, 2}, 1},
        {"a corner nearer than one step: just reach it", {{0, 0, 0}, {0, 0, 0.15f}}, engine::Vector3{0, 0, 1.5f}, 1},
        {"a corner within 0.1 counts as reached", {{0, 0, 0}, {0, 0, 0.05f}, {3, 0, 0.05f}}, engine::Vector3{2, 0, 0.0333f}, 2},
        {"every corner reached: no velocity", {{0, 0, 0}, {0, 0, 0.05f}}, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        PathWalker walker;
        walker.SetStep(0.1f);
        // The walk begins at index 1 because corner 0 is where the path starts. An index equal to
        // the path's size means that no corner is left.
        walker.SetPath(c.path, 1);
        const std::optional<engine::Vector3> v = walker.Velocity({}, 2);
        // Must stop on a mismatch, since the block below reads both optionals when v is set.
        ASSERT_EQ(v.has_value(), c.want.has_value()) << c.what;
        if (v) {
            EXPECT_NEAR(v->x, c.want->x, 1e-3f) << c.what;
            EXPECT_NEAR(v->z, c.want->z, 1e-3f) << c.what;
        }
        EXPECT_EQ(walker.Index(), c.indexAfter) << c.what;
    }
}

TEST_F(MovementEffectsTest, FollowTargetPicksAPointOnTheRingAroundItsTarget) {
    struct Case {
        const char* what;
        bool target;
        std::vector<float> draws;  // distance in [2, 4], then angle in [-180, 180)
        engine::Vector3 goal;
    };
    // The actor stands 6 units behind its target at the origin; the ring is 2 to 4 units wide.
    const Case cases[] = {
        {"middle draws: 3 units straight back towards the actor", true, {0.5f, 0.5f}, {0, 0, -3}},
        {"nearest distance, a quarter turn", true, {0, 0.75f}, {-2, 0, 0}},
        {"full range, half a turn: behind the target", true, {1, 0}, {0, 0, 4}},
        {"no target: no path and no walk", false, {}, {}},
    };
    Ground();
    for (const Case& c : cases) {
        GameEntity* e = Actor({0, 0, -6});
        GiveAi(*e, c.target ? std::optional<engine::Vector3>(engine::Vector3{}) : std::nullopt);
        // Set after the actor and its AI are built and before the first update, so the two listed
        // values are the ones that pick the goal.
        Draws(c.draws);
        auto effect = Make<FollowTarget>(*e, "actionType: 10 startfram: 0 endfram: 9 [rec.followTargetData] { minRoundPercent: 0.5 }");
        effect->UpdateEffect(0, 1);
        // The effect only files a request with the body; the frame velocity can be read once a
        // logic step has run.
        Step();
        const std::vector<engine::Vector3>& path = effect->Walker().Path();
        if (!c.target) {
            EXPECT_TRUE(path.empty()) << c.what;
            EXPECT_EQ(Body(*e)->FrameVelocity(), engine::Vector3{}) << c.what;
        } else {
            ASSERT_GE(path.size(), 2u) << c.what;
            // The goal is found on the nav mesh, so it may differ a little from the exact ring
            // point, hence the wide tolerance.
            ExpectFlatNear(path.back(), c.goal, 0.3f, c.what);
            const engine::Vector3 v = Body(*e)->FrameVelocity();
            EXPECT_NEAR(v.magnitude(), 3, 1e-3f) << c.what << ": walks at move speed";
            // Direction is checked against the path's second corner, not the goal, because the
            // walk follows corners and the first one is the actor's own place.
            ExpectFlatNear(v.normalized(), (path[1] - engine::Vector3{0, 0, -6}).normalized(), 0.05f, c.what);
        }
        e->Release();
    }
}

TEST_F(MovementEffectsTest, RandomMoveDrawsAGoalOnlyWhenItHasNoPath) {
    struct Case {
        const char* what;
        bool ground;
        int drawsAfterThreeFrames;
        engine::Vector3 goal;
    };
    // Each attempt at a goal takes two draws, distance and angle. One goal kept for three frames
    // costs 2 draws, and a new attempt in each of three frames costs 6, so the count shows how
    // often a goal was drawn.
    const Case cases[] = {
        {"a goal on the mesh is kept while walking", true, 2, {3, 0, 0}},
        {"no mesh near any goal: a new draw every frame and no walk", false, 6, {0, 0, 0}},
    };
    // Every goal: distance 3 of [2, 4], then a quarter turn, so (3, 0, 0) from the body.
    auto draws = std::make_shared<int>(0);
    // Even draws are distances and odd draws are angles, so every attempt aims at the same point
    // and a redraw shows up in the count but not in the goal.
    CombatRandom::SetSource([draws] { return (*draws)++ % 2 == 0 ? 0.5f : 0.25f; });
    for (const Case& c : cases) {
        // Clears the mesh of the case before, without which the case with no ground would still
        // find a goal.
        engine::NavMesh::RemoveAll();
        if (c.ground) Ground();
        // The counter is reset after the actor is built, so just the effect's draws are counted
        // and the first of them is a distance.
        GameEntity* e = Actor();
        *draws = 0;
        auto effect = Make<RandomMove>(*e, "actionType: 36 startfram: 0 endfram: 9 [rec.randomMoveData] { raid: 4 }");
        for (int frame = 0; frame < 3; ++frame) {
            effect->UpdateEffect(frame, 1);
            Step();
        }
        EXPECT_EQ(*draws, c.drawsAfterThreeFrames) << c.what;
        ExpectFlatNear(effect->TargetPos(), c.goal, 0.3f, c.what);
        EXPECT_NEAR(Body(*e)->FrameVelocity().x, c.ground ? 3 : 0, 1e-3f) << c.what;
        e->Release();
    }
}

TEST_F(MovementEffectsTest, AutoMoveMirrorsItsRunWhenTheBodyFallsShort) {
    struct Case {
        const char* what;
        engine::Vector3 forward;
        // For example, forward (s, 0, s) with shares 1 and 0 means that the body moved fully along
        // x and not at all along z. The wall is then ahead, so z changes sign and the new run is
        // (s, 0, -s).
        float keptX, keptZ;  // share of the expected step the body really made, per axis
        engine::Vector3 want;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {"unblocked: runs on", {0, 0, 1}, 1, 1, {0, 0, 1}},
        {"straight into a wall: turns back", {0, 0, 1}, 0, 0, {0, 0, -1}},
        {"slides right along a wall ahead: mirrored", {s, 0, s}, 1, 0, {s, 0, -s}},
        {"slides left along a wall ahead: mirrored", {-s, 0, s}, 1, 0, {-s, 0, -s}},
        {"slides along a wall on the right: mirrored", {s, 0, s}, 0, 1, {-s, 0, s}},
    };
    for (const Case& c : cases) {
        GameEntity* e = Actor({}, c.forward);
        auto effect = Make<AutoMove>(*e, "actionType: 37 startfram: 0 endfram: 9 [rec.autoMoveData] {}");
        effect->UpdateEffect(0, 1);  // starts straight ahead
        const engine::Vector3 step = c.forward * (3 * Root().FixedDelta());
        // Stands in for the physics: the body is put where a step of speed 3 would have left it,
        // cut by the share on each axis. No Step runs before the next update, so the shortfall the
        // effect sees is exactly this one.
        Rig(*e)->transform().SetPosition({step.x * c.keptX, 0, step.z * c.keptZ});
        effect->UpdateEffect(1, 1);
        // The turn is made inside UpdateEffect and is checked before the step; the new velocity
        // shows only after it.
        ExpectFlatNear(e->transform().forward(), c.want, 1e-3f, c.what + std::string(": faces the new run at once"));
        Step();
        ExpectFlatNear(Body(*e)->FrameVelocity(), c.want * 3, 1e-3f, c.what);
        e->Release();
    }
}

TEST_F(MovementEffectsTest, FlyToSkyRisesHangsAndFallsOntoItsLandingPoint) {
    struct Case {
        const char* what;
        int toSkyFram, warningFrame;
        std::vector<float> heights;  // frames 1 to 9 of the window 0..10
        float landX;                 // the target stands at x 5
        int circles;
    };
    // The rise is 6 / 3 = 2 a frame, so frame 3 is at the top. The fall takes the last three
    // frames, from 6 at frame 7 to 0 at frame 10. Frame 5 lies in the hang between them and may
    // pick a landing point, while 2 and 8 do not. With toSkyFram 6, rise and fall would need 12
    // frames of the 10, so the height is 6 from the start.
    const Case cases[] = {
        {"rise 3, hang, fall 3; lands on the target", 3, 5, {2, 4, 6, 6, 6, 6, 6, 4, 2}, 5, 1},
        {"2 x toSkyFram longer than the window: full height at once", 6, 5, {6, 6, 6, 6, 6, 6, 6, 6, 6}, 5, 1},
        {"warning frame inside the rise: lands where it took off", 3, 2, {2, 4, 6, 6, 6, 6, 6, 4, 2}, 0, 0},
        {"warning frame inside the fall: lands where it took off", 3, 8, {2, 4, 6, 6, 6, 6, 6, 4, 2}, 0, 0},
    };
    auto circle = std::make_shared<rec::PrefabData>(ParseText<rec::PrefabData>("root { name: \"warning_circle\" }"));
    for (const Case& c : cases) {
        GameEntity* e = Actor();
        GiveAi(*e, engine::Vector3{5, 0, 0});
        // The warning circle is looked up in the anchor's effect list by rangeIndex, so this entry
        // must be at index 0.
        e->gameObject().AddComponent<ActorAnchor>()->effects.push_back(circle);
        auto effect = Make<FlyToSky>(*e, "actionType: 28 startfram: 0 endfram: 10 [rec.flyToSkyData] { toSkyFram: " +
                                             std::to_string(c.toSkyFram) + " height: 6 showWarning: true warningFrame: " +
                                             std::to_string(c.warningFrame) + " rangeIndex: 0 rangeRadius: 2.5 warningTime: 1 }");
        effect->UpdateEffect(0, 1);
        // The body must be gone by the end of frame 0, before any flush of destroyed objects.
        EXPECT_EQ(Body(*e), nullptr) << c.what << ": no body in the air";
        EXPECT_TRUE(Named("actor_body").empty()) << c.what;
        for (int frame = 1; frame <= 9; ++frame) {
            effect->UpdateEffect(frame, 1);
            const engine::Vector3 at = e->transform().position();
            EXPECT_NEAR(at.y, c.heights[static_cast<size_t>(frame - 1)], 1e-4f) << c.what << " frame " << frame;
            // The actor moves over the landing point in the warning frame itself, while still at
            // full height, and then comes straight down.
            const bool picked = frame >= c.warningFrame && c.circles > 0;
            EXPECT_NEAR(at.x, picked ? c.landX : 0, 1e-4f) << c.what << " frame " << frame;
        }
        const std::vector<engine::SceneObject*> shown = Named("warning_circle");
        ASSERT_EQ(static_cast<int>(shown.size()), c.circles) << c.what;
        if (!shown.empty()) {
            // The circle prefab is scaled by rangeRadius, so 2.5 is both the radius in the record
            // and the wanted scale.
            EXPECT_NEAR(shown[0]->transform().localScale().x, 2.5f, 1e-5f) << c.what;
        }
        // The end frame does the landing: it sets the height to exactly 0 and builds the new body
        // at the landing point.
        effect->UpdateEffect(10, 1);
        ExpectFlatNear(e->transform().position(), {c.landX, 0, 0}, 1e-4f, c.what);
        EXPECT_EQ(e->transform().position().y, 0) << c.what;
        ASSERT_NE(Body(*e), nullptr) << c.what << ": a new body at the end frame";
        ASSERT_NE(Rig(*e), nullptr) << c.what;
        ExpectFlatNear(Rig(*e)->transform().position(), {c.landX, 0, 0}, 1e-4f, c.what);
        // An action's end calls StopEffect even after a finished leap, so it must notice that the
        // body is already back.
        effect->StopEffect();
        EXPECT_EQ(Named("actor_body").size(), 1u) << c.what << ": stopping after the landing adds no second body";
        e->Release();
        // The circles are top-level objects of their own, so they are destroyed by hand and
        // flushed; otherwise the next case would count them too.
        for (engine::SceneObject* o : shown) engine::Destroy(o);
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(MovementEffectsTest, FlyToSkyCutShortGivesTheBodyBackBelowTheActor) {
    struct Case {
        const char* what;
        int endfram, lastFrame;  // the action ends after lastFrame (-1: before the window)
        bool dead;
        int bodies;
        float groundX;
    };
    // The landing point is picked at frame 5, so a stop after frame 2 comes down at x 0 and a stop
    // after frame 6 at x 5. With endfram 0 the first frame is also the last, so StopEffect has to
    // do the whole return. With lastFrame -1 no frame is played, and the single body is the
    // original one.
    const Case cases[] = {
        {"ended in the rise: back where it took off", 10, 2, false, 1, 0},
        {"ended after the landing point was picked: below the actor", 10, 6, false, 1, 5},
        {"a one-frame window never reaches an end frame", 0, 0, false, 1, 0},
        {"ended before the window: the actor kept its own body", 10, -1, false, 1, 0},
        {"a dead actor stays without a body", 10, 6, true, 0, 0},
    };
    for (const Case& c : cases) {
        GameEntity* e = Actor();
        GiveAi(*e, engine::Vector3{5, 0, 0});
        auto effect = Make<FlyToSky>(*e, "actionType: 28 startfram: 0 endfram: " + std::to_string(c.endfram) +
                                             " [rec.flyToSkyData] { toSkyFram: 3 height: 6 warningFrame: 5 }");
        for (int frame = 0; frame <= c.lastFrame; ++frame) effect->UpdateEffect(frame, 1);
        // Set before StopEffect, because the effect decides there whether the actor gets a body
        // back.
        if (c.dead) e->GetCom<LifeAttribute>()->IsDead = true;
        effect->StopEffect();
        engine::World::Get().FlushDestroyed();
        EXPECT_EQ(static_cast<int>(Named("actor_body").size()), c.bodies) << c.what;
        if (c.bodies == 0) {
            EXPECT_EQ(Body(*e), nullptr) << c.what;
        } else {
            ASSERT_NE(Body(*e), nullptr) << c.what;
            ASSERT_NE(Rig(*e), nullptr) << c.what;
            const engine::Vector3 want{c.groundX, 0, 0};
            // Exact equality includes y: the actor was cut off at height 4 or 6 and must be back
            // on the ground, not just above the right spot.
            EXPECT_EQ(e->transform().position(), want) << c.what;
            EXPECT_EQ(Rig(*e)->transform().position(), want) << c.what;
        }
        e->Release();
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(MovementEffectsTest, AnActorReleasedInTheAirLeavesNoBodyBehind) {
    // Here the leap runs through the real skill chain: the command component starts skill 0 by
    // default, and its action holds the FlyToSky effect.
    GameEntity* e = Actor({}, engine::Vector3::forward(),
                          {{GameComType::ActorSkill,
                            "actorSkillData { skillDatas { actionDatas { framecount: 20 actionBody: NoBody actionEffects { "
                            "actionType: 28 startfram: 0 endfram: 10 [rec.flyToSkyData] { toSkyFram: 3 height: 6 } } } } }"},
                           {GameComType::ActorCommand, "actorCommandData { defaultSkill: 0 }"}});
    // Three steps are enough to take off and still far from end frame 10, so the release comes
    // while the body is gone.
    Steps(3);
    ASSERT_EQ(Body(*e), nullptr) << "the leap has begun";
    EXPECT_GT(e->transform().position().y, 0);
    // Releasing the actor ends the running action, and that must not rebuild a body which nobody
    // would own afterwards.
    e->Release();
    engine::World::Get().FlushDestroyed();
    EXPECT_TRUE(Named("actor_body").empty());
}

TEST_F(MovementEffectsTest, AimingTargetTurnsAtMostItsSpeedPerStep) {
    struct Case {
        const char* what;
        bool target;
        float amingSpeed;  // radians
        float startYaw, nextYaw;
    };
    // The target starts on the actor's right and moves straight ahead of it.
    const Case cases[] = {
        {"speed 0: faces the target at the start only", true, 0, 90, 90},
        {"half a radian: turns part of the way", true, 0.5f, 90, 90 - 0.5f * 57.29578f},
        {"a fast turn reaches the target", true, 3, 90, 0},
        {"no target: keeps its own forward", false, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        GameEntity* e = Actor();
        FakeAi* ai = GiveAi(*e, c.target ? std::optional<engine::Vector3>(engine::Vector3{10, 0, 0}) : std::nullopt);
        auto effect = Make<AimingTarget>(*e, "actionType: 16 startfram: 0 endfram: 9 [rec.aimingTargetData] { amingSpeed: " +
                                                 std::to_string(c.amingSpeed) + " }");
        // The first frame faces the target at once whatever the speed is; the limit applies to the
        // later turns.
        effect->UpdateEffect(0, 1);
        ExpectFlatNear(effect->LookDir(), Yawed(c.startYaw), 1e-3f, c.what);
        ExpectFlatNear(Body(*e)->GetTransDir(), Yawed(c.startYaw), 1e-3f, c.what);
        if (ai->target) ai->target->transform().SetPosition({0, 0, 10});
        effect->RepeatUpdateEffect(1, 1);
        ExpectFlatNear(effect->LookDir(), Yawed(c.nextYaw), 1e-3f, c.what);
        e->Release();
    }
}

TEST_F(MovementEffectsTest, RotateStartsByItsTypeAndTurnsEveryFrame) {
    struct Case {
        const char* what;
        int startType;
        bool target;
        std::optional<float> startYaw;  // none: a zero direction
    };
    // The actor faces +x; its target stands behind it, at -z. Start +10 degrees, then +15 a frame.
    const Case cases[] = {
        {"Anim with a target: towards the target", 0, true, 190},
        {"Anim without a target: its forward", 0, false, 100},
        {"World: world forward", 1, true, 10},
        {"Local: its forward", 2, true, 100},
        {"an unknown type: a zero direction that never turns", 3, true, std::nullopt},
    };
    for (const Case& c : cases) {
        GameEntity* e = Actor({}, {1, 0, 0});
        GiveAi(*e, c.target ? std::optional<engine::Vector3>(engine::Vector3{0, 0, -5}) : std::nullopt);
        auto effect = Make<Rotate>(*e, "actionType: 22 startfram: 0 endfram: 2 [rec.rotateData] { startType: " +
                                           std::to_string(c.startType) + " startValue: 10 addSpeed: 15 }");
        for (int frame = 0; frame <= 3; ++frame) {
            effect->UpdateEffect(frame, 1);
            // Frame 0 applies the start value alone, and frames 1 and 2 add 15 each. The end frame
            // still turns, so a start of 190 goes 205, 220 and stays at 220 on frame 3.
            const int turns = frame > 2 ? 2 : frame;  // nothing after the end frame
            if (c.startYaw) {
                ExpectFlatNear(effect->LookDir(), Yawed(*c.startYaw + 15.0f * static_cast<float>(turns)), 1e-3f,
                               c.what + std::string(" frame ") + std::to_string(frame));
            } else {
                EXPECT_EQ(effect->LookDir(), engine::Vector3{}) << c.what;
            }
        }
        e->Release();
    }
}

TEST_F(MovementEffectsTest, JoystickWalkAndAimLookActOnEveryStep) {
    GameEntity* e = Actor({}, engine::Vector3::forward(),
                          {{GameComType::ActorSkill, "actorSkillData {}"}, {GameComType::ActorCommand, "actorCommandData {}"}, {GameComType::ActorAming, "actorAmingData {}"}});
    auto walk = Make<Move>(*e, "actionType: 1 startfram: 0 endfram: 5 [rec.moveData] {}");
    auto look = Make<Look>(*e, "actionType: 8 startfram: 0 endfram: 5 [rec.lookData] { CommandType: 1 }");
    walk->UpdateEffect(0, 1);
    Step();
    EXPECT_EQ(Body(*e)->FrameVelocity(), engine::Vector3{}) << "no joystick input: standing";

    CommandSystem& commands = Root().GetCommandSystem();
    // The stick vector has length 2, yet the walk below is expected at 3, the actor's move speed:
    // the stick gives the direction and not the speed.
    commands.SetCommand(EntityGroupType::Player, CommandType::Move, CommandState::Open, {0, 2});
    commands.SetCommand(EntityGroupType::Player, CommandType::Shoot, CommandState::Open, {1, 0});
    // Repeated updates must read the commands again, since both effects were made before this
    // input existed.
    walk->RepeatUpdateEffect(0, 1);
    look->RepeatUpdateEffect(0, 1);
    // The facing is set on the body at once, so it is read before the step, while the walk's
    // velocity needs the step. Aim and walk stay independent: the actor looks along +x and walks
    // along +z.
    ExpectFlatNear(Body(*e)->GetTransDir(), {1, 0, 0}, 1e-4f, "looks along the shot's aim");
    Step();
    ExpectFlatNear(Body(*e)->FrameVelocity(), {0, 0, 3}, 1e-4f, "walks along the stick at move speed");
    walk->UpdateEffect(6, 1);
    Step();
    EXPECT_EQ(Body(*e)->FrameVelocity(), engine::Vector3{}) << "after the window: no walk";

    // Capturing starts before the effect is made, so the message is caught whether Init or the
    // update writes it.
    engine::LogCapture log;
    auto bad = Make<Look>(*e, "actionType: 8 startfram: 0 endfram: 5 [rec.lookData] { CommandType: 9 }");
    bad->UpdateEffect(0, 1);
    EXPECT_TRUE(log.Contains("command type 9")) << "a command type outside the set is reported, not used";
}

TEST_F(MovementEffectsTest, FixedRunPushGuardAndCameraFacing) {
    GameEntity* e = Actor({}, {1, 0, 0});
    auto run = Make<DirMove>(*e, "actionType: 18 startfram: 0 endfram: 3 [rec.dirMoveData] { moveSpeed: 5 }");
    // Turning the actor after Make shows that the run direction was taken in Init: the velocity
    // stays on +x. Its size comes from the record's moveSpeed 5, not from the actor's own 3.
    e->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
    run->UpdateEffect(1, 1);
    Step();
    ExpectFlatNear(Body(*e)->FrameVelocity(), {5, 0, 0}, 1e-4f, "the run keeps the forward it started with");
    // DirMove leaves out its end frame, whereas the push guard below still acts on its own end
    // frame 3.
    run->UpdateEffect(3, 1);
    Step();
    EXPECT_EQ(Body(*e)->FrameVelocity(), engine::Vector3{}) << "the end frame does not run";

    auto guard = Make<CantHitMove>(*e, "actionType: 19 startfram: 0 endfram: 3 [rec.cantHitMoveData] {}");
    Body(*e)->AddVector({10, 0, 0}, 1);
    guard->UpdateEffect(3, 1);
    EXPECT_TRUE(Body(*e)->Forces().empty()) << "pushes are dropped through the end frame";

    auto* rig = engine::SceneObject::Create("camera")->AddComponent<CameraTargets>();
    // The camera looks down at a slant. To face it the actor turns against the camera's view with
    // the height dropped, which gives (-s, 0, -s).
    rig->transform().SetRotation(engine::Quaternion::LookRotation({1, -1, 1}));
    GameMain::GetIns().cameraTargets = rig;
    auto face = Make<LookAtScreen>(*e, "actionType: 35 startfram: 0 endfram: 3 [rec.lookAtScreenData] {}");
    const engine::Vector3 before = e->transform().forward();
    // Frame 1 is played before frame 0 on purpose: after the turn, a wrong second turn to the same
    // direction could not be seen.
    face->UpdateEffect(1, 1);
    ExpectFlatNear(e->transform().forward(), before, 1e-4f, "only the first frame turns");
    face->UpdateEffect(0, 1);
    const float s = std::sqrt(0.5f);
    ExpectFlatNear(e->transform().forward(), {-s, 0, -s}, 1e-4f, "faces the camera at once");
}

TEST_F(MovementEffectsTest, SpinningDecorationCountsUnscaledTime) {
    auto* spin = engine::SceneObject::Create("fan")->AddComponent<RotateXYZ>();
    spin->YSpeed = 90;
    // With the time scale at 0 the scaled frame time is 0, so the 45 degrees can come only from
    // the unscaled half second: 90 x 0.5.
    engine::Time::SetTimeScale(0);
    engine::Time::BeginFrame(0.5f);
    spin->Update();
    ExpectFlatNear(spin->transform().forward(), Yawed(45), 1e-4f, "turns while the game's time scale is 0");
}

}  // namespace
}  // namespace game::test
