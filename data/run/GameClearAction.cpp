/*
 * Settles the current run in one pass: loot into the record, settled mark, record write, snapshot
 * removal, then the reward refresh and the kill report. The first suspension comes after all of
 * that.
 */
#include "data/run/GameClearAction.h"

#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

GameClearAction::GameClearAction(int statetype, engine::Ref<engine::SceneObject> caller, Callback cb)
    : DataAction(caller, std::move(cb)), m_statetype(statetype) {}

engine::Task GameClearAction::DoAction() {
    std::shared_ptr<GameData> run = GameMain::GetIns().ChooseGameData;
    PrefileData* record = PrefileData::GetIns();
    if (!run || !record) {
        if (!run) engine::LogWarning("GameClearAction: there is no run to settle");
        co_await engine::NextFrame();
        co_return;
    }
    if (run->IsSettled()) {
        engine::LogWarning("GameClearAction: the run was already settled; nothing is granted again");
        // A repeated settlement still counts as success, but returns before the loot and the kill
        // count could be added twice.
        reslt = true;
        co_await engine::NextFrame();
        co_return;
    }
    ItemList loot;
    for (const rec::Item& item : run->Data().loots()) {
        Item::Loot(item);
        loot.push_back(std::make_shared<rec::Item>(item));
    }
    run->MarkSettled();
    // When the write fails the snapshot stays on disk, while the mark set above still blocks a
    // second grant from this run object.
    if (record->SavePrefileNow()) GameData::Clear();
    ItemConfig::GetIns().RewardRefresh(loot, m_statetype != 0 ? "GameFinish" : "GameFailure");
    // Reports the run's whole kill total at once, for any target.
    TaskDataConfig::GetIns().SetTriggerAchievementTask(TaskType::KillAnyMonsterNum, 0, run->Data().killanymonsternum());
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
