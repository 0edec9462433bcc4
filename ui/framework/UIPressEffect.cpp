/*
 * Turns pointer events into animator triggers; the animator is looked up once on waking, so one
 * added later is not picked up.
 */
#include "ui/framework/UIPressEffect.h"

#include "engine/object/SceneObject.h"

namespace game {

void UIPressEffect::Awake() { m_animator = gameObject().GetComponent<engine::Animator>(); }

void UIPressEffect::OnPointerDown(engine::PointerEventData&) {
    if (engine::Animator* a = m_animator.Get()) a->SetTrigger(kPressed);
}

void UIPressEffect::OnPointerUp(engine::PointerEventData&) {
    if (engine::Animator* a = m_animator.Get()) a->SetTrigger(kNormal);
}

}  // namespace game
