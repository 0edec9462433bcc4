#include "core/KeyBoard.h"

#include "core/CommandName.h"
#include "core/GameMain.h"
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

void KeyBoard::OnEnable() { GameMain::GetIns().GetGameInputSystem().AddInput(this); }

void KeyBoard::OnDisable() {
    if (GameMain::Exists()) GameMain::GetIns().GetGameInputSystem().RemoveInput(this);
}

bool KeyBoard::Held(engine::Key a, engine::Key b) const { return engine::Keyboard::GetKey(a) || engine::Keyboard::GetKey(b); }

void KeyBoard::InputUpdate() {
    bool up = Held(upkey, upkey2), down = Held(downkey, downkey2);
    bool left = Held(leftkey, leftkey2), right = Held(rightkey, rightkey2);
    GameInputSystem& input = GameMain::GetIns().GetGameInputSystem();
    const std::string c = CommandName(Command);
    if (!up && !down && !left && !right) {
        if (m_pressstate == 1) {
            input.SetValue(Group, c + "up", 1);
            m_pressstate = 2;
        }
        return;
    }
    engine::Vector2 d;
    if (up) d.y = 1;
    if (down) d.y = up ? 0 : -1;
    if (left) d.x = -1;
    if (right) d.x = left ? 0 : 1;
    d = d.normalized();
    engine::SceneObject* cam = m_camTrans.Get();
    engine::Vector2 turned = TurnByHeading(d, cam ? cam->transform().eulerAngles().y : 0.0f);
    input.SetValue(Group, c, 1);
    input.SetValue(Group, c + "x", turned.x);
    input.SetValue(Group, c + "y", turned.y);
    m_pressstate = 1;
}

void KeyBoard::InputLateUpdate() {
    if (m_pressstate != 2) return;
    GameInputSystem& input = GameMain::GetIns().GetGameInputSystem();
    const std::string c = CommandName(Command);
    for (const char* suffix : {"", "up", "x", "y"}) input.SetValue(Group, c + suffix, 0);
    m_pressstate = 0;
}

}  // namespace game
