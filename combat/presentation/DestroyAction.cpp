/*
 * Listens to the animator on its own object and destroys that object when the named state is
 * entered. Awake adds the listener and OnDestroy takes it off.
 */
#include "combat/presentation/DestroyAction.h"

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {

void DestroyAction::Awake() {
    auto* anim = gameObject().GetComponent<engine::Animator>();
    if (!anim) return;
    // The listener holds a Ref, not a bare pointer, so a call after this component is gone finds
    // null and returns.
    engine::Ref<DestroyAction> self(this);
    m_listener = anim->AddStateListener([self](engine::Animator& animator, const engine::AnimatorStateEvent& e) {
        const DestroyAction* action = self.Get();
        if (!action || e.kind != engine::AnimatorStateEvent::Enter || e.state != action->state) return;
        engine::Destroy(&animator.gameObject());
    });
}

void DestroyAction::OnDestroy() {
    // 0 stands for no listener, as when Awake found no animator.
    if (m_listener == 0) return;
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->RemoveStateListener(m_listener);
    m_listener = 0;
}

}  // namespace game
