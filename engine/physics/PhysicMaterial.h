#pragma once
// Surface values of a collider. When two colliders touch, each value is the average of the two.
namespace engine {

struct PhysicMaterial {
    float friction = 0.6f;    // 0 slides freely
    float bounciness = 0.0f;  // 0 keeps no speed along the normal, 1 keeps all of it
};

}  // namespace engine
