/*
 * Runs an actor's physics body and its aim step by step and compares positions, facing, collider
 * state and animator parameters with values worked out by hand. Pushes and walking are requests
 * handed to ActorPhysics; the next step turns them into motion of a separate rig, and the visible
 * actor follows that rig. A step lasts a thirtieth of a second, which is where the divisions by 30
 * come from. Motion also needs a navigation mesh, so tests that expect movement lay the ground
 * first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/bodies/ActorAming.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/actors/IAnimatorView.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// Records the direction parameters the body writes.
class FakeAnimator : public GameCom, public IAnimatorView {
public:
    FakeAnimator() : GameCom(GameComType::AnimatorView) {}
    void SetToDefaultAnim() override {}
    void SetFloat(const std::string& name, float value) override { floats[name] = value; }
    std::map<std::string, float> floats;
};

class ActorBodyTest : public BulletFixture {
protected:
    // The box is 1 high and centred at -0.5, so its top is at height 0, where the actors stand,
    // and it reaches 20 units each way from the origin.
    static void Ground() {
        engine::NavMesh::AddNavMeshData(engine::NavMeshBuilder::Build(
            {engine::NavMeshBuildSource::Box({0, -0.5f, 0}, {40, 1, 40})}, {0, 0, 0}, {50, 10, 50}));
    }
    // An actor with move speed 3 whose body weighs mass and drives the direction parameters.
    ActorPhysics* Actor(float mass = 2, engine::Vector3 pos = {}) {
        GameEntity* e = MakeEntity(
            "actor",
            {{GameComType::ActorAttribute, "actorAttributeData { defaultAtts { key: 301 value: 100 } defaultAtts { key: 303 value: 3 } }"},
             {GameComType::LifeAttribute, "lifeAttributeData {}"},
             {GameComType::ActorPhysics, "actorPhysicsData { resname: \"actor_body\" mass: " + std::to_string(mass) +
                                             " hasDriParamater: true frontback: \"fb\" leftright: \"lr\" isFront: \"front\" }"}},
            pos, [](GameEntity& bare) { bare.gameObject().AddComponent<FakeAnimator>(); });
        return e->GetCom<ActorPhysics>();
    }
    // Reads the rig and not the visible actor, whose position can run ahead between steps.
    static engine::Vector3 BodyAt(ActorPhysics* body) { return body->ActorRig()->transform().position(); }
    static bool ColliderOn(ActorPhysics* body) {
        return body->ActorRig()->gameObject().GetComponentInChildren<engine::Collider>()->enabled();
    }
};

// A push is divided by the mass, then loses drag / 30 of itself before it moves the body: 10 / 2 =
// 5, times 1 - 10/30 gives 10/3, and a thirtieth of that is 1/9. With drag 30 the factor is 0, so
// nothing is left to move by.
TEST_F(ActorBodyTest, PushesDecayByTheirDragAndMoveTheBodyOnlyOntoTheNavigationMesh) {
    struct Case {
        const char* what;
        float mass, drag;
        bool ground;
        float movedX;  // after one step
    };
    const Case cases[] = {
        {"push 10 on mass 2, drag 10: 5 decays to 10/3, a ninth of a unit", 2, 10, true, 1.0f / 9},
        {"a drag of 30 spends the push in its first step", 2, 30, true, 0},
        {"no navigation mesh near the target: the body stays", 2, 10, false, 0},
        {"mass 0 pushes as if it were 1", 0, 10, true, 2.0f / 9},
    };
    // Bodies of earlier cases stay in the scene, so each actor gets its own place 4 units on: -5,
    // -1, 3 and 7, all within the ground.
    float x = -9;
    for (const Case& c : cases) {
        // Without this the mesh of the case before would still carry the body in the case that
        // expects none.
        engine::NavMesh::RemoveAll();
        if (c.ground) Ground();
        ActorPhysics* body = Actor(c.mass, {x += 4, 0, 0});
        ASSERT_NE(body->ActorRig(), nullptr) << c.what;
        Step();  // settles the body on its first pose
        const engine::Vector3 start = BodyAt(body);
        body->AddVector({10, 0, 0}, c.drag);
        Step();
        EXPECT_NEAR(BodyAt(body).x - start.x, c.movedX, 1e-3f) << c.what;
    }
}

TEST_F(ActorBodyTest, SpentPushesAreDroppedAndWalkingAddsToThem) {
    Ground();
    ActorPhysics* body = Actor();
    Step();
    body->AddVector({1, 0, 0}, 10);  // 0.5 after the mass: decays below 0.1 within a few steps
    // The push shrinks by a third a step, 0.5, 0.33, 0.22, 0.15, 0.099, so four steps are enough;
    // the limit of 30 only keeps a push that never ends from hanging the test.
    for (int i = 0; i < 30 && !body->Forces().empty(); ++i) Step();
    EXPECT_TRUE(body->Forces().empty());
    const engine::Vector3 start = BodyAt(body);
    body->SetMoveDir({0, 0, 5});  // normalised, times move speed 3
    Step();
    EXPECT_NEAR(BodyAt(body).z - start.z, 3.0f / 30, 1e-3f);
    EXPECT_NEAR(body->FrameVelocity().z, 3, 1e-4f);
}

TEST_F(ActorBodyTest, TheColliderStaysOffForTheLongestImmunityWindow) {
    ActorPhysics* body = Actor();
    body->SetVirualFrame(5);
    EXPECT_FALSE(ColliderOn(body));
    // A shorter window does not cut a longer one: 5 stays. The collider is off for five whole
    // steps and comes back in the sixth.
    body->SetVirualFrame(3);
    EXPECT_EQ(body->VirualFrame(), 5);
    Steps(5);
    EXPECT_FALSE(ColliderOn(body));
    Step();
    EXPECT_TRUE(ColliderOn(body));
    body->SetVirualFrame(0);
    EXPECT_TRUE(ColliderOn(body));
}

TEST_F(ActorBodyTest, CollidersJoiningOrLeavingTheBodyAreSwitchedWithIt) {
    // The body's colliders are gathered again only when its tree changes: one that joins while
    // the body is immune is switched off at the next step, and one destroyed is left alone.
    ActorPhysics* body = Actor();
    // Of the three immune steps one passes before the new colliders join and one after; the last
    // three steps then run past the end of the window.
    body->SetVirualFrame(3);
    Step();
    engine::SceneObject* extra = engine::SceneObject::CreateChild("extra", body->ActorRig()->transform());
    engine::BoxCollider* joined = extra->AddComponent<engine::BoxCollider>();
    engine::SceneObject* leaving = engine::SceneObject::CreateChild("leaving", body->ActorRig()->transform());
    leaving->AddComponent<engine::SphereCollider>();
    Step();
    EXPECT_FALSE(joined->enabled());
    engine::Destroy(leaving);
    Steps(3);
    EXPECT_TRUE(joined->enabled());
    EXPECT_TRUE(ColliderOn(body));
}

TEST_F(ActorBodyTest, FacingPrefersTheLookRequestAndTheDirectionParametersShowTheMotion) {
    Ground();
    ActorPhysics* body = Actor();
    auto* anim = body->GetGameEntity()->GetCom<FakeAnimator>();
    engine::Transform& t = body->transform();
    t.SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
    Step();
    EXPECT_NEAR(t.forward().x, 1, 1e-4f) << "no request keeps the facing";
    // The parameter is 1 when the actor is not moving forward and 0 when it is, the reverse of
    // what its name suggests.
    EXPECT_EQ(anim->floats["front"], 1) << "standing still counts as not moving forward";

    body->SetLookVector({0, 0, 1});
    body->SetMoveDir({1, 0, 0});  // walks to the actor's right while facing +z
    Step();
    EXPECT_NEAR(t.forward().z, 1, 1e-4f);
    EXPECT_NEAR(anim->floats["lr"], 1, 1e-4f);
    EXPECT_NEAR(anim->floats["fb"], 0, 1e-4f);

    // The look request lasted for one step only; had it been kept, the actor would still face +z
    // and lr, not fb, would be 1.
    body->SetMoveDir({1, 0, 0});  // no look request: it faces where it walks
    Step();
    EXPECT_NEAR(t.forward().x, 1, 1e-4f);
    EXPECT_NEAR(anim->floats["fb"], 1, 1e-4f);
    // A map entry never written also reads 0, but this one was 1 after the first step, so the 0
    // shows that it was written again.
    EXPECT_EQ(anim->floats["front"], 0);
}

TEST_F(ActorBodyTest, TheVisibleActorRunsAheadBetweenStepsAndIsPlacedBackOnItsBody) {
    Ground();
    ActorPhysics* body = Actor();
    Step();
    // Given as a velocity, not a direction: 6 units a second over a frame of 0.01 s is the 0.06
    // expected below.
    body->SetMoveVector({0, 0, 6});
    Step();
    body->FrameUpdate(0.01f);  // the frame of that step: no run-ahead
    const float placed = body->transform().position().z;
    body->FrameUpdate(0.01f);
    EXPECT_NEAR(body->transform().position().z - placed, 0.06f, 1e-4f);
    Step();
    EXPECT_NEAR(body->transform().position().z, BodyAt(body).z, 1e-4f);
}

TEST_F(ActorBodyTest, HitsOnTheBodyReachTheActorAndAMissingTemplateLeavesNoBody) {
    ActorPhysics* body = Actor();
    engine::SceneObject& obj = body->ActorRig()->gameObject();
    ASSERT_NE(obj.GetComponent<ActorAttributeCompont>(), nullptr);
    // A hit finds only the rig's collider, so the rig must carry a link back to the life of the
    // entity that owns it.
    EXPECT_EQ(obj.GetComponent<ActorAttributeCompont>()->lifeAttribute.Get(), body->GetGameEntity()->GetCom<LifeAttribute>());

    // Has to exist before the entity is made, as the message about the missing template is logged
    // while it is being built.
    engine::LogCapture capture;
    GameEntity* e = MakeEntity("ghost", {{GameComType::ActorPhysics, "actorPhysicsData { resname: \"no_such_body\" mass: 1 }"}});
    ActorPhysics* none = e->GetCom<ActorPhysics>();
    EXPECT_EQ(none->ActorRig(), nullptr);
    EXPECT_TRUE(capture.Contains("no_such_body"));
    none->AddVector({1, 0, 0}, 1);
    Step();  // steps without a body do nothing
}

TEST_F(ActorBodyTest, TheAimFollowsThePlayersCommandAndKeepsItsLastDirection) {
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorAming, "actorAmingData {}"}});
    auto* aim = e->GetCom<ActorAming>();
    EXPECT_EQ(aim->GetAmingDir(CommandType::Shoot), engine::Vector3{});
    aim->SetDir({0.6f, 0.8f, 0});
    EXPECT_EQ(aim->GetAmingDir(CommandType::Shoot), engine::Vector3(0.6f, 0.8f, 0)) << "no command: the started direction";
    // The command's flat direction maps its second number to z, so {0, 1} becomes (0, 0, 1) and
    // replaces the direction set before.
    Root().GetCommandSystem().SetCommand(EntityGroupType::Player, CommandType::Shoot, CommandState::Close, {0, 1});
    EXPECT_EQ(aim->GetAmingDir(CommandType::Shoot), engine::Vector3(0, 0, 1));
    Root().GetCommandSystem().CommandClear();
    // With the command gone the aim stays on its direction and does not fall back to the earlier
    // (0.6, 0.8, 0).
    EXPECT_EQ(aim->GetAmingDir(CommandType::Shoot), engine::Vector3(0, 0, 1));
}

}  // namespace
}  // namespace game::test
