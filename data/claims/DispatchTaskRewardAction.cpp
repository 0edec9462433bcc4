/*
 * Turns the time elapsed since a task's timing into a paid share, then settles the task. Act first
 * decides whether anything is due, and returns before changing the task if not. Otherwise it
 * updates the cycle, restarts the timing, grants the rewards and any due bonus, saves, and only
 * then refreshes the inventory and reports.
 */
#include "data/claims/DispatchTaskRewardAction.h"

#include <algorithm>

#include "data/dispatch/DispatchTask.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/LootPoor.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"

namespace game {

DispatchTaskRewardAction::DispatchTaskRewardAction(const rec::DispatchTask* task, engine::Ref<engine::SceneObject> caller,
                                                   Callback cb)
    : DispatchTaskAction(task, caller, std::move(cb), DataActionType::DispatchTaskReward, "DispatchTaskRewardAction") {}

void DispatchTaskRewardAction::Act(rec::DispatchTask& task, const rec::DispatchTaskData& data, DateTime now) {
    // Only a running task has something to collect: a cooling or never started one would
    // otherwise pay for time in which nothing ran.
    if (task.state() != 1) {
        // The request counts as answered although nothing was collected; state is what tells the
        // two outcomes apart.
        reslt = true;
        state = 1;
        return;
    }
    const long long n = DispatchTask::GetTimingNumber(task, now);
    const int c = DispatchTask::CarryOutTime(data);
    float fraction = 0;
    if (c <= 0) {
        engine::LogError("DispatchTaskData " + std::to_string(data.id()) +
                         ": configuration error: the run time is 0; any elapsed time completes the run");
        fraction = n > 0 ? 1.0f : 0.0f;
    } else {
        // With a run time of 600, 150 elapsed gives 0.25 and 900 is capped at 1.
        fraction = std::clamp(static_cast<float>(n) / static_cast<float>(c), 0.0f, 1.0f);
    }

    if (data.tasktype() == rec::NoCD) {
        RewardValue = fraction;
    } else {
        // The exact comparison works because the clamp yields exactly 1 once the elapsed time
        // reaches the run time.
        if (fraction != 1.0f) {
            reslt = true;
            state = 1;
            return;
        }
        RewardValue = 1;
        if (n < data.cdtime()) {
            task.set_rewardcount(task.rewardcount() + 1);
            // With carryoutcount 3, a count of 2 becomes 3 here, so it returns to 0 and the task
            // stops running.
            if (task.rewardcount() >= data.carryoutcount()) {
                task.set_rewardcount(0);
                task.set_state(0);  // the cycle ends; its cooldown starts now
            }
        } else {
            task.set_rewardcount(1);  // collected that late, the run opens a new cycle
        }
    }
    // Must follow the reading of n above, which measures from the old timing.
    DispatchTask::SetTiming(task, now);
    itemlist = DispatchTask::LootRewardItemDataList(task, RewardValue);
    // Must come after itemlist is assigned, because the bonus is appended to it and would
    // otherwise be overwritten.
    if (DispatchTask::IsHaveExtraReward(task, now)) GrantExtraReward(task, now);

    PrefileData* record = PrefileData::GetIns();
    // Saved once the timing, the count and the bonus due time are settled, so one write covers
    // them.
    record->SavePrefile();
    ItemConfig::GetIns().RewardRefresh(itemlist, "DispatchTaskReward");
    if (record->GetTutorialStepState(TutorialStep::Task) == 0) record->SetTutorialStepState(TutorialStep::Task, 1, true);
    reslt = true;
    state = 0;
    if (!itemlist.empty()) Reports().FinishTask(TextData::GetIns().GetText(data.nameid()), data.nameid());
}

void DispatchTaskRewardAction::GrantExtraReward(rec::DispatchTask& task, DateTime now) {
    const rec::DispatchTaskExtraBonusData* bonus = DispatchTask::DispatchTaskExtraBonusData();
    if (!bonus) return;
    // The due time moves before the draw, so a draw that gives nothing still uses up this bonus.
    DispatchTask::SetExtraTime(task, now.AddSeconds(DispatchTask::LastTima(*bonus)));
    std::shared_ptr<rec::Item> item = LootPoor::RewardItemWeights(bonus->lootpoor());
    if (!item) {
        engine::LogWarning("DispatchTaskRewardAction: the extra-bonus pool for " + std::to_string(bonus->clearchapter()) +
                           " cleared chapters gave no item");
        return;
    }
    Item::Loot(*item);
    // Both lists share the same item object; it was applied once, just above.
    m_extraitemlist = ItemList{item};
    itemlist.push_back(item);
}

}  // namespace game
