#pragma once
// The achievement keeper: merges the saved achievements at every sign-in and advances progress
// when the game reports it. This is the stand-in until achievements are built: it has the
// keeper's interface, sets up the progress counters and the daily chest states, and adds every
// report of a counting kind to that kind's counter; it keeps no achievement list.
#include "data/TaskType.h"

namespace game {

class TaskDataConfig {
public:
    static TaskDataConfig& GetIns();

    // At every sign-in: 16 progress counters and 3 daily chest states when the record has none.
    void Init();
    // Progress of kind type by num (targetID 0 for any target).
    void SetTriggerAchievementTask(TaskType type, int targetID, int num);
};

}  // namespace game
