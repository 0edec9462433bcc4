/*
 * Fits drawn daily tasks to the shared record claim by giving it the log words and a lookup.
 */
#include "data/claims/TaskRewardAction.h"

#include "data/record/PrefileData.h"

namespace game {

TaskRewardAction::TaskRewardAction(const rec::TaskData* task, engine::Ref<engine::SceneObject> caller, Callback cb)
    : RecordRewardAction(task, caller, std::move(cb), "TaskRewardAction", "task", "drawn task") {}

// Points into the record itself, so marking the result as claimed changes the saved entry.
rec::TaskData* TaskRewardAction::Find(int id) const {
    if (!PrefileData::IsLoaded()) return nullptr;
    for (rec::TaskData& t : *PrefileData::GetIns()->Data().mutable_taskdatalist())
        if (t.id() == id) return &t;
    return nullptr;
}

}  // namespace game
