#pragma once
// The damage flash: a full-screen picture that appears at full strength and pulses its alpha down
// to minfade and back, `count` passes of `time` seconds in real time, then switches itself off.
// A new hit during a flash starts it again from full strength. Sits on the picture's object.
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class UIDamageScreen : public engine::Component {
public:
    int count = 5;
    float time = 0.2f;
    float minfade = 0.5f;

    void DamageScreen();
    void HideDamageSrceen();

    const engine::Tween& flash() const { return m_flash; }

private:
    engine::Tween m_flash;
};

}  // namespace game
