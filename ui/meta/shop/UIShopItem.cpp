/*
 * Shows a shop tile and queues its purchase as a ShopItemAction. Only the video gold tile fills
 * itself here: on enable, and again after a successful claim so that the count and the dimming
 * follow the record.
 */
#include "ui/meta/shop/UIShopItem.h"

#include <algorithm>

#include "data/record/PrefileData.h"
#include "data/shop/ShopItemAction.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/VideoBridge.h"
#include "ui/framework/UIIcons.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"

namespace game {

void UIShopItem::OnEnable() {
    if (isVideoRewardGold) SetVideoRewardGoldInfo();
}

void UIShopItem::SetVideoRewardGoldInfo() {
    m_itemdata = ShopUi::CostRecord(itemPlantformID, m_itemdata);
    const rec::ItemData* currency = ShopUi::CurrencyOf(m_itemdata);
    if (!currency) return;
    const rec::CostItemData& cost = m_itemdata->costitemdata();
    if (engine::UIImage* i = icon.Get()) i->SetSprite(UIIcons::Picture(m_itemdata->iconname()));
    // The amount is the pack count times the currency's own amount: 3 packs of 100 show "x300".
    MetaWidgets::SetText(number, "x" + std::to_string(cost.itempara() * currency->currencydata().munber()));
    MetaWidgets::SetText(price, cost.costtype() == rec::CostItemData::Vedio ? ShopUi::Text(ShopTexts::kWatch) : "");
    const PrefileData* record = PrefileData::GetIns();
    const int max = PrefileData::vedioRewardGoldDayMaxNum;
    // The clamp keeps the count within 0 and max. With a max of 5, 2 claims leave 3, while 7
    // claims would give -2 and show 0. No record counts as no claims.
    const int left = std::clamp(max - (record ? record->Data().vediogoldnum() : 0), 0, max);
    MetaWidgets::SetText(buycounttext, ShopUi::Left(ShopTexts::kVideoGoldLeft, left, max));
    MetaWidgets::Show(dimobj, left <= 0);
}

void UIShopItem::OnClickBuyItem() {
    // The dim object doubles as the sold-out flag, so hiding it also makes the tile buyable again.
    if (engine::SceneObject* dim = dimobj.Get(); dim && dim->activeSelf()) return;
    if (isVideoRewardGold && !VideoBridge::Get().HasVedio()) {
        ShopUi::Toast(ShopTexts::kNoVideo);
        return;
    }
    DataActionManager::GetIns().AddAction(
        std::make_shared<ShopItemAction>(itemPlantformID, &gameObject(), ShopUi::Callback(this, &UIShopItem::OnShopItem)));
}

void UIShopItem::OnShopItem(DataAction& done) {
    auto* action = dynamic_cast<ShopItemAction*>(&done);
    if (!action || !action->reslt) return;
    // Refreshed before the result is shown, so the tile behind it already has the new count.
    if (action->isSuccess && isVideoRewardGold) SetVideoRewardGoldInfo();
    ShopUi::ShowShopResult(done);
}

}  // namespace game
