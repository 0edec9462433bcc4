/*
 * Checks which contact reports listeners receive, in which step, and what ends a pair. A test
 * places overlapping or approaching colliders, attaches recorders with Listen(), steps the world
 * and compares the strings from Take(), which empties the log so that each check sees only the
 * steps since the last one. A pair goes through enter, stay and exit, one stage per step.
 * Separating, changing layer or losing the needed body produces an exit, while disabling or
 * destroying a collider ends the pair without a report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST_F(PhysicsTest, TriggerReportsEnterStayExitOnBothSides) {
    Listen(Sphere("zone", {0, 0, 0}, 1.0f, true)->gameObject());
    BoxCollider* probe = Box("probe", {5, 0, 0});
    Rigidbody* rb = Body(probe, BodyType::Kinematic);
    Listen(probe->gameObject());

    // The probe spans x from 4.5 to 5.5 and the zone reaches only to 1, so the pair starts apart
    // and the later enter is a real change.
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    rb->MovePosition({0.5f, 0, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("zone:TriggerEnter:probe", "probe:TriggerEnter:zone"));
    // A trigger reports but does not push, so the probe stays exactly where it was moved.
    EXPECT_EQ(probe->transform().position(), Vector3(0.5f, 0, 0));

    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("zone:TriggerStay:probe", "probe:TriggerStay:zone"));

    rb->MovePosition({5, 0, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("zone:TriggerExit:probe", "probe:TriggerExit:zone"));
    // The exit comes once; a further step apart must stay silent.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, ReportsReachTheBodyObjectOfAChildCollider) {
    Sphere("zone", {0, 0, 0}, 1.0f, true);
    SceneObject* root = Object("root", {0, 0, 0});
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->SetBodyType(BodyType::Kinematic);
    // The collider sits on a child without a body of its own, and the body is on the parent. The
    // same contact is reported to both objects, each under its own name, and the collider finds
    // the parent's body as its attached one.
    SceneObject* part = SceneObject::CreateChild("part", root->transform());
    part->transform().SetLocalPosition({0.4f, 0, 0});
    auto* box = part->AddComponent<BoxCollider>();
    Listen(*root);
    Listen(*part);

    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("part:TriggerEnter:zone", "root:TriggerEnter:zone"));
    EXPECT_EQ(box->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, SolidLandingReportsCollisionWithUpwardNormal) {
    BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Listen(floor->gameObject());
    BoxCollider* crate = Box("crate", {0, 1.0f, 0});
    Body(crate, BodyType::Dynamic);
    Recorder* rec = Listen(crate->gameObject());

    // The crate has to fall 0.5 units, which takes about 10 steps, so 60 is only a limit against
    // looping forever. Stopping at the first contact leaves just the enter reports in the log.
    for (int i = 0; i < 60 && rec->collisions.empty(); ++i) Step();
    ASSERT_FALSE(rec->collisions.empty());
    const Collision& c = rec->collisions.front();
    // In a report, collider is the other side and thisCollider is the listener's own; rigidbody is
    // empty here because the floor has no body.
    EXPECT_EQ(c.collider.Get(), floor);
    EXPECT_EQ(c.thisCollider.Get(), crate);
    EXPECT_FALSE(c.rigidbody);
    ASSERT_FALSE(c.contacts.empty());
    // The normal points from the other collider towards the listener's own, hence up for a crate
    // on a floor whose top is at y = 0.
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
    std::vector<std::string> got = Take();
    EXPECT_THAT(got, UnorderedElementsAre("floor:CollisionEnter:crate", "crate:CollisionEnter:floor"));

    Step(30);
    got = Take();
    // Thirty stays in thirty steps show that a resting contact is reported in every step and does
    // not flicker between exit and enter. The crate settles with its centre half its height above
    // the floor.
    EXPECT_EQ(std::count(got.begin(), got.end(), "crate:CollisionStay:floor"), 30);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

// Which pairs report, by the kind of each side: triggers need a body on one side, solid contacts
// need a dynamic body.
TEST_F(PhysicsTest, ReportsDependOnBodyKinds) {
    struct Case {
        const char* name;
        bool aTrigger;
        int aBody;  // -1 static, else a BodyType
        bool bTrigger;
        int bBody;
        const char* expected;  // report seen by "a", or "" for none
    };
    const int K = static_cast<int>(BodyType::Kinematic), D = static_cast<int>(BodyType::Dynamic);
    const Case cases[] = {
        {"static trigger, static solid", true, -1, false, -1, ""},
        {"static trigger, kinematic solid", true, -1, false, K, "a:TriggerEnter:b"},
        {"kinematic trigger, kinematic trigger", true, K, true, K, "a:TriggerEnter:b"},
        {"kinematic solid, static solid", false, K, false, -1, ""},
        {"kinematic solid, kinematic solid", false, K, false, K, ""},
        {"dynamic solid, kinematic solid", false, D, false, K, "a:CollisionEnter:b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        // Clean() resets the worlds but not this log, so a failed case could otherwise spill its
        // reports into the next one.
        events.clear();
        BoxCollider* a = Box("a", {0, 0, 0}, Vector3::one(), c.aTrigger);
        // The boxes span x from -0.5 to 0.5 and from 0 to 1, so they always overlap and only their
        // kinds decide whether a report comes.
        BoxCollider* b = Box("b", {0.5f, 0, 0}, Vector3::one(), c.bTrigger);
        for (auto [col, kind] : {std::pair{a, c.aBody}, std::pair{b, c.bBody}}) {
            // A static collider is simply one without a Rigidbody, so nothing is added for it.
            if (kind < 0) continue;
            Rigidbody* rb = Body(col, static_cast<BodyType>(kind));
            rb->SetUseGravity(false);
        }
        // Only "a" listens, so a reporting pair gives one line instead of one for each side.
        Listen(a->gameObject());
        Step();
        std::vector<std::string> got = Take();
        if (*c.expected)
            EXPECT_THAT(got, ElementsAre(c.expected));
        else
            EXPECT_THAT(got, IsEmpty());
    }
}

// Both objects stay at the origin throughout, so every enter and exit here comes from the layer
// matrix or a layer change, not from movement. Changes take effect at the next step, also for
// pairs that already overlap.
TEST_F(PhysicsTest, CollisionMatrixAndLayersFilterReports) {
    int monster = Layers::NameToLayer("Monster");
    int attack = Layers::NameToLayer("PlayerAttack");
    SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1.0f, true);
    zone->gameObject().SetLayer(monster);
    Listen(zone->gameObject());
    BoxCollider* probe = Box("probe", {0, 0, 0});
    Body(probe, BodyType::Kinematic);
    probe->gameObject().SetLayer(attack);

    Layers::SetLayerCollision(monster, attack, false);
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    Layers::SetLayerCollision(monster, attack, true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerEnter:probe"));

    // Moving the probe to a layer that does not meet the zone ends the pair.
    int other = Layers::NameToLayer("Decor");
    Layers::SetLayerCollision(monster, other, false);
    probe->gameObject().SetLayer(other);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerExit:probe"));
}

TEST_F(PhysicsTest, ReenabledColliderReportsEnterAgain) {
    Listen(Sphere("zone", {0, 0, 0}, 1.0f, true)->gameObject());
    BoxCollider* probe = Box("probe", {0, 0, 0});
    Body(probe, BodyType::Kinematic);
    // The first of the two steps gives the enter and the second the stay, so the pair is well
    // established before the collider is switched off.
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerEnter:probe", "zone:TriggerStay:probe"));

    probe->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), IsEmpty());  // leaving the world reports nothing

    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerEnter:probe"));

    // Off and on again between two steps is still a new contact.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerEnter:probe"));

    // The same through the object's active flag.
    probe->gameObject().SetActive(false);
    Step();
    probe->gameObject().SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerEnter:probe"));
}

// Destroys the object it touches, once.
struct Killer : Component, ICollisionListener {
    int calls = 0;
    void OnTriggerEnter(Collider& other) override {
        ++calls;
        // Destroying in the middle of a report is allowed: the object's memory stays until
        // FlushDestroyed(), but references to it already read as empty.
        Destroy(&other.gameObject());
    }
};

TEST_F(PhysicsTest, ListenerMayDestroyObjectsDuringReports) {
    // Two zones overlap one probe; the first zone's listener destroys the probe, so the second
    // zone's report and the probe's own reports are skipped.
    SphereCollider* z1 = Sphere("z1", {0, 0, 0}, 1.0f, true);
    SphereCollider* z2 = Sphere("z2", {0.2f, 0, 0}, 1.0f, true);
    auto* k1 = z1->gameObject().AddComponent<Killer>();
    auto* k2 = z2->gameObject().AddComponent<Killer>();
    BoxCollider* probe = Box("probe", {0, 0, 0});
    Body(probe, BodyType::Kinematic);
    Listen(probe->gameObject());
    Ref<SceneObject> probeRef(&probe->gameObject());

    Step();
    // The calls are added up because the test does not depend on which zone is told first, only on
    // there being a single call.
    EXPECT_EQ(k1->calls + k2->calls, 1);
    EXPECT_FALSE(probeRef);
    EXPECT_THAT(Take(), IsEmpty());

    World::Get().FlushDestroyed();  // memory gone: later steps must not touch it
    Step(2);
    EXPECT_EQ(k1->calls + k2->calls, 1);
    EXPECT_THAT(Take(), IsEmpty());
    // The probe's body and collider are gone from the physics world, and the two zones remain.
    EXPECT_EQ(physics().bodyCount(), 0u);
    EXPECT_EQ(physics().colliderCount(), 2u);
}

TEST_F(PhysicsTest, DestroyedBodyEndsItsPairsSilently) {
    Listen(Sphere("zone", {0, 0, 0}, 1.0f, true)->gameObject());
    BoxCollider* probe = Box("probe", {0, 0, 0});
    Body(probe, BodyType::Dynamic)->SetUseGravity(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerEnter:probe"));

    // This takes the collider away along with the body, so no exit is reported, unlike in the next
    // test, where only the body goes.
    Destroy(&probe->gameObject());
    World::Get().FlushDestroyed();
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, RemovingTheBodyKeepsTheColliderAsStatic) {
    Listen(Sphere("zone", {0, 0, 0}, 1.0f, true)->gameObject());
    BoxCollider* probe = Box("probe", {0, 0, 0});
    Rigidbody* rb = Body(probe, BodyType::Kinematic);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerEnter:probe"));
    // Only the body component is destroyed; the object and its collider stay in place.
    Destroy(rb);
    Step();
    // Static against static no longer reports: both colliders live on, so the pair ends with an exit.
    EXPECT_THAT(Take(), ElementsAre("zone:TriggerExit:probe"));
    EXPECT_EQ(probe->attachedRigidbody(), nullptr);
    // The zone overlaps this query as well, so the count of 1 relies on the last argument leaving
    // triggers out and shows that the probe can still be found.
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 0.1f, Layers::kAllLayers, false).size(), 1u);
}

}  // namespace
}  // namespace physics_test
