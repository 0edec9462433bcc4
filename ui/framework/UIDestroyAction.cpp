/*
 * Listens to the animator from Awake to OnDestroy and ends the screen's object when the destroy
 * state is left.
 */
#include "ui/framework/UIDestroyAction.h"

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"

namespace game {

void UIDestroyAction::Awake() {
    auto* anim = gameObject().GetComponent<engine::Animator>();
    if (!anim) return;
    engine::Ref<UIDestroyAction> self(this);
    m_listener = anim->AddStateListener([self](engine::Animator&, const engine::AnimatorStateEvent& e) {
        // Entering the state must not count, or the object would go before its closing animation
        // had played.
        if (e.kind != engine::AnimatorStateEvent::Exit || e.state != UIScreenTemplate::kDestroy) return;
        UIDestroyAction* action = self.Get();
        if (!action) return;
        if (UIManager* manager = UIManager::Ins.Get())
            manager->PlayDestroyEnd(action->gameObject());
        else
            engine::Destroy(&action->gameObject());
    });
}

void UIDestroyAction::OnDestroy() {
    // 0 means nothing is registered, as when Awake found no Animator.
    if (m_listener == 0) return;
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->RemoveStateListener(m_listener);
    m_listener = 0;
}

}  // namespace game
