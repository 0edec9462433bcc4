/*
 * Grants the fixed level reward: it creates the item from its configuration record, loots it,
 * saves the progress record, reports the level and then announces the item. m_level goes only into
 * the report and does not change the reward. When nothing can be granted, nothing is saved and
 * reslt is not set.
 */
#include "data/upgrades/HeroLevelUpAction.h"

#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

HeroLevelUpAction::HeroLevelUpAction(int level, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_level(level) {}

engine::Task HeroLevelUpAction::DoAction() {
    const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(kRewardItemId);
    // The progress record is fetched only for a configured item; if it is null, the action ends
    // without a warning.
    PrefileData* record = data ? PrefileData::GetIns() : nullptr;
    if (data && record) {
        if (std::shared_ptr<rec::Item> item = ItemData::Reward(*data, 5)) {
            Item::Loot(*item);
            record->SavePrefile();
            Reports().LevelUp(m_level);
            ItemConfig::GetIns().RewardRefresh({item}, "GameClear");
            reslt = true;
        } else {
            engine::LogWarning("HeroLevelUpAction: item " + std::to_string(kRewardItemId) + " grants nothing");
        }
    } else if (!data) {
        engine::LogWarning("HeroLevelUpAction: item " + std::to_string(kRewardItemId) + " is not configured");
    }
    co_await engine::NextFrame();
}

}  // namespace game
