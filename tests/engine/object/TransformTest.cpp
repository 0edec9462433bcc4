/*
 * Checks the world pose a Transform keeps against one worked out afresh from local poses, with no
 * tolerance. MakeRig builds a small hierarchy, Read takes the world values and the pose stamp, and
 * the Reference functions climb the parent chain for the expected result. The order matters:
 * values are read first so that they are kept, then something changes, then they are read again.
 * The stamp must move whenever a world value does, and stay when a pose is merely read or written
 * back unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
// The world pose worked out from the local poses alone, the same operations in the same order as
// a transform that keeps nothing: what every kept value must equal bit for bit.
Vector3 ReferencePoint(const Transform& t, Vector3 local) {
    // Scale, then rotation, then translation. The result is a point in the parent's space, which
    // the next level up takes as its local point.
    Vector3 p = t.localRotation() * Vector3::Scale(local, t.localScale()) + t.localPosition();
    // Ends only at a transform without a parent, so the chain must have no loop. The case that
    // puts the root under its own leaf relies on SetParent refusing.
    return t.parent() ? ReferencePoint(*t.parent(), p) : p;
}
Vector3 ReferencePosition(const Transform& t) {
    // The local position is already a point in the parent's space, so the climb starts at the
    // parent; the transform's own rotation and scale do not move its origin.
    return t.parent() ? ReferencePoint(*t.parent(), t.localPosition()) : t.localPosition();
}
Quaternion ReferenceRotation(const Transform& t) {
    // The parent stands on the left, so the local rotation is applied first. Swapping the factors
    // gives another rotation.
    return t.parent() ? ReferenceRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vector3 ReferenceScale(const Transform& t) {
    // Multiplies the scales axis by axis and leaves the rotations out.
    return t.parent() ? Vector3::Scale(ReferenceScale(*t.parent()), t.localScale()) : t.localScale();
}

// a > b > c and a second root d, each posed off the identity so that every step shows.
struct Rig {
    // These refer to transforms that belong to the World's objects, so a Rig is usable only until
    // the next Reset().
    Transform& a;
    Transform& b;
    Transform& c;
    Transform& d;
    // The order is fixed whatever the parents are now; the test below pairs before[i] with all[i]
    // through it.
    std::vector<Transform*> all() const { return {&a, &b, &c, &d}; }
};

Rig MakeRig() {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::CreateChild("b", a->transform());
    SceneObject* c = SceneObject::CreateChild("c", b->transform());
    SceneObject* d = SceneObject::Create("d");
    a->transform().SetLocalPosition({1.5f, -2, 3});
    a->transform().SetLocalRotation(Quaternion::Euler(10, 33, 5));
    // Uneven scales under tilted rotations: with even ones, a wrong order of scaling and rotating
    // would give the same result and go unnoticed.
    a->transform().SetLocalScale({2, 0.5f, 1.25f});
    b->transform().SetLocalPosition({0.3f, 1, -4});
    b->transform().SetLocalRotation(Quaternion::Euler(-20, 71, 0));
    b->transform().SetLocalScale({1.1f, 3, 0.7f});
    c->transform().SetLocalPosition({-1, 0.25f, 2});
    c->transform().SetLocalRotation(Quaternion::Euler(5, -40, 12));
    d->transform().SetLocalPosition({7, 1, -3});
    d->transform().SetLocalRotation(Quaternion::Euler(0, 120, 0));
    d->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    return {a->transform(), b->transform(), c->transform(), d->transform()};
}

struct Seen {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    uint64_t stamp;
};

// Reading is also what makes a transform keep its values, so the tests call this to set up the
// state that a later change must invalidate.
Seen Read(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale(), t.poseStamp()}; }

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }
};
}  // namespace

// Every kind of change, made after the world values were read (and so kept), reads back exactly
// what the parent chain gives now, on the transform changed and on everything below it; the pose
// stamp moves wherever a value did. Cases of several steps read everything between the steps.
TEST_F(TransformTest, KeptWorldPoseFollowsEveryChange) {
    using Step = std::function<void(Rig&)>;
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    // Neither value occurs in MakeRig, so setting it is a real change.
    const Vector3 somewhere{4, -1, 2.5f};
    const Quaternion turned = Quaternion::Euler(15, -60, 30);
    const std::vector<Case> cases = {
        {"root local position", {[&](Rig& r) { r.a.SetLocalPosition(somewhere); }}},
        {"root local rotation", {[&](Rig& r) { r.a.SetLocalRotation(turned); }}},
        {"root local euler angles", {[&](Rig& r) { r.a.SetLocalEulerAngles({0, 45, 10}); }}},
        {"root local scale", {[&](Rig& r) { r.a.SetLocalScale({3, 1, 2}); }}},
        {"middle local position", {[&](Rig& r) { r.b.SetLocalPosition(somewhere); }}},
        {"middle local rotation", {[&](Rig& r) { r.b.SetLocalRotation(turned); }}},
        {"middle local scale", {[&](Rig& r) { r.b.SetLocalScale({0.2f, 4, 1}); }}},
        {"middle world position", {[&](Rig& r) { r.b.SetPosition(somewhere); }}},
        {"middle world rotation", {[&](Rig& r) { r.b.SetRotation(turned); }}},
        {"middle euler angles", {[&](Rig& r) { r.b.SetEulerAngles({30, 0, 0}); }}},
        {"middle position and rotation", {[&](Rig& r) { r.b.SetPositionAndRotation(somewhere, turned); }}},
        {"middle translate", {[&](Rig& r) { r.b.Translate({0, 1, 0}); }}},
        {"middle rotate", {[&](Rig& r) { r.b.Rotate({0, 90, 0}); }}},
        {"middle forward", {[&](Rig& r) { r.b.SetForward({1, 0, 1}); }}},
        {"middle look at", {[&](Rig& r) { r.b.LookAt(somewhere); }}},
        {"leaf local position", {[&](Rig& r) { r.c.SetLocalPosition(somewhere); }}},
        {"leaf world rotation", {[&](Rig& r) { r.c.SetRotation(turned); }}},
        {"middle to the other root, world pose kept", {[&](Rig& r) { r.b.SetParent(&r.d, true); }}},
        {"middle to the other root, local pose kept", {[&](Rig& r) { r.b.SetParent(&r.d, false); }}},
        {"leaf to the top", {[&](Rig& r) { r.c.SetParent(nullptr, false); }}},
        {"top under the other root, local pose kept", {[&](Rig& r) { r.a.SetParent(&r.d, false); }}},
        {"top under the other root, world pose kept", {[&](Rig& r) { r.a.SetParent(&r.d, true); }}},
        {"leaf up one level", {[&](Rig& r) { r.c.SetParent(&r.a, false); }}},
        {"root under the leaf is refused", {[&](Rig& r) { r.a.SetParent(&r.c, false); }}},
        {"new parent moves after the move",
         {[&](Rig& r) { r.c.SetParent(&r.d, false); }, [&](Rig& r) { r.d.SetLocalPosition(somewhere); },
          [&](Rig& r) { r.d.SetLocalRotation(turned); }, [&](Rig& r) { r.d.SetLocalScale({2, 2, 2}); }}},
        {"old parent moves after the move",
         {[&](Rig& r) { r.c.SetParent(&r.d, true); }, [&](Rig& r) { r.b.SetLocalPosition(somewhere); },
          [&](Rig& r) { r.a.SetLocalRotation(turned); }}},
        {"grandparent moves twice",
         {[&](Rig& r) { r.a.SetLocalPosition(somewhere); }, [&](Rig& r) { r.a.SetLocalPosition({0, 0, 0}); }}},
        {"grandparent moves again before anything is read",
         {[&](Rig& r) {
             r.a.SetLocalPosition(somewhere);
             // No read comes between these two changes, so the second one meets kept values that
             // are already out of date and must still reach everything below.
             r.a.SetLocalRotation(turned);
         }}},
        {"moved back under a parent that was never read",
         {[&](Rig& r) { r.b.SetParent(nullptr, false); }, [&](Rig& r) { r.b.SetParent(&r.a, true); },
          [&](Rig& r) { r.a.SetLocalScale({1, 2, 3}); }}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case starts from a new rig, so no kept value or parent is carried over from the
        // case before.
        World::Get().Reset();
        Rig rig = MakeRig();
        std::vector<Seen> before;
        // Without this read nothing would be kept yet, and a setter that forgot to invalidate
        // would still pass.
        for (Transform* t : rig.all()) before.push_back(Read(*t));
        for (const Step& step : tc.steps) {
            step(rig);
            const std::vector<Transform*> all = rig.all();
            // All four are read after each step, not only the one changed. That catches children
            // left behind, and keeps fresh values for the next step to make stale.
            for (size_t i = 0; i < all.size(); ++i) {
                const Transform& t = *all[i];
                SCOPED_TRACE(t.gameObject().name());
                Seen now = Read(t);
                EXPECT_EQ(now.position, ReferencePosition(t));
                EXPECT_EQ(now.rotation, ReferenceRotation(t));
                EXPECT_EQ(now.scale, ReferenceScale(t));
                // Checked in one direction only: a changed value needs a new stamp, while a new
                // stamp over equal values is allowed here.
                bool same = now.position == before[i].position && now.rotation == before[i].rotation &&
                            now.scale == before[i].scale;
                if (!same) EXPECT_NE(now.stamp, before[i].stamp) << "a world value moved under an old stamp";
                // The next step is compared with this one, so in a case of several steps each must
                // move the stamp itself.
                before[i] = now;
            }
        }
    }
}

// Each world value read on its own, with nothing above it read, still follows a change two levels
// up.
TEST_F(TransformTest, AValueReadAloneFollowsTheTop) {
    using Read1 = std::function<bool(const Transform&)>;
    // Each check reads a single world value; the reference side uses local poses only and so
    // brings nothing up to date by accident.
    const std::vector<std::pair<std::string, Read1>> values = {
        {"position", [](const Transform& t) { return t.position() == ReferencePosition(t); }},
        {"rotation", [](const Transform& t) { return t.rotation() == ReferenceRotation(t); }},
        {"scale", [](const Transform& t) { return t.lossyScale() == ReferenceScale(t); }},
    };
    for (const auto& [name, matches] : values) {
        SCOPED_TRACE(name);
        // A new rig for each value, so that a read made for one cannot refresh another.
        World::Get().Reset();
        Rig rig = MakeRig();
        EXPECT_TRUE(matches(rig.c));
        rig.a.SetLocalPosition({-3, 8, 1});
        rig.a.SetLocalRotation(Quaternion::Euler(40, 0, -15));
        rig.a.SetLocalScale({0.25f, 1, 4});
        // The test has read neither a nor b, so c has to notice the change without help from a
        // read of its parents.
        EXPECT_TRUE(matches(rig.c));
    }
}

// Reading a pose never changes its stamp, a change elsewhere leaves it alone, and no two
// transforms (even one made where another was freed) ever share one.
TEST_F(TransformTest, PoseStampMovesOnlyWithThePose) {
    Rig rig = MakeRig();
    const uint64_t c = rig.c.poseStamp();
    EXPECT_EQ(rig.c.position(), ReferencePosition(rig.c));
    EXPECT_EQ(rig.c.poseStamp(), c) << "a read is not a change";
    rig.d.SetLocalPosition({9, 9, 9});
    // Adds a child to c's own parent and moves it: b's children change, but not the pose c is
    // built on.
    SceneObject::CreateChild("sibling", rig.b)->transform().SetLocalPosition({1, 1, 1});
    EXPECT_EQ(rig.c.poseStamp(), c) << "another root or a sibling moved";
    rig.c.SetLocalPosition(rig.c.localPosition());
    // Tried on the parent too, since a needless change there would reach c.
    rig.b.SetLocalRotation(rig.b.localRotation());
    EXPECT_EQ(rig.c.poseStamp(), c) << "the same bits written back";
    rig.a.SetLocalScale({1, 1, 1});
    EXPECT_NE(rig.c.poseStamp(), c) << "the root above moved";
    rig.d.SetLocalPosition({0, 0, 0});
    const uint64_t d = rig.d.poseStamp();
    // 0 and -0 compare equal with ==, so this write counts as a change only if the bits are
    // compared.
    rig.d.SetLocalPosition({-0.0f, 0, 0});
    EXPECT_NE(rig.d.poseStamp(), d) << "a zero of the other sign is another value";

    std::vector<uint64_t> stamps;
    // Collected as plain numbers because the reset below frees the transforms they came from.
    for (Transform* t : rig.all()) stamps.push_back(t->poseStamp());
    World::Get().Reset();
    Rig again = MakeRig();
    // The new transforms may take the places of the freed ones. If a stamp came round again,
    // whoever remembered the old one would take the new pose for the one already seen.
    for (Transform* t : again.all())
        for (uint64_t old : stamps) EXPECT_NE(t->poseStamp(), old);
}
