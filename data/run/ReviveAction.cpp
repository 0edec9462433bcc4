/*
 * Pays for a revive with gems or, at cost 0, with a video. Gems are deducted and saved before
 * success is set; the video path succeeds only if the video ends in state 1.
 */
#include "data/run/ReviveAction.h"

#include "data/record/CurrencyChangeEvent.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

ReviveAction::ReviveAction(int cost, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), costGem(cost) {}

engine::Task ReviveAction::DoAction() {
    PrefileData* record = PrefileData::GetIns();
    if (costGem < 0) engine::LogError("ReviveAction: refused a negative gem cost " + std::to_string(costGem));
    // A balance equal to the cost is enough: 50 gems pay a cost of 50 and leave 0. A refusal
    // returns without setting reslt or touching the record.
    if (!record || costGem < 0 || record->Data().gem() < costGem) {
        co_await engine::NextFrame();
        co_return;
    }
    record->Data().set_gem(record->Data().gem() - costGem);
    record->SavePrefile();
    QueueEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gem));
    if (costGem != 0) {
        Reports().CostCurrecy(ItemType::Gem, "gemRevive", costGem);
        reslt = true;
        co_await engine::NextFrame();
        co_return;
    }
    co_await PlayReportedVedio("Revive");
    if (GetVedioState() == 1) {
        reslt = true;
        TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::WatchVideoNum, 0, 1);
    }
    // The end is reported with its state whether or not the revive was earned.
    Reports().PlayVedioEnd("Revive", GetVedioState());
    co_await engine::NextFrame();
}

}  // namespace game
