#pragma once
// A sphere collider: centre in local space and radius. Non-uniform scale uses its largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Shape shape() const override { return Shape::Sphere; }
    float radius() const { return m_radius; }
    // A radius at or below zero is raised to kMinExtent with a log line.
    void SetRadius(float radius);
    float WorldRadius() const;
    Vector3 ClosestPoint(Vector3 point) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
