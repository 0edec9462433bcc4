/*
 * Works out the root's alpha and pointer blocking from the animator's current state alone, so
 * applying it twice in a frame does no harm.
 */
#include "ui/framework/UIScreenFade.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/UIScreenTemplate.h"

namespace game {

void UIScreenFade::LateUpdate() { Apply(); }

void UIScreenFade::Apply() {
    auto* anim = gameObject().GetComponent<engine::Animator>();
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!anim || !group) return;
    engine::AnimatorStateInfo info = anim->GetCurrentStateInfo(0);
    // Normalized time can run past 1, which would push alpha out of range.
    float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    // These defaults serve the shown state and any state not named below.
    float alpha = 1;
    bool blocks = true;
    if (info.IsName(UIScreenTemplate::kShow)) {
        alpha = t;
    } else if (info.IsName(UIScreenTemplate::kHide) || info.IsName(UIScreenTemplate::kDestroy)) {
        // A quarter of the way through, alpha is 0.75, yet pointer events already pass.
        alpha = 1 - t;
        blocks = false;
    } else if (info.IsName(UIScreenTemplate::kHidden) || info.IsName(UIScreenTemplate::kDestroyed)) {
        alpha = 0;
        blocks = false;
    }
    group->SetAlpha(alpha);
    group->SetBlocksRaycasts(blocks);
}

}  // namespace game
