#include "ui/start/UIVerificationSucceeded.h"

#include "engine/object/World.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

void UIVerificationSucceeded::SetInfo(const std::string& text) {
    if (engine::Text* label = destext.Get()) label->SetText(text);
}

void UIVerificationSucceeded::CloseUI() {
    if (m_isDestroy)
        engine::Destroy(&gameObject());
    else
        OnUIClose();
}

}  // namespace game
