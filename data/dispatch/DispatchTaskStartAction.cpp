/*
 * Settles a request to start a dispatch task: Act either refuses and leaves the task as it is, or
 * marks it started, stamps its timing and saves, and sets reslt both ways so that only state tells
 * the outcomes apart.
 */
#include "data/dispatch/DispatchTaskStartAction.h"

#include "data/dispatch/DispatchTask.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {

DispatchTaskStartAction::DispatchTaskStartAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller,
                                                 Callback cb)
    : DispatchTaskAction(task, caller, std::move(cb), DataActionType::DispatchTaskStart, "DispatchTaskStartAction") {}

void DispatchTaskStartAction::Act(rec::DispatchTask& task, const rec::DispatchTaskData& data, DateTime now) {
    if (data.tasktype() == rec::HaveCD) {
        // Checked first because the ratio below divides by cdTime: with 100, a timing number of 99
        // gives 0.99 and refuses, while 100 gives 1 and starts.
        if (data.cdtime() <= 0) {
            engine::LogError("DispatchTaskData " + std::to_string(data.id()) + ": configuration error: cdTime " +
                             std::to_string(data.cdtime()) + " must be above 0; the cooldown does not block");
        } else if (static_cast<float>(DispatchTask::GetTimingNumber(task, now)) / static_cast<float>(data.cdtime()) < 1) {
            reslt = true;
            state = 1;
            return;
        }
    }
    task.set_state(1);
    DispatchTask::SetTiming(task, now);
    PrefileData::GetIns()->SavePrefile();
    reslt = true;
    state = 0;
}

}  // namespace game
