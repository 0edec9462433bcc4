/*
 * Looks the chest up twice by index: in the constructor to fill the list to show, and again in
 * DoAction, so that the claim uses the table and record as they are when it runs. The checks, the
 * mark and the grant follow each other without a suspension.
 */
#include "data/claims/TaskBoxRewardAction.h"

#include "data/inventory/ItemConfig.h"
#include "data/record/PrefileData.h"
#include "data/claims/TaskDalayReward.h"
#include "data/record/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

TaskBoxRewardAction::TaskBoxRewardAction(int index, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_index(index) {
    const rec::TaskDalayReward* box = TaskDataConfig::GetIns().GetTaskDalayReward(index);
    m_hasBox = box != nullptr;
    if (box) itemlist = TaskDalayReward::RewardItemDataList(*box);
}

engine::Task TaskBoxRewardAction::DoAction() {
    TaskDataConfig& tasks = TaskDataConfig::GetIns();
    const rec::TaskDalayReward* box = m_hasBox ? tasks.GetTaskDalayReward(m_index) : nullptr;
    rec::PrefileData* d = PrefileData::IsLoaded() ? &PrefileData::GetIns()->Data() : nullptr;
    const char* refusal = nullptr;
    // The size test must come before the state is read: with 3 saved states, index 3 is refused
    // here and never reaches taskboxstate.
    if (!box || !d || m_index >= d->taskboxstate_size())
        refusal = " does not exist";
    else if (d->taskboxstate(m_index) != 0)
        refusal = " is claimed already";
    else if (tasks.GetDailyTaskCompletNum() < box->cleartacknumber())
        refusal = " needs more daily tasks";
    if (refusal) {
        engine::LogWarning("TaskBoxRewardAction: daily chest " + std::to_string(m_index) + refusal);
        co_await engine::NextFrame();
        co_return;
    }
    // Marked first because the loot call saves the record, so the mark and the rewards go into the
    // same write.
    d->set_taskboxstate(m_index, 1);
    itemlist = TaskDalayReward::LootRewardItemDataList(*box);
    ItemConfig::GetIns().RewardRefresh(itemlist, "TaskBoxReward");
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
