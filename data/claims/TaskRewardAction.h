#pragma once
// Claims a drawn daily task's rewards: only a complete, unclaimed task of the record is granted,
// once.
#include "TaskDataConfig.pb.h"
#include "data/claims/RecordRewardAction.h"
#include "data/record/TaskData.h"

namespace game {

class TaskRewardAction : public RecordRewardAction<rec::TaskData, TaskData> {
public:
    TaskRewardAction(const rec::TaskData* task, engine::Ref<engine::SceneObject> caller, Callback cb);

private:
    rec::TaskData* Find(int id) const override;
};

}  // namespace game
