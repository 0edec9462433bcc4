#pragma once
// What the dispatch-task transactions share: the task is remembered by id and looked up in the
// loaded record when the routine runs; the server time is asked for first, and without it nothing
// changes. Act then runs with the task as it is saved now, its configuration and the time.
#include <string>

#include "DispatchTask.pb.h"
#include "data/transactions/DataAction.h"
#include "data/record/DateTime.h"

namespace game {

class DispatchTaskAction : public DataAction {
public:
    // The saved task, or null when there was none or it is no longer saved.
    rec::DispatchTask* GetDispatchTask() const;
    engine::Task DoAction() final;

    // -1 nothing decided (no task, or no server time); the kind says what the others mean.
    int state = -1;

protected:
    DispatchTaskAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller, Callback cb,
                       DataActionType type, std::string name);
    virtual void Act(rec::DispatchTask& task, const rec::DispatchTaskData& data, DateTime now) = 0;

private:
    bool m_hasTask;
    int m_taskId;
    std::string m_name;  // for log lines
};

}  // namespace game
