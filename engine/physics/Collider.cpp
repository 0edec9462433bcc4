/*
 * Ties a collider's life cycle and edits to the physics scene: enabling adds it, disabling removes
 * it, and each setter stores its value before ShapeChanged tells the scene. World poses are
 * derived from the transform on every call, so nothing here caches them.
 */
#include "engine/physics/Collider.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
uint64_t g_nextColliderId = 1;
}

Collider::Collider() : m_colliderId(g_nextColliderId++) {}

void Collider::OnEnable() { PhysicsWorld::Get().scene().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().scene().Remove(*this); }

void Collider::ShapeChanged() { PhysicsWorld::Get().scene().Changed(*this); }

void Collider::SetCenter(Vector3 center) {
    if (center == m_center) return;
    m_center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    m_material = material;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::Get().scene().BodyOf(*this); }

Vector3 Collider::WorldCenter() const { return transform().TransformPoint(m_center); }

Quaternion Collider::WorldRotation() const { return transform().rotation(); }

// NaN fails the comparison too, so it is logged and raised like a small value: 0.0005 comes back
// as 0.001, while 0.001 itself passes unchanged.
float Collider::ClampExtent(float value, const char* what) {
    if (value >= kMinExtent) return value;
    LogWarning(std::string("Collider: ") + what + " " + std::to_string(value) + " is not positive; using " +
               std::to_string(kMinExtent));
    return kMinExtent;
}

}  // namespace engine
