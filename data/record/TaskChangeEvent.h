#pragma once
// Achievement or dispatch task progress changed.
#include "core/EventData.h"
#include "core/GameEvent.h"
#include "data/record/TaskType.h"

namespace game {

class TaskChangeEvent : public EventData {
public:
    explicit TaskChangeEvent(TaskMode taskmode) : EventData(GameEvent::TaskChange), taskMode(taskmode) {}

    TaskMode taskMode;  // the list that changed
};

}  // namespace game
