/*
 * Keeps task progress as plain counters in the saved player record. Init must have filled an empty
 * record before reports arrive, since a report without a counter is dropped. Each change is saved
 * at once.
 */
#include "data/TaskDataConfig.h"

#include <algorithm>
#include <climits>

#include "data/PrefileData.h"

namespace game {
namespace {

bool IsCounterKind(TaskType t) {
    switch (t) {
        case TaskType::OpenChestNum:
        case TaskType::PassAnyLevelNum:
        case TaskType::KillAnyMonsterNum:
        case TaskType::WatchVideoNum:
        case TaskType::GetGoldNum:
        case TaskType::GetEquipNum:
        case TaskType::EquipComposeNum: return true;
        default: return false;
    }
}

}  // namespace

TaskDataConfig& TaskDataConfig::GetIns() {
    static TaskDataConfig ins;
    return ins;
}

void TaskDataConfig::Init() {
    PrefileData* p = PrefileData::GetIns();
    if (!p) return;
    rec::PrefileData& d = p->Data();
    // Only an empty list is filled, so progress survives later sign-ins.
    if (d.tasktypevalue_size() == 0) {
        for (int i = 0; i < PrefileData::TaskTypeCount; ++i) d.add_tasktypevalue(0);
        p->SavePrefile();
    }
    if (d.taskboxstate_size() == 0) {
        for (int i = 0; i < 3; ++i) d.add_taskboxstate(0);
        p->SavePrefile();
    }
}

void TaskDataConfig::SetTriggerAchievementTask(TaskType type, int, int num) {
    PrefileData* p = PrefileData::GetIns();
    if (!p || !IsCounterKind(type) || num == 0) return;
    rec::PrefileData& d = p->Data();
    // Kinds are numbered from 1 and counters from 0, so kind 1 uses counter 0.
    int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= d.tasktypevalue_size()) return;
    // Added in 64 bits and clamped, so a full counter stays at its limit instead of wrapping.
    long long v = static_cast<long long>(d.tasktypevalue(index)) + num;
    d.set_tasktypevalue(index, static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    p->SavePrefile();
}

}  // namespace game
