#pragma once
// Internal: where a body's integration puts it after dt, for bodies stepped outside the world.
#include <btBulletDynamicsCommon.h>

#include <LinearMath/btTransformUtil.h>

namespace engine {

// Bullet's btRigidBody::predictIntegratedTransform, to the bit. A body turning slower than
// Bullet's threshold (every body that cannot turn) turns by a quaternion whose w is the cosine
// of 0, exactly 1: it is written down instead of worked out, and the rest is Bullet's own steps.
inline void PredictPose(const btRigidBody& body, btScalar dt, btTransform& next) {
    const btVector3& angvel = body.getAngularVelocity();
    if (angvel.length2() > SIMD_EPSILON) {
        btTransformUtil::integrateTransform(body.getWorldTransform(), body.getLinearVelocity(), angvel, dt, next);
        return;
    }
    const btTransform& current = body.getWorldTransform();
    next.setOrigin(current.getOrigin() + body.getLinearVelocity() * dt);
    const btScalar angle = 0;
    const btVector3 axis = angvel * (btScalar(0.5) * dt - (dt * dt * dt) * (btScalar(0.020833333333)) * angle * angle);
    btQuaternion rotation = btQuaternion(axis.x(), axis.y(), axis.z(), btScalar(1)) * current.getRotation();
    rotation.safeNormalize();
    if (rotation.length2() > SIMD_EPSILON) next.setRotation(rotation);
    else next.setBasis(current.getBasis());
}

}  // namespace engine
