#pragma once
// Collects a running dispatch task on the server clock. A cooldown task pays in full once its
// run is done and counts the run in its cycle; an accumulating task pays the share accumulated
// since its timing. Either restarts at once. A due extra bonus adds one item drawn from the bonus
// pool. A task that is not running, or a cooldown task whose run is not done, changes nothing;
// without the server time nothing changes either.
#include <optional>

#include "data/dispatch/DispatchTaskAction.h"
#include "data/record/Item.h"

namespace game {

class DispatchTaskRewardAction : public DispatchTaskAction {
public:
    // state: 0 collected, 1 run not finished.
    DispatchTaskRewardAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller, Callback cb);

    // The extra bonus item of the collect; nothing when none was granted.
    const std::optional<ItemList>& GetExtraReward() const { return m_extraitemlist; }

    // The share paid by the last collect of an accumulating task.
    float RewardValue = 0;
    ItemList itemlist;  // everything granted, the extra bonus last

private:
    void Act(rec::DispatchTask& task, const rec::DispatchTaskData& data, DateTime now) override;
    // Moves the bonus due time on and grants one bonus item when the draw yields one.
    void GrantExtraReward(rec::DispatchTask& task, DateTime now);

    std::optional<ItemList> m_extraitemlist;
};

}  // namespace game
