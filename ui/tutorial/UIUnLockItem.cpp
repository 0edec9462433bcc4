/*
 * Fills one announcement entry, skipping the icon or the text when its component is not there.
 */
#include "ui/tutorial/UIUnLockItem.h"

namespace game {

void UIUnLockItem::SetInfo(std::shared_ptr<const engine::Image> sprite, const std::string& namestr) {
    if (engine::UIImage* i = icon.Get(); i && sprite) i->SetSprite(std::move(sprite));
    if (engine::Text* n = name.Get()) n->SetText(namestr);
}

}  // namespace game
