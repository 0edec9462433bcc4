/*
 * Computes a box collider's world size and nearest point from its local size and its transform,
 * and reports size changes through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size = {ClampExtent(size.x, "box size x"), ClampExtent(size.y, "box size y"), ClampExtent(size.z, "box size z")};
    // Compared after clamping, so repeating a size that was raised to the minimum changes nothing.
    if (size == m_size) return;
    m_size = size;
    ShapeChanged();
}

Vector3 BoxCollider::WorldHalfExtents() const {
    Vector3 s = transform().lossyScale();
    // Absolute scale, because a mirrored axis would give a negative extent.
    Vector3 h = Vector3::Scale(m_size, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) * 0.5f;
    const float minHalf = kMinExtent * 0.5f;
    return {std::max(h.x, minHalf), std::max(h.y, minHalf), std::max(h.z, minHalf)};
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    Vector3 c = WorldCenter();
    Quaternion q = WorldRotation();
    Vector3 h = WorldHalfExtents();
    Vector3 local = q.Inverse() * (point - c);
    // With half extents of 1, local (3, 0.5, 0) becomes (1, 0.5, 0); a point inside comes back as
    // itself.
    local = {std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
    return c + q * local;
}

}  // namespace engine
