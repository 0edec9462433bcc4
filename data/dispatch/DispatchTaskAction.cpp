/*
 * Fixes the order around Act: find the task, ask for the time, find the task and its row again,
 * then call Act without another suspension, so the references it gets are current.
 */
#include "data/dispatch/DispatchTaskAction.h"

#include "data/dispatch/DispatchTask.h"
#include "engine/log/Log.h"

namespace game {

DispatchTaskAction::DispatchTaskAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller, Callback cb,
                                       DataActionType type, std::string name)
    : DataAction(caller, std::move(cb)), m_hasTask(task != nullptr), m_taskId(task ? task->id() : 0), m_name(std::move(name)) {
    dataActionType = type;
}

rec::DispatchTask* DispatchTaskAction::GetDispatchTask() const { return m_hasTask ? DispatchTask::Find(m_taskId) : nullptr; }

engine::Task DispatchTaskAction::DoAction() {
    // Checked before the request so that no time is asked for in vain; a claim made without a task
    // ends silently, a task no longer saved is logged.
    if (!GetDispatchTask()) {
        if (m_hasTask) engine::LogWarning(m_name + ": task " + std::to_string(m_taskId) + " is not saved");
        co_return;
    }
    co_await GetDateTime();
    // reslt turns true although Act did not run, so state is what tells that nothing was decided.
    if (GetErrorType() == ErrorType::NetworkError) {
        reslt = true;
        co_return;
    }
    // The record may have been loaded again while the time was asked for.
    rec::DispatchTask* task = GetDispatchTask();
    const rec::DispatchTaskData* data = task ? DispatchTask::DispatchTaskData(*task) : nullptr;
    if (!data) {
        engine::LogWarning(m_name + ": task " + std::to_string(m_taskId) + " is no longer saved or configured");
        co_return;
    }
    Act(*task, *data, GetDateTimeValue());
}

}  // namespace game
