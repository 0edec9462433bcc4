/*
 * Shows one currency offer and buys it by one of two routes. SetInfo stores the record, whose type
 * later decides whether a tap adds an IapAction or a GemBuyGoldAction. Both routes turn the
 * lobby's refresh flag off before the action and back on when a result with reslt arrives, ahead
 * of any popup. The tile holds only a pointer to the record, so the record must outlive it.
 */
#include "ui/meta/shop/UICurrencyChest.h"

#include "data/iap/IapAction.h"
#include "data/iap/IapConfig.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/record/ItemType.h"
#include "data/record/PrefileData.h"
#include "data/shop/GemBuyGoldAction.h"
#include "data/transactions/DataActionManager.h"
#include "core/GameMain.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"

namespace game {
namespace {

// The gold an offer grants at the player's count of fully cleared normal chapters.
int OfferGold(const rec::ShopGoldData& offer) {
    PrefileData* record = PrefileData::GetIns();
    const int cleared = record ? record->GetClearLevel(0) : 0;
    int number = 0;
    // The last level equal to the cleared count wins, and no match gives 0. For example, levels 0
    // and 3 with numbers 100 and 250 and a power of 2 give 500 at 3 cleared chapters.
    for (int i = 0; i < offer.clearlevels_size() && i < offer.numbers_size(); ++i)
        if (offer.clearlevels(i) == cleared) number = offer.numbers(i);
    return number * offer.power();
}

bool IsStorePack(const rec::ItemData& d) {
    return d.itemtype() == rec::ItemData::IapGold || d.itemtype() == rec::ItemData::IapGem;
}

}  // namespace

void UICurrencyChest::SetInfo(const rec::ItemData& itemdata) {
    m_itemdata = &itemdata;
    std::string priceText, amount;
    if (IsStorePack(itemdata) && itemdata.has_iapitemdata()) {
        const IapData* product = IapConfig::GetIns().GetIapData(itemdata.iapitemdata().iapid());
        // A product the store table lacks leaves the price blank, while the amount still shows.
        priceText = product ? product->GetPriceStr() : "";
        amount = std::to_string(itemdata.iapitemdata().value());
    } else if (itemdata.itemtype() == rec::ItemData::ShopGold && itemdata.has_shopgolddata()) {
        priceText = std::to_string(itemdata.shopgolddata().price());
        amount = std::to_string(OfferGold(itemdata.shopgolddata()));
    } else {
        return;
    }
    if (engine::UIImage* i = icon.Get()) i->SetSprite(UIIcons::Picture(itemdata.iconname()));
    MetaWidgets::SetText(price, priceText);
    MetaWidgets::SetText(num, kAmountPrefix + amount);
}

void UICurrencyChest::OnClickBuyCurrency() {
    if (!m_itemdata) return;
    if (IsStorePack(*m_itemdata)) {
        // Off before the action is added, so the grant cannot move the counters ahead of the
        // reward popup.
        ShopUi::SetRefresh(false);
        DataActionManager::GetIns().AddAction(std::make_shared<IapAction>(
            m_itemdata->id(), &gameObject(), ShopUi::Callback(this, &UICurrencyChest::OnBuyCurrencyChest)));
    } else if (m_itemdata->itemtype() == rec::ItemData::ShopGold) {
        ShopUi::SetRefresh(false);
        DataActionManager::GetIns().AddAction(std::make_shared<GemBuyGoldAction>(
            m_itemdata->id(), &gameObject(), ShopUi::Callback(this, &UICurrencyChest::OnGemBuyGold)));
    }
}

void UICurrencyChest::OnBuyCurrencyChest(DataAction& done) {
    auto* action = dynamic_cast<IapAction*>(&done);
    if (!action || !action->reslt) return;
    // The header counts again whatever came of it: nothing is left to fly in after a failure.
    ShopUi::SetRefresh(true);
    // Three outcomes in order: state 0 with an item shows the reward, a purchase flagged notSaved
    // gets its own toast, and anything else is shown as a network error.
    if (action->state == 0 && action->buyItem) {
        ShopUi::ShowReward({action->buyItem});
    } else if (action->notSaved) {
        ShopUi::Toast(ShopTexts::kPurchaseNotSaved);
    } else if (UIManager* ui = UIManager::Ins.Get()) {
        ui->NetworkErrorWindow();
    }
}

void UICurrencyChest::OnGemBuyGold(DataAction& done) {
    auto* action = dynamic_cast<GemBuyGoldAction*>(&done);
    if (!action || !action->reslt) return;
    ShopUi::SetRefresh(true);
    if (!action->isSuccess) {
        ShopUi::Toast(ShopTexts::kNoGems);
        return;
    }
    // Gems were spent, so the event names that currency; the gold is shown by the popup.
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gem));
    ShopUi::ShowReward({action->item});
}

}  // namespace game
