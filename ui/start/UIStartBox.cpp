/*
 * Closing destroys a marked box's object; an unmarked box goes through OnUIClose.
 */
#include "ui/start/UIStartBox.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace game {

void UIStartBox::CloseBox() {
    if (m_isDestroy)
        engine::Destroy(&gameObject());
    else
        OnUIClose();
}

}  // namespace game
