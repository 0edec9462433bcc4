/*
 * Plays the reported video and, only if its state ends as 1, loots the listed items again and
 * saves once after the last one. Every way out after the video reports its end under the same
 * label.
 */
#include "data/claims/VedioScaleRewardAction.h"

#include "data/inventory/ItemConfig.h"
#include "data/record/PrefileData.h"
#include "engine/task/Wait.h"

namespace game {

VedioScaleRewardAction::VedioScaleRewardAction(ItemList items, int scale, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_itemlisted(std::move(items)), m_scaleValue(scale) {
    dataActionType = DataActionType::VedioScaleReward;
}

engine::Task VedioScaleRewardAction::DoAction() {
    if (m_itemlisted.empty()) co_return;
    const std::string label = "VedioScaleReward";
    co_await PlayReportedVedio(label);
    if (GetVedioState() != 1) {
        Reports().PlayVedioEnd(label, GetVedioState());
        co_return;
    }
    // Fetched only after the video, so no record pointer is held across the wait.
    PrefileData* record = PrefileData::GetIns();
    if (!record) {
        Reports().PlayVedioEnd(label, GetVedioState());
        co_return;
    }
    rewarditemlist.clear();
    // Counts from 1 because the first grant was already made: scale 3 loots each item twice more,
    // scale 1 not at all.
    for (int n = 1; n < m_scaleValue; ++n)
        for (const std::shared_ptr<rec::Item>& item : m_itemlisted) {
            if (!item) continue;
            Item::Loot(*item);
            rewarditemlist.push_back(item);
        }
    record->SavePrefile();
    ItemConfig::GetIns().RewardRefresh(rewarditemlist, label);
    reslt = true;
    co_await engine::NextFrame();
    Reports().PlayVedioEnd(label, GetVedioState());
}

}  // namespace game
