#pragma once
// A decoration that spins about its own axes at fixed speeds (degrees per second, set on the
// object template), in unscaled time so that it keeps turning while the game is paused.
#include "engine/object/Component.h"

namespace game {

class RotateXYZ : public engine::Component {
public:
    // Every rendered frame.
    void Update() override;

    float XSpeed = 0;
    float YSpeed = 0;
    float ZSpeed = 0;
};

}  // namespace game
