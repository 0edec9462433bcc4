/*
 * Exchanges gems for gold through a configured pack. The constructor narrows the looked-up record
 * to a gold pack, and DoAction validates the gold and the price, takes the gems, applies the gold,
 * saves and reports. Callers read isSuccess and item for the outcome.
 */
#include "data/shop/GemBuyGoldAction.h"

#include "data/record/CurrencyChangeEvent.h"
#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

// The initializer of data reads itemdata, so itemdata must stay declared before it in the class:
// members are initialized in declaration order.
GemBuyGoldAction::GemBuyGoldAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)),
      m_id(itemid),
      itemdata(ItemDataConfig::GetIns().GetItemData(itemid)),
      data(itemdata && itemdata->has_shopgolddata() ? itemdata : nullptr) {
    dataActionType = DataActionType::GemBuyGold;
}

engine::Task GemBuyGoldAction::DoAction() {
    if (!data || !PrefileData::GetIns()) {
        if (!data) engine::LogWarning("GemBuyGoldAction: item " + std::to_string(m_id) + " is not a gold pack");
        co_await engine::NextFrame();
        co_return;
    }
    const int price = data->shopgolddata().price();
    std::shared_ptr<rec::Item> gold = ItemData::Reward(*data, 1);
    // The null test has to come first because Count dereferences the gold.
    if (!gold || Item::Count(*gold) <= 0 || price < 0) {
        engine::LogError("GemBuyGoldAction: refused gold pack " + std::to_string(m_id) +
                         (price < 0 ? ": its price is negative" : ": it is worth no gold"));
        reslt = true;
        isSuccess = false;
        co_return;
    }
    rec::PrefileData& d = PrefileData::GetIns()->Data();
    // A balance equal to the price is enough: 80 gems buy a pack priced 80 and leave 0.
    if (d.gem() < price) {
        reslt = true;
        isSuccess = false;
        co_return;
    }
    d.set_gem(d.gem() - price);
    QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gem));
    item = gold;
    Item::Loot(*item);
    // Saving after both the deduction and Loot keeps payment and gold in the same save.
    PrefileData::GetIns()->SavePrefile();
    ItemConfig::GetIns().RewardRefresh({item}, "GemBuyGold" + std::to_string(m_id));
    reslt = true;
    isSuccess = true;
    Reports().CostCurrecy(ItemType::Gem, "GemBuyGold_Shop" + std::to_string(m_id), price);
    co_await engine::NextFrame();
}

}  // namespace game
