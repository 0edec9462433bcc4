/*
 * Turns a configured item id into an owned piece. The constructor looks the id up once; DoAction
 * then creates the reward with parameter 0, loots it, saves the progress record and announces the
 * piece. reslt turns true only after all these steps, and equip keeps the granted piece for the
 * caller.
 */
#include "data/upgrades/EquipBuildAction.h"

#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

EquipBuildAction::EquipBuildAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), itemdata(ItemDataConfig::GetIns().GetItemData(itemid)), m_id(itemid) {
    dataActionType = DataActionType::EquipBuild;
}

engine::Task EquipBuildAction::DoAction() {
    PrefileData* record = PrefileData::GetIns();
    // Without a progress record nothing is granted and no warning is logged; the warnings cover an
    // unknown id and an empty reward.
    if (itemdata && record) {
        equip = ItemData::Reward(*itemdata, 0);
        if (equip) {
            Item::Loot(*equip);
            record->SavePrefile();
            ItemConfig::GetIns().RewardRefresh({equip}, "EquipBuild" + std::to_string(m_id));
            reslt = true;
        } else {
            engine::LogWarning("EquipBuildAction: item " + std::to_string(m_id) + " grants nothing");
        }
    } else if (!itemdata) {
        engine::LogWarning("EquipBuildAction: item " + std::to_string(m_id) + " is not configured");
    }
    co_await engine::NextFrame();
}

}  // namespace game
