/*
 * Wires up a button's press feedback and shrinks the shown object while the button is pressed.
 * After AddTo, pointer events set triggers, the animator changes state, and LateUpdate writes the
 * scale only on frames where the pressed state changes.
 */
#include "ui/framework/UIPressScale.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "ui/framework/UIPressEffect.h"

namespace game {

void UIPressScale::AddTo(engine::SceneObject& obj) { AddTo(obj, obj); }

void UIPressScale::AddTo(engine::SceneObject& obj, engine::SceneObject& shown) {
    // A second call keeps the first set-up, including its shown object, even if another is passed.
    if (obj.GetComponent<UIPressScale>()) return;
    auto* animator = obj.GetComponent<engine::Animator>();
    // An animator already present keeps its own controller and update mode.
    if (!animator) {
        animator = obj.AddComponent<engine::Animator>();
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        animator->SetController(engine::AnimatorController::Load(kController));
    }
    // The effect takes the animator when it wakes, so the animator comes first.
    if (!obj.GetComponent<UIPressEffect>()) obj.AddComponent<UIPressEffect>();
    obj.AddComponent<UIPressScale>()->m_shown = &shown;
}

engine::Transform& UIPressScale::Shown() {
    engine::SceneObject* shown = m_shown.Get();
    return shown ? shown->transform() : transform();
}

void UIPressScale::Awake() { m_animator = gameObject().GetComponent<engine::Animator>(); }

void UIPressScale::LateUpdate() {
    const engine::Animator* animator = m_animator.Get();
    const bool pressed = animator && animator->GetCurrentStateInfo(0).IsName(kPressedState);
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    // The scale it had before the press comes back, whatever else set it.
    engine::Transform& shown = Shown();
    // Must be read before shrinking: a rest scale of 1 becomes 0.92 in x and y, and release
    // restores 1.
    if (pressed) m_rest = shown.localScale();
    shown.SetLocalScale(pressed ? engine::Vector3{m_rest.x * kPressedScale, m_rest.y * kPressedScale, m_rest.z} : m_rest);
}

}  // namespace game
