/*
 * Decides afresh on each call whether a control may take input, asking the canvas groups last,
 * once its own state allows it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() { RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
    return m_interactable && IsAlive() && enabled() && CanvasGroup::ActiveAndInteractable(gameObject());
}

RectTransform& Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

}  // namespace engine
