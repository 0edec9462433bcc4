/*
 * Opens a shop chest by drawing its item, collecting the payment and then granting the draw.
 * DoAction branches on the chest's cost type: a video suspends the action, whereas gems and gold
 * are deducted at once. The branches that were paid meet again at the shared grant, save and task
 * steps at the end. A refused or unpaid opening returns earlier and throws the drawn item away.
 */
#include "data/shop/OpenChestAction.h"

#include "data/record/CurrencyChangeEvent.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

// The lookup asks for the chest kind of record, and DoAction treats a null result as not being a
// shop chest.
OpenChestAction::OpenChestAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)),
      itemdata(ItemDataConfig::GetIns().GetItemData(itemid, rec::ItemData::kCostChestData)),
      m_id(itemid) {
    dataActionType = DataActionType::OpenChest;
}

engine::Task OpenChestAction::DoAction() {
    if (!itemdata || !PrefileData::GetIns()) {
        if (!itemdata) engine::LogWarning("OpenChestAction: item " + std::to_string(m_id) + " is not a shop chest");
        co_await engine::NextFrame();
        co_return;
    }
    const rec::CostChestData& chest = itemdata->costchestdata();
    const bool video = chest.costtype() == rec::CostChestData::Vedio;
    // Tested before the draw and before the video starts, so nobody watches a video for a chest
    // that is already over the limit. A count equal to the limit is refused.
    if (video && PrefileData::GetIns()->Data().vedioboxdaynum() >= PrefileData::vedioBoxDayMaxNum) {
        reslt = false;
        isSuccess = false;
        co_return;
    }
    // Always the chest's normal pool: the high pool's cadence belongs to other openings.
    std::shared_ptr<rec::Item> item = ItemData::DrawFromPool(chest.lootpoor());
    // The price is checked along with the draw because subtracting a negative price would add
    // currency: 100 gems minus -20 would give 120.
    if (!item || chest.price() < 0) {
        engine::LogError("OpenChestAction: refused chest " + std::to_string(m_id) +
                         (chest.price() < 0 ? ": its price is negative" : ": its pool gave no item"));
        reslt = true;
        isSuccess = false;
        co_return;
    }

    const std::string label = "ShopChest130030";
    switch (chest.costtype()) {
        case rec::CostChestData::Vedio: {
            co_await PlayReportedVedio(label);
            Reports().PlayVedioEnd(label, GetVedioState());
            // The record is looked up again because the action was suspended during the video. A
            // state other than 1 leaves the day's count alone and grants nothing.
            if (GetVedioState() != 1 || !PrefileData::GetIns()) {
                reslt = false;
                isSuccess = false;
                co_return;
            }
            rec::PrefileData& d = PrefileData::GetIns()->Data();
            d.set_vedioboxdaynum(d.vedioboxdaynum() + 1);
            break;
        }
        case rec::CostChestData::Gem: {
            rec::PrefileData& d = PrefileData::GetIns()->Data();
            if (d.gem() < chest.price()) {
                reslt = true;
                isSuccess = false;
                co_return;
            }
            // The balance was checked just above with no wait in between, so it cannot go below 0:
            // 300 gems and a price of 300 leave 0.
            d.set_gem(d.gem() - chest.price());
            // The two ids have separate day counters and report labels; a gem chest with another
            // id is paid for without touching either counter.
            if (m_id == kGemBoxId) {
                d.set_gemboxdaynum(d.gemboxdaynum() + 1);
                Reports().CostCurrecy(ItemType::Gem, "gemBox_shop" + std::to_string(m_id), chest.price());
            } else if (m_id == kHighBoxId) {
                d.set_highboxdaynum(d.highboxdaynum() + 1);
                Reports().CostCurrecy(ItemType::Gem, "highBox_shop" + std::to_string(m_id), chest.price());
            }
            QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gem));
            break;
        }
        case rec::CostChestData::Gold: {
            rec::PrefileData& d = PrefileData::GetIns()->Data();
            if (d.gold() < chest.price()) {
                reslt = true;
                isSuccess = false;
                co_return;
            }
            d.set_gold(d.gold() - chest.price());
            QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gold));
            break;
        }
    }

    Item::Loot(*item);
    itemlist = {item};
    // One save covers the payment, the day counter and the item, so it has to follow all three.
    PrefileData::GetIns()->SavePrefile();
    ItemConfig::GetIns().RewardRefresh(itemlist, "OpenChest" + std::to_string(m_id));
    TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::OpenChestNum, 0, 1);
    // A video chest advances two tasks, one for the opening and one for the video watched.
    if (video) TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::WatchVideoNum, 0, 1);
    reslt = true;
    isSuccess = true;
    co_await engine::NextFrame();
}

}  // namespace game
