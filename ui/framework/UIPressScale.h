#pragma once
// The look of a press: while its object's animator is in the state "Pressed" the object (or the
// object it is told to show the press on) is drawn a little smaller, and it springs back when the
// animator leaves it. The press effect sets the animator's triggers; this only reads the state, so
// a button without an animator stays as it is.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}

namespace game {

class UIPressScale : public engine::Component {
public:
    static constexpr float kPressedScale = 0.92f;
    static constexpr const char* kPressedState = "Pressed";
    // The controller every built button plays (triggers "Pressed" and "Normal").
    static constexpr const char* kController = "buttonpress";

    // Gives obj the whole press feedback: an animator playing kController in unscaled time (so
    // buttons answer on screens that stop the game), the press effect and this look.
    static void AddTo(engine::SceneObject& obj);
    // The same feedback for a tap area drawn by what holds it (a clear child over a cell): obj takes
    // the pointer, shown is what shrinks.
    static void AddTo(engine::SceneObject& obj, engine::SceneObject& shown);

    void Awake() override;
    void LateUpdate() override;
    bool Pressed() const { return m_pressed; }

private:
    engine::Transform& Shown();

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::SceneObject> m_shown;
    bool m_pressed = false;
    engine::Vector3 m_rest{1, 1, 1};
};

}  // namespace game
