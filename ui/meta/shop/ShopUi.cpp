/*
 * Small helpers shared by the shop's tiles and screens: texts, toasts, the reward popup and record
 * lookups. They keep no state and fetch the managers at each call.
 */
#include "ui/meta/shop/ShopUi.h"

#include "data/record/ItemDataConfig.h"
#include "data/shop/ShopItemAction.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/rewards/UIReward.h"
#include "ui/meta/shop/ShopTexts.h"

namespace game {

std::string ShopUi::Text(int id) { return TextData::GetIns().GetText(id); }

// With 2 left of 5, "%s" in the text becomes 2 and "%a" becomes 5.
std::string ShopUi::Left(int id, int left, int max) {
    return TextData::Fill(Text(id), {{"%s", std::to_string(left)}, {"%a", std::to_string(max)}});
}

void ShopUi::Toast(int id) {
    if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(Text(id));
}

// The reward screen has to be opened first, because the items go to the last UIReward found. The
// log is written even if no screen was found, and null entries are left out of it.
void ShopUi::ShowReward(const ItemList& items) {
    MetaWidgets::OpenScreen(UIType::UIReward, UIAddType::Push);
    if (UIManager* ui = UIManager::Ins.Get())
        if (auto* reward = ui->GetUIResByTypeLast(UIType::UIReward).Get<UIReward>(UIType::UIReward)) reward->SetInfo(items);
    for (const auto& item : items)
        if (item) engine::Log("shop: granted item " + std::to_string(item->itemplantformid()) + " x" + std::to_string(Item::Count(*item)));
}

// Falls back to the record the caller already holds when the lookup finds none.
const rec::ItemData* ShopUi::CostRecord(int itemid, const rec::ItemData* kept) {
    const rec::ItemData* d = ItemDataConfig::GetIns().GetItemData(itemid, rec::ItemData::kCostItemData);
    return d ? d : kept;
}

// Follows a price to its currency's record. The result can be null, also for a null cost.
const rec::ItemData* ShopUi::CurrencyOf(const rec::ItemData* cost) {
    if (!cost) return nullptr;
    return ItemDataConfig::GetIns().GetItemData(cost->costitemdata().itemdataid(), rec::ItemData::kCurrencyData);
}

// Other kinds of action, and those without a result, are ignored.
void ShopUi::ShowShopResult(DataAction& done) {
    auto* action = dynamic_cast<ShopItemAction*>(&done);
    if (!action || !action->reslt) return;
    if (action->isSuccess)
        ShowReward(action->itemlist);
    else
        Toast(ShopTexts::kNoGems);
}

void ShopUi::SetRefresh(bool on) {
    UIMain::SetRefresh(on);
}

}  // namespace game
