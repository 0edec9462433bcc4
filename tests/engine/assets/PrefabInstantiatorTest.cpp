/*
 * Checks how PrefabInstantiator turns a PrefabData record into a tree of scene objects. SampleTree
 * builds a record of four nodes; the tests instantiate it, some after registering part handlers or
 * editing the record, and then inspect hierarchy, poses, flags, layers and log. Handlers and the
 * Waker component add to one shared call list, whose order shows when handlers ran and when
 * components woke. That list, the World and the instantiator's registrations outlive a test, so
 * the fixture resets them before each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PrefabData.pb.h"
#include "engine/app/FrameDriver.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

// Records, when it wakes, how many part-handler calls had happened by then.
struct Waker : Component {
    size_t callsAtAwake = 0;
    void Awake() override {
        callsAtAwake = g_calls.size();
        g_calls.push_back("awake " + gameObject().name());
    }
};

// Callers pass the result of a mutable_ accessor, which creates the vector and marks it as
// present. A field never passed here stays absent, and the gun's missing scale relies on that.
void Set(rec::WVector3* v, float x, float y, float z) {
    v->set_x(x);
    v->set_y(y);
    v->set_z(z);
}

// root
//   body (pos 0,1,0, yaw 90, scale 2, tag Player, layer Enemy)
//     gun (pos 0,0,0.5, layer Bogus)
//   shadow (inactive)
rec::PrefabData SampleTree() {
    rec::PrefabData p;
    rec::PrefabNode* root = p.mutable_root();
    root->set_name("root");
    Set(root->mutable_position(), 100, 100, 100);  // replaced by the instantiation pose
    // Unlike the position, the root's scale survives instantiation, and it stretches the offsets
    // of the children.
    Set(root->mutable_scale(), 3, 3, 3);
    // The node pointers stay valid while more children are added, because protobuf holds repeated
    // messages by pointer.
    rec::PrefabNode* body = root->add_children();
    body->set_name("body");
    Set(body->mutable_position(), 0, 1, 0);
    Set(body->mutable_euler(), 0, 90, 0);
    Set(body->mutable_scale(), 2, 2, 2);
    body->set_tag("Player");
    body->set_layer("Enemy");
    rec::PrefabNode* gun = body->add_children();
    gun->set_name("gun");
    Set(gun->mutable_position(), 0, 0, 0.5f);
    gun->set_layer("Bogus");
    rec::PrefabNode* shadow = root->add_children();
    shadow->set_name("shadow");
    // The other nodes leave this flag unset and are built active.
    shadow->set_active(false);
    return p;
}

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class PrefabInstantiatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        // Drops the handlers of earlier tests, which would otherwise run here too and add to the
        // call list.
        PrefabInstantiator::Reset();
        g_calls.clear();
    }
    void TearDown() override {
        World::Get().Reset();
        PrefabInstantiator::Reset();
    }
};
}  // namespace

TEST_F(PrefabInstantiatorTest, BuildsTheTreeWithPosesFlagsAndLayers) {
    // Stands in for the game's layer table: -1 means unknown. The gun's "Bogus" then stays on
    // layer 0 with one log line, while nodes that name no layer get 0 without any.
    PrefabInstantiator::SetLayerResolver([](std::string_view name) { return name == "Enemy" ? 9 : -1; });
    LogCapture log;
    const Quaternion yaw = Quaternion::Euler(0, 180, 0);
    SceneObject* root = PrefabInstantiator::Instantiate(SampleTree(), {5, 0, 0}, yaw);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->transform().parent(), nullptr);
    ExpectNear(root->transform().position(), {5, 0, 0});
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
    // hence the absolute value.
    EXPECT_GT(std::fabs(Quaternion::Dot(root->transform().rotation(), yaw)), 0.9999f);
    ExpectNear(root->transform().localScale(), {3, 3, 3});

    ASSERT_EQ(root->transform().childCount(), 2);
    SceneObject& body = root->transform().GetChild(0)->gameObject();
    SceneObject& shadow = root->transform().GetChild(1)->gameObject();
    EXPECT_EQ(body.name(), "body");
    EXPECT_EQ(shadow.name(), "shadow");
    ExpectNear(body.transform().localPosition(), {0, 1, 0});
    ExpectNear(body.transform().localEulerAngles(), {0, 90, 0});
    ExpectNear(body.transform().localScale(), {2, 2, 2});
    // The body's offset (0, 1, 0) times the root's scale 3 is (0, 3, 0). The half turn about y
    // leaves that alone, and adding (5, 0, 0) gives the result.
    ExpectNear(body.transform().position(), {5, 3, 0});  // parent scale 3
    EXPECT_EQ(body.tag(), "Player");
    EXPECT_EQ(body.layer(), 9);

    ASSERT_EQ(body.transform().childCount(), 1);
    SceneObject& gun = body.transform().GetChild(0)->gameObject();
    EXPECT_EQ(gun.name(), "gun");
    ExpectNear(gun.transform().localScale(), {1, 1, 1});  // absent scale is one
    EXPECT_EQ(gun.layer(), 0);
    EXPECT_EQ(log.Count("Bogus"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);

    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_TRUE(gun.activeInHierarchy());
    EXPECT_FALSE(shadow.activeSelf());
    EXPECT_EQ(shadow.layer(), 0);
}

TEST_F(PrefabInstantiatorTest, HandlersRunOncePerNodeInRegistrationOrderAfterTheTreeExists) {
    PrefabInstantiator::RegisterPart("mesh", [](SceneObject& obj, const rec::PrefabNode& node) {
        EXPECT_EQ(obj.name(), node.name());
        EXPECT_NE(obj.transform().root()->Find("body/gun"), nullptr);  // the whole tree is there
        g_calls.push_back("mesh " + obj.name());
        // The component is added while handlers are still running, yet it must not wake until the
        // last handler is done, as the expected list shows.
        obj.AddComponent<Waker>();
    });
    // The part name has nothing to do with the node called body; in the list "body gun" is this
    // handler on the gun node.
    PrefabInstantiator::RegisterPart("body", [](SceneObject& obj, const rec::PrefabNode&) {
        g_calls.push_back("body " + obj.name());
    });
    SceneObject* root = PrefabInstantiator::Instantiate(SampleTree(), {}, Quaternion::identity());
    ASSERT_TRUE(root);
    // Handlers go part by part, not node by node: the first one visits all four nodes, parents
    // before children, before the second starts. Waking follows the same node order.
    const std::vector<std::string> expected = {
        "mesh root", "mesh body", "mesh gun", "mesh shadow", "body root", "body body", "body gun", "body shadow",
        "awake root", "awake body", "awake gun"};  // the inactive node does not wake
    EXPECT_EQ(g_calls, expected);
}

TEST_F(PrefabInstantiatorTest, RegisteringANameAgainReplacesItInPlace) {
    // Makes a handler that notes its label at the root only, so each handler leaves one entry
    // instead of four.
    auto record = [](std::string what) {
        return [what](SceneObject& obj, const rec::PrefabNode&) {
            if (obj.transform().parent() == nullptr) g_calls.push_back(what);
        };
    };
    PrefabInstantiator::RegisterPart("a", record("a1"));
    PrefabInstantiator::RegisterPart("b", record("b"));
    // The second "a" takes over the slot of the first. If it were removed and added at the end,
    // the result would be b, a2.
    PrefabInstantiator::RegisterPart("a", record("a2"));
    PrefabInstantiator::Instantiate(SampleTree(), {}, Quaternion::identity());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a2", "b"}));
}

TEST_F(PrefabInstantiatorTest, ComponentPartsAreAddedByClassNameAndUnknownOnesSkipped) {
    ComponentRegistry::Register<Waker>("PrefabTestWaker");
    rec::PrefabData p = SampleTree();
    rec::PrefabNode* body = p.mutable_root()->mutable_children(0);
    // The unknown class comes first on purpose: skipping it must not stop the known one after it
    // from being added.
    body->add_components()->set_classname("NoSuchClass");
    body->add_components()->set_classname("PrefabTestWaker");
    LogCapture log;
    SceneObject* root = PrefabInstantiator::Instantiate(p, {}, Quaternion::identity());
    ASSERT_TRUE(root);
    SceneObject& built = root->transform().GetChild(0)->gameObject();
    EXPECT_NE(built.GetComponent<Waker>(), nullptr);
    EXPECT_EQ(root->GetComponent<Waker>(), nullptr);
    EXPECT_EQ(log.Count("NoSuchClass"), 1);
}

TEST_F(PrefabInstantiatorTest, UnderAParentTheGivenPoseIsInWorldSpace) {
    SceneObject* holder = SceneObject::Create("holder");
    // The holder is both moved and turned, so a pose wrongly taken as local would miss the
    // position and the rotation checks below. A leftover quarter turn would give a w of about
    // 0.707 instead of 1.
    holder->transform().SetPosition({10, 0, 0});
    holder->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    holder->SetActive(false);
    SceneObject* root = PrefabInstantiator::Instantiate(SampleTree(), {10, 0, 5}, Quaternion::identity(),
                                                        &holder->transform());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->transform().parent(), &holder->transform());
    ExpectNear(root->transform().position(), {10, 0, 5});
    EXPECT_GT(std::fabs(root->transform().rotation().w), 0.9999f);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(root->activeInHierarchy());  // an inactive parent keeps the copy asleep
}

TEST_F(PrefabInstantiatorTest, InactiveRootBuildsAsleepAndAnEmptyRecordBuildsOneObject) {
    PrefabInstantiator::RegisterPart("mesh", [](SceneObject& obj, const rec::PrefabNode&) {
        obj.AddComponent<Waker>();
    });
    rec::PrefabData p = SampleTree();
    p.mutable_root()->set_active(false);
    SceneObject* root = PrefabInstantiator::Instantiate(p, {}, Quaternion::identity());
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(g_calls.empty());  // nothing woke
    // Four nodes carry a Waker, but the shadow has its own inactive flag and sleeps on, which
    // leaves three.
    root->SetActive(true);
    EXPECT_EQ(g_calls.size(), 3u);

    // A record without a root node still yields one active object at the given pose.
    SceneObject* empty = PrefabInstantiator::Instantiate(rec::PrefabData(), {1, 2, 3}, Quaternion::identity());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->transform().childCount(), 0);
    ExpectNear(empty->transform().position(), {1, 2, 3});
    EXPECT_TRUE(empty->activeSelf());
}
