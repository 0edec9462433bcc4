/*
 * Checks that engine::PredictPose gives exactly the same transform as Bullet's
 * predictIntegratedTransform, for still, flying and spinning bodies at two step lengths.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/PredictPose.h"

namespace physics_test {
namespace {

// Compares the stored bytes, so even 0.0 and -0.0 count as different, which an ordinary comparison
// would miss. Both buffers are zeroed first so that bytes the serializer may not write cannot
// cause a false mismatch.
bool SameBits(const btTransform& a, const btTransform& b) {
    btTransformFloatData da;
    btTransformFloatData db;
    std::memset(&da, 0, sizeof da);
    std::memset(&db, 0, sizeof db);
    a.serializeFloat(da);
    b.serializeFloat(db);
    return std::memcmp(&da, &db, sizeof da) == 0;
}

TEST(PredictPoseTest, LandsWhereBulletsIntegrationDoesToTheBit) {
    struct Case {
        const char* name;
        btQuaternion rotation;
        btVector3 velocity;
        btVector3 spin;
    };
    const btQuaternion turned(btVector3(0.3f, 1, -0.2f).normalized(), 1.234f);
    const Case cases[] = {
        {"still", btQuaternion::getIdentity(), {0, 0, 0}, {0, 0, 0}},
        {"flying turned", turned, {1.5f, -0.25f, 7}, {0, 0, 0}},
        {"negative zero spin", turned, {3, 0, 1}, {-0.0f, 0, -0.0f}},
        {"spin below the threshold", turned, {3, 0, 1}, {1e-4f, 0, -1e-4f}},
        {"slow spin", turned, {3, 0, 1}, {0, 0.01f, 0}},
        {"fast spin", turned, {3, 0, 1}, {4, -9, 2}},
    };
    // The bodies keep only a pointer to the shape, so it is declared outside the loop and outlives
    // them.
    btSphereShape sphere(0.25f);
    for (const Case& c : cases) {
        btRigidBody body(1, nullptr, &sphere);
        body.setWorldTransform(btTransform(c.rotation, btVector3(2, -1, 0.5f)));
        body.setLinearVelocity(c.velocity);
        body.setAngularVelocity(c.spin);
        // Both functions start from the same unchanged body, so one body serves for both step
        // lengths.
        for (btScalar dt : {btScalar(1) / 30, btScalar(1) / 60}) {
            btTransform bullet;
            btTransform ours;
            body.predictIntegratedTransform(dt, bullet);
            engine::PredictPose(body, dt, ours);
            EXPECT_TRUE(SameBits(bullet, ours)) << c.name << " dt " << dt;
        }
    }
}

}  // namespace
}  // namespace physics_test
