/*
 * Places small scenes in the physics world and checks what raycasts, sweeps, overlaps and
 * closest-point queries report about them. The tests share one pattern: objects are made through
 * the fixture's helpers, moved or changed, usually stepped, then queried, and the hits are reduced
 * to object names so that both the set and its order are compared. The order matters throughout:
 * overlaps come in collider id order, casts by distance. A step is needed wherever a test changes
 * a transform or a body's target and expects queries to notice, while layer changes must show
 * without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/log/Log.h"

namespace physics_test {
namespace {

// Keeps the order and any duplicates of the hits, so ElementsAre also fails on a wrong order or on
// a collider reported twice.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject().name());
    return out;
}
std::vector<std::string> Names(const std::vector<Ref<Collider>>& hits) {
    std::vector<std::string> out;
    for (const Ref<Collider>& h : hits) out.push_back(h->gameObject().name());
    return out;
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(PhysicsTest, CastsOfLengthZeroAreOverlapsInColliderIdOrder) {
    // Made in this order, so ids run c, a, b although the slots and positions differ.
    Box("c", {0.9f, 0, 0});
    Sphere("a", {-0.3f, 0, 0});
    Box("b", {0, 0.8f, 0}, Vector3::one(), true);
    Box("far", {5, 0, 0});

    // With length 0 the direction must not matter, and even a zero vector, which cannot be
    // normalised, has to give the same overlaps.
    for (Vector3 dir : {Vector3::forward(), Vector3::zero()}) {
        std::vector<RaycastHit> hits = physics().SphereCastAll({0, 0, 0}, 0.5f, dir, 0);
        EXPECT_THAT(Names(hits), ElementsAre("c", "a", "b"));
        for (const RaycastHit& h : hits) EXPECT_EQ(h.distance, 0.0f);
    }
    EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 0.5f)), ElementsAre("c", "a", "b"));
    // The last argument leaves out triggers, so b drops out.
    EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 0.5f, Layers::kAllLayers, false)), ElementsAre("c", "a"));

    // A thin box turned 90 degrees about y reaches along x only when turned.
    Quaternion turn = Quaternion::Euler(0, 90, 0);
    // The probe's half extents are 0.1, 0.1 and 3, so turned it spans x -3 to 3 but only 0.1
    // either side in z. At y -2 it passes well below the boxes made so far.
    EXPECT_THAT(Names(physics().BoxCastAll({0, -2, 0}, {0.1f, 0.1f, 3}, Vector3::forward(), turn, 0)), IsEmpty());
    Box("floorA", {2, -2, 0});
    Box("floorB", {0, -2, 2});
    // floorA covers x 1.5 to 2.5 and is reached by the turned probe; floorB starts at z 1.5,
    // beyond its 0.1. The unturned probe below finds just the other one.
    EXPECT_THAT(Names(physics().BoxCastAll({0, -2, 0}, {0.1f, 0.1f, 3}, Vector3::forward(), turn, 0)),
                ElementsAre("floorA"));
    EXPECT_THAT(Names(physics().OverlapBox({0, -2, 0}, {0.1f, 0.1f, 3}, Quaternion::identity())),
                ElementsAre("floorB"));
    // A quarter turn maps a cube onto itself, so the result is the same as for an unturned probe.
    EXPECT_THAT(Names(physics().OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, turn)), ElementsAre("c", "a", "b"));
}

TEST_F(PhysicsTest, OverlapsAreExactWhereTheBoundsOverlapButTheShapesDoNot) {
    // A cube turned 45 degrees about y is a diamond in the xz plane reaching 0.707 from its centre.
    Box("diamond", {0, 0, 0})->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    Sphere("ball", {0, 0, 10}, 0.5f);
    // The rotation was set after the box was made, so a step has to carry it into the world before
    // the queries.
    Step();
    struct Case {
        const char* what;
        bool box;  // a unit box probe, else a sphere
        Vector3 center;
        float radius;
        bool hits;
    };
    // The diamond covers |x| + |z| up to 0.707. A box probe at 0.9, 0.9 has its near corner at
    // 0.4, 0.4, whose sum 0.8 misses, while at 0.85 the corner's sum is 0.7 and hits. Against the
    // ball, the corner at 0.4, 10.4 is 0.566 from the centre, more than the radius 0.5. Exact
    // contact counts as a hit: two radii of 0.5 at distance 1 touch, at 1.01 they do not.
    const Case cases[] = {
        {"box probe short of the diamond's side", true, {0.9f, 0, 0.9f}, 0, false},
        {"box probe across the diamond's side", true, {0.85f, 0, 0.85f}, 0, true},
        {"box probe face to face with the ball", true, {0, 0, 11}, 0, true},
        {"box probe corner short of the ball", true, {0.9f, 0, 10.9f}, 0, false},
        {"sphere short of the diamond's side", false, {0.6f, 0, 0.6f}, 0.2f, false},
        {"sphere on the diamond's corner", false, {0.9f, 0, 0}, 0.2f, true},
        {"sphere touching the ball", false, {0, 0, 11}, 0.5f, true},
        {"sphere short of the ball", false, {0, 0, 11.01f}, 0.5f, false},
    };
    for (const Case& c : cases) {
        // The radius is unused for box probes, which is why their rows give 0.
        std::vector<Ref<Collider>> hits = c.box ? physics().OverlapBox(c.center, {0.5f, 0.5f, 0.5f}, Quaternion::identity())
                                                : physics().OverlapSphere(c.center, c.radius);
        EXPECT_EQ(!hits.empty(), c.hits) << c.what;
    }
}

TEST_F(PhysicsTest, SweepsListStartOverlapsFirstThenByDistance) {
    Box("near", {0, 0, 3});
    Box("far", {0, 0, 6});
    Box("start", {0.5f, 0, 0});
    Box("behind", {0, 0, -3});

    // Distances are how far the sphere's centre travels, not where the surface lies: near has its
    // face at z 2.5, less the radius 0.5 gives 2, and far gives 5.5 - 0.5 = 5. The box at start
    // already covers the origin, so it comes first with distance 0, and behind is never met.
    std::vector<RaycastHit> hits = physics().SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward(), 10);
    ASSERT_THAT(Names(hits), ElementsAre("start", "near", "far"));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[1].distance, 2.0f, 0.05f);
    EXPECT_NEAR(hits[2].distance, 5.0f, 0.05f);
    EXPECT_NEAR(hits[1].normal.z, -1.0f, 1e-3f);

    std::vector<RaycastHit> boxHits =
        physics().BoxCastAll({0, 0, 0}, {0.25f, 0.25f, 0.25f}, Vector3::forward(), Quaternion::identity(), 4);
    // The probe's front is 0.25 ahead of its centre, so near is met after 2.25 but far only after
    // 5.25, past the length of 4.
    EXPECT_THAT(Names(boxHits), ElementsAre("start", "near"));
}

TEST_F(PhysicsTest, QueriesSeeLayersAsTheyAreNowAndBodiesWhereTheyStoodAtTheLastStep) {
    const uint32_t monsters = Layers::GetMask({"Monster"});
    BoxCollider* crate = Box("crate", {0, 0, 3});
    SphereCollider* ball = Sphere("ball", {0, 0, 6}, 0.5f);
    Rigidbody* rb = Body(ball, BodyType::Kinematic);
    Step();
    // Both objects are still on their first layer, so the mask finds nothing; this shows that the
    // later hits come from the layer change.
    EXPECT_THAT(Names(physics().RaycastAll({0, 0, 0}, Vector3::forward(), 10, monsters)), IsEmpty());

    // Moved to the layer between steps: every kind of query finds it at once, and no longer
    // under its old layer.
    crate->gameObject().SetLayer(Layers::NameToLayer("Monster"));
    ball->gameObject().SetLayer(Layers::NameToLayer("Monster"));
    EXPECT_THAT(Names(physics().RaycastAll({0, 0, 0}, Vector3::forward(), 10, monsters)), ElementsAre("crate", "ball"));
    EXPECT_THAT(Names(physics().SphereCastAll({0, 0, 0}, 0.2f, Vector3::forward(), 10, monsters)),
                ElementsAre("crate", "ball"));
    EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 6}, 0.1f, monsters)), ElementsAre("ball"));
    EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 6}, 0.1f, Layers::GetMask({"Default"}))), IsEmpty());

    // A kinematic body moved by hand is found where it stood until the step takes it along.
    rb->MovePosition({5, 0, 6});
    // MovePosition only sets a target for the next step, so the query still answers from the old
    // place.
    EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 6}, 0.1f, monsters)), ElementsAre("ball"));
    Step();
    EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 6}, 0.1f, monsters)), IsEmpty());
    EXPECT_THAT(Names(physics().OverlapSphere({5, 0, 6}, 0.1f, monsters)), ElementsAre("ball"));
}

TEST_F(PhysicsTest, RaycastFindsClosestAndAllFilteredByMaskAndTriggers) {
    int monster = Layers::NameToLayer("Monster");
    Box("wall", {0, 0, 8});
    Box("ghost", {0, 0, 2}, Vector3::one(), true);
    Box("enemy", {0, 0, 5})->gameObject().SetLayer(monster);

    // The direction has length 2 on purpose: the distance still comes out as 1.5 units to the
    // ghost's face, so the cast must normalise it rather than measure in multiples of it.
    std::optional<RaycastHit> hit = physics().Raycast({0, 0, 0}, {0, 0, 2}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "ghost");
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    EXPECT_THAT(Names(physics().RaycastAll({0, 0, 0}, Vector3::forward(), 20)), ElementsAre("ghost", "enemy", "wall"));
    EXPECT_THAT(Names(physics().RaycastAll({0, 0, 0}, Vector3::forward(), 20, Layers::kAllLayers, false)),
                ElementsAre("enemy", "wall"));
    EXPECT_THAT(Names(physics().RaycastAll({0, 0, 0}, Vector3::forward(), 20, Layers::MaskOf(monster))),
                ElementsAre("enemy"));
    // The enemy's face is at z 4.5, just past this length.
    EXPECT_THAT(Names(physics().RaycastAll({0, 0, 0}, Vector3::forward(), 4.4f)), ElementsAre("ghost"));
    // A ray without a direction or a length hits nothing, unlike a sweep of length 0, which
    // reports overlaps.
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, Vector3::zero(), 20));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, Vector3::forward(), 0));
}

TEST_F(PhysicsTest, RaycastIsTheFirstHitOfRaycastAllInAClutteredScene) {
    // Rows of boxes and balls, some rotated, a trigger among them, two boxes in one place (equal
    // distances: the older collider wins), and one body that has moved since it was built.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j) {
            // Six columns by four rows, spread over three depths of 3, 4.1 and 5.2 so that objects
            // hide one another from many rays.
            const Vector3 at{i * 1.7f - 4, j * 1.3f - 2, 3 + (i + j) % 3 * 1.1f};
            // Odd sums of i and j give balls, even ones boxes. The trigger at i 2, j 1 is a ball,
            // since 2 + 1 is odd.
            if ((i + j) % 2) Sphere("ball", at, 0.3f + j * 0.1f, i == 2 && j == 1);
            else Box("box", at, {0.8f, 0.5f + i * 0.1f, 0.6f})->transform().SetRotation(Quaternion::Euler(0, 20.0f * j, 10.0f * i));
        }
    Box("twinA", {2.5f, -1.5f, 1.5f}, {0.4f, 0.4f, 0.4f});
    Box("twinB", {2.5f, -1.5f, 1.5f}, {0.4f, 0.4f, 0.4f});
    SceneObject* mover = Object("mover", {2, 1, 9});
    mover->AddComponent<SphereCollider>();
    mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Step();
    mover->transform().SetPosition({-1, 0.5f, 6});
    // The second step takes the mover from its first place to the new one, so a stale position in
    // either query would show up as a mismatch in the loop below.
    Step();
    int hits = 0;
    for (bool triggers : {true, false})
        for (int a = -8; a <= 8; ++a)
            for (int b = -6; b <= 6; ++b) {
                // The rays fan out from one point in 17 by 13 directions, 221 for each trigger
                // setting.
                const Vector3 dir{a * 0.08f, b * 0.07f, 1};
                const std::vector<RaycastHit> all = physics().RaycastAll({0.1f, 0.05f, -1}, dir, 30, Layers::kAllLayers, triggers);
                const std::optional<RaycastHit> first = physics().Raycast({0.1f, 0.05f, -1}, dir, 30, Layers::kAllLayers, triggers);
                ASSERT_EQ(first.has_value(), !all.empty()) << a << " " << b;
                if (!first) continue;
                ++hits;
                // The comparisons are exact, with no tolerance, because both queries must arrive
                // at the very same hit and not just a close one.
                EXPECT_EQ(first->collider, all.front().collider) << a << " " << b;
                EXPECT_EQ(first->distance, all.front().distance) << a << " " << b;
                EXPECT_EQ(first->point, all.front().point) << a << " " << b;
                EXPECT_EQ(first->normal, all.front().normal) << a << " " << b;
            }
    // Guards against passing with almost nothing hit, since rays that miss skip the comparisons.
    EXPECT_GT(hits, 100);
    const std::optional<RaycastHit> twin = physics().Raycast({2.5f, -1.5f, -1}, Vector3::forward(), 30);
    ASSERT_TRUE(twin);
    // Both twins are hit at the same distance, and twinA was made first, so it has the lower id.
    EXPECT_EQ(twin->collider->gameObject().name(), "twinA");
    // A plank turned across the ray: its bounds begin well before the ball, but the ray meets
    // it only behind the ball.
    Box("plank", {0, 5, 8}, {6, 0.2f, 0.2f})->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    Sphere("inside", {-1.5f, 5, 7.5f}, 0.3f);
    const std::optional<RaycastHit> behind = physics().Raycast({-1.5f, 5, -1}, Vector3::forward(), 30);
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->collider->gameObject().name(), "inside");
    EXPECT_THAT(Names(physics().RaycastAll({-1.5f, 5, -1}, Vector3::forward(), 30)), ElementsAre("inside", "plank"));
}

TEST_F(PhysicsTest, QueriesFindEachColliderOfABodyAndFollowItAfterSteps) {
    SceneObject* root = Object("root", {0, 0, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    root->AddComponent<BoxCollider>();
    SceneObject* arm = SceneObject::CreateChild("arm", root->transform());
    arm->transform().SetLocalPosition({1.5f, 0, 0});
    arm->AddComponent<SphereCollider>();

    // The probe covers x 0.25 to 1.25, reaching the root's box, which ends at 0.5, and the arm's
    // ball, which begins at 1. No step has run yet, so new colliders must be found at once.
    EXPECT_THAT(Names(physics().OverlapSphere({0.75f, 0, 0}, 0.5f)), ElementsAre("root", "arm"));

    rb->SetVelocity({0, 0, 30});
    Step();  // one step of 1/30 s moves the body and both colliders 1 unit along z
    EXPECT_NEAR(root->transform().position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(arm->transform().position().z, 1.0f, 1e-4f);
    EXPECT_THAT(Names(physics().OverlapSphere({0.75f, 0, 0}, 0.3f)), IsEmpty());
    EXPECT_THAT(Names(physics().OverlapSphere({0.75f, 0, 1}, 0.5f)), ElementsAre("root", "arm"));
}

TEST_F(PhysicsTest, CollidersFollowMovesMadeAboveThemInTheHierarchy) {
    // A collider whose pose only changes through an object above it, after steps that saw it
    // still: the next step finds it at its new place and no longer at the old one.
    struct Scene {
        SceneObject* top;     // holds everything
        SceneObject* mount;   // between the top and the collider
        Collider* collider;   // a unit box at (0, 0, 5) below mount
    };
    auto make = [](bool onBody) {
        SceneObject* top = Object("top", {0, 0, 0});
        // The small ball gives the body a collider at the origin, away from the places probed in
        // the cases on a body.
        if (onBody) {
            auto* rb = top->AddComponent<Rigidbody>();
            rb->SetUseGravity(false);
            top->AddComponent<SphereCollider>()->SetRadius(0.1f);
        }
        SceneObject* mount = SceneObject::CreateChild("mount", top->transform());
        SceneObject* box = SceneObject::CreateChild("box", mount->transform());
        box->transform().SetLocalPosition({0, 0, 5});
        return Scene{top, mount, box->AddComponent<BoxCollider>()};
    };
    struct Case {
        const char* name;
        bool onBody;
        std::function<void(Scene&)> change;
        Vector3 now;  // where the box's centre is after the change
    };
    // The box hangs 5 along z below the mount, and the expected places follow from that: a turn of
    // 90 degrees about y takes z to x, so 0, 0, 5 becomes 5, 0, 0. In the last case the false
    // keeps the mount's local pose, so the new parent at z -5 plus the box's 5 gives 0.
    const Case cases[] = {
        {"the top moves", false, [](Scene& s) { s.top->transform().SetPosition({20, 0, 0}); }, {20, 0, 5}},
        {"the top turns", false, [](Scene& s) { s.top->transform().SetRotation(Quaternion::Euler(0, 90, 0)); }, {5, 0, 0}},
        {"the mount moves", false, [](Scene& s) { s.mount->transform().SetLocalPosition({0, 3, 0}); }, {0, 3, 5}},
        {"the mount moves on a body", true, [](Scene& s) { s.mount->transform().SetLocalPosition({0, 3, 0}); }, {0, 3, 5}},
        {"the mount turns on a body", true,
         [](Scene& s) { s.mount->transform().SetLocalRotation(Quaternion::Euler(0, -90, 0)); }, {-5, 0, 0}},
        {"the mount moves to another parent", false,
         [](Scene& s) { s.mount->transform().SetParent(&Object("other", {0, 0, -5})->transform(), false); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty world, or the box left by the one before could answer the
        // probes.
        Clean();
        Scene s = make(c.onBody);
        // Two steps let the world see the collider at rest, so a shortcut for still objects would
        // be in effect when the change comes.
        Step(2);
        ASSERT_THAT(Names(physics().OverlapSphere({0, 0, 5}, 0.1f)), ElementsAre("box"));
        c.change(s);
        Step();
        EXPECT_THAT(Names(physics().OverlapSphere(c.now, 0.1f)), ElementsAre("box"));
        EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 5}, 0.1f)), IsEmpty());
        Step();
        EXPECT_THAT(Names(physics().OverlapSphere(c.now, 0.1f)), ElementsAre("box")) << "and stays there";
    }
    // A scale from above rebuilds the shape: the box grows to three units.
    Clean();
    Scene s = make(false);
    Step(2);
    s.mount->transform().SetLocalScale({3, 3, 3});
    Step();
    // The scale also stretches the box's offset, from z 5 to 15. Its half width is now 1.5, so x
    // 1.4 lies inside, where the unscaled box would end at 0.5.
    EXPECT_THAT(Names(physics().OverlapSphere({1.4f, 0, 15}, 0.05f)), ElementsAre("box"));
}

TEST_F(PhysicsTest, QueriesFindABodyFlyingFreeOfTheSimulationWhereItIs) {
    // The same bullet-like body simulated and flying free on a clear path: every query finds it
    // at its new place after each step, and only there.
    for (bool free : {false, true}) {
        SCOPED_TRACE(free);
        Clean();
        SphereCollider* ball = Sphere("ball", {0, 0, 0}, 0.25f);
        ball->gameObject().SetLayer(Layers::NameToLayer("Monster"));
        Rigidbody* rb = Body(ball, BodyType::Dynamic);
        rb->SetUseGravity(false);
        rb->SetFreezeRotation(true);
        rb->SetFliesFree(free);
        rb->SetVelocity({0, 0, 30});
        const uint32_t monsters = Layers::GetMask({"Monster"});
        for (int i = 1; i <= 3; ++i) {
            Step();  // 1 unit along z a step
            // A free body is left out of the simulated count, which proves that the two rounds
            // really take different paths while the queries below must agree.
            EXPECT_EQ(physics().simulatedBodyCount(), free ? 0u : 1u);
            const Vector3 at{0, 0, static_cast<float>(i)};
            EXPECT_THAT(Names(physics().OverlapSphere(at, 0.1f, monsters)), ElementsAre("ball")) << i;
            // The last position is 1 unit away, far more than the two radii of 0.25 and 0.1
            // together, so a hit here would mean a stale entry.
            EXPECT_THAT(Names(physics().OverlapSphere(at - Vector3{0, 0, 1}, 0.1f, monsters)), IsEmpty()) << i;
            EXPECT_THAT(Names(physics().RaycastAll({5, 0, at.z}, {-1, 0, 0}, 10, monsters)), ElementsAre("ball")) << i;
            EXPECT_THAT(Names(physics().SphereCastAll({0, 3, at.z}, 0.1f, {0, -1, 0}, 5, monsters)), ElementsAre("ball")) << i;
        }
    }
}

TEST_F(PhysicsTest, OverlapsFindEveryColliderOfACrowdAsItGrowsAndItsBodiesMove) {
    // Enough colliders that the trees are rebuilt as they grow; bodies join where they stand,
    // away from the origin, and are found there before and after they move.
    std::vector<Rigidbody*> bodies;
    auto crowd = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            // Ten to a row, 3 apart in x and z, so c13 stands at 9, 0, 3.
            BoxCollider* c = Box("c" + std::to_string(k), {static_cast<float>(k % 10) * 3, 0, static_cast<float>(k / 10) * 3});
            if (k % 3 == 0) {
                // The body is added after the collider already exists, so the collider has to pass
                // from standing alone to belonging to a body without being lost or found twice.
                Rigidbody* rb = Body(c, BodyType::Dynamic);
                rb->SetUseGravity(false);
                bodies.push_back(rb);
            }
        }
    };
    auto expectAll = [&](int count, float dz) {
        for (int k = 0; k < count; ++k) {
            // Only each third collider has a body, so dz shifts those alone; the rest must stay
            // findable where they were.
            const float z = static_cast<float>(k / 10) * 3 + (k % 3 == 0 ? dz : 0);
            const Vector3 at{static_cast<float>(k % 10) * 3, 0, z};
            EXPECT_THAT(Names(physics().OverlapSphere(at, 0.2f)), ElementsAre("c" + std::to_string(k))) << k;
            // Halfway between neighbours there is a gap from 0.5 to 2.5, and the probe fills only
            // 1.3 to 1.7 of it, so a hit means a collider in the wrong place.
            EXPECT_THAT(Names(physics().OverlapSphere(at + Vector3{1.5f, 0, 0}, 0.2f)), IsEmpty()) << k;
        }
    };
    crowd(0, 20);
    expectAll(20, 0);
    // The first 20 stay in the world, and the check after this covers them again along with the
    // 100 new ones.
    crowd(20, 120);
    expectAll(120, 0);
    for (Rigidbody* rb : bodies) rb->SetVelocity({0, 0, 30});
    Step();  // the bodies move 1 unit along z
    expectAll(120, 1);
}

TEST_F(PhysicsTest, ScaleAppliesToColliderSizes) {
    BoxCollider* box = Box("box", {0, 0, 0});
    box->transform().SetLocalScale({4, 1, 1});
    SphereCollider* ball = Sphere("ball", {0, 0, 10}, 0.5f);
    ball->transform().SetLocalScale({1, 3, 1});
    Step();
    EXPECT_THAT(Names(physics().OverlapSphere({1.9f, 0, 0}, 0.05f)), ElementsAre("box"));
    // A sphere stays a sphere: its radius takes the largest axis of the scale, here y, so 0.5
    // becomes 1.5 and it reaches z 11.5 although z itself is not scaled.
    EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 11.4f}, 0.05f)), ElementsAre("ball"));
    EXPECT_NEAR(box->WorldHalfExtents().x, 2.0f, 1e-6f);
    EXPECT_NEAR(ball->WorldRadius(), 1.5f, 1e-6f);

    // A scale changed later is picked up at the next step.
    box->transform().SetLocalScale({1, 1, 1});
    Step();
    EXPECT_THAT(Names(physics().OverlapSphere({1.9f, 0, 0}, 0.05f)), IsEmpty());
}

TEST_F(PhysicsTest, ClosestPointIsOnTheSurfaceOrThePointItself) {
    BoxCollider* box = Box("box", {10, 0, 0}, {2, 2, 2});
    box->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    box->SetCenter({0, 1, 0});
    SphereCollider* ball = Sphere("ball", {0, 0, 0}, 1.0f);
    ball->transform().SetLocalScale({2, 2, 2});

    struct Case {
        const Collider* collider;
        Vector3 query, expected;
    };
    // Half the diagonal of the box's 2 by 2 footprint, about 1.414, which is how far its corner
    // reaches along z after the turn of 45 degrees.
    const float d = std::sqrt(2.0f);
    const Case cases[] = {
        {ball, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},  // inside: the point itself
        {ball, {0, 5, 0}, {0, 2, 0}},              // radius scaled to 2
        {box, {10, 1, 0}, {10, 1, 0}},             // the centre, lifted by the scaled offset
        {box, {10, 1, 5}, {10, 1, d}},             // turned box: its corner faces +z
        {box, {10, 9, 0}, {10, 2, 0}},             // above the top face
    };
    for (const Case& c : cases) {
        // No step has run since the transforms were changed, so the answer has to come from the
        // collider's present pose and scale.
        Vector3 p = PhysicsWorld::ClosestPoint(*c.collider, c.query);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST_F(PhysicsTest, BadSizesAndLayerNamesAreClampedOrRefusedWithALogLine) {
    LogCapture capture;
    BoxCollider* box = Box("box", {0, 0, 0}, {0, -1, 2});
    EXPECT_EQ(box->size(), Vector3(Collider::kMinExtent, Collider::kMinExtent, 2));
    SphereCollider* ball = Sphere("ball", {0, 0, 0}, -3);
    EXPECT_EQ(ball->radius(), Collider::kMinExtent);
    Rigidbody* rb = Body(ball, BodyType::Dynamic);
    rb->SetMass(0);
    EXPECT_EQ(rb->mass(), Rigidbody::kMinMass);
    // Two box sides, 0 and -1, then the radius -3 and the mass 0, each with its own line.
    EXPECT_EQ(capture.Count("not positive"), 4);
    Step();  // degenerate shapes still simulate without trouble

    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(capture.Count("empty layer name"), 1);
    Layers::SetLayerCollision(0, 40, false);
    EXPECT_TRUE(capture.Contains("out of range"));
}

// Looking up an unknown name gives it the next free index, so the order of the lookups decides the
// numbers. The test needs a table where just 0 to 5 are taken, since Extra0 must get 6.
TEST_F(PhysicsTest, LayersAreNamedUpToThirtyTwo) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("PlayerActor"), 1);
    EXPECT_EQ(Layers::NameToLayer("Floor"), 5);
    EXPECT_EQ(Layers::LayerToName(2), "Monster");
    // Monster is layer 2 and PlayerActor layer 1, so bits 2 and 1 are set, whatever the order of
    // the names.
    EXPECT_EQ(Layers::GetMask({"Monster", "PlayerActor"}), 0b110u);
    int first = Layers::NameToLayer("Extra0");
    EXPECT_EQ(first, 6);
    EXPECT_EQ(Layers::NameToLayer("Extra0"), first);
    // Takes up the remaining indices, so that the next new name finds no room.
    for (int i = 1; i < Layers::kCount - 6; ++i) EXPECT_EQ(Layers::NameToLayer("Extra" + std::to_string(i)), 6 + i);
    LogCapture capture;
    EXPECT_EQ(Layers::NameToLayer("OneTooMany"), -1);
    EXPECT_TRUE(capture.Contains("no free layer"));
    EXPECT_EQ(Layers::LayerToName(32), "");
    // A name that gets no layer adds no bit to the mask, rather than shifting by -1.
    EXPECT_EQ(Layers::GetMask({"OneTooMany"}), 0u);
}

}  // namespace
}  // namespace physics_test
