// Trajectories flown on a real body, step by step in 32-bit time: each step the trajectory's
// clock, then its Update, then the physics step, as a bullet's logic step does.
#include <cmath>
#include <memory>

#include "TrailData.pb.h"
#include "combat/actors/TotalAttData.h"
#include "combat/trails/BoomerangTrail.h"
#include "combat/trails/CurveTrail.h"
#include "combat/trails/DelayTrackTrail.h"
#include "combat/trails/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/BulletFixture.h"

namespace game::test {
namespace {

// Reports a monster bullet slow of 0.2 as the hero's only attribute, so a launch speed of 10 comes
// out as 10 * (1 - 0.2) = 8 where the slow applies.
class MonsterSlowSource : public HeroAttributeSource {
public:
    AttTable EquipTotalAtts() const override { return {{AttType::MonsterBulletSlow, 0.2f}}; }
};

class TrailTest : public BulletFixture {
protected:
    // The source is removed before the totals are reloaded. In the other order the reload would
    // read the slow again and carry it into the next test.
    void TearDown() override {
        HeroAttributeSource::Install(nullptr);
        TotalAttData::GetIns().ReloadTotalAtt();
        BulletFixture::TearDown();
    }
    // Launches a trajectory from text on a collider-less body.
    Trail& Fly(const std::string& text, engine::Vector3 velocity, EntityGroupType group = EntityGroupType::Player,
               float lifetime = 100, engine::Vector3 pos = {}, engine::Ref<engine::SceneObject> anchor = nullptr) {
        // Each call builds a new body and replaces m_trail, so a Trail reference returned by an
        // earlier call dangles once Fly runs again.
        const rec::TrailData data = ParseText<rec::TrailData>(text);
        m_rig = Trail::CreatRig(data, "rig", pos, engine::Quaternion::identity(), rec::BulletData());
        m_rig->gameObject().SetLayer(engine::Layers::NameToLayer("PlayerAttack"));
        m_trail = Trail::CreatTrail(data);
        EXPECT_NE(m_trail, nullptr) << text;
        // Shoot sets the body's velocity itself, which lets a test read Speed() before any step
        // has run.
        m_trail->Shoot(anchor, *m_rig, pos, velocity, lifetime, group);
        return *m_trail;
    }
    // One logic step of the flight; true when its life ended.
    bool FlyStep() {
        // The end of life is read from the clock before the move, so the step that reports the end
        // still updates and moves the body once more.
        const float dt = Root().FixedDelta();
        const bool ended = m_trail->LifeTimeUpdate(dt);
        m_trail->Update(*m_rig, dt);
        engine::PhysicsWorld::Get().Step(dt);
        return ended;
    }
    float Speed() const { return m_rig->velocity().magnitude(); }
    // Yaw in degrees about the vertical axis: 0 along +z and positive towards +x, so (5, 0, 5)
    // gives 45. The factor turns radians into degrees.
    static float YawOf(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }

    // Not owned here. It points at the body of the latest Fly call.
    engine::Rigidbody* m_rig = nullptr;
    std::unique_ptr<Trail> m_trail;
};

TEST_F(TrailTest, StraightFlightEasesItsSpeed) {
    struct Case {
        const char* ease;
        float rate;
        float afterOne, afterTwo;
    };
    // With 30 steps a second, Drag 3 keeps 1 - 3/30 = 0.9 of the speed each step (10, 9, 8.1), and
    // Acceleration 6 adds 6/30 = 0.2. Drag 30 removes everything in one step, and Acceleration
    // -600 would give 10 - 20, which stops at 0 instead of flying backwards. Liner ignores its
    // rate.
    for (const Case& c : {Case{"Drag", 3, 9, 8.1f}, Case{"Drag", 30, 0, 0}, Case{"Acceleration", 6, 10.2f, 10.4f},
                          Case{"Acceleration", -600, 0, 0}, Case{"Liner", 50, 10, 10}}) {
        SCOPED_TRACE(std::string(c.ease) + " " + std::to_string(c.rate));
        Fly(std::string("trailType: 0 linerTrailData { noCollision: true easeType: ") + c.ease +
                " aceleration: " + std::to_string(c.rate) + " }",
            {0, 0, 10});
        FlyStep();
        EXPECT_NEAR(Speed(), c.afterOne, 1e-4);
        FlyStep();
        EXPECT_NEAR(Speed(), c.afterTwo, 1e-4);
    }
}

TEST_F(TrailTest, OnlyStraightAndCurvingMonsterBulletsAreSlowed) {
    HeroAttributeSource::Install(std::make_shared<MonsterSlowSource>());
    TotalAttData::GetIns().ReloadTotalAtt();
    struct Case {
        const char* trail;
        EntityGroupType group;
        float speed;
    };
    // Types 0 and 3 are slowed when a monster fires them. The player's type 0 and the monster's
    // type 1 keep the full 10, so both the group and the trail type decide.
    for (const Case& c : {Case{"trailType: 0", EntityGroupType::Monster, 8}, Case{"trailType: 3", EntityGroupType::Monster, 8},
                          Case{"trailType: 0", EntityGroupType::Player, 10},
                          Case{"trailType: 1", EntityGroupType::Monster, 10}}) {
        SCOPED_TRACE(c.trail);
        Trail& t = Fly(c.trail, {0, 0, 10}, c.group);
        // The start velocity itself is already reduced, so the slow is applied once at launch and
        // not step by step.
        EXPECT_NEAR(t.StartVp.magnitude(), c.speed, 1e-4);
        EXPECT_NEAR(Speed(), c.speed, 1e-4);
    }
}

TEST_F(TrailTest, HomingTurnsAtMostForceDegreesPerSecond) {
    // A force of 90 degrees a second allows 90/30 = 3 degrees a step. The targets stand 45 or 180
    // degrees off the launch direction, so the limit still binds on the second step and the yaw
    // doubles.
    struct Case {
        engine::Vector3 target;
        float yaw;
    };
    // To the right, to the left, and straight behind (no side: it turns the negative way).
    for (const Case& c : {Case{{5, 0, 5}, 3}, Case{{-5, 0, 5}, -3}, Case{{0, 0, -5}, -3}}) {
        SCOPED_TRACE(c.yaw);
        LifeAttribute* m = Monster(c.target);
        Trail& t = Fly("trailType: 2 trackTrailData { force: 90 noCollision: true }", {0, 0, 10});
        FlyStep();
        EXPECT_NEAR(YawOf(t.CurrectVp), c.yaw, 1e-3);
        FlyStep();
        EXPECT_NEAR(YawOf(t.CurrectVp), 2 * c.yaw, 1e-3);
        // The target must be gone before the next case, or the next missile could home on the old
        // monster.
        engine::Destroy(&m->gameObject());
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(TrailTest, CurvingTurnsBySignAndItsTurnSpeedEasesButNeverBelowZero) {
    // The sign of yRotateSpeed picks the side, while TurnSpeed() is a magnitude: -90 turns by -3
    // degrees and still reports 90.
    struct Case {
        const char* record;
        float firstYaw;
        float speedAfter;
    };
    // The turn speed is eased before it is used. With Drag 1 it falls to 90 * (1 - 1/30) = 87, and
    // the first step turns 87/30 = 2.9 degrees. Drag 100 would make the factor negative, so the
    // speed is held at 0 and the flight stays straight.
    for (const Case& c : {Case{"yRotateSpeed: -90", -3, 90}, Case{"yRotateSpeed: 90", 3, 90},
                          Case{"yRotateSpeed: 90 rotateEaseType: Drag rotatepara: 1", 87.0f / 30, 87},
                          Case{"yRotateSpeed: 90 rotateEaseType: Drag rotatepara: 100", 0, 0}}) {
        SCOPED_TRACE(c.record);
        Trail& t = Fly(std::string("trailType: 3 curveTrailData { noCollision: true ") + c.record + " }", {0, 0, 10});
        FlyStep();
        EXPECT_NEAR(YawOf(t.CurrectVp), c.firstYaw, 1e-3);
        EXPECT_NEAR(static_cast<CurveTrail&>(t).TurnSpeed(), c.speedAfter, 1e-3);
        FlyStep();
        EXPECT_GE(static_cast<CurveTrail&>(t).TurnSpeed(), 0);
    }
}

TEST_F(TrailTest, BoomerangSlowsHoversAndComesBackToItsLaunchPoint) {
    auto& t = static_cast<BoomerangTrail&>(
        Fly("trailType: 5 boomerangTrailData { drag: 6 holdTime: 0.5 backToType: BackToPos isBackDestroy: true "
            "maxDestroyTime: 30 noCollision: true }",
            {0, 0, 12}));
    // Drag 6 takes a constant 6/30 = 0.2 off the speed each step here, so step 59 leaves 0.2 and
    // the boomerang is still on its way out.
    for (int step = 1; step <= 59; ++step) {
        EXPECT_FALSE(FlyStep());
        EXPECT_NEAR(Speed(), 12 - 0.2f * static_cast<float>(step), 1e-3) << step;
    }
    EXPECT_EQ(t.CurrentStep(), BoomerangTrail::Outward);
    FlyStep();  // the 60th step takes it under 0.05
    EXPECT_EQ(t.CurrentStep(), BoomerangTrail::Hovering);
    EXPECT_EQ(Speed(), 0);
    // The turning point, read before hovering. The outward distance is (720 - 0.2 * 1830) / 30 =
    // 11.8, as every step moves with its already reduced speed.
    const float far = m_rig->transform().position().z;
    int hover = 0;
    // The limit of 100 keeps a boomerang that stays in its hover from hanging the test.
    while (t.CurrentStep() == BoomerangTrail::Hovering && hover < 100) {
        FlyStep();
        ++hover;
    }
    EXPECT_EQ(hover, 15);  // half a second of steps
    FlyStep();
    EXPECT_NEAR(m_rig->velocity().z, -0.2f, 1e-4);  // back along the reversed launch
    float lastSpeed = Speed();
    bool ended = false;
    // On the way back the speed climbs from rest and may not pass the launch speed of 12. The step
    // that ends the flight is left out of both checks.
    for (int step = 0; step < 200 && !ended; ++step) {
        ended = FlyStep();
        if (!ended) {
            EXPECT_LE(Speed(), 12 + 1e-3);
            EXPECT_GE(Speed(), lastSpeed - 1e-3);
            lastSpeed = Speed();
        }
    }
    EXPECT_TRUE(ended);
    // Half a unit around the launch point, plus one step at full speed (12/30 = 0.4), because the
    // body still moves in the step that reports the end.
    EXPECT_LT(std::fabs(m_rig->transform().position().z), 0.5f + 12.0f / 30);
    EXPECT_NEAR(far, 11.8f, 0.01f);  // the sum of 12 - 0.2k over the 60 outward steps, in thirtieths
}

TEST_F(TrailTest, BoomerangEndsAfterItsLongestLife) {
    Fly("trailType: 5 boomerangTrailData { drag: 1 holdTime: 5 isBackDestroy: true maxDestroyTime: 0.5 noCollision: true }",
        {0, 0, 12});
    // Counting starts at 1, so the result is the number of the step that ended the life. Fifteen
    // steps make up 0.5 s and the sixteenth passes it. With drag 1 the boomerang is still flying
    // outward then, so only the longest life can end it.
    int steps = 1;
    while (!FlyStep()) ++steps;
    EXPECT_EQ(steps, 16);  // once 0.5 s has passed
}

TEST_F(TrailTest, StaticRidesItsAnchorOnlyWhenAsked) {
    for (bool ride : {true, false}) {
        SCOPED_TRACE(ride);
        engine::SceneObject* anchor = engine::SceneObject::Create("anchor");
        anchor->transform().SetPosition({1, 0, 0});
        Fly(std::string("trailType: 4 staticTrailData { needToAnchor: ") + (ride ? "true" : "false") + " }", {0, 0, 5},
            EntityGroupType::Player, 100, {1, 0, 2}, anchor);
        EXPECT_EQ(m_rig->gameObject().GetComponent<engine::Collider>(), nullptr);
        // The anchor moves 3 along x. A riding body keeps its offset of 2 along z and lands on (4,
        // 0, 2); the other stays where it was launched. The launch velocity of 5 is dropped in
        // both cases.
        anchor->transform().SetPosition({4, 0, 0});
        FlyStep();
        EXPECT_EQ(m_trail->CurrectVp, engine::Vector3());
        EXPECT_EQ(m_rig->transform().position(), ride ? engine::Vector3(4, 0, 2) : engine::Vector3(1, 0, 2));
    }
}

TEST_F(TrailTest, DelayedMissileFliesStraightForFifteenStepsAndHomesFromTheSixteenth) {
    Monster({8, 0, 8});
    auto& t = static_cast<DelayTrackTrail&>(
        Fly("trailType: 6 delayTrackTrailData { delaytime: 0.5 force: 90 speeda: 3 maxSpeed: 20 noCollision: true }", {0, 0, 6}));
    for (int step = 1; step <= 15; ++step) {
        FlyStep();
        EXPECT_EQ(m_rig->velocity(), engine::Vector3(0, 0, 6)) << step;
    }
    // The phase changes at the end of the fifteenth step, but the velocity first changes in the
    // sixteenth: 90/30 = 3 degrees of turn and 6 + 3/30 = 6.1 of speed.
    EXPECT_EQ(t.CurrentStep(), DelayTrackTrail::Homing);
    FlyStep();
    EXPECT_NEAR(YawOf(m_rig->velocity()), 3, 1e-3);
    EXPECT_NEAR(Speed(), 6.1f, 1e-4);
}

TEST_F(TrailTest, DelayedMissileHomingOnItsShooterDoesNotEndAsItLeaves) {
    engine::SceneObject* shooter = engine::SceneObject::Create("shooter");
    Fly("trailType: 6 delayTrackTrailData { delaytime: 0.2 force: 720 targetType: Self speeda: 1 maxSpeed: 6 "
        "isBackDestroy: true maxDestroyTime: 3 noCollision: true }",
        {0, 0, 6}, EntityGroupType::Player, 100, {0, 0, 0.2f}, shooter);
    // The missile starts 0.2 away from the shooter it will home on, so an arrival check made
    // during the delay would end it at once.
    EXPECT_FALSE(FlyStep());
    int steps = 1;
    bool ended = false;
    while (!ended && steps < 200) {
        ended = FlyStep();
        ++steps;
    }
    EXPECT_TRUE(ended);
    EXPECT_GT(steps, 6);   // it went out and came back
    EXPECT_LT(steps, 91);  // before its longest life
}

}  // namespace
}  // namespace game::test
