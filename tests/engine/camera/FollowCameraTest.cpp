/*
 * Moves a hero, runs frames of 1/60 second and compares the following camera's pose with the
 * hero's position plus the offset (0, 12, -8). The fixture builds both objects anew and notes the
 * camera's rotation before anything can shake it. World and Time are global, so both are reset
 * before and after each test, which also undoes a changed time scale. Each test sets the noise
 * amplitude it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/camera/FollowCamera.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
class FollowCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        Time::Reset();
        hero = SceneObject::Create("hero");
        SceneObject* camObj = SceneObject::Create("cam");
        camObj->transform().SetEulerAngles({50, 0, 0});
        // Read before FollowCamera is added, so it is the scene's own rotation, free of noise.
        rotation = camObj->transform().rotation();
        cam = camObj->AddComponent<FollowCamera>();
        cam->SetFollow(&hero->transform());
        cam->SetFollowOffset({0, 12, -8});
        cam->SetNoiseProfile(NoiseProfile::Shake());
    }
    void TearDown() override {
        World::Get().Reset();
        Time::Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) FrameDriver::Get().Frame(1.0f / 60);
    }
    Transform& camera() { return cam->transform(); }

    SceneObject* hero = nullptr;
    FollowCamera* cam = nullptr;
    Quaternion rotation;
};
}  // namespace

TEST_F(FollowCameraTest, KeepsItsOffsetWithoutShakeAtGainZero) {
    EXPECT_FLOAT_EQ(cam->noiseFrequencyGain(), 30);
    cam->SetNoiseAmplitudeGain(0);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{5, 0, 3}, Vector3{-7, 1, 20}}) {
        hero->transform().SetPosition(p);
        Frames(3);
        // The offset is applied along the world's axes although the camera is pitched by 50
        // degrees: a hero at (5, 0, 3) puts it at (5, 12, -5). At gain 0 nothing is added, so
        // exact equality holds.
        EXPECT_EQ(camera().position(), p + Vector3(0, 12, -8));
        EXPECT_EQ(camera().rotation(), rotation);
    }
}

TEST_F(FollowCameraTest, NoiseShakesAroundThePoseWithoutDrifting) {
    hero->transform().SetPosition({1, 0, 1});
    cam->SetNoiseAmplitudeGain(6);
    float largest = 0, turned = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The peak over a second of frames is kept, as the noise may be near zero in any single
        // one.
        largest = std::max(largest, Vector3::Distance(camera().position(), {1, 12, -7}));
        turned = std::max(turned, Quaternion::Angle(camera().rotation(), rotation));
    }
    EXPECT_GT(largest, 0.01f);
    // Noise piling up on the previous frame's pose could wander past this bound.
    EXPECT_LT(largest, 1.0f);
    EXPECT_GT(turned, 0.05f);
    // Back to gain 0: exactly on the offset, with the rotation the scene gave it.
    cam->SetNoiseAmplitudeGain(0);
    Frames(1);
    EXPECT_EQ(camera().position(), Vector3(1, 12, -7));
    EXPECT_LT(Quaternion::Angle(camera().rotation(), rotation), 1e-3f);
}

TEST_F(FollowCameraTest, NoiseTimeStandsStillWithTheGame) {
    cam->SetNoiseAmplitudeGain(3);
    Frames(5);
    Time::SetTimeScale(0);
    // One frame runs at scale 0 before the pose is taken, so the reference itself belongs to
    // stopped time.
    Frames(1);
    Vector3 frozen = camera().position();
    Frames(10);
    EXPECT_EQ(camera().position(), frozen);
    Time::SetTimeScale(1);
    Frames(2);
    EXPECT_NE(camera().position(), frozen);
}

TEST_F(FollowCameraTest, ExplicitStepsAndALostTarget) {
    cam->SetAutoStep(false);
    cam->SetNoiseAmplitudeGain(0);
    hero->transform().SetPosition({4, 0, 0});
    Frames(2);
    EXPECT_EQ(camera().position(), Vector3(0, 0, 0));  // not stepped
    // An explicit step places the camera at once, with no frame needed.
    cam->Step(1.0f / 60);
    EXPECT_EQ(camera().position(), Vector3(4, 12, -8));
    Destroy(hero);
    Frames(1);
    cam->Step(1.0f / 60);
    // The camera must answer null for a destroyed target, and stepping without one leaves its pose
    // alone.
    EXPECT_EQ(cam->follow(), nullptr);
    EXPECT_EQ(camera().position(), Vector3(4, 12, -8));  // stays where it was
}
