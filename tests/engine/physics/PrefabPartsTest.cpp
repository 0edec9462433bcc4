/*
 * Builds prefab records by hand, instantiates them and checks the colliders, bodies and layers
 * that come out. Before each test the fixture registers the physics part builders and one named
 * material, which Instantiate needs to turn a record's nodes into components. One test feeds in
 * good values and then probes the world, the other feeds in values that must be clamped or
 * defaulted and reads the log as well.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsPrefabParts.h"

namespace physics_test {
namespace {

void Set(rec::WVector3* v, float x, float y, float z) {
    v->set_x(x);
    v->set_y(y);
    v->set_z(z);
}

class PrefabPartsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        PrefabInstantiator::Reset();
        RegisterPhysicsPrefabParts();
        // A collider's record refers to this material by name; the second number is the bounciness
        // that is read back as 0.9.
        RegisterPhysicMaterial("bouncy", {0.2f, 0.9f});
    }
    void TearDown() override {
        PrefabInstantiator::Reset();
        PhysicsTest::TearDown();
    }
};

TEST_F(PrefabPartsTest, BuildsCollidersBodiesAndLayersFromTheRecord) {
    rec::PrefabData prefab;
    rec::PrefabNode* root = prefab.mutable_root();
    root->set_name("monster");
    root->set_layer("Monster");
    rec::BodyPart* body = root->mutable_body();
    body->set_kind(rec::BodyPart::KINEMATIC);
    body->set_mass(3);
    rec::ColliderPart* box = root->add_colliders();
    Set(box->mutable_center(), 0, 1, 0);
    Set(box->mutable_size(), 1, 2, 1);
    box->set_istrigger(true);
    box->set_material("bouncy");
    rec::PrefabNode* child = root->add_children();
    child->set_name("head");
    Set(child->mutable_position(), 0, 2, 0);
    rec::ColliderPart* ball = child->add_colliders();
    ball->set_shape(rec::ColliderPart::SPHERE);

    SceneObject* obj = PrefabInstantiator::Instantiate(prefab, {4, 0, 0}, Quaternion::identity());
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->layer(), Layers::NameToLayer("Monster"));
    Rigidbody* rb = obj->GetComponent<Rigidbody>();
    ASSERT_TRUE(rb);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->mass(), 3.0f);
    EXPECT_TRUE(rb->freezeRotation());  // the record's default
    auto* trigger = obj->GetComponent<BoxCollider>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_EQ(trigger->size(), Vector3(1, 2, 1));
    EXPECT_EQ(trigger->material().bounciness, 0.9f);
    auto* head = obj->transform().Find("head")->gameObject().GetComponent<SphereCollider>();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->radius(), 0.5f);
    // The head has no body of its own, so its collider belongs to the root's body.
    EXPECT_EQ(head->attachedRigidbody(), rb);

    // Both colliders are in the world where the template put them.
    EXPECT_EQ(physics().OverlapSphere({4, 1, 0}, 0.1f).size(), 1u);
    // The box is centred at y 1 and is 2 high, so its top at y 2 touches this probe, which also
    // sits at the head's centre. The probe before it reaches only y 1.1, short of the head's
    // lowest point at 1.5.
    EXPECT_EQ(physics().OverlapSphere({4, 2, 0}, 0.1f).size(), 2u);
}

TEST_F(PrefabPartsTest, BadPartsAreClampedOrDefaultedWithALogLine) {
    rec::PrefabData prefab;
    rec::PrefabNode* root = prefab.mutable_root();
    root->set_name("odd");
    rec::ColliderPart* box = root->add_colliders();
    Set(box->mutable_size(), 0, 1, -2);
    box->set_material("missing");
    root->mutable_body()->set_mass(-1);

    LogCapture capture;
    SceneObject* obj = PrefabInstantiator::Instantiate(prefab, {}, Quaternion::identity());
    auto* c = obj->GetComponent<BoxCollider>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->size(), Vector3(Collider::kMinExtent, 1, Collider::kMinExtent));
    EXPECT_EQ(obj->GetComponent<Rigidbody>()->mass(), Rigidbody::kMinMass);
    // The box sides 0 and -2 and the mass -1 give one line each; the good side of 1 gives none.
    EXPECT_EQ(capture.Count("not positive"), 3);
    EXPECT_TRUE(capture.Contains("unknown physics material 'missing'"));
    Step();
}

}  // namespace
}  // namespace physics_test
