#pragma once
// An oriented box collider: centre and size in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Shape shape() const override { return Shape::Box; }
    Vector3 size() const { return m_size; }
    // Components at or below zero are raised to kMinExtent with a log line.
    void SetSize(Vector3 size);
    // Half extents in world units (size times the absolute lossy scale, halved).
    Vector3 WorldHalfExtents() const;
    Vector3 ClosestPoint(Vector3 point) const override;

private:
    Vector3 m_size = Vector3::one();
};

}  // namespace engine
