#pragma once
// What a daily chest record (rec::TaskDalayReward) does: its rewards.
#include "TaskDataConfig.pb.h"
#include "data/record/Item.h"

namespace game {

class TaskDalayReward {
public:
    // New items for the rewards (each count is its record's para); not applied.
    static ItemList RewardItemDataList(const rec::TaskDalayReward& box);
    // The rewards created anew, applied to the progress record and saved; answers them.
    static ItemList LootRewardItemDataList(const rec::TaskDalayReward& box);
};

}  // namespace game
