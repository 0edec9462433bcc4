/*
 * Claims a drawn task by id: the routine finds the task in the loaded record, checks that it is
 * complete and unclaimed, marks it, grants the rewards and refreshes the inventory. It sets reslt
 * only when it grants.
 */
#include "data/TaskRewardAction.h"

#include "data/ItemConfig.h"
#include "data/PrefileData.h"
#include "data/TaskData.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

rec::TaskData* DrawnTask(int id) {
    if (!PrefileData::IsLoaded()) return nullptr;
    for (rec::TaskData& t : *PrefileData::GetIns()->Data().mutable_taskdatalist())
        if (t.id() == id) return &t;
    return nullptr;
}

}  // namespace

TaskRewardAction::TaskRewardAction(const rec::TaskData* task, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_has(task != nullptr), m_id(task ? task->id() : 0) {
    dataActionType = DataActionType::TaskReward;
    // A preview for the screen; a successful claim replaces it with the items really granted.
    // After a refusal the preview remains, so it does not prove a grant.
    if (task) itemlist = TaskData::RewardItemDataList(*task);
}

engine::Task TaskRewardAction::DoAction() {
    // The record's own drawn task is claimed, whatever copy the screen handed in.
    rec::TaskData* t = m_has ? DrawnTask(m_id) : nullptr;
    if (m_has && !t) engine::LogWarning("TaskRewardAction: no drawn task " + std::to_string(m_id));
    if (t && (!TaskData::IsComplete(*t) || t->isgetreward())) {
        engine::LogWarning("TaskRewardAction: task " + std::to_string(m_id) +
                           (t->isgetreward() ? " is claimed already" : " is not complete"));
        t = nullptr;
    }
    if (!t || itemlist.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    // No wait lies between the check and this mark, so a second claim finds the task already
    // claimed.
    t->set_isgetreward(true);
    itemlist = TaskData::LootRewardItemDataList(*t);
    ItemConfig::GetIns().RewardRefresh(itemlist, "TaskReward");
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
