/*
 * Drives the physics world by hand and checks where bodies end up, how fast they move and how many
 * steps the world has counted. The tests build objects through the fixture, set motion on the
 * body, step, and read the result back mostly from the object's transform, which covers the path
 * from simulation to scene. Tests that loop over variants call Clean() in each pass, because the
 * fixture itself cleans only before and after a whole test. The last test compares two runs of the
 * same scene with each other instead of with fixed numbers.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"

namespace physics_test {
namespace {

// The step length is used as given, with no splitting into fixed slices: at speed 3, 0.5 s gives x
// = 1.5 and a further 0.01 s gives 1.53, while the counter goes up by one per call.
TEST_F(PhysicsTest, StepAdvancesExactlyTheGivenTime) {
    BoxCollider* box = Box("box", {0, 0, 0});
    Rigidbody* rb = Body(box, BodyType::Dynamic);
    rb->SetUseGravity(false);
    rb->SetVelocity({3, 0, 0});

    physics().Step(0.5f);
    EXPECT_NEAR(box->transform().position().x, 1.5f, 1e-5f);
    physics().Step(0.01f);
    EXPECT_NEAR(box->transform().position().x, 1.53f, 1e-5f);
    EXPECT_EQ(physics().stepCount(), 2u);

    // The capture has to exist before the bad calls. Zero and negative times change neither the
    // position nor the step count, and the two calls together leave exactly one matching log
    // entry.
    LogCapture capture;
    physics().Step(0);
    physics().Step(-1);
    EXPECT_NEAR(box->transform().position().x, 1.53f, 1e-5f);
    EXPECT_EQ(physics().stepCount(), 2u);
    EXPECT_EQ(capture.Count("invalid time"), 1);
}

TEST_F(PhysicsTest, NothingMovesWithoutAStepWhateverTheFrames) {
    BoxCollider* box = Box("box", {0, 5, 0});
    Body(box, BodyType::Dynamic);
    Time::Reset();
    // Frames run first with time stopped and then at normal speed, so neither setting may cause a
    // physics step; only an explicit Step() moves the box.
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) FrameDriver::Get().Frame(1.0f / 60);
    Time::SetTimeScale(1);
    for (int i = 0; i < 10; ++i) FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(box->transform().position(), Vector3(0, 5, 0));
    EXPECT_EQ(physics().stepCount(), 0u);

    physics().Step(0.1f);  // semi-implicit Euler: v = g dt, then x += v dt
    // From rest, v = -9.81 * 0.1 = -0.981 and the move is v * 0.1 = -0.0981, so y is about 4.9019.
    // Updating the position before the velocity would leave the box at 5.
    EXPECT_NEAR(box->transform().position().y, 5 - 9.81f * 0.01f, 1e-4f);
    // The time scale and clock are global and the fixture's Clean() makes no Time call, so the
    // test puts them back itself.
    Time::Reset();
}

TEST_F(PhysicsTest, GravityAndDragApplyToDynamicBodiesOnly) {
    Rigidbody* floating = Body(Box("floating", {0, 0, 0}), BodyType::Dynamic);
    floating->SetUseGravity(false);
    Rigidbody* kinematic = Body(Box("kinematic", {5, 0, 0}), BodyType::Kinematic);
    Rigidbody* dragged = Body(Box("dragged", {-5, 0, 0}), BodyType::Dynamic);
    dragged->SetUseGravity(false);
    dragged->SetDrag(3);
    dragged->SetVelocity({10, 0, 0});

    // After three steps of 1/30 s the dragged body has slowed from 10 to 10 / 1.331, about 7.51.
    Step(3);
    EXPECT_EQ(floating->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(kinematic->transform().position(), Vector3(5, 0, 0));
    // Each step scales the velocity by 1 / (1 + 3 / 30).
    EXPECT_NEAR(dragged->velocity().x, 10 / (1.1f * 1.1f * 1.1f), 1e-3f);

    physics().SetGravity({0, 0, 0});
    dragged->SetDrag(0);
    // This body keeps its own gravity switched on, so only the zero world gravity can hold it at y
    // = 10.
    Rigidbody* faller = Body(Box("faller", {0, 10, 0}), BodyType::Dynamic);
    Step();
    EXPECT_EQ(faller->transform().position(), Vector3(0, 10, 0));
}

TEST_F(PhysicsTest, KinematicMovesLandAtTheStepAndGiveVelocity) {
    BoxCollider* box = Box("mover", {0, 0, 0});
    Rigidbody* rb = Body(box, BodyType::Kinematic);
    rb->MovePosition({1, 0, 0});
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(box->transform().position(), Vector3(0, 0, 0));  // only at the step

    Step();
    EXPECT_EQ(box->transform().position(), Vector3(1, 0, 0));
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-6f);
    // The velocity is derived from the move: 1 unit in 1/30 s is 30 units per second.
    EXPECT_NEAR(rb->velocity().x, 30.0f, 1e-2f);
    // A yaw of 90 degrees turns the forward axis onto +x, which shows that the rotation landed in
    // the same step as the position.
    EXPECT_NEAR(box->transform().forward().x, 1.0f, 1e-5f);

    // Without a new move it stays, and its velocity drops to zero.
    Step();
    EXPECT_EQ(box->transform().position(), Vector3(1, 0, 0));
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, TransformMovesArePushedAtTheNextStep) {
    BoxCollider* wall = Box("wall", {0, 0, 0});
    Rigidbody* rb = Body(Box("ball", {0, 10, 0}), BodyType::Dynamic);
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 3});
    // The first step registers both objects at their old places and carries the ball to z = 0.1,
    // so the next step has a real change to pick up.
    Step();

    wall->transform().SetPosition({20, 0, 0});
    // This also sets z back to 0, so the z of 0.1 expected below comes from one new step at speed
    // 3, not from the earlier one.
    rb->transform().SetPosition({-20, 0, 0});
    Step();
    // One hit at the new place and none at the old one prove that the wall was moved, not copied
    // or left behind. The ball is far away at x = -20 and cannot be the hit.
    EXPECT_EQ(physics().OverlapSphere({20, 0, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, 0.1f).empty());
    // The teleported body keeps its velocity from the new place.
    EXPECT_NEAR(rb->transform().position().x, -20.0f, 1e-5f);
    EXPECT_NEAR(rb->transform().position().z, 0.1f, 1e-5f);
}

TEST_F(PhysicsTest, BouncinessDecidesTheRebound) {
    for (float bounce : {0.0f, 1.0f}) {
        SCOPED_TRACE(bounce);
        Clean();
        // The floor's top face is at y = -0.5 + 0.5 = 0, so the ball of radius 0.5 touches it with
        // its centre at 0.5. A lowest point under 0.6 therefore means it has landed.
        BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
        floor->SetMaterial({0.6f, bounce});
        SphereCollider* ball = Sphere("ball", {0, 2, 0}, 0.5f);
        ball->SetMaterial({0.6f, bounce});
        Body(ball, BodyType::Dynamic);
        // Both start values lie outside the ball's range, so the first reading replaces them.
        // Heights count as a rebound only once the ball has been below 0.6; otherwise the start of
        // the fall at y = 2 could pass for a bounce.
        float lowest = 10, highestAfter = -10;
        for (int i = 0; i < 60; ++i) {
            Step();
            float y = ball->transform().position().y;
            if (y < lowest) lowest = y;
            else if (lowest < 0.6f) highestAfter = std::max(highestAfter, y);
        }
        EXPECT_LT(lowest, 0.6f);
        if (bounce > 0)
            EXPECT_GT(highestAfter, 1.5f);
        else
            EXPECT_LT(highestAfter, 0.6f);
    }
}

// The crate is tilted by 30 degrees, so it meets the floor with an edge and the impact tries to
// turn it. The unfrozen pass must turn by more than 5 degrees; without it, the frozen pass could
// succeed merely because nothing pushed the crate round.
TEST_F(PhysicsTest, FrozenRotationSurvivesALandingOnAnEdge) {
    for (bool freeze : {false, true}) {
        SCOPED_TRACE(freeze);
        Clean();
        Box("floor", {0, -0.5f, 0}, {10, 1, 10});
        BoxCollider* crate = Box("crate", {0, 1.2f, 0});
        Quaternion tilt = Quaternion::Euler(0, 0, 30);
        crate->transform().SetRotation(tilt);
        Body(crate, BodyType::Dynamic)->SetFreezeRotation(freeze);
        Step(45);
        float turned = Quaternion::Angle(crate->transform().rotation(), tilt);
        if (freeze)
            EXPECT_LT(turned, 0.01f);
        else
            EXPECT_GT(turned, 5.0f);
    }
}

// A free-flying body must leave the simulation only where that changes nothing: each scene runs
// once simulated and once flying free, and path and reports must match step for step.
TEST_F(PhysicsTest, AFreeFlyingBodyMovesAndReportsAsASimulatedOne) {
    struct Scene {
        const char* name;
        bool gravity;
        bool collider;
        Vector3 start;
        Vector3 velocity;
        bool simulatedAtTheEnd;  // whether it ends near something it can collide with
        const char* report;      // a report the scene must produce, if any
    };
    // A run lasts 75 steps, or 2.5 s, which decides where each scene ends. Falling in the open
    // covers about 31 units and stops well above the floor's top at y = -40, while the landing
    // scene starts at y = -38 and arrives early. At speed -6 the ghost scene ends at x = -15,
    // right among the ghosts.
    const Scene scenes[] = {
        {"open flight", false, true, {}, {0, 0, 9}, false, nullptr},
        {"falls in the open", true, true, {}, {1, 0, 0}, false, nullptr},
        {"bounces off a wall and flies on", false, true, {}, {6, 0, 0}, false, "mover:CollisionEnter:wall"},
        {"passes a trigger", false, true, {}, {0, 0, -6}, false, "mover:TriggerEnter:gate"},
        {"lands on the floor", true, true, {10, -38, 10}, {}, true, "mover:CollisionEnter:floor"},
        {"has no collider", true, false, {}, {2, 0, 0}, false, nullptr},
        {"ends among bodies of a layer it does not collide with", false, true, {}, {-6, 0, 0}, false, nullptr},
        // The part's body has another part on a layer the mover collides with, so they pair.
        {"turns back at a part on a layer it does not collide with", false, true, {}, {0, 3, 0}, false, nullptr},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        std::vector<std::vector<Vector3>> paths;
        std::vector<std::vector<std::string>> reports;
        // The simulated run comes first, so index 0 of paths and reports is the reference and
        // index 1 the free flight.
        for (bool free : {false, true}) {
            // This drops the layer settings along with the objects, so the Ghosts layer and its
            // matrix entry must be set up again in each run.
            Clean();
            Box("floor", {0, -40.5f, 0}, {60, 1, 60});
            Box("wall", {4, 0, 0}, {1, 4, 4})->SetMaterial({0, 1});
            Box("gate", {0, 0, -4}, {4, 4, 0.5f}, true);
            const int ghosts = Layers::NameToLayer("Ghosts");
            Layers::SetLayerCollision(0, ghosts, false);
            // The remainder picks x = -15 or -14 and the integer division picks z = -0.5 or 0.5,
            // which gives a two by two block.
            for (int k = 0; k < 4; ++k) Box("ghost", {-15.0f + k % 2, 0, k / 2 - 0.5f})->gameObject().SetLayer(ghosts);
            BoxCollider* totem = Box("totem", {6, 6, 6});
            Body(totem, BodyType::Kinematic);
            SceneObject* part = Object("part", {0, 4, 0});
            part->transform().SetParent(&totem->transform());
            part->SetLayer(ghosts);
            part->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
            SceneObject* mover = Object("mover", scene.start);
            if (scene.collider) mover->AddComponent<SphereCollider>()->SetRadius(0.3f);
            Listen(*mover);
            auto* rb = mover->AddComponent<Rigidbody>();
            rb->SetUseGravity(scene.gravity);
            rb->SetFreezeRotation(true);
            rb->SetVelocity(scene.velocity);
            rb->SetFliesFree(free);
            std::vector<Vector3> path;
            for (int i = 0; i < 75; ++i) {
                Step();
                path.push_back(mover->transform().position());
            }
            // The totem's body is simulated as well.
            EXPECT_EQ(physics().simulatedBodyCount(), !free || scene.simulatedAtTheEnd ? 2u : 1u);
            paths.push_back(path);
            // Take() also empties the log, which Clean() does not, so the reports of one run
            // cannot leak into the next.
            reports.push_back(Take());
        }
        EXPECT_EQ(reports[1], reports[0]);
        if (scene.report) EXPECT_NE(std::find(reports[0].begin(), reports[0].end(), scene.report), reports[0].end());
        // This must stop the test on failure, since the loop below indexes both paths by the
        // length of the first.
        ASSERT_EQ(paths[1].size(), paths[0].size());
        for (size_t i = 0; i < paths[0].size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Vector3::Distance(paths[1][i], paths[0][i]), 0.0f, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace physics_test
