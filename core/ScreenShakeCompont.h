#pragma once
// Put on an effect object that should shake the screen: shakes the level's camera once, when
// the object wakes.
#include "core/ShakeType.h"
#include "engine/object/Component.h"

namespace game {

class ScreenShakeCompont : public engine::Component {
public:
    ShakeType shakeType = ShakeType::Damping;
    float shakePower = 1;
    float shakeTime = 0.3f;

    void Start() override;
};

}  // namespace game
