#pragma once
// The desktop input source: four keys give a direction on the ground, turned by the camera's
// heading so that up is away from the camera. Writes the values of one command for one group.
#include <array>
#include <cstdint>

#include "core/InputSource.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/window/Keyboard.h"

namespace game {

class KeyBoard : public InputSource {
public:
    // --- Scene settings ---
    engine::Key upkey = engine::Key::Up, downkey = engine::Key::Down;
    engine::Key leftkey = engine::Key::Left, rightkey = engine::Key::Right;
    // A second set, so both the arrows and WASD steer.
    engine::Key upkey2 = engine::Key::W, downkey2 = engine::Key::S;
    engine::Key leftkey2 = engine::Key::A, rightkey2 = engine::Key::D;
    // The camera whose heading turns the keys; the main camera when unset.
    engine::Ref<engine::SceneObject> m_camTrans;

    void InputUpdate() override;
    void InputLateUpdate() override;
    void ResetPressState() override { m_pressstate = 0; }

    void Awake() override;
    void Start() override;

private:
    void FindCamera();
    bool Held(engine::Key a, engine::Key b) const;
    // The camera's heading in degrees, worked out again only when its rotation changes.
    float Heading(engine::Quaternion rotation);
    int m_pressstate = 0;  // 0 idle, 1 held, 2 released this frame
    bool m_headingKnown = false;
    std::array<uint32_t, 4> m_headingRotation{};
    float m_heading = 0;
};

}  // namespace game
