/*
 * Scales the three speeds by the frame's real time: 90 over 0.02 seconds turns 1.8 degrees.
 */
#include "combat/movement/RotateXYZ.h"

#include "engine/app/Time.h"
#include "engine/object/Transform.h"

namespace game {

void RotateXYZ::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    transform().Rotate(engine::Vector3{XSpeed, YSpeed, ZSpeed} * dt);
}

}  // namespace game
