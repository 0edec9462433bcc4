#pragma once
// Starts a dispatch task on the server clock. A cooldown task starts only once its cooldown has
// passed since its timing; an accumulating task can always start. Without the server time
// nothing changes.
#include "DispatchTask.pb.h"
#include "data/DataAction.h"

namespace game {

class DispatchTaskStartAction : public DataAction {
public:
    // The task is remembered by id and looked up in the loaded record when the routine runs.
    DispatchTaskStartAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The saved task, or null when there was none or it is no longer saved.
    rec::DispatchTask* GetDispatchTask() const;

    // -1 nothing decided (no task, or no server time), 0 started, 1 cooldown not over.
    int state = -1;

private:
    bool m_hasTask;
    int m_taskId;
};

}  // namespace game
