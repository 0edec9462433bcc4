#pragma once
// Base of the collider components. A collider joins the physics world while it is active and
// enabled, and leaves it (with no exit reports) when it is disabled or destroyed. It moves with the
// nearest Rigidbody on its object or above it; without one it is static. The transform's scale
// applies to its centre and size.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    enum class Shape { Box, Sphere };
    // Sizes and radii below this (zero, negative, or shrunk by scale) are raised to it.
    static constexpr float kMinExtent = 1e-3f;

    virtual Shape shape() const = 0;

    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 center);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return m_material; }
    void SetMaterial(const PhysicMaterial& material);

    // The body this collider moves with, or null when it is static or not in the world.
    Rigidbody* attachedRigidbody() const;
    // Grows with every collider made; the tie-breaker of query results.
    uint64_t colliderId() const { return m_colliderId; }

    // World pose of the shape's centre (scale applied to the centre offset).
    Vector3 WorldCenter() const;
    Quaternion WorldRotation() const;
    // The point of this collider nearest to the given point; the point itself when inside.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;

protected:
    Collider();
    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call this when a value that shapes the collider changes.
    void ShapeChanged();
    // Positive size in each axis, with a log line naming what was raised.
    static float ClampExtent(float value, const char* what);

private:
    friend class BulletScene;
    int m_slot = -1;  // index of this collider's record in the physics world while registered
    uint64_t m_colliderId;
    Vector3 m_center;
    bool m_isTrigger = false;
    PhysicMaterial m_material;
};

}  // namespace engine
