/*
 * Claims a chapter box in one run with no suspension between the checks and the grant, so the
 * claim state cannot change in between. The constructor copies the box and fills the list to show;
 * DoAction asks Refusal, marks the box, loots, notifies and reports.
 */
#include "data/claims/LevelRewardAction.h"

#include "data/inventory/ItemConfig.h"
#include "data/chapterboxes/LevelRewardChangeEvent.h"
#include "data/chapterboxes/LevelRewardData.h"
#include "data/inventory/RedPointManager.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

LevelRewardAction::LevelRewardAction(const rec::LevelRewardData* box, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)) {
    // A null box leaves m_lrd unset and itemlist empty, which DoAction takes as nothing to claim.
    if (!box) return;
    m_lrd = *box;
    itemlist = LevelRewardData::RewardItemDataList(*box);
}

// Dereferences m_lrd, so it may be called only once that is known to be set.
std::string LevelRewardAction::Refusal() const {
    std::optional<int> claim = LevelRewardData::ClaimState(*m_lrd);
    if (!claim) return "it is not listed in the claim states";
    if (*claim > 0) return "it was claimed already";
    if (!LevelRewardData::IsPassLevel(*m_lrd)) return "its chapter is not cleared far enough";
    return {};
}

engine::Task LevelRewardAction::DoAction() {
    if (!m_lrd || itemlist.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    const rec::LevelRewardData& box = *m_lrd;
    const bool normal = LevelRewardData::Mode(box) == 0;
    if (std::string why = Refusal(); !why.empty()) {
        engine::LogWarning("LevelRewardAction: box " + std::to_string(box.id()) + " is not granted: " + why);
        co_await engine::NextFrame();
        co_return;
    }
    // The mark comes before the loot, so a save made while looting already holds the claim.
    for (rec::IntIntEntry& e : *LevelRewardData::ClaimStates(LevelRewardData::Mode(box)))
        if (e.key() == box.id()) e.set_value(1);
    itemlist = LevelRewardData::LootRewardItemDataList(box);
    ItemConfig::GetIns().RewardRefresh(itemlist, normal ? "LevelReward" : "hardLevelReward");
    QueueEvent(std::make_shared<LevelRewardChangeEvent>());
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::LevelReward);
    reslt = true;
    // Group 2 with pass level 5 reports "LevelBoxReward:Level_2_5" in mode 0 and
    // "hardLevelBoxReward:Level_2_5" in other modes.
    Reports().FinishTask(std::string(normal ? "LevelBoxReward:Level_" : "hardLevelBoxReward:Level_") +
                             std::to_string(box.group()) + "_" + std::to_string(box.passlevel()),
                         box.id());
    co_await engine::NextFrame();
}

}  // namespace game
