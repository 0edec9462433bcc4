#pragma once
// One result of a ray, sweep or cast query.
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;     // world space; for a collider touched where the cast starts, a point of contact
    Vector3 normal;    // unit surface normal at point (zero when the cast starts inside)
    float distance = 0;  // along the cast; 0 for colliders touched where the cast starts
};

}  // namespace engine
