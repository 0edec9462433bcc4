#pragma once
// Starts a dispatch task on the server clock. A cooldown task starts only once its cooldown has
// passed since its timing; an accumulating task can always start. Without the server time
// nothing changes.
#include "data/dispatch/DispatchTaskAction.h"

namespace game {

class DispatchTaskStartAction : public DispatchTaskAction {
public:
    // state: 0 started, 1 cooldown not over.
    DispatchTaskStartAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller, Callback cb);

private:
    void Act(rec::DispatchTask& task, const rec::DispatchTaskData& data, DateTime now) override;
};

}  // namespace game
