/*
 * Sets the tooltip's text by text id and moves its content object to a world position, doing
 * nothing if that object is gone.
 */
#include "ui/meta/shop/UIShopTiShi.h"

#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/shop/ShopUi.h"

namespace game {

void UIShopTiShi::SetTiShiInfo(int textid) { MetaWidgets::SetText(des, ShopUi::Text(textid)); }

void UIShopTiShi::SetContentPosition(engine::Vector3 worldPosition) {
    if (engine::SceneObject* c = content.Get()) c->transform().SetPosition(worldPosition);
}

}  // namespace game
