/*
 * Fills an energy tile from its shop record and turns a tap into a queued ShopItemAction, whose
 * result comes back through OnShopEnergy.
 */
#include "ui/meta/shop/UIShopEnergy.h"

#include "data/shop/ShopItemAction.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/VideoBridge.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"

namespace game {

void UIShopEnergy::SetInfo() {
    m_itemdata = ShopUi::CostRecord(itemPlantformID, m_itemdata);
    const rec::ItemData* currency = ShopUi::CurrencyOf(m_itemdata);
    // Without a currency record both texts keep what they showed before.
    if (!currency) return;
    const rec::CostItemData& cost = m_itemdata->costitemdata();
    MetaWidgets::SetText(number, "+" + std::to_string(currency->currencydata().munber()));
    MetaWidgets::SetText(price, cost.costtype() == rec::CostItemData::Vedio ? ShopUi::Text(ShopTexts::kWatch)
                                                                             : std::to_string(cost.price()));
}

void UIShopEnergy::OnClickBuyItem() {
    // A tile whose record was not found counts as no video here, so the tap still goes on to the
    // action.
    const bool video = m_itemdata && m_itemdata->costitemdata().costtype() == rec::CostItemData::Vedio;
    // Checked before queueing, so a missing video ends in a toast and no action is started.
    if (video && !VideoBridge::Get().HasVedio()) {
        ShopUi::Toast(ShopTexts::kNoVideo);
        return;
    }
    DataActionManager::GetIns().AddAction(std::make_shared<ShopItemAction>(
        itemPlantformID, &gameObject(), ShopUi::Callback(this, &UIShopEnergy::OnShopEnergy)));
}

void UIShopEnergy::OnShopEnergy(DataAction& done) { ShopUi::ShowShopResult(done); }

}  // namespace game
