/*
 * Starts a saved dispatch task once the current time is known. The action keeps the task's id
 * instead of its pointer and looks the record up both before and after waiting for the time. A
 * task with a cooldown is refused while that runs; otherwise its state and start time are written
 * and saved.
 */
#include "data/DispatchTaskStartAction.h"

#include "data/DispatchTask.h"
#include "data/PrefileData.h"
#include "engine/log/Log.h"

namespace game {

DispatchTaskStartAction::DispatchTaskStartAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller,
                                                 Callback cb)
    : DataAction(caller, std::move(cb)), m_hasTask(task != nullptr), m_taskId(task ? task->id() : 0) {
    dataActionType = DataActionType::DispatchTaskStart;
}

rec::DispatchTask* DispatchTaskStartAction::GetDispatchTask() const { return m_hasTask ? DispatchTask::Find(m_taskId) : nullptr; }

engine::Task DispatchTaskStartAction::DoAction() {
    if (!GetDispatchTask()) {
        if (m_hasTask) engine::LogWarning("DispatchTaskStartAction: task " + std::to_string(m_taskId) + " is not saved");
        co_return;
    }
    co_await GetDateTime();
    if (GetErrorType() == ErrorType::NetworkError) {
        // reslt is true here as well, so on its own it does not mean that the task was started.
        reslt = true;
        co_return;
    }
    // The record may have been loaded again while the time was asked for.
    rec::DispatchTask* task = GetDispatchTask();
    const rec::DispatchTaskData* data = task ? DispatchTask::DispatchTaskData(*task) : nullptr;
    if (!data) {
        engine::LogWarning("DispatchTaskStartAction: task " + std::to_string(m_taskId) + " is no longer saved or configured");
        co_return;
    }
    const DateTime now = GetDateTimeValue();
    // With a cdtime of 60, a timing number of 45 gives 0.75 and refuses the start with state 1; 60
    // gives 1 and lets it through.
    if (data->tasktype() == rec::HaveCD) {
        if (data->cdtime() <= 0) {
            engine::LogError("DispatchTaskData " + std::to_string(data->id()) + ": configuration error: cdTime " +
                             std::to_string(data->cdtime()) + " must be above 0; the cooldown does not block");
        } else if (static_cast<float>(DispatchTask::GetTimingNumber(*task, now)) / static_cast<float>(data->cdtime()) < 1) {
            reslt = true;
            state = 1;
            co_return;
        }
    }
    // State and time are both set before the save, so that the stored record holds the start
    // together with its time.
    task->set_state(1);
    DispatchTask::SetTiming(*task, now);
    PrefileData::GetIns()->SavePrefile();
    reslt = true;
    state = 0;
}

}  // namespace game
