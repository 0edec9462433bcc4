/*
 * Scales a sphere's local radius to world units and finds the closest point of the solid ball,
 * using that world radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius = ClampExtent(radius, "sphere radius");
    if (radius == m_radius) return;
    m_radius = radius;
    ShapeChanged();
}

float SphereCollider::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    // Absolute values let a mirrored axis count by its size: scale (1, -3, 2) gives 3.
    float m = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
    return std::max(m_radius * m, kMinExtent);
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    Vector3 c = WorldCenter();
    Vector3 d = point - c;
    float r = WorldRadius();
    // Points inside or on the surface are their own closest point.
    if (d.sqrMagnitude() <= r * r) return point;
    return c + d.normalized() * r;
}

}  // namespace engine
