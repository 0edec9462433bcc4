/*
 * Copies the text stored under textid to the object's label; a changed textid shows only after the
 * next SetText.
 */
#include "ui/framework/UIText.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "data/texts/TextData.h"

namespace game {

void UIText::SetText() {
    auto* label = gameObject().GetComponent<engine::Text>();
    if (!label) return;
    label->SetText(TextData::GetIns().GetText(textid));
}

}  // namespace game
