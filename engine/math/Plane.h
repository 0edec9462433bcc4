#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0, normal of unit length.
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    constexpr Plane() = default;
    // Through point, facing normal (normalised; a zero normal becomes +y).
    Plane(Vector3 normal_, Vector3 point) : normal(normal_.normalized()) {
        if (normal.sqrMagnitude() == 0) normal = Vector3::up();
        distance = -Vector3::Dot(normal, point);
    }
    Plane(Vector3 normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {
        if (normal.sqrMagnitude() == 0) normal = Vector3::up();
    }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }

    // Where the ray meets the plane: true with enter = the distance along the ray when it hits in
    // front of its origin. A ray parallel to the plane gives false and enter 0; a plane behind the
    // ray gives false with a negative enter.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        if (std::fabs(denom) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = -GetDistanceToPoint(ray.origin) / denom;
        return enter > 0;
    }
};

}  // namespace engine
