/*
 * Grants a currency item without charging for it, once a time request has gone through. DoAction
 * runs the request, builds the grant, applies it and saves, and reports the outcome through state
 * and item.
 */
#include "data/shop/BuyCurrencyAction.h"

#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

BuyCurrencyAction::BuyCurrencyAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), itemdata(ItemDataConfig::GetIns().GetItemData(itemid)), m_id(itemid) {
    dataActionType = DataActionType::BuyCurrency;
}

engine::Task BuyCurrencyAction::DoAction() {
    if (!itemdata) {
        engine::LogWarning("BuyCurrencyAction: item " + std::to_string(m_id) + " is not configured");
        co_await engine::NextFrame();
        co_return;
    }
    // Set before the first wait on this path, so a caller looking at state during the request, or
    // after an early return below, sees -1.
    state = -1;
    co_await GetDateTime();
    // Fetched after the wait, so the pointer is not carried across a suspension during which the
    // record could change.
    PrefileData* record = PrefileData::GetIns();
    if (GetErrorType() == ErrorType::NetworkError || !record) {
        reslt = true;
        co_return;
    }
    std::shared_ptr<rec::Item> granted = ItemData::Reward(*itemdata, 1);
    if (!granted) {
        engine::LogWarning("BuyCurrencyAction: item " + std::to_string(m_id) + " grants nothing");
        reslt = true;
        co_return;
    }
    // The member is filled once the grant is known to exist; after a network error or an empty
    // grant it stays null.
    item = granted;
    Item::Loot(*item);
    ItemConfig::GetIns().RewardRefresh({item}, "BuyCurrency" + std::to_string(m_id));
    record->SavePrefile();
    reslt = true;
    state = 0;
    co_await engine::NextFrame();
}

}  // namespace game
