/*
 * Drives particle systems and trails through simulated frames of 1/60 s and compares what they
 * hold, and the geometry they build, with counts worked out by hand. The world, the clock and the
 * render system are process-wide, so the fixture resets the first two before and after a test and
 * stops the third afterwards. Frames move time on for the components in the world, while Emit,
 * Advance and BuildGeometry act at once, which lets a test check exact numbers without a frame
 * adding to them.
 */
#include <gtest/gtest.h>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        Time::Reset();
    }
    void TearDown() override {
        // A backend left running would decide through drawsFrames() whether the effects of the
        // next test emit at all.
        RenderSystem::Get().Stop();
        World::Get().Reset();
        Time::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameDriver::Get().Frame(1.0f / 60);
    }
    // The component exists before its settings arrive, so a burst or playOnAwake = false has to
    // take effect from the first frame after this call.
    static ParticleSystem* Spawn(const ParticleSystem::Settings& s) {
        auto* ps = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->SetSettings(s);
        return ps;
    }
};

ParticleSystem::Settings Make(float rate, float lifetime, float duration, bool loop, int burst) {
    ParticleSystem::Settings s;
    s.rate = rate;
    s.lifetime = lifetime;
    s.durationSeconds = duration;
    s.loop = loop;
    s.burst = burst;
    return s;
}

}  // namespace

TEST_F(EffectTest, EmissionCountsFollowRateBurstDurationAndLoop) {
    struct Case {
        const char* what;
        ParticleSystem::Settings settings;
        int frames;
        int expected;
    };
    // Expected counts are rate times emitting seconds plus bursts, less what has died. Without a
    // duration, 180 frames are 3 s, so 10 * 3 + 2 = 32. With lives of 0.25 s at 60 a second, only
    // the last 15 are alive.
    const Case cases[] = {
        {"rate for a second", Make(20, 5, 1, false, 0), 60, 20},
        {"rate stops at the end of the cycle", Make(20, 5, 0.5f, false, 0), 90, 10},
        {"burst at start", Make(0, 5, 1, false, 7), 1, 7},
        {"burst once per loop", Make(0, 5, 0.5f, true, 3), 72, 9},  // bursts at 0, 0.5 and 1.0 s
        {"no duration emits on", Make(10, 5, 0, false, 2), 180, 32},
        {"short lives die off", Make(60, 0.25f, 0, false, 0), 120, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Get().Reset();
        ParticleSystem* ps = Spawn(c.settings);
        Frames(c.frames);
        EXPECT_EQ(ps->particleCount(), c.expected);
    }
}

TEST_F(EffectTest, StopLetsParticlesPlayOutAndClearRemovesThem) {
    ParticleSystem* ps = Spawn(Make(30, 0.5f, 0, false, 0));
    Frames(30);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 15);
    ps->Stop();
    // Ten frames are 0.17 s of a 0.5 s life, so the youngest particles remain; after forty, 0.67
    // s, the last has died.
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    // No frame runs between Play and the count, so the rate adds nothing to the five.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(EffectTest, ParticlesMoveAtSpeedCapAtMaximumAndBuildOneQuadEach) {
    ParticleSystem::Settings s = Make(0, 10, 1, false, 0);
    s.playOnAwake = false;
    s.speed = 3;
    s.maxParticles = 50;
    ParticleSystem* ps = Spawn(s);
    ps->transform().SetPosition({1, 2, 3});
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 0);  // not played
    ps->Emit(80);
    ASSERT_EQ(ps->particleCount(), 50);
    // Half a second at speed 3 puts a particle 1.5 from the emitter, whatever its direction.
    ps->Advance(0.5f);
    for (const auto& p : ps->particles()) EXPECT_NEAR(Vector3::Distance(p.position, {1, 2, 3}), 1.5f, 1e-4f);

    EffectGeometry g;
    ps->BuildGeometry(Vector3::right(), Vector3::up(), g);
    // Fifty quads of 4 vertices and 6 indices.
    EXPECT_EQ(g.vertices.size(), 200u);
    EXPECT_EQ(g.indices.size(), 300u);
    EXPECT_LT(g.vertices[0].color.a, 1.0f);  // fading with age
}

TEST_F(EffectTest, TrailDropsPointsWhileMovingAndForgetsOldOnes) {
    auto* trail = SceneObject::Create("bullet")->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.1f);
    for (int i = 0; i < 10; ++i) {
        trail->transform().SetPosition({0, 0, 0.2f * i});
        Frames(1);
    }
    // Steps of 0.2 exceed the minimum distance of 0.1, and ten frames are shorter than the 0.5 s a
    // point lasts.
    EXPECT_EQ(trail->positionCount(), 10);
    Frames(60);  // standing still: the old points expire, one stays where it stopped
    EXPECT_LE(trail->positionCount(), 1);

    trail->Clear();
    for (int i = 0; i < 5; ++i) {
        trail->transform().SetPosition({0.2f * i, 0, 0});
        Frames(1);
    }
    // Moved without a frame, so no point is dropped here and the geometry must add the object's
    // position itself.
    trail->transform().SetPosition({1.5f, 0, 0});
    EffectGeometry g;
    trail->BuildGeometry({0, 10, 0}, g);
    EXPECT_EQ(g.vertices.size(), 2u * 6);  // five points and the object's own position
    EXPECT_EQ(g.indices.size(), 6u * 5);
}

TEST_F(EffectTest, WhereFramesAreNotDrawnNoParticlesOrTrailPointsAreMade) {
    struct Case {
        const char* backend;
        bool drawn;
    };
    for (const Case c : {Case{"null", true}, Case{"none", false}}) {
        SCOPED_TRACE(c.backend);
        World::Get().Reset();
        ASSERT_TRUE(RenderSystem::Get().Start(c.backend, 320, 240));
        EXPECT_EQ(RenderSystem::Get().drawsFrames(), c.drawn);
        // The burst of 4 gives particles from the first frame where frames are drawn, so zero can
        // only come from the backend.
        ParticleSystem* ps = Spawn(Make(20, 5, 0, false, 4));
        auto* trail = SceneObject::Create("bullet")->AddComponent<TrailRenderer>();
        for (int i = 0; i < 10; ++i) {
            trail->transform().SetPosition({0, 0, 0.2f * i});
            Frames(1);
        }
        EXPECT_EQ(ps->particleCount() > 0, c.drawn);
        EXPECT_EQ(trail->positionCount() > 0, c.drawn);
        RenderSystem::Get().Stop();
    }
    // Without a backend running (before start-up, in tests) effects run as where frames are drawn.
    EXPECT_TRUE(RenderSystem::Get().drawsFrames());
}
