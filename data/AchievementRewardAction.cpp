/*
 * Grants an achievement's reward and reports it. The constructor keeps only the id and the rewards
 * to show; DoAction looks the entry up again, checks it, marks it claimed, replaces itemlist with
 * the granted items and passes them on. Both outcomes wait one frame before ending, and reslt is
 * set to true only on a grant.
 */
#include "data/AchievementRewardAction.h"

#include "data/AchievementData.h"
#include "data/ItemConfig.h"
#include "data/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

AchievementRewardAction::AchievementRewardAction(const rec::AchievementData* achievement,
                                                 engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_has(achievement != nullptr), m_id(achievement ? achievement->id() : 0) {
    dataActionType = DataActionType::TaskReward;
    if (achievement) itemlist = AchievementData::RewardItemDataList(*achievement);
}

engine::Task AchievementRewardAction::DoAction() {
    // The record's own entry is claimed, whatever copy the screen handed in.
    rec::AchievementData* a = m_has ? TaskDataConfig::GetIns().GetAchievementDataByID(m_id) : nullptr;
    if (m_has && !a) engine::LogWarning("AchievementRewardAction: no achievement " + std::to_string(m_id));
    if (a && (!AchievementData::IsComplete(*a) || a->isgetreward())) {
        engine::LogWarning("AchievementRewardAction: achievement " + std::to_string(m_id) +
                           (a->isgetreward() ? " is claimed already" : " is not complete"));
        a = nullptr;
    }
    // A list that was empty at construction also ends here, and the achievement stays unclaimed.
    if (!a || itemlist.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    // No wait lies between the check and this mark, so a second claim run later finds it taken.
    a->set_isgetreward(true);
    itemlist = AchievementData::LootRewardItemDataList(*a);
    ItemConfig::GetIns().RewardRefresh(itemlist, "TaskReward");
    reslt = true;
    Reports().FinishTask(AchievementData::DesStr(*a), a->id());
    co_await engine::NextFrame();
}

}  // namespace game
