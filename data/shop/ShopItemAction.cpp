/*
 * Sells a configured shop item under one of several cost types. DoAction builds the reward and
 * rejects unusable records first, then takes the payment in a switch, and the paths that get
 * through share the final grant, save and refresh. The video path is the one that suspends before
 * payment is settled. One label built from the item id ties together the spend report, the video
 * report and the reward refresh.
 */
#include "data/shop/ShopItemAction.h"

#include "data/record/CurrencyChangeEvent.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

ShopItemAction::ShopItemAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)),
      m_itemdata(ItemDataConfig::GetIns().GetItemData(itemid, rec::ItemData::kCostItemData)),
      m_id(itemid) {
    dataActionType = DataActionType::ShopItem;
}

engine::Task ShopItemAction::DoAction() {
    if (!m_itemdata || !PrefileData::GetIns()) {
        if (!m_itemdata) engine::LogWarning("ShopItemAction: item " + std::to_string(m_id) + " is not a shop item");
        co_await engine::NextFrame();
        co_return;
    }
    const std::string label = "ShopItem" + std::to_string(m_id);
    const rec::CostItemData& cost = m_itemdata->costitemdata();
    std::shared_ptr<rec::Item> reward = ItemData::Reward(*m_itemdata, 0);
    std::string refusal;
    // The checks run from weakest to strongest and overwrite each other, so an item sold in the
    // store is logged as such even when its reward is null or its price negative.
    if (!reward) refusal = "it grants nothing";
    if (cost.price() < 0) refusal = "its price " + std::to_string(cost.price()) + " is negative";
    if (cost.costtype() == rec::CostItemData::Iap) refusal = "it is sold in the store";
    if (!refusal.empty()) {
        engine::LogError("ShopItemAction: refused item " + std::to_string(m_id) + ": " + refusal);
        reslt = true;
        isSuccess = false;
        co_return;
    }

    switch (cost.costtype()) {
        case rec::CostItemData::Gold:
        case rec::CostItemData::Gem: {
            // Gold and gems share one path; this flag picks the balance to read, the balance to
            // write and the currency named in the event and the report, which must all agree.
            bool gold = cost.costtype() == rec::CostItemData::Gold;
            rec::PrefileData& d = PrefileData::GetIns()->Data();
            int balance = gold ? d.gold() : d.gem();
            // With a balance of 500 and a price of 500 the purchase goes through and leaves 0;
            // with 499 nothing is written.
            if (balance < cost.price()) {
                reslt = true;
                isSuccess = false;
                co_return;
            }
            if (gold)
                d.set_gold(balance - cost.price());
            else
                d.set_gem(balance - cost.price());
            ItemType currency = gold ? ItemType::Gold : ItemType::Gem;
            QueueEvent(std::make_shared<CurrencyChangeEvent>(currency));
            Reports().CostCurrecy(currency, label, cost.price());
            break;
        }
        case rec::CostItemData::Vedio: {
            co_await PlayReportedVedio(label);
            Reports().PlayVedioEnd(label, GetVedioState());
            // The record is fetched afresh after the wait. A video state other than 1 ends the
            // action before the reward is applied or a video counted.
            if (GetVedioState() != 1 || !PrefileData::GetIns()) {
                reslt = false;
                isSuccess = false;
                co_return;
            }
            // This item alone has its watched videos counted; other video items grant their reward
            // without a counter.
            if (m_id == kVedioGoldItemId) {
                rec::PrefileData& d = PrefileData::GetIns()->Data();
                d.set_vediogoldnum(d.vediogoldnum() + 1);
            }
            break;
        }
        // A free item has nothing to settle and goes straight on to the grant.
        case rec::CostItemData::Free:
        case rec::CostItemData::Iap: break;  // Iap was refused above
    }

    Item::Loot(*reward);
    itemlist = {reward};
    // Runs after the payment and Loot, so the saved record contains the cost and the reward
    // together.
    PrefileData::GetIns()->SavePrefile();
    ItemConfig::GetIns().RewardRefresh(itemlist, label);
    reslt = true;
    isSuccess = true;
    co_await engine::NextFrame();
}

}  // namespace game
