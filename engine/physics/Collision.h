#pragma once
// What a solid contact reports to the listeners of one side. Built by the physics world after its
// step; the handles may test false by the time a later listener reads them.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;       // world space, midway between the two surfaces
    Vector3 normal;      // unit, pointing from the other collider towards this one
    float separation = 0;  // negative while the surfaces overlap
};

struct Collision {
    Ref<Collider> thisCollider;
    Ref<Collider> collider;    // the other side
    Ref<Rigidbody> rigidbody;  // the other side's body, null when it is static
    std::vector<ContactPoint> contacts;
    // Impulse the solver applied to this side in the step (zero for a report without response).
    Vector3 impulse;
    // Velocity of the other side relative to this one, at the end of the step.
    Vector3 relativeVelocity;
};

}  // namespace engine
