/*
 * Makes two passes over the object's subtree, calling SetText on the labels first and then
 * SetImage on the localised images.
 */
#include "ui/framework/UILocalization.h"

#include "ui/framework/UILocalizationImage.h"
#include "ui/framework/UIText.h"

namespace game {

void UILocalization::Refresh(engine::SceneObject& root) {
    for (UIText* t : root.GetComponentsInChildren<UIText>(true)) t->SetText();
    for (UILocalizationImage* i : root.GetComponentsInChildren<UILocalizationImage>(true)) i->SetImage();
}

}  // namespace game
