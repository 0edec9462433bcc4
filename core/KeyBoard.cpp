/*
 * Turns held keys into a camera-relative direction and a one-frame release signal. InputUpdate
 * writes the values and moves m_pressstate to 1 or 2; InputLateUpdate clears them after a release
 * and returns it to 0.
 */
#include "core/KeyBoard.h"

#include <bit>

#include "core/CommandName.h"
#include "engine/camera/Camera.h"

namespace game {

void KeyBoard::Awake() {
    FindCamera();
    m_pressstate = 0;
}

void KeyBoard::Start() { FindCamera(); }

void KeyBoard::FindCamera() {
    if (m_camTrans) return;
    if (engine::Camera* cam = engine::Camera::main()) m_camTrans = &cam->gameObject();
}

bool KeyBoard::Held(engine::Key a, engine::Key b) const { return engine::Keyboard::GetKey(a) || engine::Keyboard::GetKey(b); }

float KeyBoard::Heading(engine::Quaternion rotation) {
    // The raw bits are compared, so any change at all triggers a new conversion to Euler angles.
    const auto bits = std::bit_cast<std::array<uint32_t, 4>>(rotation);
    if (!m_headingKnown || bits != m_headingRotation) {
        m_heading = rotation.eulerAngles().y;
        m_headingRotation = bits;
        m_headingKnown = true;
    }
    return m_heading;
}

void KeyBoard::InputUpdate() {
    bool up = Held(upkey, upkey2), down = Held(downkey, downkey2);
    bool left = Held(leftkey, leftkey2), right = Held(rightkey, rightkey2);
    if (!up && !down && !left && !right) {
        // Only a press seen earlier gives a release; X and Y keep their last direction until
        // InputLateUpdate.
        if (m_pressstate == 1) {
            SetPart(InputValue::Part::Released, 1);
            m_pressstate = 2;
        }
        return;
    }
    engine::Vector2 d;
    if (up) d.y = 1;
    // Opposite keys cancel: up with down gives 0, yet the command still counts as held.
    if (down) d.y = up ? 0 : -1;
    if (left) d.x = -1;
    if (right) d.x = left ? 0 : 1;
    // Keeps diagonals from being stronger: (1, 1) becomes about (0.71, 0.71).
    d = d.normalized();
    engine::SceneObject* cam = m_camTrans.Get();
    engine::Vector2 turned = TurnByHeading(d, cam ? Heading(cam->transform().rotation()) : 0.0f);
    SetPart(InputValue::Part::Held, 1);
    SetPart(InputValue::Part::X, turned.x);
    SetPart(InputValue::Part::Y, turned.y);
    m_pressstate = 1;
}

void KeyBoard::InputLateUpdate() {
    if (m_pressstate != 2) return;
    ClearValues();
    m_pressstate = 0;
}

}  // namespace game
