/*
 * Keeps a body's settings in the component and reads its motion from Bullet while the world holds
 * a record for it. Setters store values, some also raising a flag, and move targets wait in
 * members; only velocity is written straight through to Bullet. Without a record, reads fall back
 * to the stored velocity or the Transform.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
BodyRecord* RecordOf(const Rigidbody& rb) { return PhysicsWorld::Get().scene().RecordOf(rb); }
}  // namespace

void Rigidbody::OnEnable() { PhysicsWorld::Get().scene().Add(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().scene().Remove(*this); }

void Rigidbody::SetBodyType(BodyType type) {
    if (type == m_type) return;
    m_type = type;
    m_settingsChanged = true;
}

void Rigidbody::SetMass(float mass) {
    // Negated so that NaN, which fails every comparison, is caught too; 0.0005 is also raised, to
    // 0.001.
    if (!(mass >= kMinMass)) {
        LogWarning("Rigidbody: mass " + std::to_string(mass) + " is not positive; using " + std::to_string(kMinMass));
        mass = kMinMass;
    }
    m_mass = mass;
    m_settingsChanged = true;
}

void Rigidbody::SetDrag(float drag) {
    // Negated for the same reason: NaN becomes 0.
    if (!(drag >= 0)) {
        LogWarning("Rigidbody: drag " + std::to_string(drag) + " is negative; using 0");
        drag = 0;
    }
    m_drag = drag;
}

void Rigidbody::SetUseGravity(bool use) {
    m_useGravity = use;
    m_settingsChanged = true;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    m_settingsChanged = true;
}

Vector3 Rigidbody::velocity() const {
    const BodyRecord* b = RecordOf(*this);
    return b ? FromBt(b->body->getLinearVelocity()) : m_velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Stored even when a body exists, but velocity() reads this copy only when there is no record.
    m_velocity = velocity;
    if (BodyRecord* b = RecordOf(*this)) b->body->setLinearVelocity(ToBt(velocity));
}

Vector3 Rigidbody::position() const {
    const BodyRecord* b = RecordOf(*this);
    return b ? FromBt(b->body->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    const BodyRecord* b = RecordOf(*this);
    return b ? FromBt(b->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    // A second call before the target is used replaces the first; position() does not change here.
    m_targetPosition = position;
    m_hasTargetPosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    m_targetRotation = rotation;
    m_hasTargetRotation = true;
}

}  // namespace engine
